<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AccessBook</name>
    <message>
        <source>Cannot start reading %1</source>
        <translation>No se puede empezar a leer %1</translation>
    </message>
    <message>
        <source>the Access library reported more than %1 problems</source>
        <translation>la biblioteca de Access informó de más de %1 problemas</translation>
    </message>
    <message>
        <source>it gave more than %1 MB of text</source>
        <translation>produjo más de %1 MB de texto</translation>
    </message>
    <message>
        <source>reading it took more than %1 seconds</source>
        <translation>leerlo tardó más de %1 segundos</translation>
    </message>
    <message>
        <source>reading it took more than %1 MB of memory</source>
        <translation>leerlo necesitó más de %1 MB de memoria</translation>
    </message>
    <message>
        <source>the Access library failed on it (signal %1)</source>
        <translation>la biblioteca de Access falló con él (señal %1)</translation>
    </message>
    <message>
        <source>the Access library failed on it</source>
        <translation>la biblioteca de Access falló con él</translation>
    </message>
    <message>
        <source>reading was stopped when the Access library had reported more than %1 problems, the first: &quot;%2&quot;</source>
        <translation>se detuvo la lectura cuando la biblioteca de Access había informado de más de %1 problemas, el primero: «%2»</translation>
    </message>
    <message>
        <source>the Access library reported a problem: &quot;%1&quot;</source>
        <translation>la biblioteca de Access informó de un problema: «%1»</translation>
    </message>
    <message>
        <source>the Access library reported %1 problems, the first: &quot;%2&quot;</source>
        <translation>la biblioteca de Access informó de %1 problemas, el primero: «%2»</translation>
    </message>
    <message>
        <source>%1 is not a database in the Access format</source>
        <translation>%1 no es una base de datos en formato Access</translation>
    </message>
    <message>
        <source>%1 cannot be read as it stands: it ends inside a page, as a file cut short does (%2 bytes)</source>
        <translation>%1 no se puede leer tal como está: termina en mitad de una página, como un archivo cortado (%2 bytes)</translation>
    </message>
    <message>
        <source>%1 is of a later Access version than Jet 3 or 4, which cannot be read</source>
        <translation>%1 es de una versión de Access posterior a Jet 3 o 4, que no se puede leer</translation>
    </message>
    <message>
        <source>%1 cannot be read: its list of tables is damaged</source>
        <translation>%1 no se puede leer: su lista de tablas está dañada</translation>
    </message>
    <message>
        <source>%1 cannot be read as it stands: its list of tables is damaged</source>
        <translation>%1 no se puede leer tal como está: su lista de tablas está dañada</translation>
    </message>
    <message>
        <source>%1 cannot be read: it is damaged or of an Access version that cannot be read</source>
        <translation>%1 no se puede leer: está dañado o es de una versión de Access que no se puede leer</translation>
    </message>
    <message>
        <source>%1 holds no table %2; its tables are %3</source>
        <translation>%1 no contiene ninguna tabla %2; sus tablas son %3</translation>
    </message>
    <message>
        <source>the Access library read its pages over and over</source>
        <translation>la biblioteca de Access leyó sus páginas una y otra vez</translation>
    </message>
    <message>
        <source>%1, table %2 cannot be read as it stands</source>
        <translation>%1, la tabla %2 no se puede leer tal como está</translation>
    </message>
    <message>
        <source>. Nothing is read from it.</source>
        <translation>. No se lee nada de él.</translation>
    </message>
    <message>
        <source>%1, table %2</source>
        <translation>%1, tabla %2</translation>
    </message>
    <message>
        <source>a value is longer than %1 MB and cannot be read whole</source>
        <translation>un valor ocupa más de %1 MB y no se puede leer entero</translation>
    </message>
    <message>
        <source>%1, table %2, row %3</source>
        <translation>%1, tabla %2, fila %3</translation>
    </message>
</context>
<context>
    <name>BirthdayList</name>
    <message>
        <source>Birthdays: Field &apos;%1&apos; not found</source>
        <translation>Cumpleaños: no se encuentra el campo «%1»</translation>
    </message>
    <message>
        <source>Birthday List %1</source>
        <translation>Lista de cumpleaños %1</translation>
    </message>
    <message>
        <source>Birthday List</source>
        <translation>Lista de cumpleaños</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Día</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Born</source>
        <translation>Nacimiento</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
</context>
<context>
    <name>BirthdaysWindow</name>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Age</source>
        <translation>Edad</translation>
    </message>
    <message>
        <source>Birthdays</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Birthdays in the next 30 days</source>
        <translation>Cumpleaños de los próximos 30 días</translation>
    </message>
    <message>
        <source>Birthdays this month</source>
        <translation>Cumpleaños de este mes</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mes</translation>
    </message>
    <message>
        <source>&amp;Month:</source>
        <translation>&amp;Mes:</translation>
    </message>
    <message>
        <source>Birthdays of the month chosen</source>
        <translation>Cumpleaños del mes elegido</translation>
    </message>
    <message>
        <source>&amp;Next 30 days</source>
        <translation>&amp;Próximos 30 días</translation>
    </message>
    <message>
        <source>&amp;This month</source>
        <translation>&amp;Este mes</translation>
    </message>
    <message>
        <source>&amp;By month</source>
        <translation>P&amp;or mes</translation>
    </message>
    <message>
        <source>Today, %1</source>
        <translation>Hoy, %1</translation>
    </message>
    <message>
        <source>Tomorrow, %1</source>
        <translation>Mañana, %1</translation>
    </message>
    <message>
        <source>Nobody</source>
        <translation>Nadie</translation>
    </message>
</context>
<context>
    <name>BookAddress</name>
    <message>
        <source>A &quot;/&quot; in a user name or password is written %2F in an address</source>
        <translation>Una «/» en un nombre de usuario o contraseña se escribe %2F en una dirección</translation>
    </message>
    <message>
        <source>The value of %1 may not hold a &quot;;&quot;</source>
        <translation>El valor de %1 no puede contener «;»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server address; write it as postgresql://user@host:port/database</source>
        <translation>«%1» no es una dirección de servidor; escríbala como postgresql://usuario@host:puerto/base</translation>
    </message>
    <message>
        <source>A password typed into an address on the command line can be seen by other users of this computer (for example with ps). Keep it in ~/.pgpass instead, and leave it out of the address</source>
        <translation>Una contraseña escrita en una dirección en la línea de órdenes la pueden ver otros usuarios de este equipo (por ejemplo con ps). Guárdela en ~/.pgpass y déjela fuera de la dirección</translation>
    </message>
</context>
<context>
    <name>BookCommand</name>
    <message>
        <source> needs a value</source>
        <translation> necesita un valor</translation>
    </message>
    <message>
        <source>--dates is dmy or mdy</source>
        <translation>--dates es dmy o mdy</translation>
    </message>
    <message>
        <source>--vcard-version is 3 or 4</source>
        <translation>--vcard-version es 3 o 4</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opción desconocida %1</translation>
    </message>
    <message>
        <source>%1 takes two files</source>
        <translation>%1 necesita dos archivos</translation>
    </message>
    <message>
        <source>A journal &apos;%1&apos; lies beside &apos;%2&apos;; it is left alone, and the book is copied as its file holds it
</source>
        <translation>Junto a «%2» hay un diario «%1»; se deja como está, y la libreta se copia tal como la guarda su archivo
</translation>
    </message>
    <message>
        <source>Records read: %1 from %2
Records written: %3 to %4
</source>
        <translation>Registros leídos: %1 de %2
Registros escritos: %3 en %4
</translation>
    </message>
    <message>
        <source>New: %1
</source>
        <translation>Nuevos: %1
</translation>
    </message>
    <message>
        <source>Already here and identical, left out: %1
</source>
        <translation>Ya presentes e idénticos, omitidos: %1
</translation>
    </message>
    <message>
        <source>Already here but different: %1
</source>
        <translation>Ya presentes pero distintos: %1
</translation>
    </message>
    <message>
        <source>updated</source>
        <translation>actualizados</translation>
    </message>
    <message>
        <source>added as new</source>
        <translation>añadidos como nuevos</translation>
    </message>
    <message>
        <source>skipped</source>
        <translation>omitidos</translation>
    </message>
    <message>
        <source>  %1: %2 (differs in %3): %4
</source>
        <translation>  %1: %2 (difiere en %3): %4
</translation>
    </message>
    <message>
        <source>  ... and %1 more
</source>
        <translation>  ... y %1 más
</translation>
    </message>
    <message>
        <source>Dates such as 03/04/1970 read as %1 (%2)
</source>
        <translation>Fechas como 03/04/1970 leídas como %1 (%2)
</translation>
    </message>
    <message>
        <source>--dates</source>
        <translation>--dates</translation>
    </message>
    <message>
        <source>the file&apos;s own dates</source>
        <translation>las fechas del propio archivo</translation>
    </message>
    <message>
        <source>your locale; --dates changes it</source>
        <translation>su configuración regional; --dates lo cambia</translation>
    </message>
    <message>
        <source>Records read: %1
</source>
        <translation>Registros leídos: %1
</translation>
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1: %2
</source>
        <translation>Recortado, guardado entero en Notas: %1: %2
</translation>
    </message>
    <message>
        <source>Skipped: %1: %2
</source>
        <translation>Omitido: %1: %2
</translation>
    </message>
    <message>
        <source>Nothing was imported: %1 cannot be read as it stands
</source>
        <translation>No se importó nada: %1 no se puede leer tal como está
</translation>
    </message>
    <message>
        <source>Records written: %1
</source>
        <translation>Registros escritos: %1
</translation>
    </message>
    <message>
        <source>Records updated: %1
</source>
        <translation>Registros actualizados: %1
</translation>
    </message>
    <message>
        <source>--letter takes one letter A to Z</source>
        <translation>--letter necesita una letra de la A a la Z</translation>
    </message>
    <message>
        <source>Records written: %1 to %2
</source>
        <translation>Registros escritos: %1 en %2
</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>Unknown command %1</source>
        <translation>Orden desconocida %1</translation>
    </message>
    <message>
        <source>convert takes two books, not &quot;-&quot;</source>
        <translation>convert necesita dos libretas, no «-»</translation>
    </message>
    <message>
        <source>Cut, kept whole in Notes: %1
</source>
        <translation>Recortado, guardado entero en Notas: %1
</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more value(s) cut
</source>
        <translation>
            <numerusform>... y %n valor más recortado
</numerusform>
            <numerusform>... y %n valores más recortados
</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Dry run: nothing written (%n record(s) would be added,</source>
        <translation>
            <numerusform>Prueba: no se escribió nada (se añadiría %n registro,</numerusform>
            <numerusform>Prueba: no se escribió nada (se añadirían %n registros,</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n updated)</source>
        <translation>
            <numerusform>%n actualizado)</numerusform>
            <numerusform>%n actualizados)</numerusform>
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
        <translation>Uso:
  varnel-book import BOOK.vdf FILE [--format vcard|csv|ldif|access] [--table NAME]
                     [--map FIELD=COLUMN,...] [--dates dmy|mdy]
                     [--on-match skip|update|add] [--dry-run]
                     (una persona que la libreta ya tiene, pero distinta, se omite,
                     o actualiza el registro de la libreta, o se añade como nueva;
                     una idéntica siempre se deja fuera)
  varnel-book export BOOK.vdf OUT [--format vcard|csv|ldif|ics] [--vcard-version 3|4]
                     [--letter X | --search FIELD WORD [--not]]
                     (ics: los cumpleaños, como eventos anuales que acepta un calendario)
  varnel-book duplicates BOOK
                     (los duplicados probables, una persona por línea, una línea
                     en blanco entre grupos)
  varnel-book convert OLD.vdf NEW.vdf
  varnel-book convert FROM TO   (un archivo de libreta y una libreta en servidor
                     postgresql://user@host:port/database, en cualquier sentido)
  varnel-book trash BOOK   (las personas eliminadas en los últimos 30 días: número,
                     fecha y hora, nombre, ciudad y UID, una por línea)
  varnel-book restore BOOK NUMBER...   (recupera esas personas)
  varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE]
                     [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete]
                     [--no-sync-token]
                     (con URL, enlaza la libreta a una libreta de direcciones CardDAV;
                     siempre la sincroniza en los dos sentidos; la contraseña sale del
                     archivo, si no de VARNEL_DAV_PASSWORD, y si no se pide)
  varnel-book --version | --help
FILE &quot;-&quot; lee la entrada estándar, OUT &quot;-&quot; escribe en la salida estándar.
--quiet no muestra nada salvo los errores. Estado de salida: 0 hecho, 1 rechazado
o fallido, 2 uso incorrecto.
</translation>
    </message>
    <message>
        <source>%1 takes one book</source>
        <translation>%1 necesita una libreta</translation>
    </message>
    <message>
        <source>Birthdays written: %1 to %2
</source>
        <translation>Cumpleaños escritos: %1 en %2
</translation>
    </message>
    <message>
        <source>duplicates takes a book, not &quot;-&quot;</source>
        <translation>duplicates necesita una libreta, no «-»</translation>
    </message>
    <message>
        <source>ID %1: %2</source>
        <translation>ID %1: %2</translation>
    </message>
    <message>
        <source>No likely duplicates in %1
</source>
        <translation>No hay duplicados probables en %1
</translation>
    </message>
</context>
<context>
    <name>BookConnection</name>
    <message>
        <source>Cannot change the connection string of an open connection</source>
        <translation>No se puede cambiar la cadena de conexión de una conexión abierta</translation>
    </message>
    <message>
        <source>The address book engine is not available</source>
        <translation>El motor de libretas de direcciones no está disponible</translation>
    </message>
    <message>
        <source>No address book file is named in the connection string</source>
        <translation>La cadena de conexión no nombra ningún archivo de libreta de direcciones</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is opened read-only: %2. Its records can be read and printed but not changed; save a copy with File &gt; Save As to change them</source>
        <translation>«%1» está abierta solo para lectura: %2. Sus registros se pueden leer e imprimir, pero no cambiar; guarde una copia con Archivo &gt; Guardar como para cambiarlos</translation>
    </message>
    <message>
        <source>The statement is empty</source>
        <translation>La consulta está vacía</translation>
    </message>
    <message>
        <source>This record cannot be changed: the selection holds no row key</source>
        <translation>Este registro no se puede cambiar: la selección no contiene clave de fila</translation>
    </message>
    <message>
        <source>its header cannot be read</source>
        <translation>no se puede leer su cabecera</translation>
    </message>
    <message>
        <source>its header is not a database&apos;s</source>
        <translation>su cabecera no es la de una base de datos</translation>
    </message>
    <message>
        <source>its header is damaged</source>
        <translation>su cabecera está dañada</translation>
    </message>
    <message>
        <source>its size does not match its header</source>
        <translation>su tamaño no coincide con su cabecera</translation>
    </message>
    <message>
        <source>%1 is in the book already: another record holds the UID %2</source>
        <translation>%1 ya está en la libreta: otro registro tiene el UID %2</translation>
    </message>
    <message>
        <source>This book keeps no deleted people</source>
        <translation>Esta libreta no guarda personas eliminadas</translation>
    </message>
    <message>
        <source>No deleted person has the number %1</source>
        <translation>Ninguna persona eliminada tiene el número %1</translation>
    </message>
    <message>
        <source>The rows of &apos;%1&apos; came in another order at a second reading</source>
        <translation>Las filas de «%1» llegaron en otro orden en una segunda lectura</translation>
    </message>
</context>
<context>
    <name>BookCopy</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1</source>
        <translation>No se puede escribir el archivo %1</translation>
    </message>
    <message>
        <source>The copy of %1 did not read back whole, so it was not kept. Try again</source>
        <translation>La copia de %1 no se pudo releer entera, así que no se guardó. Vuelva a intentarlo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; exists already; choose a new file name</source>
        <translation>«%1» ya existe; elija un nombre de archivo nuevo</translation>
    </message>
    <message>
        <source>The new book %1 did not read back whole, so it was not kept. Try again</source>
        <translation>La libreta nueva %1 no se pudo releer entera, así que no se guardó. Vuelva a intentarlo</translation>
    </message>
