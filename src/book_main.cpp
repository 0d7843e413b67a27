#include "exchange/BookCommand.h"
#include "platform/IniFile.h"
#include "platform/Translations.h"
#include "store/BookCheck.h"
#include "sync/SyncCommand.h"

#include <QCoreApplication>
#include <QTextStream>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    app.setApplicationName(QStringLiteral("varnel-book"));
    Translations::install(app);
    BookCheck::keepRecordsIn(BookCheck::recordsBeside(IniFile::settingsPath()));
    QTextStream out(stdout);
    QTextStream err(stderr);
    QStringList args = app.arguments();
    args.removeFirst();
    if (!args.isEmpty() && args.first() == QLatin1String("sync"))
        return SyncCommand::run(args, out, err);
    return BookCommand::run(args, out, err);
}
