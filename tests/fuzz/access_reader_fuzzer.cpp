// Feeds any bytes to the Access reader as an import does: the list of tables,
// then every table read whole. libmdb runs in the reader's watched child
// process, so what this finds are faults of the watcher and of what it does
// with the child's answers, and inputs that escape the watcher's bounds (a
// hang here is one). An input must end in tables or in a VarnelError.
#include "FuzzFile.h"
#include "exchange/AccessBook.h"
#include "exchange/BookRecord.h"
#include "platform/VarnelError.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    // Damage shows in milliseconds; keep a hanging libmdb from costing seconds.
    AccessBook::limits.seconds = 3;
    AccessBook::limits.memoryMB = 512;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(data, size, ".mdb");
    try {
        AccessBook book(path);
        for (const QString &name : book.tables()) {
            try {
                AccessBook::Table table(book, name);
                BookRecord record;
                QStringList values;
                while (table.nextRow(values)) {
                }
                table.rewind();
                while (table.next(record)) {
                }
                (void)table.where();
            } catch (const VarnelError &) {
            }
        }
    } catch (const VarnelError &) {
    }
    return 0;
}
