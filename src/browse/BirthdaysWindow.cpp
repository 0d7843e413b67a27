/*
 * Shows who has a birthday soon in a dialog with three tabs: the next thirty days, this month, and
 * a month picked from a combo box. refresh asks the People callback for everyone and refills all
 * three lists. showMonth refills only the picked month's list from that same copy. bookChanged
 * groups several changes into one refresh on the event loop. Activating a row emits personChosen
 * with the key kept in that row's first column.
 */
#include "browse/BirthdaysWindow.h"

#include "platform/Guard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Builds one of the three lists, with Birthday, Name and Age columns sized to their contents. fill
// stores each person's key under Qt::UserRole in column 0.
QTreeWidget *newList(QWidget *parent, const char *name, const QString &accessibleName)
{
    auto *list = new QTreeWidget(parent);
    list->setObjectName(QLatin1String(name));
    list->setAccessibleName(accessibleName);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setAlternatingRowColors(true);
    list->setHeaderLabels({BirthdaysWindow::tr("Birthday"), BirthdaysWindow::tr("Name"), BirthdaysWindow::tr("Age")});
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    return list;
}

} // namespace

// m_today is fixed when the window is built and moves only through setToday, so a window left open
// past midnight still counts from the day it was made.
BirthdaysWindow::BirthdaysWindow(People people, QWidget *parent)
    : QDialog(parent), m_people(std::move(people)), m_today(QDate::currentDate())
{
    setObjectName(QStringLiteral("fmBirthdays"));
    setWindowTitle(tr("Birthdays"));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabBirthdays"));
    m_next = newList(this, "tvNext", tr("Birthdays in the next 30 days"));
    m_thisMonth = newList(this, "tvThisMonth", tr("Birthdays this month"));
    auto *byMonth = new QWidget(this);
    auto *monthLayout = new QVBoxLayout(byMonth);
    monthLayout->setContentsMargins(0, 0, 0, 0);
    m_monthBox = new QComboBox(byMonth);
    m_monthBox->setObjectName(QStringLiteral("cbMonth"));
    m_monthBox->setAccessibleName(tr("Month"));
    // Each item carries its month number, 1 to 12, as data. showMonth reads that number, and
    // refresh relies on index = month - 1.
    for (int m = 1; m <= 12; ++m)
        m_monthBox->addItem(QLocale().standaloneMonthName(m), m);
    auto *monthLabel = new QLabel(tr("&Month:"), byMonth);
    monthLabel->setBuddy(m_monthBox);
    auto *monthRow = new QHBoxLayout;
    monthRow->addWidget(monthLabel);
    monthRow->addWidget(m_monthBox);
    monthRow->addStretch();
    monthLayout->addLayout(monthRow);
    m_month = newList(byMonth, "tvMonth", tr("Birthdays of the month chosen"));
    monthLayout->addWidget(m_month);
    m_tabs->addTab(m_next, tr("&Next 30 days"));
    m_tabs->addTab(m_thisMonth, tr("&This month"));
    m_tabs->addTab(byMonth, tr("&By month"));
    layout->addWidget(m_tabs);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("btnClose"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    resize(480, 420);

    connect(m_monthBox, &QComboBox::currentIndexChanged, this, [this] { showMonth(); });
    // The "Nobody" row has no item flags, so it cannot be selected or activated and never sends a
    // key of 0.
    for (QTreeWidget *list : {m_next, m_thisMonth, m_month})
        connect(list, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem *item) {
            emit personChosen(item->data(0, Qt::UserRole).toLongLong());
        });
}

// A hidden window only stores the date; showEvent applies it the next time the window opens.
void BirthdaysWindow::setToday(const QDate &today)
{
    m_today = today;
    if (isVisible())
        refresh();
}

void BirthdaysWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    guarded(this, [this] { refresh(); });
}

void BirthdaysWindow::bookChanged()
{
    // A hidden window skips the work because showEvent refreshes it anyway. m_refreshDue means a
    // refresh is already queued.
    if (!isVisible() || m_refreshDue)
        return;
    // Several changes of one command (a merge, an import) read the book once.
    m_refreshDue = true;
    // A zero-delay timer runs after the current command returns to the event loop. Visibility is
    // checked again because the window may have closed in the meantime.
    QTimer::singleShot(0, this, [this] {
        m_refreshDue = false;
        if (isVisible())
            guarded(this, [this] { refresh(); });
    });
}

void BirthdaysWindow::refresh()
{
    // With no callback set, the lists show "Nobody" and do not fail.
    m_everyone = m_people ? m_people() : QVector<Birthdays::Person>();
    fill(m_next, Birthdays::upcoming(m_everyone, m_today, 30), true);
    fill(m_thisMonth, Birthdays::ofMonth(m_everyone, m_today.month(), m_today.year()), false);
    // Stops setCurrentIndex from firing currentIndexChanged, which would fill the month list once
    // here and again at the end.
    const QSignalBlocker quiet(m_monthBox);
    // Only the first refresh picks the month. After that, the user's choice survives every
    // refresh, even when setToday moves to another month. For example, with today in March, index
    // 2 is chosen.
    if (!m_monthSet) { // the month of today, until the user picks another
        m_monthBox->setCurrentIndex(m_today.month() - 1);
        m_monthSet = true;
    }
    // Called directly because the blocked combo box sent no signal.
    showMonth();
}

void BirthdaysWindow::showMonth()
{
    fill(m_month, Birthdays::ofMonth(m_everyone, m_monthBox->currentData().toInt(), m_today.year()), false);
}

void BirthdaysWindow::fill(QTreeWidget *list, const QVector<Birthdays::Date> &dates, bool soon)
{
    list->clear();
    const QLocale locale;
    for (const Birthdays::Date &d : dates) {
        QString when = locale.toString(d.day, QStringLiteral("ddd d MMMM"));
        if (soon) {
            // Only the next-30-days list gets these words: 0 days ahead becomes "Today, …" and 1
            // day ahead becomes "Tomorrow, …".
            if (d.inDays == 0)
                when = tr("Today, %1").arg(when);
            else if (d.inDays == 1)
                when = tr("Tomorrow, %1").arg(when);
        }
        auto *item = new QTreeWidgetItem(list, {when, d.name, QString::number(d.age)});
        item->setData(0, Qt::UserRole, d.key);
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    }
    if (dates.isEmpty()) {
        auto *none = new QTreeWidgetItem(list, {tr("Nobody"), QString(), QString()});
        none->setFlags(Qt::NoItemFlags);
    }
}
