/*
 * Two dialogs move people into and out of a book. The import dialog opens the file, or a chosen
 * table of an Access file, and shows how its columns map to the book's fields and how birthdays
 * are read. On every change it builds a new ImportPlan over the same source and book index, whose
 * scan fills the preview, notes, match panel and summary. Import applies that plan with a progress
 * callback that keeps the dialog live so Cancel can stop it. The export dialog pairs a format with
 * a file name, settles an ending that names another format, asks before replacing a file, and
 * writes the selection.
 */
#include "exchange/ImportWindow.h"

#include "exchange/AccessBook.h"
#include "exchange/ImportPlan.h"
#include "exchange/MatchPanel.h"
#include "store/AddressFields.h"
#include "platform/Guard.h"
#include "platform/Platform.h"
#include "platform/ProgramFolder.h"
#include "store/BookConnection.h"
#include "widgets/ReplaceQuestion.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {
// Gives the table of an Access file the interface of a source.
class TableSource : public RecordSource
{
public:
    // The table carries the column mapping the dialog edits; the source only forwards reading to
    // it.
    TableSource(AccessBook &book, const QString &name) : table(book, name) {}
    bool next(BookRecord &r) override { return table.next(r); }
    void rewind() override { table.rewind(); }
    QString where() const override { return table.where(); }
    AccessBook::Table table;
};

// First, middle and surname are joined by spaces, or "(no name)" is used when all three are empty;
// then a comma and the town follow when there is one.
QString shortLine(const BookRecord &r)
{
    using namespace AddressFields;
    QStringList name;
    for (int f : {Firstname, Midname, Surname})
        if (!r[f].isEmpty())
            name << r[f];
    QString line =
        name.isEmpty() ? QCoreApplication::translate("ImportWindow", "(no name)") : name.join(' ');
    if (!r[Town].isEmpty())
        line += QStringLiteral(", ") + r[Town];
    return line;
}

// What becomes of the people the book has already, after the summary.
QString matchSummary(const ImportMatch::Matches &m)
{
    using ImportMatch::Kind;
    // Nothing is said when no person met the book. The differing people added as new are toAdd()
    // less the new people, and the skipped ones are the differing left over. With 10 new, 5
    // differing, toUpdate() 2 and toAdd() 11, it reads 2 updated, 1 added as new, 2 skipped. The
    // leading space lets the text follow the summary sentence.
    if (m.count(Kind::Same) + m.count(Kind::Differs) == 0)
        return QString();
    return ' ' + QCoreApplication::translate("ImportWindow",
                                             "%1 already there and identical: left out. %2 already "
                                             "there but different: %3 updated, %4 added as new, %5 "
                                             "skipped.")
                     .arg(m.count(Kind::Same))
                     .arg(m.count(Kind::Differs))
                     .arg(m.toUpdate())
                     .arg(m.toAdd() - m.count(Kind::New))
                     .arg(m.count(Kind::Differs) - m.toUpdate() - (m.toAdd() - m.count(Kind::New)));
}
} // namespace

