/*
 * Supplies the desktop implementations behind Platform's dialogs, sound and shell services, plus
 * helpers that read a suffix from a file filter and tidy error text. Each accessor returns a
 * function-static desktop object unless a replacement was registered through setDialogs, setSound
 * or setShell. Those setters store raw pointers without taking ownership, so a replacement must
 * outlive its use, and setting null brings back the desktop object. showError runs the message
 * through errorBoxText before handing it to whichever Dialogs is current.
 */
#include "platform/Platform.h"
#include "platform/ReportPrintDialog.h"

#include "platform/ProgramFolder.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QGroupBox>
#include <QHash>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSoundEffect>
#include <QUrl>
#include <algorithm>

namespace {

// Qt's font dialog offers underline and strikeout but no colour; the program's
// font dialog has the usual sixteen text colours beside them.
void addColourChoice(QFontDialog &dialog, QColor &colour)
{
    // The effects group is found as a group box that holds a check box and has a layout, and the
    // last such box wins; without one the dialog gets no colour choice and the caller's colour is
    // left as passed.
    QGroupBox *effects = nullptr;
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>())
        if (box->findChild<QCheckBox *>() && box->layout())
            effects = box;
    if (!effects)
        return;
    static const std::pair<const char *, QRgb> colours[] = {
        {QT_TRANSLATE_NOOP("Platform", "Black"), 0x000000},
        {QT_TRANSLATE_NOOP("Platform", "Maroon"), 0x800000},
        {QT_TRANSLATE_NOOP("Platform", "Green"), 0x008000},
        {QT_TRANSLATE_NOOP("Platform", "Olive"), 0x808000},
        {QT_TRANSLATE_NOOP("Platform", "Navy"), 0x000080},
        {QT_TRANSLATE_NOOP("Platform", "Purple"), 0x800080},
        {QT_TRANSLATE_NOOP("Platform", "Teal"), 0x008080},
        {QT_TRANSLATE_NOOP("Platform", "Gray"), 0x808080},
        {QT_TRANSLATE_NOOP("Platform", "Silver"), 0xc0c0c0},
        {QT_TRANSLATE_NOOP("Platform", "Red"), 0xff0000},
        {QT_TRANSLATE_NOOP("Platform", "Lime"), 0x00ff00},
        {QT_TRANSLATE_NOOP("Platform", "Yellow"), 0xffff00},
        {QT_TRANSLATE_NOOP("Platform", "Blue"), 0x0000ff},
        {QT_TRANSLATE_NOOP("Platform", "Fuchsia"), 0xff00ff},
        {QT_TRANSLATE_NOOP("Platform", "Aqua"), 0x00ffff},
        {QT_TRANSLATE_NOOP("Platform", "White"), 0xffffff}};
    // Each entry carries its QColor as item data, which findData below matches the caller's colour
    // against.
    auto *combo = new QComboBox(effects);
    combo->setObjectName(QStringLiteral("colourCombo"));
    for (const auto &[name, rgb] : colours) {
        QPixmap swatch(16, 12);
        swatch.fill(QColor(rgb));
        combo->addItem(QIcon(swatch), QCoreApplication::translate("Platform", name), QColor(rgb));
    }
    int at = combo->findData(colour);
    // A colour outside the sixteen gets an entry of its own, named by its hex form such as
    // "#123456", so opening and accepting the dialog keeps it.
    if (at < 0) {
        combo->addItem(colour.name(), colour);
        at = combo->count() - 1;
    }
    combo->setCurrentIndex(at);
    auto *label = new QLabel(QCoreApplication::translate("Platform", "&Colour:"), effects);
    label->setBuddy(combo);
    effects->layout()->addWidget(label);
    effects->layout()->addWidget(combo);
    // The sample text is the line edit in a group box; the others head the lists.
    QLineEdit *sample = nullptr;
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>())
        if (qobject_cast<QGroupBox *>(edit->parentWidget()))
            sample = edit;
    // The lambda writes through a reference into the caller's variable, so that variable must live
    // while the dialog runs; chooseFont keeps it on its stack across exec.
    auto show = [combo, sample, &colour] {
        colour = combo->currentData().value<QColor>();
        if (sample) {
            QPalette p = sample->palette();
            p.setColor(QPalette::Text, colour);
            sample->setPalette(p);
        }
    };
    // Using the combo as the connection's context ends the connection together with the combo.
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, show);
    // Called once by hand so that the sample shows the starting colour before any choice is made.
    show();
}

