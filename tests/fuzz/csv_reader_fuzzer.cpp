// Feeds any bytes to the CSV reader through its public entry points: the
// title row is guessed into a mapping and every row read into a record, then
// the file is read again from the start as the import's second pass does.
#include "FuzzFile.h"
#include "exchange/BookRecord.h"
#include "exchange/Csv.h"
#include "platform/VarnelError.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(data, size, ".csv");
    try {
        CsvReader reader(path);
        BookRecord record;
        QStringList values;
        if (reader.nextRow(values))
            reader.rewind();
        while (reader.next(record)) {
        }
        reader.rewind();
        reader.next(record);
        (void)reader.where();
    } catch (const VarnelError &) {
    }
    return 0;
}
