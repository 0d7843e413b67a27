// The main window's address book file commands, start-up options and manual.
#include "app/HomeGrid.h"
#include "app/ServerBookDialog.h"
#include "app/StatusCaptions.h"

#include "app/Options.h"
#include "app/RecentBooks.h"
#include "platform/IniFile.h"
#include "widgets/Pictures.h"
#include "exchange/AccessBook.h"
#include "exchange/Exchange.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "platform/VarnelError.h"
#include "store/BookAddress.h"
#include "store/BookQuery.h"
#include "store/BookTransfer.h"
#include "store/EngineWait.h"
#include "store/FmxUtils.h"
#include "store/Selection.h"
#include "widgets/ReplaceQuestion.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QFileInfo>
#include <QMenu>
#include <QPointer>
#include <QStandardPaths>

namespace {

const QString kBookSuffix = QStringLiteral("vdf");

FileDialogRequest bookDialog()
{
    FileDialogRequest r;
    // An installed program offers the user's Documents folder, not the
    // hidden folder its own books are kept in.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    r.folder = ProgramFolder::isPortable() || documents.isEmpty() || !QFileInfo(documents).isDir()
                   ? ProgramFolder::path()
                   : documents;
    r.defaultSuffix = kBookSuffix;
    return r;
}

// A name typed without an extension gets ".vdf", as the dialogs promise, also
// where the desktop's own dialog ignores its default extension.
QString withDefaultSuffix(const QString &path)
{
    const QFileInfo info(path);
    if (info.isDir() || !info.suffix().isEmpty() || info.exists())
        return path;
    return path + '.' + kBookSuffix;
}

} // namespace

void TfmHomeAddMain::wireFileCommands()
{
    QApplication::setWindowIcon(Pictures::programIcon());
    // Contact files dropped onto the window are imported (HomeGridExchange.cpp).
    setAcceptDrops(true);
    const std::pair<QAction *, void (TfmHomeAddMain::*)()> commands[] = {
        {m_newFileAction, &TfmHomeAddMain::newFile}, {m_openFileAction, &TfmHomeAddMain::openFile},
        {m_openServerAction, &TfmHomeAddMain::openServerBook}, {m_saveAsServerAction, &TfmHomeAddMain::saveAsServerBook},
        {m_saveAsAction, &TfmHomeAddMain::saveAs}, {m_closeFileAction, &TfmHomeAddMain::closeFile},
        {m_importAction, &TfmHomeAddMain::importContacts}, {m_exportAction, &TfmHomeAddMain::exportContacts},
        {m_optionsAction, &TfmHomeAddMain::showOptions}, {m_manualAction, &TfmHomeAddMain::openManual},
    };
    for (const auto &[action, handler] : commands) {
        connect(action, &QAction::triggered, this, [this, handler = handler] {
            guarded(this, [this, handler] { (this->*handler)(); });
        });
        action->setEnabled(true);
    }

    // A server that wants a password asks the user for it.
    m_book->setPasswordPrompt([this](const QString &address, bool retry) { return askPassword(address, retry); });
    // A journal left beside a book is applied only when the user says so,
    // after a backup copy; No opens the book read-only without it.
    m_book->connection()->setJournalPrompt([this](const QString &notice) {
        return Platform::dialogs().ask(this, MsgKind::Confirm, notice, {tr("&Yes"), tr("&No")}) == 0;
    });
    // A book that can only be read is said so when it is opened, not at the
    // first refused save.
    connect(m_book->connection(), &BookConnection::openedReadOnly, this, [this](const QString &notice) {
        Platform::dialogs().message(this, MsgKind::Information, notice, false);
    });
    // A large selection is read on after the first screen: what needs the
    // whole of it waits with a busy cursor, and a read that fails half-way is
    // told as any refused open is.
    connect(m_book->query(), &BookQuery::waitingForRows, this, [](bool waiting) {
        if (waiting)
            QApplication::setOverrideCursor(Qt::BusyCursor);
        else
            QApplication::restoreOverrideCursor();
    });
    connect(m_book->query(), &BookQuery::readFailed, this, [this](const QString &message) {
        guarded(this, [&] { throw VarnelError(message); });
    });
    // While another program holds the book locked, the window stays painted,
    // shows a busy cursor and says what it waits for.
    EngineWait::setObserver([self = QPointer<TfmHomeAddMain>(this),
                             before = QString()](bool waiting) mutable {
        if (waiting) {
            QApplication::setOverrideCursor(Qt::BusyCursor);
            if (!self)
                return;
            before = self->statusPanel(0);
            self->setStatusPanel(
                0,
                tr("Waiting for another program to finish with the address book..."));
        } else {
            QApplication::restoreOverrideCursor();
            if (self)
                self->setStatusPanel(0, before);
        }
    });
}

