/*
 * Builds and runs the main window of the address book: a grid of people under a quick-search box,
 * a side panel with record buttons and a surname letter group, a bottom panel with a navigator and
 * command buttons, a three-panel status bar and the menu bar. Most commands start disabled, and
 * serve() later connects a handler to a command's actions and buttons and enables them. The
 * constructor builds controls before the menu, because the menu uses the grid and the search box,
 * and only then opens the start-up book in createSteps. The first show restores the stored layout,
 * each activation refreshes the hint and date panels, and a close runs the registered checks,
 * finishes any edit, stores the layout and quits.
 */
#include "app/HomeGrid.h"
#include "widgets/Pictures.h"
#include "app/StatusCaptions.h"

#include "widgets/Hints.h"
#include "platform/IniFile.h"
#include "app/ProgramState.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "exchange/Exchange.h"
#include "platform/StartupBook.h"
#include "store/AddressBook.h"
#include "store/BookAddress.h"
#include "store/BookHistory.h"
#include "store/BookQuery.h"
#include "platform/VarnelError.h"
#include "widgets/WindowPlacement.h"
#include "widgets/WindowFont.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QRadioButton>
#include <QShortcut>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <utility>

namespace {

// The SP_CustomBase default means no icon, and an empty hint leaves the button without one. The
// object name is set so that the button can be found by name.
QPushButton *makeButton(QWidget *parent, const char *name, const QString &caption, const QString &hint,
                        QStyle::StandardPixmap icon = QStyle::SP_CustomBase)
{
    auto *b = new QPushButton(caption, parent);
    b->setObjectName(QLatin1String(name));
    if (icon != QStyle::SP_CustomBase)
        b->setIcon(Pictures::standard(icon, b));
    if (!hint.isEmpty())
        setHint(b, hint);
    return b;
}

// Adds the action to the end of the menu. An empty key sequence leaves the action with no shortcut
// and its default shortcut context.
QAction *makeAction(QMenu *menu, const char *name, const QString &caption, const QKeySequence &key,
                    const QString &hint)
{
    auto *a = menu->addAction(caption);
    a->setObjectName(QLatin1String(name));
    if (!key.isEmpty()) {
        a->setShortcut(key);
        // Menu keys act from every window of the program that is not modal.
        a->setShortcutContext(Qt::ApplicationShortcut);
    }
    if (!hint.isEmpty())
        setHint(a, hint);
    return a;
}

// The separator is given a name so that it can be looked up like the menu's actions.
void separator(QMenu *menu, const char *name)
{
    menu->addSeparator()->setObjectName(QLatin1String(name));
}

} // namespace

// Made afresh each time, so that the titles are in the language in use.
QVector<GridColumn> TfmHomeAddMain::gridColumns()
{
    // The grid in buildControls is built from this list, one entry per field, with its title and a
    // width number.
    return {
        {AddressFields::Surname, tr("Surname"), 76},     {AddressFields::Firstname, tr("Firstname"), 103},
        {AddressFields::Address1, tr("Address1"), 103},  {AddressFields::Address2, tr("Address2"), 108},
        {AddressFields::A3_Village, tr("Add3 / Village"), 108}, {AddressFields::Town, tr("Town"), 80},
        {AddressFields::County, tr("County"), 86},       {AddressFields::PostCode, tr("PostCode"), 0},
        {AddressFields::Tel, tr("Tel"), 92},             {AddressFields::Cell, tr("Cell"), 0},
        {AddressFields::Flag, tr("Flag"), 0},
    };
}

TfmHomeAddMain::TfmHomeAddMain(AddressBook *book, ProgramState *state, QWidget *parent)
    : QMainWindow(parent), m_book(book), m_state(state)
{
    setObjectName(QStringLiteral("fmHomeAddMain"));
    setWindowTitle(tr("Varnel 3"));
    setFont(windowFont());

    // Before each post of an edited record the query calls checkBeforeSave, which plays a sound.
    query()->setBeforePost([this] { checkBeforeSave(); });
    m_dataSource = new DataSource(query(), this);
    m_dataSource->setObjectName(QStringLiteral("dsHome"));

    buildControls();
    buildMenu();
    // The title names the book in use, as the status bar does.
    connect(query(), &BookQuery::dataSetChanged, this, &TfmHomeAddMain::updateTitle);
    // Designed outer size 1106 x 434; the frame is the desktop's.
    resize(1098, 400);
    // A small screen, or a large scale, has the last word: the window starts
    // no larger than the screen's free area, frame and title bar allowed for.
    if (const QScreen *s = screen())
        resize(size().boundedTo(s->availableSize() - QSize(8, 40)));
    // This runs last because it writes the file status panel and opens a book, so the status bar,
    // the menus and the title connection must already exist.
    createSteps();
}

// The query and history signals are cut before the child widgets are destroyed. Only a book that
// is set is touched, and its history only when it has one.
TfmHomeAddMain::~TfmHomeAddMain()
{
    // Closing the window below may still hand a cell's typing to the query:
    // its signals must not reach a window half taken down.
    if (m_book) {
        disconnect(m_book->query(), nullptr, this, nullptr);
        if (m_book->history())
            disconnect(m_book->history(), nullptr, this, nullptr);
    }
    // Undoes the install that activationSteps does on every activation.
    HintHandler::uninstall();
}