</context>
<context>
    <name>BookHistory</name>
    <message>
        <source>New Record %1</source>
        <translation>Registro nuevo %1</translation>
    </message>
    <message>
        <source>Restore of %1</source>
        <translation>Restauración de %1</translation>
    </message>
    <message>
        <source>Change to %1</source>
        <translation>Cambio en %1</translation>
    </message>
    <message>
        <source>Delete of %1</source>
        <translation>Eliminación de %1</translation>
    </message>
    <message>
        <source>Merge of %1 people</source>
        <translation>Combinación de %1 personas</translation>
    </message>
    <message>
        <source>Import of %1 people</source>
        <translation>Importación de %1 personas</translation>
    </message>
    <message>
        <source>Delete of %1 people</source>
        <translation>Eliminación de %1 personas</translation>
    </message>
    <message>
        <source>%1 changes</source>
        <translation>%1 cambios</translation>
    </message>
</context>
<context>
    <name>BookQuery</name>
    <message>
        <source>Cannot perform this operation on a closed dataset</source>
        <translation>No se puede realizar esta operación en un conjunto de datos cerrado</translation>
    </message>
    <message>
        <source>Cannot perform this operation on an empty dataset</source>
        <translation>No se puede realizar esta operación en un conjunto de datos vacío</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>«%1» no es una fecha y hora válida</translation>
    </message>
    <message>
        <source>Field index out of range</source>
        <translation>Índice de campo fuera de rango</translation>
    </message>
    <message>
        <source>HomeQuery: Field &apos;%1&apos; not found</source>
        <translation>HomeQuery: no se encuentra el campo «%1»</translation>
    </message>
    <message>
        <source>Cannot modify a read-only field</source>
        <translation>No se puede modificar un campo de solo lectura</translation>
    </message>
</context>
<context>
    <name>BookTransfer</name>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation>%1 no contiene la tabla HomeAd</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a blank address book</source>
        <translation>«%1» no es una libreta de direcciones en blanco</translation>
    </message>
    <message numerus="yes">
        <source>The copy holds %1 where %n record(s) were read; it is not complete, so nothing was kept</source>
        <translation>
            <numerusform>La copia contiene %1 cuando se leyó %n registro; no está completa, así que no se guardó nada</numerusform>
            <numerusform>La copia contiene %1 cuando se leyeron %n registros; no está completa, así que no se guardó nada</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 already holds %n record(s); a book is copied only into an empty one</source>
        <translation>
            <numerusform>%1 ya contiene %n registro; una libreta solo se copia en una vacía</numerusform>
            <numerusform>%1 ya contiene %n registros; una libreta solo se copia en una vacía</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ColumnMapping</name>
    <message>
        <source>&apos;%1&apos; is not a field of the address book; the fields are %2</source>
        <translation>«%1» no es un campo de la libreta; los campos son %2</translation>
    </message>
    <message>
        <source>The input has no column &apos;%1&apos;; its columns are %2</source>
        <translation>La entrada no tiene la columna «%1»; sus columnas son %2</translation>
    </message>
</context>
<context>
    <name>ColumnTitles</name>
    <message>
        <source>(a line in Notes)</source>
        <translation>(una línea en Notas)</translation>
    </message>
    <message>
        <source>(left out)</source>
        <translation>(omitido)</translation>
    </message>
    <message>
        <source>(placed by its type)</source>
        <translation>(colocado según su tipo)</translation>
    </message>
    <message>
        <source>(the type of its values)</source>
        <translation>(el tipo de sus valores)</translation>
    </message>
    <message>
        <source>(whole name, split when the parts are empty)</source>
        <translation>(nombre completo, dividido cuando las partes están vacías)</translation>
    </message>
    <message>
        <source>(house number, joined to the street)</source>
        <translation>(número, unido a la calle)</translation>
    </message>
    <message>
        <source>(year of the birthday)</source>
        <translation>(año del cumpleaños)</translation>
    </message>
    <message>
        <source>(month of the birthday)</source>
        <translation>(mes del cumpleaños)</translation>
    </message>
    <message>
        <source>(day of the birthday)</source>
        <translation>(día del cumpleaños)</translation>
    </message>
    <message>
        <source>(a Title line in Notes)</source>
        <translation>(una línea «Título» en Notas)</translation>
    </message>
    <message>
        <source>(a Suffix line in Notes)</source>
        <translation>(una línea «Sufijo» en Notas)</translation>
    </message>
    <message>
        <source>(work address: street)</source>
        <translation>(dirección del trabajo: calle)</translation>
    </message>
    <message>
        <source>(work address: second line)</source>
        <translation>(dirección del trabajo: segunda línea)</translation>
    </message>
    <message>
        <source>(work address: town)</source>
        <translation>(dirección del trabajo: ciudad)</translation>
    </message>
    <message>
        <source>(work address: region)</source>
        <translation>(dirección del trabajo: región)</translation>
    </message>
    <message>
        <source>(work address: post code)</source>
        <translation>(dirección del trabajo: código postal)</translation>
    </message>
    <message>
        <source>(work address: country)</source>
        <translation>(dirección del trabajo: país)</translation>
    </message>
</context>
<context>
    <name>ContactChecks</name>
    <message>
        <source>&quot;%1&quot; does not look like an e-mail address</source>
        <translation>«%1» no parece una dirección de correo</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a phone number</source>
        <translation>«%1» no puede ser un número de teléfono</translation>
    </message>
</context>
<context>
    <name>ContactsServerDialog</name>
    <message>
        <source>Contacts Server</source>
        <translation>Servidor de contactos</translation>
    </message>
    <message>
        <source>cloud.example.org, or the address book&apos;s own address</source>
        <translation>cloud.example.org, o la dirección de la propia libreta de direcciones</translation>
    </message>
    <message>
        <source> minutes</source>
        <translation> minutos</translation>
    </message>
    <message>
        <source>only when asked</source>
        <translation>solo cuando se pida</translation>
    </message>
    <message>
        <source>&amp;Server:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;User name:</source>
        <translation>&amp;Usuario:</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>C&amp;ontraseña:</translation>
    </message>
    <message>
        <source>Sync &amp;every:</source>
        <translation>Sincronizar &amp;cada:</translation>
    </message>
    <message>
        <source>&amp;Trust this certificate, and only this one</source>
        <translation>Con&amp;fiar en este certificado, y solo en este</translation>
    </message>
    <message>
        <source>&amp;Link</source>
        <translation>&amp;Enlazar</translation>
    </message>
    <message>
        <source>U&amp;nlink</source>
        <translation>&amp;Quitar enlace</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server.</source>
        <translation>Esta libreta no está enlazada a ningún servidor de contactos.</translation>
    </message>
    <message>
        <source>This book is linked to %1 as %2.</source>
        <translation>Esta libreta está enlazada a %1 como %2.</translation>
    </message>
    <message>
        <source>Give the server&apos;s address and your user name on it.</source>
        <translation>Indique la dirección del servidor y su nombre de usuario en él.</translation>
    </message>
    <message>
        <source>Give your password on the server.</source>
        <translation>Indique su contraseña en el servidor.</translation>
    </message>
    <message>
        <source>Looking for your address books...</source>
        <translation>Buscando sus libretas de direcciones...</translation>
    </message>
    <message>
        <source>The server&apos;s certificate is not one the system trusts. Its SHA-256 fingerprint is
%1
Trust it only if the server&apos;s owner confirms this fingerprint.</source>
        <translation>El certificado del servidor no es de los que el sistema considera de confianza. Su huella SHA-256 es
%1
Confíe en él solo si el dueño del servidor confirma esta huella.</translation>
    </message>
    <message>
        <source>Not linked: the server&apos;s certificate is not trusted.</source>
        <translation>Sin enlazar: el certificado del servidor no es de confianza.</translation>
    </message>
    <message>
        <source>Not linked: %1</source>
        <translation>Sin enlazar: %1</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The server holds %1 address books: pick the one to keep in step with this book, then Link.</source>
        <translation>El servidor contiene %1 libretas de direcciones: elija la que se mantendrá al día con esta libreta y pulse Enlazar.</translation>
    </message>
    <message>
        <source>The password is kept in the desktop&apos;s keyring.</source>
        <translation>La contraseña se guarda en el llavero del escritorio.</translation>
    </message>
    <message>
        <source>No keyring took the password (%1): it is kept until Varnel closes and asked again at the next start.</source>
        <translation>Ningún llavero aceptó la contraseña (%1): se conserva hasta que Varnel se cierre y se volverá a pedir en el próximo inicio.</translation>
    </message>
    <message>
        <source>Linked. %1</source>
        <translation>Enlazada. %1</translation>
    </message>
    <message>
        <source>Unlink this book from %1? Its people stay in the book, and on the server.</source>
        <translation>¿Quitar el enlace de esta libreta con %1? Sus personas se quedan en la libreta y en el servidor.</translation>
    </message>
    <message>
        <source>Unlinked.</source>
        <translation>Enlace quitado.</translation>
    </message>
</context>
<context>
    <name>ContactsSync</name>
    <message>
        <source>Contacts Server...</source>
        <translation>Servidor de contactos...</translation>
    </message>
    <message>
        <source>Keep this book in step with the contacts on a phone or in the cloud (CardDAV)</source>
        <translation>Mantener esta libreta al día con los contactos de un teléfono o de la nube (CardDAV)</translation>
    </message>
    <message>
        <source>Sync Now</source>
        <translation>Sincronizar ahora</translation>
    </message>
    <message>
        <source>Sync this book with its contacts server now</source>
        <translation>Sincronizar ahora esta libreta con su servidor de contactos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop the sync; what was done so far stays done on both sides</source>
        <translation>Detener la sincronización; lo hecho hasta ahora queda hecho en los dos lados</translation>
    </message>
    <message>
        <source>Cancelling the sync...</source>
        <translation>Cancelando la sincronización...</translation>
    </message>
    <message>
        <source>Syncing: %1 of %2</source>
        <translation>Sincronizando: %1 de %2</translation>
    </message>
    <message>
        <source>Syncing...</source>
        <translation>Sincronizando...</translation>
    </message>
    <message>
        <source>Not linked to a contacts server</source>
        <translation>Sin enlace a un servidor de contactos</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server: link it with File &gt; Contacts Server...</source>
        <translation>Esta libreta no está enlazada a ningún servidor de contactos: enlácela con Archivo &gt; Servidor de contactos...</translation>
    </message>
    <message>
        <source>Not synced: no password for %1</source>
        <translation>Sin sincronizar: no hay contraseña para %1</translation>
    </message>
    <message>
        <source>Password of %1 on %2</source>
        <translation>Contraseña de %1 en %2</translation>
    </message>
    <message>
        <source>Sync cancelled %1</source>
        <translation>Sincronización cancelada a las %1</translation>
    </message>
    <message>
        <source>Sync failed %1: %2</source>
        <translation>La sincronización falló a las %1: %2</translation>
    </message>
    <message>
        <source>Synced %1: %2 in, %3 out</source>
        <translation>Sincronizada a las %1: %2 recibidos, %3 enviados</translation>
    </message>
    <message>
        <source>, conflicts: %1</source>
        <translation>, conflictos: %1</translation>
    </message>
    <message>
        <source>, problems: %1</source>
        <translation>, problemas: %1</translation>
    </message>
    <message>
        <source>Came in:</source>
        <translation>Recibidos:</translation>
    </message>
    <message>
        <source>Went out:</source>
        <translation>Enviados:</translation>
    </message>
    <message>
        <source>Deleted here:</source>
        <translation>Eliminados aquí:</translation>
    </message>
    <message>
        <source>Deleted on the server:</source>
        <translation>Eliminados en el servidor:</translation>
    </message>
    <message>
        <source>Conflicts:</source>
        <translation>Conflictos:</translation>
    </message>
    <message>
        <source>Problems:</source>
        <translation>Problemas:</translation>
    </message>
    <message>
        <source>Syncing before Varnel closes...</source>
        <translation>Sincronizando antes de que Varnel se cierre...</translation>
    </message>
</context>
<context>
    <name>CountyListFile</name>
    <message>
        <source>%1 more</source>
        <translation>%1 más</translation>
    </message>
    <message>
        <source> and </source>
        <translation> y </translation>
    </message>
    <message>
        <source>a county list</source>
        <translation>una lista de provincias</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message numerus="yes">
        <source>Line(s) %1 of %2 could not be read (a NUL byte or a broken character) and are left out of the pick list. The file stays as it is unless you confirm replacing it in the county list editor</source>
        <translation>
            <numerusform>La línea %1 de %2 no se pudo leer (un byte NUL o un carácter roto) y queda fuera de la lista. El archivo sigue como está salvo que confirme reemplazarlo en el editor de provincias</numerusform>
            <numerusform>Las líneas %1 de %2 no se pudieron leer (un byte NUL o un carácter roto) y quedan fuera de la lista. El archivo sigue como está salvo que confirme reemplazarlo en el editor de provincias</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CsvReader</name>
    <message>
        <source>%1, line 1</source>
        <translation>%1, línea 1</translation>
    </message>
    <message>
        <source>the file is empty; it needs a first row of column titles</source>
        <translation>el archivo está vacío; necesita una primera fila con los títulos de las columnas</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>a stray quote in column %1 (a value with quotes must be in quotes, its quotes doubled)</source>
        <translation>unas comillas sueltas en la columna %1 (un valor con comillas debe ir entre comillas, con las suyas dobladas)</translation>
    </message>
    <message>
        <source>a stray quote in column %1: text follows the closing quote</source>
        <translation>unas comillas sueltas en la columna %1: hay texto tras las comillas de cierre</translation>
    </message>
    <message>
        <source>a quoted value that begins on this line never ends (a stray quote, or the file is cut short)</source>
        <translation>un valor entre comillas que empieza en esta línea no termina nunca (unas comillas sueltas, o el archivo está cortado)</translation>
    </message>
</context>
<context>
    <name>DBEdit</name>
    <message>
        <source>Warning</source>
        <translation>Aviso</translation>
    </message>
</context>
<context>
    <name>DavClient</name>
    <message>
        <source>The server&apos;s certificate is not trusted (%1). Its SHA-256 fingerprint is %2; trust that certificate only if its owner confirms that fingerprint.</source>
        <translation>El certificado del servidor no es de confianza (%1). Su huella SHA-256 es %2; confíe en ese certificado solo si su dueño confirma esa huella.</translation>
    </message>
    <message>
        <source>The server did not answer within %1 seconds</source>
        <translation>El servidor no respondió en %1 segundos</translation>
    </message>
    <message>
        <source>The server&apos;s answer is larger than %1 MiB and was refused</source>
        <translation>La respuesta del servidor ocupa más de %1 MiB y se rechazó</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1: the server refused the user name or password (401)</source>
        <translation>%1: el servidor rechazó el usuario o la contraseña (401)</translation>
    </message>
    <message>
        <source>%1: the server does not allow this (403)</source>
        <translation>%1: el servidor no lo permite (403)</translation>
    </message>
    <message>
        <source>%1: the server has nothing at this address (404)</source>
        <translation>%1: el servidor no tiene nada en esta dirección (404)</translation>
    </message>
    <message>
        <source>%1: the server failed (%2); try again later</source>
        <translation>%1: el servidor falló (%2); vuelva a intentarlo más tarde</translation>
    </message>
    <message>
        <source>%1: the server answered %2</source>
        <translation>%1: el servidor respondió %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a server&apos;s address</source>
        <translation>«%1» no es la dirección de un servidor</translation>
    </message>
    <message>
        <source>%1: the server sends us from HTTPS to plain HTTP; refused</source>
        <translation>%1: el servidor nos envía de HTTPS a HTTP sin cifrar; rechazado</translation>
    </message>
    <message>
        <source>%1 does not say where the user&apos;s address books are</source>
        <translation>%1 no dice dónde están las libretas de direcciones del usuario</translation>
    </message>
    <message>
        <source>%1 keeps no address books for this user</source>
        <translation>%1 no guarda libretas de direcciones para este usuario</translation>
    </message>
    <message>
        <source>%1 holds no address book</source>
        <translation>%1 no contiene ninguna libreta de direcciones</translation>
    </message>
    <message>
        <source>The sync was cancelled</source>
        <translation>Se canceló la sincronización</translation>
    </message>
