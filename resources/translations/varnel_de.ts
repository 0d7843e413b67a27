<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessBook</name>
    <message>
        <source>Cannot start reading %1</source>
        <translation>Das Lesen von %1 kann nicht beginnen</translation>
    </message>
    <message>
        <source>the Access library reported more than %1 problems</source>
        <translation>die Access-Bibliothek meldete mehr als %1 Probleme</translation>
    </message>
    <message>
        <source>it gave more than %1 MB of text</source>
        <translation>sie lieferte mehr als %1 MB Text</translation>
    </message>
    <message>
        <source>reading it took more than %1 seconds</source>
        <translation>das Lesen dauerte länger als %1 Sekunden</translation>
    </message>
    <message>
        <source>reading it took more than %1 MB of memory</source>
        <translation>das Lesen brauchte mehr als %1 MB Speicher</translation>
    </message>
    <message>
        <source>the Access library failed on it (signal %1)</source>
        <translation>die Access-Bibliothek ist daran gescheitert (Signal %1)</translation>
    </message>
    <message>
        <source>the Access library failed on it</source>
        <translation>die Access-Bibliothek ist daran gescheitert</translation>
    </message>
    <message>
        <source>reading was stopped when the Access library had reported more than %1 problems, the first: &quot;%2&quot;</source>
        <translation>das Lesen wurde abgebrochen, nachdem die Access-Bibliothek mehr als %1 Probleme gemeldet hatte, das erste: „%2“</translation>
    </message>
    <message>
        <source>the Access library reported a problem: &quot;%1&quot;</source>
        <translation>die Access-Bibliothek meldete ein Problem: „%1“</translation>
    </message>
    <message>
        <source>the Access library reported %1 problems, the first: &quot;%2&quot;</source>
        <translation>die Access-Bibliothek meldete %1 Probleme, das erste: „%2“</translation>
    </message>
    <message>
        <source>%1 is not a database in the Access format</source>
        <translation>%1 ist keine Datenbank im Access-Format</translation>
    </message>
    <message>
        <source>%1 cannot be read as it stands: it ends inside a page, as a file cut short does (%2 bytes)</source>
        <translation>%1 kann so nicht gelesen werden: sie endet mitten in einer Seite, wie eine abgeschnittene Datei (%2 Bytes)</translation>
    </message>
    <message>
        <source>%1 is of a later Access version than Jet 3 or 4, which cannot be read</source>
        <translation>%1 stammt aus einer neueren Access-Version als Jet 3 oder 4 und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 cannot be read: its list of tables is damaged</source>
        <translation>%1 kann nicht gelesen werden: die Tabellenliste ist beschädigt</translation>
    </message>
    <message>
        <source>%1 cannot be read as it stands: its list of tables is damaged</source>
        <translation>%1 kann so nicht gelesen werden: die Tabellenliste ist beschädigt</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged or of an Access version that cannot be read</source>
        <translation>%1 kann nicht gelesen werden: die Datei ist beschädigt oder aus einer nicht lesbaren Access-Version</translation>
    </message>
    <message>
        <source>%1 holds no table %2; its tables are %3</source>
        <translation>%1 enthält keine Tabelle %2; die Tabellen sind %3</translation>
    </message>
    <message>
        <source>the Access library read its pages over and over</source>
        <translation>die Access-Bibliothek las die Seiten immer wieder</translation>
    </message>
    <message>
        <source>%1, table %2 cannot be read as it stands</source>
        <translation>%1, Tabelle %2 kann so nicht gelesen werden</translation>
    </message>
    <message>
        <source>. Nothing is read from it.</source>
        <translation>. Es wird nichts daraus gelesen.</translation>
    </message>
    <message>
        <source>%1, table %2</source>
        <translation>%1, Tabelle %2</translation>
    </message>
    <message>
        <source>a value is longer than %1 MB and cannot be read whole</source>
        <translation>ein Wert ist länger als %1 MB und kann nicht ganz gelesen werden</translation>
    </message>
    <message>
        <source>%1, table %2, row %3</source>
        <translation>%1, Tabelle %2, Zeile %3</translation>
    </message>
</context>
<context>
    <name>BirthdayList</name>
    <message>
        <source>Birthdays: Field &apos;%1&apos; not found</source>
        <translation>Geburtstage: Feld „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Birthday List %1</source>
        <translation>Geburtstagsliste %1</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Geburtstagsliste</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Tag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Geboren</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Alter</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Geburtstage</translation>
    </message>
    <message>
        <source>Birthdays in the next 30 days</source>
        <translation>Geburtstage in den nächsten 30 Tagen</translation>
    </message>
    <message>
        <source>Birthdays this month</source>
        <translation>Geburtstage in diesem Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>&amp;Monat:</translation>
    </message>
    <message>
        <source>Birthdays of the month chosen</source>
        <translation>Geburtstage im gewählten Monat</translation>
    </message>
    <message>
        <source>&amp;Next 30 days</source>
        <translation>&amp;Nächste 30 Tage</translation>
    </message>
    <message>
        <source>&amp;This month</source>
        <translation>&amp;Dieser Monat</translation>
    </message>
    <message>
        <source>&amp;By month</source>
        <translation>Nach Mona&amp;t</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Heute, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Morgen, %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Niemand</translation>
    </message>
</context>
<context>
    <name>BookAddress</name>
    <message>
        <source>A &quot;/&quot; in a user name or password is written %2F in an address</source>
        <translation>Ein „/“ in Benutzername oder Passwort wird in einer Adresse als %2F geschrieben</translation>
    </message>
    <message>
        <source>The value of %1 may not hold a &quot;;&quot;</source>
        <translation>Der Wert von %1 darf kein „;“ enthalten</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address; write it as postgresql://user@host:port/database</source>
        <translation>„%1“ ist keine Serveradresse; schreiben Sie sie als postgresql://benutzer@host:port/datenbank</translation>
    </message>
    <message>
        <source>A password typed into an address on the command line can be seen by other users of this computer (for example with ps). Keep it in ~/.pgpass instead, and leave it out of the address</source>
        <translation>Ein Passwort in einer Adresse auf der Befehlszeile können andere Benutzer dieses Rechners sehen (zum Beispiel mit ps). Legen Sie es stattdessen in ~/.pgpass ab und lassen Sie es aus der Adresse weg</translation>
    </message>
</context>
<context>
    <name>BookCommand</name>
    <message>
        <source> needs a value</source>
        <translation> braucht einen Wert</translation>
    </message>
    <message>
        <source>--dates is dmy or mdy</source>
        <translation>--dates ist dmy oder mdy</translation>
    </message>
    <message>
        <source>--vcard-version is 3 or 4</source>
        <translation>--vcard-version ist 3 oder 4</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Unbekannte Option %1</translation>
    </message>
    <message>
        <source>%1 takes two files</source>
        <translation>%1 braucht zwei Dateien</translation>
    </message>
    <message>
        <source>A journal &apos;%1&apos; lies beside &apos;%2&apos;; it is left alone, and the book is copied as its file holds it
</source>
        <translation>Neben „%2“ liegt ein Journal „%1“; es bleibt unberührt, und das Buch wird so kopiert, wie seine Datei es enthält
</translation>
    </message>
    <message>
        <source>Records read: %1 from %2
Records written: %3 to %4
</source>
        <translation>Gelesene Einträge: %1 aus %2
Geschriebene Einträge: %3 nach %4
</translation>
    </message>
    <message>
        <source>New: %1
</source>
        <translation>Neu: %1
</translation>
    </message>
    <message>
        <source>Already here and identical, left out: %1
</source>
        <translation>Schon vorhanden und gleich, ausgelassen: %1
</translation>
    </message>
    <message>
        <source>Already here but different: %1
</source>
        <translation>Schon vorhanden, aber abweichend: %1
</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>aktualisiert</translation>
    </message>
    <message>
        <source>added as new</source>
        <translation>neu hinzugefügt</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>übersprungen</translation>
    </message>
    <message>
        <source>  %1: %2 (differs in %3): %4
</source>
        <translation>  %1: %2 (weicht ab in %3): %4
</translation>
    </message>
    <message>
        <source>  ... and %1 more
</source>
        <translation>  ... und %1 weitere
</translation>
    </message>
    <message>
        <source>Dates such as 03/04/1970 read as %1 (%2)
</source>
        <translation>Daten wie 03/04/1970 gelesen als %1 (%2)
</translation>
    </message>
    <message>
        <source>--dates</source>
        <translation>--dates</translation>
    </message>
    <message>
        <source>the file&apos;s own dates</source>
        <translation>die Daten der Datei selbst</translation>
    </message>
    <message>
        <source>your locale; --dates changes it</source>
        <translation>Ihre Spracheinstellung; --dates ändert das</translation>
    </message>
    <message>
        <source>Records read: %1
</source>
        <translation>Gelesene Einträge: %1
</translation>
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1: %2
</source>
        <translation>Gekürzt, vollständig in den Notizen: %1: %2
</translation>
    </message>
    <message>
        <source>Skipped: %1: %2
</source>
        <translation>Übersprungen: %1: %2
</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 cannot be read as it stands
</source>
        <translation>Nichts wurde importiert: %1 kann so nicht gelesen werden
</translation>
    </message>
    <message>
        <source>Records written: %1
</source>
        <translation>Geschriebene Einträge: %1
</translation>
    </message>
    <message>
        <source>Records updated: %1
</source>
        <translation>Aktualisierte Einträge: %1
</translation>
    </message>
    <message>
        <source>--letter takes one letter A to Z</source>
        <translation>--letter braucht einen Buchstaben von A bis Z</translation>
    </message>
    <message>
        <source>Records written: %1 to %2
</source>
        <translation>Geschriebene Einträge: %1 nach %2
</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Unbekannter Befehl %1</translation>
    </message>
    <message>
        <source>convert takes two books, not &quot;-&quot;</source>
        <translation>convert braucht zwei Bücher, nicht „-“</translation>
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1
</source>
        <translation>Gekürzt, vollständig in den Notizen: %1
</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more value(s) cut
</source>
        <translation>
            <numerusform>... und %n weiterer Wert gekürzt
</numerusform>
            <numerusform>... und %n weitere Werte gekürzt
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing written (%n record(s) would be added,</source>
        <translation>
            <numerusform>Probelauf: nichts geschrieben (%n Eintrag würde hinzugefügt,</numerusform>
            <numerusform>Probelauf: nichts geschrieben (%n Einträge würden hinzugefügt,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated)</source>
        <translation>
            <numerusform>%n aktualisiert)</numerusform>
            <numerusform>%n aktualisiert)</numerusform>
        </translation>
    </message>
    <message>
        <source>Usage:
  varnel-book import BOOK.vdf FILE [--format vcard|csv|ldif|access] [--table NAME]
                     [--map FIELD=COLUMN,...] [--dates dmy|mdy]
                     [--on-match skip|update|add] [--dry-run]
                     (a person the book has already, but different, is skipped,
                     or updates the book&apos;s record, or is added as new; one
                     that is identical is always left out)
  varnel-book export BOOK.vdf OUT [--format vcard|csv|ldif|ics] [--vcard-version 3|4]
                     [--letter X | --search FIELD WORD [--not]]
                     (ics: the birthdays, as yearly events a calendar takes in)
  varnel-book duplicates BOOK
                     (the likely duplicates, a person a line, a blank line
                     between groups)
  varnel-book convert OLD.vdf NEW.vdf
  varnel-book convert FROM TO   (a book file and a server book
                     postgresql://user@host:port/database, either way)
  varnel-book trash BOOK   (the people deleted in the last 30 days: number,
                     time, name, town and UID, one a line)
  varnel-book restore BOOK NUMBER...   (brings those people back)
  varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE]
                     [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete]
                     [--no-sync-token]
                     (with URL, links the book to a CardDAV address book; always
                     syncs it both ways; the password comes from the file, else
                     VARNEL_DAV_PASSWORD, else is asked for)
  varnel-book --version | --help
FILE &quot;-&quot; reads standard input, OUT &quot;-&quot; writes standard output.
--quiet says nothing but errors. Exit status: 0 done, 1 refused or failed,
2 bad usage.
</source>
        <translation>Aufruf:
  varnel-book import BOOK.vdf FILE [--format vcard|csv|ldif|access] [--table NAME]
                     [--map FIELD=COLUMN,...] [--dates dmy|mdy]
                     [--on-match skip|update|add] [--dry-run]
                     (eine Person, die das Buch schon enthält, aber abweichend,
                     wird übersprungen, aktualisiert den Eintrag des Buchs oder
                     wird neu hinzugefügt; eine gleiche wird immer ausgelassen)
  varnel-book export BOOK.vdf OUT [--format vcard|csv|ldif|ics] [--vcard-version 3|4]
                     [--letter X | --search FIELD WORD [--not]]
                     (ics: die Geburtstage, als jährliche Termine für einen Kalender)
  varnel-book duplicates BOOK
                     (die wahrscheinlich doppelten Einträge, eine Person pro Zeile,
                     eine Leerzeile zwischen den Gruppen)
  varnel-book convert OLD.vdf NEW.vdf
  varnel-book convert FROM TO   (eine Buchdatei und ein Serverbuch
                     postgresql://user@host:port/database, in beide Richtungen)
  varnel-book trash BOOK   (die in den letzten 30 Tagen gelöschten Personen: Nummer,
                     Zeitpunkt, Name, Ort und UID, eine pro Zeile)
  varnel-book restore BOOK NUMBER...   (holt diese Personen zurück)
  varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE]
                     [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete]
                     [--no-sync-token]
                     (mit URL wird das Buch mit einem CardDAV-Adressbuch verknüpft;
                     abgeglichen wird immer in beide Richtungen; das Passwort kommt
                     aus der Datei, sonst aus VARNEL_DAV_PASSWORD, sonst wird es
                     abgefragt)
  varnel-book --version | --help
FILE &quot;-&quot; liest von der Standardeingabe, OUT &quot;-&quot; schreibt auf die Standardausgabe.
--quiet meldet nur Fehler. Rückgabewert: 0 erledigt, 1 abgelehnt oder fehlgeschlagen,
2 falscher Aufruf.
</translation>
    </message>
    <message>
        <source>%1 takes one book</source>
        <translation>%1 braucht ein Buch</translation>
    </message>
    <message>
        <source>Birthdays written: %1 to %2
</source>
        <translation>Geschriebene Geburtstage: %1 nach %2
</translation>
    </message>
    <message>
        <source>duplicates takes a book, not &quot;-&quot;</source>
        <translation>duplicates braucht ein Buch, nicht „-“</translation>
    </message>
    <message>
        <source>ID %1: %2</source>
        <translation>ID %1: %2</translation>
    </message>
    <message>
        <source>No likely duplicates in %1
</source>
        <translation>Keine wahrscheinlich doppelten Einträge in %1
</translation>
    </message>
