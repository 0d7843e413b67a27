<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AccessBook</name>
    <message>
        <source>Cannot start reading %1</source>
        <translation>Impossible de commencer la lecture de %1</translation>
    </message>
    <message>
        <source>the Access library reported more than %1 problems</source>
        <translation>la bibliothèque Access a signalé plus de %1 problèmes</translation>
    </message>
    <message>
        <source>it gave more than %1 MB of text</source>
        <translation>elle a produit plus de %1 Mo de texte</translation>
    </message>
    <message>
        <source>reading it took more than %1 seconds</source>
        <translation>la lecture a pris plus de %1 secondes</translation>
    </message>
    <message>
        <source>reading it took more than %1 MB of memory</source>
        <translation>la lecture a demandé plus de %1 Mo de mémoire</translation>
    </message>
    <message>
        <source>the Access library failed on it (signal %1)</source>
        <translation>la bibliothèque Access a échoué dessus (signal %1)</translation>
    </message>
    <message>
        <source>the Access library failed on it</source>
        <translation>la bibliothèque Access a échoué dessus</translation>
    </message>
    <message>
        <source>reading was stopped when the Access library had reported more than %1 problems, the first: &quot;%2&quot;</source>
        <translation>la lecture a été arrêtée après plus de %1 problèmes signalés par la bibliothèque Access, le premier : « %2 »</translation>
    </message>
    <message>
        <source>the Access library reported a problem: &quot;%1&quot;</source>
        <translation>la bibliothèque Access a signalé un problème : « %1 »</translation>
    </message>
    <message>
        <source>the Access library reported %1 problems, the first: &quot;%2&quot;</source>
        <translation>la bibliothèque Access a signalé %1 problèmes, le premier : « %2 »</translation>
    </message>
    <message>
        <source>%1 is not a database in the Access format</source>
        <translation>%1 n’est pas une base de données au format Access</translation>
    </message>
    <message>
        <source>%1 cannot be read as it stands: it ends inside a page, as a file cut short does (%2 bytes)</source>
        <translation>%1 ne peut pas être lu en l’état : il se termine au milieu d’une page, comme un fichier tronqué (%2 octets)</translation>
    </message>
    <message>
        <source>%1 is of a later Access version than Jet 3 or 4, which cannot be read</source>
        <translation>%1 provient d’une version d’Access postérieure à Jet 3 ou 4, qui ne peut pas être lue</translation>
    </message>
    <message>
        <source>%1 cannot be read: its list of tables is damaged</source>
        <translation>%1 ne peut pas être lu : sa liste de tables est endommagée</translation>
    </message>
    <message>
        <source>%1 cannot be read as it stands: its list of tables is damaged</source>
        <translation>%1 ne peut pas être lu en l’état : sa liste de tables est endommagée</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged or of an Access version that cannot be read</source>
        <translation>%1 ne peut pas être lu : il est endommagé ou d’une version d’Access illisible</translation>
    </message>
    <message>
        <source>%1 holds no table %2; its tables are %3</source>
        <translation>%1 ne contient aucune table %2 ; ses tables sont %3</translation>
    </message>
    <message>
        <source>the Access library read its pages over and over</source>
        <translation>la bibliothèque Access a relu ses pages sans fin</translation>
    </message>
    <message>
        <source>%1, table %2 cannot be read as it stands</source>
        <translation>%1, la table %2 ne peut pas être lue en l’état</translation>
    </message>
    <message>
        <source>. Nothing is read from it.</source>
        <translation>. Rien n’en est lu.</translation>
    </message>
    <message>
        <source>%1, table %2</source>
        <translation>%1, table %2</translation>
    </message>
    <message>
        <source>a value is longer than %1 MB and cannot be read whole</source>
        <translation>une valeur dépasse %1 Mo et ne peut pas être lue en entier</translation>
    </message>
    <message>
        <source>%1, table %2, row %3</source>
        <translation>%1, table %2, ligne %3</translation>
    </message>
</context>
<context>
    <name>BirthdayList</name>
    <message>
        <source>Birthdays: Field &apos;%1&apos; not found</source>
        <translation>Anniversaires : champ « %1 » introuvable</translation>
    </message>
    <message>
        <source>Birthday List %1</source>
        <translation>Liste des anniversaires %1</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Liste des anniversaires</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Naissance</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Âge</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Anniversaires</translation>
    </message>
    <message>
        <source>Birthdays in the next 30 days</source>
        <translation>Anniversaires des 30 prochains jours</translation>
    </message>
    <message>
        <source>Birthdays this month</source>
        <translation>Anniversaires de ce mois-ci</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>&amp;Mois :</translation>
    </message>
    <message>
        <source>Birthdays of the month chosen</source>
        <translation>Anniversaires du mois choisi</translation>
    </message>
    <message>
        <source>&amp;Next 30 days</source>
        <translation>&amp;30 prochains jours</translation>
    </message>
    <message>
        <source>&amp;This month</source>
        <translation>&amp;Ce mois-ci</translation>
    </message>
    <message>
        <source>&amp;By month</source>
        <translation>&amp;Par mois</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Aujourd’hui, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Demain, %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Personne</translation>
    </message>
</context>
<context>
    <name>BookAddress</name>
    <message>
        <source>A &quot;/&quot; in a user name or password is written %2F in an address</source>
        <translation>Un « / » dans un nom d’utilisateur ou un mot de passe s’écrit %2F dans une adresse</translation>
    </message>
    <message>
        <source>The value of %1 may not hold a &quot;;&quot;</source>
        <translation>La valeur de %1 ne doit pas contenir de « ; »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address; write it as postgresql://user@host:port/database</source>
        <translation>« %1 » n’est pas une adresse de serveur ; écrivez-la postgresql://utilisateur@hôte:port/base</translation>
    </message>
    <message>
        <source>A password typed into an address on the command line can be seen by other users of this computer (for example with ps). Keep it in ~/.pgpass instead, and leave it out of the address</source>
        <translation>Un mot de passe écrit dans une adresse sur la ligne de commande est visible des autres utilisateurs de cet ordinateur (par exemple avec ps). Gardez-le plutôt dans ~/.pgpass et retirez-le de l’adresse</translation>
    </message>
</context>
<context>
    <name>BookCommand</name>
    <message>
        <source> needs a value</source>
        <translation> demande une valeur</translation>
    </message>
    <message>
        <source>--dates is dmy or mdy</source>
        <translation>--dates vaut dmy ou mdy</translation>
    </message>
    <message>
        <source>--vcard-version is 3 or 4</source>
        <translation>--vcard-version vaut 3 ou 4</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Option inconnue %1</translation>
    </message>
    <message>
        <source>%1 takes two files</source>
        <translation>%1 demande deux fichiers</translation>
    </message>
    <message>
        <source>A journal &apos;%1&apos; lies beside &apos;%2&apos;; it is left alone, and the book is copied as its file holds it
</source>
        <translation>Un journal « %1 » se trouve à côté de « %2 » ; il est laissé tel quel, et le carnet est copié tel que son fichier le contient
</translation>
    </message>
    <message>
        <source>Records read: %1 from %2
Records written: %3 to %4
</source>
        <translation>Fiches lues : %1 depuis %2
Fiches écrites : %3 dans %4
</translation>
    </message>
    <message>
        <source>New: %1
</source>
        <translation>Nouvelles : %1
</translation>
    </message>
    <message>
        <source>Already here and identical, left out: %1
</source>
        <translation>Déjà présentes et identiques, laissées de côté : %1
</translation>
    </message>
    <message>
        <source>Already here but different: %1
</source>
        <translation>Déjà présentes mais différentes : %1
</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>mises à jour</translation>
    </message>
    <message>
        <source>added as new</source>
        <translation>ajoutées comme nouvelles</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>ignorées</translation>
    </message>
    <message>
        <source>  %1: %2 (differs in %3): %4
</source>
        <translation>  %1 : %2 (diffère par %3) : %4
</translation>
    </message>
    <message>
        <source>  ... and %1 more
</source>
        <translation>  ... et %1 de plus
</translation>
    </message>
    <message>
        <source>Dates such as 03/04/1970 read as %1 (%2)
</source>
        <translation>Dates comme 03/04/1970 lues comme %1 (%2)
</translation>
    </message>
    <message>
        <source>--dates</source>
        <translation>--dates</translation>
    </message>
    <message>
        <source>the file&apos;s own dates</source>
        <translation>les dates du fichier lui-même</translation>
    </message>
    <message>
        <source>your locale; --dates changes it</source>
        <translation>vos paramètres régionaux ; --dates les change</translation>
    </message>
    <message>
        <source>Records read: %1
</source>
        <translation>Fiches lues : %1
</translation>
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1: %2
</source>
        <translation>Coupé, conservé en entier dans les notes : %1 : %2
</translation>
    </message>
    <message>
        <source>Skipped: %1: %2
</source>
        <translation>Ignoré : %1 : %2
</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 cannot be read as it stands
</source>
        <translation>Rien n’a été importé : %1 ne peut pas être lu en l’état
</translation>
    </message>
    <message>
        <source>Records written: %1
</source>
        <translation>Fiches écrites : %1
</translation>
    </message>
    <message>
        <source>Records updated: %1
</source>
        <translation>Fiches mises à jour : %1
</translation>
    </message>
    <message>
        <source>--letter takes one letter A to Z</source>
        <translation>--letter demande une lettre de A à Z</translation>
    </message>
    <message>
        <source>Records written: %1 to %2
</source>
        <translation>Fiches écrites : %1 dans %2
</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Commande inconnue %1</translation>
    </message>
    <message>
        <source>convert takes two books, not &quot;-&quot;</source>
        <translation>convert demande deux carnets, pas « - »</translation>
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1
</source>
        <translation>Coupé, conservé en entier dans les notes : %1
</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more value(s) cut
</source>
        <translation>
            <numerusform>... et %n autre valeur coupée
</numerusform>
            <numerusform>... et %n autres valeurs coupées
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing written (%n record(s) would be added,</source>
        <translation>
            <numerusform>Essai : rien n’a été écrit (%n fiche serait ajoutée,</numerusform>
            <numerusform>Essai : rien n’a été écrit (%n fiches seraient ajoutées,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated)</source>
        <translation>
            <numerusform>%n mise à jour)</numerusform>
            <numerusform>%n mises à jour)</numerusform>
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
        <translation>Usage :
  varnel-book import BOOK.vdf FILE [--format vcard|csv|ldif|access] [--table NAME]
                     [--map FIELD=COLUMN,...] [--dates dmy|mdy]
                     [--on-match skip|update|add] [--dry-run]
                     (une personne que le carnet a déjà, mais différente, est ignorée,
                     ou met à jour la fiche du carnet, ou est ajoutée comme nouvelle ;
                     une personne identique est toujours laissée de côté)
  varnel-book export BOOK.vdf OUT [--format vcard|csv|ldif|ics] [--vcard-version 3|4]
                     [--letter X | --search FIELD WORD [--not]]
                     (ics : les anniversaires, en événements annuels qu’un calendrier accepte)
  varnel-book duplicates BOOK
                     (les doublons probables, une personne par ligne, une ligne vide
                     entre les groupes)
  varnel-book convert OLD.vdf NEW.vdf
  varnel-book convert FROM TO   (un fichier de carnet et un carnet sur serveur
                     postgresql://user@host:port/database, dans un sens ou dans l’autre)
  varnel-book trash BOOK   (les personnes supprimées ces 30 derniers jours : numéro,
                     heure, nom, ville et UID, une par ligne)
  varnel-book restore BOOK NUMBER...   (restaure ces personnes)
  varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE]
                     [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete]
                     [--no-sync-token]
                     (avec URL, lie le carnet à un carnet d’adresses CardDAV ; le
                     synchronise toujours dans les deux sens ; le mot de passe vient du
                     fichier, sinon de VARNEL_DAV_PASSWORD, sinon il est demandé)
  varnel-book --version | --help
FILE &quot;-&quot; lit l’entrée standard, OUT &quot;-&quot; écrit sur la sortie standard.
--quiet n’affiche que les erreurs. Code de sortie : 0 fait, 1 refusé ou échoué,
2 mauvais usage.
</translation>
    </message>
    <message>
        <source>%1 takes one book</source>
        <translation>%1 demande un carnet</translation>
    </message>
    <message>
        <source>Birthdays written: %1 to %2
</source>
        <translation>Anniversaires écrits : %1 dans %2
</translation>
    </message>
    <message>
        <source>duplicates takes a book, not &quot;-&quot;</source>
        <translation>duplicates demande un carnet, pas « - »</translation>
    </message>
    <message>
        <source>ID %1: %2</source>
        <translation>ID %1 : %2</translation>
    </message>
    <message>
        <source>No likely duplicates in %1
</source>
        <translation>Aucun doublon probable dans %1
</translation>
    </message>
</context>
<context>
    <name>BookConnection</name>
    <message>
        <source>Cannot change the connection string of an open connection</source>
        <translation>Impossible de changer la chaîne de connexion d’une connexion ouverte</translation>
    </message>
    <message>
        <source>The address book engine is not available</source>
        <translation>Le moteur des carnets d’adresses n’est pas disponible</translation>
    </message>
    <message>
        <source>No address book file is named in the connection string</source>
        <translation>La chaîne de connexion ne nomme aucun fichier de carnet d’adresses</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is opened read-only: %2. Its records can be read and printed but not changed; save a copy with File &gt; Save As to change them</source>
        <translation>« %1 » est ouvert en lecture seule : %2. Ses fiches peuvent être lues et imprimées mais pas modifiées ; enregistrez-en une copie avec Fichier &gt; Enregistrer sous pour les modifier</translation>
    </message>
    <message>
        <source>The statement is empty</source>
        <translation>La requête est vide</translation>
    </message>
    <message>
        <source>This record cannot be changed: the selection holds no row key</source>
        <translation>Cette fiche ne peut pas être modifiée : la sélection ne contient aucune clé de ligne</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>son en-tête est illisible</translation>
    </message>
    <message>
        <source>its header is not a database&apos;s</source>
        <translation>son en-tête n’est pas celui d’une base de données</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>son en-tête est endommagé</translation>
    </message>
    <message>
        <source>its size does not match its header</source>
        <translation>sa taille ne correspond pas à son en-tête</translation>
    </message>
    <message>
        <source>%1 is in the book already: another record holds the UID %2</source>
        <translation>%1 est déjà dans le carnet : une autre fiche porte l’UID %2</translation>
    </message>
    <message>
        <source>This book keeps no deleted people</source>
        <translation>Ce carnet ne garde aucune personne supprimée</translation>
    </message>
    <message>
        <source>No deleted person has the number %1</source>
        <translation>Aucune personne supprimée ne porte le numéro %1</translation>
    </message>
    <message>
        <source>The rows of &apos;%1&apos; came in another order at a second reading</source>
        <translation>Les lignes de « %1 » sont arrivées dans un autre ordre à une seconde lecture</translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d’écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>Impossible d’écrire le fichier %1</translation>
    </message>
    <message>
        <source>The copy of %1 did not read back whole, so it was not kept. Try again</source>
        <translation>La copie de %1 ne s’est pas relue en entier ; elle n’a donc pas été gardée. Réessayez</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists already; choose a new file name</source>
        <translation>« %1 » existe déjà ; choisissez un nouveau nom de fichier</translation>
    </message>
    <message>
        <source>The new book %1 did not read back whole, so it was not kept. Try again</source>
        <translation>Le nouveau carnet %1 ne s’est pas relu en entier ; il n’a donc pas été gardé. Réessayez</translation>
    </message>
