// Contacts in and out: the vCard, CSV and Access readers, the writers, cut
// values, one transaction per import, and varnel-book.
#include "TestSupport.h"

#include "exchange/AccessBook.h"
#include "exchange/Csv.h"
#include "exchange/Exchange.h"
#include "exchange/ImportPlan.h"
#include "exchange/ImportWindow.h"
#include "app/HomeGrid.h"
#include "exchange/VCard.h"
#include "exchange/TextInput.h"
#include "platform/ProgramFolder.h"
#include "platform/ScriptedPlatform.h"
#include "platform/VarnelError.h"
#include "store/AddressBook.h"
#include "store/BookConnection.h"
#include "store/BookQuery.h"
#include "store/RecordIds.h"
#include "store/Selection.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QElapsedTimer>
#include <QProcess>
#include <QScopeGuard>
#include <QPushButton>
#include <QRadioButton>
#include <QAbstractItemView>
#include <QTableWidget>
#include <QLineEdit>
#include <QtTest>

#include <limits>

using namespace AddressFields;

namespace {
// Folder of the vCard and CSV fixtures. It ends in a slash, so every test builds a path as kData +
// file name with no separator of its own.
const QString kData = QStringLiteral(VARNEL_TEST_DATA "/exchange/");
// Access fixtures live three folders above the test data, outside this project's tree. Every test
// that uses them first checks for the file it needs and skips when that file is not there, so a
// checkout without them still passes.
const QString kAccess = QStringLiteral(VARNEL_TEST_DATA "/../../../shared/fixtures/access/");

// Opens a file with the reader that Exchange::formatOf picks from its path, scans it and returns
// the preview. Source and plan are static because the plan is built on *source and the caller may
// keep the plan pointer handed back through planOut. Each call replaces both, so a pointer from an
// earlier call is good only until the next readAll.
QVector<BookRecord> readAll(const QString &file, ImportPlan **planOut = nullptr)
{
    static std::unique_ptr<RecordSource> source;
    static std::unique_ptr<ImportPlan> plan;
    source = Exchange::open(file, Exchange::formatOf(file));
    plan = std::make_unique<ImportPlan>(*source);
    // scan is given no count here. Tests that need every record of a large file build their own
    // plan and pass a count to scan instead, as importWritesTextAsRead and
    // exportWindowWritesTheSelection do.
    plan->scan();
    if (planOut)
        *planOut = plan.get();
    return plan->preview();
}
} // namespace

// A single QtTest object for import and export. Each private slot is one test. A slot ending in
// _data fills the table of rows that the slot of the same name runs once per row, fetching each
// column with QFETCH.
class TestExchange : public QObject
{
    Q_OBJECT
private slots:
    void readers_data();
    void readers();
    void badInputs_data();
    void badInputs();
    void linesEndAsWritten();
    void cardAfterAnUnendedOneIsWhole();
    void roundTrip_data();
    void roundTrip();
    void uidsComeBackAsWritten_data();
    void uidsComeBackAsWritten();
    void importWritesTextAsRead();
    void cutValuesGoWholeIntoNotes();
    void cancelledImportLeavesBookAsItWas();
    void accessEmployees();
    void accessDamaged();
    void accessDamagedIsRefused_data();
    void accessDamagedIsRefused();
    void accessDamagedFromCommandLine();
    void hugeFileIsStreamed();
    void commandLine();
    void importWindow();
    void mainWindowImport();
    void accessTableIntoBookInUse();
    void accessTableFromCommandLine();
    void exportWindowWritesTheSelection();
    void exportNamesEndAsTheirType_data();
    void exportNamesEndAsTheirType();
    void importSummaryNamesOnlyWhatIsThere();
    void unreadableLinesAreSkippedAndListed();
    void longPhonesAreListed();
    void foldedPropertyIsReadInLinearTime();
    void birthdaysInCommonForms_data();
    void birthdaysInCommonForms();
    void dateOrderIsShownAndSwitched();
    void exportIsReadByVobject();
    void everyFixtureRoundTrips_data();
    void everyFixtureRoundTrips();
};