// The outer column holds a top row and a bottom panel. The top row has the search box above the
// grid, which takes the spare height, with the 104-pixel side panel beside it. The 36-pixel bottom
// panel holds the navigator and the command buttons.
void TfmHomeAddMain::buildControls()
{
    auto *client = new QWidget(this);
    auto *outer = new QVBoxLayout(client);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    auto *top = new QHBoxLayout;
    top->setSpacing(0);
    m_grid = new DBGrid(m_dataSource, gridColumns(), client);
    m_grid->setObjectName(QStringLiteral("dbGrid1"));
    auto *gridColumn = new QVBoxLayout;
    gridColumn->setContentsMargins(0, 0, 0, 0);
    gridColumn->setSpacing(0);
    // buildQuickSearch creates m_quickSearch, so it must run before the box is added to the
    // column.
    buildQuickSearch(client);
    gridColumn->addWidget(m_quickSearch);
    gridColumn->addWidget(m_grid, 1);
    top->addLayout(gridColumn, 1);

    m_sidePanel = new QWidget(client);
    m_sidePanel->setObjectName(QStringLiteral("Panel4"));
    m_sidePanel->setFixedWidth(104);
    auto *side = new QVBoxLayout(m_sidePanel);
    side->setContentsMargins(4, 4, 4, 4);
    side->setSpacing(3);
    m_newRecordButton = makeButton(m_sidePanel, "BitBtn3", tr("&Record"),
                         tr("Insert new record into table"), QStyle::SP_FileIcon);
    m_cancelButton = makeButton(m_sidePanel, "BitBtn2", tr("&Cancel"), tr("Cancel updates"),
                         QStyle::SP_DialogCancelButton);
    m_deleteButton = makeButton(m_sidePanel, "btnDelete", tr("&Delete"), tr("Delete 1 row"),
                           QStyle::SP_TrashIcon);
    // All three side buttons share the fixed height of 25.
    for (QPushButton *b : {m_newRecordButton, m_cancelButton, m_deleteButton}) {
        b->setFixedHeight(25);
        side->addWidget(b);
    }

    m_letterGroupBox = new QGroupBox(tr("   Surname"), m_sidePanel);
    m_letterGroupBox->setObjectName(QStringLiteral("RadioGroup1"));
    setHint(m_letterGroupBox, tr("Select by 1st letter of surname"));
    m_letterGroup = new QButtonGroup(m_letterGroupBox);
    m_letterGroup->setExclusive(true);
    auto *letters = new QGridLayout(m_letterGroupBox);
    letters->setContentsMargins(4, 2, 2, 2);
    letters->setHorizontalSpacing(2);
    letters->setVerticalSpacing(0);
    // Two columns filled top to bottom: A to N, then O to Z and All.
    for (int i = 0; i <= kLetterGroupAll; ++i) {
        // The object name always uses the untranslated letter or "All", so the buttons can be
        // found by name in any language, while the text shown may be translated. Each button's id
        // in the group is its index i.
        const QString name = i < kLetterGroupAll ? QString(QChar('A' + i)) : QStringLiteral("All");
        const QString text = i < kLetterGroupAll ? name : tr("All");
        auto *rb = new QRadioButton(text, m_letterGroupBox);
        rb->setObjectName(QStringLiteral("RadioGroup1_") + name);
        m_letterGroup->addButton(rb, i);
        rb->setFixedHeight(15);
        // Rows are i % 14 and columns are i / 14. For example i = 13 ('N') lands at row 13, column
        // 0, and i = 14 ('O') at row 0, column 1.
        letters->addWidget(rb, i % 14, i / 14);
    }
    side->addWidget(m_letterGroupBox, 1);
    top->addWidget(m_sidePanel);
    outer->addLayout(top, 1);

    m_bottomPanel = new QWidget(client);
    m_bottomPanel->setObjectName(QStringLiteral("Panel1"));
    m_bottomPanel->setFixedHeight(36);
    auto *bottom = new QHBoxLayout(m_bottomPanel);
    bottom->setContentsMargins(2, 2, 2, 2);
    m_navigatorPanel = new QWidget(m_bottomPanel);
    m_navigatorPanel->setObjectName(QStringLiteral("Panel3"));
    auto *navBox = new QHBoxLayout(m_navigatorPanel);
    navBox->setContentsMargins(0, 0, 0, 0);
    // The five hints are matched to the five buttons by position, so both lists must keep the same
    // order.
    m_navigator = new DBNavigator(
        m_dataSource, {DBNavigator::First, DBNavigator::Prior, DBNavigator::Next, DBNavigator::Last, DBNavigator::Post},
        {tr("First record"), tr("Prior record"), tr("Next record"),
         tr("Last record"), tr("Post edit")},
        m_navigatorPanel);
    m_navigator->setObjectName(QStringLiteral("DBNavigator1"));
    m_navigator->setFixedWidth(240);
    navBox->addWidget(m_navigator);
    bottom->addWidget(m_navigatorPanel);
    bottom->addStretch(1);

    m_buttonPanel = new QWidget(m_bottomPanel);
    m_buttonPanel->setObjectName(QStringLiteral("Panel2"));
    auto *buttons = new QHBoxLayout(m_buttonPanel);
    buttons->setContentsMargins(0, 0, 0, 0);
    m_recordCardButton = makeButton(m_buttonPanel, "btnRecCard", tr("Record C&ard"),
                            tr("Index Card for data entry"), QStyle::SP_FileDialogDetailedView);
    m_editCountyButton = makeButton(m_buttonPanel, "btEditCounty", tr("EditCounty"),
                              tr("Edit List of Counties"));
    m_searchButton = makeButton(m_buttonPanel, "HomeSearch", tr("&Search"), tr("Search & Filter"),
                            QStyle::SP_FileDialogContentsView);
    m_resetButton = makeButton(m_buttonPanel, "sqRetryBtn", tr("Rese&t"),
                            tr("Clears Search & Shows all names again"), QStyle::SP_BrowserReload);
    m_closeButton = makeButton(m_buttonPanel, "BitBtn1", tr("Close"), tr("Closes Application"),
                         QStyle::SP_DialogCloseButton);
    // Each bottom button is at least 92 pixels wide and may grow.
    for (QPushButton *b : {m_recordCardButton, m_editCountyButton, m_searchButton, m_resetButton, m_closeButton}) {
        b->setMinimumWidth(92);
        buttons->addWidget(b);
    }
    bottom->addWidget(m_buttonPanel);
    outer->addWidget(m_bottomPanel);
    setCentralWidget(client);

    m_statusBar = new QStatusBar(this);
    m_statusBar->setObjectName(QStringLiteral("StatusBar1"));
    m_statusBar->setFixedHeight(20);
    m_statusBar->setSizeGripEnabled(true);
    // Panel 0 takes the hints, panel 1 the date and panel 2 the book in use. The texts are only
    // marked for translation here and translated when each label is made, and the first panel
    // starts empty.
    const int widths[3] = {400, 200, 200};
    const char *texts[3] = {"", QT_TR_NOOP("Today"), QT_TR_NOOP("File")};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(*texts[i] ? tr(texts[i]) : QString(), m_statusBar);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_panels[i]->setMinimumWidth(widths[i]);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        // The minimum and fixed widths match, so a panel never shrinks when the window narrows.
        m_panels[i]->setFixedWidth(widths[i]);
        m_statusBar->addWidget(m_panels[i]);
    }
    // The panels keep their widths; what is left of the bar stays empty.
    m_statusBar->addWidget(new QWidget(m_statusBar), 1);
    setStatusBar(m_statusBar);

    connect(m_newRecordButton, &QPushButton::clicked, this, &TfmHomeAddMain::newRecord);
    connect(m_cancelButton, &QPushButton::clicked, this, &TfmHomeAddMain::cancelEdit);
    connect(m_deleteButton, &QPushButton::clicked, this, &TfmHomeAddMain::deleteRecord);
    connect(m_closeButton, &QPushButton::clicked, this, &TfmHomeAddMain::exitProgram);
    // Deletion asked for by the grid gets its own, shorter question in deleteFromGrid.
    connect(m_grid, &DBGrid::deleteRequested, this, &TfmHomeAddMain::deleteFromGrid);
    connect(m_grid, &DBGrid::editRefused, this,
            [this](const QString &message) { Platform::showError(this, message); });
    // The Delete key deletes the current record, after a question that names
    // the person; a text field that has the focus keeps the key for itself.
    auto *del = new QShortcut(QKeySequence(QKeySequence::Delete), this);
    del->setObjectName(QStringLiteral("deleteKey"));
    connect(del, &QShortcut::activated, this, &TfmHomeAddMain::deleteNamedRecord);

    // Enter runs "&Record" unless the focused control takes Enter itself (the
    // grid does; a focused button clicks itself); Esc runs "&Cancel".
    auto *enter = new QShortcut(QKeySequence(Qt::Key_Return), this);
    auto *enter2 = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Return and keypad Enter are both routed to the default action.
    connect(enter, &QShortcut::activated, this, [this] { defaultOrCancelKey(true); });
    connect(enter2, &QShortcut::activated, this, [this] { defaultOrCancelKey(true); });
    connect(esc, &QShortcut::activated, this, [this] { defaultOrCancelKey(false); });

    // Off until the windows that serve them exist (see VarnelApp).
    for (QWidget *w : {static_cast<QWidget *>(m_letterGroupBox), static_cast<QWidget *>(m_recordCardButton),
                       static_cast<QWidget *>(m_editCountyButton), static_cast<QWidget *>(m_searchButton),
                       static_cast<QWidget *>(m_resetButton)})
        w->setEnabled(false);
}

