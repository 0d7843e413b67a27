/*
 * Shows groups of likely duplicate people, read through m_reader, one group at a time in a table
 * with a column per member and a row per field, and turns the user's picks into a merge request.
 * refresh reads the book, asks Duplicates for the groups, orders each group's members fullest
 * first and fills the group list. showGroup builds the table for one group and seeds m_choice from
 * Duplicates::fullerChoices. choose records a cell click in m_choice and rewrites the summary.
 * merge emits mergeRequested built from m_book, m_groups and m_choice, then reads everything
 * again; all of these index m_book.values by member number, so m_book and m_groups must come from
 * the same refresh.
 */
#include "browse/DuplicatesWindow.h"

#include "platform/Guard.h"
#include "store/AddressFields.h"

#include <QDialogButtonBox>
#include <algorithm>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Joins the trimmed first, middle and surname with single spaces, skipping blank parts; value()
// yields an empty string for a record too short to hold a field, so such a record gives an empty
// name.
QString nameOf(const QVector<QString> &r)
{
    using namespace AddressFields;
    QStringList parts;
    for (int f : {Firstname, Midname, Surname})
        if (!r.value(f).trimmed().isEmpty())
            parts << r.value(f).trimmed();
    return parts.join(QLatin1Char(' '));
}

} // namespace

