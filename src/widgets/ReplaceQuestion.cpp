/*
 * Asks before a file is written over: a path with nothing there passes at once; otherwise the user
 * answers a Yes/No question naming the file and what it holds.
 */
#include "widgets/ReplaceQuestion.h"

#include "platform/Platform.h"

#include <QCoreApplication>
#include <QFileInfo>

bool ReplaceQuestion::mayWrite(QWidget *parent, const QString &path, const QString &holds)
{
    const QFileInfo info(path);
    if (!info.exists())
        return true;
    // An empty `holds` falls back to a general sentence.
    const QString what = holds.isEmpty()
                             ? QCoreApplication::translate("ReplaceQuestion",
                                                           "A file of that name is already there.")
                             : holds;
    return Platform::dialogs().askYesNo(
        parent, MsgKind::Confirm,
        QCoreApplication::translate("ReplaceQuestion", "Replace %1? %2").arg(info.fileName(), what));
}
