#pragma once

#include "dbaware/DBGrid.h"
#include "dbaware/DBNavigator.h"
#include "dbaware/DataSource.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/AddressBook.h"

#include <QMainWindow>
#include <functional>

class QAction;
class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTimer;
class QMenu;
class QPrinter;
class QPushButton;
class QStatusBar;
class ProgramState;

// The main window: the address grid on the current selection, the record
// buttons, the letter group, the navigator, the status bar and the menu from
// which everything else is reached. It shows the address book it is given
// and runs its file commands.
class TfmHomeAddMain : public QMainWindow
{
    Q_OBJECT
public:
    TfmHomeAddMain(AddressBook *book, ProgramState *state, QWidget *parent = nullptr);
    ~TfmHomeAddMain() override;

    AddressBook *book() const { return m_book; }

    // The commands of the menu and the buttons that other windows carry out.
    // Their controls stay disabled until serve() says what carries them out.
    enum class Command {
        Search,     // "&Search", Search > "O&pen Search"
        RecordCard, // "Record &Card", a double click on a row
        CountyList, // "EditCounty"
        RecordForm, // Reports > "&Record Form "
        PhoneList,
        BirthdayList, // Reports > "Birthday List"
        Labels21,
        Labels16,
        Labels14,
        LabelFont, // Address Labels > "Set labels font"
        LabelSheets,   // Address Labels > "Other Label Sheet..."
        Envelopes,     // "Envelopes..."
        AddressFormat, // "Address Format..."
        Birthdays,     // Search > "Birthdays..."
        Duplicates,    // Search > "Duplicates..."
        DeletedPeople, // File > "Deleted People..."
        FiloPages,
        A5Pages,
        MailMerge,
        Editor,   // "&Notepad"
        HelpNote, // Help > the short help note
        About,
    };
    // Connects the command's menu items and buttons to `handler` and enables
    // them. An error the handler raises is shown and ends the command.
    void serve(Command command, std::function<void()> handler);
    // Asked before the program ends; a check that returns false keeps it
    // running.
    void addCloseCheck(std::function<bool()> mayClose);
    // Connects and enables the letter group, the reset and the column sort,
    // once the main query has been opened.
    void enableBrowsing();

    // The County column's pick list.
    QStringList countyPickList() const;
    void setCountyPickList(const QStringList &counties);

    // The three status panels: 0 hints and notices, 1 today's date, 2 the
    // file in use.
    QString statusPanel(int index) const;
    void setStatusPanel(int index, const QString &text);

    // Designed column widths, by grid column.
    static QVector<GridColumn> gridColumns();

    // Fills the County column's pick list from "ListFile.txt" (a show step).
    void loadCountyPickList();

    // A contact file named on the command line (`varnel people.vcf`, the
    // file manager's "Open with") is not a book: once every window is made,
    // the import window opens on it, into the start-up book.
    void importRequestedFile();

signals:
    // The reset showed every record again: a search word no longer applies.
    void selectionReset();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void changeEvent(QEvent *e) override;
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    // Contact files dropped onto the window are imported.
    void dragEnterEvent(QDragEnterEvent *e) override;
    void dropEvent(QDropEvent *e) override;

private:
    // The letter group's "All" button, after A to Z.
    static constexpr int kLetterGroupAll = 26;

    void buildControls();
    void buildMenu();
    QList<QAction *> actionsOf(Command command) const;
    QList<QPushButton *> buttonsOf(Command command) const;
    void defaultOrCancelKey(bool isDefault);
    BookQuery *query() const { return m_book->query(); }

    // Start-up and closing steps.
    void createSteps();
    void showSteps();
    void activationSteps();
    void closeSteps();
    // Connects and enables the file, options and manual commands.
    void wireFileCommands();
    // Puts the window's outer edges at the given place and size.

    // The record buttons and the grid's own delete key.
    void newRecord();
    void cancelEdit();
    void deleteRecord();
    void deleteFromGrid();
    void deleteNamedRecord();
    // Edit > Undo and Redo: the menu items follow the book's history, and
    // a text field that holds typing of its own keeps the keys.
    void buildEditMenu();
    void undoStep();
    void redoStep();
    void followHistory();
    void updateTitle();
    void checkBeforeSave();