// The book index is read once, here, and shared by every plan the dialog builds. Rescans therefore
// do not read the book again, and changes an import makes to the index stay in it.
ImportWindow::ImportWindow(BookConnection *book, const QString &file, QWidget *parent)
    : QDialog(parent), m_book(book), m_file(file), m_format(Exchange::formatOf(file)),
      m_index(std::make_shared<ImportMatch::BookIndex>(*book))
{
    setObjectName(QStringLiteral("fmImport"));
    setWindowTitle(tr("Import"));
    auto *layout = new QVBoxLayout(this);
    m_sourceLabel = new QLabel(tr("From: ") + QFileInfo(file).absoluteFilePath(), this);
    m_sourceLabel->setObjectName(QStringLiteral("lbSource"));
    layout->addWidget(m_sourceLabel);
    m_tableBox = new QComboBox(this);
    m_tableBox->setObjectName(QStringLiteral("cbTable"));
    layout->addWidget(m_tableBox);
    m_dateOrderBox = new QComboBox(this);
    m_dateOrderBox->setObjectName(QStringLiteral("cbDateOrder"));
    m_dateOrderBox->hide();
    layout->addWidget(m_dateOrderBox);
    m_mappingTable = new QTableWidget(0, 3, this);
    m_mappingTable->setObjectName(QStringLiteral("tbMapping"));
    m_mappingTable->setHorizontalHeaderLabels({tr("Column"), tr("First value"), tr("Goes to")});
    m_mappingTable->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(m_mappingTable);
    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("lbSummary"));
    m_summaryLabel->setWordWrap(true);
    layout->addWidget(m_summaryLabel);
    auto *lists = new QHBoxLayout;
    m_recordList = new QListWidget(this);
    m_recordList->setObjectName(QStringLiteral("lvRecords"));
    // Beside the people, the one chosen as the book will hold them; below
    // it, what the file holds that cannot come in as it stands.
    m_personTable = new QTableWidget(0, 2, this);
    m_personTable->setObjectName(QStringLiteral("tbPerson"));
    m_personTable->horizontalHeader()->setVisible(false);
    m_personTable->verticalHeader()->setVisible(false);
    m_personTable->horizontalHeader()->setStretchLastSection(true);
    m_personTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_personTable->setSelectionMode(QAbstractItemView::NoSelection);
    m_personTable->setAccessibleName(tr("The person chosen, as the book will hold them"));
    m_noteList = new QListWidget(this);
    m_noteList->setObjectName(QStringLiteral("lvNotes"));
    m_noteList->setAccessibleName(tr("What cannot come in as it stands"));
    auto *right = new QVBoxLayout;
    right->addWidget(m_personTable, 3);
    right->addWidget(m_noteList, 1);
    lists->addWidget(m_recordList);
    lists->addLayout(right, 2);
    layout->addLayout(lists);
    // Choosing a person in the list shows their values in the table beside it. A change of choice
    // in the match panel redraws the summary, whose counts depend on it.
    connect(m_recordList, &QListWidget::currentRowChanged, this, &ImportWindow::showPerson);
    m_matchPanel = new MatchPanel(this);
    layout->addWidget(m_matchPanel);
    connect(m_matchPanel, &MatchPanel::choiceChanged, this, &ImportWindow::showSummary);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_importButton = new QPushButton(tr("&Import"), this);
    m_importButton->setObjectName(QStringLiteral("btnImport"));
    m_cancelButton = new QPushButton(tr("Cancel"), this);
    m_cancelButton->setObjectName(QStringLiteral("btnCancel"));
    buttons->addWidget(m_importButton);
    buttons->addWidget(m_cancelButton);
    layout->addLayout(buttons);
    resize(760, 560);

    // Import runs inside guarded(), like the other handlers that can throw.
    connect(m_importButton, &QPushButton::clicked, this, [this] { guarded(this, [this] { runImport(); }); });
    // While an import runs, Cancel only raises the flag that the progress callback returns, so the
    // import stops at its next check; otherwise Cancel closes the dialog.
    connect(m_cancelButton, &QPushButton::clicked, this, [this] {
        if (m_running)
            m_cancelled = true;
        else
            reject();
    });

    if (m_format == Exchange::Format::Access) {
        m_access = std::make_unique<AccessBook>(file);
        const QStringList tables = m_access->tables();
        m_tableBox->addItems(tables);
        connect(m_tableBox, &QComboBox::currentTextChanged, this,
                [this](const QString &t) { guarded(this, [this, t] { openTable(t); }); });
        // A HomeAd table is chosen when there is one. Index 0 is already current, so only a later
        // position needs setting.
        const int home = tables.indexOf(QStringLiteral("HomeAd"));
        if (home > 0)
            m_tableBox->setCurrentIndex(home);
        // The table is also opened directly, since no change signal fires when the first table
        // stays current.
        openTable(m_tableBox->currentText());
        // With no tables, openTable() got an empty name and left no plan, so the summary is set
        // here and Import is turned off.
        if (tables.isEmpty()) {
            m_summaryLabel->setText(tr("%1 holds no tables: there is nobody to import.")
                                     .arg(QFileInfo(file).fileName()));
            m_importButton->setEnabled(false);
        }
    } else {
        // Other formats have a single source, opened once for the dialog.
        m_tableBox->hide();
        m_source = Exchange::open(file, m_format);
        if (m_format == Exchange::Format::Csv) {
            // Only CSV has an editable mapping here. It lives in the reader, so the dialog's edits
            // reach the next scan directly.
            m_mapping = &static_cast<CsvReader *>(m_source.get())->mapping;
            // A chosen date order is handed to the reader, and the file is scanned again so its
            // birthdays are read that way.
            connect(m_dateOrderBox, &QComboBox::activated, this, [this] {
                guarded(this, [this] {
                    static_cast<CsvReader *>(m_source.get())
                        ->setDateOrder(BookDates::Order(m_dateOrderBox->currentData().toInt()));
                    rescan();
                });
            });
        } else {
            // Formats without a column mapping hide the mapping table.
            m_mappingTable->hide();
        }
        fillMapping();
        rescan();
    }
}