class DesktopDialogs : public Dialogs
{
    // Every message box: titled and marked by its kind.
    static void dress(QMessageBox &box, MsgKind kind, const QString &text)
    {
        switch (kind) {
        case MsgKind::Error:
            box.setWindowTitle(QCoreApplication::translate("DesktopDialogs", "Error"));
            box.setIcon(QMessageBox::Critical);
            break;
        case MsgKind::Information:
            box.setWindowTitle(QCoreApplication::translate("DesktopDialogs", "Information"));
            box.setIcon(QMessageBox::Information);
            break;
        case MsgKind::Confirm:
            box.setWindowTitle(QCoreApplication::translate("DesktopDialogs", "Confirm"));
            box.setIcon(QMessageBox::Question);
            break;
        }
        box.setText(text);
    }

public:
    // Without Cancel the result is true however the box is closed; with Cancel only a click on OK
    // gives true, so closing the window counts as cancelling.
    bool message(QWidget *parent, MsgKind kind, const QString &text, bool withCancel) override
    {
        QMessageBox box(parent);
        dress(box, kind, text);
        QPushButton *ok = box.addButton(QCoreApplication::translate("DesktopDialogs", "OK"),
                                        QMessageBox::AcceptRole);
        if (withCancel)
            box.addButton(QCoreApplication::translate("DesktopDialogs", "Cancel"),
                          QMessageBox::RejectRole);
        box.setDefaultButton(ok);
        box.exec();
        return !withCancel || box.clickedButton() == ok;
    }

    // Captions become buttons in the given order, the first is the default and the last answers
    // Escape; the index clicked is returned, and a close that matches no button gives the last
    // index. With no captions a lone OK is added, which answers 0.
    int ask(QWidget *parent, MsgKind kind, const QString &text, const QStringList &buttons) override
    {
        QMessageBox box(parent);
        dress(box, kind, text);
        QList<QPushButton *> added;
        for (const QString &caption : buttons)
            added << box.addButton(caption, QMessageBox::ActionRole);
        if (added.isEmpty())
            added << box.addButton(QCoreApplication::translate("DesktopDialogs", "OK"),
                                   QMessageBox::AcceptRole);
        box.setDefaultButton(added.first());
        box.setEscapeButton(added.last());
        box.exec();
        const int chosen = int(added.indexOf(static_cast<QPushButton *>(box.clickedButton())));
        return chosen < 0 ? int(added.size()) - 1 : chosen;
    }

    // No is both default and escape button, so Enter, Escape and closing the window all answer no.
    bool askYesNo(QWidget *parent, MsgKind kind, const QString &text) override
    {
        QMessageBox box(parent);
        dress(box, kind, text);
        QPushButton *yes =
            box.addButton(QCoreApplication::translate("DesktopDialogs", "&Yes"), QMessageBox::YesRole);
        QPushButton *no =
            box.addButton(QCoreApplication::translate("DesktopDialogs", "&No"), QMessageBox::NoRole);
        box.setDefaultButton(no);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes;
    }