</context>
<context>
    <name>DeletedPeopleWindow</name>
    <message>
        <source>Deleted People</source>
        <translation>Personas eliminadas</translation>
    </message>
    <message>
        <source>People deleted in the last thirty days, the latest first</source>
        <translation>Personas eliminadas en los últimos treinta días, las más recientes primero</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>Deleted</source>
        <translation>Eliminación</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurar</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>Nobody was deleted in the last %1 days.</source>
        <translation>No se eliminó a nadie en los últimos %1 días.</translation>
    </message>
    <message>
        <source>Deleted people are kept for %1 days; choose people and Restore to bring them back as they were.</source>
        <translation>Las personas eliminadas se guardan %1 días; elija personas y pulse Restaurar para recuperarlas tal como estaban.</translation>
    </message>
</context>
<context>
    <name>DesktopDialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Printer Setup</source>
        <translation>Configurar impresora</translation>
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
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>Groups of likely duplicates, strongest first</source>
        <translation>Grupos de probables duplicados, los más claros primero</translation>
    </message>
    <message>
        <source>The people of the group side by side; the values kept are ticked</source>
        <translation>Las personas del grupo lado a lado; los valores que se conservan están marcados</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Co&amp;mbinar</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n record(s))</source>
        <translation>
            <numerusform>%1 (%n registro)</numerusform>
            <numerusform>%1 (%n registros)</numerusform>
        </translation>
    </message>
    <message>
        <source>No likely duplicates were found.</source>
        <translation>No se encontraron probables duplicados.</translation>
    </message>
    <message>
        <source>Kept: %1</source>
        <translation>Se conserva: %1</translation>
    </message>
    <message numerus="yes">
        <source>Merge keeps the first record with the values ticked and removes the other %n record(s);</source>
        <translation>
            <numerusform>Combinar conserva el primer registro con los valores marcados y elimina el otro registro;</numerusform>
            <numerusform>Combinar conserva el primer registro con los valores marcados y elimina los otros %n registros;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Notes will hold %n line(s), so that nothing is lost.</source>
        <translation>
            <numerusform>Notas tendrá %n línea, para que no se pierda nada.</numerusform>
            <numerusform>Notas tendrá %n líneas, para que no se pierda nada.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>EngineErrors</name>
    <message>
        <source>&apos;%1&apos; is in use by another program; try again</source>
        <translation>«%1» lo está usando otro programa; vuelva a intentarlo</translation>
    </message>
    <message>
        <source>Another program changed this record after it was read, so your changes were not saved. Cancel them and reset the view to see the record as it is now</source>
        <translation>Otro programa cambió este registro después de leerlo, así que sus cambios no se guardaron. Cancélelos y restablezca la vista para ver el registro tal como está ahora</translation>
    </message>
    <message>
        <source>Another program deleted this record after it was read, so your changes were not saved</source>
        <translation>Otro programa eliminó este registro después de leerlo, así que sus cambios no se guardaron</translation>
    </message>
    <message>
        <source>Another program changed this record after it was read, so it was not deleted. Reset the view to see the record as it is now</source>
        <translation>Otro programa cambió este registro después de leerlo, así que no se eliminó. Restablezca la vista para ver el registro tal como está ahora</translation>
    </message>
    <message>
        <source>The folder that holds &apos;%1&apos; cannot be written, so the change was not saved. Save the book in a folder of your own with File &gt; Save As</source>
        <translation>No se puede escribir en la carpeta de «%1», así que el cambio no se guardó. Guarde la libreta en una carpeta suya con Archivo &gt; Guardar como</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is a read-only file, so the change was not saved. Save a copy you can change with File &gt; Save As</source>
        <translation>«%1» es un archivo de solo lectura, así que el cambio no se guardó. Guarde una copia que pueda cambiar con Archivo &gt; Guardar como</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened for this: you may not be allowed to read or write it or its folder</source>
        <translation>«%1» no se puede abrir para esto: quizá no tenga permiso para leerlo o escribirlo, a él o a su carpeta</translation>
    </message>
    <message>
        <source>The disk that holds &apos;%1&apos; is full, so the change was not saved. Make room on the disk and try again</source>
        <translation>El disco que contiene «%1» está lleno, así que el cambio no se guardó. Libere espacio y vuelva a intentarlo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; could not be read or written: the disk or the network it lies on failed. Try again, or copy the book to another disk</source>
        <translation>«%1» no se pudo leer ni escribir: falló el disco o la red donde está. Vuelva a intentarlo o copie la libreta a otro disco</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is damaged, so it is not changed. Open a backup copy of the book</source>
        <translation>«%1» está dañado, así que no se cambia. Abra una copia de seguridad de la libreta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file</source>
        <translation>«%1» no es un archivo de libreta de direcciones</translation>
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
        <translation>Sobres (%1)</translation>
    </message>
</context>
<context>
    <name>Exchange</name>
    <message>
        <source>Cannot tell what kind of file %1 is; name its format (vCard, CSV, LDIF or Access)</source>
        <translation>No se sabe qué clase de archivo es %1; indique su formato (vCard, CSV, LDIF o Access)</translation>
    </message>
    <message>
        <source>%1 holds no table HomeAd; choose one of its tables: %2</source>
        <translation>%1 no contiene la tabla HomeAd; elija una de sus tablas: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>%1 already exists; the converted book needs a new name</source>
        <translation>%1 ya existe; la libreta convertida necesita un nombre nuevo</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a format; the formats are vcard, csv, ldif, access and ics (birthdays, export only)</source>
        <translation>«%1» no es un formato; los formatos son vcard, csv, ldif, access e ics (cumpleaños, solo para exportar)</translation>
    </message>
    <message>
        <source>A calendar is written from a book, not read into one</source>
        <translation>Un calendario se escribe a partir de una libreta, no se lee en ella</translation>
    </message>
    <message>
        <source>Address books are exported as vCard, CSV, LDIF or a birthday calendar</source>
        <translation>Las libretas de direcciones se exportan como vCard, CSV, LDIF o un calendario de cumpleaños</translation>
    </message>
</context>
<context>
    <name>ExportWindow</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>The records the grid shows are written.</source>
        <translation>Se escriben los registros que muestra la tabla.</translation>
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
        <translation>LDIF, como lo lee Thunderbird (*.ldif)</translation>
    </message>
    <message>
        <source>CSV, UTF-8 (*.csv)</source>
        <translation>CSV, UTF-8 (*.csv)</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>E&amp;xaminar...</translation>
    </message>
    <message>
        <source>&amp;Export</source>
        <translation>&amp;Exportar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>%1 termina como un archivo %2, pero el tipo elegido es %3.</translation>
    </message>
    <message>
        <source>Write %1 to %2</source>
        <translation>Escribir %1 en %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Wrote %n record(s) to %1.</source>
        <translation>
            <numerusform>Se escribió %n registro en %1.</numerusform>
            <numerusform>Se escribieron %n registros en %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Birthdays, as calendars read them (*.ics)</source>
        <translation>Cumpleaños, como los leen los calendarios (*.ics)</translation>
    </message>
    <message>
        <source>iCalendar</source>
        <translation>iCalendar</translation>
    </message>
    <message numerus="yes">
        <source>Wrote the birthdays of %n people to %1.</source>
        <translation>
            <numerusform>Se escribió el cumpleaños de %n persona en %1.</numerusform>
            <numerusform>Se escribieron los cumpleaños de %n personas en %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FmxUtils</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>No se puede leer el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>No se puede escribir el archivo %1: %2</translation>
    </message>
    <message>
        <source>Cannot read file %1: the file ended early</source>
        <translation>No se puede leer el archivo %1: el archivo terminó antes de tiempo</translation>
    </message>
</context>
<context>
    <name>ICalendar</name>
    <message>
        <source>Birthday: %1</source>
        <translation>Cumpleaños: %1</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
</context>
<context>
    <name>ImportMatch</name>
    <message>
        <source>--on-match is skip, update or add, not &apos;%1&apos;</source>
        <translation>--on-match es skip, update o add, no «%1»</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
</context>
<context>
    <name>ImportPlan</name>
    <message>
        <source>%1 changed while it was being imported; nothing was added</source>
        <translation>%1 cambió mientras se importaba; no se añadió nada</translation>
    </message>
</context>
<context>
    <name>ImportWindow</name>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>%1 already there and identical: left out. %2 already there but different: %3 updated, %4 added as new, %5 skipped.</source>
        <translation>Ya presentes e idénticos: %1, omitidos. Ya presentes pero distintos: %2; %3 actualizados, %4 añadidos como nuevos, %5 omitidos.</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>From: </source>
        <translation>De: </translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Columna</translation>
    </message>
    <message>
        <source>First value</source>
        <translation>Primer valor</translation>
    </message>
    <message>
        <source>Goes to</source>
        <translation>Va a</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 holds no tables: there is nobody to import.</source>
        <translation>%1 no contiene tablas: no hay nadie que importar.</translation>
    </message>
    <message>
        <source>(the type of its values)</source>
        <translation>(el tipo de sus valores)</translation>
    </message>
    <message>
        <source>(placed by its type)</source>
        <translation>(colocado según su tipo)</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Cannot read: %1: %2</source>
        <translation>No se puede leer: %1: %2</translation>
    </message>
    <message>
        <source>Skipped: %1: %2</source>
        <translation>Omitido: %1: %2</translation>
    </message>
    <message>
        <source>Too long, kept whole in Notes: %1: %2</source>
        <translation>Demasiado largo, guardado entero en Notas: %1: %2</translation>
    </message>
    <message>
        <source>There is nobody to import.</source>
        <translation>No hay nadie que importar.</translation>
    </message>
    <message>
        <source>as chosen</source>
        <translation>según lo elegido</translation>
    </message>
    <message>
        <source>as the file&apos;s own dates show</source>
        <translation>según muestran las fechas del archivo</translation>
    </message>
    <message>
        <source>as your locale writes dates</source>
        <translation>como su configuración regional escribe las fechas</translation>
    </message>
    <message>
        <source>Birthdays read as day/month/year</source>
        <translation>Cumpleaños leídos como día/mes/año</translation>
    </message>
    <message>
        <source>Birthdays read as month/day/year</source>
        <translation>Cumpleaños leídos como mes/día/año</translation>
    </message>
    <message>
        <source>Writing... %1 of %2</source>
        <translation>Escribiendo... %1 de %2</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Cancelled: nothing was added; the book is as it was.</source>
        <translation>Cancelado: no se añadió nada; la libreta sigue igual.</translation>
    </message>
    <message>
        <source>The person chosen, as the book will hold them</source>
        <translation>La persona elegida, tal como la tendrá la libreta</translation>
    </message>
    <message>
        <source>What cannot come in as it stands</source>
        <translation>Lo que no puede entrar tal como está</translation>
    </message>
    <message numerus="yes">
        <source>%1 cannot be imported as it stands: %n place(s) in it cannot be read (listed). Nothing will be written.</source>
        <translation>
            <numerusform>%1 no se puede importar tal como está: %n punto no se puede leer (en la lista). No se escribirá nada.</numerusform>
            <numerusform>%1 no se puede importar tal como está: %n puntos no se pueden leer (en la lista). No se escribirá nada.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) will be added to %1.</source>
        <translation>
            <numerusform>Se añadirá %n registro a %1.</numerusform>
            <numerusform>Se añadirán %n registros a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) are longer than their field: the field gets what fits, Notes the whole value.</source>
        <translation>
            <numerusform>%n valor es más largo que su campo: el campo recibe lo que cabe, Notas el valor entero.</numerusform>
            <numerusform>%n valores son más largos que su campo: el campo recibe lo que cabe, Notas el valor entero.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) cannot be read and are skipped (listed).</source>
        <translation>
            <numerusform>%n línea no se puede leer y se omite (en la lista).</numerusform>
            <numerusform>%n líneas no se pueden leer y se omiten (en la lista).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Updated %n record(s).</source>
        <translation>
            <numerusform>Se actualizó %n registro.</numerusform>
            <numerusform>Se actualizaron %n registros.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1.</source>
        <translation>
            <numerusform>Se añadió %n registro a %1.</numerusform>
            <numerusform>Se añadieron %n registros a %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n record(s) to %1;</source>
        <translation>
            <numerusform>Se añadió %n registro a %1;</numerusform>
            <numerusform>Se añadieron %n registros a %1;</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n value(s) were kept whole in Notes.</source>
        <translation>
            <numerusform>%n valor se guardó entero en Notas.</numerusform>
            <numerusform>%n valores se guardaron enteros en Notas.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Unable to write to %1</source>
        <translation>No se puede escribir en %1</translation>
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
        <translation>%1 bytes</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>: it is not a regular file</source>
        <translation>: no es un archivo normal</translation>
    </message>
    <message>
        <source>: it is larger than %1, the limit for %2</source>
        <translation>: ocupa más de %1, el límite para %2</translation>
    </message>
</context>
<context>
    <name>LabelLibrary</name>
    <message>
        <source>%1: not a template file of a sane size; passed over</source>
        <translation>%1: no es un archivo de plantillas de tamaño razonable; se pasa por alto</translation>
    </message>
    <message>
        <source>%1: cannot be read (%2); passed over</source>
        <translation>%1: no se puede leer (%2); se pasa por alto</translation>
    </message>
    <message>
        <source>%1: too large for a template file; passed over</source>
        <translation>%1: demasiado grande para un archivo de plantillas; se pasa por alto</translation>
    </message>
    <message>
        <source>elements nested too deeply</source>
        <translation>elementos anidados a demasiada profundidad</translation>
    </message>
    <message>
        <source>not a gLabels template file</source>
        <translation>no es un archivo de plantillas de gLabels</translation>
    </message>
    <message>
        <source>too many templates</source>
        <translation>demasiadas plantillas</translation>
    </message>
    <message>
        <source>it has no brand or part</source>
        <translation>no tiene marca ni referencia</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message>
        <source>its paper size &quot;%1&quot; is unknown</source>
        <translation>su tamaño de papel «%1» es desconocido</translation>
    </message>
    <message>
        <source>its paper has no size</source>
        <translation>su papel no tiene tamaño</translation>
    </message>
    <message>
        <source>its labels have no size</source>
        <translation>sus etiquetas no tienen tamaño</translation>
    </message>
    <message>
        <source>it has more than %1 labels to a sheet</source>
        <translation>tiene más de %1 etiquetas por hoja</translation>
    </message>
    <message>
        <source>it has no label or no layout</source>
        <translation>no tiene etiqueta o no tiene disposición</translation>
    </message>
    <message>
        <source>%1: %2 passed over: %3</source>
        <translation>%1: %2 se pasa por alto: %3</translation>
    </message>
    <message>
        <source>%1: line %2: %3; the file is passed over</source>
        <translation>%1: línea %2: %3; se pasa por alto el archivo</translation>
    </message>
    <message>
        <source>no templates in it</source>
        <translation>no contiene plantillas</translation>
    </message>
    <message>
        <source>%1: %2 passed over: it copies %3, which is not in the library</source>
        <translation>%1: %2 se pasa por alto: copia %3, que no está en la biblioteca</translation>
    </message>
</context>
<context>
    <name>LabelProducts</name>
    <message>
        <source>Address Labels (%1)</source>
        <translation>Etiquetas de dirección (%1)</translation>
    </message>
</context>
<context>
    <name>LabelSheet</name>
    <message>
        <source>Address Labels</source>
        <translation>Etiquetas de dirección</translation>
    </message>
</context>
<context>
    <name>LabelSheetDrawing</name>
    <message>
        <source>Click the first free label of the sheet</source>
        <translation>Pulse la primera etiqueta libre de la hoja</translation>
    </message>
    <message>
        <source>The label sheet</source>
        <translation>La hoja de etiquetas</translation>
    </message>
</context>
<context>
    <name>LdifReader</name>
    <message>
        <source>%1, entry %2 (line %3)</source>
        <translation>%1, entrada %2 (línea %3)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>this line cannot be read (an attribute, a colon and its value were expected)</source>
        <translation>esta línea no se puede leer (se esperaba un atributo, dos puntos y su valor)</translation>
    </message>
    <message>
        <source>the value of %1 is not valid base64</source>
        <translation>el valor de %1 no es base64 válido</translation>
    </message>
    <message>
        <source>the file holds no entries</source>
        <translation>el archivo no contiene entradas</translation>
    </message>
    <message>
        <source>this is LDIF version %1; version 1 is read</source>
        <translation>esto es LDIF versión %1; se lee la versión 1</translation>
    </message>
    <message>
        <source>this entry changes a directory (changetype: %1) rather than describing a person</source>
        <translation>esta entrada cambia un directorio (changetype: %1) en vez de describir a una persona</translation>
    </message>
