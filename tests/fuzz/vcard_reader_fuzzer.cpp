// Feeds any bytes to the vCard reader through its public entry points, as an
// import does: every card is read into a record. An input must end in records
// or in a VarnelError, never in a crash, a hang or a sanitizer report.
#include "FuzzFile.h"
#include "exchange/BookRecord.h"
#include "exchange/VCard.h"
#include "platform/VarnelError.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(data, size, ".vcf");
    try {
        VCardReader reader(path);
        BookRecord record;
        while (reader.next(record)) {
        }
        reader.rewind();
        reader.next(record);
        (void)reader.where();
    } catch (const VarnelError &) {
    }
    return 0;
}