DuplicatesWindow::DuplicatesWindow(Reader reader, QWidget *parent)
    : QDialog(parent), m_reader(std::move(reader))
{
    setObjectName(QStringLiteral("fmDuplicates"));
    setWindowTitle(tr("Duplicates"));
    auto *layout = new QVBoxLayout(this);
    auto *split = new QSplitter(this);
    m_groupList = new QListWidget(split);
    m_groupList->setObjectName(QStringLiteral("lvGroups"));
    m_groupList->setAccessibleName(tr("Groups of likely duplicates, strongest first"));
    m_table = new QTableWidget(split);
    m_table->setObjectName(QStringLiteral("tbMerge"));
    m_table->setAccessibleName(tr("The people of the group side by side; the values kept are ticked"));
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    split->setStretchFactor(1, 3);
    layout->addWidget(split, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lbSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    auto *buttons = new QDialogButtonBox(this);
    m_mergeButton = buttons->addButton(tr("&Merge"), QDialogButtonBox::ActionRole);
    m_mergeButton->setObjectName(QStringLiteral("btnMerge"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(820, 480);

    connect(m_groupList, &QListWidget::currentRowChanged, this, &DuplicatesWindow::showGroup);
    connect(m_table, &QTableWidget::cellClicked, this, &DuplicatesWindow::choose);
    // Merge runs inside guarded, so an exception thrown by a mergeRequested listener leaves merge
    // before its refresh and the current group stays on screen.
    connect(m_mergeButton, &QPushButton::clicked, this, [this] { guarded(this, [this] { merge(); }); });
}

void DuplicatesWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Every showing reads the book afresh, so changes made while the window was hidden appear in
    // the groups.
    guarded(this, [this] { refresh(); });
}

int DuplicatesWindow::groupCount() const
{
    return int(m_groups.size());
}

void DuplicatesWindow::refresh()
{
    // Without a reader the window works on an empty book and so shows no groups.
    m_book = m_reader ? m_reader() : Book();
    QVector<Duplicates::Person> people;
    people.reserve(m_book.keys.size());
    for (int i = 0; i < m_book.keys.size(); ++i)
        people.append(Duplicates::personOf(m_book.keys[i], m_book.values[i]));
    m_groups = Duplicates::find(people);
    // The fullest record of a group is the one kept (its number, its UID).
    const auto filled = [this](int member) {
        int n = 0;
        for (const QString &v : m_book.values[member])
            n += !v.trimmed().isEmpty();
        return n;
    };
    // Stable sort by filled-field count, fullest first: with counts 5, 8, 8 the two eights move
    // ahead in their found order, and the first of them becomes the kept record and the first
    // column.
    for (Duplicates::Group &g : m_groups)
        std::stable_sort(g.members.begin(), g.members.end(),
                         [&](int a, int b) { return filled(a) > filled(b); });
    // Signals stay blocked until refresh returns, so neither clearing nor setCurrentRow(0) calls
    // showGroup; it is called once, explicitly, at the end.
    const QSignalBlocker quiet(m_groupList);
    m_groupList->clear();
    for (const Duplicates::Group &g : std::as_const(m_groups))
        m_groupList->addItem(tr("%1 (%n record(s))", nullptr, int(g.members.size())).arg(nameOf(m_book.values[g.members.first()])));
    if (m_groups.isEmpty()) {
        m_summary->setText(tr("No likely duplicates were found."));
        m_table->clear();
        m_table->setRowCount(0);
        m_table->setColumnCount(0);
        m_mergeButton->setEnabled(false);
        return;
    }
    m_groupList->setCurrentRow(0);
    showGroup(0);
}

QVector<QVector<QString>> DuplicatesWindow::groupValues(int index) const
{
    QVector<QVector<QString>> out;
    for (int member : m_groups[index].members)
        out.append(m_book.values[member]);
    return out;
}

void DuplicatesWindow::showGroup(int index)
{
    m_mergeButton->setEnabled(index >= 0 && index < m_groups.size());
    if (index < 0 || index >= m_groups.size())
        return;
    const QVector<QVector<QString>> values = groupValues(index);
    m_choice = Duplicates::fullerChoices(values);
    const QVector<FieldDef> &fields = AddressFields::stored();
    m_rowField.clear();
    // Only fields that at least one member has filled get a row, and m_rowField maps each table
    // row to its stored field; with only Surname and Email filled anywhere, the table has two
    // rows.
    for (int f = 0; f < fields.size(); ++f) {
        for (const QVector<QString> &r : values)
            if (!r.value(f).trimmed().isEmpty()) {
                m_rowField.append(f);
                break;
            }
    }
    m_table->clear();
    m_table->setColumnCount(int(values.size()));
    m_table->setRowCount(int(m_rowField.size()));
    QStringList heads;
    for (int m = 0; m < values.size(); ++m)
        heads << (m == 0 ? tr("Kept: %1").arg(nameOf(values[m])) : nameOf(values[m]));
    m_table->setHorizontalHeaderLabels(heads);
    QStringList rows;
    for (int f : std::as_const(m_rowField))
        rows << fields[f].name;
    m_table->setVerticalHeaderLabels(rows);
    for (int row = 0; row < m_rowField.size(); ++row)
        for (int m = 0; m < values.size(); ++m) {
            auto *item = new QTableWidgetItem(values[m].value(m_rowField[row]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            m_table->setItem(row, m, item);
        }
    // Ticking each row's starting choice through choose also leaves the summary describing this
    // group's merge.
    for (int row = 0; row < m_rowField.size(); ++row)
        choose(row, m_choice[m_rowField[row]]);
}

void DuplicatesWindow::choose(int row, int column)
{
    if (row < 0 || row >= m_rowField.size())
        return;
    const int field = m_rowField[row];
    // Notes are never chosen: every member's notes are kept.
    if (field == AddressFields::Notes) {
        for (int m = 0; m < m_table->columnCount(); ++m)
            m_table->item(row, m)->setCheckState(Qt::Checked);
    } else {
        m_choice[field] = column;
        for (int m = 0; m < m_table->columnCount(); ++m)
            m_table->item(row, m)->setCheckState(m == column ? Qt::Checked : Qt::Unchecked);
    }
    const int index = m_groupList->currentRow();
    if (index < 0)
        return;
    const QVector<QString> merged = Duplicates::merged(groupValues(index), m_choice);
    // Lines are line breaks plus one, so a text with one line break counts 2, and an empty Notes
    // counts 0.
    const int lines = merged[AddressFields::Notes].isEmpty()
                          ? 0
                          : int(merged[AddressFields::Notes].count(QLatin1Char('\n')) + 1);
    m_summary->setText(tr("Merge keeps the first record with the values ticked and removes the "
                          "other %n record(s);", nullptr, int(m_groups[index].members.size()) - 1) +
                       ' ' + tr("Notes will hold %n line(s), so that nothing is lost.", nullptr, lines));
}

void DuplicatesWindow::merge()
{
    const int index = m_groupList->currentRow();
    if (index < 0 || index >= m_groups.size())
        return;
    const Duplicates::Group group = m_groups[index];
    const QVector<QVector<QString>> values = groupValues(index);
    QVector<qint64> removed;
    // Every member after the first is removed; member 0, the fullest after sorting, is the one
    // kept and receives the merged values.
    for (int i = 1; i < group.members.size(); ++i)
        removed.append(m_book.keys[group.members[i]]);
    emit mergeRequested(m_book.keys[group.members.first()], values.first(),
                        Duplicates::merged(values, m_choice), removed, values.mid(1));
    // Reads the book again so the group list and table reflect whatever the listener wrote.
    refresh();
}
