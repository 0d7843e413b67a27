// Likely duplicates found among people as imports leave them.
#include "store/Duplicates.h"

#include <QtTest>

class tst_duplicates : public QObject
{
    Q_OBJECT
private slots:
    void folding_data();
    void folding();
    void oneLetterApart_data();
    void oneLetterApart();
    void groups();
};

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
    QCOMPARE(Duplicates::oneApart(a, b), apart);
    QCOMPARE(Duplicates::oneApart(b, a), apart);
}

void tst_duplicates::groups()
{
    using P = Duplicates::Person;
    const QVector<P> people = {
        // 0, 1, 2: one person three times, the same phone written three ways and one e-mail
        P{10, "Müller", "Jürgen", "", {"+44 1632 960 123"}, {}, "GL1 2AB", "1 High St Gloucester"},
        P{11, "Muller", "Jurgen", "", {"01632 960123"}, {"J@Example.org"}, "", ""},
        P{12, "MULLER", "JURGEN", "", {}, {"j@example.org"}, "", ""},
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
    QCOMPARE(found[0].members, (QVector<int>{0, 1, 2}));
    // The same name and post code weigh more than names one letter apart.
    QCOMPARE(found[1].members, (QVector<int>{7, 8}));
    QCOMPARE(found[2].members, (QVector<int>{4, 5}));
    QVERIFY(found[0].strength > found[1].strength);
    QVERIFY(found[1].strength > found[2].strength);
}

QTEST_MAIN(tst_duplicates)
#include "tst_duplicates.moc"