</context>
<context>
    <name>MatchPanel</name>
    <message>
        <source>The different ones:</source>
        <translation>Los que difieren:</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>In the book</source>
        <translation>En la libreta</translation>
    </message>
    <message>
        <source>Differs in</source>
        <translation>Difiere en</translation>
    </message>
    <message>
        <source>What to do</source>
        <translation>Qué hacer</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Omitir</translation>
    </message>
    <message>
        <source>Update the record</source>
        <translation>Actualizar el registro</translation>
    </message>
    <message>
        <source>Add as new</source>
        <translation>Añadir como nuevo</translation>
    </message>
    <message>
        <source>Already in the book: %1 identical (left out), %2 different.</source>
        <translation>Ya en la libreta: %1 idénticos (omitidos), %2 distintos.</translation>
    </message>
    <message>
        <source>... and %1 more</source>
        <translation>... y %1 más</translation>
    </message>
    <message>
        <source>Already here but different: %1</source>
        <translation>Ya presentes pero distintos: %1</translation>
    </message>
    <message>
        <source>Already here and identical, left out: %1</source>
        <translation>Ya presentes e idénticos, omitidos: %1</translation>
    </message>
</context>
<context>
    <name>MergeFields</name>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Midname</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address1</source>
        <translation>Dirección 1</translation>
    </message>
    <message>
        <source>Address2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>A3_Village</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Workplace</source>
        <translation>Lugar de trabajo</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Flag2</source>
        <translation>Marca 2</translation>
    </message>
    <message>
        <source>Full Name</source>
        <translation>Nombre completo</translation>
    </message>
    <message>
        <source>Address Block</source>
        <translation>Bloque de dirección</translation>
    </message>
    <message>
        <source>Salutation</source>
        <translation>Saludo</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>letter</source>
        <translation>carta</translation>
    </message>
</context>
<context>
    <name>MergeFields::Greeting</name>
    <message>
        <source>Dear Friend,</source>
        <translation>Estimados amigos:</translation>
    </message>
    <message>
        <source>Dear %1,</source>
        <translation>Estimado/a %1:</translation>
    </message>
</context>
<context>
    <name>PersonalizedMenu</name>
    <message>
        <source>Expand</source>
        <translation>Desplegar</translation>
    </message>
</context>
<context>
    <name>Platform</name>
    <message>
        <source>Black</source>
        <translation>Negro</translation>
    </message>
    <message>
        <source>Maroon</source>
        <translation>Granate</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Olive</source>
        <translation>Oliva</translation>
    </message>
    <message>
        <source>Navy</source>
        <translation>Azul marino</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Púrpura</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Verde azulado</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gris</translation>
    </message>
    <message>
        <source>Silver</source>
        <translation>Plata</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Lima</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Aqua</source>
        <translation>Aguamarina</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanco</translation>
    </message>
    <message>
        <source>&amp;Colour:</source>
        <translation>&amp;Color:</translation>
    </message>
</context>
<context>
    <name>PostgresEngine</name>
    <message>
        <source>Record %1%2</source>
        <translation>Registro %1%2</translation>
    </message>
    <message>
        <source>The record%1</source>
        <translation>El registro%1</translation>
    </message>
    <message>
        <source>%1 holds a NUL character in its field %2, which the server cannot store; nothing was written. Type the field&apos;s value anew in the book and try again</source>
        <translation>%1 tiene en su campo %2 un carácter NUL que el servidor no puede guardar; no se escribió nada. Vuelva a escribir el valor del campo en la libreta e inténtelo de nuevo</translation>
    </message>
    <message>
        <source>%1 holds no table %2</source>
        <translation>%1 no contiene la tabla %2</translation>
    </message>
    <message>
        <source>Server books need Qt&apos;s PostgreSQL driver, which is not installed (Debian package libqt6sql6-psql)</source>
        <translation>Las libretas en servidor necesitan el controlador PostgreSQL de Qt, que no está instalado (paquete de Debian libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>you</source>
        <translation>usted</translation>
    </message>
    <message>
        <source>The server of %1 asks for the password of %2</source>
        <translation>El servidor de %1 pide la contraseña de %2</translation>
    </message>
    <message>
        <source>The server of %1 refused the password of %2; type it again</source>
        <translation>El servidor de %1 rechazó la contraseña de %2; escríbala de nuevo</translation>
    </message>
    <message>
        <source>The server has no database &apos;%1&apos; (%2). Ask whoever keeps the server to create it, or check its name</source>
        <translation>El servidor no tiene la base de datos «%1» (%2). Pida a quien mantiene el servidor que la cree, o revise su nombre</translation>
    </message>
    <message>
        <source>The server of %1 knows no user %2</source>
        <translation>El servidor de %1 no conoce al usuario %2</translation>
    </message>
    <message>
        <source>The server of %1 cannot be reached: check that it is running and that the host and port are right</source>
        <translation>No se puede llegar al servidor de %1: compruebe que está en marcha y que el host y el puerto son correctos</translation>
    </message>
    <message>
        <source>its table HomeAd has no record number (ID)</source>
        <translation>su tabla HomeAd no tiene número de registro (ID)</translation>
    </message>
    <message numerus="yes">
        <source>its table HomeAd lacks the column(s) %1</source>
        <translation>
            <numerusform>a su tabla HomeAd le falta la columna %1</numerusform>
            <numerusform>a su tabla HomeAd le faltan las columnas %1</numerusform>
        </translation>
    </message>
    <message>
        <source>The connection to the server of %1 is not open</source>
        <translation>La conexión con el servidor de %1 no está abierta</translation>
    </message>
    <message>
        <source>The connection to the server of %1 was lost%2. Try again: the program connects anew</source>
        <translation>Se perdió la conexión con el servidor de %1%2. Vuelva a intentarlo: el programa se conecta de nuevo</translation>
    </message>
    <message>
        <source>, so the change was not saved</source>
        <translation>, así que el cambio no se guardó</translation>
    </message>
    <message>
        <source>This record of %1 is being changed by another user; try again</source>
        <translation>Otro usuario está cambiando este registro de %1; vuelva a intentarlo</translation>
    </message>
    <message>
        <source>The server does not let %1 %2 %3</source>
        <translation>El servidor no permite a %1 %2 %3</translation>
    </message>
    <message>
        <source>change</source>
        <translation>cambiar</translation>
    </message>
    <message>
        <source>read</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>%1 holds no table HomeAd</source>
        <translation>%1 no contiene la tabla HomeAd</translation>
    </message>
    <message>
        <source>A transaction on %1 is open already</source>
        <translation>Ya hay una transacción abierta en %1</translation>
    </message>
    <message>
        <source>The change to %1 was not saved: the server refused to finish it</source>
        <translation>El cambio en %1 no se guardó: el servidor se negó a terminarlo</translation>
    </message>
</context>
<context>
    <name>PreparedReport</name>
    <message>
        <source>The file is not a saved report or is damaged</source>
        <translation>El archivo no es un informe guardado o está dañado</translation>
    </message>
    <message>
        <source>The report was saved by a newer version of Varnel and cannot be read</source>
        <translation>El informe se guardó con una versión más reciente de Varnel y no se puede leer</translation>
    </message>
    <message>
        <source>Cannot write the report: %1</source>
        <translation>No se puede escribir el informe: %1</translation>
    </message>
    <message>
        <source>Cannot create file &quot;%1&quot;. %2</source>
        <translation>No se puede crear el archivo «%1». %2</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;. %2</source>
        <translation>No se puede escribir el archivo «%1». %2</translation>
    </message>
    <message>
        <source>a saved report</source>
        <translation>un informe guardado</translation>
    </message>
</context>
<context>
    <name>PrintCommand</name>
    <message>
        <source>--font takes a face and a size in points, such as &quot;Arial,12&quot;</source>
        <translation>--font necesita una fuente y un tamaño en puntos, como «Arial,12»</translation>
    </message>
    <message>
        <source>%1 needs %2</source>
        <translation>%1 necesita %2</translation>
    </message>
    <message>
        <source>a letter</source>
        <translation>una letra</translation>
    </message>
    <message>
        <source>--letter takes one letter from A to Z, or All</source>
        <translation>--letter necesita una letra de la A a la Z, o All</translation>
    </message>
    <message>
        <source>a field name and a word</source>
        <translation>un nombre de campo y una palabra</translation>
    </message>
    <message>
        <source>a word after the field name</source>
        <translation>una palabra tras el nombre de campo</translation>
    </message>
    <message>
        <source>The book has no field &quot;%1&quot;</source>
        <translation>La libreta no tiene el campo «%1»</translation>
    </message>
    <message>
        <source>a face and a size</source>
        <translation>una fuente y un tamaño</translation>
    </message>
    <message>
        <source>a letter file</source>
        <translation>un archivo de carta</translation>
    </message>
    <message>
        <source>--body needs a letter file</source>
        <translation>--body necesita un archivo de carta</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opción desconocida %1</translation>
    </message>
    <message>
        <source>--letter and --search cannot be used together</source>
        <translation>--letter y --search no se pueden usar juntos</translation>
    </message>
    <message>
        <source>--not goes with --search</source>
        <translation>--not va con --search</translation>
    </message>
    <message>
        <source>Expected BOOK LAYOUT OUT.pdf</source>
        <translation>Se esperaba BOOK LAYOUT OUT.pdf</translation>
    </message>
    <message>
        <source>%1 is damaged RTF (byte %2: %3)</source>
        <translation>%1 es RTF dañado (byte %2: %3)</translation>
    </message>
    <message>
        <source>Letter body: %1</source>
        <translation>Cuerpo de la carta: %1</translation>
    </message>
    <message>
        <source>Unknown layout &quot;</source>
        <translation>Diseño desconocido «</translation>
    </message>
    <message>
        <source>&quot;; the layouts are: </source>
        <translation>»; los diseños son: </translation>
    </message>
    <message>
        <source>--font goes with the label layouts only</source>
        <translation>--font solo va con los diseños de etiquetas</translation>
    </message>
    <message>
        <source>The %1 layout needs --body LETTER.rtf</source>
        <translation>El diseño %1 necesita --body LETTER.rtf</translation>
    </message>
    <message>
        <source>--body goes with the letters layout</source>
        <translation>--body va con el diseño letters</translation>
    </message>
    <message>
        <source>Address book &quot;%1&quot; not found</source>
        <translation>No se encuentra la libreta de direcciones «%1»</translation>
    </message>
    <message>
        <source>The selection is empty; no page was written</source>
        <translation>La selección está vacía; no se escribió ninguna página</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>la salida estándar</translation>
    </message>
    <message>
        <source>%1 takes a number from %2 to %3</source>
        <translation>%1 necesita un número del %2 al %3</translation>
    </message>
    <message>
        <source>a label product or template file</source>
        <translation>un producto de etiquetas o un archivo de plantillas</translation>
    </message>
    <message>
        <source>a label number</source>
        <translation>un número de etiqueta</translation>
    </message>
    <message>
        <source>a number of copies</source>
        <translation>un número de copias</translation>
    </message>
    <message>
        <source>an envelope size</source>
        <translation>un tamaño de sobre</translation>
    </message>
    <message>
        <source>a file</source>
        <translation>un archivo</translation>
    </message>
    <message>
        <source>country or stored</source>
        <translation>country o stored</translation>
    </message>
    <message>
        <source>--address-format takes country or stored</source>
        <translation>--address-format necesita country o stored</translation>
    </message>
    <message>
        <source>a folder</source>
        <translation>una carpeta</translation>
    </message>
    <message>
        <source>--split needs a folder</source>
        <translation>--split necesita una carpeta</translation>
    </message>
    <message>
        <source>a pattern of fields</source>
        <translation>un patrón de campos</translation>
    </message>
    <message>
        <source>--name goes with --split</source>
        <translation>--name va con --split</translation>
    </message>
    <message>
        <source>Expected BOOK letters --split FOLDER, without OUT.pdf</source>
        <translation>Se esperaba BOOK letters --split FOLDER, sin OUT.pdf</translation>
    </message>
    <message>
        <source>--split goes with the letters layout</source>
        <translation>--split va con el diseño letters</translation>
    </message>
    <message>
        <source>The selection is empty; no letter was written</source>
        <translation>La selección está vacía; no se escribió ninguna carta</translation>
    </message>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>No se puede crear la carpeta %1</translation>
    </message>
    <message>
        <source>%1 holds %2 already; no letter was written</source>
        <translation>%1 ya contiene %2; no se escribió ninguna carta</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) written to %1</source>
        <translation>
            <numerusform>%n carta escrita en %1</numerusform>
            <numerusform>%n cartas escritas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 goes with the %2 layout</source>
        <translation>%1 va con el diseño %2</translation>
    </message>
    <message>
        <source>The labels layout needs --sheet, such as --sheet &quot;Avery 5160&quot;</source>
        <translation>El diseño labels necesita --sheet, como --sheet &quot;Avery 5160&quot;</translation>
    </message>
    <message>
        <source>The envelopes layout needs --size, such as --size DL</source>
        <translation>El diseño envelopes necesita --size, como --size DL</translation>
    </message>
    <message>
        <source>--address-format goes with the label and envelope layouts</source>
        <translation>--address-format va con los diseños de etiquetas y sobres</translation>
    </message>
    <message>
        <source>%1 holds no label product that can be used</source>
        <translation>%1 no contiene ningún producto de etiquetas utilizable</translation>
    </message>
    <message>
        <source>No label product &quot;%1&quot; is known (%2 products in %3). gLabels&apos; library of label products comes with Debian&apos;s glabels-data package; a template file may be given instead</source>
        <translation>No se conoce ningún producto de etiquetas «%1» (%2 productos en %3). La biblioteca de productos de etiquetas de gLabels viene con el paquete de Debian glabels-data; se puede dar en su lugar un archivo de plantillas</translation>
    </message>
    <message numerus="yes">
        <source>%n page(s) written to %1</source>
        <translation>
            <numerusform>%n página escrita en %1</numerusform>
            <numerusform>%n páginas escritas en %1</numerusform>
        </translation>
    </message>
    <message>
        <source>--size: &quot;%1&quot; is no envelope size; the sizes are %2, or WIDTHxHEIGHT in mm</source>
        <translation>--size: «%1» no es un tamaño de sobre; los tamaños son %2, o ANCHOxALTO en mm</translation>
    </message>
    <message>
        <source>a return address</source>
        <translation>una dirección de remite</translation>
    </message>
    <message>
        <source>--first: %1 has %2 labels to a sheet</source>
        <translation>--first: %1 tiene %2 etiquetas por hoja</translation>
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
        <translation>Uso: varnel-print BOOK.vdf LAYOUT OUT.pdf [--letter X | --search FIELD WORD [--not]]
                    [--font &quot;FACE,SIZE&quot;]
                    [--body LETTER.rtf]
       varnel-print BOOK.vdf labels OUT.pdf --sheet &quot;BRAND PART&quot;|TEMPLATE.xml
                    [--first N] [--copies N] [--outline] [--address-format country|stored]
       varnel-print BOOK.vdf envelopes OUT.pdf --size SIZE [--return-address FILE]
                    [--address-format country|stored]
       varnel-print BOOK.vdf letters --split FOLDER [--name PATTERN] --body LETTER.rtf
                    [--letter X | --search FIELD WORD [--not]]