// One row per expected value: a fixture under kData, a record index in the preview, a field name
// and the text expected there. A field written with a trailing '~' is checked by containment
// rather than equality. That lets several rows check different pieces of the one Notes field a
// record collects.
void TestExchange::readers_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("record");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("expected");
    // "Notes~text": Notes contains the text.
    const auto row = [](const char *name, const char *file, int rec, const char *field, const QString &v) {
        QTest::newRow(name) << QString::fromLatin1(file) << rec << QString::fromLatin1(field) << v;
    };
    row("2.1 charset + QP name", "v21.vcf", 0, "Surname", QStringLiteral("Müller"));
    row("2.1 Latin-1 firstname", "v21.vcf", 0, "Firstname", QStringLiteral("Jörg"));
    row("2.1 bare HOME tel", "v21.vcf", 0, "Tel", QStringLiteral("0711 123"));
    row("2.1 bare CELL", "v21.vcf", 0, "Cell", QStringLiteral("0171 555"));
    row("2.1 QP soft break street", "v21.vcf", 0, "Address1", QStringLiteral("Hauptstraße 1"));
    row("2.1 street second line", "v21.vcf", 0, "Address2", QStringLiteral("Hinterhaus"));
    row("2.1 basic date", "v21.vcf", 0, "Birthday", QStringLiteral("1970-01-02"));
    // Quoted-printable line breaks in a 2.1 note come back as LF, so the expected text carries
    // "\n" and no CR.
    row("2.1 QP note keeps lines, as LF", "v21.vcf", 0, "Notes~", QStringLiteral("Line one\nLine two\n"));
    row("2.1 second email in notes", "v21.vcf", 0, "Notes~", QStringLiteral("E-mail (work): joerg@work.example"));
    row("3.0 FN only splits", "v30.vcf", 0, "Surname", QStringLiteral("Smith"));
    row("3.0 FN middle", "v30.vcf", 0, "Midname", QStringLiteral("Marie"));
    row("3.0 home address chosen", "v30.vcf", 0, "Address1", QStringLiteral("5 Elm Row, Flat 2"));
    row("3.0 home town", "v30.vcf", 0, "Town", QStringLiteral("York"));
    row("3.0 work address in notes", "v30.vcf", 0, "Notes~", QStringLiteral("Address (work): 1 Office Park, Leeds, LS1 1AA, UK"));
    row("3.0 TYPE=home;TYPE=voice", "v30.vcf", 0, "Tel", QStringLiteral("01904 111"));
    row("3.0 TYPE=CELL,pref", "v30.vcf", 0, "Cell", QStringLiteral("07700 900 222"));
    row("3.0 fax in notes", "v30.vcf", 0, "Notes~", QStringLiteral("Tel (fax): 01904 999"));
    row("3.0 url in notes", "v30.vcf", 0, "Notes~", QStringLiteral("Url: https://ann.example"));
    row("3.0 no-year birthday kept", "v30.vcf", 0, "Notes~", QStringLiteral("Birthday: --0412"));
    // An exact empty value: the no-year birthday must not land in Birthday at all. The row above
    // checks that it is kept in Notes instead.
    row("3.0 no-year birthday empty", "v30.vcf", 0, "Birthday", QString());
    row("3.0 escaped ; in ORG", "v30.vcf", 0, "Workplace", QStringLiteral("Smith; Sons"));
    row("3.0 photo noted", "v30.vcf", 0, "Notes~", QStringLiteral("Photo: a picture"));
    row("3.0 N with missing parts", "v30.vcf", 1, "Surname", QStringLiteral("Lee"));
    row("4.0 quoted TYPE, tel: uri", "v40.vcf", 0, "Tel", QStringLiteral("+34-91-555"));
    row("4.0 date-time", "v40.vcf", 0, "Birthday", QStringLiteral("1985-03-16 10:15:00"));
    row("4.0 work email is the first", "v40.vcf", 0, "Email", QStringLiteral("eva@example.es"));
    // Faults real files showed, a small file each.
    row("empty N: 2.1 N: uses FN", "emptyname.vcf", 0, "Surname", QStringLiteral("Hopper"));
    row("empty N: FN first name", "emptyname.vcf", 0, "Firstname", QStringLiteral("Grace"));
    row("empty N: FN middle name", "emptyname.vcf", 0, "Midname", QStringLiteral("Brewster"));
    row("empty N: N:;;;; uses FN", "emptyname.vcf", 1, "Surname", QStringLiteral("Mustermann"));
    row("skipped lines: 2.1 backslash goes on", "skiplines.vcf", 0, "Address2", QStringLiteral("Piso 2"));
    row("skipped lines: town after backslash", "skiplines.vcf", 0, "Town", QStringLiteral("Madrid"));
    row("skipped lines: card after junk", "skiplines.vcf", 1, "Surname", QStringLiteral("Baker"));
    row("FN family, given", "fnnames.vcf", 0, "Surname", QStringLiteral("Mustermann"));
    row("FN family, given: first", "fnnames.vcf", 0, "Firstname", QStringLiteral("Heiko"));
    row("FN Jr. is no surname", "fnnames.vcf", 1, "Surname", QStringLiteral("Doe"));
    row("FN Jr. is a suffix", "fnnames.vcf", 1, "Notes", QStringLiteral("Suffix: Jr."));
    row("FN title and suffix", "fnnames.vcf", 2, "Notes", QStringLiteral("Title: Dr.\nSuffix: PhD"));
    row("FN title: middle", "fnnames.vcf", 2, "Midname", QStringLiteral("Q."));
    row("FN title: surname", "fnnames.vcf", 2, "Surname", QStringLiteral("Public"));
    row("FN family, given, suffix", "fnnames.vcf", 3, "Firstname", QStringLiteral("John"));
    row("FN family, given, suffix: notes", "fnnames.vcf", 3, "Notes", QStringLiteral("Suffix: Sr."));
    row("FN title and one word", "fnnames.vcf", 4, "Surname", QStringLiteral("Smith"));
    row("ADR extended lines: 1", "adrlines.vcf", 0, "Address1", QStringLiteral("Flat 3"));
    row("ADR extended lines: 2", "adrlines.vcf", 0, "Address2", QStringLiteral("12 High Street"));
    row("ADR extended lines: 3", "adrlines.vcf", 0, "A3_Village", QStringLiteral("Little Snoring"));
    row("ADR whole address in extended", "adrlines.vcf", 1, "A3_Village", QStringLiteral("TR26 1AB"));
    row("ADR whole address: rest in notes", "adrlines.vcf", 1, "Notes", QStringLiteral("Address: United Kingdom"));
    row("phone compacted to fit", "longphone.vcf", 0, "Tel", QStringLiteral("+442079460958"));
    row("phone fits as it stands", "longphone.vcf", 0, "Cell", QStringLiteral("+44 7700 900123"));
    // The work number is too long even when compacted. The field stays empty rather than holding a
    // cut number, and the next row finds the whole number in Notes.
    row("phone never cut", "longphone.vcf", 0, "Work Tel", QString());
    row("phone whole in notes", "longphone.vcf", 0, "Notes", QStringLiteral("Work Tel: +1 (418) 656-9254 ext. 1024"));
    row("phones by type: home", "phonetypes.vcf", 0, "Tel", QStringLiteral("555 0003"));
    row("phones by type, then pref: cell", "phonetypes.vcf", 0, "Cell", QStringLiteral("555 0005"));
    row("phones by type: work", "phonetypes.vcf", 0, "Work Tel", QStringLiteral("555 0006"));
    row("phones: labels kept", "phonetypes.vcf", 0, "Notes",
        QStringLiteral("Anniversary: 1975-03-01\nSpouse: Jenny\nTel (assistant): 555 0001\nTel: 555 0002\n"
                       "Tel (cell): 555 0004"));
    row("phones: untyped takes a free Tel", "phonetypes.vcf", 1, "Tel", QStringLiteral("555 0010"));
    row("phones: fax never in Tel", "phonetypes.vcf", 1, "Notes", QStringLiteral("Tel (fax): 555 0011"));
    row("e-mail: TYPE=pref", "emailpref.vcf", 0, "Email", QStringLiteral("paul@new.example"));
    row("e-mail: other in notes", "emailpref.vcf", 0, "Notes", QStringLiteral("E-mail: paul@old.example"));
    row("e-mail: PREF=1", "emailpref.vcf", 1, "Email", QStringLiteral("petra@first.example"));
    row("e-mail: 2.1 bare PREF", "emailpref.vcf", 2, "Email", QStringLiteral("pia@two.example"));
    row("QP soft break keeps blanks, CR LF to LF", "qp21.vcf", 0, "Notes~",
        QStringLiteral("Now is the time for all good men to come to the aid\nof the party\n"));
    row("QP encoding words are no types", "qp21.vcf", 0, "Notes~", QStringLiteral("Tel (home, fax): 01234 567\nTel (work, fax): 01234 568"));
    row("QP phone", "qp21.vcf", 0, "Cell", QStringLiteral("0171 555"));
    row("bad byte in declared UTF-8", "badutf8.vcf", 0, "Surname", QStringLiteral("Müller\uFFFD"));
    row("bad byte in UTF-8 text", "badutf8.vcf", 1, "Surname", QStringLiteral("Zoë\uFFFD"));
    row("bad byte in UTF-8 note", "badutf8.vcf", 1, "Notes", QStringLiteral("Café \uFFFDté"));
    row("only a work address: kept", "workonly.vcf", 0, "Address1", QStringLiteral("1 Office Park"));
    row("only a work address: said", "workonly.vcf", 0, "Notes", QStringLiteral("The address above is a work address"));
    row("home and work address: home", "workonly.vcf", 1, "Address1", QStringLiteral("3 Home Lane"));
    row("home and work address: no remark", "workonly.vcf", 1, "Notes", QStringLiteral("Address (work): 2 Office Park, Leeds, LS1 1AB, UK"));
    row("thunderbird home zip", "thunderbird.csv", 0, "PostCode", QStringLiteral("36104"));
    row("thunderbird home address 2", "thunderbird.csv", 0, "Address2", QStringLiteral("Apt 4"));
    row("thunderbird birthday of three", "thunderbird.csv", 0, "Birthday", QStringLiteral("1913-02-04"));
    row("thunderbird home phone", "thunderbird.csv", 0, "Tel", QStringLiteral("555 0201"));
    row("thunderbird collected: display name", "thunderbird.csv", 1, "Surname", QStringLiteral("Person"));
    row("thunderbird collected: first", "thunderbird.csv", 1, "Firstname", QStringLiteral("Collected"));
    // Exact compare with an empty value: a display name that only repeats the name parts must add
    // nothing to Notes.
    row("thunderbird display name beside parts", "thunderbird.csv", 0, "Notes", QString());
    row("thunderbird work address only", "thunderbird.csv", 2, "PostCode", QStringLiteral("LS1 1AA"));
    row("thunderbird work address 2", "thunderbird.csv", 2, "Address2", QStringLiteral("Floor 3"));
    row("thunderbird work address said", "thunderbird.csv", 2, "Notes~", QStringLiteral("The address above is a work address"));
    row("thunderbird birthday without year", "thunderbird.csv", 2, "Notes~", QStringLiteral("Birthday: --07-14"));
    row("single Name column: family, given", "namecolumn.csv", 0, "Firstname", QStringLiteral("Heiko"));
    row("single Name column: suffix", "namecolumn.csv", 1, "Surname", QStringLiteral("Doe"));
    row("single Name column: title", "namecolumn.csv", 2, "Notes", QStringLiteral("Title: Dr."));
    row("google label layout: mobile", "googlenew.csv", 0, "Cell", QStringLiteral("07700 900111"));
    row("google label layout: home", "googlenew.csv", 0, "Tel", QStringLiteral("01904 111"));
    row("google label layout: starred e-mail", "googlenew.csv", 0, "Email", QStringLiteral("ann@home.example"));
    row("google organization name", "googlenew.csv", 0, "Workplace", QStringLiteral("Smith & Sons"));
    row("google name prefix", "googlenew.csv", 0, "Notes~", QStringLiteral("Title: Dr."));
    row("google address label", "googlenew.csv", 0, "Town", QStringLiteral("York"));
    row("outlook street spills past empty street 2", "outlookstreet.csv", 0, "Address2", QStringLiteral("Second Floor"));
    row("outlook street 2 kept", "outlookstreet.csv", 1, "Address2", QStringLiteral("Annex"));
    row("outlook street spills further", "outlookstreet.csv", 1, "A3_Village", QStringLiteral("Side Door"));
    row("outlook business address only", "outlookstreet.csv", 2, "Address2", QStringLiteral("Unit 2"));
    row("outlook business town", "outlookstreet.csv", 2, "Town", QStringLiteral("Oslo"));
    row("german Name is the surname", "german.csv", 0, "Surname", QStringLiteral("Mustermann"));
    row("german street and number", "german.csv", 0, "Address1", QStringLiteral("Hauptstraße 12a"));
    row("german PLZ", "german.csv", 0, "PostCode", QStringLiteral("70173"));
    row("german Ort", "german.csv", 0, "Town", QStringLiteral("Stuttgart"));
    row("german Ortsteil", "german.csv", 0, "A3_Village", QStringLiteral("Mitte"));
    row("german Land", "german.csv", 0, "Country", QStringLiteral("Deutschland"));
    row("german Handy", "german.csv", 0, "Cell", QStringLiteral("0171 555"));
    row("german Geburtsdatum d.m.y", "german.csv", 0, "Birthday", QStringLiteral("1970-03-22"));
    row("german d.m.yy", "german.csv", 1, "Birthday", QStringLiteral("1964-02-01"));
    row("german Firma", "german.csv", 0, "Workplace", QStringLiteral("Muster AG"));
    row("german Anrede", "german.csv", 0, "Notes", QStringLiteral("Title: Herr"));
    row("french Nom", "french.csv", 0, "Surname", QStringLiteral("Dupont"));
    row("french Ville", "french.csv", 0, "Town", QStringLiteral("Paris"));
    row("french Portable", "french.csv", 0, "Cell", QStringLiteral("06 12 34 56 78"));
    row("french date", "french.csv", 0, "Birthday", QStringLiteral("1980-07-14"));
    row("french Courriel", "french.csv", 0, "Email", QStringLiteral("jean@example.fr"));
    row("spanish Nombre beside Apellidos", "spanish.csv", 0, "Firstname", QStringLiteral("Lucía"));
    row("spanish Apellidos", "spanish.csv", 0, "Surname", QStringLiteral("Ortega Ruiz"));
    row("spanish Provincia", "spanish.csv", 0, "County", QStringLiteral("Madrid"));
    row("spanish Móvil", "spanish.csv", 0, "Cell", QStringLiteral("600 100 200"));
    row("spanish Empresa", "spanish.csv", 0, "Workplace", QStringLiteral("Ortega SL"));
    row("iOS: TITLE is a job title", "shape-ios.vcf", 0, "Notes~", QStringLiteral("Title: Dr.\nDepartment: Research\nJob title: Lead Scientist\nAnniversary"));
    row("iOS: company card named by FN", "shape-ios.vcf", 1, "Workplace", QStringLiteral("Example Corp"));
    row("Outlook: work address with a line break", "shape-outlook.vcf", 0, "Address2", QStringLiteral("Floor 2"));
    row("Google: home address in the extended part", "shape-google.vcf", 0, "A3_Village", QStringLiteral("28014 Madrid"));
    row("csv outlook titles", "outlook.csv", 0, "Surname", QStringLiteral("Doe"));
    row("csv street spills", "outlook.csv", 0, "Address2", QStringLiteral("Upper Flat"));
    row("csv phone too long even compact", "outlook.csv", 0, "Work Tel", QString());
    row("csv phone kept whole in notes", "outlook.csv", 0, "Notes~", QStringLiteral("Work Tel: +1-418-656-9254;ext=102"));
    row("csv unknown column in notes", "outlook.csv", 0, "Notes~", QStringLiteral("Job Title: Manager"));
    row("csv semicolon cp1252", "semicolon.csv", 0, "Surname", QStringLiteral("Dürr"));
    row("csv quoted separator", "semicolon.csv", 0, "Notes", QStringLiteral("Says \"hi\"; twice"));
    row("csv tab, Phone 1 - Value", "tabs.csv", 0, "Tel", QStringLiteral("555 0101"));
    row("csv utf-16", "utf16.csv", 0, "Town", QStringLiteral("Gdańsk"));
    row("google first mobile", "google.csv", 0, "Cell", QStringLiteral("07700 900111"));
    row("google second mobile in notes", "google.csv", 0, "Notes~", QStringLiteral("Phone (Mobile): 07700 900222"));
    row("google work phone", "google.csv", 0, "Work Tel", QStringLiteral("0113 496 0000"));
    row("google type per joined value", "google.csv", 0, "Tel", QStringLiteral("01904 111"));
    row("google fax in notes", "google.csv", 0, "Notes~", QStringLiteral("Phone (Work Fax): 0113 496 0001"));
    row("google first e-mail", "google.csv", 0, "Email", QStringLiteral("ann@home.example"));
    row("google joined e-mail in notes", "google.csv", 0, "Notes~", QStringLiteral("E-mail (Home): ann@old.example"));
    row("google work e-mail in notes", "google.csv", 0, "Notes~", QStringLiteral("E-mail (Work): ann@work.example"));
    row("google home address wins", "google.csv", 0, "Address2", QStringLiteral("Flat 2"));
    row("google home town", "google.csv", 0, "Town", QStringLiteral("York"));
    row("google other address in notes", "google.csv", 0, "Notes~", QStringLiteral("Address (Work): 1 Office Park, Leeds LS1 1AA"));
    row("google own notes first", "google.csv", 0, "Notes~", QStringLiteral("Met at the fair\n"));
    row("google other type is home", "google.csv", 1, "Tel", QStringLiteral("555 0101"));
    // Each card's lines are read into the room the card before left: a line
    // with fewer parameters or types than the one before it in the same
    // place keeps none of that one's.
    row("parameters of the card before", "fewerparams.vcf", 0, "Surname", QStringLiteral("Müller"));
    // The =XX sequences stay as written, because this card's line carries no encoding parameter of
    // its own and must not inherit the one from the card before.
    row("no parameters left from the card before", "fewerparams.vcf", 1, "Surname", QStringLiteral("Caf=C3=A9"));
    row("no types left from the card before", "fewerparams.vcf", 1, "Work Tel", QStringLiteral("0800 4"));
    row("google formatted address only", "google.csv", 1, "Address1", QStringLiteral("9 Pier Road"));
    row("google whole name left out", "google.csv", 1, "Notes", QString());
}

