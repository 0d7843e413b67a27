#include "app/VarnelApp.h"
#include "platform/StartupBook.h"
#include "store/BookAddress.h"

#include <QApplication>
#include <QFileInfo>
#include <QUrl>
#include <cstdio>
#include <cstring>

namespace {
const char kUsage[] = "Usage: varnel [FILE.vdf | postgresql://user@host:port/database | CONTACTS]\n"
                      "Opens the address book FILE.vdf or the server book at that address,\n"
                      "or else the one chosen at start-up. A contact file (CONTACTS: .vcf,\n"
                      ".csv or .ldif) opens the start-up book and the import window on it.\n"
                      "  -h, --help     this text\n"
                      "  --version      the program's version\n";

// --help and --version are answered before the application is made: they
// need no display, and a terminal without one is where they are asked for.
int answerWithoutDisplay(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--help") || !std::strcmp(argv[i], "-h")) {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (!std::strcmp(argv[i], "--version")) {
            std::printf("varnel %s\n", VARNEL_VERSION);
            return 0;
        }
    }
    return -1;
}
} // namespace

int main(int argc, char *argv[])
{
    const int answered = answerWithoutDisplay(argc, argv);
    if (answered >= 0)
        return answered;
    QApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    // Qt has taken its own options (-style, -platform, ...) out by now.
    QStringList args = app.arguments();
    args.removeFirst();
    for (int i = 0; i < args.size(); ++i) {
        if (i > 0 || args[i].startsWith('-')) {
            std::fprintf(stderr, "varnel: unexpected %s\n%s", qPrintable(args[i]), kUsage);
            return 2;
        }
    }
    if (!args.isEmpty() && BookAddress::isServer(args[0])) {
        const QString warning = BookAddress::passwordWarning(args);
        if (!warning.isEmpty())
            std::fprintf(stderr, "varnel: %s.\n", qPrintable(warning));
        StartupBook::request(args[0]);
    } else if (!args.isEmpty()) {
        // A file manager may hand over a file: URL rather than a path.
        const QUrl url(args[0]);
        const QString path = url.isLocalFile() ? url.toLocalFile() : args[0];
        StartupBook::request(QFileInfo(path).absoluteFilePath());
    }
    return VarnelApp::run(app);
}