Aplica un diseño de informe a una libreta de direcciones y escribe sus páginas en un archivo PDF.
  --letter X            los apellidos que empiezan por X (de la A a la Z), o All
  --search FIELD WORD   los registros cuyo campo FIELD contiene WORD
  --not                 con --search: aquellos cuyo FIELD no contiene WORD
  --font &quot;FACE,SIZE&quot;    la fuente de las direcciones de las etiquetas, como &quot;Arial,12&quot;
  --body LETTER.rtf     el cuerpo de la carta del diseño letters (RTF o texto sin formato)
  --sheet               el producto de etiquetas, tal como lo llama la biblioteca de gLabels
                        (&quot;Avery 5160&quot;, &quot;Avery L7163&quot;), o un archivo de plantillas de gLabels
  --first N             la primera etiqueta libre de una hoja empezada, desde 1
  --copies N            etiquetas por persona, de 1 a 99
  --outline             dibuja el contorno de cada etiqueta, para una prueba en papel normal
  --size SIZE           DL, C4, C5, C6, C6/5, B4, B5, #10, #9, Monarch o ANCHOxALTO mm
  --return-address FILE la dirección del remitente, arriba a la izquierda en cada sobre
  --address-format      country: cada dirección en la forma de su país (diseños labels y
                        envelopes); stored: las líneas tal como las guarda la libreta
                        (diseños labels-21, -16 y -14)
  --split FOLDER        las cartas como un archivo PDF por persona, en FOLDER
  --name PATTERN        con --split: los nombres de los archivos a partir de campos, por
                        defecto &quot;«Surname» «Firstname».pdf&quot;
Sin selección se imprimen todos los registros, por orden de apellido.
BOOK es un archivo de libreta o una libreta en servidor, postgresql://user@host:port/database;
la contraseña sale del archivo de contraseñas de PostgreSQL (~/.pgpass) o de PGPASSWORD.
OUT.pdf &quot;-&quot; escribe el PDF en la salida estándar; --body - lee la carta de la
entrada estándar. --quiet solo muestra errores; --version da la versión.
Código de salida: 0 hecho, 1 rechazado o fallido, 2 uso incorrecto.

Diseños:
</translation>
    </message>
    <message>
        <source>address labels on any sheet of gLabels&apos; library (--sheet)</source>
        <translation>etiquetas de dirección en cualquier hoja de la biblioteca de gLabels (--sheet)</translation>
    </message>
    <message>
        <source>one envelope per person, laid across (--size)</source>
        <translation>un sobre por persona, apaisado (--size)</translation>
    </message>
    <message>
        <source>The letter has fields the address book does not have; they print as their names: %1</source>
        <translation>La carta tiene campos que la libreta no tiene; se imprimen con su nombre: %1</translation>
    </message>
</context>
<context>
    <name>ReplaceQuestion</name>
    <message>
        <source>A file of that name is already there.</source>
        <translation>Ya existe un archivo con ese nombre.</translation>
    </message>
    <message>
        <source>Replace %1? %2</source>
        <translation>¿Sustituir %1? %2</translation>
    </message>
</context>
<context>
    <name>ReportExpression</name>
    <message>
        <source>empty expression</source>
        <translation>expresión vacía</translation>
    </message>
    <message>
        <source>unexpected &apos;%1&apos;</source>
        <translation>«%1» inesperado</translation>
    </message>
    <message>
        <source>Invalid expression &quot;%1&quot;: %2</source>
        <translation>Expresión no válida «%1»: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected</source>
        <translation>se esperaba «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; expected before &apos;%2&apos;</source>
        <translation>se esperaba «%1» antes de «%2»</translation>
    </message>
    <message>
        <source>&apos;]&apos; expected</source>
        <translation>se esperaba «]»</translation>
    </message>
    <message>
        <source>empty field name</source>
        <translation>nombre de campo vacío</translation>
    </message>
    <message>
        <source>operand expected</source>
        <translation>se esperaba un operando</translation>
    </message>
    <message>
        <source>unterminated string</source>
        <translation>cadena sin terminar</translation>
    </message>
    <message>
        <source>unknown function &apos;%1&apos;</source>
        <translation>función desconocida «%1»</translation>
    </message>
    <message>
        <source>field name expected after &apos;%1.&apos;</source>
        <translation>se esperaba un nombre de campo tras «%1.»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid integer value</source>
        <translation>«%1» no es un entero válido</translation>
    </message>
    <message>
        <source>Unknown data set &apos;%1&apos;</source>
        <translation>Conjunto de datos desconocido «%1»</translation>
    </message>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1: no se encuentra el campo «%2»</translation>
    </message>
</context>
<context>
    <name>ReportLayouts</name>
    <message>
        <source>the phone list, one line per person</source>
        <translation>la lista de teléfonos, una línea por persona</translation>
    </message>
    <message>
        <source>address labels, 21 per A4 sheet (Avery L7160)</source>
        <translation>etiquetas de dirección, 21 por hoja A4 (Avery L7160)</translation>
    </message>
    <message>
        <source>address labels, 16 per A4 sheet (Avery L7162)</source>
        <translation>etiquetas de dirección, 16 por hoja A4 (Avery L7162)</translation>
    </message>
    <message>
        <source>address labels, 14 per A4 sheet</source>
        <translation>etiquetas de dirección, 14 por hoja A4</translation>
    </message>
    <message>
        <source>Filofax pages, 10 entries per A4 sheet</source>
        <translation>páginas Filofax, 10 entradas por hoja A4</translation>
    </message>
    <message>
        <source>A5 diary pages, 16 entries per A4 landscape sheet</source>
        <translation>páginas de agenda A5, 16 entradas por hoja A4 apaisada</translation>
    </message>
    <message>
        <source>the mail merge: one letter per person, the body from --body</source>
        <translation>la combinación: una carta por persona, el cuerpo de --body</translation>
    </message>
    <message>
        <source>the birthday list: by month and day, with the age reached</source>
        <translation>la lista de cumpleaños: por mes y día, con la edad que se cumple</translation>
    </message>
</context>
<context>
    <name>ReportPainter</name>
    <message>
        <source>Cannot create file &quot;%1&quot;</source>
        <translation>No se puede crear el archivo «%1»</translation>
    </message>
    <message>
        <source>The report has no page to export</source>
        <translation>El informe no tiene ninguna página que exportar</translation>
    </message>
    <message>
        <source>Cannot write file &quot;%1&quot;</source>
        <translation>No se puede escribir el archivo «%1»</translation>
    </message>
</context>
<context>
    <name>ReportPrintDialog</name>
    <message>
        <source>Pages are numbers from 1 to %1, separated by commas, and runs such as 5-7.</source>
        <translation>Las páginas son números de 1 a %1, separados por comas, y rangos como 5-7.</translation>
    </message>
</context>
<context>
    <name>RichTextFile</name>
    <message>
        <source>Failed to Load Stream</source>
        <translation>Error al cargar el flujo</translation>
    </message>
    <message>
        <source>Failed to Save Stream</source>
        <translation>Error al guardar el flujo</translation>
    </message>
    <message>
        <source>Cannot create file %1</source>
        <translation>No se puede crear el archivo %1</translation>
    </message>
    <message>
        <source>a letter</source>
        <translation>una letra</translation>
    </message>
</context>
<context>
    <name>RowStore</name>
    <message>
        <source>The result is too large to hold</source>
        <translation>El resultado es demasiado grande para guardarlo</translation>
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
        <translation>Lista de teléfonos de Varnel</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Cell Phone</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Tel. trabajo</translation>
    </message>
    <message>
        <source>email</source>
        <translation>correo</translation>
    </message>
    <message>
        <source>Page </source>
        <translation>Página </translation>
    </message>
</context>
<context>
    <name>RtfReader</name>
    <message>
        <source>the data does not begin with &quot;{\rtf&quot;</source>
        <translation>los datos no empiezan por «{\rtf»</translation>
    </message>
    <message>
        <source>the data ends after a backslash</source>
        <translation>los datos terminan tras una barra invertida</translation>
    </message>
    <message>
        <source>the first control word is not \rtf</source>
        <translation>la primera palabra de control no es \rtf</translation>
    </message>
    <message>
        <source>\bin%1 runs past the end of the data</source>
        <translation>\bin%1 va más allá del final de los datos</translation>
    </message>
    <message>
        <source>the data ends inside a \&apos; escape</source>
        <translation>los datos terminan dentro de un escape \&apos;</translation>
    </message>
    <message>
        <source>\&apos; is not followed by two hexadecimal digits</source>
        <translation>\&apos; no va seguido de dos dígitos hexadecimales</translation>
    </message>
    <message>
        <source>the data ends with 1 group still open</source>
        <translation>los datos terminan con 1 grupo aún abierto</translation>
    </message>
    <message>
        <source>the data ends with %1 groups still open</source>
        <translation>los datos terminan con %1 grupos aún abiertos</translation>
    </message>
    <message>
        <source>&apos;%1&apos; after the end of the document</source>
        <translation>«%1» tras el final del documento</translation>
    </message>
    <message>
        <source>groups are nested more than %1 deep</source>
        <translation>hay grupos anidados a más de %1 niveles</translation>
    </message>
    <message>
        <source>&apos;}&apos; without a matching &apos;{&apos;</source>
        <translation>«}» sin su «{»</translation>
    </message>
</context>
<context>
    <name>SafeWrite</name>
    <message>
        <source>it is a link to %1, and the program does not write through a link it did not make; put a file of your own in its place</source>
        <translation>es un enlace a %1, y el programa no escribe a través de un enlace que no creó; ponga en su lugar un archivo suyo</translation>
    </message>
    <message>
        <source>it belongs to the user %1, and the program changes only files of the user running it</source>
        <translation>pertenece al usuario %1, y el programa solo cambia archivos del usuario que lo ejecuta</translation>
    </message>
    <message>
        <source>its folder belongs to the user %1, and the program makes files only in folders of the user running it</source>
        <translation>su carpeta pertenece al usuario %1, y el programa solo crea archivos en carpetas del usuario que lo ejecuta</translation>
    </message>
</context>
<context>
    <name>Selection</name>
    <message>
        <source>&apos;%1&apos; is not a field of the address book; the fields are %2</source>
        <translation>«%1» no es un campo de la libreta; los campos son %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a letter from A to Z</source>
        <translation>«%1» no es una letra de la A a la Z</translation>
    </message>
</context>
<context>
    <name>ServerBookDialog</name>
    <message>
        <source>Server name or address, or the folder of its socket</source>
        <translation>Nombre o dirección del servidor, o la carpeta de su socket</translation>
    </message>
    <message>
        <source>&amp;Host:</source>
        <translation>&amp;Servidor:</translation>
    </message>
    <message>
        <source>&amp;Port:</source>
        <translation>&amp;Puerto:</translation>
    </message>
    <message>
        <source>&amp;Database:</source>
        <translation>&amp;Base de datos:</translation>
    </message>
    <message>
        <source>&amp;User:</source>
        <translation>&amp;Usuario:</translation>
    </message>
</context>
<context>
    <name>SqliteEngine</name>
    <message>
        <source>No address book file is named in the connection string</source>
        <translation>La cadena de conexión no nombra ningún archivo de libreta de direcciones</translation>
    </message>
    <message>
        <source>Could not find file &apos;%1&apos;</source>
        <translation>No se encontró el archivo «%1»</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file</source>
        <translation>«%1» no es un archivo de libreta de direcciones</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be opened: you are not allowed to read it</source>
        <translation>«%1» no se puede abrir: no tiene permiso para leerlo</translation>
    </message>
    <message>
        <source>the file is read-only</source>
        <translation>el archivo es de solo lectura</translation>
    </message>
    <message>
        <source>&apos;%1&apos; cannot be used after the journal beside it was applied. The book as it was before is kept as &apos;%2&apos;: open that copy</source>
        <translation>«%1» no se puede usar tras aplicar el diario que tiene al lado. La libreta tal como era se guarda como «%2»: abra esa copia</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file: it holds no table %2</source>
        <translation>«%1» no es un archivo de libreta de direcciones: no contiene la tabla %2</translation>
    </message>
    <message>
        <source>its folder cannot be written</source>
        <translation>no se puede escribir en su carpeta</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not an address book file
%2</source>
        <translation>«%1» no es un archivo de libreta de direcciones
%2</translation>
    </message>
    <message>
        <source>A journal &apos;%1&apos; lies beside &apos;%2&apos;. It holds changes that were not finished: the end of a save cut short, or a file from another book copied there. Applied, it may change or lose records</source>
        <translation>Junto a «%2» hay un diario «%1». Contiene cambios sin terminar: el final de un guardado interrumpido, o un archivo de otra libreta copiado ahí. Si se aplica, puede cambiar o perder registros</translation>
    </message>
    <message>
        <source>%1.

Apply it? A backup copy of the book as the file holds it is made first, as &apos;%2&apos;. No opens the book read-only without it</source>
        <translation>%1.

¿Aplicarlo? Primero se hace una copia de seguridad de la libreta tal como la guarda el archivo, como «%2». No abre la libreta solo para lectura sin él</translation>
    </message>
    <message>
        <source>The backup copy &apos;%1&apos; could not be made, so the journal beside &apos;%2&apos; was not applied and the book was not opened</source>
        <translation>No se pudo hacer la copia de seguridad «%1», así que no se aplicó el diario junto a «%2» y no se abrió la libreta</translation>
    </message>
    <message>
        <source>the journal &apos;%1&apos; beside it was not applied</source>
        <translation>no se aplicó el diario «%1» que tiene al lado</translation>
    </message>
    <message>
        <source>%1. It is left alone: the book is read as the file holds it and is not changed</source>
        <translation>%1. Se deja como está: la libreta se lee tal como la guarda el archivo y no se cambia</translation>
    </message>
    <message>
        <source>its %1 is a view made of other tables, not a table of its own%2</source>
        <translation>su %1 es una vista hecha de otras tablas, no una tabla propia%2</translation>
    </message>
    <message>
        <source> (with the triggers %1)</source>
        <translation> (con los disparadores %1)</translation>
    </message>
    <message>
        <source>its table %1 has triggers of its own (%2) that would run with every change the program makes</source>
        <translation>su tabla %1 tiene disparadores propios (%2) que se ejecutarían con cada cambio que haga el programa</translation>
    </message>
    <message numerus="yes">
        <source>its table %1 lacks the column(s) %2</source>
        <translation>
            <numerusform>a su tabla %1 le falta la columna %2</numerusform>
            <numerusform>a su tabla %1 le faltan las columnas %2</numerusform>
        </translation>
    </message>
    <message>
        <source>its table %1 has no unique record number (%2), so a change to one record could reach others</source>
        <translation>su tabla %1 no tiene número de registro único (%2), así que un cambio en un registro podría llegar a otros</translation>
    </message>
</context>
<context>
    <name>StandardStreams</name>
    <message>
        <source>Cannot read standard input</source>
        <translation>No se puede leer la entrada estándar</translation>
    </message>
    <message>
        <source>Cannot write to standard output</source>
        <translation>No se puede escribir en la salida estándar</translation>
    </message>
</context>
<context>
    <name>StatusCaptions</name>
    <message>
        <source>File in use:  </source>
        <translation>Archivo en uso:  </translation>
    </message>
</context>
<context>
    <name>SyncBook</name>
    <message>
        <source>Cannot make the sync&apos;s lock beside %1</source>
        <translation>No se puede crear el bloqueo de sincronización junto a %1</translation>
    </message>
    <message>
        <source>Cannot lock %1 for the sync</source>
        <translation>No se puede bloquear %1 para la sincronización</translation>
    </message>
    <message>
        <source>Another sync of this book is still running</source>
        <translation>Otra sincronización de esta libreta sigue en marcha</translation>
    </message>
</context>
<context>
    <name>SyncCommand</name>
    <message>
        <source> needs a value</source>
        <translation> necesita un valor</translation>
    </message>
    <message>
        <source>Unknown option %1</source>
        <translation>Opción desconocida %1</translation>
    </message>
    <message>
        <source>sync takes a book and, to link it, a server&apos;s address</source>
        <translation>sync necesita una libreta y, para enlazarla, la dirección de un servidor</translation>
    </message>
    <message>
        <source>Usage: varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE] [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete] [--no-sync-token]
</source>
        <translation>Uso: varnel-book sync BOOK [URL] [--user NAME] [--password-file FILE] [--trust FINGERPRINT] [--dry-run] [--allow-mass-delete] [--no-sync-token]
</translation>
    </message>
    <message>
        <source>Applied, after a backup copy of the book.</source>
        <translation>Aplicado, tras una copia de seguridad de la libreta.</translation>
    </message>
    <message>
        <source>%1 is not linked to a contacts server: give the server&apos;s address (and --user) once to link it</source>
        <translation>%1 no está enlazada a un servidor de contactos: dé una vez la dirección del servidor (y --user) para enlazarla</translation>
    </message>
    <message>
        <source>Give the user name on the server with --user</source>
        <translation>Indique el nombre de usuario en el servidor con --user</translation>
    </message>
    <message>
        <source>Cannot read the password file %1</source>
        <translation>No se puede leer el archivo de contraseña %1</translation>
    </message>
    <message>
        <source>Password for %1: </source>
        <translation>Contraseña de %1: </translation>
    </message>
    <message>
        <source>No password: give --password-file, set VARNEL_DAV_PASSWORD, or run on a terminal</source>
        <translation>Sin contraseña: indique --password-file, defina VARNEL_DAV_PASSWORD o ejecute en un terminal</translation>
    </message>
    <message>
        <source>%1 holds several address books; give the one to link:</source>
        <translation>%1 contiene varias libretas de direcciones; indique la que hay que enlazar:</translation>
    </message>
    <message>
        <source>Linked to %1</source>
        <translation>Enlazada a %1</translation>
    </message>
    <message>
        <source>Dry run: the link was not kept, and nothing was synced</source>
        <translation>Prueba: no se guardó el enlace y no se sincronizó nada</translation>
    </message>
    <message>
        <source>Came in: %1</source>
        <translation>Recibidos: %1</translation>
    </message>
    <message>
        <source>Went out: %1</source>
        <translation>Enviados: %1</translation>
    </message>
    <message>
        <source>Deleted here: %1</source>
        <translation>Eliminados aquí: %1</translation>
    </message>
    <message>
        <source>Deleted on the server: %1</source>
        <translation>Eliminados en el servidor: %1</translation>
    </message>
    <message>
        <source>Conflicts: %1</source>
        <translation>Conflictos: %1</translation>
    </message>
    <message>
        <source>Dry run: nothing was changed on either side</source>
        <translation>Prueba: no se cambió nada en ningún lado</translation>
    </message>
    <message>
        <source>The book as it was before the journal was applied: %1</source>
        <translation>La libreta tal como era antes de aplicar el diario: %1</translation>
    </message>
</context>
<context>
    <name>SyncEngine</name>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>Segundo nombre</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address 1</source>
        <translation>Dirección 1</translation>
    </message>
    <message>
        <source>Address 2</source>
        <translation>Dirección 2</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Localidad</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>Postcode</source>
        <translation>Código postal</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Telephone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>E-mail</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Workplace</source>
        <translation>Lugar de trabajo</translation>
    </message>
    <message>
        <source>Work telephone</source>
        <translation>Teléfono del trabajo</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Marca 2</translation>
    </message>
    <message>
        <source>Changed here %1: %2: %3</source>
        <translation>Cambiado aquí %1: %2: %3</translation>
    </message>
    <message>
        <source>This book is not linked to a contacts server</source>
        <translation>Esta libreta no está enlazada a ningún servidor de contactos</translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the book, as the server no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>Esta sincronización eliminaría %1 de la %n persona de la libreta, porque el servidor ya no la tiene; no se hizo nada. Sincronice de nuevo permitiendo un borrado masivo si es lo que quiere.</numerusform>
            <numerusform>Esta sincronización eliminaría %1 de las %n personas de la libreta, porque el servidor ya no las tiene; no se hizo nada. Sincronice de nuevo permitiendo un borrado masivo si es lo que quiere.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This sync would delete %1 of the %n people in the server&apos;s address book, as the book no longer has them; nothing was done. Sync again allowing a mass delete if that is meant.</source>
        <translation>
            <numerusform>Esta sincronización eliminaría %1 de la %n persona de la libreta del servidor, porque la libreta ya no la tiene; no se hizo nada. Sincronice de nuevo permitiendo un borrado masivo si es lo que quiere.</numerusform>
            <numerusform>Esta sincronización eliminaría %1 de las %n personas de la libreta del servidor, porque la libreta ya no las tiene; no se hizo nada. Sincronice de nuevo permitiendo un borrado masivo si es lo que quiere.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: not a vCard (%2); left as it is</source>
        <translation>%1: no es una vCard (%2); se deja como está</translation>
    </message>
    <message>
        <source>%1: deleted here but changed on the server; kept</source>
        <translation>%1: eliminado aquí pero cambiado en el servidor; se conserva</translation>
    </message>
    <message>
        <source>%1: changed on both sides (%2); the server&apos;s kept, ours in Notes</source>
        <translation>%1: cambiado en los dos lados (%2); se conserva el del servidor, el nuestro en Notas</translation>
    </message>
    <message>
        <source>%1: different on both sides (%2); the server&apos;s kept, ours in Notes</source>
        <translation>%1: distinto en los dos lados (%2); se conserva el del servidor, el nuestro en Notas</translation>
    </message>
    <message>
        <source>%1: changed here but deleted on the server; kept and sent again</source>
        <translation>%1: cambiado aquí pero eliminado en el servidor; se conserva y se envía de nuevo</translation>
    </message>
    <message>
        <source>%1: the server already has a card at %2; left for the next sync</source>
        <translation>%1: el servidor ya tiene una tarjeta en %2; se deja para la próxima sincronización</translation>
    </message>
    <message>
        <source>%1: the card last synced cannot be read; not sent</source>
        <translation>%1: no se puede leer la última tarjeta sincronizada; no se envía</translation>
    </message>
    <message>
        <source>%1: changed on the server during this sync; sync again to merge</source>
        <translation>%1: cambiado en el servidor durante esta sincronización; sincronice de nuevo para combinar</translation>
    </message>
    <message>
        <source>%1: changed on the server since the last sync, so not deleted there; sync again to bring it back</source>
        <translation>%1: cambiado en el servidor desde la última sincronización, así que no se eliminó allí; sincronice de nuevo para recuperarlo</translation>
    </message>
</context>
<context>
    <name>SyncPasswords</name>
    <message>
        <source>the keyring did not answer</source>
        <translation>el llavero no respondió</translation>
    </message>
</context>
<context>
    <name>TRpDBText</name>
    <message>
        <source>%1: Field &apos;%2&apos; not found</source>
        <translation>%1: no se encuentra el campo «%2»</translation>
    </message>
</context>
<context>
    <name>TRpStandardPreview</name>
    <message>
        <source>Saved reports (*.vrp *.VRP)</source>
        <translation>Informes guardados (*.vrp *.VRP)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Ver la página entera</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>Zoom to width</source>
        <translation>Ajustar al ancho</translation>
    </message>
    <message>
        <source>|&lt;</source>
        <translation>|&lt;</translation>
    </message>
    <message>
        <source>First page</source>
        <translation>Primera página</translation>
    </message>
    <message>
        <source>&lt;</source>
        <translation>&lt;</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Página anterior</translation>
    </message>
    <message>
        <source>&gt;</source>
        <translation>&gt;</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Página siguiente</translation>
    </message>
    <message>
        <source>&gt;|</source>
        <translation>&gt;|</translation>
    </message>
    <message>
        <source>Last page</source>
        <translation>Última página</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurar</translation>
    </message>
    <message>
        <source>Printer setup</source>
        <translation>Configurar impresora</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Save Report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>Cargar</translation>
    </message>
    <message>
        <source>Load Report</source>
        <translation>Cargar informe</translation>
    </message>
    <message>
        <source>PDF</source>
        <translation>PDF</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exportar a PDF</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Página %1 de %2</translation>
    </message>
    <message>
        <source>printing pages %1</source>
        <translation>imprimiendo la página %1</translation>
    </message>
    <message>
        <source>printing pages %1-%2</source>
        <translation>imprimiendo las páginas %1-%2</translation>
    </message>
    <message>
        <source>%1 copies</source>
        <translation>%1 copias</translation>
    </message>
    <message>
        <source>printed landscape</source>
        <translation>impreso en horizontal</translation>
    </message>
    <message>
        <source>printed portrait</source>
        <translation>impreso en vertical</translation>
    </message>
    <message>
        <source>Save report</source>
        <translation>Guardar informe</translation>
    </message>
    <message>
        <source>Load report</source>
        <translation>Cargar informe</translation>
    </message>
    <message>
        <source>File does not exist</source>
        <translation>El archivo no existe</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) took more than one page</source>
        <translation>
            <numerusform>%n carta ocupó más de una página</numerusform>
            <numerusform>%n cartas ocuparon más de una página</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TextInput</name>
    <message>
        <source>Cannot open file %1</source>
        <translation>No se puede abrir el archivo %1</translation>
    </message>
    <message>
        <source>%1, line %2: the file is not readable UTF-16 text</source>
        <translation>%1, línea %2: el archivo no es texto UTF-16 legible</translation>
    </message>
    <message>
        <source>%1, line %2: the file holds binary data, not text</source>
        <translation>%1, línea %2: el archivo contiene datos binarios, no texto</translation>
    </message>