</context>
<context>
    <name>BookHistory</name>
    <message>
        <source>New Record %1</source>
        <translation>Nouvelle fiche %1</translation>
    </message>
    <message>
        <source>Restore of %1</source>
        <translation>Restauration de %1</translation>
    </message>
    <message>
        <source>Change to %1</source>
        <translation>Modification de %1</translation>
    </message>
    <message>
        <source>Delete of %1</source>
        <translation>Suppression de %1</translation>
    </message>
    <message>
        <source>Merge of %1 people</source>
        <translation>Fusion de %1 personnes</translation>
    </message>
    <message>
        <source>Import of %1 people</source>
        <translation>Import de %1 personnes</translation>
    </message>
    <message>
        <source>Delete of %1 people</source>
        <translation>Suppression de %1 personnes</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 modifications</translation>
    </message>
</context>
<context>
    <name>BookQuery</name>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>Opération impossible sur un ensemble de données fermé</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>Opération impossible sur un ensemble de données vide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>« %1 » n’est pas une date et heure valide</translation>
    </message>
    <message>
        <source>Field index out of range</source>
        <translation>Indice de champ hors limites</translation>
    </message>
    <message>
        <source>HomeQuery: Field &apos;%1&apos; not found</source>
        <translation>HomeQuery : champ « %1 » introuvable</translation>
    </message>
    <message>
        <source>Cannot modify a read-only field</source>
        <translation>Impossible de modifier un champ en lecture seule</translation>
    </message>
</context>
<context>
    <name>BookTransfer</name>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation>%1 ne contient pas de table HomeAd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a blank address book</source>
        <translation>« %1 » n’est pas un carnet d’adresses vierge</translation>
    </message>
    <message numerus="yes">
        <source>The copy holds %1 where %n record(s) were read; it is not complete, so nothing was kept</source>
        <translation>
            <numerusform>La copie ne contient que %1 fiche sur %n lue ; elle est incomplète, rien n’a donc été gardé</numerusform>
            <numerusform>La copie ne contient que %1 fiches sur %n lues ; elle est incomplète, rien n’a donc été gardé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 already holds %n record(s); a book is copied only into an empty one</source>
        <translation>
            <numerusform>%1 contient déjà %n fiche ; un carnet n’est copié que dans un carnet vide</numerusform>
            <numerusform>%1 contient déjà %n fiches ; un carnet n’est copié que dans un carnet vide</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ColumnMapping</name>
    <message>
        <source>&apos;%1&apos; is not a field of the address book; the fields are %2</source>
        <translation>« %1 » n’est pas un champ du carnet d’adresses ; les champs sont %2</translation>
    </message>
    <message>
        <source>The input has no column &apos;%1&apos;; its columns are %2</source>
        <translation>L’entrée n’a pas de colonne « %1 » ; ses colonnes sont %2</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>(a line in Notes)</source>
        <translation>(une ligne dans les notes)</translation>
    </message>
    <message>
        <source>(left out)</source>
        <translation>(laissé de côté)</translation>
    </message>
    <message>
        <source>(placed by its type)</source>
        <translation>(placé selon son type)</translation>
    </message>
    <message>
        <source>(the type of its values)</source>
        <translation>(le type de ses valeurs)</translation>
    </message>
    <message>
        <source>(whole name, split when the parts are empty)</source>
        <translation>(nom complet, découpé quand les parties sont vides)</translation>
    </message>
    <message>
        <source>(house number, joined to the street)</source>
        <translation>(numéro, joint à la rue)</translation>
    </message>
    <message>
        <source>(year of the birthday)</source>
        <translation>(année de naissance)</translation>
    </message>
    <message>
        <source>(month of the birthday)</source>
        <translation>(mois de l’anniversaire)</translation>
    </message>
    <message>
        <source>(day of the birthday)</source>
        <translation>(jour de l’anniversaire)</translation>
    </message>
    <message>
        <source>(a Title line in Notes)</source>
        <translation>(une ligne « Titre » dans les notes)</translation>
    </message>
    <message>
        <source>(a Suffix line in Notes)</source>
        <translation>(une ligne « Suffixe » dans les notes)</translation>
    </message>
    <message>
        <source>(work address: street)</source>
        <translation>(adresse professionnelle : rue)</translation>
    </message>
    <message>
        <source>(work address: second line)</source>
        <translation>(adresse professionnelle : deuxième ligne)</translation>
    </message>
    <message>
        <source>(work address: town)</source>
        <translation>(adresse professionnelle : ville)</translation>
    </message>
    <message>
        <source>(work address: region)</source>
        <translation>(adresse professionnelle : région)</translation>
    </message>
    <message>
        <source>(work address: post code)</source>
        <translation>(adresse professionnelle : code postal)</translation>
    </message>
    <message>
        <source>(work address: country)</source>
        <translation>(adresse professionnelle : pays)</translation>
    </message>
</context>
<context>
    <name>ContactChecks</name>
    <message>
        <source>&quot;%1&quot; does not look like an e-mail address</source>
        <translation>« %1 » ne ressemble pas à une adresse électronique</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a phone number</source>
        <translation>« %1 » ne peut pas être un numéro de téléphone</translation>
    </message>
</context>
<context>
    <name>ContactsServerDialog</name>
    <message>
        <source>Contacts Server</source>
        <translation>Serveur de contacts</translation>
    </message>
    <message>
        <source>cloud.example.org, or the address book&apos;s own address</source>
        <translation>cloud.example.org, ou l’adresse même du carnet d’adresses</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutes</translation>
    </message>
    <message>
        <source>only when asked</source>
        <translation>sur demande seulement</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Serveur :</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>Nom d’&amp;utilisateur :</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>Mot de &amp;passe :</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Synchroniser &amp;toutes les :</translation>
    </message>
    <message>
        <source>&amp;Trust this certificate, and only this one</source>
        <translation>&amp;Faire confiance à ce certificat, et à lui seul</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Lier</translation>
    </message>
    <message>
        <source>U&amp;nlink</source>
        <translation>&amp;Délier</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server.</source>
        <translation>Ce carnet n’est lié à aucun serveur de contacts.</translation>
    </message>
    <message>
        <source>This book is linked to %1 as %2.</source>
        <translation>Ce carnet est lié à %1 en tant que %2.</translation>
    </message>
    <message>
        <source>Give the server&apos;s address and your user name on it.</source>
        <translation>Indiquez l’adresse du serveur et votre nom d’utilisateur sur celui-ci.</translation>
    </message>
    <message>
        <source>Give your password on the server.</source>
        <translation>Indiquez votre mot de passe sur le serveur.</translation>
    </message>
    <message>
        <source>Looking for your address books...</source>
        <translation>Recherche de vos carnets d’adresses...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not one the system trusts. Its SHA-256 fingerprint is
%1
Trust it only if the server&apos;s owner confirms this fingerprint.</source>
        <translation>Le certificat du serveur n’est pas de ceux auxquels le système fait confiance. Son empreinte SHA-256 est
%1
Ne lui faites confiance que si le propriétaire du serveur confirme cette empreinte.</translation>
    </message>
    <message>
        <source>Not linked: the server&apos;s certificate is not trusted.</source>
        <translation>Non lié : le certificat du serveur n’est pas reconnu.</translation>
    </message>
    <message>
        <source>Not linked: %1</source>
        <translation>Non lié : %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds %1 address books: pick the one to keep in step with this book, then Link.</source>
        <translation>Le serveur contient %1 carnets d’adresses : choisissez celui à synchroniser avec ce carnet, puis Lier.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>Le mot de passe est conservé dans le trousseau de clés du bureau.</translation>
    </message>
    <message>
        <source>No keyring took the password (%1): it is kept until Varnel closes and asked again at the next start.</source>
        <translation>Aucun trousseau de clés n’a accepté le mot de passe (%1) : il est gardé jusqu’à la fermeture de Varnel et redemandé au prochain démarrage.</translation>
    </message>
    <message>
        <source>Linked. %1</source>
        <translation>Lié. %1</translation>
    </message>
    <message>
        <source>Unlink this book from %1? Its people stay in the book, and on the server.</source>
        <translation>Délier ce carnet de %1 ? Ses personnes restent dans le carnet, et sur le serveur.</translation>
    </message>
    <message>
        <source>Unlinked.</source>
        <translation>Délié.</translation>
    </message>
</context>
<context>
    <name>ContactsSync</name>
    <message>
        <source>Contacts Server...</source>
        <translation>Serveur de contacts...</translation>
    </message>
    <message>
        <source>Keep this book in step with the contacts on a phone or in the cloud (CardDAV)</source>
        <translation>Garder ce carnet synchronisé avec les contacts d’un téléphone ou du cloud (CardDAV)</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Synchroniser maintenant</translation>
    </message>
    <message>
        <source>Sync this book with its contacts server now</source>
        <translation>Synchroniser maintenant ce carnet avec son serveur de contacts</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop the sync; what was done so far stays done on both sides</source>
        <translation>Arrêter la synchronisation ; ce qui est déjà fait reste fait des deux côtés</translation>
    </message>
    <message>
        <source>Cancelling the sync...</source>
        <translation>Annulation de la synchronisation...</translation>
    </message>
    <message>
        <source>Syncing: %1 of %2</source>
        <translation>Synchronisation : %1 sur %2</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Synchronisation...</translation>
    </message>
    <message>
        <source>Not linked to a contacts server</source>
        <translation>Non lié à un serveur de contacts</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server: link it with File &gt; Contacts Server...</source>
        <translation>Ce carnet n’est lié à aucun serveur de contacts : liez-le avec Fichier &gt; Serveur de contacts...</translation>
    </message>
    <message>
        <source>Not synced: no password for %1</source>
        <translation>Non synchronisé : pas de mot de passe pour %1</translation>
    </message>
    <message>
        <source>Password of %1 on %2</source>
        <translation>Mot de passe de %1 sur %2</translation>
    </message>
    <message>
        <source>Sync cancelled %1</source>
        <translation>Synchronisation annulée à %1</translation>
    </message>
    <message>
        <source>Sync failed %1: %2</source>
        <translation>Échec de la synchronisation à %1 : %2</translation>
    </message>
    <message>
        <source>Synced %1: %2 in, %3 out</source>
        <translation>Synchronisé à %1 : %2 reçues, %3 envoyées</translation>
    </message>
    <message>
        <source>, conflicts: %1</source>
        <translation>, conflits : %1</translation>
    </message>
    <message>
        <source>, problems: %1</source>
        <translation>, problèmes : %1</translation>
    </message>
    <message>
        <source>Came in:</source>
        <translation>Reçues :</translation>
    </message>
    <message>
        <source>Went out:</source>
        <translation>Envoyées :</translation>
    </message>
    <message>
        <source>Deleted here:</source>
        <translation>Supprimées ici :</translation>
    </message>
    <message>
        <source>Deleted on the server:</source>
        <translation>Supprimées sur le serveur :</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Conflits :</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problèmes :</translation>
    </message>
    <message>
        <source>Syncing before Varnel closes...</source>
        <translation>Synchronisation avant la fermeture de Varnel...</translation>
    </message>
</context>
<context>
    <name>CountyListFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 autres</translation>
    </message>
    <message>
        <source> and </source>
        <translation> et </translation>
    </message>
    <message>
        <source>a county list</source>
        <translation>une liste de départements</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message numerus="yes">
        <source>Line(s) %1 of %2 could not be read (a NUL byte or a broken character) and are left out of the pick list. The file stays as it is unless you confirm replacing it in the county list editor</source>
        <translation>
            <numerusform>La ligne %1 de %2 n’a pas pu être lue (un octet NUL ou un caractère abîmé) et est laissée hors de la liste. Le fichier reste tel quel, sauf si vous confirmez son remplacement dans l’éditeur des départements</numerusform>
            <numerusform>Les lignes %1 de %2 n’ont pas pu être lues (un octet NUL ou un caractère abîmé) et sont laissées hors de la liste. Le fichier reste tel quel, sauf si vous confirmez son remplacement dans l’éditeur des départements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>%1, line 1</source>
        <translation>%1, ligne 1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a first row of column titles</source>
        <translation>le fichier est vide ; il lui faut une première ligne de titres de colonnes</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>a stray quote in column %1 (a value with quotes must be in quotes, its quotes doubled)</source>
        <translation>un guillemet égaré dans la colonne %1 (une valeur contenant des guillemets doit être entre guillemets, les siens doublés)</translation>
    </message>
    <message>
        <source>a stray quote in column %1: text follows the closing quote</source>
        <translation>un guillemet égaré dans la colonne %1 : du texte suit le guillemet fermant</translation>
    </message>
    <message>
        <source>a quoted value that begins on this line never ends (a stray quote, or the file is cut short)</source>
        <translation>une valeur entre guillemets qui commence sur cette ligne ne se termine jamais (un guillemet égaré, ou le fichier est tronqué)</translation>
    </message>
