<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>BookCommand</name>
    <message numerus="yes">
        <source>... and %n more value(s) cut
</source>
        <translation>
            <numerusform>... and %n more value cut
</numerusform>
            <numerusform>... and %n more values cut
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing written (%n record(s) would be added,</source>
        <translation>
            <numerusform>Dry run: nothing written (%n record would be added,</numerusform>
            <numerusform>Dry run: nothing written (%n records would be added,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated)</source>
        <translation>
            <numerusform>%n updated)</numerusform>
            <numerusform>%n updated)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BookTransfer</name>
    <message numerus="yes">
        <source>The copy holds %1 where %n record(s) were read; it is not complete, so nothing was kept</source>
        <translation>
            <numerusform>The copy holds %1 where %n record was read; it is not complete, so nothing was kept</numerusform>
            <numerusform>The copy holds %1 where %n records were read; it is not complete, so nothing was kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 already holds %n record(s); a book is copied only into an empty one</source>
        <translation>
            <numerusform>%1 already holds %n record; a book is copied only into an empty one</numerusform>
            <numerusform>%1 already holds %n records; a book is copied only into an empty one</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CountyListFile</name>
    <message numerus="yes">
        <source>Line(s) %1 of %2 could not be read (a NUL byte or a broken character) and are left out of the pick list. The file stays as it is unless you confirm replacing it in the county list editor</source>
        <translation>
            <numerusform>Line %1 of %2 could not be read (a NUL byte or a broken character) and is left out of the pick list. The file stays as it is unless you confirm replacing it in the county list editor</numerusform>
            <numerusform>Lines %1 of %2 could not be read (a NUL byte or a broken character) and are left out of the pick list. The file stays as it is unless you confirm replacing it in the county list editor</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DuplicatesWindow</name>
    <message numerus="yes">
        <source>%1 (%n record(s))</source>
        <translation>
            <numerusform>%1 (%n record)</numerusform>
            <numerusform>%1 (%n records)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps the first record with the values ticked and removes the other %n record(s);</source>
        <translation>
            <numerusform>Merge keeps the first record with the values ticked and removes the other %n record;</numerusform>
            <numerusform>Merge keeps the first record with the values ticked and removes the other %n records;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes will hold %n line(s), so that nothing is lost.</source>
        <translation>
            <numerusform>Notes will hold %n line, so that nothing is lost.</numerusform>
            <numerusform>Notes will hold %n lines, so that nothing is lost.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message numerus="yes">
        <source>Wrote %n record(s) to %1.</source>
        <translation>
            <numerusform>Wrote %n record to %1.</numerusform>
            <numerusform>Wrote %n records to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Wrote the birthdays of %n people to %1.</source>
        <translation>
            <numerusform>Wrote the birthday of %n person to %1.</numerusform>
            <numerusform>Wrote the birthdays of %n people to %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message numerus="yes">
        <source>%1 cannot be imported as it stands: %n place(s) in it cannot be read (listed). Nothing will be written.</source>
        <translation>
            <numerusform>%1 cannot be imported as it stands: %n place in it cannot be read (listed). Nothing will be written.</numerusform>
            <numerusform>%1 cannot be imported as it stands: %n places in it cannot be read (listed). Nothing will be written.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be added to %1.</source>
        <translation>
            <numerusform>%n record will be added to %1.</numerusform>
            <numerusform>%n records will be added to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) are longer than their field: the field gets what fits, Notes the whole value.</source>
        <translation>
            <numerusform>%n value is longer than its field: the field gets what fits, Notes the whole value.</numerusform>
            <numerusform>%n values are longer than their field: the field gets what fits, Notes the whole value.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) cannot be read and are skipped (listed).</source>
        <translation>
            <numerusform>%n line cannot be read and is skipped (listed).</numerusform>
            <numerusform>%n lines cannot be read and are skipped (listed).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n record(s).</source>
        <translation>
            <numerusform>Updated %n record.</numerusform>
            <numerusform>Updated %n records.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1.</source>
        <translation>
            <numerusform>Added %n record to %1.</numerusform>
            <numerusform>Added %n records to %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1;</source>
        <translation>
            <numerusform>Added %n record to %1;</numerusform>
            <numerusform>Added %n records to %1;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) were kept whole in Notes.</source>
        <translation>
            <numerusform>%n value was kept whole in Notes.</numerusform>
            <numerusform>%n values were kept whole in Notes.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PostgresEngine</name>
    <message numerus="yes">
        <source>its table HomeAd lacks the column(s) %1</source>
        <translation>
            <numerusform>its table HomeAd lacks the column %1</numerusform>
            <numerusform>its table HomeAd lacks the columns %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message numerus="yes">
        <source>%n letter(s) written to %1</source>
        <translation>
            <numerusform>%n letter written to %1</numerusform>
            <numerusform>%n letters written to %1</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n page written to %1</numerusform>
            <numerusform>%n pages written to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message numerus="yes">
        <source>its table %1 lacks the column(s) %2</source>
        <translation>
            <numerusform>its table %1 lacks the column %2</numerusform>
            <numerusform>its table %1 lacks the columns %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the book, as the server no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>This sync would delete %1 of the %n people in the book, as the server no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</numerusform>
            <numerusform>This sync would delete %1 of the %n people in the book, as the server no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the server&apos;s address book, as the book no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>This sync would delete %1 of the %n people in the server&apos;s address book, as the book no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</numerusform>
            <numerusform>This sync would delete %1 of the %n people in the server&apos;s address book, as the book no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TRpStandardPreview</name>
    <message numerus="yes">
        <source>%n letter(s) took more than one page</source>
        <translation>
            <numerusform>%n letter took more than one page</numerusform>
            <numerusform>%n letters took more than one page</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfmHomeAddMain</name>
    <message numerus="yes">
        <source>%n record(s) were copied into %1.</source>
        <translation>
            <numerusform>%n record was copied into %1.</numerusform>
            <numerusform>%n records were copied into %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It holds %n person(s).</source>
        <translation>
            <numerusform>It holds %n person.</numerusform>
            <numerusform>It holds %n people.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) copied to %2</source>
        <translation>
            <numerusform>%1 of %n record copied to %2</numerusform>
            <numerusform>%1 of %n records copied to %2</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfmLabelSheets</name>
    <message numerus="yes">
        <source>%1: %n label(s), %2, on %3.%4</source>
        <translation>
            <numerusform>%1: %n label, %2, on %3.%4</numerusform>
            <numerusform>%1: %n labels, %2, on %3.%4</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfmMailRp</name>
    <message numerus="yes">
        <source>%n of the files are in %1 already:</source>
        <translation>
            <numerusform>%n of the files is in %1 already:</numerusform>
            <numerusform>%n of the files are in %1 already:</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) saved in %1, one file each.</source>
        <translation>
            <numerusform>%n letter saved in %1.</numerusform>
            <numerusform>%n letters saved in %1, one file each.</numerusform>
        </translation>
    </message>
</context>
</TS>