void TfmHomeAddMain::checkLetterGroupAll()
{
    // The letter filter itself is not run: the statement was set to all
    // records in surname order just before.
    QAbstractButton *all = m_letterGroup->button(kLetterGroupAll);
    const QSignalBlocker groupQuiet(m_letterGroup);
    const QSignalBlocker buttonQuiet(all);
    all->setChecked(true);
    m_letterShown = kLetterGroupAll;
}

void TfmHomeAddMain::switchBook(const QString &address)
{
    // Opened beside the book in use: a book that does not open leaves the
    // one in use open and current, on its selection.
    m_book->switchTo(address, Selection::allOnOpening());
    checkLetterGroupAll();
    setStatusPanel(2, fileInUseCaption(m_book->fileInUse()));
}

void TfmHomeAddMain::newFile()
{
    switchBook(ProgramFolder::file(QStringLiteral("NewFile.vdf")));
}

void TfmHomeAddMain::openFile()
{
    FileDialogRequest request = bookDialog();
    request.filters = {tr("Varnel Data Files (*.vdf)"),
                       tr("Access Files (Varnel Format) (*.mdb)"),
                       tr("Contacts to import (*.vcf *.vcard *.csv *.ldif)")};
    request.mustExist = false;
    QString chosen = Platform::dialogs().openFile(this, request);
    if (chosen.isEmpty())
        return;
    openPath(QFileInfo(withDefaultSuffix(chosen)).absoluteFilePath());
}

void TfmHomeAddMain::openPath(QString chosen)
{
    // A contact file is no book: its people come into the book in use.
    if (Exchange::isContactFile(chosen)) {
        importFile(chosen);
        return;
    }
    if (AccessBook::looksLikeAccess(chosen)) {
        chosen = offerConversion(chosen);
        if (chosen.isEmpty())
            return;
    }
    switchBook(chosen);
}

namespace {
bool sameFile(const QString &a, const QString &b)
{
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}
} // namespace

bool TfmHomeAddMain::mayReplaceBook(const QString &path)
{
    // Copying onto the book in use is refused by the copy itself, as it
    // always was; any other book is only replaced when the user says so.
    if (m_book->connection()->livesInFile() && sameFile(path, m_book->fileInUse()))
        return true;
    if (QFileInfo(path).isDir())
        return true;
    const qint64 people = AddressBook::peopleIn(path);
    const QString holds = people < 0  ? tr("It is not an address book.")
                                      : tr("It holds %n person(s).", nullptr, int(people));
    return ReplaceQuestion::mayWrite(this, path, holds);
}

void TfmHomeAddMain::saveAs()
{
    FileDialogRequest request = bookDialog();
    // The program asks before anything is replaced, saying what the file
    // holds; the dialog's own question would only say that it is there.
    request.confirmOverwrite = false;
    QString chosen = Platform::dialogs().saveFile(this, request);
    if (chosen.isEmpty())
        return;
    chosen = QFileInfo(withDefaultSuffix(chosen)).absoluteFilePath();
    // A folder receives the copy under the file's own name, and that copy is
    // the file the program goes on in.
    if (QFileInfo(chosen).isDir())
        chosen = QFileInfo(chosen + '/' + QFileInfo(m_book->fileInUse()).fileName()).absoluteFilePath();

    // What is typed goes into the book before it is copied.
    m_book->finishRecord();
    // A book that is no file of its own is copied record by record into a
    // new file, which the copy never puts in place of another.
    if (!m_book->connection()->livesInFile()) {
        copyBookTo(chosen);
        return;
    }
    if (!mayReplaceBook(chosen))
        return;
    // A failed copy leaves the file in use in use, shown again before the
    // error is told.
    m_book->copyTo(chosen);
    Platform::sound().play(QStringLiteral("post.wav"));
    Platform::dialogs().plain(this, chosen);
    setStatusPanel(2, fileInUseCaption(chosen));
    m_book->useFile(chosen);
    m_book->reconnect();
}

