// The search dialog, the main window's browsing, and the windows that look
// at the whole book: birthdays and likely duplicates.
#include "app/VarnelApp.h"

#include "app/HomeGrid.h"
#include "browse/BirthdaysWindow.h"
#include "browse/DuplicatesWindow.h"
#include "browse/JSQLSEARCH.h"
#include "store/AddressBook.h"
#include "store/AddressFields.h"
#include "store/BookConnection.h"
#include "store/BookHistory.h"
#include "store/BookQuery.h"
#include "store/Selection.h"

namespace {

// Everybody in the book, each with their stored values.
DuplicatesWindow::Book everybody(AddressBook *book)
{
    DuplicatesWindow::Book out;
    const RowStore rows = book->connection()->fetch(Selection::all(), AddressFields::storedNames());
    out.keys.reserve(rows.size());
    out.values.reserve(rows.size());
    for (int r = 0; r < rows.size(); ++r) {
        QVector<QString> values(AddressFields::StoredCount);
        for (int c = 0; c < AddressFields::StoredCount; ++c)
            values[c] = rows.text(r, c);
        out.keys.append(rows.key(r));
        out.values.append(values);
    }
    return out;
}

QVector<QVariant> stored(const QVector<QString> &values)
{
    QVector<QVariant> out;
    out.reserve(values.size());
    for (const QString &v : values)
        out.append(v.isEmpty() ? QVariant() : QVariant(v));
    return out;
}

QVector<QVariant> asRead(const QVector<QString> &values)
{
    QVector<QVariant> out;
    out.reserve(values.size());
    for (const QString &v : values)
        out.append(v.isNull() ? QVariant() : QVariant(v));
    return out;
}

} // namespace

void VarnelApp::wireBrowsing()
{
    m_main->enableBrowsing();
    m_main->serve(TfmHomeAddMain::Command::Search, [this] { m_search->exec(); });
    connect(m_main, &TfmHomeAddMain::selectionReset, m_search,
            &TfmSQLSearchDialog::clearSearchWord);

    const auto showWindow = [](QWidget *w) {
        w->show();
        w->raise();
        w->activateWindow();
    };
    m_main->serve(TfmHomeAddMain::Command::Birthdays, [this, showWindow] {
        if (!m_birthdays) {
            m_birthdays = new BirthdaysWindow(
                [this] {
                    QVector<Birthdays::Person> people;
                    const DuplicatesWindow::Book book = everybody(m_book.get());
                    using namespace AddressFields;
                    for (int i = 0; i < book.keys.size(); ++i) {
                        const QVector<QString> &r = book.values[i];
                        const QDate born = QDate::fromString(r[Birthday].left(10), Qt::ISODate);
                        if (!born.isValid())
                            continue;
                        QStringList name;
                        for (int f : {Firstname, Midname, Surname})
                            if (!r[f].trimmed().isEmpty())
                                name << r[f].trimmed();
                        people.append({book.keys[i], name.join(QLatin1Char(' ')), born});
                    }
                    return people;
                },
                m_main);
            // A person chosen there is shown in the grid when the selection
            // holds them.
            connect(m_birthdays, &BirthdaysWindow::personChosen, this, [this](qint64 key) {
                BookQuery *query = m_book->query();
                for (int row = 0; row < query->recordCount(); ++row)
                    if (query->keyOf(row) == key) {
                        query->moveTo(row);
                        return;
                    }
            });
            // A birthday saved, a person deleted or brought back, an undo or
            // a redo made while the window is open shows in it.
            connect(m_book->history(), &BookHistory::changed, m_birthdays, &BirthdaysWindow::bookChanged);
        }
        showWindow(m_birthdays);
    });
    m_main->serve(TfmHomeAddMain::Command::Duplicates, [this, showWindow] {
        if (!m_duplicates) {
            m_duplicates = new DuplicatesWindow([this] { return everybody(m_book.get()); }, m_main);
            // A merge is one transaction: the kept record takes the values,
            // the others go (not to the trash: their values live on in the
            // kept record, and Undo takes the whole merge back); a record
            // another user changed meanwhile refuses it whole. The main query then shows the book as it is.
            connect(m_duplicates, &DuplicatesWindow::mergeRequested, this,
                    [this](qint64 kept, const QVector<QString> &keptBefore, const QVector<QString> &values,
                           const QVector<qint64> &removed, const QVector<QVector<QString>> &removedBefore) {
                        m_book->finishRecord();
                        BookConnection *c = m_book->connection();
                        const QStringList columns = AddressFields::storedNames();
                        {
                            BookConnection::Transaction t(*c);
                            c->updateRow(kept, columns, asRead(keptBefore), stored(values));
                            for (int i = 0; i < removed.size(); ++i)
                                c->deleteRow(removed[i], columns, asRead(removedBefore.value(i)),
                                             BookConnection::Removal::Gone);
                            t.commit();
                        }
                        m_book->select(m_book->query()->selection());
                    });
            // A merge taken back (Undo) or any other change shows in the open window.
            connect(m_book->history(), &BookHistory::changed, m_duplicates, [this] {
                if (m_duplicates->isVisible())
                    m_duplicates->refresh();
            });
        }
        showWindow(m_duplicates);
    });
}
