// The mail merge panel, its help, the editor and the merged letters.
#include "app/VarnelApp.h"

#include "reports/BookQueryDataSet.h"

#include "app/HomeGrid.h"
#include "browse/JSQLSEARCH.h"
#include "mailmerge/MailMergeEdit.h"
#include "mailmerge/MailMergeInfo.h"
#include "mailmerge/MailMergeRp.h"
#include "mailmerge/MailMergeSetup.h"
#include "mailmerge/TickedRecipients.h"
#include "platform/Platform.h"
#include "store/AddressBook.h"
#include "store/AddressFields.h"
#include "store/BookQuery.h"
#include "platform/Guard.h"
#include "reports/Report.h"
#include "widgets/BringForward.h"

bool reportableBook(AddressBook *book, QWidget *parent); // WireReports.cpp

namespace {

// The people of the query, each with a tick in the merge window, in the
// query's order; the grid's current row does not move.
QList<QPair<QString, QString>> recipientsOf(BookQuery *query)
{
    QList<QPair<QString, QString>> people;
    if (!query->active())
        return people;
    for (int row = 0; row < query->recordCount(); ++row) {
        QStringList values;
        for (int f = 0; f < AddressFields::StoredCount; ++f)
            values << query->displayText(row, f);
        QStringList label;
        for (int f : {AddressFields::Surname, AddressFields::Firstname, AddressFields::Town})
            if (!values.at(f).trimmed().isEmpty())
                label << values.at(f).trimmed();
        people.append({label.join(QLatin1String(", ")), MergeFields::Person(values).key()});
    }
    return people;
}

} // namespace

void VarnelApp::wireMailMerge()
{
    using Command = TfmHomeAddMain::Command;
    m_main->serve(Command::Editor, [this] { bringForward(m_editor); });
    m_main->serve(Command::MailMerge, [this] { bringForward(m_mergeSetup); });
    // Unsaved letter text is not dropped without a question.
    m_main->addCloseCheck([this] { return m_editor->mayClose(); });

    connect(m_mergeSetup, &TfmMailMergeSetup::documentRequested, this,
            [this] { bringForward(m_editor); });
    connect(m_mergeSetup, &TfmMailMergeSetup::helpRequested, this,
            [this] { bringForward(m_mergeHelp); });
    // However the search closes, what it leaves in the main query is the list
    // of recipients; there is nothing to look at here.
    // The chosen people are then listed, each ticked.
    connect(m_mergeSetup, &TfmMailMergeSetup::recipientsRequested, this, [this] {
        guarded(m_mergeSetup, [this] { m_search->exec(); });
        m_mergeSetup->setRecipients(recipientsOf(m_book->query()));
    });
    // A selection made anywhere else while the list shows is listed afresh.
    const auto relist = [this] {
        if (m_mergeSetup->showsRecipients())
            m_mergeSetup->setRecipients(recipientsOf(m_book->query()));
    };
    connect(m_book->query(), &BookQuery::dataSetChanged, m_mergeSetup, relist);
    connect(m_book->query(), &BookQuery::rowInserted, m_mergeSetup, relist);
    connect(m_book->query(), &BookQuery::rowRemoved, m_mergeSetup, relist);
    m_mergedLetters->setGreeting(m_mergeSetup->greeting());
    connect(m_mergeSetup, &TfmMailMergeSetup::greetingChanged, this,
            [this] { m_mergedLetters->setGreeting(m_mergeSetup->greeting()); });
    // Returns when the preview is closed. A click while the letters are still
    // being prepared finds the report running and does nothing. Only the
    // ticked get a letter; the ticks then go back on for the next merge.
    connect(m_mergeSetup, &TfmMailMergeSetup::mergeRequested, this, [this] {
        if (!reportableBook(m_book.get(), m_mergeSetup))
            return;
        TReport *report = m_mergedLetters->report();
        const QSet<QString> unticked = m_mergeSetup->unticked();
        if (!unticked.isEmpty() && unticked.size() >= m_book->query()->recordCount()) {
            Platform::dialogs().message(m_mergeSetup, MsgKind::Information,
                                        tr("No one is ticked, so there is no letter to print."),
                                        false);
            return;
        }
        TickedRecipients ticked(m_reportData.get(), unticked);
        if (!unticked.isEmpty())
            report->setDataSet(&ticked);
        guarded(m_mergeSetup, [report] { report->Preview(); });
        report->setDataSet(m_reportData.get());
        m_mergeSetup->tickAll();
    });
    connect(m_mergeSetup, &TfmMailMergeSetup::matchFontRequested, this,
            [this] { m_mergedLetters->report()->setFont(m_editor->dialogFont()); });
}