</context>
<context>
    <name>DBEdit</name>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server&apos;s certificate is not trusted (%1). Its SHA-256 fingerprint is %2; trust that certificate only if its owner confirms that fingerprint.</source>
        <translation>Le certificat du serveur n’est pas reconnu (%1). Son empreinte SHA-256 est %2 ; ne faites confiance à ce certificat que si son propriétaire confirme cette empreinte.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds</source>
        <translation>Le serveur n’a pas répondu dans les %1 secondes</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB and was refused</source>
        <translation>La réponse du serveur dépasse %1 Mio et a été refusée</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>%1: the server refused the user name or password (401)</source>
        <translation>%1 : le serveur a refusé le nom d’utilisateur ou le mot de passe (401)</translation>
    </message>
    <message>
        <source>%1: the server does not allow this (403)</source>
        <translation>%1 : le serveur ne le permet pas (403)</translation>
    </message>
    <message>
        <source>%1: the server has nothing at this address (404)</source>
        <translation>%1 : le serveur n’a rien à cette adresse (404)</translation>
    </message>
    <message>
        <source>%1: the server failed (%2); try again later</source>
        <translation>%1 : le serveur a échoué (%2) ; réessayez plus tard</translation>
    </message>
    <message>
        <source>%1: the server answered %2</source>
        <translation>%1 : le serveur a répondu %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server&apos;s address</source>
        <translation>« %1 » n’est pas une adresse de serveur</translation>
    </message>
    <message>
        <source>%1: the server sends us from HTTPS to plain HTTP; refused</source>
        <translation>%1 : le serveur nous renvoie de HTTPS vers HTTP simple ; refusé</translation>
    </message>
    <message>
        <source>%1 does not say where the user&apos;s address books are</source>
        <translation>%1 n’indique pas où sont les carnets d’adresses de l’utilisateur</translation>
    </message>
    <message>
        <source>%1 keeps no address books for this user</source>
        <translation>%1 ne garde aucun carnet d’adresses pour cet utilisateur</translation>
    </message>
    <message>
        <source>%1 holds no address book</source>
        <translation>%1 ne contient aucun carnet d’adresses</translation>
    </message>
    <message>
        <source>The sync was cancelled</source>
        <translation>La synchronisation a été annulée</translation>
    </message>
</context>
<context>
    <name>DeletedPeopleWindow</name>
    <message>
        <source>Deleted People</source>
        <translation>Personnes supprimées</translation>
    </message>
    <message>
        <source>People deleted in the last thirty days, the latest first</source>
        <translation>Personnes supprimées ces trente derniers jours, les plus récentes d’abord</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Suppression</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>Nobody was deleted in the last %1 days.</source>
        <translation>Personne n’a été supprimé ces %1 derniers jours.</translation>
    </message>
    <message>
        <source>Deleted people are kept for %1 days; choose people and Restore to bring them back as they were.</source>
        <translation>Les personnes supprimées sont gardées %1 jours ; choisissez des personnes puis Restaurer pour les rétablir telles qu’elles étaient.</translation>
    </message>
</context>
<context>
    <name>DesktopDialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configuration de l’imprimante</translation>
    </message>
</context>
<context>
    <name>Duplicates</name>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Groups of likely duplicates, strongest first</source>
        <translation>Groupes de doublons probables, les plus sûrs d’abord</translation>
    </message>
    <message>
        <source>The people of the group side by side; the values kept are ticked</source>
        <translation>Les personnes du groupe côte à côte ; les valeurs gardées sont cochées</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Fu&amp;sionner</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n record(s))</source>
        <translation>
            <numerusform>%1 (%n fiche)</numerusform>
            <numerusform>%1 (%n fiches)</numerusform>
        </translation>
    </message>
    <message>
        <source>No likely duplicates were found.</source>
        <translation>Aucun doublon probable n’a été trouvé.</translation>
    </message>
    <message>
        <source>Kept: %1</source>
        <translation>Gardé : %1</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps the first record with the values ticked and removes the other %n record(s);</source>
        <translation>
            <numerusform>La fusion garde la première fiche avec les valeurs cochées et supprime l’autre fiche ;</numerusform>
            <numerusform>La fusion garde la première fiche avec les valeurs cochées et supprime les %n autres fiches ;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes will hold %n line(s), so that nothing is lost.</source>
        <translation>
            <numerusform>les notes contiendront %n ligne, pour que rien ne se perde.</numerusform>
            <numerusform>les notes contiendront %n lignes, pour que rien ne se perde.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <source>&apos;%1&apos; is in use by another program; try again</source>
        <translation>« %1 » est utilisé par un autre programme ; réessayez</translation>
    </message>
    <message>
        <source>Another program changed this record after it was read, so your changes were not saved. Cancel them and reset the view to see the record as it is now</source>
        <translation>Un autre programme a modifié cette fiche après sa lecture ; vos modifications n’ont donc pas été enregistrées. Annulez-les et réinitialisez l’affichage pour voir la fiche telle qu’elle est maintenant</translation>
    </message>
    <message>
        <source>Another program deleted this record after it was read, so your changes were not saved</source>
        <translation>Un autre programme a supprimé cette fiche après sa lecture ; vos modifications n’ont donc pas été enregistrées</translation>
    </message>
    <message>
        <source>Another program changed this record after it was read, so it was not deleted. Reset the view to see the record as it is now</source>
        <translation>Un autre programme a modifié cette fiche après sa lecture ; elle n’a donc pas été supprimée. Réinitialisez l’affichage pour voir la fiche telle qu’elle est maintenant</translation>
    </message>
    <message>
        <source>The folder that holds &apos;%1&apos; cannot be written, so the change was not saved. Save the book in a folder of your own with File &gt; Save As</source>
        <translation>Le dossier qui contient « %1 » n’est pas accessible en écriture ; la modification n’a donc pas été enregistrée. Enregistrez le carnet dans un dossier à vous avec Fichier &gt; Enregistrer sous</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a read-only file, so the change was not saved. Save a copy you can change with File &gt; Save As</source>
        <translation>« %1 » est un fichier en lecture seule ; la modification n’a donc pas été enregistrée. Enregistrez une copie modifiable avec Fichier &gt; Enregistrer sous</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened for this: you may not be allowed to read or write it or its folder</source>
        <translation>« %1 » ne peut pas être ouvert pour cela : vous n’avez peut-être pas le droit de le lire ou de l’écrire, lui ou son dossier</translation>
    </message>
    <message>
        <source>The disk that holds &apos;%1&apos; is full, so the change was not saved. Make room on the disk and try again</source>
        <translation>Le disque qui contient « %1 » est plein ; la modification n’a donc pas été enregistrée. Libérez de la place et réessayez</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read or written: the disk or the network it lies on failed. Try again, or copy the book to another disk</source>
        <translation>« %1 » n’a pas pu être lu ou écrit : le disque ou le réseau où il se trouve a échoué. Réessayez, ou copiez le carnet sur un autre disque</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged, so it is not changed. Open a backup copy of the book</source>
        <translation>« %1 » est endommagé ; il n’est donc pas modifié. Ouvrez une copie de sauvegarde du carnet</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file</source>
        <translation>« %1 » n’est pas un fichier de carnet d’adresses</translation>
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
        <translation>Enveloppes (%1)</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Cannot tell what kind of file %1 is; name its format (vCard, CSV, LDIF or Access)</source>
        <translation>Impossible de savoir quel genre de fichier est %1 ; indiquez son format (vCard, CSV, LDIF ou Access)</translation>
    </message>
    <message>
        <source>%1 holds no table HomeAd; choose one of its tables: %2</source>
        <translation>%1 ne contient pas de table HomeAd ; choisissez une de ses tables : %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d’écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>%1 already exists; the converted book needs a new name</source>
        <translation>%1 existe déjà ; le carnet converti a besoin d’un nouveau nom</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format; the formats are vcard, csv, ldif, access and ics (birthdays, export only)</source>
        <translation>« %1 » n’est pas un format ; les formats sont vcard, csv, ldif, access et ics (anniversaires, export seulement)</translation>
    </message>
    <message>
        <source>A calendar is written from a book, not read into one</source>
        <translation>Un calendrier s’écrit à partir d’un carnet, il ne se lit pas dans un carnet</translation>
    </message>
    <message>
        <source>Address books are exported as vCard, CSV, LDIF or a birthday calendar</source>
        <translation>Les carnets d’adresses s’exportent en vCard, CSV, LDIF ou en calendrier des anniversaires</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>The records the grid shows are written.</source>
        <translation>Les fiches affichées dans la grille sont écrites.</translation>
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
        <translation>LDIF, tel que Thunderbird le lit (*.ldif)</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)</source>
        <translation>CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Parcourir...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exporter</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>%1 se termine comme un fichier %2, mais le type choisi est %3.</translation>
    </message>
    <message>
        <source>Write %1 to %2</source>
        <translation>Écrire %1 dans %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n record(s) to %1.</source>
        <translation>
            <numerusform>%n fiche écrite dans %1.</numerusform>
            <numerusform>%n fiches écrites dans %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Birthdays, as calendars read them (*.ics)</source>
        <translation>Anniversaires, tels que les calendriers les lisent (*.ics)</translation>
    </message>
    <message>
        <source>iCalendar</source>
        <translation>iCalendar</translation>
    </message>
    <message numerus="yes">
        <source>Wrote the birthdays of %n people to %1.</source>
        <translation>
            <numerusform>Anniversaires de %n personne écrits dans %1.</numerusform>
            <numerusform>Anniversaires de %n personnes écrits dans %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FmxUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Impossible de lire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Impossible d’écrire le fichier %1 : %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: the file ended early</source>
        <translation>Impossible de lire le fichier %1 : le fichier s’est terminé trop tôt</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>Birthday: %1</source>
        <translation>Anniversaire : %1</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>--on-match is skip, update or add, not &apos;%1&apos;</source>
        <translation>--on-match vaut skip, update ou add, pas « %1 »</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source>%1 changed while it was being imported; nothing was added</source>
        <translation>%1 a changé pendant l’importation ; rien n’a été ajouté</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>%1 already there and identical: left out. %2 already there but different: %3 updated, %4 added as new, %5 skipped.</source>
        <translation>Déjà présentes et identiques : %1, laissées de côté. Déjà présentes mais différentes : %2 ; %3 mises à jour, %4 ajoutées comme nouvelles, %5 ignorées.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>De : </translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>First value</source>
        <translation>Première valeur</translation>
    </message>
    <message>
        <source>Goes to</source>
        <translation>Va dans</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 holds no tables: there is nobody to import.</source>
        <translation>%1 ne contient aucune table : il n’y a personne à importer.</translation>
    </message>
    <message>
        <source>(the type of its values)</source>
        <translation>(le type de ses valeurs)</translation>
    </message>
    <message>
        <source>(placed by its type)</source>
        <translation>(placé selon son type)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Cannot read: %1: %2</source>
        <translation>Illisible : %1 : %2</translation>
    </message>
    <message>
        <source>Skipped: %1: %2</source>
        <translation>Ignoré : %1 : %2</translation>
    </message>
    <message>
        <source>Too long, kept whole in Notes: %1: %2</source>
        <translation>Trop long, conservé en entier dans les notes : %1 : %2</translation>
    </message>
    <message>
        <source>There is nobody to import.</source>
        <translation>Il n’y a personne à importer.</translation>
    </message>
    <message>
        <source>as chosen</source>
        <translation>comme choisi</translation>
    </message>
    <message>
        <source>as the file&apos;s own dates show</source>
        <translation>comme le montrent les dates du fichier</translation>
    </message>
    <message>
        <source>as your locale writes dates</source>
        <translation>comme votre langue écrit les dates</translation>
    </message>
    <message>
        <source>Birthdays read as day/month/year</source>
        <translation>Anniversaires lus comme jour/mois/année</translation>
    </message>
    <message>
        <source>Birthdays read as month/day/year</source>
        <translation>Anniversaires lus comme mois/jour/année</translation>
    </message>
    <message>
        <source>Writing... %1 of %2</source>
        <translation>Écriture... %1 sur %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Cancelled: nothing was added; the book is as it was.</source>
        <translation>Annulé : rien n’a été ajouté ; le carnet est tel qu’il était.</translation>
    </message>
    <message>
        <source>The person chosen, as the book will hold them</source>
        <translation>La personne choisie, telle que le carnet la contiendra</translation>
    </message>
    <message>
        <source>What cannot come in as it stands</source>
        <translation>Ce qui ne peut pas entrer en l’état</translation>
    </message>
    <message numerus="yes">
        <source>%1 cannot be imported as it stands: %n place(s) in it cannot be read (listed). Nothing will be written.</source>
        <translation>
            <numerusform>%1 ne peut pas être importé en l’état : %n endroit ne peut pas être lu (voir la liste). Rien ne sera écrit.</numerusform>
            <numerusform>%1 ne peut pas être importé en l’état : %n endroits ne peuvent pas être lus (voir la liste). Rien ne sera écrit.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be added to %1.</source>
        <translation>
            <numerusform>%n fiche sera ajoutée à %1.</numerusform>
            <numerusform>%n fiches seront ajoutées à %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) are longer than their field: the field gets what fits, Notes the whole value.</source>
        <translation>
            <numerusform>%n valeur dépasse son champ : le champ en reçoit ce qui tient, les notes la valeur entière.</numerusform>
            <numerusform>%n valeurs dépassent leur champ : le champ en reçoit ce qui tient, les notes la valeur entière.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) cannot be read and are skipped (listed).</source>
        <translation>
            <numerusform>%n ligne ne peut pas être lue et est ignorée (voir la liste).</numerusform>
            <numerusform>%n lignes ne peuvent pas être lues et sont ignorées (voir la liste).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n record(s).</source>
        <translation>
            <numerusform>%n fiche mise à jour.</numerusform>
            <numerusform>%n fiches mises à jour.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1.</source>
        <translation>
            <numerusform>%n fiche ajoutée à %1.</numerusform>
            <numerusform>%n fiches ajoutées à %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1;</source>
        <translation>
            <numerusform>%n fiche ajoutée à %1 ;</numerusform>
            <numerusform>%n fiches ajoutées à %1 ;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) were kept whole in Notes.</source>
        <translation>
            <numerusform>%n valeur a été conservée en entier dans les notes.</numerusform>
            <numerusform>%n valeurs ont été conservées en entier dans les notes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>Impossible d’écrire dans %1</translation>
    </message>
</context>
<context>
    <name>InputFile</name>
    <message>
        <source>%1 MB</source>
        <translation>%1 Mo</translation>
    </message>
    <message>
        <source>%1 KB</source>
        <translation>%1 Ko</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 octets</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>: it is not a regular file</source>
        <translation> : ce n’est pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>: it is larger than %1, the limit for %2</source>
        <translation> : il dépasse %1, la limite pour %2</translation>
    </message>