    void plain(QWidget *parent, const QString &text) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(QCoreApplication::translate("DesktopDialogs", "Varnel"));
        box.setText(text);
        box.addButton(QCoreApplication::translate("DesktopDialogs", "OK"), QMessageBox::AcceptRole);
        box.exec();
    }

    void errorBox(QWidget *parent, const QString &text) override
    {
        QMessageBox box(parent);
        box.setWindowTitle(QCoreApplication::translate("DesktopDialogs", "Varnel"));
        box.setIcon(QMessageBox::Critical);
        box.setText(text);
        box.addButton(QCoreApplication::translate("DesktopDialogs", "OK"), QMessageBox::AcceptRole);
        box.exec();
    }

    QString openFile(QWidget *parent, const FileDialogRequest &r) override
    {
        QFileDialog d(parent, r.caption, r.folder);
        d.setAcceptMode(QFileDialog::AcceptOpen);
        d.setFileMode(r.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
        return run(d, r);
    }

    QString saveFile(QWidget *parent, const FileDialogRequest &r) override
    {
        QFileDialog d(parent, r.caption, r.folder);
        d.setAcceptMode(QFileDialog::AcceptSave);
        d.setFileMode(QFileDialog::AnyFile);
        if (!r.confirmOverwrite)
            d.setOption(QFileDialog::DontConfirmOverwrite);
        return run(d, r);
    }

    QString password(QWidget *parent, const QString &prompt) override
    {
        bool ok = false;
        const QString typed =
            QInputDialog::getText(parent, QCoreApplication::translate("DesktopDialogs", "Password"),
                                  prompt, QLineEdit::Password, QString(), &ok);
        // Cancel gives a null string and an accepted empty field an empty but non-null one, so
        // callers can tell the two apart with isNull.
        return ok ? (typed.isNull() ? QStringLiteral("") : typed) : QString();
    }

    bool chooseFont(QWidget *parent, FontValue &font) override
    {
        QFontDialog d(font.font, parent);
        // The colour choice is added by walking Qt's own widgets, which a native dialog does not
        // have.
        d.setOption(QFontDialog::DontUseNativeDialog);
        QColor colour = font.color;
        addColourChoice(d, colour);
        // The font and colour are written back only on acceptance; a cancelled dialog leaves the
        // caller's FontValue untouched.
        if (d.exec() != QDialog::Accepted)
            return false;
        font.font = d.selectedFont();
        font.color = colour;
        return true;
    }

    bool printerSetup(QWidget *parent, QPrinter *printer) override
    {
        // The choice of printer with its paper and orientation (the printer's
        // properties); nothing is printed from here, so the dialog's button
        // says OK rather than Print.
        QPrintDialog d(printer, parent);
        d.setWindowTitle(QCoreApplication::translate("DesktopDialogs", "Printer Setup"));
        d.setOption(QAbstractPrintDialog::PrintToFile, false);
        d.setOption(QAbstractPrintDialog::PrintSelection, false);
        d.setOption(QAbstractPrintDialog::PrintPageRange, false);
        d.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        // The OK button is reached by searching the dialog's button boxes, as QPrintDialog gives
        // no direct handle to it.
        for (QDialogButtonBox *box : d.findChildren<QDialogButtonBox *>())
            if (QPushButton *ok = box->button(QDialogButtonBox::Ok))
                ok->setText(QCoreApplication::translate("DesktopDialogs", "OK"));
        return d.exec() == QDialog::Accepted;
    }

    bool printDialog(QWidget *parent, QPrinter *printer) override
    {
        QPrintDialog d(printer, parent);
        return d.exec() == QDialog::Accepted;
    }

    bool reportPrintSetup(QWidget *parent, QPrinter *printer, int pageCount) override
    {
        ReportPrintDialog d(printer, pageCount, parent);
        return d.exec() == QDialog::Accepted;
    }

private:
    // Filters, suffix and starting name are set before exec. On save, bareNameSuffix wins and
    // stays fixed whatever filter is picked; otherwise defaultSuffix applies and, on save, follows
    // the picked filter.
    static QString run(QFileDialog &d, const FileDialogRequest &r)
    {
        if (!r.filters.isEmpty())
            d.setNameFilters(r.filters);
        if (!r.bareNameSuffix.isEmpty() && d.acceptMode() == QFileDialog::AcceptSave) {
            d.setDefaultSuffix(r.bareNameSuffix);
        } else if (!r.defaultSuffix.isEmpty()) {
            d.setDefaultSuffix(r.defaultSuffix);
            // A name typed without an ending takes the ending of the type the
            // user picked, where that type has one, as the desktop's own
            // dialogs do; the request's default otherwise.
            if (d.acceptMode() == QFileDialog::AcceptSave)
                QObject::connect(&d, &QFileDialog::filterSelected, &d,
                                 [&d, fallback = r.defaultSuffix](const QString &filter) {
                                     // The lambda captures the dialog by reference, which holds
                                     // because the connection dies with the dialog it is made on.
                                     d.setDefaultSuffix(Platform::filterSuffix(filter, fallback));
                                 });
        }
        if (!r.fileName.isEmpty())
            d.selectFile(r.fileName);
        // Cancelling, or accepting with nothing selected, gives a null string, and chosenFilter is
        // written only on success.
        if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty())
            return QString();
        if (r.chosenFilter)
            *r.chosenFilter = d.selectedNameFilter();
        return d.selectedFiles().constFirst();
    }
};