// Only menu actions are returned here. RecordCard and CountyList have buttons alone, so they give
// an empty list, and serve() then wires only their buttons.
QList<QAction *> TfmHomeAddMain::actionsOf(Command command) const
{
    switch (command) {
    case Command::Search: return {m_openSearchAction};
    case Command::RecordForm: return {m_recordFormAction};
    case Command::PhoneList: return {m_phoneListAction};
    case Command::BirthdayList: return {m_birthdayListAction};
    case Command::Labels21: return {m_labels21Action};
    case Command::Labels16: return {m_labels16Action};
    case Command::Labels14: return {m_labels14Action};
    case Command::LabelFont: return {m_labelFontAction};
    case Command::LabelSheets: return {m_labelSheetsAction};
    case Command::Envelopes: return {m_envelopesAction};
    case Command::AddressFormat: return {m_addressFormatAction};
    case Command::Birthdays: return {m_birthdaysAction};
    case Command::Duplicates: return {m_duplicatesAction};
    case Command::DeletedPeople: return {m_deletedPeopleAction};
    case Command::FiloPages: return {m_filoPagesAction};
    case Command::A5Pages: return {m_a5PagesAction};
    case Command::MailMerge: return {m_mailMergeAction};
    case Command::Editor: return {m_notepadAction};
    case Command::HelpNote: return {m_helpNoteAction};
    case Command::About: return {m_aboutAction};
    case Command::RecordCard:
    case Command::CountyList: break;
    }
    return {};
}