</context>
<context>
    <name>LabelLibrary</name>
    <message>
        <source>%1: not a template file of a sane size; passed over</source>
        <translation>%1 : pas un fichier de modèles de taille raisonnable ; ignoré</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); passed over</source>
        <translation>%1 : illisible (%2) ; ignoré</translation>
    </message>
    <message>
        <source>%1: too large for a template file; passed over</source>
        <translation>%1 : trop grand pour un fichier de modèles ; ignoré</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>éléments imbriqués trop profondément</translation>
    </message>
    <message>
        <source>not a gLabels template file</source>
        <translation>pas un fichier de modèles gLabels</translation>
    </message>
    <message>
        <source>too many templates</source>
        <translation>trop de modèles</translation>
    </message>
    <message>
        <source>it has no brand or part</source>
        <translation>il n’a ni marque ni référence</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>its paper size &quot;%1&quot; is unknown</source>
        <translation>son format de papier « %1 » est inconnu</translation>
    </message>
    <message>
        <source>its paper has no size</source>
        <translation>son papier n’a pas de taille</translation>
    </message>
    <message>
        <source>its labels have no size</source>
        <translation>ses étiquettes n’ont pas de taille</translation>
    </message>
    <message>
        <source>it has more than %1 labels to a sheet</source>
        <translation>il a plus de %1 étiquettes par feuille</translation>
    </message>
    <message>
        <source>it has no label or no layout</source>
        <translation>il n’a pas d’étiquette ou pas de disposition</translation>
    </message>
    <message>
        <source>%1: %2 passed over: %3</source>
        <translation>%1 : %2 ignoré : %3</translation>
    </message>
    <message>
        <source>%1: line %2: %3; the file is passed over</source>
        <translation>%1 : ligne %2 : %3 ; le fichier est ignoré</translation>
    </message>
    <message>
        <source>no templates in it</source>
        <translation>aucun modèle dedans</translation>
    </message>
    <message>
        <source>%1: %2 passed over: it copies %3, which is not in the library</source>
        <translation>%1 : %2 ignoré : il reprend %3, absent de la bibliothèque</translation>
    </message>
</context>
<context>
    <name>LabelProducts</name>
    <message>
        <source>Address Labels (%1)</source>
        <translation>Étiquettes d’adresse (%1)</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>Address Labels</source>
        <translation>Étiquettes d’adresse</translation>
    </message>
</context>
<context>
    <name>LabelSheetDrawing</name>
    <message>
        <source>Click the first free label of the sheet</source>
        <translation>Cliquez sur la première étiquette libre de la feuille</translation>
    </message>
    <message>
        <source>The label sheet</source>
        <translation>La feuille d’étiquettes</translation>
    </message>
</context>
<context>
    <name>LdifReader</name>
    <message>
        <source>%1, entry %2 (line %3)</source>
        <translation>%1, entrée %2 (ligne %3)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>this line cannot be read (an attribute, a colon and its value were expected)</source>
        <translation>cette ligne ne peut pas être lue (un attribut, deux-points et sa valeur étaient attendus)</translation>
    </message>
    <message>
        <source>the value of %1 is not valid base64</source>
        <translation>la valeur de %1 n’est pas du base64 valide</translation>
    </message>
    <message>
        <source>the file holds no entries</source>
        <translation>le fichier ne contient aucune entrée</translation>
    </message>
    <message>
        <source>this is LDIF version %1; version 1 is read</source>
        <translation>ceci est du LDIF version %1 ; la version 1 est lue</translation>
    </message>
    <message>
        <source>this entry changes a directory (changetype: %1) rather than describing a person</source>
        <translation>cette entrée modifie un annuaire (changetype : %1) au lieu de décrire une personne</translation>
    </message>
</context>
<context>
    <name>MatchPanel</name>
    <message>
        <source>The different ones:</source>
        <translation>Ceux qui diffèrent :</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>In the book</source>
        <translation>Dans le carnet</translation>
    </message>
    <message>
        <source>Differs in</source>
        <translation>Diffère par</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Que faire</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Update the record</source>
        <translation>Mettre la fiche à jour</translation>
    </message>
    <message>
        <source>Add as new</source>
        <translation>Ajouter comme nouvelle</translation>
    </message>
    <message>
        <source>Already in the book: %1 identical (left out), %2 different.</source>
        <translation>Déjà dans le carnet : %1 identiques (laissées de côté), %2 différentes.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... et %1 de plus</translation>
    </message>
    <message>
        <source>Already here but different: %1</source>
        <translation>Déjà là mais différentes : %1</translation>
    </message>
    <message>
        <source>Already here and identical, left out: %1</source>
        <translation>Déjà là et identiques, laissées de côté : %1</translation>
    </message>
</context>
<context>
    <name>MergeFields</name>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Midname</source>
        <translation>Deuxième prénom</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Prénom</translation>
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
        <translation>Lieu-dit</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Workplace</source>
        <translation>Lieu de travail</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Téléphone professionnel</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Flag2</source>
        <translation>Marque 2</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nom complet</translation>
    </message>
    <message>
        <source>Address Block</source>
        <translation>Bloc d’adresse</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Formule d’appel</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>lettre</translation>
    </message>
</context>
<context>
    <name>MergeFields::Greeting</name>
    <message>
        <source>Dear Friend,</source>
        <translation>Bonjour,</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Bonjour %1,</translation>
    </message>
</context>
<context>
    <name>PersonalizedMenu</name>
    <message>
        <source>Expand</source>
        <translation>Déplier</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Bordeaux</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Bleu marine</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Sarcelle</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Couleur :</translation>
    </message>
</context>
<context>
    <name>PostgresEngine</name>
    <message>
        <source>Record %1%2</source>
        <translation>Fiche %1%2</translation>
    </message>
    <message>
        <source>The record%1</source>
        <translation>La fiche%1</translation>
    </message>
    <message>
        <source>%1 holds a NUL character in its field %2, which the server cannot store; nothing was written. Type the field&apos;s value anew in the book and try again</source>
        <translation>%1 contient dans son champ %2 un caractère NUL que le serveur ne peut pas stocker ; rien n’a été écrit. Retapez la valeur du champ dans le carnet et réessayez</translation>
    </message>
    <message>
        <source>%1 holds no table %2</source>
        <translation>%1 ne contient pas de table %2</translation>
    </message>
    <message>
        <source>Server books need Qt&apos;s PostgreSQL driver, which is not installed (Debian package libqt6sql6-psql)</source>
        <translation>Les carnets sur serveur ont besoin du pilote PostgreSQL de Qt, qui n’est pas installé (paquet Debian libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>you</source>
        <translation>vous</translation>
    </message>
    <message>
        <source>The server of %1 asks for the password of %2</source>
        <translation>Le serveur de %1 demande le mot de passe de %2</translation>
    </message>
    <message>
        <source>The server of %1 refused the password of %2; type it again</source>
        <translation>Le serveur de %1 a refusé le mot de passe de %2 ; tapez-le à nouveau</translation>
    </message>
    <message>
        <source>The server has no database &apos;%1&apos; (%2). Ask whoever keeps the server to create it, or check its name</source>
        <translation>Le serveur n’a pas de base « %1 » (%2). Demandez à la personne qui gère le serveur de la créer, ou vérifiez son nom</translation>
    </message>
    <message>
        <source>The server of %1 knows no user %2</source>
        <translation>Le serveur de %1 ne connaît pas l’utilisateur %2</translation>
    </message>
    <message>
        <source>The server of %1 cannot be reached: check that it is running and that the host and port are right</source>
        <translation>Le serveur de %1 est injoignable : vérifiez qu’il fonctionne et que l’hôte et le port sont justes</translation>
    </message>
    <message>
        <source>its table HomeAd has no record number (ID)</source>
        <translation>sa table HomeAd n’a pas de numéro de fiche (ID)</translation>
    </message>
    <message numerus="yes">
        <source>its table HomeAd lacks the column(s) %1</source>
        <translation>
            <numerusform>il manque à sa table HomeAd la colonne %1</numerusform>
            <numerusform>il manque à sa table HomeAd les colonnes %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection to the server of %1 is not open</source>
        <translation>La connexion au serveur de %1 n’est pas ouverte</translation>
    </message>
    <message>
        <source>The connection to the server of %1 was lost%2. Try again: the program connects anew</source>
        <translation>La connexion au serveur de %1 a été perdue%2. Réessayez : le programme se reconnecte</translation>
    </message>
    <message>
        <source>, so the change was not saved</source>
        <translation> ; la modification n’a donc pas été enregistrée</translation>
    </message>
    <message>
        <source>This record of %1 is being changed by another user; try again</source>
        <translation>Cette fiche de %1 est en cours de modification par un autre utilisateur ; réessayez</translation>
    </message>
    <message>
        <source>The server does not let %1 %2 %3</source>
        <translation>Le serveur ne permet pas à %1 de %2 %3</translation>
    </message>
    <message>
        <source>change</source>
        <translation>modifier</translation>
    </message>
    <message>
        <source>read</source>
        <translation>lire</translation>
    </message>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation>%1 ne contient pas de table HomeAd</translation>
    </message>
    <message>
        <source>A transaction on %1 is open already</source>
        <translation>Une transaction est déjà ouverte sur %1</translation>
    </message>
    <message>
        <source>The change to %1 was not saved: the server refused to finish it</source>
        <translation>La modification de %1 n’a pas été enregistrée : le serveur a refusé de la terminer</translation>
    </message>
</context>
<context>
    <name>PreparedReport</name>
    <message>
        <source>The file is not a saved report or is damaged</source>
        <translation>Le fichier n’est pas un rapport enregistré ou il est endommagé</translation>
    </message>
    <message>
        <source>The report was saved by a newer version of Varnel and cannot be read</source>
        <translation>Le rapport a été enregistré par une version plus récente de Varnel et ne peut pas être lu</translation>
    </message>
    <message>
        <source>Cannot write the report: %1</source>
        <translation>Impossible d’écrire le rapport : %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>Impossible de créer le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>Impossible d’écrire le fichier « %1 ». %2</translation>
    </message>
    <message>
        <source>a saved report</source>
        <translation>un rapport enregistré</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>--font takes a face and a size in points, such as &quot;Arial,12&quot;</source>
        <translation>--font demande une police et une taille en points, par exemple « Arial,12 »</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 demande %2</translation>
    </message>
    <message>
        <source>a letter</source>
        <translation>une lettre</translation>
    </message>
    <message>
        <source>--letter takes one letter from A to Z, or All</source>
        <translation>--letter demande une lettre de A à Z, ou All</translation>
    </message>
    <message>
        <source>a field name and a word</source>
        <translation>un nom de champ et un mot</translation>
    </message>
    <message>
        <source>a word after the field name</source>
        <translation>un mot après le nom de champ</translation>
    </message>
    <message>
        <source>The book has no field &quot;%1&quot;</source>
        <translation>Le carnet n’a pas de champ « %1 »</translation>
    </message>
    <message>
        <source>a face and a size</source>
        <translation>une police et une taille</translation>
    </message>
    <message>
        <source>a letter file</source>
        <translation>un fichier de lettre</translation>
    </message>
    <message>
        <source>--body needs a letter file</source>
        <translation>--body demande un fichier de lettre</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Option inconnue %1</translation>
    </message>
    <message>
        <source>--letter and --search cannot be used together</source>
        <translation>--letter et --search ne peuvent pas être utilisés ensemble</translation>
    </message>
    <message>
        <source>--not goes with --search</source>
        <translation>--not va avec --search</translation>
    </message>
    <message>
        <source>Expected BOOK LAYOUT OUT.pdf</source>
        <translation>Attendu : BOOK LAYOUT OUT.pdf</translation>
    </message>
    <message>
        <source>%1 is damaged RTF (byte %2: %3)</source>
        <translation>%1 est du RTF endommagé (octet %2 : %3)</translation>
    </message>
    <message>
        <source>Letter body: %1</source>
        <translation>Corps de la lettre : %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;</source>
        <translation>Mise en page inconnue « </translation>
    </message>
    <message>
        <source>&quot;; the layouts are: </source>
        <translation> » ; les mises en page sont : </translation>
    </message>
    <message>
        <source>--font goes with the label layouts only</source>
        <translation>--font ne va qu’avec les mises en page d’étiquettes</translation>
    </message>
    <message>
        <source>The %1 layout needs --body LETTER.rtf</source>
        <translation>La mise en page %1 demande --body LETTER.rtf</translation>
    </message>
    <message>
        <source>--body goes with the letters layout</source>
        <translation>--body va avec la mise en page letters</translation>
    </message>
    <message>
        <source>Address book &quot;%1&quot; not found</source>
        <translation>Carnet d’adresses « %1 » introuvable</translation>
    </message>
    <message>
        <source>The selection is empty; no page was written</source>
        <translation>La sélection est vide ; aucune page n’a été écrite</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la sortie standard</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3</source>
        <translation>%1 demande un nombre de %2 à %3</translation>
    </message>
    <message>
        <source>a label product or template file</source>
        <translation>un produit d’étiquettes ou un fichier de modèles</translation>
    </message>
    <message>
        <source>a label number</source>
        <translation>un numéro d’étiquette</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>un nombre de copies</translation>
    </message>
    <message>
        <source>an envelope size</source>
        <translation>un format d’enveloppe</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un fichier</translation>
    </message>
    <message>
        <source>country or stored</source>
        <translation>country ou stored</translation>
    </message>
    <message>
        <source>--address-format takes country or stored</source>
        <translation>--address-format demande country ou stored</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>un dossier</translation>
    </message>
    <message>
        <source>--split needs a folder</source>
        <translation>--split demande un dossier</translation>
    </message>
    <message>
        <source>a pattern of fields</source>
        <translation>un modèle de champs</translation>
    </message>
    <message>
        <source>--name goes with --split</source>
        <translation>--name va avec --split</translation>
    </message>
    <message>
        <source>Expected BOOK letters --split FOLDER, without OUT.pdf</source>
        <translation>Attendu : BOOK letters --split FOLDER, sans OUT.pdf</translation>
    </message>
    <message>
        <source>--split goes with the letters layout</source>
        <translation>--split va avec la mise en page letters</translation>
    </message>
    <message>
        <source>The selection is empty; no letter was written</source>
        <translation>La sélection est vide ; aucune lettre n’a été écrite</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 holds %2 already; no letter was written</source>
        <translation>%1 contient déjà %2 ; aucune lettre n’a été écrite</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) written to %1</source>
        <translation>
            <numerusform>%n lettre écrite dans %1</numerusform>
            <numerusform>%n lettres écrites dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goes with the %2 layout</source>
        <translation>%1 va avec la mise en page %2</translation>
    </message>
    <message>
        <source>The labels layout needs --sheet, such as --sheet &quot;Avery 5160&quot;</source>
        <translation>La mise en page labels demande --sheet, par exemple --sheet &quot;Avery 5160&quot;</translation>
    </message>
    <message>
        <source>The envelopes layout needs --size, such as --size DL</source>
        <translation>La mise en page envelopes demande --size, par exemple --size DL</translation>
    </message>
    <message>
        <source>--address-format goes with the label and envelope layouts</source>
        <translation>--address-format va avec les mises en page d’étiquettes et d’enveloppes</translation>
    </message>
    <message>
        <source>%1 holds no label product that can be used</source>
        <translation>%1 ne contient aucun produit d’étiquettes utilisable</translation>
    </message>
    <message>
        <source>No label product &quot;%1&quot; is known (%2 products in %3). gLabels&apos; library of label products comes with Debian&apos;s glabels-data package; a template file may be given instead</source>
        <translation>Aucun produit d’étiquettes « %1 » n’est connu (%2 produits dans %3). La bibliothèque de produits d’étiquettes de gLabels est fournie par le paquet Debian glabels-data ; un fichier de modèles peut être donné à la place</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n page écrite dans %1</numerusform>
            <numerusform>%n pages écrites dans %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is no envelope size; the sizes are %2, or WIDTHxHEIGHT in mm</source>
        <translation>--size : « %1 » n’est pas un format d’enveloppe ; les formats sont %2, ou LARGEURxHAUTEUR en mm</translation>
    </message>
    <message>
        <source>a return address</source>
        <translation>une adresse d’expéditeur</translation>
    </message>
    <message>
        <source>--first: %1 has %2 labels to a sheet</source>
        <translation>--first : %1 a %2 étiquettes par feuille</translation>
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
        <translation>Usage : varnel-print BOOK.vdf LAYOUT OUT.pdf [--letter X | --search FIELD WORD [--not]]
                    [--font &quot;FACE,SIZE&quot;]
                    [--body LETTER.rtf]
       varnel-print BOOK.vdf labels OUT.pdf --sheet &quot;BRAND PART&quot;|TEMPLATE.xml
                    [--first N] [--copies N] [--outline] [--address-format country|stored]
       varnel-print BOOK.vdf envelopes OUT.pdf --size SIZE [--return-address FILE]
                    [--address-format country|stored]
       varnel-print BOOK.vdf letters --split FOLDER [--name PATTERN] --body LETTER.rtf
                    [--letter X | --search FIELD WORD [--not]]