ImportWindow::~ImportWindow() = default;

// Selecting the name fires the change signal when it differs from the current one, and that signal
// opens the table.
void ImportWindow::chooseTable(const QString &name) { m_tableBox->setCurrentText(name); }

void ImportWindow::openTable(const QString &name)
{
    // The plan goes first, since it holds a reference to the source that is about to be destroyed.
    m_plan.reset();
    m_source.reset();
    if (name.isEmpty())
        return;
    // The mapping pointer is taken before the source moves into m_source. It points into the table
    // object, which the move of the unique_ptr leaves in place.
    auto source = std::make_unique<TableSource>(*m_access, name);
    m_mapping = &source->table.mapping;
    m_source = std::move(source);
    fillMapping();
    rescan();
}

void ImportWindow::fillMapping()
{
    // There is nothing to show for formats without a mapping.
    if (!m_mapping)
        return;
    QStringList first;
    // The first row is read only for its sample values. The source is rewound before and after,
    // and any problems that reading noted are dropped, so the scan that follows starts clean.
    m_source->rewind();
    if (m_format == Exchange::Format::Csv)
        static_cast<CsvReader *>(m_source.get())->nextRow(first);
    else
        static_cast<TableSource *>(m_source.get())->table.nextRow(first);
    m_source->rewind();
    m_source->problems.clear();
    // One row per column title: the title, the first 60 characters of its first value, and a box
    // of targets whose item data is the target number.
    m_mappingTable->setRowCount(int(m_mapping->titles.size()));
    for (int i = 0; i < m_mapping->titles.size(); ++i) {
        m_mappingTable->setItem(i, 0, new QTableWidgetItem(m_mapping->titles.at(i)));
        m_mappingTable->setItem(i, 1, new QTableWidgetItem(first.value(i).left(60)));
        auto *field = new QComboBox(m_mappingTable);
        field->setObjectName(QStringLiteral("cbField%1").arg(i));
        // The special targets come first. Next comes the column's present target when it is a
        // special one between LastSpecial and BirthYear other than TitleLine, then the group
        // choices, then every stored field by its number.
        field->addItem(ColumnTitles::describe(ColumnMapping::NotesLine), int(ColumnMapping::NotesLine));
        field->addItem(ColumnTitles::describe(ColumnMapping::LeftOut), int(ColumnMapping::LeftOut));
        for (int t : {int(ColumnTitles::WholeName), int(ColumnTitles::HouseNumber), int(ColumnTitles::TitleLine)})
            field->addItem(ColumnTitles::describe(t), t);
        const int now = m_mapping->target.at(i);
        if (now <= ColumnTitles::BirthYear && now >= ColumnTitles::LastSpecial && now != ColumnTitles::TitleLine)
            field->addItem(ColumnTitles::describe(now), now);
        // Columns that belong to a group get one more choice: the group's "type" part can carry
        // the type of its values, and any other part can be placed by its type.
        if (m_mapping->groups.value(i).kind != ColumnMapping::Group::None) {
            if (m_mapping->groups.at(i).part == QLatin1String("type"))
                field->addItem(tr("(the type of its values)"), int(ColumnMapping::TypeOfValue));
            else
                field->addItem(tr("(placed by its type)"), int(ColumnMapping::ByType));
        }
        for (int f = 0; f < AddressFields::StoredCount; ++f)
            field->addItem(AddressFields::stored().at(f).name, f);
        // The current target is selected before the change handler is connected, so filling the
        // table triggers no rescan. A target the box lacks leaves it blank.
        field->setCurrentIndex(field->findData(m_mapping->target.at(i)));
        // A new choice is written into the mapping the source reads, and then the file is scanned
        // again.
        connect(field, &QComboBox::currentIndexChanged, this, [this, i, field] {
            const int f = field->currentData().toInt();
            m_mapping->target[i] = f;
            guarded(this, [this] { rescan(); });
        });
        m_mappingTable->setCellWidget(i, 2, field);
    }
}