// Only Search, RecordCard and CountyList have a button. Every other command returns an empty list.
QList<QPushButton *> TfmHomeAddMain::buttonsOf(Command command) const
{
    switch (command) {
    case Command::Search: return {m_searchButton};
    case Command::RecordCard: return {m_recordCardButton};
    case Command::CountyList: return {m_editCountyButton};
    default: return {};
    }
}

// The handler is moved into one wrapper that runs it through guarded(). The wrapper is connected
// to every action and button of the command, and each of them is enabled. The record card also
// opens on a double click in the grid.
void TfmHomeAddMain::serve(Command command, std::function<void()> handler)
{
    const auto run = [this, handler = std::move(handler)] { guarded(this, handler); };
    for (QAction *a : actionsOf(command)) {
        connect(a, &QAction::triggered, this, run);
        a->setEnabled(true);
    }
    for (QPushButton *b : buttonsOf(command)) {
        connect(b, &QPushButton::clicked, this, run);
        b->setEnabled(true);
    }
    if (command == Command::RecordCard)
        connect(m_grid, &DBGrid::recordDoubleClicked, this, run);
}

// Checks are kept in the order they are added. closeEvent calls them in that order and stops at
// the first that returns false.
void TfmHomeAddMain::addCloseCheck(std::function<bool()> mayClose)
{
    m_closeChecks << std::move(mayClose);
}

// The county column is located by its field, not by a fixed position, so a change of column order
// does not break the list.
QStringList TfmHomeAddMain::countyPickList() const
{
    return m_grid->pickList(m_grid->columnOf(AddressFields::County));
}

// Fills the county column's pick list, found by field as countyPickList does.
void TfmHomeAddMain::setCountyPickList(const QStringList &counties)
{
    m_grid->setPickList(m_grid->columnOf(AddressFields::County), counties);
}

// Esc always cancels, even when a button has the focus. Enter clicks a focused push button, and
// otherwise it inserts a new record.
void TfmHomeAddMain::defaultOrCancelKey(bool isDefault)
{
    QWidget *focus = QApplication::focusWidget();
    // A focused push button takes Enter itself; a letter of the letter group
    // does not, so Enter there runs the default button.
    if (auto *button = qobject_cast<QPushButton *>(focus); button && isDefault) {
        button->click();
        return;
    }
    if (isDefault)
        newRecord();
    else
        cancelEdit();
}