</context>
<context>
    <name>TfmAddressFormat</name>
    <message>
        <source>Address Format</source>
        <translation>Formato de dirección</translation>
    </message>
    <message>
        <source>Write the addresses on the 21, 16 and 14 per sheet labels in their country&apos;s form</source>
        <translation>Escribir las direcciones de las etiquetas de 21, 16 y 14 por hoja en la forma de su país</translation>
    </message>
    <message>
        <source>In its country&apos;s form an address has its lines in the order, and its town and post code in the places, its postal service asks for (&quot;75002 PARIS&quot;, &quot;10115 Berlin&quot;, &quot;Springfield, IL 62704&quot;). The country is written in capitals on the last line, and left out for addresses in your own country. Varnel knows the forms of %1 countries; an address in another country is printed as the book holds it. Other label sheets and envelopes have their own choice in their windows.</source>
        <translation>En la forma de su país, una dirección tiene sus líneas en el orden, y la ciudad y el código postal en los lugares, que pide su servicio postal («75002 PARIS», «10115 Berlin», «Springfield, IL 62704»). El país se escribe en mayúsculas en la última línea, y se omite en las direcciones de su propio país. Varnel conoce las formas de %1 países; una dirección de otro país se imprime tal como la guarda la libreta. Las demás hojas de etiquetas y los sobres tienen su propia opción en sus ventanas.</translation>
    </message>
    <message>
        <source>Your own &amp;country:</source>
        <translation>Su &amp;país:</translation>
    </message>
    <message>
        <source>Write the «Address Block» field of letters in its country&apos;s form</source>
        <translation>Escribir el campo «Bloque de dirección» de las cartas en la forma de su país</translation>
    </message>
</context>
<context>
    <name>TfmCountyListEdit</name>
    <message>
        <source>Edit County Pick List</source>
        <translation>Editar la lista de provincias</translation>
    </message>
    <message>
        <source>Select here if amending or deleting a county name.</source>
        <translation>Elija aquí para cambiar o eliminar una provincia.</translation>
    </message>
    <message>
        <source>Delete Item</source>
        <translation>Eliminar elemento</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Enter new County here</source>
        <translation>Escriba aquí una provincia nueva</translation>
    </message>
    <message>
        <source>Enter new county name</source>
        <translation>Nombre de la provincia nueva</translation>
    </message>
    <message>
        <source>Add to List</source>
        <translation>Añadir a la lista</translation>
    </message>
    <message>
        <source>Adds new name to list above</source>
        <translation>Añade el nombre nuevo a la lista de arriba</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>%1 could not be read in full. Replace it with the list shown here?</source>
        <translation>%1 no se pudo leer entero. ¿Sustituirlo por la lista que se muestra aquí?</translation>
    </message>
</context>
<context>
    <name>TfmCredits</name>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
    <message>
        <source>Thanks to 

Alasdair Penrose, for his programming books
Miriam Oakes and the Wirebridge Developer Pages,
for their guides and help pages
Beta-testers Colin Maybury, Sunita Rao, Gwen Tillotson
Fenwick Setup Tools, for the installation program
and Jo, for the patience and the tea.</source>
        <translation>Gracias a 

Alasdair Penrose, por sus libros de programación
Miriam Oakes y las Wirebridge Developer Pages,
por sus guías y páginas de ayuda
los probadores Colin Maybury, Sunita Rao, Gwen Tillotson
Fenwick Setup Tools, por el programa de instalación
y a Jo, por la paciencia y el té.</translation>
    </message>
</context>
<context>
    <name>TfmEnvelopes</name>
    <message>
        <source>Envelopes</source>
        <translation>Sobres</translation>
    </message>
    <message>
        <source>%1 (%2 x %3 mm)</source>
        <translation>%1 (%2 x %3 mm)</translation>
    </message>
    <message>
        <source>Custom size</source>
        <translation>Tamaño propio</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>by</source>
        <translation>por</translation>
    </message>
    <message>
        <source>Print my &amp;return address at the top left:</source>
        <translation>Imprimir mi dirección de &amp;remite arriba a la izquierda:</translation>
    </message>
    <message>
        <source>Your name
Street
Town and post code</source>
        <translation>Su nombre
Calle
Código postal y ciudad</translation>
    </message>
    <message>
        <source>Write each address in its country&apos;s form</source>
        <translation>Escribir cada dirección en la forma de su país</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Fuente...</translation>
    </message>
    <message>
        <source>The envelopes are printed laid across, one a page. Most printers take them in the manual or envelope feed, printed side up and the short edge first, the flap on the left; your printer&apos;s manual says how it wants them. A test on plain paper, held against an envelope, shows where the address will fall.</source>
        <translation>Los sobres se imprimen apaisados, uno por página. La mayoría de las impresoras los toman por la alimentación manual o de sobres, con la cara impresa hacia arriba, el lado corto primero y la solapa a la izquierda; el manual de su impresora dice cómo los quiere. Una prueba en papel normal, puesta sobre un sobre, muestra dónde caerá la dirección.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Tamaño:</translation>
    </message>
    <message>
        <source>Custom size:</source>
        <translation>Tamaño propio:</translation>
    </message>
    <message>
        <source>Address font:</source>
        <translation>Fuente de la dirección:</translation>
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
        <translation>PRIMEROS PASOS

Varnel está pensado para ser fácil de usar. Puede guardar, encontrar y usar sus datos sin tener que aprender antes, y debería orientarse sin dificultad.

Las instrucciones completas, con índice e ilustraciones, están en el manual. Elija Ayuda en el menú Ayuda, o pulse F1, para leerlo.

Varnel 3 arranca con una tabla de ejemplo para practicar: añada, elimine y busque registros y pruebe los informes, sin ningún riesgo para sus propios datos.

Los datos de Varnel se guardan en un archivo terminado en .vdf, que es una base de datos SQLite 3.


MEJORAS

Agradecemos los comentarios y las sugerencias constructivas.

