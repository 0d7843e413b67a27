#pragma once

#include "store/Selection.h"
#include "exchange/Csv.h"
#include "exchange/Exchange.h"

#include <QDialog>
#include <functional>
#include <memory>

class AccessBook;
class BookConnection;
class ImportPlan;
class MatchPanel;
namespace ImportMatch {
class BookIndex;
}
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QTableWidget;

// Brings the people of a vCard, CSV or Access file into the book. Before
// anything is written it shows how many records come in, the first of them,
// the values that do not fit their fields and what cannot be read; for a
// table (CSV, Access) which column goes to which field, to be changed; and
// the people the book has already (MatchPanel), who are not added twice.
// The import lands whole or not at all, and Cancel while it runs undoes it.
class ImportWindow : public QDialog
{
    Q_OBJECT
public:
    ImportWindow(BookConnection *book, const QString &file, QWidget *parent = nullptr);
    ~ImportWindow() override;
    // Access: which table to read (empty: HomeAd, else the first).
    void chooseTable(const QString &name);

signals:
    void imported(qint64 records);

private:
    void openTable(const QString &name);
    void fillMapping();
    void rescan();
    void showDateOrder();
    void runImport();
    void showSummary();
    void showPerson(int row);

    BookConnection *m_book;
    QString m_file;
    Exchange::Format m_format;
    std::unique_ptr<AccessBook> m_access;
    std::unique_ptr<RecordSource> m_source;
    ColumnMapping *m_mapping = nullptr;
    std::unique_ptr<ImportPlan> m_plan;
    std::shared_ptr<ImportMatch::BookIndex> m_index;
    MatchPanel *m_matchPanel;
    bool m_running = false, m_cancelled = false;

    QLabel *m_sourceLabel, *m_summaryLabel;
    QComboBox *m_tableBox, *m_dateOrderBox;
    QTableWidget *m_mappingTable;
    QListWidget *m_recordList, *m_noteList;
    QTableWidget *m_personTable;
    QPushButton *m_importButton, *m_cancelButton;
};

// Writes the selection the grid shows to a vCard or CSV file.
class ExportWindow : public QDialog
{
    Q_OBJECT
public:
    // `selection` gives the selection of the records to write.
    ExportWindow(BookConnection *book, std::function<Selection()> selection, QWidget *parent = nullptr);

private:
    void browse();
    void runExport();
    BookConnection *m_book;
    std::function<Selection()> m_selection;
    QComboBox *m_formatBox;
    class QLineEdit *m_fileEdit;
    QLabel *m_summaryLabel;
    QPushButton *m_exportButton;
};