// Runs one row of readers_data. A reader problem fails the row with its first message before any
// value is looked at. The index check keeps records.at from running past the end.
void TestExchange::readers()
{
    QFETCH(QString, file);
    QFETCH(int, record);
    QFETCH(QString, field);
    QFETCH(QString, expected);
    ImportPlan *plan = nullptr;
    const QVector<BookRecord> records = readAll(kData + file, &plan);
    QVERIFY2(plan->problems().isEmpty(), qPrintable(plan->problems().value(0).message));
    QVERIFY(record < records.size());
    // A trailing '~' marks a containment check. chopped(1) strips it, so the name handed to
    // indexOf is the plain field name.
    const bool contains = field.endsWith('~');
    const int f = AddressFields::indexOf(contains ? field.chopped(1) : field);
    // indexOf gives a negative index for a name that is no field. A misspelt field in the table
    // therefore fails here rather than indexing out of range.
    QVERIFY(f >= 0);
    if (contains)
        QVERIFY2(records.at(record)[f].contains(expected), qPrintable(records.at(record)[f]));
    else
        QCOMPARE(records.at(record)[f], expected);
}

// Each message is only the start of what must be said. badInputs compares with startsWith, so "a
// quoted value that begins" matches however the reader goes on.
void TestExchange::badInputs_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("message");
    QTest::newRow("binary junk") << "junk.vcf" << "junk.vcf, line 2: the file holds binary data";
    QTest::newRow("no END (truncated)") << "noend.vcf" << "noend.vcf, line 5: card 2 has no END:VCARD";
    QTest::newRow("not a vCard") << "notvcard.vcf" << "notvcard.vcf, line 1: this is not part of a card";
    QTest::newRow("stray quote") << "strayquote.csv" << "strayquote.csv, line 3: a stray quote in column 1";
    QTest::newRow("quote never closed") << "openquote.csv" << "openquote.csv, line 2: a quoted value that begins";
}

// Checks TextInput::readLine against a plain regex split of the same bytes. It covers every line
// ending, control characters inside lines, and an ending that straddles two read blocks.
void TestExchange::linesEndAsWritten()
{
    // Lines of every length up to past a step of the line search, ending in
    // CR LF, LF or CR, with tabs and other control characters inside, and
    // one that runs over the reading's 64 KiB block with its CR LF split
    // between two blocks: each comes back whole, as a plain split gives it.
    QByteArray text;
    const char *const ends[] = {"\r\n", "\n", "\r"};
    // Lengths 0 to 39 cycle through the endings by length % 3. Length 0 is an empty line ending in
    // CR LF, length 1 ends in LF, and length 2 ends in a lone CR.
    for (int length = 0; length < 40; ++length) {
        QByteArray line(length, 'x');
        // Control characters go in every 7 bytes from offset 3. Odd offsets get a tab and even
        // ones a vertical tab, so a line of length 11 gets a tab at 3 and a vertical tab at 10.
        for (int i = 3; i < length; i += 7)
            line[i] = i % 2 ? '\t' : '\x0b';
        text += line + ends[length % 3];
    }
    // The padding makes the text exactly 65535 bytes before the CR LF. The CR is then the last
    // byte of the first 64 KiB block and the LF the first byte of the next. "last" has no ending
    // and must still come back as the final line.
    text += QByteArray((1 << 16) - text.size() - 1, 'y') + "\r\n" + "last";
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QList<QByteArray> expected;
    // The CR LF alternative comes first in the regex, so a CR LF pair counts as one ending and not
    // as a CR followed by an empty line. Latin-1 maps each byte to one character and back, so
    // toLatin1 returns the bytes as written.
    for (const QString &l : QString::fromLatin1(text).split(QRegularExpression("\r\n|\r|\n")))
        expected << l.toLatin1();
    TextInput in(path);
    QByteArray line;
    QList<QByteArray> got;
    while (in.readLine(line))
        got << line;
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i)
        QCOMPARE(got.at(i), expected.at(i));

    // A zero byte well inside a long line is found, on that line.
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("one\r\ntwo\r\n" + QByteArray(21, 'z') + '\0' + QByteArray(30, 'z') + "\r\n");
    }
    TextInput zero(path);
    const QString said = errorOf([&] {
        while (zero.readLine(line))
            ;
    });
    QVERIFY2(said.contains("line 3: the file holds binary data"), qPrintable(said));
}

// The unended card makes the plan unwritable, and the problem is placed at that card's first line.
// The preview still holds two records, and the second carries its surname and number, so its BEGIN
// line was not swallowed by the unended card.
void TestExchange::cardAfterAnUnendedOneIsWhole()
{
    // The file is refused for the card without an end, and says so at that
    // card; the card after it is read whole, its first line included.
    ImportPlan *plan = nullptr;
    const QVector<BookRecord> records = readAll(kData + "unended.vcf", &plan);
    QVERIFY(!plan->writable());
    QCOMPARE(plan->problems().first().where, QStringLiteral("unended.vcf, line 1"));
    QCOMPARE(records.size(), 2);
    QCOMPARE(records.at(1)[AddressFields::Surname], QStringLiteral("Two"));
    QCOMPARE(records.at(1)[AddressFields::Tel], QStringLiteral("0123"));
}

// A bad file may be refused in either of two places: open or scan throws a VarnelError, or scan
// records a problem. In the second case the plan must not be writable and apply must raise an
// error too. Either way the text must start with the expected message, and the copied book keeps
// exactly the rows it had.
void TestExchange::badInputs()
{
    QFETCH(QString, file);
    QFETCH(QString, message);
    QTemporaryDir dir;
    // Works on a copy of the sample book inside the temporary folder, so a wrong write never
    // touches the shared sample.
    const QString book = copyOfSample(dir);
    const QStringList before = rowsOfBook(book);
    QString said;
    try {
        auto source = Exchange::open(kData + file, Exchange::formatOf(kData + file));
        ImportPlan plan(*source);
        plan.scan();
        QVERIFY(!plan.writable());
        said = plan.problems().first().where + ": " + plan.problems().first().message;
        BookConnection c;
        c.setConnectionString(BookConnection::connectionStringFor(book));
        QVERIFY(!errorOf([&] { plan.apply(c); }).isEmpty());
    } catch (const VarnelError &e) {
        said = e.message();
    }
    QVERIFY2(said.startsWith(message), qPrintable(said));
    QCOMPARE(rowsOfBook(book), before);
}

// The format is stored as an int and cast back in roundTrip. The version is used only for vCard,
// so 0 on the CSV row is ignored.
void TestExchange::roundTrip_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("version");
    QTest::newRow("vCard 3.0") << int(Exchange::Format::VCard) << 3;
    QTest::newRow("vCard 4.0") << int(Exchange::Format::VCard) << 4;
    QTest::newRow("CSV") << int(Exchange::Format::Csv) << 0;
}

// Exports the whole sample book, imports the file into a blank book, and expects the same rows.
// exportSelection must report one record per row of the sample. The re-read must find no problems
// and no cut values, since anything cut would already make the rows differ.
void TestExchange::roundTrip()
{
    QFETCH(int, format);
    QFETCH(int, version);
    QTemporaryDir dir;
    const QString sample = copyOfSample(dir);
    const QString file = dir.filePath(format == int(Exchange::Format::Csv) ? "out.csv" : "out.vcf");
    BookConnection from;
    from.setConnectionString(BookConnection::connectionStringFor(sample));
    QCOMPARE(Exchange::exportSelection(from, Selection::all(), file,
                                       Exchange::Format(format), version),
             qint64(rowsOfBook(sample).size()));
    const QString target = copyOfBlankBook(dir);
    auto source = Exchange::open(file, Exchange::Format(format));
    ImportPlan plan(*source);
    plan.scan();
    QVERIFY(plan.problems().isEmpty());
    QCOMPARE(plan.cutCount(), 0);
    BookConnection to;
    to.setConnectionString(BookConnection::connectionStringFor(target));
    plan.apply(to);
    // The target connection is closed before rowsOfBook reads the target file back.
    to.close();
    QCOMPARE(rowsOfBook(target), rowsOfBook(sample));
}

// The spool between reading and writing: every value lands as it was read,
// letters outside ASCII and outside the first plane included, empty values as
// no value, in more than one block of the spool.
void TestExchange::importWritesTextAsRead()
{
    QTemporaryDir dir;
    const QString file = dir.filePath("people.vcf");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x98\x80;Zo\xC3\xAB;;;\r\n"
                "ORG:\xE6\x9D\xB1\xE4\xBA\xAC\r\nNOTE:one\\ntwo \xF0\x9F\x8E\x89\r\nEND:VCARD\r\n");
        for (int i = 0; i < 30000; ++i)
            f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Smith;Ann " + QByteArray::number(i) +
                    ";;;\r\nTEL;TYPE=CELL:07700 900" + QByteArray::number(i % 1000) + "\r\nEND:VCARD\r\n");
    }
    auto source = Exchange::open(file, Exchange::Format::VCard);
    ImportPlan plan(*source);
    // The count of 40000 covers all 30001 records, so the preview holds every one and can serve as
    // the expected rows.
    plan.scan(40000);
    QCOMPARE(plan.count(), 30001);
    // The surname is compared with the same bytes as written into the card, decoded as UTF-8.
    QCOMPARE(plan.preview().first()[Surname], QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA \xF0\x9F\x98\x80"));
    QStringList expected;
    for (const BookRecord &r : plan.preview()) {
        QStringList v;
        // Empty values are spelt "<null>", the way rowsOfBook spells a value the book does not
        // hold, so each preview record turns into the row text the book should show.
        for (const QString &x : r.f)
            v << (x.isEmpty() ? QStringLiteral("<null>") : x);
        expected << v.join('|');
    }
    // Sorted because the comparison relies on rowsOfBook listing the rows in sorted order, while
    // the preview keeps the file's order.
    expected.sort();
    const QString target = copyOfBlankBook(dir);
    BookConnection to;
    to.setConnectionString(BookConnection::connectionStringFor(target));
    // apply returns the number of records written, and it must equal the count that scan reported.
    QCOMPARE(plan.apply(to), 30001);
    to.close();
    QCOMPARE(rowsOfBook(target), expected);
}