Escríbanos a comments@pennyford-software.example
Deje un mensaje en nuestra web, www.pennyford-software.example
O escriba a Pennyford Software, 7 Tanners Row, Ludlow SY8 4QX
</translation>
    </message>
    <message>
        <source>Varnel</source>
        <translation>Varnel</translation>
    </message>
    <message>
        <source>Help Information</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>TfmHomeAddMain</name>
    <message>
        <source>Ed&amp;it</source>
        <translation>E&amp;dición</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Address1</source>
        <translation>Dirección1</translation>
    </message>
    <message>
        <source>Address2</source>
        <translation>Dirección2</translation>
    </message>
    <message>
        <source>Add3 / Village</source>
        <translation>Dir3 / Pueblo</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Varnel 3</source>
        <translation>Varnel 3</translation>
    </message>
    <message>
        <source>&amp;Record</source>
        <translation>N&amp;uevo</translation>
    </message>
    <message>
        <source>Insert new record into table</source>
        <translation>Añadir un registro nuevo a la tabla</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Cance&amp;lar</translation>
    </message>
    <message>
        <source>Cancel updates</source>
        <translation>Descartar los cambios</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Eliminar</translation>
    </message>
    <message>
        <source>Delete 1 row</source>
        <translation>Eliminar 1 fila</translation>
    </message>
    <message>
        <source>   Surname</source>
        <translation>   Apellido</translation>
    </message>
    <message>
        <source>Select by 1st letter of surname</source>
        <translation>Elegir por la primera letra del apellido</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Todos</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Guardar el cambio</translation>
    </message>
    <message>
        <source>Record C&amp;ard</source>
        <translation>&amp;Ficha</translation>
    </message>
    <message>
        <source>Index Card for data entry</source>
        <translation>Ficha para introducir datos</translation>
    </message>
    <message>
        <source>EditCounty</source>
        <translation>Provincias</translation>
    </message>
    <message>
        <source>Edit List of Counties</source>
        <translation>Editar la lista de provincias</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>Bu&amp;scar</translation>
    </message>
    <message>
        <source>Search &amp; Filter</source>
        <translation>Buscar y filtrar</translation>
    </message>
    <message>
        <source>Rese&amp;t</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Clears Search &amp; Shows all names again</source>
        <translation>Quita la búsqueda y muestra de nuevo todos los nombres</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Closes Application</source>
        <translation>Cierra el programa</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Opens new blank Table</source>
        <translation>Abre una tabla nueva vacía</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Open existing table</source>
        <translation>Abrir una tabla existente</translation>
    </message>
    <message>
        <source>Open Server Book...</source>
        <translation>Abrir libreta en servidor...</translation>
    </message>
    <message>
        <source>Open an address book kept on a PostgreSQL server</source>
        <translation>Abrir una libreta de direcciones guardada en un servidor PostgreSQL</translation>
    </message>
    <message>
        <source>Recent Books</source>
        <translation>Libretas recientes</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Save table in new file</source>
        <translation>Guardar la tabla en un archivo nuevo</translation>
    </message>
    <message>
        <source>Save As Server Book...</source>
        <translation>Guardar en un servidor...</translation>
    </message>
    <message>
        <source>Copy the address book to a PostgreSQL server</source>
        <translation>Copiar la libreta de direcciones a un servidor PostgreSQL</translation>
    </message>
    <message>
        <source>Close File</source>
        <translation>Cerrar archivo</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Bring in people from vCard, CSV or an older Access book</source>
        <translation>Traer personas de vCard, CSV o una libreta Access antigua</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Write the people shown to vCard or CSV</source>
        <translation>Escribir las personas mostradas en vCard o CSV</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Select start-up file</source>
        <translation>Elegir el archivo de inicio</translation>
    </message>
    <message>
        <source>&amp;Printer Setup</source>
        <translation>Configurar &amp;impresora</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>S&amp;earch</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>O&amp;pen Search</source>
        <translation>A&amp;brir búsqueda</translation>
    </message>
    <message>
        <source>&amp;Clear Fillter</source>
        <translation>&amp;Quitar filtro</translation>
    </message>
    <message>
        <source>Re&amp;ports</source>
        <translation>&amp;Informes</translation>
    </message>
    <message>
        <source>Selection of useful Reports</source>
        <translation>Selección de informes útiles</translation>
    </message>
    <message>
        <source>Phone &amp;List</source>
        <translation>&amp;Lista de teléfonos</translation>
    </message>
    <message>
        <source>&amp;Address Labels</source>
        <translation>&amp;Etiquetas de dirección</translation>
    </message>
    <message>
        <source>21 per A4 sheet</source>
        <translation>21 por hoja A4</translation>
    </message>
    <message>
        <source>Avery L7160</source>
        <translation>Avery L7160</translation>
    </message>
    <message>
        <source>16 per A4 sheet</source>
        <translation>16 por hoja A4</translation>
    </message>
    <message>
        <source>Avery L7162</source>
        <translation>Avery L7162</translation>
    </message>
    <message>
        <source>14 per A4 sheet</source>
        <translation>14 por hoja A4</translation>
    </message>
    <message>
        <source>Set labels font</source>
        <translation>Fuente de las etiquetas</translation>
    </message>
    <message>
        <source>&amp;FiloFax Pages</source>
        <translation>Páginas &amp;Filofax</translation>
    </message>
    <message>
        <source>A&amp;5 Diary Pages</source>
        <translation>Páginas de agenda A&amp;5</translation>
    </message>
    <message>
        <source>&amp;Record Form </source>
        <translation>&amp;Formulario </translation>
    </message>
    <message>
        <source>Alternative form for data entry</source>
        <translation>Otro formulario para introducir datos</translation>
    </message>
    <message>
        <source>&amp;Mail Merge</source>
        <translation>&amp;Combinar correspondencia</translation>
    </message>
    <message>
        <source>Insert selected contacts for mailing</source>
        <translation>Insertar los contactos elegidos en un envío</translation>
    </message>
    <message>
        <source>&amp;Notepad</source>
        <translation>Bloc de &amp;notas</translation>
    </message>
    <message>
        <source>Opens Text Editor</source>
        <translation>Abre el editor de texto</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Hel&amp;p Note</source>
        <translation>&amp;Nota de ayuda</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>&amp;Acerca de</translation>
    </message>
    <message>
        <source>No file to connect to. Please ensure Varnel.vdf and NewFile.vdfare present</source>
        <translation>No hay archivo al que conectar. Compruebe que Varnel.vdf y NewFile.vdf están presentes</translation>
    </message>
    <message>
        <source>Today : </source>
        <translation>Hoy: </translation>
    </message>
    <message>
        <source>You are about to delete a record</source>
        <translation>Va a eliminar un registro</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>%1 [read only]</source>
        <translation>%1 [solo lectura]</translation>
    </message>
    <message>
        <source>%1 — Varnel 3</source>
        <translation>%1 — Varnel 3</translation>
    </message>
    <message>
        <source>Delete %1 from the address book?</source>
        <translation>¿Eliminar a %1 de la libreta de direcciones?</translation>
    </message>
    <message>
        <source>No address book is open. Open the book the people are to go into, then import them.</source>
        <translation>No hay ninguna libreta abierta. Abra la libreta a la que deben ir las personas y luego impórtelas.</translation>
    </message>
    <message>
        <source>Contacts (*.vcf *.vcard *.csv *.tsv *.txt *.ldif *.ldi *.mdb *.vdf)</source>
        <translation>Contactos (*.vcf *.vcard *.csv *.tsv *.txt *.ldif *.ldi *.mdb *.vdf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 is a database in the older Access format, but not an address book. Import people from one of its tables into %2?</source>
        <translation>%1 es una base de datos en el antiguo formato Access, pero no una libreta de direcciones. ¿Importar personas de una de sus tablas a %2?</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1 is an address book in the older Access format. Make a new address book from it, %2? The old file is not changed.</source>
        <translation>%1 es una libreta de direcciones en el antiguo formato Access. ¿Crear a partir de ella una libreta nueva, %2? El archivo antiguo no cambia.</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Waiting for another program to finish with the address book...</source>
        <translation>Esperando a que otro programa termine con la libreta...</translation>
    </message>
    <message>
        <source>Varnel Data Files (*.vdf)</source>
        <translation>Archivos de Varnel (*.vdf)</translation>
    </message>
    <message>
        <source>Access Files (Varnel Format) (*.mdb)</source>
        <translation>Archivos Access (formato Varnel) (*.mdb)</translation>
    </message>
    <message>
        <source>Contacts to import (*.vcf *.vcard *.csv *.ldif)</source>
        <translation>Contactos para importar (*.vcf *.vcard *.csv *.ldif)</translation>
    </message>
    <message>
        <source>It is not an address book.</source>
        <translation>No es una libreta de direcciones.</translation>
    </message>
    <message>
        <source>Open Server Book</source>
        <translation>Abrir libreta en servidor</translation>
    </message>
    <message>
        <source>Save As Server Book</source>
        <translation>Guardar en un servidor</translation>
    </message>
    <message>
        <source>%1 holds no address book yet. Make one there (the table HomeAd, nothing else)?</source>
        <translation>%1 aún no contiene ninguna libreta. ¿Crear una allí (la tabla HomeAd, nada más)?</translation>
    </message>
    <message>
        <source>The password was not accepted. Password for %1:</source>
        <translation>La contraseña no fue aceptada. Contraseña para %1:</translation>
    </message>
    <message>
        <source>Password for %1:</source>
        <translation>Contraseña para %1:</translation>
    </message>
    <message>
        <source>No books yet</source>
        <translation>Todavía no hay libretas</translation>
    </message>
    <message>
        <source>&amp;Remove Books That Are Gone</source>
        <translation>&amp;Quitar las libretas que ya no existen</translation>
    </message>
    <message>
        <source>No address book is open.</source>
        <translation>No hay ninguna libreta abierta.</translation>
    </message>
    <message>
        <source>&amp;Birthdays...</source>
        <translation>&amp;Cumpleaños...</translation>
    </message>
    <message>
        <source>Who has a birthday in the next thirty days, this month or any month</source>
        <translation>Quién cumple años en los próximos treinta días, este mes o cualquier mes</translation>
    </message>
    <message>
        <source>&amp;Duplicates...</source>
        <translation>&amp;Duplicados...</translation>
    </message>
    <message>
        <source>Find people who are in the book twice and merge them</source>
        <translation>Encontrar personas que están dos veces en la libreta y combinarlas</translation>
    </message>
    <message>
        <source>Other Label Sheet...</source>
        <translation>Otra hoja de etiquetas...</translation>
    </message>
    <message>
        <source>Any label product of gLabels&apos; library</source>
        <translation>Cualquier producto de etiquetas de la biblioteca de gLabels</translation>
    </message>
    <message>
        <source>&amp;Envelopes...</source>
        <translation>&amp;Sobres...</translation>
    </message>
    <message>
        <source>One envelope for each person</source>
        <translation>Un sobre para cada persona</translation>
    </message>
    <message>
        <source>Address F&amp;ormat...</source>
        <translation>F&amp;ormato de dirección...</translation>
    </message>
    <message>
        <source>Addresses in their country&apos;s form</source>
        <translation>Direcciones en la forma de su país</translation>
    </message>
    <message numerus="yes">
        <source>%n record(s) were copied into %1.</source>
        <translation>
            <numerusform>Se copió %n registro en %1.</numerusform>
            <numerusform>Se copiaron %n registros en %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>It holds %n person(s).</source>
        <translation>
            <numerusform>Contiene %n persona.</numerusform>
            <numerusform>Contiene %n personas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n record(s) copied to %2</source>
        <translation>
            <numerusform>%1 de %n registro copiados en %2</numerusform>
            <numerusform>%1 de %n registros copiados en %2</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted People...</source>
        <translation>Personas eliminadas...</translation>
    </message>
    <message>
        <source>People deleted in the last thirty days, to bring any of them back</source>
        <translation>Personas eliminadas en los últimos treinta días, para recuperar cualquiera de ellas</translation>
    </message>
    <message>
        <source>&amp;Quick Search</source>
        <translation>Búsqueda &amp;rápida</translation>
    </message>
    <message>
        <source>Type in the box above the grid to find people as you type</source>
        <translation>Escriba en el cuadro sobre la tabla para encontrar personas mientras escribe</translation>
    </message>
    <message>
        <source>Only the selected people</source>
        <translation>Solo las personas seleccionadas</translation>
    </message>
    <message>
        <source>Show only the rows picked with Ctrl- and Shift-click</source>
        <translation>Mostrar solo las filas elegidas con Ctrl+clic y Mayús+clic</translation>
    </message>
    <message>
        <source>&amp;Birthday List</source>
        <translation>Lista de c&amp;umpleaños</translation>
    </message>
    <message>
        <source>The birthdays of the year, month by month, with the age reached</source>
        <translation>Los cumpleaños del año, mes a mes, con la edad que se cumple</translation>
    </message>
    <message>
        <source>Find people: type part of a name, place, phone or e-mail</source>
        <translation>Buscar personas: escriba parte de un nombre, lugar, teléfono o correo</translation>
    </message>
    <message>
        <source>Shows the people whose fields hold every word typed|Shows the people whose fields hold every word typed; Esc shows everyone again</source>
        <translation>Muestra las personas cuyos campos contienen todas las palabras escritas|Muestra las personas cuyos campos contienen todas las palabras escritas; Esc vuelve a mostrar a todos</translation>
    </message>
    <message>
        <source>Find people</source>
        <translation>Buscar personas</translation>
    </message>
    <message>
        <source>Clear the search</source>
        <translation>Quitar la búsqueda</translation>
    </message>
    <message>
        <source>Delete %1 people from the address book?</source>
        <translation>¿Eliminar a %1 personas de la libreta de direcciones?</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Typing</source>
        <translation>Escritura</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer: %1</translation>
    </message>
    <message>
        <source>Nothing to undo</source>
        <translation>Nada que deshacer</translation>
    </message>
    <message>
        <source>Undo: %1</source>
        <translation>Deshacer: %1</translation>
    </message>
    <message>
        <source>Redo: %1</source>
        <translation>Rehacer: %1</translation>
    </message>
    <message>
        <source>Nothing to redo</source>
        <translation>Nada que rehacer</translation>
    </message>
</context>
<context>
    <name>TfmHomeForm</name>
    <message>
        <source>Varnel 3 Form View</source>
        <translation>Varnel 3 – Formulario</translation>
    </message>
    <message>
        <source>You must complete this field</source>
        <translation>Este campo es obligatorio</translation>
    </message>
    <message>
        <source>Firstname</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Midname</source>
        <translation>2.º nombre</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Address1</source>
        <translation>Dirección1</translation>
    </message>
    <message>
        <source>Address2</source>
        <translation>Dirección2</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Pueblo</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>County</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>País</translation>
    </message>
    <message>
        <source>Tel</source>
        <translation>Tel.</translation>
    </message>
    <message>
        <source>Cell</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Suburb, ward, extra address line</source>
        <translation>Barrio, distrito, línea de dirección extra</translation>
    </message>
    <message>
        <source>Name Address Phones</source>
        <translation>Nombre, dirección, teléfonos</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>Use to select records for lists etc.</source>
        <translation>Sirve para elegir registros para listas, etc.</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source> Workplace</source>
        <translation> Lugar de trabajo</translation>
    </message>
    <message>
        <source> Work Tel</source>
        <translation> Tel. trabajo</translation>
    </message>
    <message>
        <source>Flags 1</source>
        <translation>Marca 1</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Marca 2</translation>
    </message>
    <message>
        <source>More Info</source>
        <translation>Más datos</translation>
    </message>
    <message>
        <source>First record</source>
        <translation>Primer registro</translation>
    </message>
    <message>
        <source>Prior record</source>
        <translation>Registro anterior</translation>
    </message>
    <message>
        <source>Next record</source>
        <translation>Registro siguiente</translation>
    </message>
    <message>
        <source>Last record</source>
        <translation>Último registro</translation>
    </message>
    <message>
        <source>Insert record</source>
        <translation>Insertar registro</translation>
    </message>
    <message>
        <source>Delete record</source>
        <translation>Eliminar registro</translation>
    </message>
    <message>
        <source>Edit record</source>
        <translation>Editar registro</translation>
    </message>
    <message>
        <source>Post edit</source>
        <translation>Guardar el cambio</translation>
    </message>
    <message>
        <source>Cancel edit</source>
        <translation>Cancelar la edición</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>¿Eliminar el registro?</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
</context>
<context>
    <name>TfmLabelSheets</name>
    <message>
        <source>Other Label Sheet</source>
        <translation>Otra hoja de etiquetas</translation>
    </message>
    <message>
        <source>Brand, part number or description, such as 5160 or L7163</source>
        <translation>Marca, referencia o descripción, como 5160 o L7163</translation>
    </message>
    <message>
        <source>Any paper</source>
        <translation>Cualquier papel</translation>
    </message>
    <message>
        <source>Other sizes</source>
        <translation>Otros tamaños</translation>
    </message>
    <message>
        <source>Draw the outline of every label (a test print on plain paper)</source>
        <translation>Dibujar el contorno de cada etiqueta (una prueba en papel normal)</translation>
    </message>
    <message>
        <source>Write each address in its country&apos;s form</source>
        <translation>Escribir cada dirección en la forma de su país</translation>
    </message>
    <message>
        <source>No label products were found. gLabels&apos; library of label products comes with the glabels-data package (sudo apt install glabels-data); templates of your own go in ~/.config/libglabels/templates.</source>
        <translation>No se encontraron productos de etiquetas. La biblioteca de productos de etiquetas de gLabels viene con el paquete glabels-data (sudo apt install glabels-data); sus propias plantillas van en ~/.config/libglabels/templates.</translation>
    </message>
    <message>
        <source>Template files or products that could not be read are left out (%1); the tooltip names them.</source>
        <translation>Se omiten los archivos de plantillas o productos que no se pudieron leer (%1); la información emergente los nombra.</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;First free label:</source>
        <translation>&amp;Primera etiqueta libre:</translation>
    </message>
    <message>
        <source>Labels for &amp;each person:</source>
        <translation>Etiquetas por pe&amp;rsona:</translation>
    </message>
    <message>
        <source>Used lately</source>
        <translation>Usadas hace poco</translation>
    </message>
    <message>
        <source>No product matches.</source>
        <translation>Ningún producto coincide.</translation>
    </message>
    <message>
        <source>round, %1 mm across</source>
        <translation>redonda, de %1 mm de diámetro</translation>
    </message>
    <message>
        <source>oval, %1 x %2 mm</source>
        <translation>ovalada, %1 x %2 mm</translation>
    </message>
    <message>
        <source>%1 x %2 mm</source>
        <translation>%1 x %2 mm</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n label(s), %2, on %3.%4</source>
        <translation>
            <numerusform>%1: %n etiqueta, %2, en %3.%4</numerusform>
            <numerusform>%1: %n etiquetas, %2, en %3.%4</numerusform>
        </translation>
    </message>
    <message>
        <source> The same as %1 %2.</source>
        <translation> Igual que %1 %2.</translation>
    </message>
</context>
<context>
    <name>TfmMailMergeEdit</name>
    <message>
        <source>Text Editor</source>
        <translation>Editor de texto</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create File</source>
        <translation>Crear archivo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open|Opens an existing file</source>
        <translation>Abrir|Abre un archivo existente</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Guardar archivo</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar &amp;como...</translation>
    </message>
    <message>
        <source>Save As|Saves the active file with a new name</source>
        <translation>Guardar como|Guarda el archivo con otro nombre</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;errar</translation>
    </message>
    <message>
        <source>C&amp;ut</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Cut|Cuts the selection and puts it on the Clipboard</source>
        <translation>Cortar|Corta la selección y la pone en el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy|Copies the selection and puts it on the Clipboard</source>
        <translation>Copiar|Copia la selección en el portapapeles</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Paste|Inserts Clipboard contents</source>
        <translation>Pegar|Inserta el contenido del portapapeles</translation>
    </message>
    <message>
        <source>&amp;Font Change</source>
        <translation>Cambiar &amp;fuente</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Negrita</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>&amp;Cursiva</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Subrayado</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Subrayado</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>F&amp;ormat</source>
        <translation>F&amp;ormato</translation>
    </message>
    <message>
        <source>Save the changes to %1?</source>
        <translation>¿Guardar los cambios de %1?</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Abrir archivo</translation>
    </message>
    <message>
        <source>Test Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Rich Test Format *.rtf) (*.rtf)</source>
        <translation>Formato de texto enriquecido (*.rtf)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>This letter holds pictures or objects, which the Text Editor cannot keep. They are left out here and in the merged letters, and saving the letter leaves them out of the file.</source>
        <translation>Esta carta contiene imágenes u objetos que el editor de texto no puede conservar. Se omiten aquí y en las cartas combinadas, y al guardar la carta quedan fuera del archivo.</translation>
    </message>
    <message>
        <source>The Text Editor reads letters in Rich Text Format (RTF) and plain text. A word processor can save a letter as RTF: choose File &gt; Save As there and the type Rich Text Format (.rtf).</source>
        <translation>El editor de texto lee cartas en formato de texto enriquecido (RTF) y texto sin formato. Un procesador de textos puede guardar una carta como RTF: elija allí Archivo &gt; Guardar como y el tipo Formato de texto enriquecido (.rtf).</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Guardar como</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Rich Text Format (*.rtf)</source>
        <translation>Rich Text Format (*.rtf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <translation>&amp;Insertar</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>This letter has fields that the address book does not have: %1. The merged letters print them as they stand here.</source>
        <translation>Esta carta tiene campos que la libreta no tiene: %1. Las cartas combinadas los imprimen tal como están aquí.</translation>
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
        <translation>Para combinar correspondencia necesita un documento y una lista elegida de nombres (con direcciones).

Si escribió la carta en un procesador de textos, guárdela como archivo de formato de texto enriquecido (.rtf) en una carpeta donde pueda encontrarla, y ábrala con el botón Documento. También puede escribir el documento aquí, pero es un editor sencillo y quizá no tenga todo lo que necesita.

Elija a las personas con el botón Elegir nombres, que abre la búsqueda: reduce la lista a los nombres o lugares que necesita. Por ejemplo, para escribir a todos sus clientes de una ciudad, escriba los primeros dígitos de su código postal y elija el campo PostCode en la lista.

Si los nombres son de más de una zona, imprímalos en varias tandas, buscando cada vez la ciudad o el código postal; esto ayuda también a ordenarlos para el reparto.

Cuando la lista de nombres y el documento estén bien, pulse el botón Combinar para ver una vista previa de las cartas tal como se imprimirán, e imprímalas desde allí.

Si necesita ajustar los márgenes, etc., imprima solo una hoja.</translation>
    </message>
    <message>
        <source>i</source>
        <translation>i</translation>
    </message>
    <message>
        <source>Helpful Information</source>
        <translation>Información útil</translation>
    </message>
</context>
<context>
    <name>TfmMailMergeSetup</name>
    <message>
        <source>Varnel Mail Merge</source>
        <translation>Varnel – Combinar correspondencia</translation>
    </message>
    <message>
        <source>Setup Mail Merge</source>
        <translation>Preparar la combinación</translation>
    </message>
    <message>
        <source>Select, edit or create letter:</source>
        <translation>Elegir, editar o crear la carta:</translation>
    </message>
    <message>
        <source>Select names &amp; addresses:</source>
        <translation>Elegir nombres y direcciones:</translation>
    </message>
    <message>
        <source>Preview Merged Report:</source>
        <translation>Vista previa de las cartas:</translation>
    </message>
    <message>
        <source>&amp;Document</source>
        <translation>&amp;Documento</translation>
    </message>
    <message>
        <source>&amp;Select Names</source>
        <translation>Elegir &amp;nombres</translation>
    </message>
    <message>
        <source>&amp;Merge</source>
        <translation>Co&amp;mbinar</translation>
    </message>
    <message>
        <source>Match Font</source>
        <translation>Igualar fuente</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>Dear Firstname Surname,</source>
        <translation>Estimado/a Nombre Apellido:</translation>
    </message>
    <message>
        <source>Dear Firstname,</source>
        <translation>Estimado/a Nombre:</translation>
    </message>
    <message>
        <source>A line of my own:</source>
        <translation>Una línea propia:</translation>
    </message>
    <message>
        <source>Hello «Firstname»!</source>
        <translation>¡Hola, «Firstname»!</translation>
    </message>
    <message>
        <source>Salutation of my own</source>
        <translation>Saludo propio</translation>
    </message>
    <message>
        <source>Salutation:</source>
        <translation>Saludo:</translation>
    </message>
    <message>
        <source>Without a name:</source>
        <translation>Sin nombre:</translation>
    </message>
    <message>
        <source>Recipients</source>
        <translation>Destinatarios</translation>
    </message>
</context>
<context>
    <name>TfmMailRp</name>
    <message>
        <source>Dear</source>
        <translation>Estimado/a</translation>
    </message>
    <message>
        <source>Mail Merged</source>
        <translation>Cartas combinadas</translation>
    </message>
    <message>
        <source>Save as separate PDFs...</source>
        <translation>Guardar como PDF separados...</translation>
    </message>
    <message>
        <source>Save as separate PDFs</source>
        <translation>Guardar como PDF separados</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)</source>
        <translation>Archivos PDF (*.pdf)</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>y %1 más</translation>
    </message>
    <message numerus="yes">
        <source>%n of the files are in %1 already:</source>
        <translation>
            <numerusform>%n de los archivos ya está en %1:</numerusform>
            <numerusform>%n de los archivos ya están en %1:</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace them?</source>
        <translation>¿Reemplazarlos?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>%n letter(s) saved in %1, one file each.</source>
        <translation>
            <numerusform>%n carta guardada en %1.</numerusform>
            <numerusform>%n cartas guardadas en %1, un archivo cada una.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TfmPrintProgress</name>
    <message>
        <source>Printing progress</source>
        <translation>Progreso de la impresión</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>%1%  Completed</source>
        <translation>%1 %  completado</translation>
    </message>
