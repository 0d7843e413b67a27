#include "mailmerge/MailMergeRp.h"
#include "app/PrintCommand.h"
#include "platform/ProgressLine.h"
#include "platform/IniFile.h"
#include "platform/Translations.h"
#include "store/BookCheck.h"
#include "store/BookAddress.h"

#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <malloc.h>

int main(int argc, char *argv[])
{
    // The PDF writer takes and gives back the same large buffers for every
    // page; left to the allocator's defaults each one is a fresh mapping that
    // is faulted in again page after page. A run's memory stays flat either way.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
    // Fonts and PDF output need a GUI application, but no screen: a script or
    // a cron job has none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(VARNEL_VERSION));
    app.setApplicationName(QStringLiteral("varnel-print"));
    Translations::install(app);
    BookCheck::keepRecordsIn(BookCheck::recordsBeside(IniFile::settingsPath()));
    ProgressLine::Output outDevice(stdout), errDevice(stderr);
    QTextStream out(&outDevice);
    QTextStream err(&errDevice);
    QStringList args = app.arguments();
    args.removeFirst();
    // On a terminal, a run longer than a second keeps a progress line.
    ProgressLine progress(QStringLiteral("varnel-print"), ProgressLine::quietIn(args));
    const QString warning = BookAddress::passwordWarning(args);
    if (!warning.isEmpty()) {
        err << "varnel-print: " << warning << '\n';
        err.flush();
    }
    TfmMailRp::addPrintLayout();
    return PrintCommand::run(args, out, err);
}
