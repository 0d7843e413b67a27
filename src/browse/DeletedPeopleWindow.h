#pragma once

#include "store/Trash.h"

#include <QDialog>
#include <functional>

class QLabel;
class QPushButton;
class QTreeWidget;

// File > "Deleted People...": the people deleted from the book in the last
// thirty days, the latest first, each with the day they went. Restore
// brings the chosen ones back whole, with their UIDs. The window only asks;
// whoever listens restores (restoreRequested).
class DeletedPeopleWindow : public QDialog
{
    Q_OBJECT
public:
    using Reader = std::function<QVector<Trash::Entry>()>;
    explicit DeletedPeopleWindow(Reader reader, QWidget *parent = nullptr);

    // Reads the trash again.
    void refresh();
    int entryCount() const;

signals:
    // Bring back the person of this trash entry. A listener that cannot
    // raises a VarnelError, and the entry stays.
    void restoreRequested(qint64 id);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void restoreChosen();

    Reader m_reader;
    QTreeWidget *m_list;
    QLabel *m_summary;
    QPushButton *m_restoreButton;
};