</context>
<context>
    <name>TfmRecCard</name>
    <message>
        <source>Record Card</source>
        <translation>Ficha</translation>
    </message>
    <message>
        <source>First name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Middle name</source>
        <translation>2.º nombre</translation>
    </message>
    <message>
        <source>Surname</source>
        <translation>Apellido</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Village</source>
        <translation>Pueblo</translation>
    </message>
    <message>
        <source>Town</source>
        <translation>Ciudad</translation>
    </message>
    <message>
        <source>County / State</source>
        <translation>Provincia</translation>
    </message>
    <message>
        <source>PostCode</source>
        <translation>C.P.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Mobile</source>
        <translation>Móvil</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Notes:</source>
        <translation>Notas:</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Marca</translation>
    </message>
    <message>
        <source>Flag 2</source>
        <translation>Marca 2</translation>
    </message>
    <message>
        <source>Birthday</source>
        <translation>Cumpleaños</translation>
    </message>
    <message>
        <source>Work place</source>
        <translation>Trabajo</translation>
    </message>
    <message>
        <source>Work Tel</source>
        <translation>Tel. trabajo</translation>
    </message>
    <message>
        <source>&lt;&lt; Back</source>
        <translation>&lt;&lt; Anterior</translation>
    </message>
    <message>
        <source>+ New Record</source>
        <translation>+ Nuevo</translation>
    </message>
    <message>
        <source>- Delete Record</source>
        <translation>- Eliminar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Next &gt;&gt;</source>
        <translation>Siguiente &gt;&gt;</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>You are about to delete a record</source>
        <translation>Va a eliminar un registro</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address, so no message is started</source>
        <translation>«%1» no es una dirección de correo; no se empieza ningún mensaje</translation>
    </message>
</context>
<context>
    <name>TfmSQLSearchDialog</name>
    <message>
        <source>Varnel 3 SQL Search</source>
        <translation>Varnel 3 – Búsqueda SQL</translation>
    </message>
    <message>
        <source>Select field to search in :</source>
        <translation>Campo donde buscar:</translation>
    </message>
    <message>
        <source>Enter Word or part-word :</source>
        <translation>Palabra o parte de palabra:</translation>
    </message>
    <message>
        <source>NOT Search</source>
        <translation>Búsqueda NO</translation>
    </message>
    <message>
        <source>Check to EXCLUDE a word from filtered table</source>
        <translation>Marcar para EXCLUIR una palabra de la tabla filtrada</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Restablecer</translation>
    </message>
    <message>
        <source>Shows all names</source>
        <translation>Muestra todos los nombres</translation>
    </message>
    <message>
        <source>O&amp;K</source>
        <translation>&amp;Aceptar</translation>
    </message>
    <message>
        <source>Starts search</source>
        <translation>Inicia la búsqueda</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancelar</translation>
    </message>
    <message>
        <source>Cancels entry &amp; closes this box</source>
        <translation>Descarta la entrada y cierra esta ventana</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Please select a field first</source>
        <translation>Elija primero un campo</translation>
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
        <translation>Información útil</translation>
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
        <translation>AYUDA DE LA BÚSQUEDA

1. Elija primero en la lista el campo donde buscar. Para encontrar personas por dónde viven, elija el campo Town o PostCode, o el que mejor le parezca para lo que busca.

2. «Escriba la palabra en la casilla de abajo.» Después pulse Aceptar. Por ejemplo, para encontrar a todos en una zona, elija PostCode y escriba el principio de los códigos postales de la zona, como SL7.

3. Vale cualquier parte de la palabra; no hace falta la palabra entera. Mayúsculas y minúsculas dan igual: escribir «Jo» muestra todos los nombres que contienen «Jo», como John, Joan y Bijou. En la palabra, % vale por cualquier serie de caracteres y _ por un solo carácter.

4. Para obtener una tabla o un informe que deje fuera a algunas personas, por ejemplo a todos los que tienen cierto nombre o marca, marque la casilla NOT Search. Los registros con el campo vacío quedan fuera en cualquier caso.

5. La tabla muestra entonces solo los registros elegidos, y todos los informes usan la misma selección: busque por ejemplo en el campo County e imprima etiquetas de dirección solo para las personas de esa provincia. Restablecer vuelve a mostrar a todos.

6. Marcas: ponga una marca corta en el campo Flag de las personas que van juntas y luego búsquela en el campo Flag. Así es fácil imprimir solo para ese grupo, por ejemplo etiquetas para un envío o para sus tarjetas de Navidad.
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
        <translation>Base de datos para casa u oficina</translation>
    </message>
    <message>
        <source>developed by</source>
        <translation>desarrollado por</translation>
    </message>
    <message>
        <source>Harriet Calloway of Pennyford Software, Ludlow, Shropshire. Version 3</source>
        <translation>Harriet Calloway, de Pennyford Software, Ludlow, Shropshire. Versión 3</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Créditos</translation>
    </message>
</context>
<context>
    <name>TfmStartOptions</name>
    <message>
        <source>Simple to use database for home or office
Store details of your friends, relatives, colleagues, customers, members
Find, sort, group; produce reports, labels and more.
</source>
        <translation>Base de datos sencilla para casa u oficina
Guarde los datos de amigos, familiares, colegas, clientes, socios
Busque, ordene, agrupe; informes, etiquetas y más.
</translation>
    </message>
    <message>
        <source>un-check this box if you don&apos;t want to see the sample Varnel table at start-up.</source>
        <translation>desmarque esta casilla si no quiere ver la tabla de ejemplo de Varnel al inicio.</translation>
    </message>
    <message>
        <source>un-check this to stop seeing this window at start-up.</source>
        <translation>desmarque para no ver más esta ventana al inicio.</translation>
    </message>
</context>
<context>
    <name>Trash</name>
    <message>
        <source>The person could not be kept among the deleted people, so was not deleted: %1</source>
        <translation>No se pudo guardar a la persona entre las eliminadas, así que no se eliminó: %1</translation>
    </message>
    <message>
        <source>The deleted person could not be taken out of the trash</source>
        <translation>No se pudo sacar a la persona eliminada de la papelera</translation>
    </message>
</context>
<context>
    <name>TrashCommand</name>
    <message>
        <source>trash takes one book
</source>
        <translation>trash necesita una libreta
</translation>
    </message>
    <message>
        <source>restore takes a book and the numbers of the people to bring back
</source>
        <translation>restore necesita una libreta y los números de las personas que hay que recuperar
</translation>
    </message>
</context>
<context>
    <name>VCardReader</name>
    <message>
        <source>%1, card %2 (line %3)</source>
        <translation>%1, tarjeta %2 (línea %3)</translation>
    </message>
    <message>
        <source>%1, line %2</source>
        <translation>%1, línea %2</translation>
    </message>
    <message>
        <source>this is not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation>esto no forma parte de ninguna tarjeta (una tarjeta empieza por BEGIN:VCARD)</translation>
    </message>
    <message>
        <source>a comment</source>
        <translation>un comentario</translation>
    </message>
    <message>
        <source>not part of a card (a card begins with BEGIN:VCARD)</source>
        <translation>no forma parte de ninguna tarjeta (una tarjeta empieza por BEGIN:VCARD)</translation>
    </message>
    <message>
        <source>this line cannot be read (it has no &apos;:&apos;): %1</source>
        <translation>esta línea no se puede leer (no tiene «:»): %1</translation>
    </message>
    <message>
        <source>card %1 has no END:VCARD (the file may be cut short)</source>
        <translation>la tarjeta %1 no tiene END:VCARD (quizá el archivo está cortado)</translation>
    </message>
    <message>
        <source>the file holds no cards</source>
        <translation>el archivo no contiene tarjetas</translation>
    </message>
</context>
<context>
    <name>VarnelApp</name>
    <message>
        <source>No one is ticked, so there is no letter to print.</source>
        <translation>No hay nadie marcado, así que no hay ninguna carta que imprimir.</translation>
    </message>
</context>
</TS>