</context>
<context>
    <name>BookConnection</name>
    <message>
        <source>Cannot change the connection string of an open connection</source>
        <translation>Die Verbindungszeichenfolge einer offenen Verbindung kann nicht geändert werden</translation>
    </message>
    <message>
        <source>The address book engine is not available</source>
        <translation>Die Datenbank für Adressbücher ist nicht verfügbar</translation>
    </message>
    <message>
        <source>No address book file is named in the connection string</source>
        <translation>Die Verbindungszeichenfolge nennt keine Adressbuchdatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is opened read-only: %2. Its records can be read and printed but not changed; save a copy with File &gt; Save As to change them</source>
        <translation>„%1“ ist schreibgeschützt geöffnet: %2. Die Einträge können gelesen und gedruckt, aber nicht geändert werden; speichern Sie mit Datei &gt; Speichern unter eine Kopie, um sie zu ändern</translation>
    </message>
    <message>
        <source>The statement is empty</source>
        <translation>Die Abfrage ist leer</translation>
    </message>
    <message>
        <source>This record cannot be changed: the selection holds no row key</source>
        <translation>Dieser Eintrag kann nicht geändert werden: die Auswahl enthält keinen Zeilenschlüssel</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>der Dateikopf kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>its header is not a database&apos;s</source>
        <translation>der Dateikopf ist nicht der einer Datenbank</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>der Dateikopf ist beschädigt</translation>
    </message>
    <message>
        <source>its size does not match its header</source>
        <translation>die Dateigröße passt nicht zum Dateikopf</translation>
    </message>
    <message>
        <source>%1 is in the book already: another record holds the UID %2</source>
        <translation>%1 ist schon im Buch: ein anderer Eintrag hat die UID %2</translation>
    </message>
    <message>
        <source>This book keeps no deleted people</source>
        <translation>Dieses Buch bewahrt keine gelöschten Personen auf</translation>
    </message>
    <message>
        <source>No deleted person has the number %1</source>
        <translation>Keine gelöschte Person hat die Nummer %1</translation>
    </message>
    <message>
        <source>The rows of &apos;%1&apos; came in another order at a second reading</source>
        <translation>Die Zeilen von „%1“ kamen beim zweiten Lesen in einer anderen Reihenfolge</translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Die Datei %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The copy of %1 did not read back whole, so it was not kept. Try again</source>
        <translation>Die Kopie von %1 ließ sich nicht vollständig zurücklesen und wurde daher nicht behalten. Versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists already; choose a new file name</source>
        <translation>„%1“ gibt es schon; wählen Sie einen neuen Dateinamen</translation>
    </message>
    <message>
        <source>The new book %1 did not read back whole, so it was not kept. Try again</source>
        <translation>Das neue Buch %1 ließ sich nicht vollständig zurücklesen und wurde daher nicht behalten. Versuchen Sie es noch einmal</translation>
    </message>
</context>
<context>
    <name>BookHistory</name>
    <message>
        <source>New Record %1</source>
        <translation>Neuer Eintrag %1</translation>
    </message>
    <message>
        <source>Restore of %1</source>
        <translation>Wiederherstellung von %1</translation>
    </message>
    <message>
        <source>Change to %1</source>
        <translation>Änderung an %1</translation>
    </message>
    <message>
        <source>Delete of %1</source>
        <translation>Löschen von %1</translation>
    </message>
    <message>
        <source>Merge of %1 people</source>
        <translation>Zusammenführen von %1 Personen</translation>
    </message>
    <message>
        <source>Import of %1 people</source>
        <translation>Import von %1 Personen</translation>
    </message>
    <message>
        <source>Delete of %1 people</source>
        <translation>Löschen von %1 Personen</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 Änderungen</translation>
    </message>
</context>
<context>
    <name>BookQuery</name>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Dieser Vorgang ist bei einer geschlossenen Datenmenge nicht möglich</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Dieser Vorgang ist bei einer leeren Datenmenge nicht möglich</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>„%1“ ist kein gültiges Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>Field index out of range</source>
        <translation>Feldindex außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>HomeQuery: Field &apos;%1&apos; not found</source>
        <translation>HomeQuery: Feld „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot modify a read-only field</source>
        <translation>Ein schreibgeschütztes Feld kann nicht geändert werden</translation>
    </message>
</context>
<context>
    <name>BookTransfer</name>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation>%1 enthält keine Tabelle HomeAd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a blank address book</source>
        <translation>„%1“ ist kein leeres Adressbuch</translation>
    </message>
    <message numerus="yes">
        <source>The copy holds %1 where %n record(s) were read; it is not complete, so nothing was kept</source>
        <translation>
            <numerusform>Die Kopie enthält %1, gelesen wurde %n Eintrag; sie ist unvollständig, daher wurde nichts behalten</numerusform>
            <numerusform>Die Kopie enthält %1, gelesen wurden %n Einträge; sie ist unvollständig, daher wurde nichts behalten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 already holds %n record(s); a book is copied only into an empty one</source>
        <translation>
            <numerusform>%1 enthält schon %n Eintrag; ein Buch wird nur in ein leeres kopiert</numerusform>
            <numerusform>%1 enthält schon %n Einträge; ein Buch wird nur in ein leeres kopiert</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ColumnMapping</name>
    <message>
        <source>&apos;%1&apos; is not a field of the address book; the fields are %2</source>
        <translation>„%1“ ist kein Feld des Adressbuchs; die Felder sind %2</translation>
    </message>
    <message>
        <source>The input has no column &apos;%1&apos;; its columns are %2</source>
        <translation>Die Eingabe hat keine Spalte „%1“; ihre Spalten sind %2</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>(a line in Notes)</source>
        <translation>(eine Zeile in den Notizen)</translation>
    </message>
    <message>
        <source>(left out)</source>
        <translation>(ausgelassen)</translation>
    </message>
    <message>
        <source>(placed by its type)</source>
        <translation>(nach seiner Art eingeordnet)</translation>
    </message>
    <message>
        <source>(the type of its values)</source>
        <translation>(die Art seiner Werte)</translation>
    </message>
    <message>
        <source>(whole name, split when the parts are empty)</source>
        <translation>(ganzer Name, aufgeteilt, wenn die Teile leer sind)</translation>
    </message>
    <message>
        <source>(house number, joined to the street)</source>
        <translation>(Hausnummer, an die Straße angefügt)</translation>
    </message>
    <message>
        <source>(year of the birthday)</source>
        <translation>(Jahr des Geburtstags)</translation>
    </message>
    <message>
        <source>(month of the birthday)</source>
        <translation>(Monat des Geburtstags)</translation>
    </message>
    <message>
        <source>(day of the birthday)</source>
        <translation>(Tag des Geburtstags)</translation>
    </message>
    <message>
        <source>(a Title line in Notes)</source>
        <translation>(eine Zeile „Titel“ in den Notizen)</translation>
    </message>
    <message>
        <source>(a Suffix line in Notes)</source>
        <translation>(eine Zeile „Namenszusatz“ in den Notizen)</translation>
    </message>
    <message>
        <source>(work address: street)</source>
        <translation>(Dienstadresse: Straße)</translation>
    </message>
    <message>
        <source>(work address: second line)</source>
        <translation>(Dienstadresse: zweite Zeile)</translation>
    </message>
    <message>
        <source>(work address: town)</source>
        <translation>(Dienstadresse: Ort)</translation>
    </message>
    <message>
        <source>(work address: region)</source>
        <translation>(Dienstadresse: Region)</translation>
    </message>
    <message>
        <source>(work address: post code)</source>
        <translation>(Dienstadresse: Postleitzahl)</translation>
    </message>
    <message>
        <source>(work address: country)</source>
        <translation>(Dienstadresse: Land)</translation>
    </message>
</context>
<context>
    <name>ContactChecks</name>
    <message>
        <source>&quot;%1&quot; does not look like an e-mail address</source>
        <translation>„%1“ sieht nicht wie eine E-Mail-Adresse aus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a phone number</source>
        <translation>„%1“ kann keine Telefonnummer sein</translation>
    </message>
</context>
<context>
    <name>ContactsServerDialog</name>
    <message>
        <source>Contacts Server</source>
        <translation>Kontaktserver</translation>
    </message>
    <message>
        <source>cloud.example.org, or the address book&apos;s own address</source>
        <translation>cloud.example.org oder die Adresse des Adressbuchs selbst</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> Minuten</translation>
    </message>
    <message>
        <source>only when asked</source>
        <translation>nur auf Wunsch</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Server:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Benutzername:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Abgleich &amp;alle:</translation>
    </message>
    <message>
        <source>&amp;Trust this certificate, and only this one</source>
        <translation>Diesem Zertifikat &amp;vertrauen, und nur diesem</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>Ver&amp;knüpfen</translation>
    </message>
    <message>
        <source>U&amp;nlink</source>
        <translation>Verknüpfung &amp;lösen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server.</source>
        <translation>Dieses Buch ist mit keinem Kontaktserver verknüpft.</translation>
    </message>
    <message>
        <source>This book is linked to %1 as %2.</source>
        <translation>Dieses Buch ist mit %1 als %2 verknüpft.</translation>
    </message>
    <message>
        <source>Give the server&apos;s address and your user name on it.</source>
        <translation>Geben Sie die Adresse des Servers und Ihren Benutzernamen dort an.</translation>
    </message>
    <message>
        <source>Give your password on the server.</source>
        <translation>Geben Sie Ihr Passwort auf dem Server an.</translation>
    </message>
    <message>
        <source>Looking for your address books...</source>
        <translation>Ihre Adressbücher werden gesucht...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not one the system trusts. Its SHA-256 fingerprint is
%1
Trust it only if the server&apos;s owner confirms this fingerprint.</source>
        <translation>Das Zertifikat des Servers ist keines, dem das System vertraut. Sein SHA-256-Fingerabdruck ist
%1
Vertrauen Sie ihm nur, wenn der Eigentümer des Servers diesen Fingerabdruck bestätigt.</translation>
    </message>
    <message>
        <source>Not linked: the server&apos;s certificate is not trusted.</source>
        <translation>Nicht verknüpft: dem Zertifikat des Servers wird nicht vertraut.</translation>
    </message>
    <message>
        <source>Not linked: %1</source>
        <translation>Nicht verknüpft: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds %1 address books: pick the one to keep in step with this book, then Link.</source>
        <translation>Der Server enthält %1 Adressbücher: wählen Sie das, das mit diesem Buch abgeglichen werden soll, dann Verknüpfen.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Das Passwort wird im Schlüsselbund des Desktops aufbewahrt.</translation>
    </message>
    <message>
        <source>No keyring took the password (%1): it is kept until Varnel closes and asked again at the next start.</source>
        <translation>Kein Schlüsselbund hat das Passwort angenommen (%1): es wird bis zum Beenden von Varnel aufbewahrt und beim nächsten Start erneut abgefragt.</translation>
    </message>
    <message>
        <source>Linked. %1</source>
        <translation>Verknüpft. %1</translation>
    </message>
    <message>
        <source>Unlink this book from %1? Its people stay in the book, and on the server.</source>
        <translation>Die Verknüpfung dieses Buchs mit %1 lösen? Seine Personen bleiben im Buch und auf dem Server.</translation>
    </message>
    <message>
        <source>Unlinked.</source>
        <translation>Verknüpfung gelöst.</translation>
    </message>
</context>
<context>
    <name>ContactsSync</name>
    <message>
        <source>Contacts Server...</source>
        <translation>Kontaktserver...</translation>
    </message>
    <message>
        <source>Keep this book in step with the contacts on a phone or in the cloud (CardDAV)</source>
        <translation>Dieses Buch mit den Kontakten auf einem Telefon oder in der Cloud abgleichen (CardDAV)</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Jetzt abgleichen</translation>
    </message>
    <message>
        <source>Sync this book with its contacts server now</source>
        <translation>Dieses Buch jetzt mit seinem Kontaktserver abgleichen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop the sync; what was done so far stays done on both sides</source>
        <translation>Den Abgleich anhalten; was bis dahin getan wurde, bleibt auf beiden Seiten erhalten</translation>
    </message>
    <message>
        <source>Cancelling the sync...</source>
        <translation>Der Abgleich wird abgebrochen...</translation>
    </message>
    <message>
        <source>Syncing: %1 of %2</source>
        <translation>Abgleich: %1 von %2</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Abgleich läuft...</translation>
    </message>
    <message>
        <source>Not linked to a contacts server</source>
        <translation>Mit keinem Kontaktserver verknüpft</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server: link it with File &gt; Contacts Server...</source>
        <translation>Dieses Buch ist mit keinem Kontaktserver verknüpft: verknüpfen Sie es mit Datei &gt; Kontaktserver...</translation>
    </message>
    <message>
        <source>Not synced: no password for %1</source>
        <translation>Nicht abgeglichen: kein Passwort für %1</translation>
    </message>
    <message>
        <source>Password of %1 on %2</source>
        <translation>Passwort von %1 auf %2</translation>
    </message>
    <message>
        <source>Sync cancelled %1</source>
        <translation>Abgleich um %1 abgebrochen</translation>
    </message>
    <message>
        <source>Sync failed %1: %2</source>
        <translation>Abgleich um %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>Synced %1: %2 in, %3 out</source>
        <translation>Abgeglichen um %1: %2 herein, %3 hinaus</translation>
    </message>
    <message>
        <source>, conflicts: %1</source>
        <translation>, Konflikte: %1</translation>
    </message>
    <message>
        <source>, problems: %1</source>
        <translation>, Probleme: %1</translation>
    </message>
    <message>
        <source>Came in:</source>
        <translation>Hereingekommen:</translation>
    </message>
    <message>
        <source>Went out:</source>
        <translation>Hinausgegangen:</translation>
    </message>
    <message>
        <source>Deleted here:</source>
        <translation>Hier gelöscht:</translation>
    </message>
    <message>
        <source>Deleted on the server:</source>
        <translation>Auf dem Server gelöscht:</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Konflikte:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Probleme:</translation>
    </message>
    <message>
        <source>Syncing before Varnel closes...</source>
        <translation>Abgleich vor dem Beenden von Varnel...</translation>
    </message>
</context>
<context>
    <name>CountyListFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 weitere</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>a county list</source>
        <translation>eine Landkreisliste</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message numerus="yes">
        <source>Line(s) %1 of %2 could not be read (a NUL byte or a broken character) and are left out of the pick list. The file stays as it is unless you confirm replacing it in the county list editor</source>
        <translation>
            <numerusform>Zeile %1 von %2 konnte nicht gelesen werden (ein NUL-Byte oder ein kaputtes Zeichen) und fehlt in der Auswahlliste. Die Datei bleibt, wie sie ist, solange Sie das Ersetzen nicht im Landkreis-Editor bestätigen</numerusform>
            <numerusform>Zeilen %1 von %2 konnten nicht gelesen werden (ein NUL-Byte oder ein kaputtes Zeichen) und fehlen in der Auswahlliste. Die Datei bleibt, wie sie ist, solange Sie das Ersetzen nicht im Landkreis-Editor bestätigen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>%1, line 1</source>
        <translation>%1, Zeile 1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a first row of column titles</source>
        <translation>die Datei ist leer; sie braucht eine erste Zeile mit Spaltenüberschriften</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>a stray quote in column %1 (a value with quotes must be in quotes, its quotes doubled)</source>
        <translation>ein verirrtes Anführungszeichen in Spalte %1 (ein Wert mit Anführungszeichen muss in Anführungszeichen stehen, seine eigenen verdoppelt)</translation>
    </message>
    <message>
        <source>a stray quote in column %1: text follows the closing quote</source>
        <translation>ein verirrtes Anführungszeichen in Spalte %1: nach dem schließenden Anführungszeichen folgt Text</translation>
    </message>
    <message>
        <source>a quoted value that begins on this line never ends (a stray quote, or the file is cut short)</source>
        <translation>ein Wert in Anführungszeichen, der in dieser Zeile beginnt, endet nie (ein verirrtes Anführungszeichen, oder die Datei ist abgeschnitten)</translation>
    </message>
</context>
<context>
    <name>DBEdit</name>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server&apos;s certificate is not trusted (%1). Its SHA-256 fingerprint is %2; trust that certificate only if its owner confirms that fingerprint.</source>
        <translation>Dem Zertifikat des Servers wird nicht vertraut (%1). Sein SHA-256-Fingerabdruck ist %2; vertrauen Sie dem Zertifikat nur, wenn sein Eigentümer diesen Fingerabdruck bestätigt.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds</source>
        <translation>Der Server hat nicht innerhalb von %1 Sekunden geantwortet</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB and was refused</source>
        <translation>Die Antwort des Servers ist größer als %1 MiB und wurde abgelehnt</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server refused the user name or password (401)</source>
        <translation>%1: der Server hat Benutzername oder Passwort abgelehnt (401)</translation>
    </message>
    <message>
        <source>%1: the server does not allow this (403)</source>
        <translation>%1: der Server erlaubt das nicht (403)</translation>
    </message>
    <message>
        <source>%1: the server has nothing at this address (404)</source>
        <translation>%1: der Server hat unter dieser Adresse nichts (404)</translation>
    </message>
    <message>
        <source>%1: the server failed (%2); try again later</source>
        <translation>%1: der Server hat versagt (%2); versuchen Sie es später noch einmal</translation>
    </message>
    <message>
        <source>%1: the server answered %2</source>
        <translation>%1: der Server antwortete %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server&apos;s address</source>
        <translation>„%1“ ist keine Serveradresse</translation>
    </message>
    <message>
        <source>%1: the server sends us from HTTPS to plain HTTP; refused</source>
        <translation>%1: der Server leitet von HTTPS auf einfaches HTTP um; abgelehnt</translation>
    </message>
    <message>
        <source>%1 does not say where the user&apos;s address books are</source>
        <translation>%1 sagt nicht, wo die Adressbücher des Benutzers liegen</translation>
    </message>
    <message>
        <source>%1 keeps no address books for this user</source>
        <translation>%1 hat keine Adressbücher für diesen Benutzer</translation>
    </message>
    <message>
        <source>%1 holds no address book</source>
        <translation>%1 enthält kein Adressbuch</translation>
    </message>
    <message>
        <source>The sync was cancelled</source>
        <translation>Der Abgleich wurde abgebrochen</translation>
    </message>