void ImportWindow::rescan()
{
    // The user's choice for the people already here outlives a new reading.
    const ImportMatch::OnMatch onDiffering =
        m_plan ? m_plan->matches().onDiffering : ImportMatch::OnMatch::Skip;
    // Only onDiffering carries over; the per-person choices in `chosen` start empty with the new
    // plan. The index is the same object each time, so matching sees the book as the last import
    // left it.
    m_plan = std::make_unique<ImportPlan>(*m_source);
    m_plan->matchAgainst(m_index);
    m_plan->matches().onDiffering = onDiffering;
    QApplication::setOverrideCursor(Qt::BusyCursor);
    // If the scan throws, the busy cursor is restored and Import turned off before the error goes
    // on, since the old plan has already been replaced.
    try {
        m_plan->scan();
    } catch (...) {
        QApplication::restoreOverrideCursor();
        m_importButton->setEnabled(false);
        throw;
    }
    QApplication::restoreOverrideCursor();
    showDateOrder();
    m_recordList->clear();
    for (const BookRecord &r : m_plan->preview())
        m_recordList->addItem(shortLine(r));
    // People beyond the preview are summed up in one last row.
    if (m_plan->count() > m_plan->preview().size())
        m_recordList->addItem(tr("... and %1 more").arg(m_plan->count() - m_plan->preview().size()));
    m_noteList->clear();
    for (const ImportNote &p : m_plan->problems())
        m_noteList->addItem(tr("Cannot read: %1: %2").arg(p.where, p.message));
    for (const ImportNote &k : m_plan->skipped())
        m_noteList->addItem(tr("Skipped: %1: %2").arg(k.where, k.message));
    for (const ImportNote &c : m_plan->cuts())
        m_noteList->addItem(tr("Too long, kept whole in Notes: %1: %2").arg(c.where, c.message));
    // The notes list shows unreadable places, skipped lines and, up to the plan's limit, cut
    // values. It is hidden when there are none.
    m_noteList->setVisible(m_noteList->count() > 0);
    // The first person is selected when there is one. showPerson() is called either way, so the
    // table is cleared when the list is empty.
    if (!m_plan->preview().isEmpty())
        m_recordList->setCurrentRow(0);
    showPerson(m_recordList->currentRow());
    m_matchPanel->showMatches(&m_plan->matches());
    showSummary();
}

