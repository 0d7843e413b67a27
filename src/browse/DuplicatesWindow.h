#pragma once

#include "store/Duplicates.h"

#include <QDialog>
#include <functional>

class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// Likely duplicates, a group at a time and side by side: one column a
// person, one row a field. A click on a value keeps it (the fuller one is
// kept unless the user picks another); Merge makes the fullest record of the
// group hold the values kept, with every other value that differs in Notes,
// and removes the others. The window only says what to write; the book is
// written by whoever listens (mergeRequested).
class DuplicatesWindow : public QDialog
{
    Q_OBJECT
public:
    struct Book
    {
        QVector<qint64> keys;
        QVector<QVector<QString>> values; // each person's stored values
    };
    using Reader = std::function<Book()>;
    explicit DuplicatesWindow(Reader reader, QWidget *parent = nullptr);

    // Reads the book again and finds the groups.
    void refresh();
    int groupCount() const;

signals:
    // Write `values` to the person `kept` (their values as read: `keptBefore`)
    // and remove `removed` (their values as read: `removedBefore`). A
    // listener that cannot do it raises a VarnelError, and the group stays
    // as it was.
    void mergeRequested(qint64 kept, const QVector<QString> &keptBefore, const QVector<QString> &values,
                        const QVector<qint64> &removed, const QVector<QVector<QString>> &removedBefore);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showGroup(int index);
    void choose(int row, int column);
    void merge();
    QVector<QVector<QString>> groupValues(int index) const;

    Reader m_reader;
    Book m_book;
    QVector<Duplicates::Group> m_groups;
    QVector<int> m_choice; // per stored field: the member whose value is kept
    QVector<int> m_rowField;
    QListWidget *m_groupList;
    QTableWidget *m_table;
    QLabel *m_summary;
    QPushButton *m_mergeButton;
};