void TfmHomeAddMain::openServerBook()
{
    ServerBookDialog dialog(tr("Open Server Book"), lastServer(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    switchBook(dialog.address());
}

void TfmHomeAddMain::saveAsServerBook()
{
    ServerBookDialog dialog(tr("Save As Server Book"), lastServer(), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    copyBookTo(dialog.address());
}

void TfmHomeAddMain::copyBookTo(const QString &target)
{
    query()->checkBrowseMode();
    BookTransfer::Destination to;
    to.address = target;
    to.blankBook = ProgramFolder::file(QStringLiteral("NewFile.vdf"));
    to.confirmCreate = [this](const QString &address) {
        return Platform::dialogs().message(
            this, MsgKind::Confirm,
            tr("%1 holds no address book yet. Make one there (the table HomeAd, nothing else)?")
                .arg(address),
            true);
    };
    to.askPassword = [this, asked = 0](const QString &address) mutable { return askPassword(address, asked++ > 0); };
    // One transaction: a failed copy leaves the target as it was and the book
    // in use in use.
    const BookTransfer::Counts counts = BookTransfer::copy(*m_book->connection(), to);
    const QString shown = BookAddress::isServer(target) ? BookAddress::display(target) : target;
    Platform::dialogs().plain(
        this, tr("%1 of %n record(s) copied to %2", nullptr, int(counts.read))
                  .arg(QString::number(counts.written), shown));
    // The program goes on in the copy, on the same selection.
    m_book->switchTo(target, query()->selection());
    setStatusPanel(2, fileInUseCaption(m_book->fileInUse()));
}

QString TfmHomeAddMain::askPassword(const QString &address, bool retry)
{
    return Platform::dialogs().password(
        this, retry ? tr("The password was not accepted. Password for %1:").arg(address)
                    : tr("Password for %1:").arg(address));
}

void TfmHomeAddMain::closeFile()
{
    // What is typed is saved first; a record that cannot be saved keeps the
    // book open with it.
    m_book->finishRecord();
    m_book->disconnect();
    setStatusPanel(2, fileInUseCaption());
}

void TfmHomeAddMain::showOptions()
{
    TfmStartOptions options(this);
    options.exec();
}

void TfmHomeAddMain::openManual()
{
    // What the desktop makes of it is its own affair: a missing manual or a
    // missing viewer is not ours to report.
    Platform::shell().open(ProgramFolder::file(QStringLiteral("Manual.pdf")));
}

QString TfmHomeAddMain::lastServer() const
{
    // The book in use when it is a server book, else the server book used
    // last: the server dialog starts from its host, port, database and user.
    if (BookAddress::isServer(m_book->fileInUse()))
        return m_book->fileInUse();
    for (const QString &book : RecentBooks::read(IniFile(IniFile::settingsPath())))
        if (BookAddress::isServer(book))
            return book;
    return m_book->fileInUse();
}

void TfmHomeAddMain::rememberBook()
{
    const QString address = m_book->fileInUse();
    if (address == m_rememberedBook)
        return;
    m_rememberedBook = address;
    // A list that cannot be kept is no reason to trouble the user.
    try {
        IniFile ini(IniFile::settingsPath());
        RecentBooks::remember(ini, address);
    } catch (const VarnelError &) {
    }
}

void TfmHomeAddMain::fillRecentBooks()
{
    m_recentMenu->clear();
    const QStringList books = RecentBooks::read(IniFile(IniFile::settingsPath()));
    QStringList gone;
    for (int i = 0; i < books.size(); ++i) {
        const QString &book = books.at(i);
        QString caption = book;
        QAction *a = m_recentMenu->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(caption.replace('&', QLatin1String("&&"))));
        a->setObjectName(QStringLiteral("miRecentBook%1").arg(i + 1));
        a->setData(book);
        if (RecentBooks::isGone(book)) {
            a->setEnabled(false);
            gone << book;
            continue;
        }
        connect(a, &QAction::triggered, this, [this, book] {
            guarded(this, [this, &book] {
                if (BookAddress::isServer(book))
                    switchBook(book);
                else
                    openPath(book);
            });
        });
    }
    if (books.isEmpty())
        m_recentMenu->addAction(tr("No books yet"))->setEnabled(false);
    if (!gone.isEmpty()) {
        m_recentMenu->addSeparator();
        QAction *forget = m_recentMenu->addAction(tr("&Remove Books That Are Gone"));
        forget->setObjectName(QStringLiteral("miForgetGoneBooks"));
        connect(forget, &QAction::triggered, this, [this, gone] {
            guarded(this, [&gone] {
                IniFile ini(IniFile::settingsPath());
                RecentBooks::forget(ini, gone);
            });
        });
    }
}