void ImportWindow::showPerson(int row)
{
    m_personTable->setRowCount(0);
    // Only preview rows have a record; the "... and N more" row, and no selection at all, show an
    // empty table.
    if (!m_plan || row < 0 || row >= m_plan->preview().size())
        return;
    const BookRecord &r = m_plan->preview().at(row);
    const QVector<FieldDef> &fields = AddressFields::stored();
    for (int f = 0; f < fields.size(); ++f) {
        // Empty fields are left out, so the table lists just what the person will hold.
        if (r[f].isEmpty())
            continue;
        const int at = m_personTable->rowCount();
        m_personTable->insertRow(at);
        m_personTable->setItem(at, 0, new QTableWidgetItem(fields[f].name));
        m_personTable->setItem(at, 1, new QTableWidgetItem(r[f]));
    }
    m_personTable->resizeColumnToContents(0);
}

void ImportWindow::showSummary()
{
    if (!m_plan)
        return;
    // The summary names the book by its file name only.
    const QString book = QFileInfo(m_book->fileName()).fileName();
    // The cases go in order: unreadable places, which block writing; nobody to import; a plain
    // count; and a count with a note on cut values. The match summary follows either count.
    if (!m_plan->problems().isEmpty())
        m_summaryLabel->setText(tr("%1 cannot be imported as it stands: %n place(s) in it cannot be "
                                "read (listed). Nothing will be written.", nullptr, int(m_plan->problems().size()))
                                 .arg(QFileInfo(m_file).fileName()));
    else if (m_plan->count() == 0)
        m_summaryLabel->setText(tr("There is nobody to import."));
    else if (m_plan->cutCount() == 0)
        m_summaryLabel->setText(tr("%n record(s) will be added to %1.", nullptr, m_plan->matches().toAdd())
                                 .arg(book) +
                             matchSummary(m_plan->matches()));
    else
        m_summaryLabel->setText(tr("%n record(s) will be added to %1.", nullptr, m_plan->matches().toAdd())
                                     .arg(book) +
                                 ' ' +
                                 tr("%n value(s) are longer than their field: the field gets what fits, "
                                    "Notes the whole value.", nullptr, m_plan->cutCount()) +
                             matchSummary(m_plan->matches()));
    // Skipped lines are mentioned only when there are people and nothing blocks writing.
    if (m_plan->count() > 0 && !m_plan->skipped().isEmpty() && m_plan->problems().isEmpty())
        m_summaryLabel->setText(m_summaryLabel->text() + ' ' +
                             tr("%n line(s) cannot be read and are skipped (listed).", nullptr, int(m_plan->skipped().size())));
    // Import needs a writable plan and something to add or update, so a file whose people are all
    // identical to the book's leaves it off.
    m_importButton->setEnabled(m_plan->writable() &&
                            m_plan->matches().toAdd() + m_plan->matches().toUpdate() > 0);
}

// Dates such as 03/04/1970: how they are read, and why, to be switched.
void ImportWindow::showDateOrder()
{
    // Only CSV has a date order to choose, and only when a column goes to the Birthday field or
    // the BirthDay title.
    auto *csv = m_format == Exchange::Format::Csv ? static_cast<CsvReader *>(m_source.get()) : nullptr;
    bool dates = false;
    if (csv)
        for (int t : csv->mapping.target)
            dates = dates || t == AddressFields::Birthday || t == ColumnTitles::BirthDay;
    m_dateOrderBox->setVisible(dates);
    if (!dates)
        return;
    // The reason shown puts the user's own choice first, then the file's evidence, then the
    // locale.
    const bool fromFile = csv->dateOrderFromFile();
    const BookDates::Order order = csv->dateOrder();
    const QString why = csv->dateOrderChosen() ? tr("as chosen")
                        : fromFile            ? tr("as the file's own dates show")
                                              : tr("as your locale writes dates");
    // The box is rebuilt each time, so the reason follows only the entry in use. Any order other
    // than MonthFirst selects the day-first entry.
    m_dateOrderBox->clear();
    m_dateOrderBox->addItem(tr("Birthdays read as day/month/year"), int(BookDates::Order::DayFirst));
    m_dateOrderBox->addItem(tr("Birthdays read as month/day/year"), int(BookDates::Order::MonthFirst));
    const int current = order == BookDates::Order::MonthFirst ? 1 : 0;
    m_dateOrderBox->setItemText(current, m_dateOrderBox->itemText(current) + QStringLiteral(" (") + why + ')');
    m_dateOrderBox->setCurrentIndex(current);
}