void TestExchange::cutValuesGoWholeIntoNotes()
{
    ImportPlan *plan = nullptr;
    const QVector<BookRecord> r = readAll(kData + "outlook.csv", &plan);
    QCOMPARE(plan->cutCount(), 1);
    QCOMPARE(plan->cuts().first().where, QStringLiteral("outlook.csv, line 2"));
    QCOMPARE(plan->cuts().first().message, QStringLiteral("Work Tel: +1-418-656-9254;ext=102"));
    QCOMPARE(r.first()[WorkTel], QString()); // never a part of a number
    QVERIFY(r.first()[Notes].contains("Work Tel: +1-418-656-9254;ext=102"));
}

// Checks that one import is one transaction. The progress callback returns false once it is told
// 1000 records, which stops apply. apply then reports 0 written and the book keeps its earlier
// rows.
void TestExchange::cancelledImportLeavesBookAsItWas()
{
    QTemporaryDir dir;
    const QString csv = dir.filePath("many.csv");
    {
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Surname,Firstname\n");
        // 1200 rows, so cancelling at 1000 stops partway. A book holding any of the first 1000
        // would show that rows were committed before the end.
        for (int i = 0; i < 1200; ++i)
            f.write(QByteArray("Person") + QByteArray::number(i) + ",A\n");
    }
    const QString book = copyOfSample(dir);
    const QStringList before = rowsOfBook(book);
    CsvReader source(csv);
    ImportPlan plan(source);
    plan.scan();
    QCOMPARE(plan.count(), 1200);
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(book));
    qint64 seen = 0;
    QCOMPARE(plan.apply(c, [&](qint64 n) { seen = n; return n < 1000; }), 0);
    // The callback was called with exactly 1000, the point where it returned false, so apply
    // stopped at the first refusal.
    QCOMPARE(seen, 1000);
    c.close();
    QCOMPARE(rowsOfBook(book), before);
    // Done in full, it all lands.
    QCOMPARE(plan.apply(c), 1200);
    c.close();
    QCOMPARE(rowsOfBook(book).size(), before.size() + 1200);
}

// Reads nwind.mdb through AccessBook. Its Employees table gives 9 people. The line break inside
// Address splits into Address1 and Address2, the job title goes to Notes, and the photo is left
// out of Notes.
void TestExchange::accessEmployees()
{
    if (!QFileInfo::exists(kAccess + "nwind.mdb"))
        QSKIP("The shared Access sample files (../shared/fixtures/access) are not here");
    AccessBook mdb(kAccess + "nwind.mdb");
    QVERIFY(mdb.tables().contains("Employees"));
    QVERIFY(!mdb.tables().contains("HomeAd"));
    AccessBook::Table employees(mdb, "Employees");
    ImportPlan plan(employees);
    plan.scan();
    QCOMPARE(plan.count(), 9);
    const BookRecord &first = plan.preview().first();
    QCOMPARE(first[Surname], QStringLiteral("Davolio"));
    QCOMPARE(first[Firstname], QStringLiteral("Nancy"));
    QCOMPARE(first[Address2], QStringLiteral("Apt. 2A")); // the line break in Address
    QCOMPARE(first[Birthday], QStringLiteral("1948-12-08"));
    QVERIFY(first[Notes].contains("Title: Sales Representative"));
    QVERIFY(!first[Notes].contains("Photo"));
    // The library cuts a value at the end of its buffer without a word; read
    // into buffers far smaller than the memos, each still comes whole.
    AccessBook::Table small(mdb, "Employees", 64);
    ImportPlan smallPlan(small);
    smallPlan.scan();
    QVERIFY(smallPlan.problems().isEmpty());
    QCOMPARE(smallPlan.count(), 9);
    int longer = 0;
    for (int i = 0; i < 9; ++i) {
        QCOMPARE(smallPlan.preview().at(i)[Notes], plan.preview().at(i)[Notes]);
        // Counts notes longer than 256 bytes of UTF-8, which is 64 times 4 bytes. Without at least
        // one such note the small buffer would never be outrun and the check above would prove
        // nothing.
        longer += plan.preview().at(i)[Notes].toUtf8().size() > 64 * 4;
    }
    QVERIFY(longer > 0);

    QTemporaryDir dir;
    // A scratch program folder stands in for the real one while convert runs, so no test run
    // writes into the program's own folder.
    ScratchProgramFolder folder;
    ProgramFolder::set(folder.path());
    // Without HomeAd there is nothing to convert, and no book is left behind.
    const QString target = dir.filePath("new.vdf");
    // nwind.mdb has tables but no HomeAd, so convert must refuse it. The exists check makes sure
    // the refusal does not leave a half-made book at the target.
    QVERIFY(errorOf([&] { Exchange::convert(kAccess + "nwind.mdb", target); }).contains("holds no table HomeAd"));
    QVERIFY(!QFileInfo::exists(target));
    const QString date = kAccess + "DateTestDatabase.mdb";
    // A second Access file, in the Jet 4 layout, lists exactly one table.
    AccessBook jet4(date);
    QCOMPARE(jet4.tables(), QStringList{"DateTest"});
}

// Only the first 3000 bytes of nwind.mdb are copied. Opening the cut file must throw, naming the
// file as unreadable, rather than reading a partial list of tables.
void TestExchange::accessDamaged()
{
    if (!QFileInfo::exists(kAccess + "nwind.mdb"))
        QSKIP("The shared Access sample files (../shared/fixtures/access) are not here");
    QTemporaryDir dir;
    QFile in(kAccess + "nwind.mdb");
    QVERIFY(in.open(QIODevice::ReadOnly));
    QFile out(dir.filePath("cut.mdb"));
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(in.read(3000));
    out.close();
    const QString said = errorOf([&] { AccessBook b(out.fileName()); });
    QVERIFY2(said.contains("cut.mdb cannot be read"), qPrintable(said));
}

namespace {
// DateTestDatabase.mdb (Jet 4, one table DateTest of six rows on page 20)
// damaged as downloads and disks damage files.
QString damagedDateTest(const QTemporaryDir &dir, const QString &how)
{
    QFile in(kAccess + "DateTestDatabase.mdb");
    if (!in.open(QIODevice::ReadOnly))
        return QString();
    QByteArray b = in.readAll();
    // Byte offset of page 20, taking pages of 4096 bytes.
    const int page = 20 * 4096;
    if (how == "cut") { // a stopped download
        b.truncate(150989);
    } else if (how == "cut to a page") { // the same, cut where a page ends
        b.truncate(150989);
        // Pads with zeros up to the next multiple of 4096. 150989 leaves 3533 over 36 full pages,
        // so 563 zero bytes are added and the file ends at 151552 bytes, the end of page 37.
        b.append(QByteArray(4096 - b.size() % 4096, '\0'));
    } else if (how == "row offset") { // the third row points into the page header
        // Two bytes are written at the place that, per the comment above, makes the third row
        // point into the page header.
        b[page + 14 + 2 * 2] = 1;
        b[page + 14 + 2 * 2 + 1] = 0;
    } else if (how == "page type") { // the data page is no data page
        b[page] = 7;
    }
    QFile out(dir.filePath(QStringLiteral("damaged.mdb")));
    if (!out.open(QIODevice::WriteOnly) || out.write(b) != b.size())
        return QString();
    return out.fileName();
}
} // namespace

// Each row is one kind of damage, together with whether the list of tables still reads and the
// text the refusal must contain. A limit of 0 keeps AccessBook's usual limit for that measure.
void TestExchange::accessDamagedIsRefused_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("opens");    // the list of tables can be read
    QTest::addColumn<QString>("said");  // what the refusal says
    QTest::addColumn<int>("seconds");   // the watcher's time limit, 0 for the usual
    QTest::addColumn<int>("memoryMB");  // its memory limit, 0 for the usual
    QTest::newRow("cut inside a page") << "cut" << false << "ends inside a page" << 0 << 0;
    // libmdb loops on the list of tables, printing warnings without end.
    QTest::newRow("cut to a page") << "cut to a page" << false << "more than 1000 problems, the first: \"Warning: mdb_col_to_string" << 0 << 0;
    // With the warnings let through, the clock stops it.
    QTest::newRow("cut, no warning limit") << "cut to a page" << false << "took more than" << 2 << 0;
    // With the warnings let through and time to spare, the memory bound stops
    // it (set here below what any process holds).
    QTest::newRow("memory") << "cut to a page" << false << "took more than 1 MB of memory" << 60 << 1;
    // libmdb reads 4 of the 6 rows and warns once: the table is refused whole.
    QTest::newRow("row offset") << "row offset" << true << "Invalid page buffer detected" << 0 << 0;
    // libmdb reads none and warns once.
    QTest::newRow("page type") << "page type" << true << "from map doesn't match" << 0 << 0;
}

// Opens a damaged copy and expects a VarnelError well inside 15 seconds. The error comes from the
// constructor when the list of tables is damaged, or from reading the table when only the table is
// damaged.
void TestExchange::accessDamagedIsRefused()
{
    QFETCH(QString, how);
    QFETCH(bool, opens);
    QFETCH(QString, said);
    QFETCH(int, seconds);
    QFETCH(int, memoryMB);
    if (!QFileInfo::exists(kAccess + "DateTestDatabase.mdb"))
        QSKIP("The shared Access sample files (../shared/fixtures/access) are not here");
    QTemporaryDir dir;
    const QString file = damagedDateTest(dir, how);
    QVERIFY(!file.isEmpty());
    // AccessBook::limits is shared by every later test. The scope guard puts the usual limits back
    // on each way out, including an early return from a failed QVERIFY or QFAIL.
    const AccessBook::Limits usual = AccessBook::limits;
    auto restore = qScopeGuard([&] { AccessBook::limits = usual; });
    if (seconds) {
        // With a time limit set, the warning limit is raised as far as an int goes, so the
        // warnings cannot stop the read first and the clock has to.
        AccessBook::limits.seconds = seconds;
        AccessBook::limits.warnings = std::numeric_limits<int>::max();
    }
    if (memoryMB)
        AccessBook::limits.memoryMB = memoryMB;
    QElapsedTimer clock;
    clock.start();
    QString error;
    try {
        AccessBook book(file);
        // Reaching this line means the constructor did not throw. That passes only for rows where
        // the list of tables is expected to read.
        QVERIFY2(opens, "the damaged list of tables was read");
        QCOMPARE(book.tables(), QStringList{"DateTest"});
        AccessBook::Table table(book, "DateTest");
        // The table is read through ImportPlan's count. If that returns instead of throwing, the
        // damaged table was accepted and the test fails with the number of rows it got.
        QFAIL(qPrintable(QString("the damaged table was read: %1 rows").arg(ImportPlan(table).count())));
    } catch (const VarnelError &e) {
        error = e.message();
    }
    // The bound is far above the 2-second row and the usual limits. It catches a read that no
    // limit stopped at all.
    QVERIFY2(clock.elapsed() < 15000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY2(error.contains(said), qPrintable(error));
    // The message shows what was refused: the whole file when the list of tables fails, or only
    // the table when the list reads.
    QVERIFY2(error.contains(opens ? "damaged.mdb, table DateTest cannot be read as it stands"
                                  : "damaged.mdb cannot be read"),
             qPrintable(error));
}

// The tool must exit with 1 on a damaged table, print no "Records written", and leave the book's
// row count as it was. Both damage kinds write the same damaged.mdb in turn.
void TestExchange::accessDamagedFromCommandLine()
{
    if (!QFileInfo::exists(kAccess + "DateTestDatabase.mdb"))
        QSKIP("The shared Access sample files (../shared/fixtures/access) are not here");
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    const int before = rowsOfBook(book).size();
    for (const QString how : {"row offset", "cut to a page"}) {
        const QString file = damagedDateTest(dir, how);
        QProcess p;
        p.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"),
                {"import", book, file, "--format", "access", "--table", "DateTest"});
        QVERIFY(p.waitForFinished(30000));
        const QByteArray err = p.readAllStandardError();
        const QString out = QString::fromUtf8(p.readAllStandardOutput());
        QCOMPARE(p.exitCode(), 1);
        // One message of ours; libmdb's warnings are counted into it, not shown.
        QVERIFY2(err.count('\n') <= 2 && err.size() < 2000, err.left(2000).constData());
        QVERIFY2(err.contains("cannot be read"), err.constData());
        QVERIFY2(!out.contains("Records written"), qPrintable(out));
        QCOMPARE(rowsOfBook(book).size(), before);
    }
}