Applique une mise en page de rapport à un carnet d’adresses et écrit ses pages dans un fichier PDF.
  --letter X            les noms commençant par X (A à Z), ou All
  --search FIELD WORD   les fiches dont le champ FIELD contient WORD
  --not                 avec --search : celles dont FIELD ne contient pas WORD
  --font &quot;FACE,SIZE&quot;    la police des adresses des étiquettes, par exemple &quot;Arial,12&quot;
  --body LETTER.rtf     le corps de lettre de la mise en page letters (RTF ou texte brut)
  --sheet               le produit d’étiquettes, tel que le nomme la bibliothèque gLabels
                        (&quot;Avery 5160&quot;, &quot;Avery L7163&quot;), ou un fichier de modèles gLabels
  --first N             la première étiquette libre d’une feuille entamée, à partir de 1
  --copies N            étiquettes par personne, de 1 à 99
  --outline             dessine le contour de chaque étiquette, pour un essai sur papier ordinaire
  --size SIZE           DL, C4, C5, C6, C6/5, B4, B5, #10, #9, Monarch ou LARGEURxHAUTEUR mm
  --return-address FILE l’adresse de l’expéditeur, imprimée en haut à gauche de chaque enveloppe
  --address-format      country : chaque adresse dans la forme de son pays (mises en page
                        labels et envelopes) ; stored : les lignes telles que le carnet
                        les contient (mises en page labels-21, -16 et -14)
  --split FOLDER        les lettres en un fichier PDF par personne, dans FOLDER
  --name PATTERN        avec --split : les noms des fichiers, tirés des champs, par défaut
                        &quot;«Surname» «Firstname».pdf&quot;
Sans sélection, chaque fiche est imprimée, dans l’ordre des noms.
BOOK est un fichier de carnet ou un carnet sur serveur, postgresql://user@host:port/database ;
le mot de passe vient du fichier de mots de passe PostgreSQL (~/.pgpass) ou de PGPASSWORD.
OUT.pdf &quot;-&quot; écrit le PDF sur la sortie standard ; --body - lit la lettre sur
l’entrée standard. --quiet n’affiche que les erreurs ; --version donne la version.
Code de sortie : 0 fait, 1 refusé ou échoué, 2 mauvais usage.

Mises en page :
</translation>
    </message>
    <message>
        <source>address labels on any sheet of gLabels&apos; library (--sheet)</source>
        <translation>étiquettes d’adresse sur toute feuille de la bibliothèque gLabels (--sheet)</translation>
    </message>
    <message>
        <source>one envelope per person, laid across (--size)</source>
        <translation>une enveloppe par personne, à l’italienne (--size)</translation>
    </message>
    <message>
        <source>The letter has fields the address book does not have; they print as their names: %1</source>
        <translation>La lettre a des champs que le carnet d’adresses n’a pas ; ils s’impriment sous leur nom : %1</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>A file of that name is already there.</source>
        <translation>Un fichier de ce nom existe déjà.</translation>
    </message>
    <message>
        <source>Replace %1? %2</source>
        <translation>Remplacer %1 ? %2</translation>
    </message>
</context>
<context>
    <name>ReportExpression</name>
    <message>
        <source>empty expression</source>
        <translation>expression vide</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>« %1 » inattendu</translation>
    </message>
    <message>
        <source>Invalid expression &quot;%1&quot;: %2</source>
        <translation>Expression non valide « %1 » : %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>« %1 » attendu</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected before &apos;%2&apos;</source>
        <translation>« %1 » attendu avant « %2 »</translation>
    </message>
    <message>
        <source>&apos;]&apos; expected</source>
        <translation>« ] » attendu</translation>
    </message>
    <message>
        <source>empty field name</source>
        <translation>nom de champ vide</translation>
    </message>
    <message>
        <source>operand expected</source>
        <translation>opérande attendu</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>chaîne non terminée</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos;</source>
        <translation>fonction inconnue « %1 »</translation>
    </message>
    <message>
        <source>field name expected after &apos;%1.&apos;</source>
        <translation>nom de champ attendu après « %1. »</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>« %1 » n’est pas un entier valide</translation>
    </message>
    <message>
        <source>Unknown data set &apos;%1&apos;</source>
        <translation>Ensemble de données inconnu « %1 »</translation>
    </message>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1 : champ « %2 » introuvable</translation>
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>the phone list, one line per person</source>
        <translation>la liste téléphonique, une ligne par personne</translation>
    </message>
    <message>
        <source>address labels, 21 per A4 sheet (Avery L7160)</source>
        <translation>étiquettes d’adresse, 21 par feuille A4 (Avery L7160)</translation>
    </message>
    <message>
        <source>address labels, 16 per A4 sheet (Avery L7162)</source>
        <translation>étiquettes d’adresse, 16 par feuille A4 (Avery L7162)</translation>
    </message>
    <message>
        <source>address labels, 14 per A4 sheet</source>
        <translation>étiquettes d’adresse, 14 par feuille A4</translation>
    </message>
    <message>
        <source>Filofax pages, 10 entries per A4 sheet</source>
        <translation>pages Filofax, 10 entrées par feuille A4</translation>
    </message>
    <message>
        <source>A5 diary pages, 16 entries per A4 landscape sheet</source>
        <translation>pages d’agenda A5, 16 entrées par feuille A4 à l’italienne</translation>
    </message>
    <message>
        <source>the mail merge: one letter per person, the body from --body</source>
        <translation>le publipostage : une lettre par personne, le corps venant de --body</translation>
    </message>
    <message>
        <source>the birthday list: by month and day, with the age reached</source>
        <translation>la liste des anniversaires : par mois et par jour, avec l’âge atteint</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <source>Cannot create file &quot;%1&quot;</source>
        <translation>Impossible de créer le fichier « %1 »</translation>
    </message>
    <message>
        <source>The report has no page to export</source>
        <translation>Le rapport n’a aucune page à exporter</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;</source>
        <translation>Impossible d’écrire le fichier « %1 »</translation>
    </message>
</context>
<context>
    <name>ReportPrintDialog</name>
    <message>
        <source>Pages are numbers from 1 to %1, separated by commas, and runs such as 5-7.</source>
        <translation>Les pages sont des nombres de 1 à %1, séparés par des virgules, et des suites comme 5-7.</translation>
    </message>
</context>
<context>
    <name>RichTextFile</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Échec du chargement du flux</translation>
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Échec de l’enregistrement du flux</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>Impossible de créer le fichier %1</translation>
    </message>
    <message>
        <source>a letter</source>
        <translation>une lettre</translation>
    </message>
</context>
<context>
    <name>RowStore</name>
    <message>
        <source>The result is too large to hold</source>
        <translation>Le résultat est trop volumineux pour être gardé</translation>
    </message>
</context>
<context>
    <name>RpFilo2</name>
    <message>
        <source>T2: </source>
        <translation>T2 : </translation>
    </message>
</context>
<context>
    <name>RpPhoneList</name>
    <message>
        <source>Varnel Phone List</source>
        <translation>Liste téléphonique Varnel</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Tél. travail</translation>
    </message>
    <message>
        <source>email</source>
        <translation>courriel</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Page </translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>the data does not begin with &quot;{\rtf&quot;</source>
        <translation>les données ne commencent pas par « {\rtf »</translation>
    </message>
    <message>
        <source>the data ends after a backslash</source>
        <translation>les données se terminent après une barre oblique inverse</translation>
    </message>
    <message>
        <source>the first control word is not \rtf</source>
        <translation>le premier mot de contrôle n’est pas \rtf</translation>
    </message>
    <message>
        <source>\bin%1 runs past the end of the data</source>
        <translation>\bin%1 dépasse la fin des données</translation>
    </message>
    <message>
        <source>the data ends inside a \&apos; escape</source>
        <translation>les données se terminent au milieu d’un échappement \&apos;</translation>
    </message>
    <message>
        <source>\&apos; is not followed by two hexadecimal digits</source>
        <translation>\&apos; n’est pas suivi de deux chiffres hexadécimaux</translation>
    </message>
    <message>
        <source>the data ends with 1 group still open</source>
        <translation>les données se terminent avec 1 groupe encore ouvert</translation>
    </message>
    <message>
        <source>the data ends with %1 groups still open</source>
        <translation>les données se terminent avec %1 groupes encore ouverts</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the end of the document</source>
        <translation>« %1 » après la fin du document</translation>
    </message>
    <message>
        <source>groups are nested more than %1 deep</source>
        <translation>des groupes sont imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>&apos;}&apos; without a matching &apos;{&apos;</source>
        <translation>« } » sans « { » correspondant</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>it is a link to %1, and the program does not write through a link it did not make; put a file of your own in its place</source>
        <translation>c’est un lien vers %1, et le programme n’écrit pas à travers un lien qu’il n’a pas créé ; mettez à sa place un fichier à vous</translation>
    </message>
    <message>
        <source>it belongs to the user %1, and the program changes only files of the user running it</source>
        <translation>il appartient à l’utilisateur %1, et le programme ne modifie que les fichiers de l’utilisateur qui l’exécute</translation>
    </message>
    <message>
        <source>its folder belongs to the user %1, and the program makes files only in folders of the user running it</source>
        <translation>son dossier appartient à l’utilisateur %1, et le programme ne crée de fichiers que dans les dossiers de l’utilisateur qui l’exécute</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>&apos;%1&apos; is not a field of the address book; the fields are %2</source>
        <translation>« %1 » n’est pas un champ du carnet d’adresses ; les champs sont %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a letter from A to Z</source>
        <translation>« %1 » n’est pas une lettre de A à Z</translation>
    </message>
</context>
<context>
    <name>ServerBookDialog</name>
    <message>
        <source>Server name or address, or the folder of its socket</source>
        <translation>Nom ou adresse du serveur, ou dossier de sa socket</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Hôte :</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Port :</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base :</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Utilisateur :</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>No address book file is named in the connection string</source>
        <translation>La chaîne de connexion ne nomme aucun fichier de carnet d’adresses</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;</source>
        <translation>Fichier « %1 » introuvable</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file</source>
        <translation>« %1 » n’est pas un fichier de carnet d’adresses</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: you are not allowed to read it</source>
        <translation>« %1 » ne peut pas être ouvert : vous n’avez pas le droit de le lire</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>le fichier est en lecture seule</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be used after the journal beside it was applied. The book as it was before is kept as &apos;%2&apos;: open that copy</source>
        <translation>« %1 » est inutilisable après l’application du journal placé à côté. Le carnet tel qu’il était est gardé sous « %2 » : ouvrez cette copie</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file: it holds no table %2</source>
        <translation>« %1 » n’est pas un fichier de carnet d’adresses : il ne contient pas de table %2</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>son dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file
%2</source>
        <translation>« %1 » n’est pas un fichier de carnet d’adresses
%2</translation>
    </message>
    <message>
        <source>A journal &apos;%1&apos; lies beside &apos;%2&apos;. It holds changes that were not finished: the end of a save cut short, or a file from another book copied there. Applied, it may change or lose records</source>
        <translation>Un journal « %1 » se trouve à côté de « %2 ». Il contient des modifications inachevées : la fin d’un enregistrement interrompu, ou un fichier d’un autre carnet copié là. Appliqué, il peut modifier ou perdre des fiches</translation>
    </message>
    <message>
        <source>%1.

Apply it? A backup copy of the book as the file holds it is made first, as &apos;%2&apos;. No opens the book read-only without it</source>
        <translation>%1.

L’appliquer ? Une copie de sauvegarde du carnet tel que le fichier le contient est d’abord faite, sous « %2 ». Non ouvre le carnet en lecture seule sans lui</translation>
    </message>
    <message>
        <source>The backup copy &apos;%1&apos; could not be made, so the journal beside &apos;%2&apos; was not applied and the book was not opened</source>
        <translation>La copie de sauvegarde « %1 » n’a pas pu être faite ; le journal à côté de « %2 » n’a donc pas été appliqué et le carnet n’a pas été ouvert</translation>
    </message>
    <message>
        <source>the journal &apos;%1&apos; beside it was not applied</source>
        <translation>le journal « %1 » à côté n’a pas été appliqué</translation>
    </message>
    <message>
        <source>%1. It is left alone: the book is read as the file holds it and is not changed</source>
        <translation>%1. Il est laissé tel quel : le carnet est lu tel que le fichier le contient et n’est pas modifié</translation>
    </message>
    <message>
        <source>its %1 is a view made of other tables, not a table of its own%2</source>
        <translation>son %1 est une vue faite d’autres tables, pas une table à part entière%2</translation>
    </message>
    <message>
        <source> (with the triggers %1)</source>
        <translation> (avec les déclencheurs %1)</translation>
    </message>
    <message>
        <source>its table %1 has triggers of its own (%2) that would run with every change the program makes</source>
        <translation>sa table %1 a ses propres déclencheurs (%2), qui s’exécuteraient à chaque modification du programme</translation>
    </message>
    <message numerus="yes">
        <source>its table %1 lacks the column(s) %2</source>
        <translation>
            <numerusform>il manque à sa table %1 la colonne %2</numerusform>
            <numerusform>il manque à sa table %1 les colonnes %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its table %1 has no unique record number (%2), so a change to one record could reach others</source>
        <translation>sa table %1 n’a pas de numéro de fiche unique (%2) : une modification d’une fiche pourrait en toucher d’autres</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>Cannot read standard input</source>
        <translation>Impossible de lire l’entrée standard</translation>
    </message>
    <message>
        <source>Cannot write to standard output</source>
        <translation>Impossible d’écrire sur la sortie standard</translation>
    </message>
</context>
<context>
    <name>StatusCaptions</name>
    <message>
        <source>File in use:  </source>
        <translation>Fichier utilisé :  </translation>
    </message>
</context>
<context>
    <name>SyncBook</name>
    <message>
        <source>Cannot make the sync&apos;s lock beside %1</source>
        <translation>Impossible de créer le verrou de synchronisation à côté de %1</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the sync</source>
        <translation>Impossible de verrouiller %1 pour la synchronisation</translation>
    </message>
    <message>
        <source>Another sync of this book is still running</source>
        <translation>Une autre synchronisation de ce carnet est encore en cours</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source> needs a value</source>
        <translation> demande une valeur</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Option inconnue %1</translation>
    </message>
    <message>
        <source>sync takes a book and, to link it, a server&apos;s address</source>
        <translation>sync demande un carnet et, pour le lier, l’adresse d’un serveur</translation>
    </message>
    <message>
        <source>Usage: varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE] [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete] [--no-sync-token]
</source>
        <translation>Usage : varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE] [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete] [--no-sync-token]