</context>
<context>
    <name>DeletedPeopleWindow</name>
    <message>
        <source>Deleted People</source>
        <translation>Gelöschte Personen</translation>
    </message>
    <message>
        <source>People deleted in the last thirty days, the latest first</source>
        <translation>In den letzten dreißig Tagen gelöschte Personen, die neuesten zuerst</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Gelöscht</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>Nobody was deleted in the last %1 days.</source>
        <translation>In den letzten %1 Tagen wurde niemand gelöscht.</translation>
    </message>
    <message>
        <source>Deleted people are kept for %1 days; choose people and Restore to bring them back as they were.</source>
        <translation>Gelöschte Personen werden %1 Tage lang aufbewahrt; wählen Sie Personen und dann Wiederherstellen, um sie so zurückzuholen, wie sie waren.</translation>
    </message>
</context>
<context>
    <name>DesktopDialogs</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Duplicates</source>
        <translation>Doppelte Einträge</translation>
    </message>
    <message>
        <source>Groups of likely duplicates, strongest first</source>
        <translation>Gruppen wahrscheinlich doppelter Einträge, die sichersten zuerst</translation>
    </message>
    <message>
        <source>The people of the group side by side; the values kept are ticked</source>
        <translation>Die Personen der Gruppe nebeneinander; die behaltenen Werte sind angehakt</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Zusammen&amp;führen</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n record(s))</source>
        <translation>
            <numerusform>%1 (%n Eintrag)</numerusform>
            <numerusform>%1 (%n Einträge)</numerusform>
        </translation>
    </message>
    <message>
        <source>No likely duplicates were found.</source>
        <translation>Es wurden keine wahrscheinlich doppelten Einträge gefunden.</translation>
    </message>
    <message>
        <source>Kept: %1</source>
        <translation>Behalten: %1</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps the first record with the values ticked and removes the other %n record(s);</source>
        <translation>
            <numerusform>Zusammenführen behält den ersten Eintrag mit den angehakten Werten und entfernt den anderen Eintrag;</numerusform>
            <numerusform>Zusammenführen behält den ersten Eintrag mit den angehakten Werten und entfernt die %n anderen Einträge;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes will hold %n line(s), so that nothing is lost.</source>
        <translation>
            <numerusform>die Notizen werden %n Zeile enthalten, damit nichts verloren geht.</numerusform>
            <numerusform>die Notizen werden %n Zeilen enthalten, damit nichts verloren geht.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <source>&apos;%1&apos; is in use by another program; try again</source>
        <translation>„%1“ wird von einem anderen Programm benutzt; versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>Another program changed this record after it was read, so your changes were not saved. Cancel them and reset the view to see the record as it is now</source>
        <translation>Ein anderes Programm hat diesen Eintrag geändert, nachdem er gelesen wurde; Ihre Änderungen wurden daher nicht gespeichert. Verwerfen Sie sie und setzen Sie die Ansicht zurück, um den Eintrag so zu sehen, wie er jetzt ist</translation>
    </message>
    <message>
        <source>Another program deleted this record after it was read, so your changes were not saved</source>
        <translation>Ein anderes Programm hat diesen Eintrag gelöscht, nachdem er gelesen wurde; Ihre Änderungen wurden daher nicht gespeichert</translation>
    </message>
    <message>
        <source>Another program changed this record after it was read, so it was not deleted. Reset the view to see the record as it is now</source>
        <translation>Ein anderes Programm hat diesen Eintrag geändert, nachdem er gelesen wurde; er wurde daher nicht gelöscht. Setzen Sie die Ansicht zurück, um den Eintrag so zu sehen, wie er jetzt ist</translation>
    </message>
    <message>
        <source>The folder that holds &apos;%1&apos; cannot be written, so the change was not saved. Save the book in a folder of your own with File &gt; Save As</source>
        <translation>In den Ordner von „%1“ kann nicht geschrieben werden; die Änderung wurde daher nicht gespeichert. Speichern Sie das Buch mit Datei &gt; Speichern unter in einem eigenen Ordner</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a read-only file, so the change was not saved. Save a copy you can change with File &gt; Save As</source>
        <translation>„%1“ ist eine schreibgeschützte Datei; die Änderung wurde daher nicht gespeichert. Speichern Sie mit Datei &gt; Speichern unter eine Kopie, die Sie ändern können</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened for this: you may not be allowed to read or write it or its folder</source>
        <translation>„%1“ kann dafür nicht geöffnet werden: Sie dürfen die Datei oder ihren Ordner vielleicht nicht lesen oder schreiben</translation>
    </message>
    <message>
        <source>The disk that holds &apos;%1&apos; is full, so the change was not saved. Make room on the disk and try again</source>
        <translation>Der Datenträger von „%1“ ist voll; die Änderung wurde daher nicht gespeichert. Schaffen Sie Platz und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read or written: the disk or the network it lies on failed. Try again, or copy the book to another disk</source>
        <translation>„%1“ konnte nicht gelesen oder geschrieben werden: der Datenträger oder das Netzwerk, auf dem die Datei liegt, hat versagt. Versuchen Sie es noch einmal oder kopieren Sie das Buch auf einen anderen Datenträger</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged, so it is not changed. Open a backup copy of the book</source>
        <translation>„%1“ ist beschädigt und wird daher nicht geändert. Öffnen Sie eine Sicherungskopie des Buchs</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file</source>
        <translation>„%1“ ist keine Adressbuchdatei</translation>
    </message>
</context>
<context>
    <name>Envelopes</name>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>Envelopes (%1)</source>
        <translation>Umschläge (%1)</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Cannot tell what kind of file %1 is; name its format (vCard, CSV, LDIF or Access)</source>
        <translation>Die Art der Datei %1 ist nicht zu erkennen; nennen Sie ihr Format (vCard, CSV, LDIF oder Access)</translation>
    </message>
    <message>
        <source>%1 holds no table HomeAd; choose one of its tables: %2</source>
        <translation>%1 enthält keine Tabelle HomeAd; wählen Sie eine ihrer Tabellen: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>%1 already exists; the converted book needs a new name</source>
        <translation>%1 gibt es schon; das umgewandelte Buch braucht einen neuen Namen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format; the formats are vcard, csv, ldif, access and ics (birthdays, export only)</source>
        <translation>„%1“ ist kein Format; die Formate sind vcard, csv, ldif, access und ics (Geburtstage, nur Export)</translation>
    </message>
    <message>
        <source>A calendar is written from a book, not read into one</source>
        <translation>Ein Kalender wird aus einem Buch geschrieben, nicht in eines eingelesen</translation>
    </message>
    <message>
        <source>Address books are exported as vCard, CSV, LDIF or a birthday calendar</source>
        <translation>Adressbücher werden als vCard, CSV, LDIF oder Geburtstagskalender exportiert</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>The records the grid shows are written.</source>
        <translation>Die Einträge, die die Tabelle zeigt, werden geschrieben.</translation>
    </message>
    <message>
        <source>vCard 3.0 (*.vcf)</source>
        <translation>vCard 3.0 (*.vcf)</translation>
    </message>
    <message>
        <source>vCard 4.0 (*.vcf)</source>
        <translation>vCard 4.0 (*.vcf)</translation>
    </message>
    <message>
        <source>LDIF, as Thunderbird reads it (*.ldif)</source>
        <translation>LDIF, wie Thunderbird es liest (*.ldif)</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)</source>
        <translation>CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Durchsuchen...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LDIF</source>
        <translation>LDIF</translation>
    </message>
    <message>
        <source>vCard</source>
        <translation>vCard</translation>
    </message>
    <message>
        <source>CSV</source>
        <translation>CSV</translation>
    </message>
    <message>
        <source>%1 ends as a %2 file does, but the type chosen is %3.</source>
        <translation>%1 endet wie eine %2-Datei, aber gewählt ist %3.</translation>
    </message>
    <message>
        <source>Write %1 to %2</source>
        <translation>%1 nach %2 schreiben</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n record(s) to %1.</source>
        <translation>
            <numerusform>%n Eintrag nach %1 geschrieben.</numerusform>
            <numerusform>%n Einträge nach %1 geschrieben.</numerusform>
        </translation>
    </message>
    <message>
        <source>Birthdays, as calendars read them (*.ics)</source>
        <translation>Geburtstage, wie Kalender sie lesen (*.ics)</translation>
    </message>
    <message>
        <source>iCalendar</source>
        <translation>iCalendar</translation>
    </message>
    <message numerus="yes">
        <source>Wrote the birthdays of %n people to %1.</source>
        <translation>
            <numerusform>Geburtstag von %n Person nach %1 geschrieben.</numerusform>
            <numerusform>Geburtstage von %n Personen nach %1 geschrieben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FmxUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Die Datei %1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Die Datei %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: the file ended early</source>
        <translation>Die Datei %1 kann nicht gelesen werden: die Datei endete zu früh</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>Birthday: %1</source>
        <translation>Geburtstag: %1</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>--on-match is skip, update or add, not &apos;%1&apos;</source>
        <translation>--on-match ist skip, update oder add, nicht „%1“</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source>%1 changed while it was being imported; nothing was added</source>
        <translation>%1 hat sich während des Imports geändert; nichts wurde hinzugefügt</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>%1 already there and identical: left out. %2 already there but different: %3 updated, %4 added as new, %5 skipped.</source>
        <translation>%1 schon vorhanden und gleich: ausgelassen. %2 schon vorhanden, aber abweichend: %3 aktualisiert, %4 neu hinzugefügt, %5 übersprungen.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>Aus: </translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Spalte</translation>
    </message>
    <message>
        <source>First value</source>
        <translation>Erster Wert</translation>
    </message>
    <message>
        <source>Goes to</source>
        <translation>Kommt nach</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 holds no tables: there is nobody to import.</source>
        <translation>%1 enthält keine Tabellen: es gibt niemanden zu importieren.</translation>
    </message>
    <message>
        <source>(the type of its values)</source>
        <translation>(die Art seiner Werte)</translation>
    </message>
    <message>
        <source>(placed by its type)</source>
        <translation>(nach seiner Art eingeordnet)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Cannot read: %1: %2</source>
        <translation>Nicht lesbar: %1: %2</translation>
    </message>
    <message>
        <source>Skipped: %1: %2</source>
        <translation>Übersprungen: %1: %2</translation>
    </message>
    <message>
        <source>Too long, kept whole in Notes: %1: %2</source>
        <translation>Zu lang, vollständig in den Notizen: %1: %2</translation>
    </message>
    <message>
        <source>There is nobody to import.</source>
        <translation>Es gibt niemanden zu importieren.</translation>
    </message>
    <message>
        <source>as chosen</source>
        <translation>wie gewählt</translation>
    </message>
    <message>
        <source>as the file&apos;s own dates show</source>
        <translation>wie die Daten der Datei zeigen</translation>
    </message>
    <message>
        <source>as your locale writes dates</source>
        <translation>wie Ihr Gebietsschema Daten schreibt</translation>
    </message>
    <message>
        <source>Birthdays read as day/month/year</source>
        <translation>Geburtstage als Tag/Monat/Jahr gelesen</translation>
    </message>
    <message>
        <source>Birthdays read as month/day/year</source>
        <translation>Geburtstage als Monat/Tag/Jahr gelesen</translation>
    </message>
    <message>
        <source>Writing... %1 of %2</source>
        <translation>Schreiben... %1 von %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Cancelled: nothing was added; the book is as it was.</source>
        <translation>Abgebrochen: nichts wurde hinzugefügt; das Buch ist unverändert.</translation>
    </message>
    <message>
        <source>The person chosen, as the book will hold them</source>
        <translation>Die gewählte Person, wie das Buch sie enthalten wird</translation>
    </message>
    <message>
        <source>What cannot come in as it stands</source>
        <translation>Was so nicht übernommen werden kann</translation>
    </message>
    <message numerus="yes">
        <source>%1 cannot be imported as it stands: %n place(s) in it cannot be read (listed). Nothing will be written.</source>
        <translation>
            <numerusform>%1 kann so nicht importiert werden: %n Stelle darin kann nicht gelesen werden (aufgelistet). Es wird nichts geschrieben.</numerusform>
            <numerusform>%1 kann so nicht importiert werden: %n Stellen darin können nicht gelesen werden (aufgelistet). Es wird nichts geschrieben.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be added to %1.</source>
        <translation>
            <numerusform>%n Eintrag wird zu %1 hinzugefügt.</numerusform>
            <numerusform>%n Einträge werden zu %1 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) are longer than their field: the field gets what fits, Notes the whole value.</source>
        <translation>
            <numerusform>%n Wert ist länger als sein Feld: das Feld erhält, was passt, die Notizen den ganzen Wert.</numerusform>
            <numerusform>%n Werte sind länger als ihr Feld: das Feld erhält, was passt, die Notizen den ganzen Wert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) cannot be read and are skipped (listed).</source>
        <translation>
            <numerusform>%n Zeile kann nicht gelesen werden und wird übersprungen (aufgelistet).</numerusform>
            <numerusform>%n Zeilen können nicht gelesen werden und werden übersprungen (aufgelistet).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n record(s).</source>
        <translation>
            <numerusform>%n Eintrag aktualisiert.</numerusform>
            <numerusform>%n Einträge aktualisiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1.</source>
        <translation>
            <numerusform>%n Eintrag zu %1 hinzugefügt.</numerusform>
            <numerusform>%n Einträge zu %1 hinzugefügt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1;</source>
        <translation>
            <numerusform>%n Eintrag zu %1 hinzugefügt;</numerusform>
            <numerusform>%n Einträge zu %1 hinzugefügt;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) were kept whole in Notes.</source>
        <translation>
            <numerusform>%n Wert wurde vollständig in den Notizen behalten.</numerusform>
            <numerusform>%n Werte wurden vollständig in den Notizen behalten.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>: it is not a regular file</source>
        <translation>: es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>: it is larger than %1, the limit for %2</source>
        <translation>: die Datei ist größer als %1, die Grenze für %2</translation>
    </message>