// Every row below is 80 bytes with its newline. 1,250,000 of them make 100,000,000 bytes, and the
// header and the last line lift the file past the size check.
void TestExchange::hugeFileIsStreamed()
{
    // 100 MB of people with a stray quote on the last line: the reader names
    // the line, and the process never holds the file.
    QTemporaryDir dir;
    const QString csv = dir.filePath("huge.csv");
    const int lines = 1250000;
    {
        QFile f(csv);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Surname,Firstname,Town,Notes\n");
        QByteArray block;
        const QByteArray row = "Abercrombie-Fitzgerald,Bartholomew,Little Snoring,A note of some length here...\n";
        for (int i = 0; i < 1000; ++i)
            block += row;
        for (int i = 0; i < lines / 1000; ++i)
            f.write(block);
        f.write("O\"Neill,Pat,Cork,\n");
    }
    QVERIFY(QFileInfo(csv).size() > 100'000'000);
    // Reads VmHWM, the peak resident size in kB, from Linux's /proc/self/status. It returns 0 if
    // the line is not found. As a high-water mark it only grows, so the check below measures how
    // far the scan raised the peak.
    const auto residentKb = [] {
        QFile s("/proc/self/status");
        s.open(QIODevice::ReadOnly);
        for (const QByteArray &l : s.readAll().split('\n'))
            if (l.startsWith("VmHWM:"))
                return l.mid(6).trimmed().split(' ').first().toLongLong();
        return 0LL;
    };
    const qint64 before = residentKb();
    CsvReader source(csv);
    ImportPlan plan(source);
    plan.scan();
    // The faulty last line still counts as a record, hence lines + 1.
    QCOMPARE(plan.count(), lines + 1);
    QCOMPARE(plan.problems().size(), 1);
    QCOMPARE(plan.problems().first().where, QStringLiteral("huge.csv, line %1").arg(lines + 2));
#ifndef __SANITIZE_ADDRESS__
    // (AddressSanitizer holds freed memory back, so only a plain build can tell.)
    QVERIFY2(residentKb() - before < 40 * 1024, "the reader held much of the file in memory");
#endif
}

// Drives varnel-book as a separate process: dry run, refused input, column mapping, letter export,
// the birthday calendar and the duplicate search. Exit code 0 means done, 1 means the input was
// refused, and 2 means a call with missing or extra arguments.
void TestExchange::commandLine()
{
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    const QString tool = QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book");
    // Returns the exit code. When out is given it also fills out with stdout followed by stderr,
    // so a check can search one text whatever stream the tool used.
    auto run = [&](const QStringList &args, QString *out = nullptr) {
        QProcess p;
        p.start(tool, args);
        p.waitForFinished(60000);
        if (out)
            *out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return p.exitCode();
    };
    const QStringList before = rowsOfBook(book);
    QString said;
    // A dry run reports what it read and the cut work number, and writes nothing: the book's rows
    // are unchanged afterwards.
    QCOMPARE(run({"import", book, kData + "outlook.csv", "--dry-run"}, &said), 0);
    QVERIFY2(said.contains("Records read: 1") && said.contains("Work Tel: +1-418-656-9254;ext=102") &&
                 said.contains("Dry run"),
             qPrintable(said));
    QCOMPARE(rowsOfBook(book), before);
    QCOMPARE(run({"import", book, kData + "strayquote.csv"}, &said), 1);
    QVERIFY(said.contains("strayquote.csv, line 3"));
    // --map takes field=column. Here tabs.csv's "Phone 1 - Value" goes to Cell, and the rows after
    // show the name parts and that number in the book.
    QCOMPARE(run({"import", book, kData + "tabs.csv", "--map", "Cell=Phone 1 - Value"}), 0);
    QVERIFY(rowsOfBook(book).join('\n').contains("Kim|<null>|Ji|"));
    QVERIFY(rowsOfBook(book).join('\n').contains("|555 0101|"));
    QCOMPARE(run({"import", book, kData + "tabs.csv", "--map", "Nickname=Surname"}, &said), 1);
    QVERIFY(said.contains("'Nickname' is not a field"));
    const QString out = dir.filePath("b.csv");
    // Exports only surnames under B. Each data line must start with B or b, or with a quote
    // followed by B for a value the writer quoted, and an empty trailing line is allowed.
    QCOMPARE(run({"export", book, out, "--letter", "B"}, &said), 0);
    QFile f(out);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = f.readAll().split('\n');
    QVERIFY(lines.first().startsWith("Surname,Midname,Firstname,Address1"));
    QVERIFY(lines.size() > 2);
    for (int i = 1; i < lines.size(); ++i)
        QVERIFY(lines.at(i).isEmpty() || lines.at(i).toUpper().startsWith('B') || lines.at(i).startsWith("\"B"));
    QCOMPARE(run({"export", book}), 2);

    // The birthdays as a calendar: an event for each person who has one.
    const QString ics = dir.filePath("birthdays.ics");
    // The .ics ending selects the birthday calendar. The count the tool reports must equal the
    // VEVENT blocks in the file.
    QCOMPARE(run({"export", book, ics}, &said), 0);
    QFile cal(ics);
    QVERIFY(cal.open(QIODevice::ReadOnly));
    const QByteArray calendar = cal.readAll();
    const int events = calendar.count("BEGIN:VEVENT\r\n");
    QVERIFY(events > 10);
    QVERIFY2(said.contains(QStringLiteral("Birthdays written: %1 to").arg(events)), qPrintable(said));
    QVERIFY(calendar.contains("SUMMARY:Birthday: Henry James Abbot\r\n"));
    // A calendar is no contact file, so importing it back is refused with exit 1.
    QCOMPARE(run({"import", book, ics}, &said), 1);

    // A phone's copy of a person, without the middle name, is found with him.
    QCOMPARE(run({"duplicates", book}, &said), 0);
    QVERIFY2(said.startsWith("No likely duplicates"), qPrintable(said));
    QTemporaryDir cards;
    QFile card(cards.filePath("phone.vcf"));
    QVERIFY(card.open(QIODevice::WriteOnly));
    card.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Abbot;Henry;;;\r\nFN:Henry Abbot\r\n"
               "TEL;TYPE=HOME:01628 481220\r\nEMAIL:henry@phone.example\r\nEND:VCARD\r\n");
    card.close();
    // --on-match add stores the phone's card even though it matches Henry James Abbot. The
    // duplicate search then has to pair the two, with the full entry first.
    QCOMPARE(run({"import", book, card.fileName(), "--on-match", "add"}, &said), 0);
    QCOMPARE(run({"duplicates", book}, &said), 0);
    const QStringList found = said.split('\n', Qt::SkipEmptyParts);
    QCOMPARE(found.size(), 2);
    QVERIFY2(found.at(0).startsWith("ID 1: Henry James Abbot, 12 Mill Lane"), qPrintable(said));
    QVERIFY2(found.at(1).endsWith(": Henry Abbot, 01628 481220, henry@phone.example"),
             qPrintable(said));
    QCOMPARE(run({"duplicates", book, "extra"}), 2);
}

// Opens the import window on outlook.csv against a copy of the sample. The summary may name the
// book either way, the cut list is kept up to date with the mapping, and Import writes once and is
// then disabled.
void TestExchange::importWindow()
{
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    const int before = rowsOfBook(book).size();
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(book));
    ImportWindow w(&c, kData + "outlook.csv");
    w.show();
    auto *summary = w.findChild<QLabel *>("lbSummary");
    auto *notes = w.findChild<QListWidget *>("lvNotes");
    QVERIFY(summary->text().startsWith("1 record will be added to book.vdf") ||
            summary->text().startsWith("1 record will be added to Varnel.vdf"));
    QCOMPARE(notes->count(), 1);
    QVERIFY(notes->item(0)->text().contains("Work Tel: +1-418-656-9254;ext=102"));
    // The user sends the job title to Flag2, which holds 6 characters: a
    // second cut is listed before anything is written.
    auto *jobTitle = w.findChild<QComboBox *>("cbField9");
    QVERIFY(jobTitle);
    jobTitle->setCurrentIndex(jobTitle->findText("Flag2"));
    QCOMPARE(notes->count(), 2);
    // Changing the mapping only adds to the list. Nothing reaches the book before Import is
    // clicked.
    QCOMPARE(rowsOfBook(book).size(), before);
    QSignalSpy done(&w, &ImportWindow::imported);
    QTest::mouseClick(w.findChild<QPushButton *>("btnImport"), Qt::LeftButton);
    QCOMPARE(done.size(), 1);
    QVERIFY2(summary->text().startsWith("Added 1 record "), qPrintable(summary->text()));
    // Import is disabled once the records are added, so a second click cannot write them twice.
    QVERIFY(!w.findChild<QPushButton *>("btnImport")->isEnabled());
    // Closed before the book's file is read by rowsOfBook.
    c.close();
    const QString all = rowsOfBook(book).join('\n');
    QVERIFY(all.contains("Doe|<null>|John|12 Long Road|Upper Flat|<null>|Bath|"));
    QVERIFY(all.contains("|Manage"));
    QVERIFY(all.contains("Flag2: Manager"));

    // A file that cannot be read offers no Import.
    ImportWindow bad(&c, kData + "strayquote.csv");
    QVERIFY(!bad.findChild<QPushButton *>("btnImport")->isEnabled());
    QVERIFY(bad.findChild<QListWidget *>("lvNotes")->item(0)->text().contains("line 3"));
}