</translation>
    </message>
    <message>
        <source>Applied, after a backup copy of the book.</source>
        <translation>Appliqué, après une copie de sauvegarde du carnet.</translation>
    </message>
    <message>
        <source>%1 is not linked to a contacts server: give the server&apos;s address (and --user) once to link it</source>
        <translation>%1 n’est lié à aucun serveur de contacts : donnez une fois l’adresse du serveur (et --user) pour le lier</translation>
    </message>
    <message>
        <source>Give the user name on the server with --user</source>
        <translation>Donnez le nom d’utilisateur sur le serveur avec --user</translation>
    </message>
    <message>
        <source>Cannot read the password file %1</source>
        <translation>Impossible de lire le fichier de mot de passe %1</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Mot de passe pour %1 : </translation>
    </message>
    <message>
        <source>No password: give --password-file, set VARNEL_DAV_PASSWORD, or run on a terminal</source>
        <translation>Pas de mot de passe : donnez --password-file, définissez VARNEL_DAV_PASSWORD, ou lancez dans un terminal</translation>
    </message>
    <message>
        <source>%1 holds several address books; give the one to link:</source>
        <translation>%1 contient plusieurs carnets d’adresses ; indiquez celui à lier :</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Lié à %1</translation>
    </message>
    <message>
        <source>Dry run: the link was not kept, and nothing was synced</source>
        <translation>Essai : le lien n’a pas été gardé, et rien n’a été synchronisé</translation>
    </message>
    <message>
        <source>Came in: %1</source>
        <translation>Reçues : %1</translation>
    </message>
    <message>
        <source>Went out: %1</source>
        <translation>Envoyées : %1</translation>
    </message>
    <message>
        <source>Deleted here: %1</source>
        <translation>Supprimées ici : %1</translation>
    </message>
    <message>
        <source>Deleted on the server: %1</source>
        <translation>Supprimées sur le serveur : %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflits : %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was changed on either side</source>
        <translation>Essai : rien n’a été modifié d’aucun côté</translation>
    </message>
    <message>
        <source>The book as it was before the journal was applied: %1</source>
        <translation>Le carnet tel qu’il était avant l’application du journal : %1</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Deuxième prénom</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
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
        <translation>Lieu-dit</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Workplace</source>
        <translation>Lieu de travail</translation>
    </message>
    <message>
        <source>Work telephone</source>
        <translation>Téléphone professionnel</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Marque 2</translation>
    </message>
    <message>
        <source>Changed here %1: %2: %3</source>
        <translation>Modifié ici %1 : %2 : %3</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server</source>
        <translation>Ce carnet n’est lié à aucun serveur de contacts</translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the book, as the server no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>Cette synchronisation supprimerait %1 des %n personne du carnet, que le serveur n’a plus ; rien n’a été fait. Synchronisez à nouveau en autorisant la suppression en masse si c’est voulu.</numerusform>
            <numerusform>Cette synchronisation supprimerait %1 des %n personnes du carnet, que le serveur n’a plus ; rien n’a été fait. Synchronisez à nouveau en autorisant la suppression en masse si c’est voulu.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the server&apos;s address book, as the book no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>Cette synchronisation supprimerait %1 des %n personne du carnet du serveur, que le carnet n’a plus ; rien n’a été fait. Synchronisez à nouveau en autorisant la suppression en masse si c’est voulu.</numerusform>
            <numerusform>Cette synchronisation supprimerait %1 des %n personnes du carnet du serveur, que le carnet n’a plus ; rien n’a été fait. Synchronisez à nouveau en autorisant la suppression en masse si c’est voulu.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a vCard (%2); left as it is</source>
        <translation>%1 : pas une vCard (%2) ; laissée telle quelle</translation>
    </message>
    <message>
        <source>%1: deleted here but changed on the server; kept</source>
        <translation>%1 : supprimée ici mais modifiée sur le serveur ; gardée</translation>
    </message>
    <message>
        <source>%1: changed on both sides (%2); the server&apos;s kept, ours in Notes</source>
        <translation>%1 : modifiée des deux côtés (%2) ; celle du serveur est gardée, la nôtre dans les notes</translation>
    </message>
    <message>
        <source>%1: different on both sides (%2); the server&apos;s kept, ours in Notes</source>
        <translation>%1 : différente des deux côtés (%2) ; celle du serveur est gardée, la nôtre dans les notes</translation>
    </message>
    <message>
        <source>%1: changed here but deleted on the server; kept and sent again</source>
        <translation>%1 : modifiée ici mais supprimée sur le serveur ; gardée et renvoyée</translation>
    </message>
    <message>
        <source>%1: the server already has a card at %2; left for the next sync</source>
        <translation>%1 : le serveur a déjà une carte à %2 ; laissée pour la prochaine synchronisation</translation>
    </message>
    <message>
        <source>%1: the card last synced cannot be read; not sent</source>
        <translation>%1 : la carte synchronisée en dernier est illisible ; non envoyée</translation>
    </message>
    <message>
        <source>%1: changed on the server during this sync; sync again to merge</source>
        <translation>%1 : modifiée sur le serveur pendant cette synchronisation ; synchronisez à nouveau pour fusionner</translation>
    </message>
    <message>
        <source>%1: changed on the server since the last sync, so not deleted there; sync again to bring it back</source>
        <translation>%1 : modifiée sur le serveur depuis la dernière synchronisation, donc pas supprimée là-bas ; synchronisez à nouveau pour la récupérer</translation>
    </message>
</context>
<context>
    <name>SyncPasswords</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>le trousseau de clés n’a pas répondu</translation>
    </message>
</context>
<context>
    <name>TRpDBText</name>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1 : champ « %2 » introuvable</translation>
    </message>
</context>
<context>
    <name>TRpStandardPreview</name>
    <message>
        <source>Saved reports (*.vrp *.VRP)</source>
        <translation>Rapports enregistrés (*.vrp *.VRP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Aperçu avant impression</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Voir la page entière</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>Ajuster à la largeur</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Première page</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Dernière page</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configuration de l’imprimante</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Charger</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Charger un rapport</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Page %1 sur %2</translation>
    </message>
    <message>
        <source>printing pages %1</source>
        <translation>impression de la page %1</translation>
    </message>
    <message>
        <source>printing pages %1-%2</source>
        <translation>impression des pages %1 à %2</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 exemplaires</translation>
    </message>
    <message>
        <source>printed landscape</source>
        <translation>imprimé en paysage</translation>
    </message>
    <message>
        <source>printed portrait</source>
        <translation>imprimé en portrait</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Enregistrer le rapport</translation>
    </message>
    <message>
        <source>Load report</source>
        <translation>Charger un rapport</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>Le fichier n’existe pas</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) took more than one page</source>
        <translation>
            <numerusform>%n lettre a pris plus d’une page</numerusform>
            <numerusform>%n lettres ont pris plus d’une page</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>Impossible d’ouvrir le fichier %1</translation>
    </message>
    <message>
        <source>%1, line %2: the file is not readable UTF-16 text</source>
        <translation>%1, ligne %2 : le fichier n’est pas du texte UTF-16 lisible</translation>
    </message>
    <message>
        <source>%1, line %2: the file holds binary data, not text</source>
        <translation>%1, ligne %2 : le fichier contient des données binaires, pas du texte</translation>
    </message>
</context>
<context>
    <name>TfmAddressFormat</name>
    <message>
        <source>Address Format</source>
        <translation>Format des adresses</translation>
    </message>
    <message>
        <source>Write the addresses on the 21, 16 and 14 per sheet labels in their country&apos;s form</source>
        <translation>Écrire les adresses des étiquettes à 21, 16 et 14 par feuille dans la forme de leur pays</translation>
    </message>
    <message>
        <source>In its country&apos;s form an address has its lines in the order, and its town and post code in the places, its postal service asks for (&quot;75002 PARIS&quot;, &quot;10115 Berlin&quot;, &quot;Springfield, IL 62704&quot;). The country is written in capitals on the last line, and left out for addresses in your own country. Varnel knows the forms of %1 countries; an address in another country is printed as the book holds it. Other label sheets and envelopes have their own choice in their windows.</source>
        <translation>Dans la forme de son pays, une adresse a ses lignes dans l’ordre, et sa ville et son code postal aux places, que demande sa poste (« 75002 PARIS », « 10115 Berlin », « Springfield, IL 62704 »). Le pays est écrit en capitales sur la dernière ligne, et omis pour les adresses de votre propre pays. Varnel connaît les formes de %1 pays ; une adresse d’un autre pays est imprimée telle que le carnet la contient. Les autres feuilles d’étiquettes et les enveloppes ont leur propre choix dans leurs fenêtres.</translation>
    </message>
    <message>
        <source>Your own &amp;country:</source>
        <translation>Votre &amp;pays :</translation>
    </message>
    <message>
        <source>Write the «Address Block» field of letters in its country&apos;s form</source>
        <translation>Écrire le champ «Bloc d’adresse» des lettres dans la forme du pays de l’adresse</translation>
    </message>
</context>
<context>
    <name>TfmCountyListEdit</name>
    <message>
        <source>Edit County Pick List</source>
        <translation>Modifier la liste des départements</translation>
    </message>
    <message>
        <source>Select here if amending or deleting a county name.</source>
        <translation>Choisissez ici pour modifier ou supprimer un département.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Supprimer l’élément</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Enter new County here</source>
        <translation>Saisissez ici un nouveau département</translation>
    </message>
    <message>
        <source>Enter new county name</source>
        <translation>Nom du nouveau département</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Ajouter à la liste</translation>
    </message>
    <message>
        <source>Adds new name to list above</source>
        <translation>Ajoute le nouveau nom à la liste ci-dessus</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>%1 could not be read in full. Replace it with the list shown here?</source>
        <translation>%1 n’a pas pu être lu en entier. Le remplacer par la liste affichée ici ?</translation>
    </message>
</context>
<context>
    <name>TfmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Thanks to 

Alasdair Penrose, for his programming books
Miriam Oakes and the Wirebridge Developer Pages,
for their guides and help pages
Beta-testers Colin Maybury, Sunita Rao, Gwen Tillotson
Fenwick Setup Tools, for the installation program
and Jo, for the patience and the tea.</source>
        <translation>Merci à 

Alasdair Penrose, pour ses livres de programmation
Miriam Oakes et les Wirebridge Developer Pages,
pour leurs guides et leurs pages d’aide
aux bêta-testeurs Colin Maybury, Sunita Rao, Gwen Tillotson
à Fenwick Setup Tools, pour le programme d’installation
et à Jo, pour la patience et le thé.</translation>
    </message>
</context>
<context>
    <name>TfmEnvelopes</name>
    <message>
        <source>Envelopes</source>
        <translation>Enveloppes</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Format personnalisé</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>by</source>
        <translation>sur</translation>
    </message>
    <message>
        <source>Print my &amp;return address at the top left:</source>
        <translation>Imprimer mon adresse d’&amp;expéditeur en haut à gauche :</translation>
    </message>
    <message>
        <source>Your name
Street
Town and post code</source>
        <translation>Votre nom
Rue
Code postal et ville</translation>
    </message>
    <message>
        <source>Write each address in its country&apos;s form</source>
        <translation>Écrire chaque adresse dans la forme de son pays</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>The envelopes are printed laid across, one a page. Most printers take them in the manual or envelope feed, printed side up and the short edge first, the flap on the left; your printer&apos;s manual says how it wants them. A test on plain paper, held against an envelope, shows where the address will fall.</source>
        <translation>Les enveloppes sont imprimées à l’italienne, une par page. La plupart des imprimantes les prennent par l’alimentation manuelle ou le bac à enveloppes, face imprimée vers le haut, petit côté en premier, rabat à gauche ; le manuel de votre imprimante dit comment elle les veut. Un essai sur papier ordinaire, posé contre une enveloppe, montre où tombera l’adresse.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>F&amp;ormat :</translation>
    </message>
    <message>
        <source>Custom size:</source>
        <translation>Format personnalisé :</translation>
    </message>
    <message>
        <source>Address font:</source>
        <translation>Police de l’adresse :</translation>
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
        <translation>POUR COMMENCER

Varnel est conçu pour être simple. Vous pouvez enregistrer, retrouver et utiliser vos données sans apprentissage préalable, et vous devriez vous y retrouver facilement.

Les instructions complètes, illustrées et avec index, sont dans le manuel. Choisissez Aide dans le menu Aide, ou appuyez sur F1, pour le lire.

Varnel 3 démarre avec une table d’exemple pour vous exercer : ajoutez, supprimez et cherchez des fiches et essayez les rapports, sans aucun risque pour vos propres données.

Les données de Varnel sont enregistrées dans un fichier se terminant par .vdf, qui est une base de données SQLite 3.