</context>
<context>
    <name>LabelLibrary</name>
    <message>
        <source>%1: not a template file of a sane size; passed over</source>
        <translation>%1: keine Vorlagendatei vernünftiger Größe; übergangen</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); passed over</source>
        <translation>%1: kann nicht gelesen werden (%2); übergangen</translation>
    </message>
    <message>
        <source>%1: too large for a template file; passed over</source>
        <translation>%1: zu groß für eine Vorlagendatei; übergangen</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>Elemente zu tief verschachtelt</translation>
    </message>
    <message>
        <source>not a gLabels template file</source>
        <translation>keine gLabels-Vorlagendatei</translation>
    </message>
    <message>
        <source>too many templates</source>
        <translation>zu viele Vorlagen</translation>
    </message>
    <message>
        <source>it has no brand or part</source>
        <translation>ihr fehlen Marke oder Artikelnummer</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>its paper size &quot;%1&quot; is unknown</source>
        <translation>ihr Papierformat „%1“ ist unbekannt</translation>
    </message>
    <message>
        <source>its paper has no size</source>
        <translation>ihr Papier hat keine Größe</translation>
    </message>
    <message>
        <source>its labels have no size</source>
        <translation>ihre Etiketten haben keine Größe</translation>
    </message>
    <message>
        <source>it has more than %1 labels to a sheet</source>
        <translation>sie hat mehr als %1 Etiketten pro Bogen</translation>
    </message>
    <message>
        <source>it has no label or no layout</source>
        <translation>ihr fehlt das Etikett oder die Anordnung</translation>
    </message>
    <message>
        <source>%1: %2 passed over: %3</source>
        <translation>%1: %2 übergangen: %3</translation>
    </message>
    <message>
        <source>%1: line %2: %3; the file is passed over</source>
        <translation>%1: Zeile %2: %3; die Datei wird übergangen</translation>
    </message>
    <message>
        <source>no templates in it</source>
        <translation>keine Vorlagen darin</translation>
    </message>
    <message>
        <source>%1: %2 passed over: it copies %3, which is not in the library</source>
        <translation>%1: %2 übergangen: die Vorlage übernimmt %3, das nicht in der Bibliothek ist</translation>
    </message>
</context>
<context>
    <name>LabelProducts</name>
    <message>
        <source>Address Labels (%1)</source>
        <translation>Adressetiketten (%1)</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>Address Labels</source>
        <translation>Adressetiketten</translation>
    </message>
</context>
<context>
    <name>LabelSheetDrawing</name>
    <message>
        <source>Click the first free label of the sheet</source>
        <translation>Klicken Sie auf das erste freie Etikett des Bogens</translation>
    </message>
    <message>
        <source>The label sheet</source>
        <translation>Der Etikettenbogen</translation>
    </message>
</context>
<context>
    <name>LdifReader</name>
    <message>
        <source>%1, entry %2 (line %3)</source>
        <translation>%1, Eintrag %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>this line cannot be read (an attribute, a colon and its value were expected)</source>
        <translation>diese Zeile kann nicht gelesen werden (erwartet waren ein Attribut, ein Doppelpunkt und sein Wert)</translation>
    </message>
    <message>
        <source>the value of %1 is not valid base64</source>
        <translation>der Wert von %1 ist kein gültiges Base64</translation>
    </message>
    <message>
        <source>the file holds no entries</source>
        <translation>die Datei enthält keine Einträge</translation>
    </message>
    <message>
        <source>this is LDIF version %1; version 1 is read</source>
        <translation>dies ist LDIF-Version %1; gelesen wird Version 1</translation>
    </message>
    <message>
        <source>this entry changes a directory (changetype: %1) rather than describing a person</source>
        <translation>dieser Eintrag ändert ein Verzeichnis (changetype: %1), statt eine Person zu beschreiben</translation>
    </message>
</context>
<context>
    <name>MatchPanel</name>
    <message>
        <source>The different ones:</source>
        <translation>Die abweichenden:</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>In the book</source>
        <translation>Im Buch</translation>
    </message>
    <message>
        <source>Differs in</source>
        <translation>Weicht ab in</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Was tun</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Update the record</source>
        <translation>Eintrag aktualisieren</translation>
    </message>
    <message>
        <source>Add as new</source>
        <translation>Als neu hinzufügen</translation>
    </message>
    <message>
        <source>Already in the book: %1 identical (left out), %2 different.</source>
        <translation>Schon im Buch: %1 gleich (ausgelassen), %2 abweichend.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... und %1 weitere</translation>
    </message>
    <message>
        <source>Already here but different: %1</source>
        <translation>Schon vorhanden, aber abweichend: %1</translation>
    </message>
    <message>
        <source>Already here and identical, left out: %1</source>
        <translation>Schon vorhanden und gleich, ausgelassen: %1</translation>
    </message>
</context>
<context>
    <name>MergeFields</name>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Midname</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Address1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>A3_Village</source>
        <translation>Ortsteil</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Landkreis</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Workplace</source>
        <translation>Arbeitsstelle</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Telefon dienstlich</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Flag2</source>
        <translation>Markierung 2</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Vollständiger Name</translation>
    </message>
    <message>
        <source>Address Block</source>
        <translation>Adressblock</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Anrede</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>Brief</translation>
    </message>
</context>
<context>
    <name>MergeFields::Greeting</name>
    <message>
        <source>Dear Friend,</source>
        <translation>Hallo,</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Hallo %1,</translation>
    </message>
</context>
<context>
    <name>PersonalizedMenu</name>
    <message>
        <source>Expand</source>
        <translation>Aufklappen</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Black</source>
        <translation>Schwarz</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Kastanienbraun</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliv</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Marineblau</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violett</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Blaugrün</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Grau</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Silber</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsie</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Farbe:</translation>
    </message>
</context>
<context>
    <name>PostgresEngine</name>
    <message>
        <source>Record %1%2</source>
        <translation>Eintrag %1%2</translation>
    </message>
    <message>
        <source>The record%1</source>
        <translation>Der Eintrag%1</translation>
    </message>
    <message>
        <source>%1 holds a NUL character in its field %2, which the server cannot store; nothing was written. Type the field&apos;s value anew in the book and try again</source>
        <translation>%1 enthält im Feld %2 ein NUL-Zeichen, das der Server nicht speichern kann; nichts wurde geschrieben. Geben Sie den Wert des Felds im Buch neu ein und versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>%1 holds no table %2</source>
        <translation>%1 enthält keine Tabelle %2</translation>
    </message>
    <message>
        <source>Server books need Qt&apos;s PostgreSQL driver, which is not installed (Debian package libqt6sql6-psql)</source>
        <translation>Serverbücher brauchen den PostgreSQL-Treiber von Qt, der nicht installiert ist (Debian-Paket libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>you</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>The server of %1 asks for the password of %2</source>
        <translation>Der Server von %1 verlangt das Passwort von %2</translation>
    </message>
    <message>
        <source>The server of %1 refused the password of %2; type it again</source>
        <translation>Der Server von %1 hat das Passwort von %2 abgelehnt; geben Sie es noch einmal ein</translation>
    </message>
    <message>
        <source>The server has no database &apos;%1&apos; (%2). Ask whoever keeps the server to create it, or check its name</source>
        <translation>Der Server hat keine Datenbank „%1“ (%2). Bitten Sie den Betreuer des Servers, sie anzulegen, oder prüfen Sie den Namen</translation>
    </message>
    <message>
        <source>The server of %1 knows no user %2</source>
        <translation>Der Server von %1 kennt keinen Benutzer %2</translation>
    </message>
    <message>
        <source>The server of %1 cannot be reached: check that it is running and that the host and port are right</source>
        <translation>Der Server von %1 ist nicht erreichbar: prüfen Sie, ob er läuft und ob Host und Port stimmen</translation>
    </message>
    <message>
        <source>its table HomeAd has no record number (ID)</source>
        <translation>ihre Tabelle HomeAd hat keine Eintragsnummer (ID)</translation>
    </message>
    <message numerus="yes">
        <source>its table HomeAd lacks the column(s) %1</source>
        <translation>
            <numerusform>ihrer Tabelle HomeAd fehlt die Spalte %1</numerusform>
            <numerusform>ihrer Tabelle HomeAd fehlen die Spalten %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection to the server of %1 is not open</source>
        <translation>Die Verbindung zum Server von %1 ist nicht offen</translation>
    </message>
    <message>
        <source>The connection to the server of %1 was lost%2. Try again: the program connects anew</source>
        <translation>Die Verbindung zum Server von %1 ist abgebrochen%2. Versuchen Sie es noch einmal: das Programm verbindet sich neu</translation>
    </message>
    <message>
        <source>, so the change was not saved</source>
        <translation>; die Änderung wurde daher nicht gespeichert</translation>
    </message>
    <message>
        <source>This record of %1 is being changed by another user; try again</source>
        <translation>Dieser Eintrag von %1 wird gerade von einem anderen Benutzer geändert; versuchen Sie es noch einmal</translation>
    </message>
    <message>
        <source>The server does not let %1 %2 %3</source>
        <translation>Der Server lässt %1 %3 nicht %2</translation>
    </message>
    <message>
        <source>change</source>
        <translation>ändern</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lesen</translation>
    </message>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation>%1 enthält keine Tabelle HomeAd</translation>
    </message>
    <message>
        <source>A transaction on %1 is open already</source>
        <translation>Auf %1 ist schon eine Transaktion offen</translation>
    </message>
    <message>
        <source>The change to %1 was not saved: the server refused to finish it</source>
        <translation>Die Änderung an %1 wurde nicht gespeichert: der Server hat den Abschluss verweigert</translation>
    </message>
</context>
<context>
    <name>PreparedReport</name>
    <message>
        <source>The file is not a saved report or is damaged</source>
        <translation>Die Datei ist kein gespeicherter Bericht oder beschädigt</translation>
    </message>
    <message>
        <source>The report was saved by a newer version of Varnel and cannot be read</source>
        <translation>Der Bericht wurde mit einer neueren Varnel-Version gespeichert und kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write the report: %1</source>
        <translation>Der Bericht kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden. %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden. %2</translation>
    </message>
    <message>
        <source>a saved report</source>
        <translation>ein gespeicherter Bericht</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>--font takes a face and a size in points, such as &quot;Arial,12&quot;</source>
        <translation>--font braucht eine Schriftart und eine Größe in Punkt, etwa „Arial,12“</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 braucht %2</translation>
    </message>
    <message>
        <source>a letter</source>
        <translation>einen Buchstaben</translation>
    </message>
    <message>
        <source>--letter takes one letter from A to Z, or All</source>
        <translation>--letter braucht einen Buchstaben von A bis Z oder All</translation>
    </message>
    <message>
        <source>a field name and a word</source>
        <translation>einen Feldnamen und ein Wort</translation>
    </message>
    <message>
        <source>a word after the field name</source>
        <translation>ein Wort nach dem Feldnamen</translation>
    </message>
    <message>
        <source>The book has no field &quot;%1&quot;</source>
        <translation>Das Buch hat kein Feld „%1“</translation>
    </message>
    <message>
        <source>a face and a size</source>
        <translation>eine Schriftart und eine Größe</translation>
    </message>
    <message>
        <source>a letter file</source>
        <translation>eine Briefdatei</translation>
    </message>
    <message>
        <source>--body needs a letter file</source>
        <translation>--body braucht eine Briefdatei</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Unbekannte Option %1</translation>
    </message>
    <message>
        <source>--letter and --search cannot be used together</source>
        <translation>--letter und --search können nicht zusammen benutzt werden</translation>
    </message>
    <message>
        <source>--not goes with --search</source>
        <translation>--not gehört zu --search</translation>
    </message>
    <message>
        <source>Expected BOOK LAYOUT OUT.pdf</source>
        <translation>Erwartet: BOOK LAYOUT OUT.pdf</translation>
    </message>
    <message>
        <source>%1 is damaged RTF (byte %2: %3)</source>
        <translation>%1 ist beschädigtes RTF (Byte %2: %3)</translation>
    </message>
    <message>
        <source>Letter body: %1</source>
        <translation>Brieftext: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;</source>
        <translation>Unbekanntes Layout „</translation>
    </message>
    <message>
        <source>&quot;; the layouts are: </source>
        <translation>“; die Layouts sind: </translation>
    </message>
    <message>
        <source>--font goes with the label layouts only</source>
        <translation>--font gehört nur zu den Etikettenlayouts</translation>
    </message>
    <message>
        <source>The %1 layout needs --body LETTER.rtf</source>
        <translation>Das Layout %1 braucht --body LETTER.rtf</translation>
    </message>
    <message>
        <source>--body goes with the letters layout</source>
        <translation>--body gehört zum Layout letters</translation>
    </message>
    <message>
        <source>Address book &quot;%1&quot; not found</source>
        <translation>Adressbuch „%1“ nicht gefunden</translation>
    </message>
    <message>
        <source>The selection is empty; no page was written</source>
        <translation>Die Auswahl ist leer; es wurde keine Seite geschrieben</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3</source>
        <translation>%1 braucht eine Zahl von %2 bis %3</translation>
    </message>
    <message>
        <source>a label product or template file</source>
        <translation>ein Etikettenprodukt oder eine Vorlagendatei</translation>
    </message>
    <message>
        <source>a label number</source>
        <translation>eine Etikettennummer</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>eine Anzahl von Kopien</translation>
    </message>
    <message>
        <source>an envelope size</source>
        <translation>eine Umschlaggröße</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>eine Datei</translation>
    </message>
    <message>
        <source>country or stored</source>
        <translation>country oder stored</translation>
    </message>
    <message>
        <source>--address-format takes country or stored</source>
        <translation>--address-format braucht country oder stored</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>einen Ordner</translation>
    </message>
    <message>
        <source>--split needs a folder</source>
        <translation>--split braucht einen Ordner</translation>
    </message>
    <message>
        <source>a pattern of fields</source>
        <translation>ein Muster aus Feldern</translation>
    </message>
    <message>
        <source>--name goes with --split</source>
        <translation>--name gehört zu --split</translation>
    </message>
    <message>
        <source>Expected BOOK letters --split FOLDER, without OUT.pdf</source>
        <translation>Erwartet: BOOK letters --split FOLDER, ohne OUT.pdf</translation>
    </message>
    <message>
        <source>--split goes with the letters layout</source>
        <translation>--split gehört zum Layout letters</translation>
    </message>
    <message>
        <source>The selection is empty; no letter was written</source>
        <translation>Die Auswahl ist leer; es wurde kein Brief geschrieben</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 holds %2 already; no letter was written</source>
        <translation>%1 enthält %2 schon; es wurde kein Brief geschrieben</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) written to %1</source>
        <translation>
            <numerusform>%n Brief nach %1 geschrieben</numerusform>
            <numerusform>%n Briefe nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goes with the %2 layout</source>
        <translation>%1 gehört zum Layout %2</translation>
    </message>
    <message>
        <source>The labels layout needs --sheet, such as --sheet &quot;Avery 5160&quot;</source>
        <translation>Das Layout labels braucht --sheet, etwa --sheet „Avery 5160“</translation>
    </message>
    <message>
        <source>The envelopes layout needs --size, such as --size DL</source>
        <translation>Das Layout envelopes braucht --size, etwa --size DL</translation>
    </message>
    <message>
        <source>--address-format goes with the label and envelope layouts</source>
        <translation>--address-format gehört zu den Etiketten- und Umschlaglayouts</translation>
    </message>
    <message>
        <source>%1 holds no label product that can be used</source>
        <translation>%1 enthält kein brauchbares Etikettenprodukt</translation>
    </message>
    <message>
        <source>No label product &quot;%1&quot; is known (%2 products in %3). gLabels&apos; library of label products comes with Debian&apos;s glabels-data package; a template file may be given instead</source>
        <translation>Kein Etikettenprodukt „%1“ bekannt (%2 Produkte in %3). Die Bibliothek der Etikettenprodukte von gLabels kommt mit dem Debian-Paket glabels-data; stattdessen kann eine Vorlagendatei angegeben werden</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n Seite nach %1 geschrieben</numerusform>
            <numerusform>%n Seiten nach %1 geschrieben</numerusform>
        </translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is no envelope size; the sizes are %2, or WIDTHxHEIGHT in mm</source>
        <translation>--size: „%1“ ist keine Umschlaggröße; die Größen sind %2 oder BREITExHÖHE in mm</translation>
    </message>
    <message>
        <source>a return address</source>
        <translation>eine Absenderadresse</translation>
    </message>
    <message>
        <source>--first: %1 has %2 labels to a sheet</source>
        <translation>--first: %1 hat %2 Etiketten pro Bogen</translation>
    </message>
    <message>
        <source>Usage: varnel-print BOOK.vdf LAYOUT OUT.pdf [--letter X | --search FIELD WORD [--not]]
                    [--font &quot;FACE,SIZE&quot;]
                    [--body LETTER.rtf]
       varnel-print BOOK.vdf labels OUT.pdf --sheet &quot;BRAND PART&quot;|TEMPLATE.xml
                    [--first N] [--copies N] [--outline] [--address-format country|stored]
       varnel-print BOOK.vdf envelopes OUT.pdf --size SIZE [--return-address FILE]
                    [--address-format country|stored]
       varnel-print BOOK.vdf letters --split FOLDER [--name PATTERN] --body LETTER.rtf
                    [--letter X | --search FIELD WORD [--not]]