// The file dialog's answer is scripted. The import window is modal, so trigger() does not return
// until it closes. A zero-delay timer runs the clicks inside the window's own event loop: Import,
// then Cancel to close it.
void TestExchange::mainWindowImport()
{
    RunningProgram program;
    QAction *import = mainWindow()->findChild<QAction *>("miImport");
    QVERIFY(import && import->isEnabled());
    QVERIFY(mainWindow()->findChild<QAction *>("miExport")->isEnabled());
    const int before = mainWindow()->book()->query()->recordCount();
    program.platform.dialogs.answers << kData + "v30.vcf";
    QTimer::singleShot(0, [] {
        auto *w = qobject_cast<ImportWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        QTest::mouseClick(w->findChild<QPushButton *>("btnImport"), Qt::LeftButton);
        QTest::mouseClick(w->findChild<QPushButton *>("btnCancel"), Qt::LeftButton);
    });
    import->trigger();
    // v30.vcf holds two cards, records 0 and 1 in readers_data, so the book gains two.
    QCOMPARE(mainWindow()->book()->query()->recordCount(), before + 2);
    // The file dialog started where the books are, wherever the program was started.
    QCOMPARE(program.platform.dialogs.lastFileRequest.folder, ProgramFolder::path());
    // Without this check the folder comparison above could pass only because the program folder
    // happened to be the current folder.
    QVERIFY(ProgramFolder::path() != QDir::currentPath() + '/');

    // With the book closed there is nothing to import into: it says so, and
    // no import window opens.
    named<QAction>(mainWindow(), "miClose")->trigger();
    program.platform.dialogs.answers << kData + "v30.vcf";
    // The flag is shared, not a local captured by reference. If no window opens, the timer may
    // fire after this test has returned, and a reference to a local would then dangle.
    const auto opened = std::make_shared<bool>(false);
    QTimer::singleShot(0, [opened] {
        if (auto *w = qobject_cast<ImportWindow *>(QApplication::activeModalWidget())) {
            *opened = true;
            w->reject();
        }
    });
    import->trigger();
    QVERIFY(!*opened);
    QVERIFY2(program.log().last().contains("No address book is open"), qPrintable(program.log().last()));
}

namespace {
// The mapping row of the import window for a column, by its title.
QComboBox *fieldFor(QWidget *import, const QString &title)
{
    auto *mapping = named<QTableWidget>(import, "tbMapping");
    for (int i = 0; i < mapping->rowCount(); ++i)
        if (mapping->item(i, 0)->text() == title)
            return named<QComboBox>(import, QStringLiteral("cbField%1").arg(i));
    throw std::runtime_error("no column " + title.toStdString() + " in the mapping");
}

// Chooses `text` in a drop-down list as a user does: opens it, clicks the item.
void pick(QComboBox *box, const QString &text)
{
    const int i = box->findText(text);
    if (i < 0)
        throw std::runtime_error("no item " + text.toStdString() + " in " + box->objectName().toStdString());
    QTest::mouseClick(box, Qt::LeftButton);
    QAbstractItemView *list = box->view();
    if (!QTest::qWaitForWindowExposed(list->window()))
        throw std::runtime_error("the list of " + box->objectName().toStdString() + " did not open");
    const QModelIndex item = list->model()->index(i, box->modelColumn(), list->rootIndex());
    list->scrollTo(item);
    const QPoint at = list->visualRect(item).center();
    QTest::mouseMove(list->viewport(), at);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Closes a modal window when the steps on it end, passed or failed, so that
// a failure inside does not leave the test waiting.
struct ClosesAtEnd
{
    QDialog *window;
    ~ClosesAtEnd()
    {
        if (window && window->isVisible())
            window->reject();
    }
};

// Nancy Davolio as the Employees table of the sample Access file gives her,
// her extension mapped to Work Tel.
void verifyDavolio(const QStringList &rows)
{
    const QString all = rows.join('\n');
    QVERIFY2(all.contains("Davolio|<null>|Nancy|507 - 20th Ave. E.|Apt. 2A|<null>|Seattle|WA|98122|USA|"
                          "(206) 555-9857|<null>|<null>|1948-12-08|Education includes"),
             qPrintable(all));
    QVERIFY(all.contains("Title: Sales Representative"));
    QVERIFY(all.contains("|5467|<null>|<null>"));
}
} // namespace

// A copy of nwind.mdb named old.vdf is opened through Open File. The scripted answers give the
// file and then answer the offer with Import. The window lets the user choose the table and map
// Extension to Work Tel, and the nine people go into the book already in use.
void TestExchange::accessTableIntoBookInUse()
{
    if (!QFileInfo::exists(kAccess + "nwind.mdb"))
        QSKIP("The shared Access sample files (../shared/fixtures/access) are not here");
    RunningProgram program;
    const QString inUse = mainWindow()->book()->fileInUse();
    const int before = mainWindow()->book()->query()->recordCount();
    // Opening an Access file that is no address book offers to bring in one
    // of its tables; the book in use stays in use and gets them.
    QFile::copy(kAccess + "nwind.mdb", program.folder.file("old.vdf"));
    program.platform.dialogs.answers << program.folder.file("old.vdf") << QStringLiteral("Import");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<ImportWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        // Declared first in the lambda, so a failed check further down still closes the window and
        // trigger() returns.
        const ClosesAtEnd closes{w};
        auto *table = named<QComboBox>(w, "cbTable");
        // More than one table must be offered, so choosing Employees is a real choice and not the
        // only entry.
        QVERIFY(table->count() > 1);
        pick(table, "Employees");
        QCOMPARE(table->currentText(), QStringLiteral("Employees"));
        QVERIFY2(named<QLabel>(w, "lbSummary")->text().startsWith("9 records will be added"),
                 qPrintable(named<QLabel>(w, "lbSummary")->text()));
        QComboBox *extension = fieldFor(w, "Extension");
        pick(extension, "Work Tel");
        QCOMPARE(extension->currentText(), QStringLiteral("Work Tel"));
        QTest::mouseClick(named<QPushButton>(w, "btnImport"), Qt::LeftButton);
        QVERIFY(named<QLabel>(w, "lbSummary")->text().startsWith("Added 9 records"));
        QTest::mouseClick(named<QPushButton>(w, "btnCancel"), Qt::LeftButton);
        seen = true;
    });
    named<QAction>(mainWindow(), "miOpenFile")->trigger();
    QVERIFY(seen);
    QVERIFY2(program.log().join('\n').contains("old.vdf is a database in the older Access format, but not an "
                                               "address book. Import people from one of its tables into "),
             qPrintable(program.log().join('\n')));
    // The Access file is not converted into a new book: no converted copy exists, and the open
    // book is the same one as before.
    QVERIFY(!QFileInfo::exists(program.folder.file("old (converted).vdf")));
    QCOMPARE(mainWindow()->book()->fileInUse(), inUse);
    QCOMPARE(mainWindow()->book()->query()->recordCount(), before + 9);
    verifyDavolio(rowsOfBook(inUse));

    // Answered Cancel, nothing comes in.
    program.platform.dialogs.answers << program.folder.file("old.vdf") << QStringLiteral("Cancel");
    named<QAction>(mainWindow(), "miOpenFile")->trigger();
    QCOMPARE(mainWindow()->book()->query()->recordCount(), before + 9);
}

// The tool takes the table and mapping as options. Its report must show nine read and nine
// written, and the blank book then holds just those nine rows.
void TestExchange::accessTableFromCommandLine()
{
    if (!QFileInfo::exists(kAccess + "nwind.mdb"))
        QSKIP("The shared Access sample files (../shared/fixtures/access) are not here");
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    QProcess p;
    p.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"),
            {"import", book, kAccess + "nwind.mdb", "--format", "access", "--table", "Employees", "--map",
             "Work Tel=Extension"});
    QVERIFY(p.waitForFinished(60000));
    const QString said = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QVERIFY2(p.exitCode() == 0 && said.contains("Records read: 9") && said.contains("Records written: 9"),
             qPrintable(said));
    const QStringList rows = rowsOfBook(book);
    QCOMPARE(rows.size(), 9);
    verifyDavolio(rows);
    // Without --table the tool cannot guess, and says which there are.
    p.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"import", book, kAccess + "nwind.mdb"});
    QVERIFY(p.waitForFinished(60000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(QString::fromUtf8(p.readAllStandardError()).contains("choose one of its tables: "));
    QCOMPARE(rowsOfBook(book).size(), 9);
}

// Clicking the B filter makes the grid show only B surnames. shown keeps them in grid order, and
// the export must write exactly those, in that order.
void TestExchange::exportWindowWritesTheSelection()
{
    RunningProgram program;
    // The grid shows the B surnames; only they are written.
    QTest::mouseClick(named<QRadioButton>(mainWindow(), "RadioGroup1_B"), Qt::LeftButton);
    BookQuery *q = mainWindow()->book()->query();
    QStringList shown;
    for (int r = 0; r < q->recordCount(); ++r)
        shown << q->displayText(r, Surname);
    QVERIFY(!shown.isEmpty());
    QVERIFY(shown.size() < rowsOfBook(mainWindow()->book()->fileInUse()).size());
    const QString out = program.folder.file("b people.csv");
    program.platform.dialogs.answers << out;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *w = qobject_cast<ExportWindow *>(QApplication::activeModalWidget());
        QVERIFY(w);
        const ClosesAtEnd closes{w};
        // CSV, the one before the birthday calendar at the end.
        QTest::keyClick(named<QComboBox>(w, "cbFormat"), Qt::Key_End);
        QTest::keyClick(named<QComboBox>(w, "cbFormat"), Qt::Key_Up);
        QVERIFY(named<QComboBox>(w, "cbFormat")->currentText().startsWith("CSV"));
        // Browse takes the scripted answer as the file name, and the edit box must show it.
        QTest::mouseClick(named<QPushButton>(w, "btnBrowse"), Qt::LeftButton);
        QCOMPARE(named<QLineEdit>(w, "edFile")->text(), out);
        QTest::mouseClick(named<QPushButton>(w, "btnExport"), Qt::LeftButton);
        // The summary says "record" for one and "records" otherwise. For example, 3 shown gives
        // "Wrote 3 records to b people.csv."
        QCOMPARE(named<QLabel>(w, "lbSummary")->text(),
                 QStringLiteral("Wrote %1 %2 to b people.csv.").arg(shown.size()).arg(shown.size() == 1 ? "record" : "records"));
        QTest::mouseClick(named<QPushButton>(w, "btnClose"), Qt::LeftButton);
        seen = true;
    });
    named<QAction>(mainWindow(), "miExport")->trigger();
    QVERIFY(seen);
    // The save dialog started where the books are, on a name of the book's.
    QCOMPARE(program.platform.dialogs.lastFileRequest.folder, ProgramFolder::path());
    // The save dialog starts in the program folder and suggests a name taken from the book, with
    // the chosen type's ending.
    QCOMPARE(program.platform.dialogs.lastFileRequest.fileName, QStringLiteral("Varnel.csv"));

    CsvReader back(out);
    ImportPlan plan(back);
    // One more than was shown, so a file holding extra records would show up as a longer list in
    // the comparison.
    plan.scan(int(shown.size()) + 1);
    QVERIFY(plan.problems().isEmpty());
    QStringList written;
    for (const BookRecord &r : plan.preview())
        written << r[Surname];
    QCOMPARE(written, shown);
}