    // Browsing: letter filter, reset, column sort.
    void selectLetter(int index);
    void resetSelection();
    void sortByColumn(int column);
    // The search box: the grid follows what is typed, a moment after the
    // last key when the book is slow to search.
    void buildQuickSearch(QWidget *parent);
    void scheduleQuickSearch();
    void runQuickSearch();
    bool quickSearchKey(QEvent *e);
    // The letter group shows no letter: the selection is none of its.
    void showNoLetter();
    // Search > "Only the selected people": the rows picked in the grid.
    void onlySelectedPeople();
    // With several rows picked in the grid, a delete asks once, naming how
    // many, and deletes them all; false when fewer than two are picked.
    bool deleteSeveral();
    // Checks "All" in the letter group without running the filter.
    void checkLetterGroupAll();
    // Makes the book at the address the book in use, on all records with the
    // letter group on "All"; a book that does not open changes nothing.
    void switchBook(const QString &address);
    // Asks before Save As replaces another book, saying how many people it holds.
    bool mayReplaceBook(const QString &path);

    // The File menu.
    void newFile();
    void openFile();
    // Opens a book file, converts an older Access book, or imports a contact
    // file, as Open File does with the file chosen.
    void openPath(QString chosen);
    // File > Recent Books: the books used last, a gone one greyed.
    void fillRecentBooks();
    void rememberBook();
    QString lastServer() const;
    void saveAs();
    void closeFile();
    // Server books: open one, copy the book in use to one, and the copy
    // between a file and a server either way, after which the program goes
    // on in the copy.
    void openServerBook();
    void saveAsServerBook();
    void copyBookTo(const QString &target);
    QString askPassword(const QString &address, bool retry = false);
    // Contacts in and out (vCard, CSV, LDIF, Access books), and the offer to
    // convert an Access-format book that Open File meets. The offer gives
    // the path to open instead, or empty when the user declines. A contact
    // file opened with Open File, named on the command line or dropped onto
    // the window comes to importFile.
    void importContacts();
    void importFile(const QString &file);
    void exportContacts();
    QString offerConversion(const QString &accessFile);
    void showOptions();
    void printerSetup();
    void exitProgram();
    void openManual();

    AddressBook *m_book;
    ProgramState *m_state;
    DataSource *m_dataSource;
    int m_lastSortColumn = -1; // -1: none
    int m_letterShown = -1;    // the letter group's button of the selection shown; -1: none
    bool m_shown = false;
    QString m_importAtStart;
    QList<std::function<bool()>> m_closeChecks;

    DBGrid *m_grid;
    QWidget *m_sidePanel, *m_bottomPanel, *m_buttonPanel, *m_navigatorPanel;
    QPushButton *m_newRecordButton, *m_cancelButton, *m_deleteButton;
    QGroupBox *m_letterGroupBox;
    QButtonGroup *m_letterGroup;
    DBNavigator *m_navigator;
    QPushButton *m_recordCardButton, *m_editCountyButton, *m_searchButton, *m_resetButton, *m_closeButton;
    QStatusBar *m_statusBar;
    QLabel *m_panels[3] = {};
    QString m_fileCaption; // the file panel's whole text

    QLineEdit *m_quickSearch;
    QTimer *m_quickTimer;
    qint64 m_quickSearchCost = 0; // ms the last quick search took
    QAction *m_quickSearchAction, *m_onlySelectedAction;
    QMenu *m_editMenu = nullptr;
    QAction *m_undoAction = nullptr, *m_redoAction = nullptr, *m_deletedPeopleAction = nullptr;
    QMenu *m_fileMenu, *m_searchMenu, *m_reportsMenu, *m_labelsMenu, *m_helpMenu;
    QMenu *m_recentMenu = nullptr;
    QString m_rememberedBook; // the book last put on the recent list
    QAction *m_newFileAction, *m_openFileAction, *m_openServerAction, *m_saveAsAction, *m_saveAsServerAction, *m_closeFileAction, *m_importAction,
        *m_exportAction, *m_optionsAction, *m_printSetupAction, *m_exitAction;
    QAction *m_openSearchAction, *m_clearFilterAction;
    QAction *m_labelSheetsAction, *m_envelopesAction, *m_addressFormatAction;
    QAction *m_birthdaysAction, *m_duplicatesAction;
    QAction *m_phoneListAction, *m_birthdayListAction, *m_labels21Action, *m_labels16Action, *m_labels14Action, *m_labelFontAction,
        *m_filoPagesAction, *m_a5PagesAction, *m_recordFormAction;
    QAction *m_mailMergeAction, *m_notepadAction;
    QAction *m_manualAction, *m_helpNoteAction, *m_aboutAction;
};