void ImportWindow::runImport()
{
    if (!m_plan || !m_plan->writable())
        return;
    m_running = true;
    m_cancelled = false;
    // Import and the mapping are disabled while writing. processEvents() in the callback lets
    // clicks through, and a rescan would replace the plan being applied.
    m_importButton->setEnabled(false);
    m_mappingTable->setEnabled(false);
    qint64 written = 0;
    try {
        // The callback reports progress and, through processEvents(), lets a Cancel click set
        // m_cancelled. Its answer tells apply() whether to go on.
        written = m_plan->apply(*m_book, [this](qint64 n) {
            m_summaryLabel->setText(tr("Writing... %1 of %2").arg(n).arg(m_plan->count()));
            QApplication::processEvents();
            return !m_cancelled;
        });
    } catch (...) {
        // On an error the controls come back for another try, and the error goes on to the caller.
        m_running = false;
        m_importButton->setEnabled(true);
        m_mappingTable->setEnabled(true);
        throw;
    }
    m_running = false;
    // Whatever the outcome, Cancel now closes the dialog.
    m_cancelButton->setText(tr("Close"));
    // After a cancel, Import and the mapping are offered again.
    if (m_cancelled) {
        m_summaryLabel->setText(tr("Cancelled: nothing was added; the book is as it was."));
        m_importButton->setEnabled(true);
        m_mappingTable->setEnabled(true);
        return;
    }
    // The update count is added only when records were updated. After a finished import, Import
    // stays disabled, so the same plan is not applied twice.
    const QString updated =
        m_plan->updated() > 0 ? ' ' + tr("Updated %n record(s).", nullptr, int(m_plan->updated())) : QString();
    if (m_plan->cutCount() == 0)
        m_summaryLabel->setText(tr("Added %n record(s) to %1.", nullptr, int(written))
                                 .arg(QFileInfo(m_book->fileName()).fileName()) +
                             updated);
    else
        m_summaryLabel->setText(tr("Added %n record(s) to %1;", nullptr, int(written))
                                     .arg(QFileInfo(m_book->fileName()).fileName()) +
                                 ' ' + tr("%n value(s) were kept whole in Notes.", nullptr, m_plan->cutCount()) +
                             updated);
    // imported() carries the number of records added, not counting updates.
    emit imported(written);
}