AMÉLIORATIONS

Vos remarques et suggestions constructives sont les bienvenues.

Écrivez-nous à comments@pennyford-software.example
Laissez un message sur notre site, www.pennyford-software.example
Ou écrivez à Pennyford Software, 7 Tanners Row, Ludlow SY8 4QX
</translation>
    </message>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Help Information</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>TfmHomeAddMain</name>
    <message>
        <source>Ed&amp;it</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Prénom</translation>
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
        <translation>Adr3 / Village</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Varnel 3</source>
        <translation>Varnel 3</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Insert new record into table</source>
        <translation>Ajouter une fiche à la table</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Cancel updates</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>Delete 1 row</source>
        <translation>Supprimer 1 ligne</translation>
    </message>
    <message>
        <source>   Surname</source>
        <translation>   Nom</translation>
    </message>
    <message>
        <source>Select by 1st letter of surname</source>
        <translation>Choisir par la première lettre du nom</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Première fiche</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Fiche précédente</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Fiche suivante</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernière fiche</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Enregistrer la modification</translation>
    </message>
    <message>
        <source>Record C&amp;ard</source>
        <translation>Fi&amp;che</translation>
    </message>
    <message>
        <source>Index Card for data entry</source>
        <translation>Fiche pour la saisie</translation>
    </message>
    <message>
        <source>EditCounty</source>
        <translation>Départements</translation>
    </message>
    <message>
        <source>Edit List of Counties</source>
        <translation>Modifier la liste des départements</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Ch&amp;ercher</translation>
    </message>
    <message>
        <source>Search &amp; Filter</source>
        <translation>Chercher et filtrer</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>Clears Search &amp; Shows all names again</source>
        <translation>Efface la recherche et montre de nouveau tous les noms</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Closes Application</source>
        <translation>Quitte le programme</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Opens new blank Table</source>
        <translation>Ouvre une nouvelle table vide</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Open existing table</source>
        <translation>Ouvrir une table existante</translation>
    </message>
    <message>
        <source>Open Server Book...</source>
        <translation>Ouvrir un carnet sur serveur...</translation>
    </message>
    <message>
        <source>Open an address book kept on a PostgreSQL server</source>
        <translation>Ouvrir un carnet d’adresses conservé sur un serveur PostgreSQL</translation>
    </message>
    <message>
        <source>Recent Books</source>
        <translation>Carnets récents</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Save table in new file</source>
        <translation>Enregistrer la table dans un nouveau fichier</translation>
    </message>
    <message>
        <source>Save As Server Book...</source>
        <translation>Enregistrer sur un serveur...</translation>
    </message>
    <message>
        <source>Copy the address book to a PostgreSQL server</source>
        <translation>Copier le carnet d’adresses sur un serveur PostgreSQL</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Fermer le fichier</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Bring in people from vCard, CSV or an older Access book</source>
        <translation>Importer des personnes depuis vCard, CSV ou un ancien carnet Access</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Write the people shown to vCard or CSV</source>
        <translation>Écrire les personnes affichées en vCard ou CSV</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Select start-up file</source>
        <translation>Choisir le fichier de démarrage</translation>
    </message>
    <message>
        <source>&amp;Printer Setup</source>
        <translation>Configuration de l’&amp;imprimante</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Recherche</translation>
    </message>
    <message>
        <source>O&amp;pen Search</source>
        <translation>&amp;Ouvrir la recherche</translation>
    </message>
    <message>
        <source>&amp;Clear Fillter</source>
        <translation>&amp;Effacer le filtre</translation>
    </message>
    <message>
        <source>Re&amp;ports</source>
        <translation>Ra&amp;pports</translation>
    </message>
    <message>
        <source>Selection of useful Reports</source>
        <translation>Choix de rapports utiles</translation>
    </message>
    <message>
        <source>Phone &amp;List</source>
        <translation>&amp;Liste téléphonique</translation>
    </message>
    <message>
        <source>&amp;Address Labels</source>
        <translation>Étiquettes d’&amp;adresse</translation>
    </message>
    <message>
        <source>21 per A4 sheet</source>
        <translation>21 par feuille A4</translation>
    </message>
    <message>
        <source>Avery L7160</source>
        <translation>Avery L7160</translation>
    </message>
    <message>
        <source>16 per A4 sheet</source>
        <translation>16 par feuille A4</translation>
    </message>
    <message>
        <source>Avery L7162</source>
        <translation>Avery L7162</translation>
    </message>
    <message>
        <source>14 per A4 sheet</source>
        <translation>14 par feuille A4</translation>
    </message>
    <message>
        <source>Set labels font</source>
        <translation>Police des étiquettes</translation>
    </message>
    <message>
        <source>&amp;FiloFax Pages</source>
        <translation>Pages &amp;Filofax</translation>
    </message>
    <message>
        <source>A&amp;5 Diary Pages</source>
        <translation>Pages d’agenda A&amp;5</translation>
    </message>
    <message>
        <source>&amp;Record Form </source>
        <translation>&amp;Formulaire </translation>
    </message>
    <message>
        <source>Alternative form for data entry</source>
        <translation>Autre formulaire de saisie</translation>
    </message>
    <message>
        <source>&amp;Mail Merge</source>
        <translation>Pu&amp;blipostage</translation>
    </message>
    <message>
        <source>Insert selected contacts for mailing</source>
        <translation>Insérer les contacts choisis dans un courrier</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <translation>Bloc-n&amp;otes</translation>
    </message>
    <message>
        <source>Opens Text Editor</source>
        <translation>Ouvre l’éditeur de texte</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Hel&amp;p Note</source>
        <translation>&amp;Note d’aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>No file to connect to. Please ensure Varnel.vdf and NewFile.vdfare present</source>
        <translation>Aucun fichier auquel se connecter. Vérifiez que Varnel.vdf et NewFile.vdf sont présents</translation>
    </message>
    <message>
        <source>Today : </source>
        <translation>Aujourd’hui : </translation>
    </message>
    <message>
        <source>You are about to delete a record</source>
        <translation>Vous allez supprimer une fiche</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer la fiche ?</translation>
    </message>
    <message>
        <source>%1 [read only]</source>
        <translation>%1 [lecture seule]</translation>
    </message>
    <message>
        <source>%1 — Varnel 3</source>
        <translation>%1 — Varnel 3</translation>
    </message>
    <message>
        <source>Delete %1 from the address book?</source>
        <translation>Supprimer %1 du carnet d’adresses ?</translation>
    </message>
    <message>
        <source>No address book is open. Open the book the people are to go into, then import them.</source>
        <translation>Aucun carnet d’adresses n’est ouvert. Ouvrez le carnet qui doit recevoir les personnes, puis importez-les.</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv *.tsv *.txt *.ldif *.ldi *.mdb *.vdf)</source>
        <translation>Contacts (*.vcf *.vcard *.csv *.tsv *.txt *.ldif *.ldi *.mdb *.vdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 is a database in the older Access format, but not an address book. Import people from one of its tables into %2?</source>
        <translation>%1 est une base de données dans l’ancien format Access, mais pas un carnet d’adresses. Importer des personnes d’une de ses tables dans %2 ?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 is an address book in the older Access format. Make a new address book from it, %2? The old file is not changed.</source>
        <translation>%1 est un carnet d’adresses dans l’ancien format Access. En faire un nouveau carnet, %2 ? L’ancien fichier n’est pas modifié.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the address book...</source>
        <translation>En attente qu’un autre programme libère le carnet d’adresses...</translation>
    </message>
    <message>
        <source>Varnel Data Files (*.vdf)</source>
        <translation>Fichiers Varnel (*.vdf)</translation>
    </message>
    <message>
        <source>Access Files (Varnel Format) (*.mdb)</source>
        <translation>Fichiers Access (format Varnel) (*.mdb)</translation>
    </message>
    <message>
        <source>Contacts to import (*.vcf *.vcard *.csv *.ldif)</source>
        <translation>Contacts à importer (*.vcf *.vcard *.csv *.ldif)</translation>
    </message>
    <message>
        <source>It is not an address book.</source>
        <translation>Ce n’est pas un carnet d’adresses.</translation>
    </message>
    <message>
        <source>Open Server Book</source>
        <translation>Ouvrir un carnet sur serveur</translation>
    </message>
    <message>
        <source>Save As Server Book</source>
        <translation>Enregistrer sur un serveur</translation>
    </message>
    <message>
        <source>%1 holds no address book yet. Make one there (the table HomeAd, nothing else)?</source>
        <translation>%1 ne contient pas encore de carnet d’adresses. En créer un (la table HomeAd, rien d’autre) ?</translation>
    </message>
    <message>
        <source>The password was not accepted. Password for %1:</source>
        <translation>Le mot de passe a été refusé. Mot de passe pour %1 :</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Mot de passe pour %1 :</translation>
    </message>
    <message>
        <source>No books yet</source>
        <translation>Aucun carnet pour l’instant</translation>
    </message>
    <message>
        <source>&amp;Remove Books That Are Gone</source>
        <translation>&amp;Retirer les carnets disparus</translation>
    </message>
    <message>
        <source>No address book is open.</source>
        <translation>Aucun carnet d’adresses n’est ouvert.</translation>
    </message>
    <message>
        <source>&amp;Birthdays...</source>
        <translation>&amp;Anniversaires...</translation>
    </message>
    <message>
        <source>Who has a birthday in the next thirty days, this month or any month</source>
        <translation>Qui a son anniversaire dans les trente prochains jours, ce mois-ci ou un autre mois</translation>
    </message>
    <message>
        <source>&amp;Duplicates...</source>
        <translation>&amp;Doublons...</translation>
    </message>
    <message>
        <source>Find people who are in the book twice and merge them</source>
        <translation>Trouver les personnes présentes deux fois dans le carnet et les fusionner</translation>
    </message>
    <message>
        <source>Other Label Sheet...</source>
        <translation>Autre feuille d’étiquettes...</translation>
    </message>
    <message>
        <source>Any label product of gLabels&apos; library</source>
        <translation>Tout produit d’étiquettes de la bibliothèque gLabels</translation>
    </message>
    <message>
        <source>&amp;Envelopes...</source>
        <translation>&amp;Enveloppes...</translation>
    </message>
    <message>
        <source>One envelope for each person</source>
        <translation>Une enveloppe pour chaque personne</translation>
    </message>
    <message>
        <source>Address F&amp;ormat...</source>
        <translation>F&amp;ormat des adresses...</translation>
    </message>
    <message>
        <source>Addresses in their country&apos;s form</source>
        <translation>Les adresses dans la forme de leur pays</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were copied into %1.</source>
        <translation>
            <numerusform>%n fiche a été copiée dans %1.</numerusform>
            <numerusform>%n fiches ont été copiées dans %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It holds %n person(s).</source>
        <translation>
            <numerusform>Il contient %n personne.</numerusform>
            <numerusform>Il contient %n personnes.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) copied to %2</source>
        <translation>
            <numerusform>%1 fiche sur %n copiée dans %2</numerusform>
            <numerusform>%1 fiches sur %n copiées dans %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted People...</source>
        <translation>Personnes supprimées...</translation>
    </message>
    <message>
        <source>People deleted in the last thirty days, to bring any of them back</source>
        <translation>Les personnes supprimées ces trente derniers jours, pour pouvoir les restaurer</translation>
    </message>
    <message>
        <source>&amp;Quick Search</source>
        <translation>Recherche &amp;rapide</translation>
    </message>
    <message>
        <source>Type in the box above the grid to find people as you type</source>
        <translation>Tapez dans la zone au-dessus de la grille pour trouver des personnes au fil de la frappe</translation>
    </message>
    <message>
        <source>Only the selected people</source>
        <translation>Seulement les personnes sélectionnées</translation>
    </message>
    <message>
        <source>Show only the rows picked with Ctrl- and Shift-click</source>
        <translation>Afficher seulement les lignes choisies par Ctrl-clic et Maj-clic</translation>
    </message>
    <message>
        <source>&amp;Birthday List</source>
        <translation>Liste des a&amp;nniversaires</translation>
    </message>
    <message>
        <source>The birthdays of the year, month by month, with the age reached</source>
        <translation>Les anniversaires de l’année, mois par mois, avec l’âge atteint</translation>
    </message>
    <message>
        <source>Find people: type part of a name, place, phone or e-mail</source>
        <translation>Trouver des personnes : tapez une partie d’un nom, lieu, téléphone ou e-mail</translation>
    </message>
    <message>
        <source>Shows the people whose fields hold every word typed|Shows the people whose fields hold every word typed; Esc shows everyone again</source>
        <translation>Affiche les personnes dont les champs contiennent chaque mot tapé|Affiche les personnes dont les champs contiennent chaque mot tapé ; Échap affiche de nouveau tout le monde</translation>
    </message>
    <message>
        <source>Find people</source>
        <translation>Trouver des personnes</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>Delete %1 people from the address book?</source>
        <translation>Supprimer %1 personnes du carnet d’adresses ?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Saisie</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Rien à annuler</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Annuler : %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Rétablir : %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Rien à rétablir</translation>
    </message>
