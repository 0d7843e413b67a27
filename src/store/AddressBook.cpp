#include "store/AddressBook.h"

#include "platform/VarnelError.h"
#include "store/BookConnection.h"
#include "store/BookHistory.h"
#include "store/BookQuery.h"
#include "store/BookAddress.h"
#include "store/BookCopy.h"

#include <QFileInfo>
#include <QTimer>
#include <memory>
#include <sqlite3.h>

AddressBook::AddressBook(QObject *parent) : QObject(parent)
{
    m_connection = new BookConnection(this);
    m_connection->setObjectName(QStringLiteral("ADOConnection1"));
    m_query = new BookQuery(m_connection, this);
    m_query->setObjectName(QStringLiteral("HomeQuery"));
    m_query->setSelection(Selection::allOnOpening());
    m_history = new BookHistory(m_connection, this);
    m_history->setObjectName(QStringLiteral("bookHistory"));
    m_connection->setHistory(m_history);

    // What another user saves reaches this book's windows as soon as no
    // record is being edited here: at once, or when the edit ends.
    connect(m_connection, &BookConnection::changedElsewhere, this, &AddressBook::noteChangedElsewhere);
    connect(m_query, &BookQuery::stateChanged, this, [this](DataSetState state) {
        if (state != DataSetState::Inactive)
            m_passwordsAsked = 0;
        if (state == DataSetState::Browse && m_refreshWanted)
            QTimer::singleShot(0, this, &AddressBook::refreshWhenIdle);
    });
}

void AddressBook::useFile(const QString &path)
{
    m_fileInUse = BookAddress::isServer(path) ? BookAddress::display(path) : path;
    m_connection->setBook(path);
}

void AddressBook::noteChangedElsewhere()
{
    m_refreshWanted = true;
    refreshWhenIdle();
}

void AddressBook::refreshWhenIdle()
{
    if (!m_refreshWanted || !m_query->active())
        return;
    try {
        if (m_query->refresh())
            m_refreshWanted = false;
    } catch (const VarnelError &) {
        // The server could not be read just now; the user's next step
        // against it says why.
        m_refreshWanted = false;
    }
}

void AddressBook::reconnect()
{
    m_passwordsAsked = 0;
    m_connection->open();
    m_query->open();
}

void AddressBook::disconnect()
{
    m_query->close();
    m_connection->close();
}

void AddressBook::finishRecord()
{
    if (m_query->active())
        m_query->checkBrowseMode();
}

void AddressBook::setPasswordPrompt(PasswordPrompt prompt)
{
    m_passwordPrompt = std::move(prompt);
    // Every prompt after the first in one open follows a refused password.
    m_connection->setPasswordPrompt([this](const QString &address) {
        const QString typed = m_passwordPrompt ? m_passwordPrompt(address, m_passwordsAsked++ > 0) : QString();
        if (typed.isNull())
            m_passwordsAsked = 0;
        return typed;
    });
}

void AddressBook::switchTo(const QString &address, const Selection &statement)
{
    finishRecord();
    // The new book is tried on a connection of its own while the book in use
    // stays open: only a book that opens takes its place.
    QString password;
    {
        BookConnection trial;
        trial.setBook(address);
        int asked = BookAddress::isServer(address) && !BookAddress::parse(address).password.isEmpty();
        trial.setPasswordPrompt([this, &asked](const QString &shown) {
            return m_passwordPrompt ? m_passwordPrompt(shown, asked++ > 0) : QString();
        });
        trial.open();
        password = trial.password();
        trial.close();
    }
    const QString before = m_connection->connectionString();
    const QString beforeInUse = m_fileInUse;
    const bool wasOpen = m_query->active();
    const QString beforePassword = m_connection->password();
    const Selection beforeStatement = m_query->selection();
    disconnect();
    useFile(address);
    if (!password.isEmpty())
        m_connection->setPassword(password);
    m_query->setSelection(statement);
    try {
        reconnect();
    } catch (const VarnelError &) {
        // Gone in the moment between the trial and the open: back to the
        // book that was in use, as it was.
        disconnect();
        m_fileInUse = beforeInUse;
        m_connection->setConnectionString(before);
        m_connection->setPassword(beforePassword);
        m_query->setSelection(beforeStatement);
        if (wasOpen) {
            try {
                reconnect();
            } catch (const VarnelError &) {
                // The new book's error is the one to tell.
            }
        }
        throw;
    }
}

qint64 AddressBook::peopleIn(const QString &path)
{
    sqlite3 *db = nullptr;
    qint64 count = -1;
    if (sqlite3_open_v2(QFileInfo(path).absoluteFilePath().toUtf8().constData(), &db,
                        SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 2000);
        sqlite3_stmt *st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM HomeAd", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            count = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return count;
}

void AddressBook::select(const Selection &selection)
{
    finishRecord();
    m_query->close();
    m_query->setSelection(selection);
    m_query->open();
}

void AddressBook::copyTo(const QString &target)
{
    disconnect();
    try {
        // The engine copies the book, so that a change another program is
        // writing at that moment cannot leave a torn copy.
        CopyBook(m_fileInUse, target);
    } catch (const VarnelError &) {
        try {
            reconnect();
        } catch (const VarnelError &) {
            // The copy's error is the one to tell.
        }
        throw;
    }
}

void AddressBook::undo()
{
    if (m_query->active()) {
        m_query->updateRecord();
        const DataSetState state = m_query->state();
        if ((state == DataSetState::Edit || state == DataSetState::Insert) && m_query->modified()) {
            // What was typed and not saved is the last change.
            m_query->cancel();
            return;
        }
        m_query->checkBrowseMode();
    }
    showAfterStep(m_history->undo());
}

void AddressBook::redo()
{
    finishRecord();
    showAfterStep(m_history->redo());
}

void AddressBook::showAfterStep(qint64 key)
{
    if (!m_query->active())
        return;
    m_query->refresh();
    for (int row = 0; key >= 0 && row < m_query->recordCount(); ++row)
        if (m_query->keyOf(row) == key) {
            m_query->moveTo(row);
            break;
        }
}