// This needs m_grid and m_quickSearch to exist, because the search menu adds an action to the grid
// and focuses the box.
void TfmHomeAddMain::buildMenu()
{
    QMenuBar *bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    m_fileMenu = bar->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("File1"));
    m_newFileAction = makeAction(m_fileMenu, "NewFile1", tr("New File"), QKeySequence(QStringLiteral("Ctrl+N")),
                          tr("Opens new blank Table"));
    m_openFileAction = makeAction(m_fileMenu, "miOpenFile", tr("Open File"), QKeySequence(QStringLiteral("Ctrl+O")),
                            tr("Open existing table"));
    m_openServerAction = makeAction(m_fileMenu, "miOpenServer", tr("Open Server Book..."), QKeySequence(),
                                    tr("Open an address book kept on a PostgreSQL server"));
    m_recentMenu = m_fileMenu->addMenu(tr("Recent Books"));
    m_recentMenu->setObjectName(QStringLiteral("miRecentBooks"));
    // The recent-books submenu is rebuilt each time just before it opens, so it shows the current
    // list.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TfmHomeAddMain::fillRecentBooks);
    m_saveAsAction = makeAction(m_fileMenu, "miSaveAs", tr("Save As"), QKeySequence(QStringLiteral("Ctrl+S")),
                          tr("Save table in new file"));
    m_saveAsServerAction = makeAction(m_fileMenu, "miSaveAsServer", tr("Save As Server Book..."),
                                      QKeySequence(), tr("Copy the address book to a PostgreSQL server"));
    m_closeFileAction = makeAction(m_fileMenu, "miClose", tr("Close File"), QKeySequence(QStringLiteral("Ctrl+L")),
                         QString());
    m_importAction = makeAction(m_fileMenu, "miImport", tr("Import..."), QKeySequence(),
                          tr("Bring in people from vCard, CSV or an older Access book"));
    m_exportAction = makeAction(m_fileMenu, "miExport", tr("Export..."), QKeySequence(),
                          tr("Write the people shown to vCard or CSV"));
    m_deletedPeopleAction = makeAction(m_fileMenu, "miDeletedPeople", tr("Deleted People..."), QKeySequence(),
                                       tr("People deleted in the last thirty days, to bring any of them back"));
    separator(m_fileMenu, "N3");
    // Ctrl+O is "Open File"'s: Options shows no key.
    m_optionsAction = makeAction(m_fileMenu, "miOptions", tr("Options"), QKeySequence(),
                           tr("Select start-up file"));
    separator(m_fileMenu, "N1");
    m_printSetupAction = makeAction(m_fileMenu, "miPrintSetup", tr("&Printer Setup"),
                              QKeySequence(QStringLiteral("Ctrl+Q")), QString());
    m_exitAction = makeAction(m_fileMenu, "Exit1", tr("Exit"), QKeySequence(QStringLiteral("Ctrl+E")), QString());

    buildEditMenu();

    m_searchMenu = bar->addMenu(tr("S&earch"));
    m_searchMenu->setObjectName(QStringLiteral("Search1"));
    setHint(m_searchMenu->menuAction(), tr("Search & Filter"));
    m_openSearchAction = makeAction(m_searchMenu, "miOpenSearch", tr("O&pen Search"), QKeySequence(Qt::Key_F3),
                              QString());
    // Ctrl+F, the desktop's key for finding, goes to the search box.
    m_quickSearchAction = makeAction(m_searchMenu, "miQuickSearch", tr("&Quick Search"),
                                     QKeySequence(QKeySequence::Find),
                                     tr("Type in the box above the grid to find people as you type"));
    // The box is focused and its text selected, so new typing replaces the previous search.
    connect(m_quickSearchAction, &QAction::triggered, this, [this] {
        m_quickSearch->setFocus(Qt::ShortcutFocusReason);
        m_quickSearch->selectAll();
    });
    m_onlySelectedAction = makeAction(m_searchMenu, "miOnlySelected", tr("Only the selected people"),
                                      QKeySequence(),
                                      tr("Show only the rows picked with Ctrl- and Shift-click"));
    connect(m_onlySelectedAction, &QAction::triggered, this, &TfmHomeAddMain::onlySelectedPeople);
    // With this policy a right click on the grid shows the grid's own actions, here "Only the
    // selected people".
    m_grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    m_grid->addAction(m_onlySelectedAction);
    m_clearFilterAction = makeAction(m_searchMenu, "miClearFillter", tr("&Clear Fillter"),
                                QKeySequence(Qt::Key_F4), QString());
    separator(m_searchMenu, "N4");
    m_birthdaysAction = makeAction(m_searchMenu, "miBirthdays", tr("&Birthdays..."), QKeySequence(),
                                   tr("Who has a birthday in the next thirty days, this month or any month"));
    m_duplicatesAction = makeAction(m_searchMenu, "miDuplicates", tr("&Duplicates..."), QKeySequence(),
                                    tr("Find people who are in the book twice and merge them"));

    m_reportsMenu = bar->addMenu(tr("Re&ports"));
    m_reportsMenu->setObjectName(QStringLiteral("Reports1"));
    setHint(m_reportsMenu->menuAction(), tr("Selection of useful Reports"));
    m_phoneListAction = makeAction(m_reportsMenu, "miPhoneList", tr("Phone &List"), QKeySequence(), QString());
    m_birthdayListAction = makeAction(m_reportsMenu, "miBirthdayList", tr("&Birthday List"), QKeySequence(),
                                      tr("The birthdays of the year, month by month, with the age reached"));
    m_labelsMenu = m_reportsMenu->addMenu(tr("&Address Labels"));
    m_labelsMenu->setObjectName(QStringLiteral("miLabels21"));
    m_labels21Action = makeAction(m_labelsMenu, "miLabel21", tr("21 per A4 sheet"), QKeySequence(),
                           tr("Avery L7160"));
    m_labels16Action = makeAction(m_labelsMenu, "miLabel16", tr("16 per A4 sheet"), QKeySequence(),
                           tr("Avery L7162"));
    m_labels14Action = makeAction(m_labelsMenu, "mi14perA4sheet1", tr("14 per A4 sheet"), QKeySequence(),
                                 QString());
    m_labelSheetsAction = makeAction(m_labelsMenu, "miOtherLabelSheet", tr("Other Label Sheet..."),
                                     QKeySequence(), tr("Any label product of gLabels' library"));
    m_labelFontAction = makeAction(m_labelsMenu, "Setfont1", tr("Set labels font"), QKeySequence(), QString());
    m_envelopesAction = makeAction(m_reportsMenu, "miEnvelopes", tr("&Envelopes..."), QKeySequence(),
                                   tr("One envelope for each person"));
    m_addressFormatAction = makeAction(m_reportsMenu, "miAddressFormat", tr("Address F&ormat..."),
                                       QKeySequence(), tr("Addresses in their country's form"));
    m_filoPagesAction = makeAction(m_reportsMenu, "FiloFaxPages1", tr("&FiloFax Pages"), QKeySequence(), QString());
    m_a5PagesAction = makeAction(m_reportsMenu, "miA5DiaryPages", tr("A&5 Diary Pages"), QKeySequence(),
                                QString());
    separator(m_reportsMenu, "N2");
    m_recordFormAction = makeAction(m_reportsMenu, "miRecordForm", tr("&Record Form "), QKeySequence(),
                              tr("Alternative form for data entry"));

    // "&Mail Merge" and "&Notepad" are commands on the bar itself.
    m_mailMergeAction = bar->addAction(tr("&Mail Merge"));
    m_mailMergeAction->setObjectName(QStringLiteral("miMailMerge"));
    setHint(m_mailMergeAction, tr("Insert selected contacts for mailing"));
    m_notepadAction = bar->addAction(tr("&Notepad"));
    m_notepadAction->setObjectName(QStringLiteral("Notepad1"));
    setHint(m_notepadAction, tr("Opens Text Editor"));

    m_helpMenu = bar->addMenu(tr("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("Help3"));
    m_manualAction = makeAction(m_helpMenu, "Help2", tr("&Help"), QKeySequence(Qt::Key_F1), QString());
    m_helpNoteAction = makeAction(m_helpMenu, "Help1", tr("Hel&p Note"), QKeySequence(), QString());
    m_aboutAction = makeAction(m_helpMenu, "miAbout", tr("&About"), QKeySequence(), QString());

    // Printer setup and exit are wired here and stay enabled from the start.
    connect(m_printSetupAction, &QAction::triggered, this, &TfmHomeAddMain::printerSetup);
    connect(m_exitAction, &QAction::triggered, this, &TfmHomeAddMain::exitProgram);

    // Off until the window that serves them has been created and wired them up.
    for (QAction *a : {m_newFileAction, m_openFileAction, m_openServerAction, m_saveAsAction, m_saveAsServerAction, m_closeFileAction, m_importAction, m_exportAction, m_optionsAction, m_openSearchAction, m_clearFilterAction,
                       m_phoneListAction, m_labels21Action, m_labels16Action, m_labels14Action, m_labelFontAction, m_filoPagesAction,
                       m_labelSheetsAction, m_envelopesAction, m_addressFormatAction, m_birthdaysAction, m_duplicatesAction, m_deletedPeopleAction,
                       m_a5PagesAction, m_recordFormAction, m_mailMergeAction, m_notepadAction, m_manualAction, m_helpNoteAction, m_aboutAction})
        a->setEnabled(false);
}

// For the file panel this returns the full text as set, not the shortened text the label shows.
QString TfmHomeAddMain::statusPanel(int index) const
{
    return index == 2 ? m_fileCaption : m_panels[index]->text();
}

// Panels 0 and 1 take the text as given. Panel 2 shortens it to fit and keeps the full text.
void TfmHomeAddMain::setStatusPanel(int index, const QString &text)
{
    if (index != 2) {
        m_panels[index]->setText(text);
        return;
    }
    // A long path or server address does not fit the file panel: it keeps
    // its start and its end (the folder's root and the file's own name), and
    // the whole text is its tooltip.
    m_fileCaption = text;
    QLabel *panel = m_panels[index];
    const QFontMetrics metrics = panel->fontMetrics();
    // The usable width is the label width less frame, margin and a small allowance. With the fixed
    // 200-pixel file panel this stays close to 200 minus the frame.
    const int room = panel->width() - 2 * panel->frameWidth() - 2 * panel->margin() - 4;
    QString shown = metrics.elidedText(text, Qt::ElideMiddle, room);
    // A file's own name is kept whole where it fits: the folders give way.
    const QString caption = fileInUseCaption();
    const QString path = text.mid(caption.size());
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // Folder-first shortening applies only when the general elision cut something and the text is
    // the caption followed by a path with a folder. Server addresses do not start with '/', so
    // they keep the plain middle elision.
    if (shown != text && text.startsWith(caption) && path.startsWith(QLatin1Char('/')) && slash > 0) {
        const QString name = path.mid(slash);
        // For example, with caption + "/data/books/old/Family.vdf", the name is "/Family.vdf". The
        // folder part "/data/books/old" is then squeezed into the room left, giving for instance
        // "/data/…/Family.vdf", but only when that room is wider than "/…/".
        const int left = room - metrics.horizontalAdvance(caption + name);
        if (left > metrics.horizontalAdvance(QStringLiteral("/\u2026/")))
            shown = caption + metrics.elidedText(path.left(slash), Qt::ElideMiddle, left) + name;
    }
    panel->setText(shown);
    panel->setToolTip(text);
}

// Returning true marks status tips as handled, so QMainWindow never shows them on the bar. The
// hint handler puts hints on panel 0 instead.
bool TfmHomeAddMain::event(QEvent *e)
{
    // Hints go to panel 0 once the window has been activated, never to the
    // bar's own message line, which would cover the panels until cleared.
    if (e->type() == QEvent::StatusTip)
        return true;
    return QMainWindow::event(e);
}

// wireFileCommands runs first, so the file commands already work if opening the book fails.
void TfmHomeAddMain::createSteps()
{
    wireFileCommands();
    // A book named on the command line comes first. One that cannot be opened
    // is reported as any book is, and the usual start-up choice follows.
    QString asked = StartupBook::take();
    // A local contact file named at start is not opened as a book. It is kept in m_importAtStart,
    // and the usual start-up book is opened instead.
    if (!asked.isEmpty() && !BookAddress::isServer(asked) && Exchange::isContactFile(asked))
        m_importAtStart = std::exchange(asked, QString());
    QString typedPassword;
    // takeAsked is true only when the probe opened the named book without an error escaping
    // guarded().
    const bool takeAsked = !asked.isEmpty() && guarded(this, [this, &asked, &typedPassword] {
        // Only whether it opens: read-only, so that the book's side tables
        // are looked after once, by the connection the program goes on with.
        BookConnection probe;
        probe.setReadOnlyUse(true);
        probe.setBook(asked);
        // The counter starts at 0, so the first prompt is asked as a first try and every later one
        // as a retry. The last password typed is kept so the real connection can reuse it without
        // asking again.
        probe.setPasswordPrompt([this, &typedPassword, asked = 0](const QString &address) mutable {
            typedPassword = askPassword(address, asked++ > 0);
            return typedPassword;
        });
        probe.open();
    });
    // Else the start-up address book: the sample, unless the user chose the
    // blank one for later starts.
    const bool ok = guarded(this, [this, &asked, &typedPassword, takeAsked] {
        const IniFile ini(IniFile::settingsPath());
        const bool sample = ini.readBool(SettingsKeys::Option::SampleAtStart, true);
        m_book->useFile(takeAsked ? asked
                                  : ProgramFolder::file(sample ? QStringLiteral("Varnel.vdf")
                                                               : QStringLiteral("NewFile.vdf")));
        // A null password means no prompt returned one, so the connection keeps its own password.
        if (takeAsked && !typedPassword.isNull())
            m_book->connection()->setPassword(typedPassword);
    });
    if (!ok)
        Platform::dialogs().message(
            this, MsgKind::Error,
            tr("No file to connect to. Please ensure Varnel.vdf and NewFile.vdfare present"), false);
    // The file panel is set even after a failure, from whatever the book reports as in use.
    setStatusPanel(2, fileInUseCaption(m_book->fileInUse()));
}

// Runs once, at the first show. A stored Status of 0 (the default) means no placement was saved,
// so the window keeps its constructed size. Column widths fall back to the grid's designed widths.
void TfmHomeAddMain::showSteps()
{
    using SettingsKeys::Place;
    const IniFile ini(IniFile::settingsPath());
    const auto main = SettingsKeys::Window::Main;
    if (ini.readInteger(main, Place::Status, 0) != 0)
        WindowPlacement::placeOuter(
            this, WindowPlacement::storedPlace(
                      ini, main, QRect(pos(), WindowPlacement::outerGeometry(this).size()),
                      WindowPlacement::StoredSize::Yes));
    for (int c = 0; c < m_grid->model()->columnCount(); ++c)
        m_grid->setColumnWidth(c, ini.readGridWidth(c, m_grid->designedWidth(c)));

    // The options dialog opens at every start unless OptionsAtStart has been set to false.
    if (ini.readBool(SettingsKeys::Option::OptionsAtStart, true))
        showOptions();

    loadCountyPickList();
}

// This runs on every activation, so the date panel catches up after midnight the next time the
// window is activated. The time is fixed at midnight, so the text depends only on the day.
void TfmHomeAddMain::activationSteps()
{
    HintHandler::install(m_panels[0]);
    setStatusPanel(1, tr("Today : ") + BookQuery::dateTimeText(QDateTime(QDate::currentDate(), QTime(0, 0))));
}

// Status is written as 1 for a normal window and 3 for a maximised one, and 2 whenever the window
// is not active, which overrides 3. A maximised but inactive window is stored as 2. showSteps only
// tests that Status is non-zero.
void TfmHomeAddMain::closeSteps()
{
    using SettingsKeys::Place;
    IniFile ini(IniFile::settingsPath());
    const auto main = SettingsKeys::Window::Main;
    int status = 1;
    if (isMaximized())
        status = 3;
    WindowPlacement::storePlace(ini, main, this, WindowPlacement::StoredSize::Yes);
    if (!isActiveWindow())
        status = 2;
    ini.writeInteger(main, Place::Status, status);
    for (int c = 0; c < m_grid->model()->columnCount(); ++c)
        ini.writeGridWidth(c, m_grid->columnWidth(c));
}

// m_shown stops showSteps from running again when the window is shown again later.
void TfmHomeAddMain::showEvent(QShowEvent *e)
{
    QMainWindow::showEvent(e);
    if (!m_shown) {
        m_shown = true;
        guarded(this, [this] { showSteps(); });
    }
}

// The checks come first, so a refusal leaves the record and layout untouched. Then the edit is
// finished, and only a successful post lets the layout be stored and the program quit.
void TfmHomeAddMain::closeEvent(QCloseEvent *e)
{
    // Closing this window ends the program: unsaved letter text is not
    // dropped without a question, and Cancel keeps everything running.
    for (const auto &mayClose : m_closeChecks) {
        if (!mayClose()) {
            e->ignore();
            return;
        }
    }
    // What is typed is kept: the record being edited is finished as a move
    // would finish it. When it cannot be saved the window stays open, with
    // the record, so the user can correct or cancel it.
    if (query()->active() && !guarded(this, [this] { query()->checkBrowseMode(); })) {
        e->ignore();
        return;
    }
    guarded(this, [this] { closeSteps(); });
    e->accept();
    // Quitting the application ends every other window with this one.
    QApplication::quit();
}

// Only gaining activation runs activationSteps. Losing it does nothing here.
void TfmHomeAddMain::changeEvent(QEvent *e)
{
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::ActivationChange && isActiveWindow())
        activationSteps();
}

