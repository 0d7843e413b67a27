<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AccessBook</name>
    <message>
        <source>Cannot start reading %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the Access library reported more than %1 problems</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it gave more than %1 MB of text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reading it took more than %1 seconds</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reading it took more than %1 MB of memory</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the Access library failed on it (signal %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the Access library failed on it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>reading was stopped when the Access library had reported more than %1 problems, the first: "%2"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the Access library reported a problem: "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the Access library reported %1 problems, the first: "%2"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is not a database in the Access format</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 cannot be read as it stands: it ends inside a page, as a file cut short does (%2 bytes)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is of a later Access version than Jet 3 or 4, which cannot be read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 cannot be read: its list of tables is damaged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 cannot be read as it stands: its list of tables is damaged</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 cannot be read: it is damaged or of an Access version that cannot be read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 holds no table %2; its tables are %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the Access library read its pages over and over</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, table %2 cannot be read as it stands</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>. Nothing is read from it.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, table %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a value is longer than %1 MB and cannot be read whole</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, table %2, row %3</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BookAddress</name>
    <message>
        <source>A "/" in a user name or password is written %2F in an address</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The value of %1 may not hold a ";"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not a server address; write it as postgresql://user@host:port/database</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A password typed into an address on the command line can be seen by other users of this computer (for example with ps). Keep it in ~/.pgpass instead, and leave it out of the address</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BookCommand</name>
    <message>
        <source>Usage:
  varnel-book import BOOK.vdf FILE [--format vcard|csv|ldif|access] [--table NAME]
                     [--map FIELD=COLUMN,...] [--dates dmy|mdy]
                     [--on-match skip|update|add] [--dry-run]
                     (a person the book has already, but different, is skipped,
                     or updates the book's record, or is added as new; one
                     that is identical is always left out)
  varnel-book export BOOK.vdf OUT [--format vcard|csv|ldif] [--vcard-version 3|4]
                     [--letter X | --search FIELD WORD [--not]]
  varnel-book convert OLD.vdf NEW.vdf
  varnel-book convert FROM TO   (a book file and a server book
                     postgresql://user@host:port/database, either way)
  varnel-book --version | --help
FILE "-" reads standard input, OUT "-" writes standard output.
--quiet says nothing but errors. Exit status: 0 done, 1 refused or failed,
2 bad usage.
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> needs a value</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--dates is dmy or mdy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--vcard-version is 3 or 4</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 takes two files</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A journal '%1' lies beside '%2'; it is left alone, and the book is copied as its file holds it
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Records read: %1 from %2
Records written: %3 to %4
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>New: %1
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Already here and identical, left out: %1
</source>
        <translation type="unfinished">Schon vorhanden und gleich, ausgelassen: %1
</translation>
    </message>
    <message>
        <source>Already here but different: %1
</source>
        <translation type="unfinished">Schon vorhanden, aber abweichend: %1
</translation>
    </message>
    <message>
        <source>updated</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>added as new</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>skipped</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  %1: %2 (differs in %3): %4
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>  ... and %1 more
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dates such as 03/04/1970 read as %1 (%2)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--dates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file's own dates</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>your locale; --dates changes it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Records read: %1
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1: %2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>... and %1 more values cut
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Skipped: %1: %2
</source>
        <translation type="unfinished">Übersprungen: %1: %2
 {1:?}</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 cannot be read as it stands
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Dry run: nothing written (%1 records would be added, %2 updated)
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Records written: %1
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Records updated: %1
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--letter takes one letter A to Z</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Records written: %1 to %2
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>convert takes two books, not "-"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1
</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BookConnection</name>
    <message>
        <source>%1 holds no table %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot change the connection string of an open connection</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The address book engine is not available</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>No address book file is named in the connection string</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Could not find file '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not an address book file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' cannot be opened: you are not allowed to read it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file is read-only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' cannot be used after the journal beside it was applied. The book as it was before is kept as '%2': open that copy</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not an address book file: it holds no table %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not an address book file
%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A journal '%1' lies beside '%2'. It holds changes that were not finished: the end of a save cut short, or a file from another book copied there. Applied, it may change or lose records</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1.

Apply it? A backup copy of the book as the file holds it is made first, as '%2'. No opens the book read-only without it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The backup copy '%1' could not be made, so the journal beside '%2' was not applied and the book was not opened</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the journal '%1' beside it was not applied</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1. It is left alone: the book is read as the file holds it and is not changed</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is opened read-only: %2. Its records can be read and printed but not changed; save a copy with File &gt; Save As to change them</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its %1 is a view made of other tables, not a table of its own%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> (with the triggers %1)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its table %1 has triggers of its own (%2) that would run with every change the program makes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its table %1 lacks the column%2 %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its table %1 has no unique record number (%2), so a change to one record could reach others</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The statement is empty</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This record cannot be changed: the selection holds no row key</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The copy of %1 did not read back whole, so it was not kept. Try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' exists already; choose a new file name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The new book %1 did not read back whole, so it was not kept. Try again</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BookQuery</name>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not a valid date and time</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Field index out of range</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>HomeQuery: Field '%1' not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot modify a read-only field</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>BookTransfer</name>
    <message>
        <source>The copy holds %1 records where %2 were read; it is not complete, so nothing was kept</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 already holds %2 records; a book is copied only into an empty one</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not a blank address book</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ColumnMapping</name>
    <message>
        <source>'%1' is not a field of the address book; the fields are %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The input has no column '%1'; its columns are %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>(a line in Notes)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(left out)</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>(house number, joined to the street)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(year of the birthday)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(month of the birthday)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(day of the birthday)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(a Title line in Notes)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(a Suffix line in Notes)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(work address: street)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(work address: second line)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(work address: town)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(work address: region)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(work address: post code)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(work address: country)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ContactChecks</name>
    <message>
        <source>"%1" does not look like an e-mail address</source>
        <translation>„%1“ sieht nicht wie eine E-Mail-Adresse aus</translation>
    </message>
    <message>
        <source>"%1" cannot be a phone number</source>
        <translation>„%1“ kann keine Telefonnummer sein</translation>
    </message>
</context>
<context>
    <name>CountyListFile</name>
    <message>
        <source>%1 more</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> and </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 %2 of %3 could not be read (a NUL byte or a broken character) and %4 left out of the pick list. The file stays as it is unless you confirm replacing it in the county list editor</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Lines</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>is</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>are</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a county list</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>%1, line 1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file is empty; it needs a first row of column titles</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, line %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a stray quote in column %1 (a value with quotes must be in quotes, its quotes doubled)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a stray quote in column %1: text follows the closing quote</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a quoted value that begins on this line never ends (a stray quote, or the file is cut short)</source>
        <translation type="unfinished" />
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
    <name>EngineErrors</name>
    <message>
        <source>'%1' is in use by another program; try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Another program changed this record after it was read, so your changes were not saved. Cancel them and reset the view to see the record as it is now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Another program deleted this record after it was read, so your changes were not saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Another program changed this record after it was read, so it was not deleted. Reset the view to see the record as it is now</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The folder that holds '%1' cannot be written, so the change was not saved. Save the book in a folder of your own with File &gt; Save As</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is a read-only file, so the change was not saved. Save a copy you can change with File &gt; Save As</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' cannot be opened for this: you may not be allowed to read or write it or its folder</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The disk that holds '%1' is full, so the change was not saved. Make room on the disk and try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' could not be read or written: the disk or the network it lies on failed. Try again, or copy the book to another disk</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is damaged, so it is not changed. Open a backup copy of the book</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not an address book file</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>'%1' is not a format; the formats are vcard, csv, ldif and access</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot tell what kind of file %1 is; name its format (vCard, CSV, LDIF or Access)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 holds no table HomeAd; choose one of its tables: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address books are exported as vCard, CSV or LDIF</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 already exists; the converted book needs a new name</source>
        <translation type="unfinished" />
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
    <message>
        <source>Wrote %1 record(s) to %2.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>FmxUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot read file %1: the file ended early</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>--on-match is skip, update or add, not '%1'</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <source>%1 cannot be imported as it stands: %2 place(s) in it cannot be read (listed). Nothing will be written.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>There is nobody to import.</source>
        <translation>Es gibt niemanden zu importieren.</translation>
    </message>
    <message>
        <source>%1 record(s) will be added to %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 record(s) will be added to %2. %3 value(s) are longer than their field: the field gets what fits, Notes the whole value.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 line(s) cannot be read and are skipped (listed).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>as chosen</source>
        <translation>wie gewählt</translation>
    </message>
    <message>
        <source>as the file's own dates show</source>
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
        <source>Updated %1 record(s).</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Added %1 record(s) to %2.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Added %1 record(s) to %2; %3 value(s) were kept whole in Notes.</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 KB</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 bytes</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: it is not a regular file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>: it is larger than %1, the limit for %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>Address Labels</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>LdifReader</name>
    <message>
        <source>%1, entry %2 (line %3)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, line %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>this line cannot be read (an attribute, a colon and its value were expected)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the value of %1 is not valid base64</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file holds no entries</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>this is LDIF version %1; version 1 is read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>this entry changes a directory (changetype: %1) rather than describing a person</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create file "%1". %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write file "%1". %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a saved report</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>--font takes a face and a size in points, such as "Arial,12"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a letter</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--letter takes one letter from A to Z, or All</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a field name and a word</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a word after the field name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The book has no field "%1"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a face and a size</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a letter file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--body needs a letter file</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--letter and --search cannot be used together</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--not goes with --search</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Expected BOOK LAYOUT OUT.pdf</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 is damaged RTF (byte %2: %3)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Letter body: %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Usage: varnel-print BOOK.vdf LAYOUT OUT.pdf [--letter X | --search FIELD WORD [--not]]
                    [--font "FACE,SIZE"]
                    [--body LETTER.rtf]

Runs a report layout over an address book and writes its pages to a PDF file.
  --letter X            the surnames beginning with X (A to Z), or All
  --search FIELD WORD   the records whose FIELD contains WORD
  --not                 with --search: those whose FIELD does not contain WORD
  --font "FACE,SIZE"    the labels' address font, such as "Arial,12"
  --body LETTER.rtf     the letter body of the letters layout (RTF or plain text)
Without a selection every record is printed, in surname order.
BOOK is a book file or a server book, postgresql://user@host:port/database; the
password comes from the PostgreSQL password file (~/.pgpass) or PGPASSWORD.
OUT.pdf "-" writes the PDF to standard output; --body - reads the letter from
standard input. --quiet says nothing but errors; --version names the version.
Exit status: 0 done, 1 refused or failed, 2 bad usage.

Layouts:
</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown layout "</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>"; the layouts are: </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--font goes with the label layouts only</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The %1 layout needs --body LETTER.rtf</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>--body goes with the letters layout</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Address book "%1" not found</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The selection is empty; no page was written</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> page</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> pages</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source> written to </source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>unexpected '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Invalid expression "%1": %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' expected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' expected before '%2'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>']' expected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>empty field name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>operand expected</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unterminated string</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>unknown function '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>field name expected after '%1.'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not a valid integer value</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Unknown data set '%1'</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1: Field '%2' not found</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>the phone list, one line per person</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>address labels, 21 per A4 sheet (Avery L7160)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>address labels, 16 per A4 sheet (Avery L7162)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>address labels, 14 per A4 sheet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Filofax pages, 10 entries per A4 sheet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A5 diary pages, 16 entries per A4 landscape sheet</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the mail merge: one letter per person, the body from --body</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <source>Cannot create file "%1"</source>
        <translation>Die Datei „%1“ kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>The report has no page to export</source>
        <translation>Der Bericht hat keine Seite zum Exportieren</translation>
    </message>
    <message>
        <source>Cannot write file "%1"</source>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a letter</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RowStore</name>
    <message>
        <source>The result is too large to hold</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>RpFilo2</name>
    <message>
        <source>T2: </source>
        <translation type="unfinished" />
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
        <source>the data does not begin with "{\rtf"</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the data ends after a backslash</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the first control word is not \rtf</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>\bin%1 runs past the end of the data</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the data ends inside a \' escape</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>\' is not followed by two hexadecimal digits</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the data ends with 1 group still open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the data ends with %1 groups still open</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' after the end of the document</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>groups are nested more than %1 deep</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'}' without a matching '{'</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>it is a link to %1, and the program does not write through a link it did not make; put a file of your own in its place</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>it belongs to the user %1, and the program changes only files of the user running it</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its folder belongs to the user %1, and the program makes files only in folders of the user running it</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>SelectionStatements</name>
    <message>
        <source>'%1' is not a letter from A to Z</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>'%1' is not a field of the address book; the fields are %2</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>ServerBook</name>
    <message>
        <source>Record %1%2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The record%1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 holds a NUL character in its field %2, which the server cannot store; nothing was written. Type the field's value anew in the book and try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Server books need Qt's PostgreSQL driver, which is not installed (Debian package libqt6sql6-psql)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>you</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server of %1 asks for the password of %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server of %1 refused the password of %2; type it again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server has no database '%1' (%2). Ask whoever keeps the server to create it, or check its name</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server of %1 knows no user %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server of %1 cannot be reached: check that it is running and that the host and port are right</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its table HomeAd has no record number (ID)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>its table HomeAd lacks the column%1 %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The connection to the server of %1 was lost%2. Try again: the program connects anew</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>, so the change was not saved</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>This record of %1 is being changed by another user; try again</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The server does not let %1 %2 %3</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>change</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>read</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>A transaction on %1 is open already</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The change to %1 was not saved: the server refused to finish it</source>
        <translation type="unfinished" />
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
    <name>StandardStreams</name>
    <message>
        <source>Cannot read standard input</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Cannot write to standard output</source>
        <translation type="unfinished" />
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
    <name>TRpDBText</name>
    <message>
        <source>%1: Field '%2' not found</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>First page</source>
        <translation>Erste Seite</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Previous page</source>
        <translation>Vorige Seite</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Next page</source>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <source>1 letter took more than one page</source>
        <translation>1 Brief brauchte mehr als eine Seite</translation>
    </message>
    <message>
        <source>%1 letters took more than one page</source>
        <translation>%1 Briefe brauchten mehr als eine Seite</translation>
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
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cannot open file %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, line %2: the file is not readable UTF-16 text</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, line %2: the file holds binary data, not text</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <source>%1 records were copied into %2.</source>
        <translation>%1 Einträge wurden nach %2 kopiert.</translation>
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
        <source>It holds 1 person.</source>
        <translation>Sie enthält 1 Person.</translation>
    </message>
    <message>
        <source>It holds %1 people.</source>
        <translation>Sie enthält %1 Personen.</translation>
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
        <source>%1 of %2 records copied to %3</source>
        <translation>%1 von %2 Einträgen nach %3 kopiert</translation>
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>Rich Test Format *.rtf) (*.rtf)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>This letter holds pictures or objects, which the Text Editor cannot keep. They are left out here and in the merged letters, and saving the letter leaves them out of the file.</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>The Text Editor reads letters in Rich Text Format (RTF) and plain text. A word processor can save a letter as RTF: choose File &gt; Save As there and the type Rich Text Format (.rtf).</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
    </message>
    <message>
        <source>i</source>
        <translation type="unfinished" />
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
</context>
<context>
    <name>TfmMailRp</name>
    <message>
        <source>Dear</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>Mail Merged</source>
        <translation>Serienbriefe</translation>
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
        <source>"%1" is not an e-mail address, so no message is started</source>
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

