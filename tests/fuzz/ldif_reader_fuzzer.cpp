// Feeds any bytes to the LDIF reader as an import does, and writes every
// record it reads back as an entry, as an export would. An input must end in
// records or in a VarnelError, never in a crash, a hang or a sanitizer report.
#include "FuzzFile.h"
#include "exchange/BookRecord.h"
#include "exchange/Ldif.h"
#include "platform/VarnelError.h"

#include <QCoreApplication>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString path = fuzzFile(data, size, ".ldif");
    try {
        LdifReader reader(path);
        BookRecord record;
        while (reader.next(record))
            (void)LdifWriter::entry(record);
        reader.rewind();
        reader.next(record);
        (void)reader.where();
    } catch (const VarnelError &) {
    }
    return 0;
}