Runs a report layout over an address book and writes its pages to a PDF file.
  --letter X            the surnames beginning with X (A to Z), or All
  --search FIELD WORD   the records whose FIELD contains WORD
  --not                 with --search: those whose FIELD does not contain WORD
  --font &quot;FACE,SIZE&quot;    the labels&apos; address font, such as &quot;Arial,12&quot;
  --body LETTER.rtf     the letter body of the letters layout (RTF or plain text)
  --sheet               the label product, as gLabels&apos; library names it (&quot;Avery 5160&quot;,
                        &quot;Avery L7163&quot;), or a gLabels template file
  --first N             the first free label of a partly used sheet, from 1
  --copies N            labels for each person, 1 to 99
  --outline             draws every label&apos;s outline, for a test print on plain paper
  --size SIZE           DL, C4, C5, C6, C6/5, B4, B5, #10, #9, Monarch or WIDTHxHEIGHT mm
  --return-address FILE the sender&apos;s address, printed top left on every envelope
  --address-format      country: each address in its country&apos;s form (the labels and
                        envelopes layouts); stored: the lines as the book holds them
                        (the labels-21, -16 and -14 layouts)
  --split FOLDER        the letters as one PDF file per person, in FOLDER
  --name PATTERN        with --split: the files&apos; names from fields, by default
                        &quot;«Surname» «Firstname».pdf&quot;
Without a selection every record is printed, in surname order.
BOOK is a book file or a server book, postgresql://user@host:port/database; the
password comes from the PostgreSQL password file (~/.pgpass) or PGPASSWORD.
OUT.pdf &quot;-&quot; writes the PDF to standard output; --body - reads the letter from
standard input. --quiet says nothing but errors; --version names the version.
Exit status: 0 done, 1 refused or failed, 2 bad usage.

Layouts:
</source>
        <translation>Aufruf: varnel-print BOOK.vdf LAYOUT OUT.pdf [--letter X | --search FIELD WORD [--not]]
                    [--font &quot;FACE,SIZE&quot;]
                    [--body LETTER.rtf]
       varnel-print BOOK.vdf labels OUT.pdf --sheet &quot;BRAND PART&quot;|TEMPLATE.xml
                    [--first N] [--copies N] [--outline] [--address-format country|stored]
       varnel-print BOOK.vdf envelopes OUT.pdf --size SIZE [--return-address FILE]
                    [--address-format country|stored]
       varnel-print BOOK.vdf letters --split FOLDER [--name PATTERN] --body LETTER.rtf
                    [--letter X | --search FIELD WORD [--not]]

Wendet ein Berichtslayout auf ein Adressbuch an und schreibt die Seiten in eine PDF-Datei.
  --letter X            die Nachnamen, die mit X beginnen (A bis Z), oder All
  --search FIELD WORD   die Einträge, deren FIELD WORD enthält
  --not                 mit --search: die, deren FIELD WORD nicht enthält
  --font &quot;FACE,SIZE&quot;    die Adressschrift der Etiketten, etwa &quot;Arial,12&quot;
  --body LETTER.rtf     der Brieftext des Layouts letters (RTF oder reiner Text)
  --sheet               das Etikettenprodukt, wie die gLabels-Bibliothek es nennt
                        (&quot;Avery 5160&quot;, &quot;Avery L7163&quot;), oder eine gLabels-Vorlagendatei
  --first N             das erste freie Etikett eines angebrochenen Bogens, ab 1
  --copies N            Etiketten pro Person, 1 bis 99
  --outline             zeichnet den Umriss jedes Etiketts, für einen Probedruck auf Normalpapier
  --size SIZE           DL, C4, C5, C6, C6/5, B4, B5, #10, #9, Monarch oder BREITExHÖHE mm
  --return-address FILE die Absenderadresse, oben links auf jedem Umschlag
  --address-format      country: jede Adresse in der Form ihres Landes (Layouts labels
                        und envelopes); stored: die Zeilen, wie das Buch sie enthält
                        (Layouts labels-21, -16 und -14)
  --split FOLDER        die Briefe als eine PDF-Datei pro Person, in FOLDER
  --name PATTERN        mit --split: die Dateinamen aus Feldern, vorgegeben
                        &quot;«Surname» «Firstname».pdf&quot;
Ohne Auswahl wird jeder Eintrag gedruckt, nach Nachnamen geordnet.
BOOK ist eine Buchdatei oder ein Serverbuch, postgresql://user@host:port/database;
das Passwort kommt aus der PostgreSQL-Passwortdatei (~/.pgpass) oder PGPASSWORD.
OUT.pdf &quot;-&quot; schreibt das PDF auf die Standardausgabe; --body - liest den Brief von
der Standardeingabe. --quiet meldet nur Fehler; --version nennt die Version.
Rückgabewert: 0 erledigt, 1 abgelehnt oder fehlgeschlagen, 2 falscher Aufruf.

Layouts:
</translation>
    </message>
    <message>
        <source>address labels on any sheet of gLabels&apos; library (--sheet)</source>
        <translation>Adressetiketten auf jedem Bogen der gLabels-Bibliothek (--sheet)</translation>
    </message>
    <message>
        <source>one envelope per person, laid across (--size)</source>
        <translation>ein Umschlag pro Person, quer (--size)</translation>
    </message>
    <message>
        <source>The letter has fields the address book does not have; they print as their names: %1</source>
        <translation>Der Brief hat Felder, die das Adressbuch nicht hat; sie werden als ihre Namen gedruckt: %1</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>A file of that name is already there.</source>
        <translation>Eine Datei mit diesem Namen gibt es schon.</translation>
    </message>
    <message>
        <source>Replace %1? %2</source>
        <translation>%1 ersetzen? %2</translation>
    </message>
</context>
<context>
    <name>ReportExpression</name>
    <message>
        <source>empty expression</source>
        <translation>leerer Ausdruck</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>unerwartetes „%1“</translation>
    </message>
    <message>
        <source>Invalid expression &quot;%1&quot;: %2</source>
        <translation>Ungültiger Ausdruck „%1“: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>„%1“ erwartet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected before &apos;%2&apos;</source>
        <translation>„%1“ erwartet vor „%2“</translation>
    </message>
    <message>
        <source>&apos;]&apos; expected</source>
        <translation>„]“ erwartet</translation>
    </message>
    <message>
        <source>empty field name</source>
        <translation>leerer Feldname</translation>
    </message>
    <message>
        <source>operand expected</source>
        <translation>Operand erwartet</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>nicht abgeschlossene Zeichenkette</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos;</source>
        <translation>unbekannte Funktion „%1“</translation>
    </message>
    <message>
        <source>field name expected after &apos;%1.&apos;</source>
        <translation>Feldname erwartet nach „%1.“</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>„%1“ ist keine gültige ganze Zahl</translation>
    </message>
    <message>
        <source>Unknown data set &apos;%1&apos;</source>
        <translation>Unbekannte Datenmenge „%1“</translation>
    </message>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1: Feld „%2“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>the phone list, one line per person</source>
        <translation>die Telefonliste, eine Zeile pro Person</translation>
    </message>
    <message>
        <source>address labels, 21 per A4 sheet (Avery L7160)</source>
        <translation>Adressetiketten, 21 pro A4-Bogen (Avery L7160)</translation>
    </message>
    <message>
        <source>address labels, 16 per A4 sheet (Avery L7162)</source>
        <translation>Adressetiketten, 16 pro A4-Bogen (Avery L7162)</translation>
    </message>
    <message>
        <source>address labels, 14 per A4 sheet</source>
        <translation>Adressetiketten, 14 pro A4-Bogen</translation>
    </message>
    <message>
        <source>Filofax pages, 10 entries per A4 sheet</source>
        <translation>Filofax-Seiten, 10 Einträge pro A4-Bogen</translation>
    </message>
    <message>
        <source>A5 diary pages, 16 entries per A4 landscape sheet</source>
        <translation>A5-Kalenderseiten, 16 Einträge pro A4-Bogen quer</translation>
    </message>
    <message>
        <source>the mail merge: one letter per person, the body from --body</source>
        <translation>der Serienbrief: ein Brief pro Person, der Text aus --body</translation>
    </message>
    <message>
        <source>the birthday list: by month and day, with the age reached</source>
        <translation>die Geburtstagsliste: nach Monat und Tag, mit dem erreichten Alter</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <source>Cannot create file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The report has no page to export</source>
        <translation>Der Bericht hat keine Seite zum Exportieren</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;</source>
        <translation>Die Datei „%1“ kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>ReportPrintDialog</name>
    <message>
        <source>Pages are numbers from 1 to %1, separated by commas, and runs such as 5-7.</source>
        <translation>Seiten sind Zahlen von 1 bis %1, durch Kommas getrennt, und Bereiche wie 5-7.</translation>
    </message>
</context>
<context>
    <name>RichTextFile</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Laden des Datenstroms fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Speichern des Datenstroms fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Die Datei %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>a letter</source>
        <translation>einen Buchstaben</translation>
    </message>
</context>
<context>
    <name>RowStore</name>
    <message>
        <source>The result is too large to hold</source>
        <translation>Das Ergebnis ist zu groß, um es zu halten</translation>
    </message>
</context>
<context>
    <name>RpFilo2</name>
    <message>
        <source>T2: </source>
        <translation>T2: </translation>
    </message>
</context>
<context>
    <name>RpPhoneList</name>
    <message>
        <source>Varnel Phone List</source>
        <translation>Varnel-Telefonliste</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Mobiltelefon</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Tel. Arbeit</translation>
    </message>
    <message>
        <source>email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Seite </translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>the data does not begin with &quot;{\rtf&quot;</source>
        <translation>die Daten beginnen nicht mit „{\rtf“</translation>
    </message>
    <message>
        <source>the data ends after a backslash</source>
        <translation>die Daten enden nach einem Backslash</translation>
    </message>
    <message>
        <source>the first control word is not \rtf</source>
        <translation>das erste Steuerwort ist nicht \rtf</translation>
    </message>
    <message>
        <source>\bin%1 runs past the end of the data</source>
        <translation>\bin%1 reicht über das Ende der Daten hinaus</translation>
    </message>
    <message>
        <source>the data ends inside a \&apos; escape</source>
        <translation>die Daten enden mitten in einem \&apos;-Escape</translation>
    </message>
    <message>
        <source>\&apos; is not followed by two hexadecimal digits</source>
        <translation>auf \&apos; folgen nicht zwei Hexadezimalziffern</translation>
    </message>
    <message>
        <source>the data ends with 1 group still open</source>
        <translation>die Daten enden mit einer noch offenen Gruppe</translation>
    </message>
    <message>
        <source>the data ends with %1 groups still open</source>
        <translation>die Daten enden mit %1 noch offenen Gruppen</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the end of the document</source>
        <translation>„%1“ nach dem Ende des Dokuments</translation>
    </message>
    <message>
        <source>groups are nested more than %1 deep</source>
        <translation>Gruppen sind mehr als %1 tief verschachtelt</translation>
    </message>
    <message>
        <source>&apos;}&apos; without a matching &apos;{&apos;</source>
        <translation>„}“ ohne passendes „{“</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>it is a link to %1, and the program does not write through a link it did not make; put a file of your own in its place</source>
        <translation>es ist ein Verweis auf %1, und das Programm schreibt nicht durch einen Verweis, den es nicht selbst angelegt hat; legen Sie an seine Stelle eine eigene Datei</translation>
    </message>
    <message>
        <source>it belongs to the user %1, and the program changes only files of the user running it</source>
        <translation>die Datei gehört dem Benutzer %1, und das Programm ändert nur Dateien des Benutzers, der es ausführt</translation>
    </message>
    <message>
        <source>its folder belongs to the user %1, and the program makes files only in folders of the user running it</source>
        <translation>ihr Ordner gehört dem Benutzer %1, und das Programm legt Dateien nur in Ordnern des Benutzers an, der es ausführt</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>&apos;%1&apos; is not a field of the address book; the fields are %2</source>
        <translation>„%1“ ist kein Feld des Adressbuchs; die Felder sind %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a letter from A to Z</source>
        <translation>„%1“ ist kein Buchstabe von A bis Z</translation>
    </message>
</context>
<context>
    <name>ServerBookDialog</name>
    <message>
        <source>Server name or address, or the folder of its socket</source>
        <translation>Name oder Adresse des Servers oder der Ordner seines Sockets</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Rechner:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Datenbank:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Benutzer:</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>No address book file is named in the connection string</source>
        <translation>Die Verbindungszeichenfolge nennt keine Adressbuchdatei</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;</source>
        <translation>Die Datei „%1“ wurde nicht gefunden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file</source>
        <translation>„%1“ ist keine Adressbuchdatei</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: you are not allowed to read it</source>
        <translation>„%1“ kann nicht geöffnet werden: Sie dürfen die Datei nicht lesen</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>die Datei ist schreibgeschützt</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be used after the journal beside it was applied. The book as it was before is kept as &apos;%2&apos;: open that copy</source>
        <translation>„%1“ ist nach dem Anwenden des Journals daneben nicht benutzbar. Das Buch, wie es vorher war, liegt als „%2“ vor: öffnen Sie diese Kopie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file: it holds no table %2</source>
        <translation>„%1“ ist keine Adressbuchdatei: sie enthält keine Tabelle %2</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>in ihren Ordner kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file
%2</source>
        <translation>„%1“ ist keine Adressbuchdatei
%2</translation>
    </message>
    <message>
        <source>A journal &apos;%1&apos; lies beside &apos;%2&apos;. It holds changes that were not finished: the end of a save cut short, or a file from another book copied there. Applied, it may change or lose records</source>
        <translation>Neben „%2“ liegt ein Journal „%1“. Es enthält nicht abgeschlossene Änderungen: das Ende eines abgebrochenen Speicherns oder eine Datei eines anderen Buchs, die dorthin kopiert wurde. Angewendet kann es Einträge ändern oder verlieren</translation>
    </message>
    <message>
        <source>%1.

Apply it? A backup copy of the book as the file holds it is made first, as &apos;%2&apos;. No opens the book read-only without it</source>
        <translation>%1.

Anwenden? Zuerst wird eine Sicherungskopie des Buchs, wie die Datei es enthält, als „%2“ angelegt. Nein öffnet das Buch ohne das Journal schreibgeschützt</translation>
    </message>
    <message>
        <source>The backup copy &apos;%1&apos; could not be made, so the journal beside &apos;%2&apos; was not applied and the book was not opened</source>
        <translation>Die Sicherungskopie „%1“ konnte nicht angelegt werden; das Journal neben „%2“ wurde daher nicht angewendet und das Buch nicht geöffnet</translation>
    </message>
    <message>
        <source>the journal &apos;%1&apos; beside it was not applied</source>
        <translation>das Journal „%1“ daneben wurde nicht angewendet</translation>
    </message>
    <message>
        <source>%1. It is left alone: the book is read as the file holds it and is not changed</source>
        <translation>%1. Es bleibt unberührt: das Buch wird gelesen, wie die Datei es enthält, und nicht geändert</translation>
    </message>
    <message>
        <source>its %1 is a view made of other tables, not a table of its own%2</source>
        <translation>ihr %1 ist eine Sicht aus anderen Tabellen, keine eigene Tabelle%2</translation>
    </message>
    <message>
        <source> (with the triggers %1)</source>
        <translation> (mit den Triggern %1)</translation>
    </message>
    <message>
        <source>its table %1 has triggers of its own (%2) that would run with every change the program makes</source>
        <translation>ihre Tabelle %1 hat eigene Trigger (%2), die bei jeder Änderung des Programms laufen würden</translation>
    </message>
    <message numerus="yes">
        <source>its table %1 lacks the column(s) %2</source>
        <translation>
            <numerusform>ihrer Tabelle %1 fehlt die Spalte %2</numerusform>
            <numerusform>ihrer Tabelle %1 fehlen die Spalten %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its table %1 has no unique record number (%2), so a change to one record could reach others</source>
        <translation>ihre Tabelle %1 hat keine eindeutige Eintragsnummer (%2), sodass eine Änderung an einem Eintrag andere treffen könnte</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>Cannot read standard input</source>
        <translation>Die Standardeingabe kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Auf die Standardausgabe kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>StatusCaptions</name>
    <message>
        <source>File in use:  </source>
        <translation>Benutzte Datei:  </translation>
    </message>
</context>
<context>
    <name>SyncBook</name>
    <message>
        <source>Cannot make the sync&apos;s lock beside %1</source>
        <translation>Die Sperre für den Abgleich neben %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the sync</source>
        <translation>%1 kann für den Abgleich nicht gesperrt werden</translation>
    </message>
    <message>
        <source>Another sync of this book is still running</source>
        <translation>Ein anderer Abgleich dieses Buchs läuft noch</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source> needs a value</source>
        <translation> braucht einen Wert</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Unbekannte Option %1</translation>
    </message>
    <message>
        <source>sync takes a book and, to link it, a server&apos;s address</source>
        <translation>sync braucht ein Buch und, um es zu verknüpfen, die Adresse eines Servers</translation>
    </message>
    <message>
        <source>Usage: varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE] [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete] [--no-sync-token]
</source>
        <translation>Aufruf: varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE] [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete] [--no-sync-token]