2. "Enter the word in the box below." Then press OK. For example, to find everybody in one area, choose PostCode and type the first letters of the area's post codes, such as SL7.

3. Any part of the word will do; you do not need the whole word. Capital and small letters make no difference: typing "Jo" shows all names with "Jo" in them, such as John, Joan and Bijou. In the word, % stands for any run of characters and _ for any one character.

4. To get a table or a report that leaves people out, for example everybody with a certain name or flag, tick the NOT Search box. Records whose field is empty are left out either way.

5. The table then shows only the selected records, and all the reports use the same selection: search the County field, for example, and print address labels for just the people of that county. Reset shows everybody again.

6. Flagging: put a short marker in the Flag field of the people who belong together, then search the Flag field for it. That makes it easy to print for just that group of people, such as labels for a mailshot or for your Christmas cards.
</source>
        <translation type="unfinished" />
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
        <translation type="unfinished" />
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
        <source>un-check this box if you don't want to see the sample Varnel table at start-up.</source>
        <translation>Haken entfernen, wenn die Beispieltabelle von Varnel beim Start nicht erscheinen soll.</translation>
    </message>
    <message>
        <source>un-check this to stop seeing this window at start-up.</source>
        <translation>Haken entfernen, damit dieses Fenster beim Start nicht mehr erscheint.</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>%1, card %2 (line %3)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>%1, line %2</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>this is not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>a comment</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>this line cannot be read (it has no ':'): %1</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>card %1 has no END:VCARD (the file may be cut short)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation type="unfinished" />
    </message>
</context>
</TS>