namespace {
// The export format list's data: the vCard version, 0 for CSV, these for
// LDIF and the birthday calendar.
constexpr int kLdif = -1;
constexpr int kCalendar = -2;

// One entry of the list stands for each kind of file: the vCard versions are
// one kind.
int kindOf(int v) { return v > 0 ? 3 : v; }

// Any positive data value is a vCard version, so vCard 3.0 and 4.0 both give "vcf".
QString endingOf(int v)
{
    switch (kindOf(v)) {
    case kLdif:
        return QStringLiteral("ldif");
    case kCalendar:
        return QStringLiteral("ics");
    case 0:
        return QStringLiteral("csv");
    default:
        return QStringLiteral("vcf");
    }
}

// Uses the same grouping as endingOf(): both vCard versions map to the one vCard format, and the
// version goes separately to the export.
Exchange::Format formatOf(int v)
{
    switch (kindOf(v)) {
    case kLdif:
        return Exchange::Format::Ldif;
    case kCalendar:
        return Exchange::Format::ICalendar;
    case 0:
        return Exchange::Format::Csv;
    default:
        return Exchange::Format::VCard;
    }
}

// The kind a file's ending names; `otherwise` when it names none.
int kindNamed(const QString &suffix, int otherwise)
{
    // The ending is compared without case, so "VCF" counts. An ending that names no kind, such as
    // "txt", gives `otherwise`, which runExport() sets to the chosen type so that the name is
    // kept.
    const QString s = suffix.toLower();
    if (s == QLatin1String("csv"))
        return 0;
    if (s == QLatin1String("vcf") || s == QLatin1String("vcard"))
        return 3;
    if (s == QLatin1String("ldif") || s == QLatin1String("ldi"))
        return kLdif;
    if (s == QLatin1String("ics"))
        return kCalendar;
    return otherwise;
}

// A name typed without a folder goes beside the books, not wherever the
// program was started.
QString besideBooks(const QString &typed)
{
    // An empty or absolute name is returned as typed. A relative one has the program folder's path
    // put in front of it as a plain string join, so "list.csv" becomes that path followed by
    // "list.csv".
    const QString t = typed.trimmed();
    return t.isEmpty() || !QFileInfo(t).isRelative() ? t : ProgramFolder::path() + t;
}
} // namespace