</context>
<context>
    <name>TfmHomeForm</name>
    <message>
        <source>Varnel 3 Form View</source>
        <translation>Varnel 3 – Formulaire</translation>
    </message>
    <message>
        <source>You must complete this field</source>
        <translation>Ce champ doit être rempli</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Midname</source>
        <translation>2e prénom</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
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
        <translation>Village</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Pays</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tél.</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Suburb, ward, extra address line</source>
        <translation>Quartier, arrondissement, ligne d’adresse de plus</translation>
    </message>
    <message>
        <source>Name Address Phones</source>
        <translation>Nom, adresse, téléphones</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Use to select records for lists etc.</source>
        <translation>Sert à choisir des fiches pour des listes, etc.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source> Workplace</source>
        <translation> Lieu de travail</translation>
    </message>
    <message>
        <source> Work Tel</source>
        <translation> Tél. travail</translation>
    </message>
    <message>
        <source>Flags 1</source>
        <translation>Repère 1</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Repère 2</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Plus d’informations</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Première fiche</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Fiche précédente</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Fiche suivante</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Dernière fiche</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Insérer une fiche</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Supprimer la fiche</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Modifier la fiche</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Enregistrer la modification</translation>
    </message>
    <message>
        <source>Cancel edit</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer la fiche ?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TfmLabelSheets</name>
    <message>
        <source>Other Label Sheet</source>
        <translation>Autre feuille d’étiquettes</translation>
    </message>
    <message>
        <source>Brand, part number or description, such as 5160 or L7163</source>
        <translation>Marque, référence ou description, par exemple 5160 ou L7163</translation>
    </message>
    <message>
        <source>Any paper</source>
        <translation>Tout papier</translation>
    </message>
    <message>
        <source>Other sizes</source>
        <translation>Autres formats</translation>
    </message>
    <message>
        <source>Draw the outline of every label (a test print on plain paper)</source>
        <translation>Dessiner le contour de chaque étiquette (essai sur papier ordinaire)</translation>
    </message>
    <message>
        <source>Write each address in its country&apos;s form</source>
        <translation>Écrire chaque adresse dans la forme de son pays</translation>
    </message>
    <message>
        <source>No label products were found. gLabels&apos; library of label products comes with the glabels-data package (sudo apt install glabels-data); templates of your own go in ~/.config/libglabels/templates.</source>
        <translation>Aucun produit d’étiquettes n’a été trouvé. La bibliothèque de produits d’étiquettes de gLabels est fournie par le paquet glabels-data (sudo apt install glabels-data) ; vos propres modèles vont dans ~/.config/libglabels/templates.</translation>
    </message>
    <message>
        <source>Template files or products that could not be read are left out (%1); the tooltip names them.</source>
        <translation>Les fichiers de modèles ou produits illisibles sont laissés de côté (%1) ; l’infobulle les nomme.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Aperçu</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;First free label:</source>
        <translation>&amp;Première étiquette libre :</translation>
    </message>
    <message>
        <source>Labels for &amp;each person:</source>
        <translation>Étiquettes par per&amp;sonne :</translation>
    </message>
    <message>
        <source>Used lately</source>
        <translation>Utilisées récemment</translation>
    </message>
    <message>
        <source>No product matches.</source>
        <translation>Aucun produit ne correspond.</translation>
    </message>
    <message>
        <source>round, %1 mm across</source>
        <translation>ronde, %1 mm de diamètre</translation>
    </message>
    <message>
        <source>oval, %1 x %2 mm</source>
        <translation>ovale, %1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n label(s), %2, on %3.%4</source>
        <translation>
            <numerusform>%1 : %n étiquette, %2, sur %3.%4</numerusform>
            <numerusform>%1 : %n étiquettes, %2, sur %3.%4</numerusform>
        </translation>
    </message>
    <message>
        <source> The same as %1 %2.</source>
        <translation> Identique à %1 %2.</translation>
    </message>
</context>
<context>
    <name>TfmMailMergeEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Éditeur de texte</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Créer un fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open|Opens an existing file</source>
        <translation>Ouvrir|Ouvre un fichier existant</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Enregistrer le fichier</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Enregistrer sous|Enregistre le fichier sous un nouveau nom</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Couper|Coupe la sélection et la met dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copier|Copie la sélection dans le presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Coller|Insère le contenu du presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Font Change</source>
        <translation>Changer la &amp;police</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Italique</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>Enregistrer les modifications de %1 ?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <source>Test Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Rich Test Format *.rtf) (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>This letter holds pictures or objects, which the Text Editor cannot keep. They are left out here and in the merged letters, and saving the letter leaves them out of the file.</source>
        <translation>Cette lettre contient des images ou des objets que l’éditeur de texte ne peut pas garder. Ils sont omis ici et dans les lettres fusionnées, et l’enregistrement de la lettre les retire du fichier.</translation>
    </message>
    <message>
        <source>The Text Editor reads letters in Rich Text Format (RTF) and plain text. A word processor can save a letter as RTF: choose File &gt; Save As there and the type Rich Text Format (.rtf).</source>
        <translation>L’éditeur de texte lit les lettres en Rich Text Format (RTF) et en texte brut. Un traitement de texte peut enregistrer une lettre en RTF : choisissez-y Fichier &gt; Enregistrer sous et le type Rich Text Format (.rtf).</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Enregistrer sous</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertion</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Champ</translation>
    </message>
    <message>
        <source>This letter has fields that the address book does not have: %1. The merged letters print them as they stand here.</source>
        <translation>Cette lettre a des champs que le carnet d’adresses n’a pas : %1. Les lettres fusionnées les impriment tels qu’ils sont ici.</translation>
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
        <translation>Pour un publipostage, il vous faut un document et une liste choisie de noms (avec leurs adresses).

Si votre lettre a été écrite dans un traitement de texte, enregistrez-la au format Rich Text (.rtf) dans un dossier où vous la retrouverez, et ouvrez-la avec le bouton Document. Vous pouvez aussi écrire le document ici, mais c’est un éditeur simple qui n’offre peut-être pas tout ce dont vous avez besoin.

Choisissez les personnes avec le bouton Choisir les noms, qui ouvre la recherche : elle réduit la liste aux noms ou aux lieux voulus. Par exemple, pour écrire à tous vos clients d’une ville, tapez les premiers chiffres de son code postal et choisissez le champ PostCode dans la liste.

Si les noms viennent de plusieurs régions, imprimez-les en plusieurs fois, en cherchant chaque fois la ville ou le code postal voulu ; cela aide aussi au tri pour la distribution.

Quand la liste de noms et le document sont prêts, cliquez sur le bouton Fusionner pour voir un aperçu des lettres telles qu’elles seront imprimées, puis imprimez-les de là.

Si vous devez ajuster les marges, etc., n’imprimez qu’une seule feuille.</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Helpful Information</source>
        <translation>Informations utiles</translation>
    </message>
</context>
<context>
    <name>TfmMailMergeSetup</name>
    <message>
        <source>Varnel Mail Merge</source>
        <translation>Varnel – Publipostage</translation>
    </message>
    <message>
        <source>Setup Mail Merge</source>
        <translation>Préparer le publipostage</translation>
    </message>
    <message>
        <source>Select, edit or create letter:</source>
        <translation>Choisir, modifier ou créer la lettre :</translation>
    </message>
    <message>
        <source>Select names &amp; addresses:</source>
        <translation>Choisir les noms et adresses :</translation>
    </message>
    <message>
        <source>Preview Merged Report:</source>
        <translation>Aperçu des lettres fusionnées :</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Document</translation>
    </message>
    <message>
        <source>&amp;Select Names</source>
        <translation>Choisir les &amp;noms</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Fu&amp;sionner</translation>
    </message>
    <message>
        <source>Match Font</source>
        <translation>Harmoniser la police</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Dear Firstname Surname,</source>
        <translation>Bonjour Prénom Nom,</translation>
    </message>
    <message>
        <source>Dear Firstname,</source>
        <translation>Bonjour Prénom,</translation>
    </message>
    <message>
        <source>A line of my own:</source>
        <translation>Une ligne à moi :</translation>
    </message>
    <message>
        <source>Hello «Firstname»!</source>
        <translation>Bonjour «Firstname» !</translation>
    </message>
    <message>
        <source>Salutation of my own</source>
        <translation>Formule d’appel personnelle</translation>
    </message>
    <message>
        <source>Salutation:</source>
        <translation>Formule d’appel :</translation>
    </message>
    <message>
        <source>Without a name:</source>
        <translation>Sans nom :</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinataires</translation>
    </message>
</context>
<context>
    <name>TfmMailRp</name>
    <message>
        <source>Dear</source>
        <translation>Bonjour</translation>
    </message>
    <message>
        <source>Mail Merged</source>
        <translation>Lettres fusionnées</translation>
    </message>
    <message>
        <source>Save as separate PDFs...</source>
        <translation>Enregistrer en PDF séparés...</translation>
    </message>
    <message>
        <source>Save as separate PDFs</source>
        <translation>Enregistrer en PDF séparés</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Fichiers PDF (*.pdf)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>et %1 autres</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files are in %1 already:</source>
        <translation>
            <numerusform>%n des fichiers est déjà dans %1 :</numerusform>
            <numerusform>%n des fichiers sont déjà dans %1 :</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>Les remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) saved in %1, one file each.</source>
        <translation>
            <numerusform>%n lettre enregistrée dans %1.</numerusform>
            <numerusform>%n lettres enregistrées dans %1, un fichier chacune.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfmPrintProgress</name>
    <message>
        <source>Printing progress</source>
        <translation>Progression de l’impression</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1%  Completed</source>
        <translation>%1 %  terminé</translation>
    </message>
</context>
<context>
    <name>TfmRecCard</name>
    <message>
        <source>Record Card</source>
        <translation>Fiche</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Prénom</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>2e prénom</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Village</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ville</translation>
    </message>
    <message>
        <source>County / State</source>
        <translation>Département</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>Code postal</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Portable</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Courriel</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notes :</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Repère</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Repère 2</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Anniversaire</translation>
    </message>
    <message>
        <source>Work place</source>
        <translation>Travail</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Tél. travail</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Précédent</translation>
    </message>
    <message>
        <source>+ New Record</source>
        <translation>+ Nouvelle</translation>
    </message>
    <message>
        <source>- Delete Record</source>
        <translation>- Supprimer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Suivant &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>You are about to delete a record</source>
        <translation>Vous allez supprimer une fiche</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address, so no message is started</source>
        <translation>« %1 » n’est pas une adresse électronique ; aucun message n’est commencé</translation>
    </message>
</context>
<context>
    <name>TfmSQLSearchDialog</name>
    <message>
        <source>Varnel 3 SQL Search</source>
        <translation>Varnel 3 – Recherche SQL</translation>
    </message>
    <message>
        <source>Select field to search in :</source>
        <translation>Champ où chercher :</translation>
    </message>
    <message>
        <source>Enter Word or part-word :</source>
        <translation>Mot ou début de mot :</translation>
    </message>
    <message>
        <source>NOT Search</source>
        <translation>Recherche SAUF</translation>
    </message>
    <message>
        <source>Check to EXCLUDE a word from filtered table</source>
        <translation>Cocher pour EXCLURE un mot de la table filtrée</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Shows all names</source>
        <translation>Montre tous les noms</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Starts search</source>
        <translation>Lance la recherche</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>A&amp;nnuler</translation>
    </message>
    <message>
        <source>Cancels entry &amp; closes this box</source>
        <translation>Annule la saisie et ferme cette fenêtre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;ide</translation>
    </message>
    <message>
        <source>Please select a field first</source>
        <translation>Choisissez d’abord un champ</translation>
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
        <translation>Informations utiles</translation>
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
        <translation>AIDE DE LA RECHERCHE

1. Choisissez d’abord dans la liste le champ où chercher. Pour trouver des personnes selon leur lieu de résidence, prenez le champ Town ou PostCode, ou celui qui convient le mieux à ce que vous cherchez.

2. « Tapez le mot dans la case ci-dessous. » Puis appuyez sur OK. Par exemple, pour trouver tout le monde dans une zone, choisissez PostCode et tapez le début des codes postaux de la zone, par exemple SL7.

3. N’importe quelle partie du mot suffit ; inutile de taper le mot entier. Majuscules et minuscules ne comptent pas : taper « Jo » montre tous les noms contenant « Jo », comme John, Joan et Bijou. Dans le mot, % remplace toute suite de caractères et _ un seul caractère.

4. Pour obtenir une table ou un rapport qui laisse des personnes de côté, par exemple tous ceux qui ont un certain nom ou une certaine marque, cochez la case NOT Search. Les fiches dont le champ est vide sont laissées de côté dans tous les cas.

5. La table ne montre alors que les fiches choisies, et tous les rapports utilisent la même sélection : cherchez par exemple dans le champ County, et imprimez des étiquettes d’adresse pour les seules personnes de ce département. Réinitialiser montre à nouveau tout le monde.

6. Marquage : mettez une courte marque dans le champ Flag des personnes qui vont ensemble, puis cherchez-la dans le champ Flag. Il est alors facile d’imprimer pour ce seul groupe, par exemple des étiquettes pour un envoi groupé ou pour vos cartes de Noël.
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
        <translation>Base de données pour la maison ou le bureau</translation>
    </message>
    <message>
        <source>developed by</source>
        <translation>développé par</translation>
    </message>
    <message>
        <source>Harriet Calloway of Pennyford Software, Ludlow, Shropshire. Version 3</source>
        <translation>Harriet Calloway, de Pennyford Software, Ludlow, Shropshire. Version 3</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Remerciements</translation>
    </message>
</context>
<context>
    <name>TfmStartOptions</name>
    <message>
        <source>Simple to use database for home or office
Store details of your friends, relatives, colleagues, customers, members
Find, sort, group; produce reports, labels and more.
</source>
        <translation>Base de données simple pour la maison ou le bureau
Conservez les coordonnées de vos amis, parents, collègues, clients, membres
Cherchez, triez, regroupez ; rapports, étiquettes et plus encore.
</translation>
    </message>
    <message>
        <source>un-check this box if you don&apos;t want to see the sample Varnel table at start-up.</source>
        <translation>décochez cette case pour ne plus voir la table d’exemple de Varnel au démarrage.</translation>
    </message>
    <message>
        <source>un-check this to stop seeing this window at start-up.</source>
        <translation>décochez pour ne plus voir cette fenêtre au démarrage.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The person could not be kept among the deleted people, so was not deleted: %1</source>
        <translation>La personne n’a pas pu être gardée parmi les personnes supprimées ; elle n’a donc pas été supprimée : %1</translation>
    </message>
    <message>
        <source>The deleted person could not be taken out of the trash</source>
        <translation>La personne supprimée n’a pas pu être retirée de la corbeille</translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>trash takes one book
</source>
        <translation>trash demande un carnet
</translation>
    </message>
    <message>
        <source>restore takes a book and the numbers of the people to bring back
</source>
        <translation>restore demande un carnet et les numéros des personnes à restaurer
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>%1, card %2 (line %3)</source>
        <translation>%1, carte %2 (ligne %3)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, ligne %2</translation>
    </message>
    <message>
        <source>this is not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation>ceci ne fait partie d’aucune carte (une carte commence par BEGIN:VCARD)</translation>
    </message>
    <message>
        <source>a comment</source>
        <translation>un commentaire</translation>
    </message>
    <message>
        <source>not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation>ne fait partie d’aucune carte (une carte commence par BEGIN:VCARD)</translation>
    </message>
    <message>
        <source>this line cannot be read (it has no &apos;:&apos;): %1</source>
        <translation>cette ligne ne peut pas être lue (elle n’a pas de « : ») : %1</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD (the file may be cut short)</source>
        <translation>la carte %1 n’a pas de END:VCARD (le fichier est peut-être tronqué)</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>le fichier ne contient aucune carte</translation>
    </message>
</context>
<context>
    <name>VarnelApp</name>
    <message>
        <source>No one is ticked, so there is no letter to print.</source>
        <translation>Personne n’est coché : il n’y a donc aucune lettre à imprimer.</translation>
    </message>
</context>
</TS>
