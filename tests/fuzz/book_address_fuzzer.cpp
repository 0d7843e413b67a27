// Feeds any text to the server address parser. An address must be parsed or
// refused with a VarnelError, and the address rebuilt from what was parsed
// (what the status bar and the settings hold) may carry no password.
#include "platform/VarnelError.h"
#include "store/BookAddress.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString address =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)BookAddress::isServer(address);
    try {
        (void)BookAddress::display(address);
    } catch (const VarnelError &) {
    }
    try {
        const BookAddress::Server server = BookAddress::parse(address);
        const QString rebuilt = BookAddress::uriFor(server);
        // Read back by the same parser, the rebuilt address has no password
        // (comparing texts would see a password of a few letters everywhere).
        QString again;
        try {
            again = BookAddress::parse(rebuilt).password;
        } catch (const VarnelError &) {
        }
        if (!again.isEmpty()) {
            std::fprintf(stderr, "the rebuilt address keeps a password: %s\n", qPrintable(rebuilt));
            std::abort();
        }
    } catch (const VarnelError &) {
    }
    return 0;
}