</translation>
    </message>
    <message>
        <source>Applied, after a backup copy of the book.</source>
        <translation>Angewendet, nach einer Sicherungskopie des Buchs.</translation>
    </message>
    <message>
        <source>%1 is not linked to a contacts server: give the server&apos;s address (and --user) once to link it</source>
        <translation>%1 ist mit keinem Kontaktserver verknüpft: geben Sie einmal die Adresse des Servers (und --user) an, um es zu verknüpfen</translation>
    </message>
    <message>
        <source>Give the user name on the server with --user</source>
        <translation>Geben Sie den Benutzernamen auf dem Server mit --user an</translation>
    </message>
    <message>
        <source>Cannot read the password file %1</source>
        <translation>Die Passwortdatei %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Passwort für %1: </translation>
    </message>
    <message>
        <source>No password: give --password-file, set VARNEL_DAV_PASSWORD, or run on a terminal</source>
        <translation>Kein Passwort: geben Sie --password-file an, setzen Sie VARNEL_DAV_PASSWORD oder starten Sie in einem Terminal</translation>
    </message>
    <message>
        <source>%1 holds several address books; give the one to link:</source>
        <translation>%1 enthält mehrere Adressbücher; geben Sie das zu verknüpfende an:</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Verknüpft mit %1</translation>
    </message>
    <message>
        <source>Dry run: the link was not kept, and nothing was synced</source>
        <translation>Probelauf: die Verknüpfung wurde nicht behalten, und nichts wurde abgeglichen</translation>
    </message>
    <message>
        <source>Came in: %1</source>
        <translation>Hereingekommen: %1</translation>
    </message>
    <message>
        <source>Went out: %1</source>
        <translation>Hinausgegangen: %1</translation>
    </message>
    <message>
        <source>Deleted here: %1</source>
        <translation>Hier gelöscht: %1</translation>
    </message>
    <message>
        <source>Deleted on the server: %1</source>
        <translation>Auf dem Server gelöscht: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Konflikte: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was changed on either side</source>
        <translation>Probelauf: auf keiner Seite wurde etwas geändert</translation>
    </message>
    <message>
        <source>The book as it was before the journal was applied: %1</source>
        <translation>Das Buch, wie es vor dem Anwenden des Journals war: %1</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Adresse 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Adresse 2</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Ortsteil</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Landkreis</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Postleitzahl</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Handy</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Workplace</source>
        <translation>Arbeitsstelle</translation>
    </message>
    <message>
        <source>Work telephone</source>
        <translation>Telefon dienstlich</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Markierung</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Markierung 2</translation>
    </message>
    <message>
        <source>Changed here %1: %2: %3</source>
        <translation>Hier geändert %1: %2: %3</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server</source>
        <translation>Dieses Buch ist mit keinem Kontaktserver verknüpft</translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the book, as the server no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>Dieser Abgleich würde %1 von %n Person im Buch löschen, weil der Server sie nicht mehr hat; es wurde nichts getan. Gleichen Sie erneut ab und erlauben Sie Massenlöschen, wenn das gewollt ist.</numerusform>
            <numerusform>Dieser Abgleich würde %1 der %n Personen im Buch löschen, weil der Server sie nicht mehr hat; es wurde nichts getan. Gleichen Sie erneut ab und erlauben Sie Massenlöschen, wenn das gewollt ist.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the server&apos;s address book, as the book no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>Dieser Abgleich würde %1 von %n Person im Adressbuch des Servers löschen, weil das Buch sie nicht mehr hat; es wurde nichts getan. Gleichen Sie erneut ab und erlauben Sie Massenlöschen, wenn das gewollt ist.</numerusform>
            <numerusform>Dieser Abgleich würde %1 der %n Personen im Adressbuch des Servers löschen, weil das Buch sie nicht mehr hat; es wurde nichts getan. Gleichen Sie erneut ab und erlauben Sie Massenlöschen, wenn das gewollt ist.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a vCard (%2); left as it is</source>
        <translation>%1: keine vCard (%2); bleibt, wie sie ist</translation>
    </message>
    <message>
        <source>%1: deleted here but changed on the server; kept</source>
        <translation>%1: hier gelöscht, aber auf dem Server geändert; behalten</translation>
    </message>
    <message>
        <source>%1: changed on both sides (%2); the server&apos;s kept, ours in Notes</source>
        <translation>%1: auf beiden Seiten geändert (%2); die Fassung des Servers bleibt, unsere steht in den Notizen</translation>
    </message>
    <message>
        <source>%1: different on both sides (%2); the server&apos;s kept, ours in Notes</source>
        <translation>%1: auf beiden Seiten verschieden (%2); die Fassung des Servers bleibt, unsere steht in den Notizen</translation>
    </message>
    <message>
        <source>%1: changed here but deleted on the server; kept and sent again</source>
        <translation>%1: hier geändert, aber auf dem Server gelöscht; behalten und erneut gesendet</translation>
    </message>
    <message>
        <source>%1: the server already has a card at %2; left for the next sync</source>
        <translation>%1: der Server hat unter %2 schon eine Karte; bleibt für den nächsten Abgleich</translation>
    </message>
    <message>
        <source>%1: the card last synced cannot be read; not sent</source>
        <translation>%1: die zuletzt abgeglichene Karte kann nicht gelesen werden; nicht gesendet</translation>
    </message>
    <message>
        <source>%1: changed on the server during this sync; sync again to merge</source>
        <translation>%1: während dieses Abgleichs auf dem Server geändert; gleichen Sie erneut ab, um zusammenzuführen</translation>
    </message>
    <message>
        <source>%1: changed on the server since the last sync, so not deleted there; sync again to bring it back</source>
        <translation>%1: seit dem letzten Abgleich auf dem Server geändert, daher dort nicht gelöscht; gleichen Sie erneut ab, um sie zurückzuholen</translation>
    </message>
</context>
<context>
    <name>SyncPasswords</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>der Schlüsselbund hat nicht geantwortet</translation>
    </message>
</context>
<context>
    <name>TRpDBText</name>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1: Feld „%2“ nicht gefunden</translation>
    </message>
</context>
<context>
    <name>TRpStandardPreview</name>
    <message>
        <source>Saved reports (*.vrp *.VRP)</source>
        <translation>Gespeicherte Berichte (*.vrp *.VRP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ganz</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Ganze Seite zeigen</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>Auf Seitenbreite zoomen</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Letzte Seite</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Druckereinrichtung</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Bericht laden</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Als PDF exportieren</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>printing pages %1</source>
        <translation>druckt Seite %1</translation>
    </message>
    <message>
        <source>printing pages %1-%2</source>
        <translation>druckt Seiten %1–%2</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 Exemplare</translation>
    </message>
    <message>
        <source>printed landscape</source>
        <translation>im Querformat gedruckt</translation>
    </message>
    <message>
        <source>printed portrait</source>
        <translation>im Hochformat gedruckt</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Bericht speichern</translation>
    </message>
    <message>
        <source>Load report</source>
        <translation>Bericht laden</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Die Datei gibt es nicht</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) took more than one page</source>
        <translation>
            <numerusform>%n Brief brauchte mehr als eine Seite</numerusform>
            <numerusform>%n Briefe brauchten mehr als eine Seite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Die Datei %1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>%1, line %2: the file is not readable UTF-16 text</source>
        <translation>%1, Zeile %2: die Datei ist kein lesbarer UTF-16-Text</translation>
    </message>
    <message>
        <source>%1, line %2: the file holds binary data, not text</source>
        <translation>%1, Zeile %2: die Datei enthält Binärdaten, keinen Text</translation>
    </message>
</context>
<context>
    <name>TfmAddressFormat</name>
    <message>
        <source>Address Format</source>
        <translation>Adressformat</translation>
    </message>
    <message>
        <source>Write the addresses on the 21, 16 and 14 per sheet labels in their country&apos;s form</source>
        <translation>Die Adressen auf den Etiketten mit 21, 16 und 14 pro Bogen in der Form ihres Landes schreiben</translation>
    </message>
    <message>
        <source>In its country&apos;s form an address has its lines in the order, and its town and post code in the places, its postal service asks for (&quot;75002 PARIS&quot;, &quot;10115 Berlin&quot;, &quot;Springfield, IL 62704&quot;). The country is written in capitals on the last line, and left out for addresses in your own country. Varnel knows the forms of %1 countries; an address in another country is printed as the book holds it. Other label sheets and envelopes have their own choice in their windows.</source>
        <translation>In der Form ihres Landes hat eine Adresse ihre Zeilen in der Reihenfolge und Ort und Postleitzahl an den Stellen, die ihre Post verlangt („75002 PARIS“, „10115 Berlin“, „Springfield, IL 62704“). Das Land steht in Großbuchstaben in der letzten Zeile und entfällt bei Adressen im eigenen Land. Varnel kennt die Formen von %1 Ländern; eine Adresse in einem anderen Land wird gedruckt, wie das Buch sie enthält. Andere Etikettenbögen und Umschläge haben in ihren Fenstern eine eigene Wahl.</translation>
    </message>
    <message>
        <source>Your own &amp;country:</source>
        <translation>Ihr eigenes &amp;Land:</translation>
    </message>
    <message>
        <source>Write the «Address Block» field of letters in its country&apos;s form</source>
        <translation>Das Feld «Adressblock» der Briefe in der Form des jeweiligen Landes schreiben</translation>
    </message>
</context>
<context>
    <name>TfmCountyListEdit</name>
    <message>
        <source>Edit County Pick List</source>
        <translation>Landkreisliste bearbeiten</translation>
    </message>
    <message>
        <source>Select here if amending or deleting a county name.</source>
        <translation>Hier wählen, um einen Landkreis zu ändern oder zu löschen.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter new County here</source>
        <translation>Neuen Landkreis hier eingeben</translation>
    </message>
    <message>
        <source>Enter new county name</source>
        <translation>Neuen Landkreis eingeben</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Zur Liste hinzufügen</translation>
    </message>
    <message>
        <source>Adds new name to list above</source>
        <translation>Fügt den neuen Namen der Liste oben hinzu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>%1 could not be read in full. Replace it with the list shown here?</source>
        <translation>%1 konnte nicht vollständig gelesen werden. Durch die hier gezeigte Liste ersetzen?</translation>
    </message>
</context>
<context>
    <name>TfmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Danksagung</translation>
    </message>
    <message>
        <source>Thanks to 

Alasdair Penrose, for his programming books
Miriam Oakes and the Wirebridge Developer Pages,
for their guides and help pages
Beta-testers Colin Maybury, Sunita Rao, Gwen Tillotson
Fenwick Setup Tools, for the installation program
and Jo, for the patience and the tea.</source>
        <translation>Dank an 

Alasdair Penrose für seine Programmierbücher
Miriam Oakes und die Wirebridge Developer Pages
für ihre Anleitungen und Hilfeseiten
die Betatester Colin Maybury, Sunita Rao, Gwen Tillotson
Fenwick Setup Tools für das Installationsprogramm
und Jo für die Geduld und den Tee.</translation>
    </message>
</context>
<context>
    <name>TfmEnvelopes</name>
    <message>
        <source>Envelopes</source>
        <translation>Umschläge</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Eigene Größe</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>by</source>
        <translation>mal</translation>
    </message>
    <message>
        <source>Print my &amp;return address at the top left:</source>
        <translation>Meine &amp;Absenderadresse oben links drucken:</translation>
    </message>
    <message>
        <source>Your name
Street
Town and post code</source>
        <translation>Ihr Name
Straße
Postleitzahl und Ort</translation>
    </message>
    <message>
        <source>Write each address in its country&apos;s form</source>
        <translation>Jede Adresse in der Form ihres Landes schreiben</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>The envelopes are printed laid across, one a page. Most printers take them in the manual or envelope feed, printed side up and the short edge first, the flap on the left; your printer&apos;s manual says how it wants them. A test on plain paper, held against an envelope, shows where the address will fall.</source>
        <translation>Die Umschläge werden quer gedruckt, einer pro Seite. Die meisten Drucker nehmen sie über den manuellen oder den Umschlageinzug, bedruckte Seite oben, kurze Kante voran, Klappe links; das Handbuch Ihres Druckers sagt, wie er sie haben will. Ein Probedruck auf Normalpapier, gegen einen Umschlag gehalten, zeigt, wohin die Adresse fällt.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Größe:</translation>
    </message>
    <message>
        <source>Custom size:</source>
        <translation>Eigene Größe:</translation>
    </message>
    <message>
        <source>Address font:</source>
        <translation>Schrift der Adresse:</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
</context>
<context>
    <name>TfmHelpMemo</name>
    <message>
        <source>GETTING STARTED

Varnel is designed to be simple to use. You can store, find and use your data without having to learn how first, and you should find your way about easily.

Full indexed instructions, with illustrations, are in the manual. Choose Help from the Help menu, or press F1, to read it.

Varnel 3 starts up with a sample table for you to practise on: add, delete and search for records and try out the reports, without any risk to your own data.

Varnel data is stored in a file ending in .vdf, which is an SQLite 3 database.


IMPROVEMENTS

We welcome constructive comments and suggestions.

E-mail us at comments@pennyford-software.example
Leave a message on our web site, www.pennyford-software.example
Or write to Pennyford Software, 7 Tanners Row, Ludlow SY8 4QX
</source>
        <translation>ERSTE SCHRITTE

Varnel ist einfach zu bedienen. Sie können Ihre Daten speichern, finden und nutzen, ohne es erst lernen zu müssen, und sollten sich leicht zurechtfinden.

Vollständige Anleitungen mit Stichwortverzeichnis und Abbildungen stehen im Handbuch. Wählen Sie Hilfe im Menü Hilfe oder drücken Sie F1, um es zu lesen.

Varnel 3 startet mit einer Beispieltabelle zum Üben: fügen Sie Einträge hinzu, löschen und suchen Sie sie und probieren Sie die Berichte aus, ganz ohne Gefahr für Ihre eigenen Daten.

Varnel-Daten liegen in einer Datei mit der Endung .vdf, einer SQLite-3-Datenbank.


VERBESSERUNGEN

Konstruktive Anmerkungen und Vorschläge sind willkommen.

