// The main window's commands for contacts in and out.
#include "app/HomeGrid.h"

#include "exchange/AccessBook.h"
#include "exchange/Exchange.h"
#include "exchange/ImportWindow.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <utility>

namespace {
// The import window on `file`, into the book in use; the grid shows the new
// people once they are in.
void importInto(TfmHomeAddMain *window, const QString &file)
{
    if (!window->book()->connection()->connected()) {
        Platform::dialogs().message(window, MsgKind::Information,
                                    QCoreApplication::translate("TfmHomeAddMain", "No address book is open. Open the book the people are "
                                                   "to go into, then import them."),
                                    false);
        return;
    }
    BookQuery *query = window->book()->query();
    query->checkBrowseMode();
    ImportWindow import(window->book()->connection(), file, window);
    QObject::connect(&import, &ImportWindow::imported, window, [query] {
        // The new people take their places in the selection's order.
        query->reopen();
    });
    import.exec();
}
} // namespace

void TfmHomeAddMain::importContacts()
{
    FileDialogRequest request;
    request.folder = ProgramFolder::path();
    request.filters = {tr("Contacts (*.vcf *.vcard *.csv *.tsv *.txt *.ldif *.ldi *.mdb *.vdf)"),
                       tr("All files (*)")};
    const QString chosen = Platform::dialogs().openFile(this, request);
    if (chosen.isEmpty())
        return;
    importInto(this, chosen);
}

void TfmHomeAddMain::importFile(const QString &file) { importInto(this, file); }

void TfmHomeAddMain::importRequestedFile()
{
    if (m_importAtStart.isEmpty())
        return;
    // Once the program runs: the start-up steps (a start-up options window
    // among them) come first.
    QTimer::singleShot(0, this, [this, file = std::exchange(m_importAtStart, QString())] {
        guarded(this, [this, &file] { importFile(file); });
    });
}

namespace {
// The contact files among what is dragged over the window.
QStringList contactFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    for (const QUrl &url : data->urls())
        if (url.isLocalFile() && Exchange::isContactFile(url.toLocalFile()))
            files << url.toLocalFile();
    return files;
}

// The first address book among what is dragged over the window, by its name.
QString droppedBook(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    for (const QUrl &url : data->urls()) {
        const QFileInfo f(url.toLocalFile());
        const QString suffix = f.suffix().toLower();
        if (url.isLocalFile() && f.isFile() && (suffix == QLatin1String("vdf") || suffix == QLatin1String("mdb")))
            return f.absoluteFilePath();
    }
    return {};
}
} // namespace

void TfmHomeAddMain::dragEnterEvent(QDragEnterEvent *e)
{
    if (contactFiles(e->mimeData()).isEmpty() && droppedBook(e->mimeData()).isEmpty())
        return QMainWindow::dragEnterEvent(e);
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

void TfmHomeAddMain::dropEvent(QDropEvent *e)
{
    const QStringList files = contactFiles(e->mimeData());
    const QString book = droppedBook(e->mimeData());
    if (files.isEmpty() && book.isEmpty())
        return QMainWindow::dropEvent(e);
    e->setDropAction(Qt::CopyAction);
    e->accept();
    // A book dropped is opened, as File > Open File opens it.
    if (!book.isEmpty()) {
        QTimer::singleShot(0, this, [this, book] { guarded(this, [this, &book] { openPath(book); }); });
        return;
    }
    // The import windows open after the drop has ended, one file after the
    // other: the program that the files came from is not kept waiting.
    QTimer::singleShot(0, this, [this, files] {
        for (const QString &file : files)
            if (!guarded(this, [this, &file] { importFile(file); }))
                break;
    });
}

void TfmHomeAddMain::exportContacts()
{
    query()->checkBrowseMode();
    ExportWindow window(m_book->connection(), [this] { return query()->selection(); }, this);
    window.exec();
}

QString TfmHomeAddMain::offerConversion(const QString &accessFile)
{
    // A database that is no address book may still hold people in one of
    // its tables: they can come into the book in use.
    if (!AccessBook(accessFile).tables().contains(QStringLiteral("HomeAd"), Qt::CaseInsensitive)) {
        const int answer = Platform::dialogs().ask(
            this, MsgKind::Confirm,
            tr("%1 is a database in the older Access format, but not an address book. Import "
                           "people from one of its tables into %2?")
                .arg(QFileInfo(accessFile).fileName(), QFileInfo(m_book->fileInUse()).fileName()),
            {tr("Import"), tr("Cancel")});
        if (answer == 0)
            importInto(this, accessFile);
        return QString();
    }
    const QString target = Exchange::convertedName(accessFile);
    const int answer = Platform::dialogs().ask(
        this, MsgKind::Confirm,
        tr("%1 is an address book in the older Access format. Make a new address book "
                       "from it, %2? The old file is not changed.")
            .arg(QFileInfo(accessFile).fileName(), QFileInfo(target).fileName()),
        {tr("Convert"), tr("Cancel")});
    if (answer != 0)
        return QString();
    const qint64 n = Exchange::convert(accessFile, target);
    Platform::dialogs().message(this, MsgKind::Information,
                                tr("%n record(s) were copied into %1.", nullptr, int(n)).arg(target), false);
    return target;
}
