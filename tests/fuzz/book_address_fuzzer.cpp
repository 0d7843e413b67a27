// Feeds any text to the server address parser. An address must be parsed or
// refused with a VarnelError, and the address rebuilt from what was parsed
// may not hold the password it carried.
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
    QString shown;
    try {
        shown = BookAddress::display(address);
    } catch (const VarnelError &) {
    }
    try {
        const BookAddress::Server server = BookAddress::parse(address);
        const QString rebuilt = BookAddress::uriFor(server);
        // A password of a few letters may stand in the address by chance.
        if (server.password.size() >= 6 && rebuilt.contains(server.password) &&
            !QStringLiteral("postgresql://").contains(server.password) &&
            !server.user.contains(server.password) && !server.host.contains(server.password) &&
            !server.database.contains(server.password) && !server.options.contains(server.password)) {
            std::fprintf(stderr, "the password is shown: %s\n", qPrintable(rebuilt));
            std::abort();
        }
    } catch (const VarnelError &) {
    }
    return 0;
}
