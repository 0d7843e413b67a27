// The deleted people of the book in use, and bringing them back.
#include "app/VarnelApp.h"

#include "app/HomeGrid.h"
#include "browse/DeletedPeopleWindow.h"
#include "store/AddressBook.h"
#include "store/BookConnection.h"
#include "store/BookHistory.h"
#include "store/BookQuery.h"

void VarnelApp::wireHistory()
{
    m_main->serve(TfmHomeAddMain::Command::DeletedPeople, [this] {
        if (!m_deletedPeople) {
            m_deletedPeople = new DeletedPeopleWindow(
                [this] {
                    BookConnection *c = m_book->connection();
                    if (!c->connected())
                        c->open();
                    return c->trash() ? c->trash()->entries() : QVector<Trash::Entry>();
                },
                m_main);
            // A person brought back is a change like any other: Undo takes it
            // back, and the grid shows them where the selection holds them.
            connect(m_deletedPeople, &DeletedPeopleWindow::restoreRequested, this, [this](qint64 id) {
                m_book->finishRecord();
                const qint64 key = m_book->connection()->restore(id);
                BookQuery *query = m_book->query();
                if (!query->active())
                    return;
                query->refresh();
                for (int row = 0; row < query->recordCount(); ++row)
                    if (query->keyOf(row) == key) {
                        query->moveTo(row);
                        break;
                    }
            });
            // A delete, an undo or a redo made while the window is open shows in it.
            connect(m_book->history(), &BookHistory::changed, m_deletedPeople, [this] {
                if (m_deletedPeople->isVisible())
                    m_deletedPeople->refresh();
            });
        }
        m_deletedPeople->show();
        m_deletedPeople->raise();
        m_deletedPeople->activateWindow();
    });
}