// Plays a wave file found by name: first in the current folder, then among the
// program's installed files. A name found nowhere gets the desktop's beep instead.
class DesktopSound : public SoundPlayer
{
public:
    void play(const QString &wavName) override
    {
        QString path;
        for (const QString &candidate : {QDir::currentPath() + '/' + wavName, ProgramFolder::file(wavName)}) {
            if (QFileInfo::exists(candidate)) {
                path = candidate;
                break;
            }
        }
        if (path.isEmpty()) {
            QApplication::beep();
            return;
        }
        // Taking a reference into the hash adds a null entry for a new path, which is then filled;
        // each path keeps one QSoundEffect parented to qApp, reused on every later play.
        QSoundEffect *&effect = m_effects[path];
        if (!effect) {
            effect = new QSoundEffect(qApp);
            effect->setSource(QUrl::fromLocalFile(path));
        }
        effect->play();
    }

private:
    QHash<QString, QSoundEffect *> m_effects;
};

class DesktopShell : public Shell
{
public:
    bool open(const QString &target) override
    {
        const QUrl url = target.contains(':') && !target.startsWith('/') ? QUrl(target)
                                                                         : QUrl::fromLocalFile(target);
        return QDesktopServices::openUrl(url);
    }
};

// Null means the accessor hands out its desktop object.
Dialogs *g_dialogs = nullptr;
SoundPlayer *g_sound = nullptr;
Shell *g_shell = nullptr;

} // namespace

Dialogs &Platform::dialogs()
{
    static DesktopDialogs desktop;
    return g_dialogs ? *g_dialogs : desktop;
}

SoundPlayer &Platform::sound()
{
    static DesktopSound desktop;
    return g_sound ? *g_sound : desktop;
}

Shell &Platform::shell()
{
    static DesktopShell desktop;
    return g_shell ? *g_shell : desktop;
}

void Platform::setDialogs(Dialogs *d) { g_dialogs = d; }
void Platform::setSound(SoundPlayer *s) { g_sound = s; }
void Platform::setShell(Shell *s) { g_shell = s; }

// "Text (*.txt)" gives "txt"; "Images (*.png *.jpg)" and "All (*.*)" give the fallback, the first
// for having two patterns, the second for a wildcard in the suffix. A filter without parentheses
// is read whole.
QString Platform::filterSuffix(const QString &filter, const QString &fallback)
{
    const qsizetype open = filter.lastIndexOf(QLatin1Char('('));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    const QString patterns =
        open >= 0 && close > open ? filter.mid(open + 1, close - open - 1) : filter;
    const QStringList list = patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (list.size() != 1 || !list.first().startsWith(QLatin1String("*.")))
        return fallback;
    const QString suffix = list.first().mid(2);
    if (suffix.isEmpty() || suffix.contains(QLatin1Char('*')) || suffix.contains(QLatin1Char('?')))
        return fallback;
    return suffix;
}

// "Unable to open x\nthe file is locked" becomes "Unable to open x.\nThe file is locked."
QString Platform::errorBoxText(const QString &message)
{
    // A message gets a closing full stop unless it already ends in one or in a
    // character that sorts before it (blanks and most closing punctuation).
    const auto wantsStop = [](QChar last) { return last > QChar('.'); };
    // A message that goes on, on a line of its own, with the engine's words
    // (the program's sentence, then why the engine refused) reads as two
    // sentences: the first ends with its full stop, the second starts with a
    // capital. A line ending in a colon announces what follows and keeps it.
    QStringList lines = message.split(QLatin1Char('\n'));
    // Each pair of neighbouring lines is looked at; an empty line on either side leaves the pair
    // as it is.
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) {
        QString &line = lines[i];
        QString &next = lines[i + 1];
        if (line.isEmpty() || next.isEmpty() || line.back() == QLatin1Char(':'))
            continue;
        // The test compares character codes: letters and digits lie above ".", while "!", ")" and
        // "," lie below it and get no stop.
        if (wantsStop(line.back()))
            line += QLatin1Char('.');
        // Only the first character of the next line is raised to a capital.
        if (next.front().isLower())
            next[0] = next.front().toUpper();
    }
    QString text = lines.join(QLatin1Char('\n'));
    // The last line is given its closing stop here, as the loop only ever ends lines that have
    // another after them.
    if (!text.isEmpty() && wantsStop(text.back()))
        text += QLatin1Char('.');
    return text;
}

void Platform::showError(QWidget *parent, const QString &message)
{
    // Going through dialogs() means a registered replacement receives the text already tidied.
    dialogs().errorBox(parent, errorBoxText(message));
}
