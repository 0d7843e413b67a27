// Likely duplicates found among people as imports leave them.
#include "store/AddressFields.h"
#include "store/Duplicates.h"

#include <QtTest>

// Each slot checks one static function of Duplicates on fixed data: the folded comparison key, the
// one-letter-apart test, grouping with strengths, and the choice and merge of field values.
class tst_duplicates : public QObject
{
    Q_OBJECT
private slots:
    void folding_data();
    void folding();
    void oneLetterApart_data();
    void oneLetterApart();
    void groups();
    void mergeKeepsEveryValue();
};

// Folding drops case, accents, blanks, hyphens, apostrophes and commas. Letters without a
// decomposition are spelt out, so ß becomes ss, Ø becomes o and Æ becomes ae. Empty text folds to
// empty text.
void tst_duplicates::folding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("folded");
    QTest::newRow("accents and case") << QString::fromUtf8("Müller-Lüdenscheidt ") << "mullerludenscheidt";
    QTest::newRow("letters that do not decompose") << QString::fromUtf8("Straße Ødegaard Æsir") << "strasseodegaardaesir";
    QTest::newRow("blanks and signs") << " O'Brien,  Mary-Ann " << "obrienmaryann";
    QTest::newRow("empty") << "" << "";
}

void tst_duplicates::folding()
{
    QFETCH(QString, text);
    QFETCH(QString, folded);
    QCOMPARE(Duplicates::folded(text), folded);
}

// One letter replaced, added or taken away counts, even at the first position. Equal strings do
// not count, nor do two changes, nor two neighbouring letters swapped, which counts as more than
// one change.
void tst_duplicates::oneLetterApart_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<bool>("apart");
    QTest::newRow("other letter") << "annsmith" << "annsmyth" << true;
    QTest::newRow("one more") << "annsmith" << "annsmitth" << true;
    QTest::newRow("one less, first") << "annsmith" << "nnsmith" << true;
    QTest::newRow("the same") << "annsmith" << "annsmith" << false;
    QTest::newRow("two apart") << "annsmith" << "annsmythe" << false;
    QTest::newRow("swapped") << "annsmith" << "nansmith" << false;
}

void tst_duplicates::oneLetterApart()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(bool, apart);
    // Each pair is checked in both orders, so the result may not depend on argument order, and the
    // "one more" row also proves the case of one letter less.
    QCOMPARE(Duplicates::oneApart(a, b), apart);
    QCOMPARE(Duplicates::oneApart(b, a), apart);
}

void tst_duplicates::groups()
{
    using P = Duplicates::Person;
    // Group members are indexes into this vector, not the first numbers in each entry. Entry 3,
    // entry 6 and the two empty entries must end up in no group.
    const QVector<P> people = {
        // 0, 1, 2: one person three times, the same phone written three ways and one e-mail
        P{10, "Müller", "Jürgen", "", {"+44 1632 960 123"}, {}, "GL1 2AB", "1 High St Gloucester"},
        P{11, "Muller", "Jurgen", "", {"01632 960123"}, {"J@Example.org"}, "", ""},
        P{12, "MULLER", "JURGEN", "Karl", {}, {"j@example.org"}, "", ""}, // a middle name the others lack
        // 3: the same name, nothing shared: another man of that name
        P{13, "Muller", "Jurgen", "", {"0161 496 0000"}, {}, "M1 1AA", "9 Oak Rd Manchester"},
        // 4, 5: one letter apart at the same address
        P{14, "Smith", "Ann", "", {}, {}, "OX1 1AA", "2 Broad St, Oxford"},
        P{15, "Smyth", "Ann", "", {}, {}, "ox11aa", "2 Broad St Oxford"},
        // 6: one letter apart elsewhere
        P{16, "Smyth", "Ann", "", {}, {}, "OX2 2BB", "5 Long Lane Oxford"},
        // 7, 8: the same post code alone with the same name
        P{17, "Lee", "Bo", "", {}, {}, "AB1 2CD", ""},
        P{18, "Lee", "Bo", "", {}, {}, "ab12cd", ""},
        // 9: nobody
        P{19, "", "", "", {}, {}, "", ""},
        P{20, "", "", "", {}, {}, "", ""},
    };
    const QVector<Duplicates::Group> found = Duplicates::find(people);
    QCOMPARE(found.size(), 3);
    // Entries 0 and 2 share neither phone nor e-mail, but each shares one with entry 1: the phone
    // written in another layout, the e-mail in other case. So all three form one group.
    QCOMPARE(found[0].members, (QVector<int>{0, 1, 2}));
    // The same name and post code weigh more than names one letter apart.
    QCOMPARE(found[1].members, (QVector<int>{7, 8}));
    // The post codes here differ only in case and spacing, and the street lines only by a comma.
    QCOMPARE(found[2].members, (QVector<int>{4, 5}));
    QVERIFY(found[0].strength > found[1].strength);
    QVERIFY(found[1].strength > found[2].strength);
}

void tst_duplicates::mergeKeepsEveryValue()
{
    using namespace AddressFields;
    // Builds a record of StoredCount empty strings, then sets the given fields by their
    // AddressFields index.
    auto record = [](std::initializer_list<std::pair<int, QString>> values) {
        QVector<QString> r(StoredCount);
        for (const auto &[f, v] : values)
            r[f] = v;
        return r;
    };
    const QVector<QVector<QString>> group = {
        record({{Surname, "Muller"}, {Firstname, "Jurgen"}, {Town, "Glos"}, {Tel, "01632 960123"},
                {Notes, "Met at the fair"}}),
        record({{Surname, QString::fromUtf8("Müller")}, {Firstname, QString::fromUtf8("Jürgen")},
                {Town, "Gloucester"}, {Email, "j@example.org"}, {Notes, "Met at the fair"}}),
        record({{Surname, "Muller"}, {Tel, "+44 1632 960 123"}, {Notes, "Plays chess"}}),
    };
    // fullerChoices gives, for each field index, the record whose value is proposed: the longest
    // one, or the first on a tie. For Tel, 16 characters in record 2 beat 12 in record 0, and
    // record 1 has none.
    QVector<int> choice = Duplicates::fullerChoices(group);
    QCOMPARE(choice[Town], 1);    // the longer
    QCOMPARE(choice[Surname], 0); // a tie: the first
    QCOMPARE(choice[Tel], 2);
    QCOMPARE(choice[Email], 1);
    // merged takes each field from the record named in choice, so changing one entry changes only
    // that field.
    choice[Surname] = 1; // the user's choice
    const QVector<QString> out = Duplicates::merged(group, choice);
    QCOMPARE(out[Surname], QString::fromUtf8("Müller"));
    QCOMPARE(out[Town], "Gloucester");
    QCOMPARE(out[Tel], "+44 1632 960 123");
    QCOMPARE(out[Email], "j@example.org");
    QCOMPARE(out[Firstname], "Jurgen"); // a tie: the first
    // Notes from every record are joined with line breaks, with the repeated note only once. Each
    // differing value that was not kept follows as "Field: value". Record 2's surname equals
    // record 0's, so it is listed once, and the e-mail, held only by record 1, adds nothing.
    QCOMPARE(out[Notes], QString::fromUtf8("Met at the fair\nPlays chess\nSurname: Muller\nFirstname: Jürgen\n"
                                           "Town: Glos\nTel: 01632 960123"));
}

QTEST_MAIN(tst_duplicates)
#include "tst_duplicates.moc"