// The grid gets the focus so the user can type into the new row at once.
void TfmHomeAddMain::newRecord()
{
    guarded(this, [this] {
        query()->insert();
        m_grid->setFocus();
    });
}

// The cell editor is dropped first, so its unfinished typing is not handed to the query after the
// cancel.
void TfmHomeAddMain::cancelEdit()
{
    m_grid->discardEditor();
    guarded(this, [this] { query()->cancelUpdates(); });
}

// deleteSeveral comes first and returns true when it has handled the deletion itself. In that case
// no single-record question is asked.
void TfmHomeAddMain::deleteRecord()
{
    if (deleteSeveral())
        return;
    if (!Platform::dialogs().message(this, MsgKind::Confirm, tr("You are about to delete a record"), true))
        return;
    m_grid->discardEditor();
    guarded(this, [this] { query()->deleteRecord(); });
}

// The same steps as deleteRecord, with the grid's shorter question.
void TfmHomeAddMain::deleteFromGrid()
{
    if (deleteSeveral())
        return;
    if (!Platform::dialogs().message(this, MsgKind::Confirm, tr("Delete record?"), true))
        return;
    m_grid->discardEditor();
    guarded(this, [this] { query()->deleteRecord(); });
}

// The title falls back to the program name when no book is active. Otherwise the book is
// remembered and named. For example "/data/Family.vdf" gives "Family — Varnel 3", and a read-only
// book gives "Family [read only] — Varnel 3".
void TfmHomeAddMain::updateTitle()
{
    const BookConnection *c = m_book->connection();
    const QString address = m_book->fileInUse();
    if (!query()->active() || address.isEmpty()) {
        setWindowTitle(tr("Varnel 3"));
        return;
    }
    rememberBook();
    // completeBaseName keeps every dot but the last, so "Family.old.vdf" shows as "Family.old".
    QString name = BookAddress::isServer(address) ? BookAddress::display(address)
                                                  : QFileInfo(address).completeBaseName();
    if (c->readOnly())
        name = tr("%1 [read only]").arg(name);
    setWindowTitle(tr("%1 — Varnel 3").arg(name));
}