// A name typed without an ending gets the chosen type's; one that ends as
// the other type is asked about; a file that is there is replaced only on Yes.
void TestExchange::exportNamesEndAsTheirType_data()
{
    // For example, the row "vcf named, CSV chosen, first answer" chooses CSV for people.vcf. One
    // question is asked, and the answer writes people.csv.
    QTest::addColumn<int>("format"); // cbFormat's row: vCard 3.0, vCard 4.0, LDIF, CSV, birthdays
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("written"); // empty: nothing
    QTest::addColumn<QString>("asked");   // the question, if any
    QTest::newRow("bare, vCard") << 0 << "people" << QStringList() << "people.vcf" << "";
    QTest::newRow("bare, LDIF") << 2 << "people" << QStringList() << "people.ldif" << "";
    QTest::newRow("ldif named, vCard chosen, the name kept")
        << 0 << "people.ldif" << QStringList{"Write LDIF to people.ldif"} << "people.ldif"
        << "Confirm: people.ldif ends as a LDIF file does, but the type chosen is vCard. -> Write LDIF to people.ldif";
    QTest::newRow("bare, CSV") << 3 << "people" << QStringList() << "people.csv" << "";
    QTest::newRow("vcf named, CSV chosen, first answer")
        << 3 << "people.vcf" << QStringList{"Write CSV to people.csv"} << "people.csv"
        << "Confirm: people.vcf ends as a vCard file does, but the type chosen is CSV. -> Write CSV to people.csv";
    QTest::newRow("vcf named, CSV chosen, the name kept")
        << 3 << "people.vcf" << QStringList{"Write vCard to people.vcf"} << "people.vcf"
        << "Confirm: people.vcf ends as a vCard file does, but the type chosen is CSV. -> Write vCard to people.vcf";
    QTest::newRow("csv named, vCard chosen, cancelled")
        << 1 << "people.csv" << QStringList{"Cancel"} << ""
        << "Confirm: people.csv ends as a CSV file does, but the type chosen is vCard. -> Cancel";
    QTest::newRow("bare, birthdays") << 4 << "people" << QStringList() << "people.ics" << "";
    QTest::newRow("ics named, vCard chosen, first answer")
        << 0 << "people.ics" << QStringList{"Write vCard to people.vcf"} << "people.vcf"
        << "Confirm: people.ics ends as a iCalendar file does, but the type chosen is vCard. -> Write vCard to people.vcf";
    // No answer is scripted, so the question gets No and nothing is written. old.csv keeps its
    // text.
    QTest::newRow("there already, No") << 3 << "old.csv" << QStringList() << ""
                                       << "Confirm: Replace old.csv? A file of that name is already there. -> No";
    QTest::newRow("there already, Yes") << 3 << "old" << QStringList{"Yes"} << "old.csv"
                                        << "Confirm: Replace old.csv? A file of that name is already there. -> Yes";
}

// Types a name into edFile and clicks Export with a scripted platform. The dialog log must hold
// exactly the expected question, or nothing. The folder holds old.csv plus whatever was written.
// old.csv keeps "kept" unless it was the file written.
void TestExchange::exportNamesEndAsTheirType()
{
    QFETCH(int, format);
    QFETCH(QString, typed);
    QFETCH(QStringList, answers);
    QFETCH(QString, written);
    QFETCH(QString, asked);
    QTemporaryDir dir;
    const QString book = copyOfSample(dir);
    QTemporaryDir out;
    {
        QFile old(out.filePath("old.csv"));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("kept");
    }
    // ScriptedPlatform answers the window's questions from its answers list in turn and records
    // each question with its answer in dialogs.log.
    ScriptedPlatform platform;
    for (const QString &a : answers)
        platform.dialogs.answers << a;
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(book));
    ExportWindow w(&c, [] { return Selection::all(); });
    named<QComboBox>(&w, "cbFormat")->setCurrentIndex(format);
    named<QLineEdit>(&w, "edFile")->setText(out.filePath(typed));
    QTest::mouseClick(named<QPushButton>(&w, "btnExport"), Qt::LeftButton);
    QCOMPARE(platform.dialogs.log, asked.isEmpty() ? QStringList() : QStringList{asked});
    QStringList expected{"old.csv"};
    if (!written.isEmpty() && written != "old.csv")
        expected << written;
    expected.sort();
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), expected);
    QFile old(out.filePath("old.csv"));
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll() == "kept", written != "old.csv");
    if (written.isEmpty())
        return;
    QFile f(out.filePath(written));
    QVERIFY(f.open(QIODevice::ReadOnly));
    // Reads 11 bytes, the length of "BEGIN:VCARD". A vCard must begin that way, and a calendar's
    // first bytes must begin with "BEGIN:VCAL".
    const QByteArray head = f.read(11);
    // What is in the file is what its ending says.
    QCOMPARE(head.startsWith("BEGIN:VCARD"), written.endsWith(".vcf"));
    QCOMPARE(head.startsWith("BEGIN:VCAL"), written.endsWith(".ics"));
    // The edit box ends up showing the name actually written, which may differ from the one typed.
    QCOMPARE(named<QLineEdit>(&w, "edFile")->text(), out.filePath(written));
}

// With no cuts and no skipped lines, the summary is one exact sentence before the import and one
// after, with nothing added about problems that did not happen.
void TestExchange::importSummaryNamesOnlyWhatIsThere()
{
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    const QString file = dir.filePath("two.csv");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("Surname,Town\r\nAbel,Bath\r\nBrook,Ely\r\n");
    }
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(book));
    ImportWindow w(&c, file);
    auto *summary = named<QLabel>(&w, "lbSummary");
    QCOMPARE(summary->text(), QString("2 records will be added to book.vdf."));
    QTest::mouseClick(named<QPushButton>(&w, "btnImport"), Qt::LeftButton);
    QCOMPARE(summary->text(), QString("Added 2 records to book.vdf."));
}

// Skipped lines are neither problems nor cuts. The plan stays writable and the skipped list names
// each line in file order.
void TestExchange::unreadableLinesAreSkippedAndListed()
{
    // A comment, Evolution's bare FN and a stray line cost only themselves:
    // both cards come in, the lines are named, and the import may go on.
    ImportPlan *plan = nullptr;
    const QVector<BookRecord> r = readAll(kData + "skiplines.vcf", &plan);
    QVERIFY(plan->problems().isEmpty());
    QCOMPARE(plan->count(), 2);
    QVERIFY(plan->writable());
    QStringList said;
    for (const ImportNote &n : plan->skipped())
        said << n.where + ": " + n.message;
    QCOMPARE(said, QStringList({"skiplines.vcf, line 1: a comment",
                                "skiplines.vcf, line 5: this line cannot be read (it has no ':'): FN",
                                "skiplines.vcf, line 10: not part of a card (a card begins with BEGIN:VCARD)",
                                "skiplines.vcf, line 14: a comment"}));
    QCOMPARE(r.at(0)[Cell], QStringLiteral("600 100 200"));
    QCOMPARE(r.at(1)[Notes], QStringLiteral("Second card"));
    // The window says so before anything is written, and lets it go on.
    QTemporaryDir windowDir;
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(copyOfBlankBook(windowDir)));
    c.open();
    ImportWindow w(&c, kData + "skiplines.vcf");
    QVERIFY2(w.findChild<QLabel *>("lbSummary")->text().contains("4 lines cannot be read and are skipped"),
             qPrintable(w.findChild<QLabel *>("lbSummary")->text()));
    QCOMPARE(w.findChild<QListWidget *>("lvNotes")->item(1)->text(),
             QStringLiteral("Skipped: skiplines.vcf, line 5: this line cannot be read (it has no ':'): FN"));
    QVERIFY(w.findChild<QPushButton *>("btnImport")->isEnabled());

    // The tool lists them before it writes, and writes the good cards.
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    QProcess p;
    p.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"), {"import", book, kData + "badline.vcf"});
    QVERIFY(p.waitForFinished(60000));
    const QString out = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
    QCOMPARE(p.exitCode(), 0);
    // The tool lists the skipped line before "Records written: 1", so the user reads it before the
    // result.
    QVERIFY2(out.contains("Skipped: badline.vcf, line 4: this line cannot be read") &&
                 out.indexOf("Skipped:") < out.indexOf("Records written: 1"),
             qPrintable(out));
    QCOMPARE(rowsOfBook(book).size(), 1);
}

void TestExchange::longPhonesAreListed()
{
    ImportPlan *plan = nullptr;
    readAll(kData + "longphone.vcf", &plan);
    QStringList cuts;
    for (const ImportNote &c : plan->cuts())
        cuts << c.message;
    // Compacted numbers fit and are not cut; the one that cannot fit is listed.
    QCOMPARE(cuts, QStringList{"Work Tel: +1 (418) 656-9254 ext. 1024"});
    // Spaces, brackets, slashes and hyphens go, and a bracketed lone 0 goes too. "+49 (0) 711 /
    // 123-45" gives "+4971112345". In "(0711) 123 45" the bracketed 0711 keeps its 0 and gives
    // "071112345".
    QCOMPARE(ImportPlan::compactNumber("+49 (0) 711 / 123-45"), QStringLiteral("+4971112345"));
    QCOMPARE(ImportPlan::compactNumber("(0711) 123 45"), QStringLiteral("071112345"));
}

void TestExchange::foldedPropertyIsReadInLinearTime()
{
    // A phone's card with a big photo folded at 74 bytes, and a 2.1 note of
    // many quoted-printable soft breaks: both read in a time in proportion
    // to their size (reading once took the square of the folded lines).
    QTemporaryDir dir;
    const QString file = dir.filePath("photo.vcf");
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("BEGIN:VCARD\r\nVERSION:3.0\r\nN:Photo;Phil;;;\r\nPHOTO;ENCODING=b;TYPE=JPEG:");
        // Each fold is CR LF, a space and 73 letters, 76 bytes in all. 220 blocks of 1000 folds
        // make 16,720,000 bytes, of which 16,060,000 are data once unfolded.
        const QByteArray fold = "\r\n " + QByteArray(73, 'A');
        QByteArray block;
        for (int i = 0; i < 1000; ++i)
            block += fold;
        for (int i = 0; i < 220; ++i) // about 16 MB
            f.write(block);
        f.write("\r\nEND:VCARD\r\nBEGIN:VCARD\r\nVERSION:2.1\r\nN:Soft;Sam\r\nNOTE;ENCODING=QUOTED-PRINTABLE:");
        QByteArray soft;
        // 300,000 pieces of "ab" each end in a soft break, "=" followed by CR LF, then "end".
        // Unfolded, that is 600,003 characters, the length checked below.
        for (int i = 0; i < 1000; ++i)
            soft += "ab=\r\n";
        for (int i = 0; i < 300; ++i)
            f.write(soft);
        f.write("end\r\nEND:VCARD\r\n");
    }
    QElapsedTimer t;
    t.start();
    ImportPlan *plan = nullptr;
    const QVector<BookRecord> r = readAll(file, &plan);
    // A 20-second bound on about 17 MB. A time that grows with the square of the folded lines
    // would far exceed it.
    QVERIFY2(t.elapsed() < 20000, qPrintable(QString::number(t.elapsed())));
    QCOMPARE(plan->count(), 2);
    // The photo's data is left out and only its size is noted. The size counts the 73 data bytes
    // of each fold, not the line breaks or the leading spaces.
    QCOMPARE(r.at(0)[Notes], QStringLiteral("Photo: a picture or other data (%1 bytes) was left out").arg(220 * 1000 * 73));
    QCOMPARE(r.at(1)[Notes].size(), 300 * 1000 * 2 + 3);
}