Schreiben Sie uns eine E-Mail an comments@pennyford-software.example
Hinterlassen Sie eine Nachricht auf unserer Website www.pennyford-software.example
Oder schreiben Sie an Pennyford Software, 7 Tanners Row, Ludlow SY8 4QX
</translation>
    </message>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Help Information</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>TfmHomeAddMain</name>
    <message>
        <source>Ed&amp;it</source>
        <translation>Bearbe&amp;iten</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Address1</source>
        <translation>Adresse1</translation>
    </message>
    <message>
        <source>Address2</source>
        <translation>Adresse2</translation>
    </message>
    <message>
        <source>Add3 / Village</source>
        <translation>Adr3 / Ort</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Landkreis</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Kennz.</translation>
    </message>
    <message>
        <source>Varnel 3</source>
        <translation>Varnel 3</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>Neuer &amp;Eintrag</translation>
    </message>
    <message>
        <source>Insert new record into table</source>
        <translation>Neuen Eintrag in die Tabelle einfügen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancel updates</source>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Delete 1 row</source>
        <translation>1 Zeile löschen</translation>
    </message>
    <message>
        <source>   Surname</source>
        <translation>   Nachname</translation>
    </message>
    <message>
        <source>Select by 1st letter of surname</source>
        <translation>Nach dem Anfangsbuchstaben des Nachnamens wählen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Änderung speichern</translation>
    </message>
    <message>
        <source>Record C&amp;ard</source>
        <translation>&amp;Karteikarte</translation>
    </message>
    <message>
        <source>Index Card for data entry</source>
        <translation>Karteikarte zur Eingabe</translation>
    </message>
    <message>
        <source>EditCounty</source>
        <translation>Landkreise</translation>
    </message>
    <message>
        <source>Edit List of Counties</source>
        <translation>Liste der Landkreise bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Search &amp; Filter</source>
        <translation>Suchen und filtern</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Clears Search &amp; Shows all names again</source>
        <translation>Hebt die Suche auf und zeigt wieder alle Namen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes Application</source>
        <translation>Beendet das Programm</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Opens new blank Table</source>
        <translation>Öffnet eine neue, leere Tabelle</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Open existing table</source>
        <translation>Vorhandene Tabelle öffnen</translation>
    </message>
    <message>
        <source>Open Server Book...</source>
        <translation>Serverbuch öffnen...</translation>
    </message>
    <message>
        <source>Open an address book kept on a PostgreSQL server</source>
        <translation>Ein Adressbuch auf einem PostgreSQL-Server öffnen</translation>
    </message>
    <message>
        <source>Recent Books</source>
        <translation>Zuletzt benutzte Bücher</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Save table in new file</source>
        <translation>Tabelle in einer neuen Datei speichern</translation>
    </message>
    <message>
        <source>Save As Server Book...</source>
        <translation>Als Serverbuch speichern...</translation>
    </message>
    <message>
        <source>Copy the address book to a PostgreSQL server</source>
        <translation>Das Adressbuch auf einen PostgreSQL-Server kopieren</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Datei schließen</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Bring in people from vCard, CSV or an older Access book</source>
        <translation>Personen aus vCard, CSV oder einem älteren Access-Buch übernehmen</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Write the people shown to vCard or CSV</source>
        <translation>Die gezeigten Personen als vCard oder CSV schreiben</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Select start-up file</source>
        <translation>Startdatei wählen</translation>
    </message>
    <message>
        <source>&amp;Printer Setup</source>
        <translation>&amp;Druckereinrichtung</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>S&amp;uche</translation>
    </message>
    <message>
        <source>O&amp;pen Search</source>
        <translation>Suche ö&amp;ffnen</translation>
    </message>
    <message>
        <source>&amp;Clear Fillter</source>
        <translation>Filter &amp;aufheben</translation>
    </message>
    <message>
        <source>Re&amp;ports</source>
        <translation>&amp;Berichte</translation>
    </message>
    <message>
        <source>Selection of useful Reports</source>
        <translation>Auswahl nützlicher Berichte</translation>
    </message>
    <message>
        <source>Phone &amp;List</source>
        <translation>&amp;Telefonliste</translation>
    </message>
    <message>
        <source>&amp;Address Labels</source>
        <translation>&amp;Adressetiketten</translation>
    </message>
    <message>
        <source>21 per A4 sheet</source>
        <translation>21 pro A4-Bogen</translation>
    </message>
    <message>
        <source>Avery L7160</source>
        <translation>Avery L7160</translation>
    </message>
    <message>
        <source>16 per A4 sheet</source>
        <translation>16 pro A4-Bogen</translation>
    </message>
    <message>
        <source>Avery L7162</source>
        <translation>Avery L7162</translation>
    </message>
    <message>
        <source>14 per A4 sheet</source>
        <translation>14 pro A4-Bogen</translation>
    </message>
    <message>
        <source>Set labels font</source>
        <translation>Schrift der Etiketten</translation>
    </message>
    <message>
        <source>&amp;FiloFax Pages</source>
        <translation>&amp;Filofax-Seiten</translation>
    </message>
    <message>
        <source>A&amp;5 Diary Pages</source>
        <translation>A&amp;5-Kalenderseiten</translation>
    </message>
    <message>
        <source>&amp;Record Form </source>
        <translation>&amp;Formularansicht </translation>
    </message>
    <message>
        <source>Alternative form for data entry</source>
        <translation>Anderes Formular zur Eingabe</translation>
    </message>
    <message>
        <source>&amp;Mail Merge</source>
        <translation>Se&amp;rienbrief</translation>
    </message>
    <message>
        <source>Insert selected contacts for mailing</source>
        <translation>Ausgewählte Kontakte für Briefe einfügen</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <translation>&amp;Notizblock</translation>
    </message>
    <message>
        <source>Opens Text Editor</source>
        <translation>Öffnet den Texteditor</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Hel&amp;p Note</source>
        <translation>Hilfe&amp;notiz</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>No file to connect to. Please ensure Varnel.vdf and NewFile.vdfare present</source>
        <translation>Keine Datei zum Verbinden. Bitte prüfen Sie, dass Varnel.vdf und NewFile.vdf vorhanden sind</translation>
    </message>
    <message>
        <source>Today : </source>
        <translation>Heute: </translation>
    </message>
    <message>
        <source>You are about to delete a record</source>
        <translation>Sie sind dabei, einen Eintrag zu löschen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>%1 [read only]</source>
        <translation>%1 [schreibgeschützt]</translation>
    </message>
    <message>
        <source>%1 — Varnel 3</source>
        <translation>%1 — Varnel 3</translation>
    </message>
    <message>
        <source>Delete %1 from the address book?</source>
        <translation>%1 aus dem Adressbuch löschen?</translation>
    </message>
    <message>
        <source>No address book is open. Open the book the people are to go into, then import them.</source>
        <translation>Kein Adressbuch ist geöffnet. Öffnen Sie das Buch, in das die Personen kommen sollen, und importieren Sie sie dann.</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv *.tsv *.txt *.ldif *.ldi *.mdb *.vdf)</source>
        <translation>Kontakte (*.vcf *.vcard *.csv *.tsv *.txt *.ldif *.ldi *.mdb *.vdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 is a database in the older Access format, but not an address book. Import people from one of its tables into %2?</source>
        <translation>%1 ist eine Datenbank im älteren Access-Format, aber kein Adressbuch. Personen aus einer ihrer Tabellen nach %2 importieren?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 is an address book in the older Access format. Make a new address book from it, %2? The old file is not changed.</source>
        <translation>%1 ist ein Adressbuch im älteren Access-Format. Daraus ein neues Adressbuch %2 machen? Die alte Datei bleibt unverändert.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the address book...</source>
        <translation>Warten, bis ein anderes Programm das Adressbuch freigibt...</translation>
    </message>
    <message>
        <source>Varnel Data Files (*.vdf)</source>
        <translation>Varnel-Dateien (*.vdf)</translation>
    </message>
    <message>
        <source>Access Files (Varnel Format) (*.mdb)</source>
        <translation>Access-Dateien (Varnel-Format) (*.mdb)</translation>
    </message>
    <message>
        <source>Contacts to import (*.vcf *.vcard *.csv *.ldif)</source>
        <translation>Zu importierende Kontakte (*.vcf *.vcard *.csv *.ldif)</translation>
    </message>
    <message>
        <source>It is not an address book.</source>
        <translation>Sie ist kein Adressbuch.</translation>
    </message>
    <message>
        <source>Open Server Book</source>
        <translation>Serverbuch öffnen</translation>
    </message>
    <message>
        <source>Save As Server Book</source>
        <translation>Als Serverbuch speichern</translation>
    </message>
    <message>
        <source>%1 holds no address book yet. Make one there (the table HomeAd, nothing else)?</source>
        <translation>%1 enthält noch kein Adressbuch. Dort eines anlegen (die Tabelle HomeAd, sonst nichts)?</translation>
    </message>
    <message>
        <source>The password was not accepted. Password for %1:</source>
        <translation>Das Passwort wurde nicht angenommen. Passwort für %1:</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Passwort für %1:</translation>
    </message>
    <message>
        <source>No books yet</source>
        <translation>Noch keine Bücher</translation>
    </message>
    <message>
        <source>&amp;Remove Books That Are Gone</source>
        <translation>Nicht mehr vorhandene Bücher &amp;entfernen</translation>
    </message>
    <message>
        <source>No address book is open.</source>
        <translation>Kein Adressbuch ist geöffnet.</translation>
    </message>
    <message>
        <source>&amp;Birthdays...</source>
        <translation>&amp;Geburtstage...</translation>
    </message>
    <message>
        <source>Who has a birthday in the next thirty days, this month or any month</source>
        <translation>Wer in den nächsten dreißig Tagen, in diesem oder einem anderen Monat Geburtstag hat</translation>
    </message>
    <message>
        <source>&amp;Duplicates...</source>
        <translation>&amp;Doppelte Einträge...</translation>
    </message>
    <message>
        <source>Find people who are in the book twice and merge them</source>
        <translation>Personen finden, die zweimal im Buch stehen, und sie zusammenführen</translation>
    </message>
    <message>
        <source>Other Label Sheet...</source>
        <translation>Anderer Etikettenbogen...</translation>
    </message>
    <message>
        <source>Any label product of gLabels&apos; library</source>
        <translation>Jedes Etikettenprodukt der gLabels-Bibliothek</translation>
    </message>
    <message>
        <source>&amp;Envelopes...</source>
        <translation>&amp;Umschläge...</translation>
    </message>
    <message>
        <source>One envelope for each person</source>
        <translation>Ein Umschlag für jede Person</translation>
    </message>
    <message>
        <source>Address F&amp;ormat...</source>
        <translation>Adress&amp;format...</translation>
    </message>
    <message>
        <source>Addresses in their country&apos;s form</source>
        <translation>Adressen in der Form ihres Landes</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were copied into %1.</source>
        <translation>
            <numerusform>%n Eintrag wurde nach %1 kopiert.</numerusform>
            <numerusform>%n Einträge wurden nach %1 kopiert.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It holds %n person(s).</source>
        <translation>
            <numerusform>Sie enthält %n Person.</numerusform>
            <numerusform>Sie enthält %n Personen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) copied to %2</source>
        <translation>
            <numerusform>%1 von %n Eintrag nach %2 kopiert</numerusform>
            <numerusform>%1 von %n Einträgen nach %2 kopiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted People...</source>
        <translation>Gelöschte Personen...</translation>
    </message>
    <message>
        <source>People deleted in the last thirty days, to bring any of them back</source>
        <translation>In den letzten dreißig Tagen gelöschte Personen, um sie zurückzuholen</translation>
    </message>
    <message>
        <source>&amp;Quick Search</source>
        <translation>&amp;Schnellsuche</translation>
    </message>
    <message>
        <source>Type in the box above the grid to find people as you type</source>
        <translation>Im Feld über der Tabelle tippen, um Personen schon beim Tippen zu finden</translation>
    </message>
    <message>
        <source>Only the selected people</source>
        <translation>Nur die ausgewählten Personen</translation>
    </message>
    <message>
        <source>Show only the rows picked with Ctrl- and Shift-click</source>
        <translation>Nur die mit Strg- und Umschalt-Klick gewählten Zeilen zeigen</translation>
    </message>
    <message>
        <source>&amp;Birthday List</source>
        <translation>Geburtstags&amp;liste</translation>
    </message>
    <message>
        <source>The birthdays of the year, month by month, with the age reached</source>
        <translation>Die Geburtstage des Jahres, Monat für Monat, mit dem erreichten Alter</translation>
    </message>
    <message>
        <source>Find people: type part of a name, place, phone or e-mail</source>
        <translation>Personen finden: Teil eines Namens, Orts, einer Telefonnummer oder E-Mail eingeben</translation>
    </message>
    <message>
        <source>Shows the people whose fields hold every word typed|Shows the people whose fields hold every word typed; Esc shows everyone again</source>
        <translation>Zeigt die Personen, deren Felder jedes eingegebene Wort enthalten|Zeigt die Personen, deren Felder jedes eingegebene Wort enthalten; Esc zeigt wieder alle</translation>
    </message>
    <message>
        <source>Find people</source>
        <translation>Personen finden</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Suche löschen</translation>
    </message>
    <message>
        <source>Delete %1 people from the address book?</source>
        <translation>%1 Personen aus dem Adressbuch löschen?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederherstellen</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Rückgängig machen: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Wiederherstellen: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
</context>
<context>
    <name>TfmHomeForm</name>
    <message>
        <source>Varnel 3 Form View</source>
        <translation>Varnel 3 – Formularansicht</translation>
    </message>
    <message>
        <source>You must complete this field</source>
        <translation>Dieses Feld muss ausgefüllt werden</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Midname</source>
        <translation>Zweitname</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Address1</source>
        <translation>Adresse1</translation>
    </message>
    <message>
        <source>Address2</source>
        <translation>Adresse2</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Landkreis</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Suburb, ward, extra address line</source>
        <translation>Stadtteil, Bezirk, weitere Adresszeile</translation>
    </message>
    <message>
        <source>Name Address Phones</source>
        <translation>Name, Adresse, Telefon</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>Use to select records for lists etc.</source>
        <translation>Zum Auswählen von Einträgen für Listen usw.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source> Workplace</source>
        <translation> Arbeitsstelle</translation>
    </message>
    <message>
        <source> Work Tel</source>
        <translation> Tel. Arbeit</translation>
    </message>
    <message>
        <source>Flags 1</source>
        <translation>Kennz. 1</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Kennz. 2</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Weitere Angaben</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Erster Eintrag</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Vorheriger Eintrag</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Nächster Eintrag</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Letzter Eintrag</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Eintrag einfügen</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Eintrag bearbeiten</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Änderung speichern</translation>
    </message>
    <message>
        <source>Cancel edit</source>
        <translation>Bearbeitung abbrechen</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Eintrag löschen?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TfmLabelSheets</name>
    <message>
        <source>Other Label Sheet</source>
        <translation>Anderer Etikettenbogen</translation>
    </message>
    <message>
        <source>Brand, part number or description, such as 5160 or L7163</source>
        <translation>Marke, Artikelnummer oder Beschreibung, etwa 5160 oder L7163</translation>
    </message>
    <message>
        <source>Any paper</source>
        <translation>Jedes Papier</translation>
    </message>
    <message>
        <source>Other sizes</source>
        <translation>Andere Größen</translation>
    </message>
    <message>
        <source>Draw the outline of every label (a test print on plain paper)</source>
        <translation>Den Umriss jedes Etiketts zeichnen (ein Probedruck auf Normalpapier)</translation>
    </message>
    <message>
        <source>Write each address in its country&apos;s form</source>
        <translation>Jede Adresse in der Form ihres Landes schreiben</translation>
    </message>
    <message>
        <source>No label products were found. gLabels&apos; library of label products comes with the glabels-data package (sudo apt install glabels-data); templates of your own go in ~/.config/libglabels/templates.</source>
        <translation>Es wurden keine Etikettenprodukte gefunden. Die Bibliothek der Etikettenprodukte von gLabels kommt mit dem Paket glabels-data (sudo apt install glabels-data); eigene Vorlagen gehören nach ~/.config/libglabels/templates.</translation>
    </message>
    <message>
        <source>Template files or products that could not be read are left out (%1); the tooltip names them.</source>
        <translation>Nicht lesbare Vorlagendateien oder Produkte sind ausgelassen (%1); der Tooltip nennt sie.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;First free label:</source>
        <translation>&amp;Erstes freies Etikett:</translation>
    </message>
    <message>
        <source>Labels for &amp;each person:</source>
        <translation>Etiketten pro &amp;Person:</translation>
    </message>
    <message>
        <source>Used lately</source>
        <translation>Zuletzt benutzt</translation>
    </message>
    <message>
        <source>No product matches.</source>
        <translation>Kein Produkt passt.</translation>
    </message>
    <message>
        <source>round, %1 mm across</source>
        <translation>rund, %1 mm Durchmesser</translation>
    </message>
    <message>
        <source>oval, %1 x %2 mm</source>
        <translation>oval, %1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n label(s), %2, on %3.%4</source>
        <translation>
            <numerusform>%1: %n Etikett, %2, auf %3.%4</numerusform>
            <numerusform>%1: %n Etiketten, %2, auf %3.%4</numerusform>
        </translation>
    </message>
    <message>
        <source> The same as %1 %2.</source>
        <translation> Entspricht %1 %2.</translation>
    </message>