// Nothing happens with no active query, an empty book, or a deletion already handled by
// deleteSeveral.
void TfmHomeAddMain::deleteNamedRecord()
{
    BookQuery *q = query();
    if (!q->active() || q->isEmpty() || deleteSeveral())
        return;
    // The two parts are trimmed, joined and trimmed again. A surname "Smith" with an empty first
    // name gives " Smith", then "Smith", and the question "Delete Smith from the address book?".
    // When both parts are empty the generic question is asked.
    const QString name = QStringList{q->fieldValue(AddressFields::Firstname).toString().trimmed(),
                                     q->fieldValue(AddressFields::Surname).toString().trimmed()}
                             .join(QLatin1Char(' '))
                             .trimmed();
    const QString question = name.isEmpty() ? tr("Delete record?")
                                            : tr("Delete %1 from the address book?").arg(name);
    if (!Platform::dialogs().message(this, MsgKind::Confirm, question, true))
        return;
    m_grid->discardEditor();
    guarded(this, [q] { q->deleteRecord(); });
}

// The dialog edits the printer held by the program state, so later printing uses the choice made
// here.
void TfmHomeAddMain::printerSetup()
{
    Platform::dialogs().printerSetup(this, m_state->printer());
}

// close() goes through closeEvent, so the close checks and the saving of the edit apply.
void TfmHomeAddMain::exitProgram() { close(); }

// Called by the query before each post, as set up in the constructor.
void TfmHomeAddMain::checkBeforeSave() { Platform::sound().play(QStringLiteral("post.wav")); }