void TestExchange::birthdaysInCommonForms_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("expected");
    // The file's own evidence wins over the locale; without any, the locale.
    QTest::newRow("file says day first") << "dates-dmy.csv" << "en_US"
        << QStringList{"1970-04-03", "1970-03-22", "1975-02-01", "1970-03-05", "1970-03-05", ""};
    QTest::newRow("file says month first") << "dates-mdy.csv" << "de_DE"
        << QStringList{"1970-03-04", "1970-03-22", "1999-12-25"};
    QTest::newRow("locale: month first") << "dates-none.csv" << "en_US" << QStringList{"1970-03-04"};
    QTest::newRow("locale: day first") << "dates-none.csv" << "en_GB" << QStringList{"1970-04-03"};
}

// Sets the default locale only while readAll scans, and puts it back before any compare, so a
// failing row cannot leave a changed default for later tests.
void TestExchange::birthdaysInCommonForms()
{
    QFETCH(QString, file);
    QFETCH(QString, locale);
    QFETCH(QStringList, expected);
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    const QVector<BookRecord> r = readAll(kData + file);
    QLocale::setDefault(before);
    QCOMPARE(r.size(), expected.size());
    for (int i = 0; i < r.size(); ++i)
        QCOMPARE(r.at(i)[Birthday], expected.at(i));
    // A date that is no date stays in Notes as written.
    if (file == "dates-dmy.csv")
        QCOMPARE(r.last()[Notes], QStringLiteral("Birthday: 31/02/1970"));
}

// en_GB is the default only while the window is built. The window chooses the order at that point,
// so the label still says the locale decided after the default is put back.
void TestExchange::dateOrderIsShownAndSwitched()
{
    QTemporaryDir dir;
    const QString book = copyOfBlankBook(dir);
    BookConnection c;
    c.setConnectionString(BookConnection::connectionStringFor(book));
    c.open();
    const QLocale before;
    QLocale::setDefault(QLocale("en_GB"));
    ImportWindow w(&c, kData + "dates-none.csv");
    QLocale::setDefault(before);
    auto *order = w.findChild<QComboBox *>("cbDateOrder");
    QVERIFY(order && !order->isHidden());
    QCOMPARE(order->currentText(), QStringLiteral("Birthdays read as day/month/year (as your locale writes dates)"));
    auto *records = w.findChild<QListWidget *>("lvRecords");
    QCOMPARE(records->count(), 1);
    // setCurrentIndex does not emit activated, so the test emits it itself, as a user's choice
    // would. That makes the window read the date month first, giving 1970-03-04.
    order->setCurrentIndex(1);
    emit order->activated(1);
    QCOMPARE(order->currentText(), QStringLiteral("Birthdays read as month/day/year (as chosen)"));
    w.findChild<QPushButton *>("btnImport")->click();
    c.close();
    QVERIFY2(rowsOfBook(book).join('\n').contains("|1970-03-04|"), qPrintable(rowsOfBook(book).join('\n')));

    // dates-dmy.csv proves its own order, so the label names the file as the reason whatever the
    // locale is.
    ImportWindow fromFile(&c, kData + "dates-dmy.csv");
    QCOMPARE(fromFile.findChild<QComboBox *>("cbDateOrder")->currentText(),
             QStringLiteral("Birthdays read as day/month/year (as the file's own dates show)"));
    // A file without dates has nothing to choose.
    ImportWindow noDates(&c, kData + "namecolumn.csv");
    QVERIFY(noDates.findChild<QComboBox *>("cbDateOrder")->isHidden());

    // The tool says how it reads them and takes --dates.
    QProcess p;
    p.start(QStringLiteral(VARNEL_PROGRAM_DIR "/varnel-book"),
            {"import", book, kData + "dates-none.csv", "--dates", "dmy", "--dry-run"});
    QVERIFY(p.waitForFinished(60000));
    QVERIFY(QString::fromUtf8(p.readAllStandardOutput()).contains("Dates such as 03/04/1970 read as day/month/year (--dates)"));
}

// Python's vobject package reads both exports. It must count one card per book row and give Henry
// James Abbot's name, street lines joined by "/", town, postcode, sorted numbers and note.
void TestExchange::exportIsReadByVobject()
{
    // Another program's reader (python3-vobject) takes what we write: every
    // card, with its name, address, numbers and note as we meant them.
    QProcess probe;
    probe.start("/usr/bin/python3", {"-c", "import vobject"});
    probe.waitForFinished(30000);
    if (probe.exitCode() != 0) {
        // In CI a missing package fails the test, so the check cannot be skipped there. Elsewhere
        // it is skipped.
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("python3-vobject is not installed (scripts/setup installs it)");
        QSKIP("python3-vobject is not installed");
    }
    QTemporaryDir dir;
    const QString sample = copyOfSample(dir);
    BookConnection book;
    book.setConnectionString(BookConnection::connectionStringFor(sample));
    const QStringList rows = rowsOfBook(sample);
    const QString script = QStringLiteral(
        "import sys, vobject\n"
        "n = 0\n"
        "for c in vobject.readComponents(open(sys.argv[1], encoding='utf-8').read()):\n"
        "    n += 1\n"
        "    if c.n.value.family == 'Abbot':\n"
        "        a = c.adr.value\n"
        "        tels = sorted(t.value for t in c.contents.get('tel', []))\n"
        "        print('|'.join([c.fn.value, a.street.replace('\\n', '/'), a.city, a.code, ';'.join(tels), c.note.value]))\n"
        "print(n)\n");
    for (const int version : {3, 4}) {
        const QString file = dir.filePath(QStringLiteral("out%1.vcf").arg(version));
        Exchange::exportSelection(book, Selection::all(), file, Exchange::Format::VCard, version);
        QProcess p;
        p.start("/usr/bin/python3", {"-c", script, file});
        QVERIFY(p.waitForFinished(60000));
        // Output is read before the exit code is checked, and a failing script shows its stderr in
        // the message.
        const QStringList out = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split('\n');
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
        QCOMPARE(out.last().toInt(), rows.size());
        QCOMPARE(out.first(), QStringLiteral("Henry James Abbot|12 Mill Lane//Little Marlow|Marlow|SL7 3PQ|"
                                             "01628 481 220;01628 481 221;07700 900 101|"
                                             "Keen gardener. Sends a card every Easter."));
    }
}

// Every .vcf and .csv fixture, in name order, except the five that badInputs expects to be
// refused.
void TestExchange::everyFixtureRoundTrips_data()
{
    QTest::addColumn<QString>("file");
    const QStringList bad = {"junk.vcf", "noend.vcf", "notvcard.vcf", "openquote.csv", "strayquote.csv"};
    for (const QString &f : QDir(kData).entryList({"*.vcf", "*.csv"}, QDir::Files, QDir::Name))
        if (!bad.contains(f))
            QTest::newRow(qPrintable(f)) << f;
}

// Each fixture is read, written as a vCard 3.0, vCard 4.0 and CSV file in turn, then read again.
// Every stored field of every record must match. Version 0 stands for CSV in this loop, which
// writes CsvWriter's header first.
void TestExchange::everyFixtureRoundTrips()
{
    // What a file brought in goes out and comes back the same, through each
    // format the program writes.
    QFETCH(QString, file);
    const QVector<BookRecord> first = readAll(kData + file);
    QVERIFY(!first.isEmpty());
    QTemporaryDir dir;
    for (const int version : {3, 4, 0}) {
        const QString out = dir.filePath(version ? QStringLiteral("again%1.vcf").arg(version) : QStringLiteral("again.csv"));
        {
            QFile f(out);
            QVERIFY(f.open(QIODevice::WriteOnly));
            if (!version)
                f.write(CsvWriter::header());
            for (const BookRecord &r : first)
                f.write(version ? VCardWriter::card(r, version) : CsvWriter::record(r));
        }
        ImportPlan *plan = nullptr;
        const QVector<BookRecord> again = readAll(out, &plan);
        QVERIFY(plan->problems().isEmpty());
        QCOMPARE(plan->cutCount(), 0);
        QCOMPARE(again.size(), first.size());
        // A failure names the fixture, the version, the record index, the field name and both
        // values, so a single failing field is found without rerunning.
        for (int i = 0; i < first.size(); ++i)
            for (int f = 0; f < StoredCount; ++f)
                QVERIFY2(again.at(i)[f] == first.at(i)[f],
                         qPrintable(QStringLiteral("%1 %2 record %3 %4: '%5' became '%6'")
                                        .arg(file)
                                        .arg(version)
                                        .arg(i)
                                        .arg(stored().at(f).name, first.at(i)[f], again.at(i)[f])));
    }
}

// A record's UID goes out in a card of either version and comes back the
// same (a UUID may come back as its URN, which names the same UUID).
void TestExchange::uidsComeBackAsWritten_data()
{
    QTest::addColumn<QString>("uid");
    QTest::newRow("UUID") << "8d1d4220-9474-5c74-8263-18634bd8866e";
    QTest::newRow("UUID in capitals") << "8D1D4220-9474-5C74-8263-18634BD8866E";
    QTest::newRow("UUID as a URN") << "urn:uuid:8d1d4220-9474-5c74-8263-18634bd8866e";
    QTest::newRow("a phone's") << "dan-ford-1@phone.example";
    QTest::newRow("comma, semicolon, backslash") << "a,b;c\\d";
    QTest::newRow("not quite a UUID") << "8d1d4220-9474-5c74-8263-18634bd8866";
}

// Writes one card holding only a surname and the UID, reads it back with VCardReader, and compares
// the two UIDs after RecordIds::normalized, in each version.
void TestExchange::uidsComeBackAsWritten()
{
    QFETCH(QString, uid);
    QTemporaryDir dir;
    for (const int version : {3, 4}) {
        BookRecord r;
        r[Surname] = QStringLiteral("Ford");
        r.uid = uid;
        const QString path = dir.filePath(QStringLiteral("one%1.vcf").arg(version));
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(VCardWriter::card(r, version));
        }
        VCardReader in(path);
        BookRecord back;
        QVERIFY(in.next(back));
        QCOMPARE(RecordIds::normalized(back.uid), RecordIds::normalized(uid));
    }
}

// QTEST_MAIN creates the application that the windows need and runs every slot. The moc file is
// included here because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestExchange)
#include "tst_exchange.moc"
