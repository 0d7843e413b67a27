/*
 * Dialogs that answer from a queue of scripted answers and log each exchange as "kind: text ->
 * outcome", plus a ScriptedPlatform that installs its dialogs, sound and shell for as long as it
 * lives. Each dialog takes the next answer from the front of answers. When the queue runs out,
 * message confirms, ask takes the first button, and the other dialogs answer as Cancel or No. The
 * file dialogs also keep their request in lastFileRequest for a test to inspect.
 */
#include "platform/ScriptedPlatform.h"

#include <QFileInfo>

namespace {
QString kindWord(MsgKind kind)
{
    switch (kind) {
    case MsgKind::Error:
        return QStringLiteral("Error");
    case MsgKind::Information:
        return QStringLiteral("Information");
    case MsgKind::Confirm:
        // Confirm falls out of the switch, so every path returns a word.
        break;
    }
    return QStringLiteral("Confirm");
}
} // namespace

QVariant ScriptedDialogs::next() { return answers.isEmpty() ? QVariant() : answers.takeFirst(); }

bool ScriptedDialogs::message(QWidget *, MsgKind kind, const QString &text, bool withCancel)
{
    const QVariant a = next();
    // Only the answer "Cancel" on a dialog with Cancel gives false; a missing answer counts as OK.
    const bool ok = !withCancel || !a.isValid() || a.toString() != QLatin1String("Cancel");
    log << QStringLiteral("%1: %2 -> %3").arg(kindWord(kind), text, ok ? "OK" : "Cancel");
    return ok;
}

int ScriptedDialogs::ask(QWidget *, MsgKind kind, const QString &text, const QStringList &buttons)
{
    const QVariant a = next();
    // A missing answer picks button 0, the default; text that names no button picks the last one,
    // the Escape answer. With Save, Discard and Cancel, the answer "Later" gives 2.
    const int chosen = a.isValid() ? int(buttons.indexOf(a.toString())) : 0;
    const int index = chosen < 0 ? int(buttons.size()) - 1 : chosen;
    log << QStringLiteral("%1: %2 -> %3").arg(kindWord(kind), text, buttons.value(index));
    return index;
}

bool ScriptedDialogs::askYesNo(QWidget *, MsgKind kind, const QString &text)
{
    const QVariant a = next();
    // Anything but exactly "Yes", a missing answer included, counts as No.
    const bool yes = a.isValid() && a.toString() == QLatin1String("Yes");
    log << QStringLiteral("%1: %2 -> %3").arg(kindWord(kind), text, yes ? "Yes" : "No");
    return yes;
}

void ScriptedDialogs::plain(QWidget *, const QString &text) { log << QStringLiteral("Message: ") + text; }

void ScriptedDialogs::errorBox(QWidget *, const QString &text) { log << QStringLiteral("Varnel: ") + text; }

QString ScriptedDialogs::openFile(QWidget *, const FileDialogRequest &request)
{
    lastFileRequest = request;
    const QString path = next().toString();
    log << QStringLiteral("Open: %1 -> %2").arg(request.caption, path.isEmpty() ? "Cancel" : path);
    // As the desktop's dialog does: a name that must exist and does not is
    // refused there, and the program never hears of it.
    if (request.mustExist && !path.isEmpty() && !QFileInfo::exists(path) &&
        !(request.defaultSuffix.size() && QFileInfo::exists(path + '.' + request.defaultSuffix))) {
        log << QStringLiteral("Open: %1 refuses a name that does not exist").arg(request.caption);
        return QString();
    }
    // A name also passes when it exists with the default suffix added: with vdf, "book" passes
    // when book.vdf exists, and comes back as "book".
    return path;
}

QString ScriptedDialogs::saveFile(QWidget *, const FileDialogRequest &request)
{
    lastFileRequest = request;
    const QVariant a = next();
    // An answer may be a path alone or a list of path and filter; without a filter, the first of
    // the request's filters counts as chosen, and an empty path means Cancel.
    const QStringList parts = a.userType() == QMetaType::QStringList ? a.toStringList()
                                                                      : QStringList{a.toString()};
    const QString path = parts.value(0);
    const QString type = parts.size() > 1 ? parts.at(1) : request.filters.value(0);
    if (request.chosenFilter)
        *request.chosenFilter = type;
    log << QStringLiteral("Save: %1 -> %2").arg(request.caption, path.isEmpty() ? "Cancel" : path)
               + (parts.size() > 1 ? QStringLiteral(" as ") + type : QString());
    return path;
}

QString ScriptedDialogs::password(QWidget *, const QString &prompt)
{
    const QVariant a = next();
    if (!a.isValid() || a.toString() == QLatin1String("Cancel")) {
        log << QStringLiteral("Password: %1 -> Cancel").arg(prompt);
        return QString();
    }
    log << QStringLiteral("Password: %1 -> OK").arg(prompt);
    const QString typed = a.toString();
    // A valid answer that converts to a null string becomes an empty one, so the caller does not
    // read it as Cancel.
    return typed.isNull() ? QStringLiteral("") : typed;
}

bool ScriptedDialogs::chooseFont(QWidget *, FontValue &font)
{
    const QVariant a = next();
    // Only an answer holding a FontValue accepts; anything else leaves font as it was and logs the
    // current font.
    if (a.canConvert<FontValue>() && a.userType() == qMetaTypeId<FontValue>()) {
        font = a.value<FontValue>();
        log << QStringLiteral("Font: %1 %2 -> OK").arg(font.font.family()).arg(font.font.pointSizeF());
        return true;
    }
    log << QStringLiteral("Font: %1 %2 -> Cancel").arg(font.font.family()).arg(font.font.pointSizeF());
    return false;
}

bool ScriptedDialogs::printerSetup(QWidget *, QPrinter *printer)
{
    // Only the literal answer "OK" accepts, so a missing answer cancels; on OK, onPrinterDialog,
    // when set, is given the printer.
    const bool ok = next().toString() == QLatin1String("OK");
    log << QStringLiteral("Printer setup -> %1").arg(ok ? "OK" : "Cancel");
    if (ok && onPrinterDialog)
        onPrinterDialog(printer);
    return ok;
}

bool ScriptedDialogs::printDialog(QWidget *, QPrinter *printer)
{
    const bool ok = next().toString() == QLatin1String("OK");
    log << QStringLiteral("Print -> %1").arg(ok ? "OK" : "Cancel");
    if (ok && onPrinterDialog)
        onPrinterDialog(printer);
    return ok;
}

bool ScriptedDialogs::reportPrintSetup(QWidget *, QPrinter *printer, int pageCount)
{
    const bool ok = next().toString() == QLatin1String("OK");
    log << QStringLiteral("Report printer setup, pages 1 to %1 -> %2").arg(pageCount).arg(ok ? "OK" : "Cancel");
    if (ok && onPrinterDialog)
        onPrinterDialog(printer);
    return ok;
}

ScriptedPlatform::ScriptedPlatform()
{
    // The global services point at this object's members until it is destroyed, so it must outlive
    // any code that reaches them through Platform.
    Platform::setDialogs(&dialogs);
    Platform::setSound(&sound);
    Platform::setShell(&shell);
}

ScriptedPlatform::~ScriptedPlatform()
{
    Platform::setDialogs(nullptr);
    Platform::setSound(nullptr);
    Platform::setShell(nullptr);
}
