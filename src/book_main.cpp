/*
 * Command-line entry point for varnel-book: it sets up a console application with translations,
 * keeps book-check records beside the settings file, and hands the arguments to one command. A
 * first argument of "sync" goes to SyncCommand, arguments TrashCommand claims go to it, and all
 * else to BookCommand. The chosen command's return value becomes the exit status.
 */
#include "exchange/BookCommand.h"
#include "exchange/TrashCommand.h"
#include "platform/ProgressLine.h"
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
    ProgressLine::Output outDevice(stdout), errDevice(stderr);
    QTextStream out(&outDevice);
    QTextStream err(&errDevice);
    QStringList args = app.arguments();
    // Drops the program path, so each command sees only the words typed after it.
    args.removeFirst();
    // On a terminal, a run longer than a second keeps a progress line.
    ProgressLine progress(QStringLiteral("varnel-book"), ProgressLine::quietIn(args));
    if (!args.isEmpty() && args.first() == QLatin1String("sync"))
        return SyncCommand::run(args, out, err);
    if (TrashCommand::handles(args))
        return TrashCommand::run(args, out, err);
    return BookCommand::run(args, out, err);
}