// The selection is a function, called only when an export runs, so the records written are those
// the grid shows at that moment.
ExportWindow::ExportWindow(BookConnection *book, std::function<Selection()> selection, QWidget *parent)
    : QDialog(parent), m_book(book), m_selection(std::move(selection))
{
    setObjectName(QStringLiteral("fmExport"));
    setWindowTitle(tr("Export"));
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("The records the grid shows are written."), this));
    m_formatBox = new QComboBox(this);
    m_formatBox->setObjectName(QStringLiteral("cbFormat"));
    // Each entry's data is the value that endingOf(), formatOf() and kindOf() read: a vCard
    // version, 0, kLdif or kCalendar.
    m_formatBox->addItem(tr("vCard 3.0 (*.vcf)"), 3);
    m_formatBox->addItem(tr("vCard 4.0 (*.vcf)"), 4);
    m_formatBox->addItem(tr("LDIF, as Thunderbird reads it (*.ldif)"), kLdif);
    m_formatBox->addItem(tr("CSV, UTF-8 (*.csv)"), 0);
    m_formatBox->addItem(tr("Birthdays, as calendars read them (*.ics)"), kCalendar);
    layout->addWidget(m_formatBox);
    auto *row = new QHBoxLayout;
    m_fileEdit = new QLineEdit(this);
    m_fileEdit->setObjectName(QStringLiteral("edFile"));
    auto *browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("btnBrowse"));
    row->addWidget(m_fileEdit);
    row->addWidget(browse);
    layout->addLayout(row);
    m_summaryLabel = new QLabel(this);
    m_summaryLabel->setObjectName(QStringLiteral("lbSummary"));
    layout->addWidget(m_summaryLabel);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    m_exportButton = new QPushButton(tr("&Export"), this);
    m_exportButton->setObjectName(QStringLiteral("btnExport"));
    auto *close = new QPushButton(tr("Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(m_exportButton);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    connect(browse, &QPushButton::clicked, this, [this] { guarded(this, [this] { this->browse(); }); });
    connect(m_exportButton, &QPushButton::clicked, this, [this] { guarded(this, [this] { runExport(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
}

void ExportWindow::browse()
{
    FileDialogRequest r;
    // The dialog offers only the chosen format's filter and ending.
    r.filters = {m_formatBox->currentText()};
    const int chosen = m_formatBox->currentData().toInt();
    r.defaultSuffix = endingOf(chosen);
    // Where the user's books are, as every other file dialog starts, or
    // where the file named so far is.
    const QString typed = besideBooks(m_fileEdit->text());
    // With nothing typed, the dialog starts in the program folder, with the book's base name and
    // the format's ending; otherwise it starts in the typed file's folder with its name.
    r.folder = typed.isEmpty() ? ProgramFolder::path() : QFileInfo(typed).absolutePath();
    r.fileName = typed.isEmpty() ? QFileInfo(m_book->fileName()).completeBaseName() + '.' + r.defaultSuffix
                                 : QFileInfo(typed).fileName();
    // Export asks before it replaces a file, once the name has its ending.
    r.confirmOverwrite = false;
    const QString file = Platform::dialogs().saveFile(this, r);
    if (!file.isEmpty())
        m_fileEdit->setText(file);
}

void ExportWindow::runExport()
{
    QString path = besideBooks(m_fileEdit->text());
    // With no name, the file dialog is shown. If a name was chosen there, the export starts over
    // with it; otherwise nothing happens.
    if (path.isEmpty()) {
        browse();
        if (m_fileEdit->text().trimmed().isEmpty())
            return;
        return runExport();
    }
    int version = m_formatBox->currentData().toInt();
    // The file's ending says what it holds: a bare name gets the type's, and
    // a name ending as another type does is asked about.
    const auto typeOf = [this](int v) {
        switch (kindOf(v)) {
        case kLdif:
            return tr("LDIF");
        case kCalendar:
            return tr("iCalendar");
        case 0:
            return tr("CSV");
        default:
            return tr("vCard");
        }
    };
    const QFileInfo typed(path);
    const QString suffix = typed.suffix().toLower();
    // An ending that names no kind counts as the chosen one, so only an ending of another known
    // kind is asked about.
    const int named = kindNamed(suffix, version);
    const bool otherType = kindOf(named) != kindOf(version);
    // A name without an ending gets the chosen type's ending: "list" with CSV chosen becomes
    // "list.csv".
    if (suffix.isEmpty() && !typed.isDir()) {
        path += QLatin1Char('.') + endingOf(version);
    } else if (otherType) {
        // For "list.vcf" with CSV chosen, the user can write CSV to "list.csv", write vCard to
        // "list.vcf" with the format box switched to match, or cancel.
        const QString chosenType = typeOf(version);
        const QString namedType = typeOf(named);
        const QString renamed =
            typed.path() + QLatin1Char('/') + typed.completeBaseName() + QLatin1Char('.') + endingOf(version);
        const int answer = Platform::dialogs().ask(
            this, MsgKind::Confirm,
            tr("%1 ends as a %2 file does, but the type chosen is %3.").arg(typed.fileName(), namedType, chosenType),
            {tr("Write %1 to %2").arg(chosenType, QFileInfo(renamed).fileName()),
             tr("Write %1 to %2").arg(namedType, typed.fileName()), tr("Cancel")});
        if (answer == 0) {
            path = renamed;
        } else if (answer == 1) {
            // The ending's kind becomes the version; a vcf ending gives 3, so vCard 3.0 is
            // written.
            version = named;
            m_formatBox->setCurrentIndex(m_formatBox->findData(version));
        } else {
            return;
        }
    }
    // The replace question is asked here, once the ending is settled, rather than in the file
    // dialog.
    if (!ReplaceQuestion::mayWrite(this, path))
        return;
    // The edit box shows the path actually written.
    if (path != besideBooks(m_fileEdit->text()))
        m_fileEdit->setText(path);
    // Only vCard passes its own version; every other format passes 3.
    const qint64 n = Exchange::exportSelection(*m_book, m_selection(), path, formatOf(version),
                                               version > 0 ? version : 3);
    // A birthday calendar's count is worded as people; the other formats' counts are worded as
    // records.
    if (formatOf(version) == Exchange::Format::ICalendar)
        m_summaryLabel->setText(tr("Wrote the birthdays of %n people to %1.", nullptr, int(n))
                                    .arg(QFileInfo(path).fileName()));
    else
        m_summaryLabel->setText(
            tr("Wrote %n record(s) to %1.", nullptr, int(n)).arg(QFileInfo(path).fileName()));
}
