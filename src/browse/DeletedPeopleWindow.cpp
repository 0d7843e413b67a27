/*
 * Lists the people deleted in the last Trash::keptDays days and lets the user bring some back.
 * Each time the window is shown, refresh asks the Reader callback for the trash entries and
 * rebuilds the list, keeping each entry's id under Qt::UserRole. Restore, or a double-click, emits
 * restoreRequested once per chosen id and then rebuilds the list from the reader. The window only
 * emits the signal; a connected handler does the restoring.
 */
#include "browse/DeletedPeopleWindow.h"

#include "platform/Guard.h"
#include "store/AddressFields.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

DeletedPeopleWindow::DeletedPeopleWindow(Reader reader, QWidget *parent)
    : QDialog(parent), m_reader(std::move(reader))
{
    setObjectName(QStringLiteral("fmDeletedPeople"));
    setWindowTitle(tr("Deleted People"));
    auto *layout = new QVBoxLayout(this);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("lvDeletedPeople"));
    m_list->setAccessibleName(tr("People deleted in the last thirty days, the latest first"));
    m_list->setHeaderLabels({tr("Name"), tr("Town"), tr("Deleted")});
    m_list->setRootIsDecorated(false);
    // Extended selection lets one Restore bring back several people.
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    layout->addWidget(m_list, 1);
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lbSummary"));
    m_summary->setWordWrap(true);
    layout->addWidget(m_summary);
    auto *buttons = new QDialogButtonBox(this);
    m_restoreButton = buttons->addButton(tr("&Restore"), QDialogButtonBox::ActionRole);
    m_restoreButton->setObjectName(QStringLiteral("btnRestore"));
    QPushButton *close = buttons->addButton(QDialogButtonBox::Close);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(560, 360);

    // Both routes run inside guarded, so an exception from a restore handler is dealt with there.
    connect(m_restoreButton, &QPushButton::clicked, this, [this] { guarded(this, [this] { restoreChosen(); }); });
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { guarded(this, [this] { restoreChosen(); }); });
    // Restore is enabled only while at least one row is selected.
    connect(m_list, &QTreeWidget::itemSelectionChanged, this,
            [this] { m_restoreButton->setEnabled(!m_list->selectedItems().isEmpty()); });
}

void DeletedPeopleWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded(this, [this] { refresh(); });
}

int DeletedPeopleWindow::entryCount() const
{
    return m_list->topLevelItemCount();
}

void DeletedPeopleWindow::refresh()
{
    // With no reader set, the window shows the "Nobody was deleted" summary.
    const QVector<Trash::Entry> entries = m_reader ? m_reader() : QVector<Trash::Entry>();
    m_list->clear();
    const QLocale locale;
    for (const Trash::Entry &e : entries) {
        const QString name = e.name();
        auto *item = new QTreeWidgetItem(
            m_list, {name.isEmpty() ? tr("(no name)") : name, e.values.value(AddressFields::Town).toString(),
                     locale.toString(e.deletedAt.toLocalTime(), QLocale::ShortFormat)});
        item->setData(0, Qt::UserRole, e.id);
    }
    m_summary->setText(entries.isEmpty()
                           ? tr("Nobody was deleted in the last %1 days.").arg(Trash::keptDays)
                           : tr("Deleted people are kept for %1 days; choose people and Restore to bring "
                                "them back as they were.")
                                 .arg(Trash::keptDays));
    // setCurrentItem also selects the first row, so Restore is usable as soon as the list has
    // entries.
    if (m_list->topLevelItemCount() > 0)
        m_list->setCurrentItem(m_list->topLevelItem(0));
    m_restoreButton->setEnabled(!m_list->selectedItems().isEmpty());
}

void DeletedPeopleWindow::restoreChosen()
{
    QList<qint64> ids;
    // The ids are gathered before any signal, because a handler or refresh may clear the list.
    for (QTreeWidgetItem *item : m_list->selectedItems())
        ids << item->data(0, Qt::UserRole).toLongLong();
    // Each one brought back is gone from the list, even when a later one is
    // refused.
    try {
        for (qint64 id : ids)
            emit restoreRequested(id);
    } catch (...) {
        refresh();
        throw;
    }
    refresh();
}