</context>
<context>
    <name>TfmMailMergeEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Texteditor</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Datei anlegen</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open|Opens an existing file</source>
        <translation>Öffnen|Öffnet eine vorhandene Datei</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Speichern unter|Speichert die Datei unter einem neuen Namen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Ausschneiden|Schneidet die Auswahl aus und legt sie in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Kopieren|Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Einfügen|Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>&amp;Font Change</source>
        <translation>&amp;Schrift ändern</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Fett</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Kursiv</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Unterstrichen</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Test Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Rich Test Format *.rtf) (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This letter holds pictures or objects, which the Text Editor cannot keep. They are left out here and in the merged letters, and saving the letter leaves them out of the file.</source>
        <translation>Dieser Brief enthält Bilder oder Objekte, die der Texteditor nicht behalten kann. Sie fehlen hier und in den Serienbriefen, und beim Speichern des Briefs fallen sie aus der Datei heraus.</translation>
    </message>
    <message>
        <source>The Text Editor reads letters in Rich Text Format (RTF) and plain text. A word processor can save a letter as RTF: choose File &gt; Save As there and the type Rich Text Format (.rtf).</source>
        <translation>Der Texteditor liest Briefe im Rich Text Format (RTF) und als reinen Text. Ein Textverarbeitungsprogramm kann einen Brief als RTF speichern: wählen Sie dort Datei &gt; Speichern unter und den Typ Rich Text Format (.rtf).</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>This letter has fields that the address book does not have: %1. The merged letters print them as they stand here.</source>
        <translation>Dieser Brief hat Felder, die das Adressbuch nicht hat: %1. Die Serienbriefe drucken sie, wie sie hier stehen.</translation>
    </message>
</context>
<context>
    <name>TfmMailMergeHelp</name>
    <message>
        <source>To perform a mail merge, you need a document, and a selected list of names (with addresses).

If your letter was written in a word processor, save it as a Rich Text Format (.rtf) file in a folder where you can find it again, and open it with the Document button. You can also write the document here, but it is a simple editor and may not give you the features you need.

Choose the people with the Select Names button, which opens the Search facility: it filters the list to the names or locations you need. For example, to write to all your customers in one city, enter the first letters of its post code and select the PostCode field in the list.

If the names come from more than one area, print them in more than one batch, searching each time for the town name or post code required; this helps sorting for delivery too.

When the list of names and the document are right, click the Merge button to see a preview of the merged report as it will print, and then print it from there.

If you need to adjust margins etc, print out only one sheet.</source>
        <translation>Für einen Serienbrief brauchen Sie ein Dokument und eine ausgewählte Liste von Namen (mit Adressen).

Wurde Ihr Brief in einem Textverarbeitungsprogramm geschrieben, speichern Sie ihn als Rich-Text-Datei (.rtf) in einem Ordner, in dem Sie ihn wiederfinden, und öffnen Sie ihn mit der Schaltfläche Dokument. Sie können das Dokument auch hier schreiben, aber dies ist ein einfacher Editor, der vielleicht nicht alles bietet, was Sie brauchen.

Wählen Sie die Personen mit der Schaltfläche Namen wählen, die die Suche öffnet: sie beschränkt die Liste auf die Namen oder Orte, die Sie brauchen. Um etwa allen Kunden in einer Stadt zu schreiben, geben Sie die ersten Ziffern ihrer Postleitzahl ein und wählen in der Liste das Feld PostCode.

Kommen die Namen aus mehr als einer Gegend, drucken Sie sie in mehreren Durchgängen und suchen jedes Mal nach dem Ort oder der Postleitzahl; das hilft auch beim Sortieren für die Zustellung.

Wenn die Namensliste und das Dokument stimmen, klicken Sie auf Zusammenführen, um eine Vorschau der Serienbriefe zu sehen, wie sie gedruckt werden, und drucken Sie sie von dort.

Wenn Sie Ränder usw. anpassen müssen, drucken Sie nur einen Bogen.</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Helpful Information</source>
        <translation>Hilfreiche Hinweise</translation>
    </message>
</context>
<context>
    <name>TfmMailMergeSetup</name>
    <message>
        <source>Varnel Mail Merge</source>
        <translation>Varnel – Serienbrief</translation>
    </message>
    <message>
        <source>Setup Mail Merge</source>
        <translation>Serienbrief einrichten</translation>
    </message>
    <message>
        <source>Select, edit or create letter:</source>
        <translation>Brief wählen, bearbeiten oder anlegen:</translation>
    </message>
    <message>
        <source>Select names &amp; addresses:</source>
        <translation>Namen und Adressen wählen:</translation>
    </message>
    <message>
        <source>Preview Merged Report:</source>
        <translation>Vorschau der Serienbriefe:</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Dokument</translation>
    </message>
    <message>
        <source>&amp;Select Names</source>
        <translation>&amp;Namen wählen</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Zusammen&amp;führen</translation>
    </message>
    <message>
        <source>Match Font</source>
        <translation>Schrift angleichen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Dear Firstname Surname,</source>
        <translation>Hallo Vorname Nachname,</translation>
    </message>
    <message>
        <source>Dear Firstname,</source>
        <translation>Hallo Vorname,</translation>
    </message>
    <message>
        <source>A line of my own:</source>
        <translation>Eine eigene Zeile:</translation>
    </message>
    <message>
        <source>Hello «Firstname»!</source>
        <translation>Hallo «Firstname»!</translation>
    </message>
    <message>
        <source>Salutation of my own</source>
        <translation>Eigene Anrede</translation>
    </message>
    <message>
        <source>Salutation:</source>
        <translation>Anrede:</translation>
    </message>
    <message>
        <source>Without a name:</source>
        <translation>Ohne Namen:</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Empfänger</translation>
    </message>
</context>
<context>
    <name>TfmMailRp</name>
    <message>
        <source>Dear</source>
        <translation>Hallo</translation>
    </message>
    <message>
        <source>Mail Merged</source>
        <translation>Serienbriefe</translation>
    </message>
    <message>
        <source>Save as separate PDFs...</source>
        <translation>Als einzelne PDFs speichern...</translation>
    </message>
    <message>
        <source>Save as separate PDFs</source>
        <translation>Als einzelne PDFs speichern</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>PDF-Dateien (*.pdf)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files are in %1 already:</source>
        <translation>
            <numerusform>%n der Dateien liegt schon in %1:</numerusform>
            <numerusform>%n der Dateien liegen schon in %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) saved in %1, one file each.</source>
        <translation>
            <numerusform>%n Brief in %1 gespeichert.</numerusform>
            <numerusform>%n Briefe in %1 gespeichert, jeder als eigene Datei.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfmPrintProgress</name>
    <message>
        <source>Printing progress</source>
        <translation>Druckfortschritt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1%  Completed</source>
        <translation>%1 %  erledigt</translation>
    </message>
</context>
<context>
    <name>TfmRecCard</name>
    <message>
        <source>Record Card</source>
        <translation>Karteikarte</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Vorname</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Zweiter Vorname</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nachname</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Ort</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Stadt</translation>
    </message>
    <message>
        <source>County / State</source>
        <translation>Landkreis / Land</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>PLZ</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Telefon</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Mobil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-Mail</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notizen:</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Kennz.</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Kennz. 2</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Geburtstag</translation>
    </message>
    <message>
        <source>Work place</source>
        <translation>Arbeitsstelle</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Tel. Arbeit</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Zurück</translation>
    </message>
    <message>
        <source>+ New Record</source>
        <translation>+ Neu</translation>
    </message>
    <message>
        <source>- Delete Record</source>
        <translation>- Löschen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Weiter &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>You are about to delete a record</source>
        <translation>Sie sind dabei, einen Eintrag zu löschen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address, so no message is started</source>
        <translation>„%1“ ist keine E-Mail-Adresse; es wird keine Nachricht begonnen</translation>
    </message>
</context>
<context>
    <name>TfmSQLSearchDialog</name>
    <message>
        <source>Varnel 3 SQL Search</source>
        <translation>Varnel 3 – SQL-Suche</translation>
    </message>
    <message>
        <source>Select field to search in :</source>
        <translation>Feld für die Suche wählen:</translation>
    </message>
    <message>
        <source>Enter Word or part-word :</source>
        <translation>Wort oder Wortteil eingeben:</translation>
    </message>
    <message>
        <source>NOT Search</source>
        <translation>NICHT-Suche</translation>
    </message>
    <message>
        <source>Check to EXCLUDE a word from filtered table</source>
        <translation>Ankreuzen, um ein Wort aus der gefilterten Tabelle AUSZUSCHLIESSEN</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Shows all names</source>
        <translation>Zeigt alle Namen</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Starts search</source>
        <translation>Startet die Suche</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Cancels entry &amp; closes this box</source>
        <translation>Verwirft die Eingabe und schließt dieses Fenster</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Please select a field first</source>
        <translation>Bitte zuerst ein Feld wählen</translation>
    </message>
</context>
<context>
    <name>TfmSearchHelp</name>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Helpful Information</source>
        <translation>Hilfreiche Hinweise</translation>
    </message>
    <message>
        <source>HELP FOR SEARCH BOX

1. First choose the field to search in from the list. To find people by where they live, pick the Town or the PostCode field, or whichever seems best for what you are after.

2. &quot;Enter the word in the box below.&quot; Then press OK. For example, to find everybody in one area, choose PostCode and type the first letters of the area&apos;s post codes, such as SL7.

3. Any part of the word will do; you do not need the whole word. Capital and small letters make no difference: typing &quot;Jo&quot; shows all names with &quot;Jo&quot; in them, such as John, Joan and Bijou. In the word, % stands for any run of characters and _ for any one character.

4. To get a table or a report that leaves people out, for example everybody with a certain name or flag, tick the NOT Search box. Records whose field is empty are left out either way.

5. The table then shows only the selected records, and all the reports use the same selection: search the County field, for example, and print address labels for just the people of that county. Reset shows everybody again.

6. Flagging: put a short marker in the Flag field of the people who belong together, then search the Flag field for it. That makes it easy to print for just that group of people, such as labels for a mailshot or for your Christmas cards.
</source>
        <translation>HILFE ZUM SUCHFELD

1. Wählen Sie zuerst in der Liste das Feld, in dem gesucht wird. Um Personen nach ihrem Wohnort zu finden, nehmen Sie das Feld Town oder PostCode, oder welches Ihnen für Ihr Ziel am besten scheint.

2. „Geben Sie das Wort im Feld darunter ein.“ Drücken Sie dann OK. Um zum Beispiel alle in einer Gegend zu finden, wählen Sie PostCode und tippen die ersten Zeichen der Postleitzahlen der Gegend ein, etwa SL7.

3. Jeder Teil des Worts genügt; das ganze Wort ist nicht nötig. Groß- und Kleinschreibung spielt keine Rolle: „Jo“ zeigt alle Namen, die „Jo“ enthalten, etwa John, Joan und Bijou. Im Wort steht % für beliebig viele Zeichen und _ für genau ein Zeichen.

4. Für eine Tabelle oder einen Bericht, der Personen auslässt, etwa alle mit einem bestimmten Namen oder einer Markierung, haken Sie NOT Search an. Einträge mit leerem Feld werden in jedem Fall ausgelassen.

5. Die Tabelle zeigt dann nur die gewählten Einträge, und alle Berichte nutzen dieselbe Auswahl: durchsuchen Sie zum Beispiel das Feld County und drucken Sie Adressetiketten nur für die Personen dieses Landkreises. Zurücksetzen zeigt wieder alle.

6. Markieren: tragen Sie bei den Personen, die zusammengehören, eine kurze Markierung ins Feld Flag ein und suchen Sie dann im Feld Flag danach. So drucken Sie leicht nur für diese Gruppe, etwa Etiketten für ein Rundschreiben oder für Ihre Weihnachtskarten.
</translation>
    </message>
</context>
<context>
    <name>TfmSplash</name>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Database for Home or Office</source>
        <translation>Datenbank für Zuhause und Büro</translation>
    </message>
    <message>
        <source>developed by</source>
        <translation>entwickelt von</translation>
    </message>
    <message>
        <source>Harriet Calloway of Pennyford Software, Ludlow, Shropshire. Version 3</source>
        <translation>Harriet Calloway von Pennyford Software, Ludlow, Shropshire. Version 3</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Danksagung</translation>
    </message>
</context>
<context>
    <name>TfmStartOptions</name>
    <message>
        <source>Simple to use database for home or office
Store details of your friends, relatives, colleagues, customers, members
Find, sort, group; produce reports, labels and more.
</source>
        <translation>Einfache Datenbank für Zuhause und Büro
Speichern Sie Angaben zu Freunden, Verwandten, Kollegen, Kunden, Mitgliedern
Suchen, sortieren, gruppieren; Berichte, Etiketten und mehr.
</translation>
    </message>
    <message>
        <source>un-check this box if you don&apos;t want to see the sample Varnel table at start-up.</source>
        <translation>Haken entfernen, wenn die Beispieltabelle von Varnel beim Start nicht erscheinen soll.</translation>
    </message>
    <message>
        <source>un-check this to stop seeing this window at start-up.</source>
        <translation>Haken entfernen, damit dieses Fenster beim Start nicht mehr erscheint.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The person could not be kept among the deleted people, so was not deleted: %1</source>
        <translation>Die Person konnte nicht unter den gelöschten Personen aufbewahrt werden und wurde daher nicht gelöscht: %1</translation>
    </message>
    <message>
        <source>The deleted person could not be taken out of the trash</source>
        <translation>Die gelöschte Person konnte nicht aus dem Papierkorb geholt werden</translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>trash takes one book
</source>
        <translation>trash braucht ein Buch
</translation>
    </message>
    <message>
        <source>restore takes a book and the numbers of the people to bring back
</source>
        <translation>restore braucht ein Buch und die Nummern der zurückzuholenden Personen
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>%1, card %2 (line %3)</source>
        <translation>%1, Karte %2 (Zeile %3)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, Zeile %2</translation>
    </message>
    <message>
        <source>this is not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation>das gehört zu keiner Karte (eine Karte beginnt mit BEGIN:VCARD)</translation>
    </message>
    <message>
        <source>a comment</source>
        <translation>ein Kommentar</translation>
    </message>
    <message>
        <source>not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation>gehört zu keiner Karte (eine Karte beginnt mit BEGIN:VCARD)</translation>
    </message>
    <message>
        <source>this line cannot be read (it has no &apos;:&apos;): %1</source>
        <translation>diese Zeile kann nicht gelesen werden (sie hat kein „:“): %1</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD (the file may be cut short)</source>
        <translation>Karte %1 hat kein END:VCARD (die Datei ist vielleicht abgeschnitten)</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>die Datei enthält keine Karten</translation>
    </message>
</context>
<context>
    <name>VarnelApp</name>
    <message>
        <source>No one is ticked, so there is no letter to print.</source>
        <translation>Niemand ist angehakt, daher gibt es keinen Brief zu drucken.</translation>
    </message>
</context>
</TS>
