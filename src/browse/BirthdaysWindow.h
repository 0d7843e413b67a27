#pragma once

#include "store/Birthdays.h"

#include <QDate>
#include <QDialog>
#include <functional>

class QComboBox;
class QTabWidget;
class QTreeWidget;

// Who has a birthday soon: the next thirty days (with the age each reaches),
// this month, and any month. The people are read afresh each time the window
// is shown, and while it is open whenever the book changes (bookChanged), so
// that it follows the book. Double-clicking a person asks for them to be
// shown in the grid.
class BirthdaysWindow : public QDialog
{
    Q_OBJECT
public:
    using People = std::function<QVector<Birthdays::Person>()>;
    explicit BirthdaysWindow(People people, QWidget *parent = nullptr);

    // The day the lists count from; today unless a test says otherwise.
    void setToday(const QDate &today);
    // Reads the people again and fills the lists.
    void refresh();
    // The book changed (a record saved, a delete, an undo or redo, an
    // import): an open window reads the people again once the change is
    // done; a hidden one does when it is shown.
    void bookChanged();

signals:
    void personChosen(qint64 key);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void fill(QTreeWidget *list, const QVector<Birthdays::Date> &dates, bool soon);
    void showMonth();

    People m_people;
    QVector<Birthdays::Person> m_everyone;
    QDate m_today;
    QTabWidget *m_tabs;
    QTreeWidget *m_next, *m_thisMonth, *m_month;
    QComboBox *m_monthBox;
    bool m_monthSet = false;
    bool m_refreshDue = false;
};
