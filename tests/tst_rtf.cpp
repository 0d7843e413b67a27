/*
 * Exercises the RTF reader and writer, the file loader and saver built on them, and the errors
 * they raise. Helpers in the anonymous namespace turn a QTextDocument into text that can be
 * compared: describe gives one line per paragraph and per run of like-formatted text, blockTexts
 * and fieldTexts give paragraph text, fieldList lists merge fields, and buildLetter makes the
 * formatted document most round-trip tests write out. Tests read fixtures from VARNEL_TEST_DATA,
 * write documents, read them back and compare these descriptions; with VARNEL_UPDATE_GOLDEN set,
 * two of them first rewrite their golden files. Other tests run LibreOffice, change file
 * permissions or the file size limit, and feed the reader truncated and randomly mutated fixtures.
 */
#include "TestSupport.h"

#include "rtf/RichTextFile.h"
#include "rtf/RtfError.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Reads a fixture from the rtf folder under VARNEL_TEST_DATA in full; a fixture that cannot be
// opened stops the whole run with qFatal instead of returning empty bytes that a test would then
// read as a document.
QByteArray fixture(const QString &name)
{
    QFile f(QStringLiteral(VARNEL_TEST_DATA "/rtf/") + name);
    if (!f.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(name));
    return f.readAll();
}

// Reads a file the test made or a tool wrote; an unopenable file yields a marker text instead of
// empty bytes, so a comparison against it fails visibly rather than matching an empty expectation.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

// Only the horizontal bits are looked at; justify is tested before centre and right, and anything
// else, including an unset alignment, reads as left, so AlignLeft and a default block format
// describe alike.
QString alignName(Qt::Alignment a)
{
    a &= Qt::AlignHorizontal_Mask;
    if (a & Qt::AlignJustify)
        return "justify";
    if (a & Qt::AlignHCenter)
        return "centre";
    if (a & Qt::AlignRight)
        return "right";
    return "left";
}

QString describeFormat(const QTextDocument &doc, const QTextCharFormat &f)
{
    // Font properties the run leaves unset fall back to the document's default font, so a run with
    // no family or size still shows one, e.g. Times New Roman 12pt in olderListsAndHighlighting,
    // which sets that default.
    const QFont font = f.font().resolve(doc.defaultFont());
    QString s = QStringLiteral("%1 %2pt").arg(font.family()).arg(font.pointSizeF());
    if (font.bold())
        s += " bold";
    if (font.italic())
        s += " italic";
    if (f.underlineStyle() != QTextCharFormat::NoUnderline)
        s += QStringLiteral(" underline%1").arg(int(f.underlineStyle()));
    if (font.strikeOut())
        s += " strike";
    if (f.verticalAlignment() == QTextCharFormat::AlignSuperScript)
        s += " super";
    // A colour appears only when the format carries one, so an explicit black (#000000) differs
    // from no colour at all, which several fixture expectations rely on.
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        s += " " + f.foreground().color().name();
    if (f.hasProperty(QTextFormat::BackgroundBrush))
        s += " on " + f.background().color().name();
    return s;
}

// Short names for the list styles the tests use; every other style reads as other.
QString listName(const QTextList *list)
{
    switch (list->format().style()) {
    case QTextListFormat::ListDisc:
        return "disc";
    case QTextListFormat::ListCircle:
        return "circle";
    case QTextListFormat::ListSquare:
        return "square";
    case QTextListFormat::ListDecimal:
        return "decimal";
    case QTextListFormat::ListLowerAlpha:
        return "alpha";
    case QTextListFormat::ListUpperRoman:
        return "ROMAN";
    default:
        return "other";
    }
}

// One line per paragraph and one per run, adjacent runs of the same look merged,
// so that a failing comparison names the paragraph or run that differs.
QStringList describe(const QTextDocument &doc)
{
    // Example: buildLetter's heading gives "P centre left=0 right=0 first=0" followed by "  "Dear
    // Sir" Times New Roman 16pt bold".
    QStringList lines;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const QTextBlockFormat bf = b.blockFormat();
        lines << QStringLiteral("P %1 left=%2 right=%3 first=%4")
                     .arg(alignName(bf.alignment()))
                     .arg(bf.leftMargin())
                     .arg(bf.rightMargin())
                     .arg(bf.textIndent());
        if (const QTextList *list = b.textList()) {
            const QString name = listName(list);
            // itemNumber is zero-based, so the first item prints as item 1; only styles other than
            // disc, circle and square append their item text, such as "1.".
            lines.last() += QStringLiteral(" %1 item %2").arg(name).arg(list->itemNumber(b) + 1);
            if (name != "disc" && name != "circle" && name != "square")
                lines.last() += QStringLiteral(" \"%1\"").arg(list->itemText(b));
        }
        // Reset per paragraph, so the first run of each paragraph always starts its own line even
        // when it looks like the previous paragraph's last run.
        QString lastLook;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const QString look = describeFormat(doc, frag.charFormat());
            // A fragment with the same look as the previous one is spliced into the previous line
            // just before its first quote-and-blank, so fragments whose formats differ only in
            // ways describeFormat does not show, such as font 0 set twice, read as one run, e.g.
            // "AT" in characterFormatting.
            if (look == lastLook && !lines.isEmpty()) {
                QString &line = lines.last();
                line.insert(line.indexOf(QLatin1String("\" ")), frag.text());
            } else {
                lines << QStringLiteral("  \"%1\" %2").arg(frag.text(), look);
                lastLook = look;
            }
        }
        // An empty paragraph has no fragments, so its block char format is shown instead; this is
        // how the empty 20 pt line of buildLetter keeps its size in the comparison.
        if (b.text().isEmpty())
            lines << QStringLiteral("  (empty) %1").arg(describeFormat(doc, b.charFormat()));
    }
    return lines;
}

// Text of each paragraph only; a line separator stays inside its paragraph as U+2028 and tabs stay
// tabs.
QStringList blockTexts(const QTextDocument &doc)
{
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        texts << b.text();
    return texts;
}

// Weight and italic are always set, even when false, so a plain run states normal weight and no
// italic rather than leaving them to the default.
QTextCharFormat charFormat(const QString &family, double points, bool bold = false,
                           bool italic = false)
{
    QTextCharFormat f;
    f.setFontFamilies(QStringList{family});
    f.setFontPointSize(points);
    f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(italic);
    return f;
}

// The formatted letter every round-trip test starts from.
void buildLetter(QTextDocument *doc)
{
    // The first paragraph is centred, bold 16 pt; each later insertBlock passes its own block
    // format, so alignment and margins do not carry over between paragraphs.
    QTextCursor c(doc);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    c.setBlockFormat(centred);
    c.insertText("Dear Sir", charFormat("Times New Roman", 16, true));

    QTextBlockFormat left;
    left.setAlignment(Qt::AlignLeft);
    c.insertBlock(left);
    const QTextCharFormat arial = charFormat("Arial", 11);
    c.insertText("Plain ", arial);
    c.insertText("italic ", charFormat("Arial", 11, false, true));
    // Most runs copy arial and change one property, so a lost property shows on its own line of
    // describe.
    QTextCharFormat under = arial;
    under.setFontUnderline(true);
    c.insertText("underlined ", under);
    QTextCharFormat dashed = arial;
    dashed.setUnderlineStyle(QTextCharFormat::DashUnderline);
    c.insertText("dashed ", dashed);
    QTextCharFormat struck = arial;
    struck.setFontStrikeOut(true);
    c.insertText("struck ", struck);
    QTextCharFormat red = arial;
    red.setForeground(QColor(200, 20, 30));
    c.insertText("red ", red);
    QTextCharFormat black = arial;
    // An explicit black is kept distinct from no colour; the writer gives it its own colour table
    // entry, as writtenRtfIsWellFormed checks.
    black.setForeground(QColor(Qt::black));
    c.insertText("black ", black);
    QTextCharFormat blue = charFormat("Arial", 11, true, true);
    blue.setForeground(QColor(0, 0, 255));
    c.insertText("blue bold italic", blue);
    QTextCharFormat sup = arial;
    sup.setVerticalAlignment(QTextCharFormat::AlignSuperScript);
    c.insertText("2", sup);

    // Margins are pixels; at 15 twips to a pixel these are written as \li720, \ri360 and \fi-360.
    QTextBlockFormat indented;
    indented.setAlignment(Qt::AlignJustify);
    indented.setLeftMargin(48);
    indented.setRightMargin(24);
    indented.setTextIndent(-24);
    c.insertBlock(indented);
    c.insertText(QString::fromUtf8("Ünïcödé Straße, Ελληνικά, Русский, 中文, € 5, \xF0\x9F\x98\x80 "
                                   "and \xF0\x9F\x87\xAC\xF0\x9F\x87\xA7."),
                 charFormat("Courier New", 10));

    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    right.setLeftMargin(0);
    right.setRightMargin(30);
    right.setTextIndent(15);
    c.insertBlock(right);
    // Every character RTF must escape: braces, backslash, tab, a line separator that becomes \line
    // and a no-break space that becomes \~; the 9.5 pt size becomes \fs19 in half points.
    c.insertText(QStringLiteral("{braces} \\back\\slash\ttab") + QChar(QChar::LineSeparator) +
                     QStringLiteral("next line ;semicolon") + QChar(0x00A0) + "nbsp",
                 charFormat("Liberation Sans", 9.5));

    // An empty paragraph whose only format is its block char format, Times New Roman 20 pt; the
    // writer must still state \fs40 so the blank line keeps its height.
    c.insertBlock(left, charFormat("Times New Roman", 20));
    // No char format is passed here; the text below brings its own, so Last line is 12 pt.
    c.insertBlock(left);
    c.insertText("Last line", charFormat("Times New Roman", 12));
}

// Whether a stream of RTF closes every group it opens and stays ASCII.
bool balancedAscii(const QByteArray &rtf)
{
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf.at(i);
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
        if (c == '\\') {
            ++i;
            continue;
        }
        if (c == '{')
            ++depth;
        else if (c == '}' && --depth < 0)
            return false;
    }
    return depth == 0;
}

// The paragraphs with each merge field as «Name», so that a field and the
// text «Name» look alike only when the reader got the field wrong: fields are
// marked [Name] here.
QStringList fieldTexts(const QTextDocument &doc)
{
    QStringList texts;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QString t;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            // Adjacent fields with one format can share a fragment, one character per field, so
            // each character gives its own [Name]; two MERGEFIELD A fields side by side then read
            // [A][A], not [A].
            if (RtfReader::isField(frag.charFormat()))
                for (qsizetype i = 0; i < frag.length(); ++i)
                    t += QLatin1Char('[') + RtfReader::fieldName(frag.charFormat()) +
                         QLatin1Char(']');
            else
                t += frag.text();
        }
        texts << t;
    }
    return texts;
}

// "KIND name look" for every field of the document.
QStringList fieldList(const QTextDocument &doc)
{
    // Each field fragment is listed once, whatever its length, with its kind, its name and its
    // look, e.g. "MERGEFIELD City Calibri 11pt bold".
    QStringList out;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (const QTextCharFormat f = it.fragment().charFormat(); RtfReader::isField(f))
                out << QStringLiteral("%1 %2 %3")
                           .arg(f.stringProperty(RtfReader::FieldKindProperty),
                                RtfReader::fieldName(f), describeFormat(doc, f));
    return out;
}

// LibreOffice itself, headless, converting `input` into the folder as `format`
// ("rtf", "fodt"); the converted file's path, or empty when it failed. A
// profile of its own keeps it from the user's and from other runs.
QString libreOfficeConvert(const QString &input, const QString &format, const QString &folder)
{
    QProcess lo;
    // The profile is a folder inside the given one, so it disappears with the caller's
    // QTemporaryDir.
    lo.start(QStandardPaths::findExecutable(QStringLiteral("soffice")),
             {QStringLiteral("-env:UserInstallation=file://") + folder + QStringLiteral("/profile"),
              QStringLiteral("--headless"), QStringLiteral("--convert-to"), format,
              QStringLiteral("--outdir"), folder, input});
    // Waits up to 180000 ms, three minutes; a process still running then gives an empty result
    // just like a failed conversion.
    if (!lo.waitForFinished(180000))
        return QString();
    // LibreOffice names its output after the input's complete base name: lo-fields.source.fodt
    // converted to rtf becomes lo-fields.source.rtf in the folder.
    const QString out =
        folder + QLatin1Char('/') + QFileInfo(input).completeBaseName() + QLatin1Char('.') + format;
    return QFileInfo::exists(out) ? out : QString();
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data supplies rows that its namesake
// reads with QFETCH, one run per row.
class tst_rtf : public QObject
{
    Q_OBJECT
private slots:
    // ---- writing and the round trip ----------------------------------------

    // Paragraph spacing as Word and LibreOffice write it: space before and
    // after in twips (15 to a pixel of the editor), and line spacing as a
    // multiple (\\sl276\\slmult1, 1.15 lines) or exactly (\\sl-360, 18 pt).
    // Saved again and read back, it is the same.
    void paragraphSpacing_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("after");      // px, paragraph 1
        QTest::addColumn<qreal>("proportion"); // %, paragraph 1
        // Word's after is 160 twips, 10.67 px, and its line spacing of 259 on the \sl scale of 240
        // per line is 107.92 %; LibreOffice's after is 140 twips, 9.33 px, at 115 %.
        QTest::newRow("Word") << "word-spacing.rtf" << 160 / 15.0 << 259 * 100 / 240.0;
        QTest::newRow("LibreOffice") << "lo-spacing.rtf" << 140 / 15.0 << 115.0;
    }
    void paragraphSpacing()
    {
        QFETCH(QString, file);
        QFETCH(qreal, after);
        QFETCH(qreal, proportion);
        QTextDocument doc;
        RtfReader::read(fixture(file), &doc);
        // The second pass checks the same values after writing the document and reading it back
        // into the same QTextDocument, so the writer's spacing output is held to the fixture's
        // values.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(doc.blockCount(), 5);
            const QTextBlockFormat first = doc.findBlockByNumber(0).blockFormat();
            // Compared with a tolerance because twips divided by 15, such as 160/15, are not exact
            // in binary floating point.
            QVERIFY(qAbs(first.bottomMargin() - after) < 1e-6);
            QCOMPARE(first.topMargin(), 0.0);
            QCOMPARE(first.lineHeightType(), int(QTextBlockFormat::ProportionalHeight));
            QVERIFY(qAbs(first.lineHeight() - proportion) < 1e-6);
            const QTextBlockFormat exact = doc.findBlockByNumber(2).blockFormat();
            // Paragraph 3 has exact spacing: 240 twips before is 16 px, and \sl-360 becomes a
            // fixed line height of 24 px.
            QCOMPARE(exact.topMargin(), 240 / 15.0);
            QCOMPARE(exact.lineHeightType(), int(QTextBlockFormat::FixedHeight));
            QCOMPARE(exact.lineHeight(), 360 / 15.0);
            const QByteArray saved = RtfWriter::write(doc);
            RtfReader::read(saved, &doc);
        }
    }

    void roundTripKeepsTheFormatting()
    {
        QTextDocument original;
        buildLetter(&original);
        const QByteArray rtf = RtfWriter::write(original);
        QTextDocument read;
        RtfReader::read(rtf, &read);
        // describe is compared first so a failure names the paragraph or run that differs.
        QCOMPARE(describe(read), describe(original));
        QCOMPARE(read.toPlainText(), original.toPlainText());

        // Written again, the same document gives the same bytes.
        QCOMPARE(RtfWriter::write(read).split('\n'), rtf.split('\n'));
    }

    void writtenRtfIsWellFormed()
    {
        QTextDocument doc;
        buildLetter(&doc);
        const QByteArray rtf = RtfWriter::write(doc);
        // The header fixes code page 1252 for the \' fallbacks and font 0 as the default font.
        QVERIFY(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0"));
        QVERIFY(balancedAscii(rtf));
        // Font entries carry a family class, charset 0 and pitch: Courier New is \fmodern with
        // \fprq1, fixed pitch, and the proportional fonts \fprq2.
        QVERIFY(rtf.contains("{\\fonttbl{\\f0\\"));
        QVERIFY(rtf.contains("\\froman\\fcharset0\\fprq2 Times New Roman;}"));
        QVERIFY(rtf.contains("\\fswiss\\fcharset0\\fprq2 Arial;}"));
        QVERIFY(rtf.contains("\\fmodern\\fcharset0\\fprq1 Courier New;}"));
        // The lone semicolon is entry 0, the automatic colour; then the red, the explicit black
        // and the blue, in the order the letter uses them.
        QVERIFY(rtf.contains("{\\colortbl ;\\red200\\green20\\blue30;\\red0\\green0\\blue0;"
                             "\\red0\\green0\\blue255;}"));
        QVERIFY(rtf.contains("\\uc1"));
        // Non-ASCII: \uN with a Windows-1252 fallback where one exists, '?' otherwise;
        // the emoji as its two surrogates.
        QVERIFY(rtf.contains("\\u220\\'dcn\\u239\\'efc\\u246\\'f6d\\u233\\'e9"));
        QVERIFY(rtf.contains("\\u8364\\'80"));
        QVERIFY(rtf.contains("\\u1056?\\u1091?"));
        QVERIFY(rtf.contains("\\u-10179?\\u-8704?"));
        // After \tab and \line comes a blank, so the next word is not read as part of the control
        // word.
        QVERIFY(rtf.contains("\\{braces\\} \\\\back\\\\slash\\tab tab\\line next line"));
        QVERIFY(rtf.contains("\\~nbsp"));
        // Each paragraph starts with \pard, so no paragraph property leaks from the previous one;
        // 48 px is \li720, 30 px \ri450 and 15 px \fi225.
        QVERIFY(rtf.contains("\\pard\\qc "));
        QVERIFY(rtf.contains("\\pard\\qj\\li720\\ri360\\fi-360 "));
        QVERIFY(rtf.contains("\\pard\\qr\\ri450\\fi225 "));
        QVERIFY(rtf.contains("\\b Dear Sir\\par\r\n"));
        // A superscript run sits in a group of its own, which LibreOffice needs.
        QVERIFY(rtf.contains("blue bold italic{\\b0\\i0\\cf0\\super 2}\\par\r\n"));
        QVERIFY(rtf.contains("\\fs19 "));              // 9.5 pt
        // Half points: 20 pt is \fs40, and the empty paragraph states its font and size before
        // \par.
        QVERIFY(rtf.contains("\\f1\\fs40 \\par\r\n")); // an empty 20 pt line keeps its height
        QVERIFY(rtf.endsWith("Last line\\par\r\n}\r\n"));
        // One paragraph to a line: the file reads well in a text editor.
        QCOMPARE(rtf.count("\\par\r\n"), 6);
    }

    void emptyDocumentRoundTrips()
    {
        QTextDocument empty;
        const QByteArray rtf = RtfWriter::write(empty);
        QVERIFY(balancedAscii(rtf));
        QTextDocument read;
        // The old text shows that reading replaces what the document held rather than adding to
        // it.
        read.setPlainText("old text");
        RtfReader::read(rtf, &read);
        // An empty QTextDocument still has one block, and so does the document read back.
        QCOMPARE(read.blockCount(), 1);
        QCOMPARE(read.toPlainText(), QString());
    }

    void charsetOfAFontSurvives()
    {
        QTextDocument doc;
        // Font 1 declares \fcharset204, so its \' bytes decode in that charset rather than in the
        // default 1252; after \f0 the first blank ends the control word and the second is text,
        // giving " Latin".
        RtfReader::read("{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss Arial;}{\\f1\\froman\\fcharset204 "
                        "Times New Roman Cyr;}}\\f1 \\'cf\\'f0\\'e8\\f0  Latin}",
                        &doc);
        QCOMPARE(doc.toPlainText(), QString::fromUtf8("При Latin"));
        const QByteArray rtf = RtfWriter::write(doc);
        // The writer keeps the charset in its font table, and the document read back describes the
        // same as the one read first.
        QVERIFY(rtf.contains("\\froman\\fcharset204\\fprq2 Times New Roman Cyr;"));
        QTextDocument again;
        RtfReader::read(rtf, &again);
        QCOMPARE(describe(again), describe(doc));
    }

    // ---- reading what word processors write --------------------------------

    void readsWordPad()
    {
        QTextDocument doc;
        RtfReader::read(fixture("wordpad.rtf"), &doc);
        QCOMPARE(blockTexts(doc),
                 (QStringList{"Dear Friend",
                              QString::fromUtf8("Café crème, italic, underlined, struck, red, "
                                                "blue bold, Arial."),
                              "Indented and justified paragraph.", QString::fromUtf8("Привет"),
                              QString::fromUtf8("€100 \xF0\x9F\x98\x80 end")}));
        // The first two lines are the centred heading and its run; the others are looked up with
        // contains, so the order of runs elsewhere is not tested.
        const QStringList d = describe(doc);
        QCOMPARE(d.at(0), "P centre left=0 right=0 first=0");
        QCOMPARE(d.at(1), "  \"Dear Friend\" Calibri 16pt bold");
        QVERIFY2(d.contains("  \"italic\" Calibri 11pt italic"), qPrintable(d.join('\n')));
        QVERIFY(d.contains("  \"underlined\" Calibri 11pt underline1"));
        QVERIFY(d.contains("  \"struck\" Calibri 11pt strike"));
        QVERIFY(d.contains("  \"red\" Calibri 11pt #ff0000"));
        QVERIFY(d.contains("  \"blue bold\" Calibri 11pt bold #004dbb"));
        QVERIFY(d.contains("  \"Arial\" Arial 11pt"));
        // 48, 24 and -24 px are 720, 360 and -360 twips at 15 to a pixel.
        QVERIFY(d.contains("P justify left=48 right=24 first=-24"));
        QVERIFY(d.contains(QString::fromUtf8("  \"Привет\" Times New Roman CYR 11pt")));
        QVERIFY(d.contains("P right left=0 right=0 first=0"));
    }

    void readsLibreOffice()
    {
        QTextDocument doc;
        RtfReader::read(fixture("libreoffice.rtf"), &doc);
        // The text after "a picture:" is empty up to the full stop, so the picture adds no
        // characters, and a line break stays inside its paragraph as U+2028.
        QCOMPARE(blockTexts(doc),
                 (QStringList{"Heading line",
                              "Plain text with bold, italic, underlined, struck and red.",
                              QString::fromUtf8("Indented: naïve café, € 5, „Anführung“, Привет, "
                                                "\xF0\x9F\x98\x80.1"),
                              "See example.org and a picture: .", "Name\tTown",
                              QString::fromUtf8("Anna\tKöln"),
                              QStringLiteral("mono {braces} \\ slash\ttab") +
                                  QChar(QChar::LineSeparator) + "second line"}));
        const QStringList d = describe(doc);
        QCOMPARE(d.at(0), "P centre left=0 right=0 first=0");
        QCOMPARE(d.at(1), "  \"Heading line\" Liberation Sans 16pt bold");
        QVERIFY2(d.contains("  \"bold\" Liberation Serif 12pt bold"), qPrintable(d.join('\n')));
        QVERIFY(d.contains("  \"italic\" Liberation Serif 12pt italic"));
        QVERIFY(d.contains("  \"underlined\" Liberation Serif 12pt underline1"));
        QVERIFY(d.contains("  \"struck\" Liberation Serif 12pt strike"));
        QVERIFY(d.contains("  \"red\" Liberation Serif 12pt #c9211e"));
        // 75.6 px is 1134 twips at 15 to a pixel and 37.8 px is 567.
        QVERIFY(d.contains("P justify left=75.6 right=37.8 first=-37.8"));
        QVERIFY(d.contains("  \"1\" Liberation Serif 12pt super"));
        QVERIFY(d.contains("  \"example.org\" Liberation Serif 12pt underline1 #0000ff"));
        QVERIFY(d.contains("  \"mono {braces} \\ slash\" Liberation Mono 10pt"));
        // Header, footnote and document-information text must not reach the body.
        QVERIFY(!doc.toPlainText().contains("header"));
        QVERIFY(!doc.toPlainText().contains("footnote"));
        QVERIFY(!doc.toPlainText().contains("Jane"));
    }

    void readsWord()
    {
        QTextDocument doc;
        RtfReader::read(fixture("word.rtf"), &doc);
        QCOMPARE(blockTexts(doc),
                 (QStringList{"Word heading",
                              QString::fromUtf8("First item with “quotes” and an en dash – here"),
                              QString::fromUtf8("Second item"),
                              QString::fromUtf8("Japanese: 日本, Czech: čáš, hidden: done.")}));
        const QStringList d = describe(doc);
        QCOMPARE(d.at(0), "P centre left=0 right=0 first=0");
        QCOMPARE(d.at(1), "  \"Word heading\" Arial 14pt bold #ff0000");
        // Word's bulleted list is a list; its hanging bullet is the list's own.
        QVERIFY2(d.contains("P left left=48 right=0 first=0 disc item 2"),
                 qPrintable(d.join('\n')));
        QVERIFY(d.contains("  \"Second item\" Times New Roman 11pt italic"));
        // The Japanese run keeps the font named for it in the font table.
        QVERIFY(d.contains(QString::fromUtf8("  \"日本\" MS Mincho 11pt")));
        QVERIFY(d.contains("P justify left=0 right=0 first=0"));
    }

    // Made by LibreOffice Writer 7.4 from lo-made-letter.source.html
    // (soffice --headless --infilter="HTML (StarWriter)" --convert-to rtf).
    void readsAFileMadeByLibreOffice()
    {
        QTextDocument doc;
        RtfReader::read(fixture("lo-made-letter.rtf"), &doc);
        QCOMPARE(blockTexts(doc),
                 (QStringList{"Summer Fair 2024", "3 June 2024",
                              "Dear neighbour, the fair opens at ten o'clock on the village green. "
                              "Please bring a chair; the old new marquee seats fifty. Parking is "
                              "limited.",
                              QString::fromUtf8("Entrée: 2,50 € – Über «alles» — Привет"),
                              "Stall\tHolder", "Cakes\tMrs Allen",
                              "Yours faithfully," + QString(QChar::LineSeparator) + "The Committee"}));
        const QStringList d = describe(doc);
        QCOMPARE(d.at(0), "P centre left=0 right=0 first=0");
        QCOMPARE(d.at(1), "  \"Summer Fair 2024\" Arial 18pt bold #1f3a93");
        QCOMPARE(d.at(2), "P right left=0 right=0 first=0");
        // 75.6 px left is 1134 twips and the first-line indent of 37.8 px is 567.
        QVERIFY2(d.contains("P justify left=75.6 right=0 first=37.8"), qPrintable(d.join('\n')));
        // Every body run carries an explicit black, which describe shows because the format holds
        // a foreground.
        QVERIFY(d.contains("  \"ten o'clock\" Times New Roman 12pt bold #000000"));
        QVERIFY(d.contains("  \"village green\" Times New Roman 12pt italic #000000"));
        QVERIFY(d.contains("  \"bring a chair\" Times New Roman 12pt underline1 #000000"));
        QVERIFY(d.contains("  \"old\" Times New Roman 12pt strike #000000"));
        QVERIFY(d.contains("  \"Parking is limited.\" Times New Roman 12pt #c00000"));
        QVERIFY(d.contains(QString::fromUtf8("  \"Entrée: 2,50 € – Über «alles» — Привет\" Courier New 10pt #000000")));
        // The style sheet, the document information and the generator are not text.
        QVERIFY(!doc.toPlainText().contains("Normal"));
        QVERIFY(!doc.toPlainText().contains("LibreOffice"));
    }

    // ours-for-lo.rtf is what our writer made of a letter; LibreOffice Writer
    // opened it and saved it again as lo-resaved-ours.rtf. Every format we
    // wrote came back.
    void libreOfficeKeepsWhatWeWrote()
    {
        QTextDocument ours, resaved;
        RtfReader::read(fixture("ours-for-lo.rtf"), &ours);
        RtfReader::read(fixture("lo-resaved-ours.rtf"), &resaved);
        // Whole descriptions are compared, so LibreOffice's resave must have lost, added or
        // changed no paragraph or run format.
        QCOMPARE(describe(resaved), describe(ours));
        QVERIFY(describe(ours).contains("  \"Red text.\" Times New Roman 12pt #c80000"));
        // 56.7333 px and 28.3333 px are 851 and 425 twips divided by 15.
        QVERIFY(describe(ours).contains("P justify left=56.7333 right=0 first=28.3333"));
    }

    // Made by LibreOffice Writer 7.4 from lo-lists.source.html, as
    // lo-made-letter.rtf was: a bulleted and a numbered list, a highlighted
    // word and a picture.
    void readsListsHighlightingAndPicturesFromLibreOffice()
    {
        QTextDocument doc;
        bool droppedPictures = false;
        // The third argument reports whether pictures were dropped; it is set on each read, as the
        // second read below, of a file without pictures, turns it back to false.
        RtfReader::read(fixture("lo-lists.rtf"), &doc, &droppedPictures);
        // The bullets and numbers are the lists' own, not characters of the text.
        QCOMPARE(blockTexts(doc), (QStringList{"Please bring:", "a chair", "a cake for the stall",
                                               "The day runs so:", "Opening", "Tea", "Prizes",
                                               "Map:  see you there."}));
        const QStringList d = describe(doc);
        // 47.2667 px is 709 twips; the list items share this indent and have no first-line indent.
        const QString item = QStringLiteral("P left left=47.2667 right=0 first=0 ");
        QVERIFY2(d.contains(item + "disc item 1"), qPrintable(d.join('\n')));
        QVERIFY(d.contains(item + "disc item 2"));
        QVERIFY(d.contains(item + "decimal item 1 \"1.\""));
        QVERIFY(d.contains(item + "decimal item 3 \"3.\""));
        QVERIFY(d.contains("  \"cake\" Times New Roman 12pt #000000 on #ffff00"));
        QVERIFY(!doc.findBlockByNumber(0).textList());
        QVERIFY(!doc.findBlockByNumber(3).textList());
        // Items of one list share one QTextList: blocks 1 and 2 are the bullets and 4 to 6 the
        // numbers, while paragraphs 0 and 3 belong to no list.
        QCOMPARE(doc.findBlockByNumber(1).textList(), doc.findBlockByNumber(2).textList());
        QCOMPARE(doc.findBlockByNumber(4).textList(), doc.findBlockByNumber(6).textList());
        QVERIFY(droppedPictures);

        RtfReader::read(fixture("lo-made-letter.rtf"), &doc, &droppedPictures);
        QVERIFY(!droppedPictures);
    }

    void olderListsAndHighlighting_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("look");
        // WordPad and Word 95 number paragraphs with \pn and spell the bullet out in \pntext.
        QTest::newRow("pn bullets")
            << QByteArray("{\\rtf1{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt\\pnindent0{\\pntxtb\\'b7}}"
                          "\\fi-360\\li720 one\\par{\\pntext\\'b7\\tab}{\\*\\pn\\pnlvlblt{\\pntxtb"
                          "\\'b7}}\\fi-360\\li720 two\\par\\pard after}")
            << QStringList{"P left left=48 right=0 first=0 disc item 1",
                           "  \"one\" Times New Roman 12pt",
                           "P left left=48 right=0 first=0 disc item 2",
                           "  \"two\" Times New Roman 12pt",
                           "P left left=0 right=0 first=0",
                           "  \"after\" Times New Roman 12pt"};
        // \pnlvlbody with \pndec gives a decimal list; \li360 is 24 px.
        QTest::newRow("pn numbers")
            << QByteArray("{\\rtf1{\\pntext 1.\\tab}{\\*\\pn\\pnlvlbody\\pndec}\\li360 one\\par}")
            << QStringList{"P left left=24 right=0 first=0 decimal item 1 \"1.\"",
                           "  \"one\" Times New Roman 12pt"};
        // With no \pn or list after it, \listtext stays text, so its dash and tab come before
        // "one".
        QTest::newRow("listtext without a list stays text")
            << QByteArray("{\\rtf1{\\listtext -\\tab}one}")
            << QStringList{"P left left=0 right=0 first=0", "  \"-\tone\" Times New Roman 12pt"};
        // \highlight1 picks colour table entry 1 as the run's background, and it lasts only to the
        // end of its group.
        QTest::newRow("Word's highlight")
            << QByteArray("{\\rtf1{\\colortbl;\\red0\\green255\\blue0;}a {\\highlight1 b} c}")
            << QStringList{"P left left=0 right=0 first=0", "  \"a \" Times New Roman 12pt",
                           "  \"b\" Times New Roman 12pt on #00ff00",
                           "  \" c\" Times New Roman 12pt"};
    }
    void olderListsAndHighlighting()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, look);
        QTextDocument doc;
        // The default font makes describe print Times New Roman 12pt for runs the RTF gives no
        // font or size.
        doc.setDefaultFont(QFont("Times New Roman", 12));
        RtfReader::read(rtf, &doc);
        QCOMPARE(describe(doc), look);
    }

    // Lists and highlighting written and read back; LibreOffice Writer opened
    // ours-lists-for-lo.rtf (what our writer made of this letter) and saved it
    // again as lo-resaved-lists.rtf: it kept them as lists and highlighting.
    void listsAndHighlightingRoundTrip()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        const QTextCharFormat plain = charFormat("Times New Roman", 12);
        c.insertText("Bring:", plain);
        QTextBlockFormat item;
        // Each item gets a 48 px left margin; the lists get indent 0 so Qt adds no indentation of
        // its own and the margin alone places them.
        item.setLeftMargin(48);
        c.insertBlock(item);
        QTextListFormat bullets;
        bullets.setStyle(QTextListFormat::ListDisc);
        bullets.setIndent(0);
        // createList turns the current block into the first item; the plain insertBlock after it
        // keeps that block format, list included, so "a cake" is item 2.
        c.createList(bullets);
        c.insertText("a chair", plain);
        c.insertBlock();
        QTextCharFormat marked = plain;
        marked.setBackground(QColor(255, 255, 0));
        c.insertText("a cake", marked);
        // A fresh QTextBlockFormat has no list, which ends the bullets before "Then:".
        c.insertBlock(QTextBlockFormat());
        c.insertText("Then:", plain);
        c.insertBlock(item);
        QTextListFormat numbers;
        numbers.setStyle(QTextListFormat::ListDecimal);
        numbers.setIndent(0);
        c.createList(numbers);
        c.insertText("Opening", plain);
        c.insertBlock();
        c.insertText("Tea", plain);

        const QByteArray rtf = RtfWriter::write(doc);
        // With VARNEL_UPDATE_GOLDEN set, this run's output replaces the fixture before it is
        // checked below.
        if (qEnvironmentVariableIsSet("VARNEL_UPDATE_GOLDEN"))
            putFile(QStringLiteral(VARNEL_TEST_DATA "/rtf/ours-lists-for-lo.rtf"), rtf);
        QVERIFY(rtf.contains("\\listtable"));
        QVERIFY(rtf.contains("\\highlight"));
        QTextDocument read;
        RtfReader::read(rtf, &read);
        QCOMPARE(describe(read), describe(doc));
        // Written again, the read-back document gives byte-identical RTF.
        QCOMPARE(RtfWriter::write(read), rtf);

        // The stored fixture must still read as this document, so a change in the writer without a
        // refreshed fixture fails here.
        QTextDocument ours, resaved;
        RtfReader::read(fixture("ours-lists-for-lo.rtf"), &ours);
        QCOMPARE(describe(ours), describe(doc));
        RtfReader::read(fixture("lo-resaved-lists.rtf"), &resaved);
        const QStringList look = describe(resaved);
        QVERIFY2(look.contains("P left left=48 right=0 first=0 disc item 2"),
                 qPrintable(look.join('\n')));
        QVERIFY(look.contains("P left left=48 right=0 first=0 decimal item 2 \"2.\""));
        // Either form passes: the resaved run may or may not carry an explicit black.
        QVERIFY(look.contains("  \"a cake\" Times New Roman 12pt on #ffff00") ||
                look.contains("  \"a cake\" Times New Roman 12pt #000000 on #ffff00"));
    }

    // The writer's output for the test letter, kept as a golden file: a change
    // in what we write shows up line by line. Run with VARNEL_UPDATE_GOLDEN=1
    // to accept a deliberate change.
    void goldenLetterRoundTrip()
    {
        QTextDocument letter;
        buildLetter(&letter);
        const QByteArray written = RtfWriter::write(letter);
        const QString golden = QStringLiteral(VARNEL_TEST_DATA "/rtf/golden-letter.rtf");
        const QString goldenLook = QStringLiteral(VARNEL_TEST_DATA "/rtf/golden-letter.txt");
        // With VARNEL_UPDATE_GOLDEN set, both golden files are rewritten from this run, the
        // description with a final newline.
        if (qEnvironmentVariableIsSet("VARNEL_UPDATE_GOLDEN")) {
            putFile(golden, written);
            putFile(goldenLook, describe(letter).join('\n').toUtf8() + '\n');
        }
        const QList<QByteArray> expected = fileBytes(golden).split('\n');
        const QList<QByteArray> actual = written.split('\n');
        // Compared line by line first, so a change reports the first differing line rather than
        // the whole file; the line counts are compared after.
        for (int i = 0; i < qMin(expected.size(), actual.size()); ++i)
            QCOMPARE(actual.at(i), expected.at(i));
        QCOMPARE(actual.size(), expected.size());

        // Read back, the golden file gives the letter's formatting.
        QTextDocument read;
        RtfReader::read(fileBytes(golden), &read);
        // SkipEmptyParts drops the empty piece after the final newline; describe never yields an
        // empty line, so nothing else is lost.
        const QStringList look = QString::fromUtf8(fileBytes(goldenLook)).split('\n', Qt::SkipEmptyParts);
        // Both the golden file read back and the letter in memory must match the stored
        // description.
        QCOMPARE(describe(read), look);
        QCOMPARE(describe(letter), look);
    }

    // ---- merge fields ---------------------------------------------------------

    // Merge fields in the shapes Word and LibreOffice write them become
    // fields; every other field, and a merge field that is nested, cut short
    // or too long, shows its result and nothing else.
    void mergeFields_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("paragraphs");
        // Wraps a body in a minimal document whose font 0 is Arial; the appended brace closes
        // \rtf1.
        auto rtf = [](const char *body) {
            return QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fswiss Arial;}}") + body + "}";
        };
        // Word's shape: the instruction in its own group and a result of guillemets around Town in
        // \' escapes; only the field and the text around it must remain.
        QTest::newRow("Word")
            << rtf("Hi {\\field{\\*\\fldinst { MERGEFIELD Town }}{\\fldrslt {\\lang1024\\noproof "
                   "\\'abTown\\'bb}}}!")
            << QStringList{"Hi [Town]!"};
        QTest::newRow("LibreOffice")
            << rtf("{\\field{\\*\\fldinst  MERGEFIELD First_Name }{\\fldrslt <First_Name>}}")
            << QStringList{"[First_Name]"};
        // A quoted name keeps its blank, and the \* MERGEFORMAT switch after it is ignored.
        QTest::newRow("quoted, with switches")
            << rtf("{\\field{\\*\\fldinst MERGEFIELD \"Post Code\" \\\\* MERGEFORMAT}{\\fldrslt x}}")
            << QStringList{"[Post Code]"};
        QTest::newRow("keyword in lower case, name in unicode")
            << rtf("{\\field{\\*\\fldinst mergefield Stra\\u223?e}{\\fldrslt x}}")
            << QStringList{QString::fromUtf8("[Straße]")};
        // A field with no \fldrslt still becomes a field.
        QTest::newRow("no result") << rtf("a{\\field{\\*\\fldinst MERGEFIELD Town}}b")
                                   << QStringList{"a[Town]b"};
        // Word's other mail-merge fields become fields named AddressBlock, GreetingLine and Date,
        // whatever their switches.
        QTest::newRow("Word's address block, greeting line and date")
            << rtf("{\\field{\\*\\fldinst ADDRESSBLOCK \\\\f \"<<_FIRST0_>>\"}{\\fldrslt x}}"
                   "{\\field{\\*\\fldinst GREETINGLINE}{\\fldrslt y}}"
                   "{\\field{\\*\\fldinst DATE \\\\@ \"d MMMM\"}{\\fldrslt 1 May}}")
            << QStringList{"[AddressBlock][GreetingLine][Date]"};
        QTest::newRow("two fields side by side")
            << rtf("{\\field{\\*\\fldinst MERGEFIELD A}{\\fldrslt x}}"
                   "{\\field{\\*\\fldinst MERGEFIELD A}{\\fldrslt x}}")
            << QStringList{"[A][A]"};
        // The result is dropped with its paragraph mark, so c stays in the same paragraph as the
        // field.
        QTest::newRow("a paragraph mark in the result stays out")
            << rtf("{\\field{\\*\\fldinst MERGEFIELD Town}{\\fldrslt a\\par b}}c")
            << QStringList{"[Town]c"};
        // Table cells read as tab-separated text, and a field in the second cell still becomes a
        // field.
        QTest::newRow("in a table cell")
            << rtf("\\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell "
                   "{\\field{\\*\\fldinst MERGEFIELD Town}{\\fldrslt x}}\\cell\\row")
            << QStringList{"A\t[Town]"};
        // A field under \v is hidden text and leaves nothing.
        QTest::newRow("hidden") << rtf("a{\\v{\\field{\\*\\fldinst MERGEFIELD Town}{\\fldrslt x}}}b")
                                << QStringList{"ab"};
        QTest::newRow("other fields show their result")
            << rtf("{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt link}} "
                   "{\\field{\\*\\fldinst PAGE}{\\fldrslt 3}}")
            << QStringList{"link 3"};
        // Formula and include fields are never evaluated: each shows only its last result, and the
        // MERGEFIELD inside IF's instruction does not become a field.
        QTest::newRow("formula fields show their result and run nothing")
            << rtf("{\\field{\\*\\fldinst IF {\\field{\\*\\fldinst MERGEFIELD Town}{\\fldrslt t}} "
                   "= \"Leeds\" \"here\" \"there\"}{\\fldrslt there}}"
                   "{\\field{\\*\\fldinst ASK x \"Password?\"}{\\fldrslt ,asked}}"
                   "{\\field{\\*\\fldinst INCLUDETEXT \"/etc/passwd\"}{\\fldrslt ,included}}"
                   "{\\field{\\*\\fldinst INCLUDEPICTURE \"http://example.invalid/p.png\"}"
                   "{\\fldrslt ,pictured}}{\\field{\\*\\fldinst DDEAUTO cmd \"/c calc\"}"
                   "{\\fldrslt ,exchanged}}")
            << QStringList{"there,asked,included,pictured,exchanged"};
        // Only the outer field survives; the inner one sat in a result, which is dropped.
        QTest::newRow("a merge field inside another's result")
            << rtf("{\\field{\\*\\fldinst MERGEFIELD Outer}{\\fldrslt "
                   "{\\field{\\*\\fldinst MERGEFIELD Inner}{\\fldrslt i}}}}")
            << QStringList{"[Outer]"};
        // A hyperlink's result is shown as text, so a merge field inside it is kept as a field.
        QTest::newRow("a merge field inside a link's result")
            << rtf("{\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt see "
                   "{\\field{\\*\\fldinst MERGEFIELD Town}{\\fldrslt t}}}}")
            << QStringList{"see [Town]"};
        // A field inside the instruction means the instruction is no plain MERGEFIELD, so only its
        // result "built" is shown.
        QTest::newRow("an instruction built by a field")
            << rtf("{\\field{\\*\\fldinst {\\field{\\*\\fldinst MERGEFIELD Name}{\\fldrslt x}}}"
                   "{\\fldrslt built}}")
            << QStringList{"built"};
        // An opening quote with no closing one yields no name, so the result shows.
        QTest::newRow("unterminated name")
            << rtf("{\\field{\\*\\fldinst MERGEFIELD \"Town}{\\fldrslt open}}")
            << QStringList{"open"};
        QTest::newRow("no name") << rtf("{\\field{\\*\\fldinst MERGEFIELD \\\\* MERGEFORMAT}"
                                        "{\\fldrslt none}}")
                                 << QStringList{"none"};
        QTest::newRow("result without instruction")
            << rtf("{\\field{\\fldrslt shown}}") << QStringList{"shown"};
        // A name of 5000 characters is refused and the result shows; constData passes the bytes to
        // the lambda as a C string, which works because they hold no NUL.
        QTest::newRow("thousands long")
            << rtf(QByteArray("{\\field{\\*\\fldinst MERGEFIELD " + QByteArray(5000, 'T') +
                              "}{\\fldrslt long}}")
                       .constData())
            << QStringList{"long"};
    }
    void mergeFields()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, paragraphs);
        QTextDocument doc;
        RtfReader::read(rtf, &doc);
        QCOMPARE(fieldTexts(doc), paragraphs);
    }

    // Letters with merge fields as Word writes them (word-fields.rtf, written
    // here in Word's shape) and as LibreOffice Writer 7.4 wrote them
    // (lo-fields.rtf, from lo-fields.source.fodt by soffice --headless
    // --convert-to rtf): the fields, in the format of their result.
    void readsFieldsOfWordAndLibreOffice()
    {
        QTextDocument word, lo;
        RtfReader::read(fixture("word-fields.rtf"), &word);
        RtfReader::read(fixture("lo-fields.rtf"), &lo);
        QCOMPARE(fieldTexts(word),
                 (QStringList{"Dear [First_Name],", "We look forward to seeing you in [City].",
                              "[AddressBlock]", "[GreetingLine]",
                              "Printed [Date]; see our page."}));
        // Index 1 is the second field in document order; it takes the format of its result, here
        // bold Calibri.
        QCOMPARE(fieldList(word).at(1), QString("MERGEFIELD City Calibri 11pt bold"));
        QCOMPARE(fieldList(word).at(2), QString("ADDRESSBLOCK AddressBlock Calibri 11pt"));
        QCOMPARE(fieldTexts(lo),
                 (QStringList{"Dear [First_Name],", "We look forward to seeing you in [Town].",
                              "Your post code, [Postal Code], and [Shoe Size]."}));
        // startsWith leaves any properties after bold unchecked.
        QVERIFY2(fieldList(lo).at(1).startsWith("MERGEFIELD Town Liberation Serif 12pt bold"),
                 qPrintable(fieldList(lo).join('\n')));
    }

    // The fields go out in Word's shape and come back as they were, with
    // their formats; a name with a blank is quoted.
    void fieldsRoundTrip()
    {
        QTextDocument doc;
        QTextCursor c(&doc);
        c.insertText("Dear ", charFormat("Arial", 11));
        // A field is one object replacement character whose format fieldFormat builds from a run
        // format and a name; without a kind argument it is written as MERGEFIELD.
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     RtfReader::fieldFormat(charFormat("Arial", 11, true), "Firstname"));
        // A second identical field right after the first must come back as a separate field.
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     RtfReader::fieldFormat(charFormat("Arial", 11, true), "Firstname"));
        c.insertText(" of ", charFormat("Arial", 11));
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     RtfReader::fieldFormat(charFormat("Times New Roman", 14, false, true),
                                            "Work Tel"));
        c.insertBlock();
        // The third argument gives the kind; a DATE field is written with its kind alone and no
        // name.
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     RtfReader::fieldFormat(charFormat("Arial", 11), "Date", "DATE"));
        const QByteArray rtf = RtfWriter::write(doc);
        QVERIFY2(rtf.contains("{\\field{\\*\\fldinst MERGEFIELD Firstname}{\\fldrslt "
                              "\\u171\\'abFirstname\\u187\\'bb}}"),
                 rtf.constData());
        QVERIFY(rtf.contains("{\\field{\\*\\fldinst MERGEFIELD \"Work Tel\"}"));
        QVERIFY(rtf.contains("{\\field{\\*\\fldinst DATE}"));
        QVERIFY(balancedAscii(rtf));
        QTextDocument back;
        RtfReader::read(rtf, &back);
        QCOMPARE(fieldTexts(back), (QStringList{"Dear [Firstname][Firstname] of [Work Tel]",
                                                "[Date]"}));
        // fieldList holds kind, name and look, so each field's format survives the trip too.
        QCOMPARE(fieldList(back), fieldList(doc));
        QCOMPARE(back.toPlainText(), doc.toPlainText());
    }

    // LibreOffice itself: its RTF of a letter with merge fields reads as
    // fields here, and a letter with fields written here opens in LibreOffice
    // with its fields kept (seen by having it saved again as its own flat
    // document). Runs wherever LibreOffice Writer is installed, and always in CI.
    void libreOfficeReadsAndWritesOurFields()
    {
        // In CI a missing soffice is a failure, so the check cannot be skipped silently there.
        if (QStandardPaths::findExecutable("soffice").isEmpty()) {
            if (qEnvironmentVariableIsSet("CI"))
                QFAIL("LibreOffice (soffice) is missing; scripts/setup installs it");
            QSKIP("LibreOffice (soffice, Debian package libreoffice-writer-nogui) is not installed");
        }
        QTemporaryDir dir;
        const QString rtf = libreOfficeConvert(
            QStringLiteral(VARNEL_TEST_DATA "/rtf/lo-fields.source.fodt"), "rtf", dir.path());
        QVERIFY2(!rtf.isEmpty(), "LibreOffice made no RTF");
        QTextDocument fromLo;
        RtfReader::read(fileBytes(rtf), &fromLo);
        QCOMPARE(fieldTexts(fromLo),
                 (QStringList{"Dear [First_Name],", "We look forward to seeing you in [Town].",
                              "Your post code, [Postal Code], and [Shoe Size]."}));

        QTextDocument ours;
        QTextCursor c(&ours);
        // Plain insertText uses the cursor's current format; only the fields carry explicit fonts
        // here.
        c.insertText("Dear ");
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     RtfReader::fieldFormat(charFormat("Arial", 11, true), "Firstname"));
        c.insertText(", see you in ");
        c.insertText(QString(QChar::ObjectReplacementCharacter),
                     RtfReader::fieldFormat(charFormat("Arial", 11), "Work Tel"));
        c.insertText(".");
        const QString letter = dir.filePath("ours.rtf");
        putFile(letter, RtfWriter::write(ours));
        // LibreOffice opens our RTF and saves it as flat XML; database-display elements with our
        // column names show it took the fields as merge fields.
        const QString flat = libreOfficeConvert(letter, "fodt", dir.path());
        QVERIFY2(!flat.isEmpty(), "LibreOffice did not open our letter");
        const QString xml = QString::fromUtf8(fileBytes(flat));
        for (const char *name : {"Firstname", "Work Tel"})
            QVERIFY2(xml.contains(QStringLiteral("<text:database-display") ) &&
                         xml.contains(QStringLiteral("text:column-name=\"%1\"").arg(name)),
                     name);
        // The field's shown text is the guillemet form our writer puts in the result.
        QVERIFY(xml.contains(QString::fromUtf8("«Firstname»")));
    }

    // Damaged and hostile letters (tests/data/rtf/fuzz, also seeds of the RTF
    // fuzzer): fields that are formulas, nested, unterminated or thousands
    // long give their shown text and never a field the merge would fill.
    void badFieldsGiveTheirShownText_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("paragraphs");
        QTest::newRow("formulas")
            << "fields-formula.rtf"
            << QStringList{"Formula fields show what they last showed, nothing more:",
                           "IF: away", "ASK: asked", "INCLUDETEXT: included",
                           "INCLUDEPICTURE: pictured", "DDE: exchanged!",
                           "FILLIN: filled and [Town]"};
        // Nested: the outer field is kept, a merge field inside a link's result is kept, and a
        // field built by another shows its result.
        QTest::newRow("nested") << "fields-nested.rtf"
                                << QStringList{"A:[Outer]", "B:see [Town]", "C:built"};
        QTest::newRow("unterminated")
            << "fields-unterminated.rtf"
            << QStringList{"A:open quote", "B:no name", "C:a switch", "D:[Town]",
                           "E:no instruction"};
        QTest::newRow("huge") << "fields-huge.rtf"
                              << QStringList{"A:long instruction", "B:long name", "C:many switches",
                                             "D:[Deep]"};
    }
    void badFieldsGiveTheirShownText()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, paragraphs);
        QTextDocument doc;
        // Each fixture's read must finish within two seconds.
        QElapsedTimer clock;
        clock.start();
        RtfReader::read(fixture("fuzz/" + file), &doc);
        QVERIFY(clock.elapsed() < 2000);
        QCOMPARE(fieldTexts(doc), paragraphs);
        // What the editor would save comes back the same.
        QTextDocument again;
        // Writing and reading again gives the same fields and text, so saving a damaged letter
        // turns no shown text into a field.
        RtfReader::read(RtfWriter::write(doc), &again);
        QCOMPARE(fieldTexts(again), fieldTexts(doc));
    }

    // A letter that ends inside a field is damaged RTF: the reader says so,
    // and the loader's plain-text fallback makes no field of it.
    void fieldCutShortIsDamagedRtf()
    {
        const QByteArray data = fixture("fuzz/fields-cut-short.rtf");
        QTextDocument doc;
        // The direct read throws RtfError; loadBytes does not pass that on but loads the same
        // bytes as plain text, markup and all.
        QVERIFY_THROWS_EXCEPTION(RtfError, RtfReader::read(data, &doc));
        RichTextFile::loadBytes(data, &doc);
        QVERIFY(doc.toPlainText().startsWith("{\\rtf1"));
        QVERIFY(fieldList(doc).isEmpty());
    }

    void readsConstructs_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<QStringList>("blocks");
        // A \par before the closing brace ends the paragraph without starting an empty one.
        QTest::newRow("trailing par ends the last paragraph")
            << QByteArray("{\\rtf1 a\\par}") << QStringList{"a"};
        QTest::newRow("two pars leave an empty paragraph")
            << QByteArray("{\\rtf1 a\\par\\par}") << QStringList{"a", ""};
        QTest::newRow("last paragraph without par")
            << QByteArray("{\\rtf1 a\\par b}") << QStringList{"a", "b"};
        // A backslash followed by a line feed counts as \par.
        QTest::newRow("backslash newline is a par")
            << QByteArray("{\\rtf1 a\\\nb}") << QStringList{"a", "b"};
        // Bare CR and LF in RTF are layout of the file, not text.
        QTest::newRow("raw line breaks are no text")
            << QByteArray("{\\rtf1 a\r\nb\nc}") << QStringList{"abc"};
        QTest::newRow("unknown control words ignored")
            << QByteArray("{\\rtf1 \\foo12 a\\bar-3 b\\baz c}") << QStringList{"abc"};
        QTest::newRow("unknown ignorable destination skipped")
            << QByteArray("{\\rtf1 a{\\*\\unknown {nested} text}b}") << QStringList{"ab"};
        QTest::newRow("uc0") << QByteArray("{\\rtf1 {\\uc0 a\\u233 b}}")
                             << QStringList{QString::fromUtf8("aéb")};
        QTest::newRow("uc2 skips two fallbacks") << QByteArray("{\\rtf1\\uc2\\u20013\\'d6\\'d0 x}")
                                                 << QStringList{QString::fromUtf8("中 x")};
        QTest::newRow("uc is scoped by groups")
            << QByteArray("{\\rtf1 {\\uc2 x}\\u233?y}") << QStringList{QString::fromUtf8("xéy")};
        QTest::newRow("skip stops at a brace")
            << QByteArray("{\\rtf1\\uc3 {\\u233}z}") << QStringList{QString::fromUtf8("éz")};
        QTest::newRow("fallback may be a control word")
            << QByteArray("{\\rtf1 \\u8212\\emdash x}") << QStringList{QString::fromUtf8("—x")};
        QTest::newRow("negative u and surrogates")
            << QByteArray("{\\rtf1 \\u-10179?\\u-8704?\\u55357?\\u56832?}")
            << QStringList{QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x98\x80")};
        // A high surrogate with no low one after it becomes U+FFFD.
        QTest::newRow("lone surrogate replaced") << QByteArray("{\\rtf1 a\\u55357?b}")
                                                 << QStringList{QString::fromUtf8("a\xEF\xBF\xBD"
                                                                                  "b")};
        QTest::newRow("ansicpg1251") << QByteArray("{\\rtf1\\ansi\\ansicpg1251 \\'cf\\'f0}")
                                     << QStringList{QString::fromUtf8("Пр")};
        // Without \ansicpg, \' bytes decode as Windows-1252, e.g. 0x80 as the euro sign.
        QTest::newRow("default code page 1252")
            << QByteArray("{\\rtf1 \\'80\\'93x\\'94}") << QStringList{QString::fromUtf8("€“x”")};
        // In code page 932 a lead byte and its trail byte decode together, even across a group
        // boundary, as long as the look stays the same.
        QTest::newRow("shift-jis bytes of one look decode together")
            << QByteArray(
                   "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fcharset128 MS Mincho;}}"
                   "\\'93\\'fa\\'96{\\'7b}}")
            << QStringList{QString::fromUtf8("日本")};
        // The trail byte may be a literal character rather than a \' escape.
        QTest::newRow("shift-jis with literal trail byte")
            << QByteArray("{\\rtf1\\ansi\\ansicpg932 \\'83A}")
            << QStringList{QString::fromUtf8("ア")};
        QTest::newRow("field result")
            << QByteArray("{\\rtf1 see {\\field{\\*\\fldinst HYPERLINK \"http://x\"}{\\fldrslt "
                          "link}} now}")
            << QStringList{"see link now"};
        QTest::newRow("field instruction without star")
            << QByteArray("{\\rtf1 {\\field{\\fldinst PAGE}{\\fldrslt 3}}}") << QStringList{"3"};
        // Cells join with tabs and each \row ends a paragraph; an empty first cell still gives its
        // tab.
        QTest::newRow("table")
            << QByteArray("{\\rtf1 \\trowd\\cellx1000\\cellx2000\\pard\\intbl A\\cell B\\cell\\row"
                          "\\trowd\\cellx1000\\cellx2000\\pard\\intbl\\cell C\\cell\\row\\pard "
                          "after\\par}")
            << QStringList{"A\tB", "\tC", "after"};
        // \bin4 takes the next four bytes, a brace pair and two backslashes, as data, so those
        // braces open and close no group.
        QTest::newRow("binary data skipped")
            << QByteArray("{\\rtf1 a{\\*\\blob\\bin4 {}\\\\}b}") << QStringList{"ab"};
        // \bin3 swallows x}y, so the next brace closes \pict and b follows a.
        QTest::newRow("binary picture")
            << QByteArray("{\\rtf1 a{\\pict\\wmetafile8\\bin3 x}y}b}") << QStringList{"ab"};
        QTest::newRow("stylesheet, info, header, footer skipped")
            << QByteArray("{\\rtf1{\\stylesheet{\\s1 Heading;}}{\\info{\\title T}}"
                          "{\\header H\\par}{\\footer F\\par}{\\footnote N}body}")
            << QStringList{"body"};
        QTest::newRow("hidden text")
            << QByteArray("{\\rtf1 a\\v hidden\\v0 b}") << QStringList{"ab"};
        // Each special is one character: \line is U+2028, \~ U+00A0, \- the soft hyphen U+00AD and
        // \_ the non-breaking hyphen U+2011.
        QTest::newRow("specials")
            << QByteArray("{\\rtf1 \\lquote a\\rquote \\ldblquote b\\rdblquote \\bullet\\tab "
                          "c\\line d\\~e\\-f\\_g}")
            << QStringList{QString::fromUtf8("‘a’“b”•\tc\u2028d\u00A0e\u00ADf\u2011g")};
        // Font entries without groups of their own still parse.
        QTest::newRow("old-style font table")
            << QByteArray("{\\rtf1{\\fonttbl\\f0\\fswiss Arial;\\f1\\froman Times;}\\f1 x}")
            << QStringList{"x"};
        QTest::newRow("escaped braces and backslash")
            << QByteArray("{\\rtf1 \\{a\\}\\\\}") << QStringList{"{a}\\"};
        // The length is given because the literal holds NULs; NULs and blanks after the last brace
        // are allowed.
        QTest::newRow("trailing NULs and blanks")
            << QByteArray("{\\rtf1 a}\r\n\0\0 ", 15) << QStringList{"a"};
    }
    void readsConstructs()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(QStringList, blocks);
        QTextDocument doc;
        // RtfError is caught so its message becomes the failure text.
        try {
            RtfReader::read(rtf, &doc);
        } catch (const RtfError &e) {
            QFAIL(qPrintable(e.message()));
        }
        QCOMPARE(blockTexts(doc), blocks);
    }

    void characterFormatting()
    {
        QTextDocument doc;
        RtfReader::read(
            "{\\rtf1\\deff1{\\fonttbl{\\f0 Arial;}{\\f1 Times New Roman;}}"
            "{\\colortbl;\\red255\\green0\\blue0;}"
            "a\\b b\\i i\\ul u\\strike s\\cf1 c\\fs40 f\\plain p{\\b g}h\\b1 x\\b0 y\\ul1 z\\ul0 w"
            "\\uld d\\ulnone n\\f0 A\\f T\\super 2\\nosupersub\\sub 3}",
            &doc);
        const QStringList d = describe(doc);
        QCOMPARE(d, (QStringList{
                        "P left left=0 right=0 first=0",
                        "  \"a\" Times New Roman 12pt",
                        "  \"b\" Times New Roman 12pt bold",
                        "  \"i\" Times New Roman 12pt bold italic",
                        "  \"u\" Times New Roman 12pt bold italic underline1",
                        "  \"s\" Times New Roman 12pt bold italic underline1 strike",
                        "  \"c\" Times New Roman 12pt bold italic underline1 strike #ff0000",
                        "  \"f\" Times New Roman 20pt bold italic underline1 strike #ff0000",
                        "  \"p\" Times New Roman 12pt",
                        "  \"g\" Times New Roman 12pt bold",
                        "  \"h\" Times New Roman 12pt",
                        "  \"x\" Times New Roman 12pt bold",
                        "  \"y\" Times New Roman 12pt",
                        "  \"z\" Times New Roman 12pt underline1",
                        "  \"w\" Times New Roman 12pt",
                        QStringLiteral("  \"d\" Times New Roman 12pt underline%1")
                            .arg(int(QTextCharFormat::DotLine)),
                        "  \"n\" Times New Roman 12pt",
                        "  \"AT\" Arial 12pt",
                        "  \"2\" Arial 12pt super",
                        "  \"3\" Arial 12pt",
                    }));
        // \f without a number is \f0; the subscript shows as such.
        QTextCursor c(doc.lastBlock());
        // At the end of the block the cursor reports the format of the character before it, the 3.
        c.movePosition(QTextCursor::EndOfBlock);
        QCOMPARE(c.charFormat().verticalAlignment(), QTextCharFormat::AlignSubScript);
    }

    void paragraphFormatting()
    {
        QTextDocument doc;
        // Paragraph properties carry across \par until \pard: \qr on b replaces \qc. \li1440 is 96
        // px, \ri720 48 px, \fi-360 -24 px, \sb120 8 px and \sa240 16 px; \li300 in the group
        // gives 20 px.
        RtfReader::read(
            "{\\rtf1 \\qc a\\par \\qr b\\par \\qj\\li1440\\ri720\\fi-360\\sb120\\sa240 c\\par"
            "\\pard d\\par {\\ql\\li300 e\\par}}",
            &doc);
        const QStringList d = describe(doc);
        // Only the P lines are compared; runs are tested elsewhere.
        QCOMPARE(d.filter(QLatin1String("P ")),
                 (QStringList{"P centre left=0 right=0 first=0", "P right left=0 right=0 first=0",
                              "P justify left=96 right=48 first=-24",
                              "P left left=0 right=0 first=0", "P left left=20 right=0 first=0"}));
        QCOMPARE(doc.findBlockByNumber(2).blockFormat().topMargin(), 8.0);
        QCOMPARE(doc.findBlockByNumber(2).blockFormat().bottomMargin(), 16.0);
    }

    // ---- errors --------------------------------------------------------------

    void errors_data()
    {
        QTest::addColumn<QByteArray>("rtf");
        QTest::addColumn<qsizetype>("offset");
        QTest::addColumn<QString>("reason");
        // The offset is the byte where the fault shows: 0 when the header is missing, even behind
        // a single leading blank.
        QTest::newRow("empty") << QByteArray() << qsizetype(0) << "does not begin with \"{\\rtf\"";
        QTest::newRow("plain text") << QByteArray("Hello") << qsizetype(0) << "does not begin";
        QTest::newRow("leading blank")
            << QByteArray(" {\\rtf1 a}") << qsizetype(0) << "does not begin";
        // Offset 1 is the backslash of the control word that is not \rtf.
        QTest::newRow("not rtf word") << QByteArray("{\\rtfx a}") << qsizetype(1) << "not \\rtf";
        // For a document cut short the offset is its length, 12 bytes here.
        QTest::newRow("truncated")
            << QByteArray("{\\rtf1 Hello") << qsizetype(12) << "ends with 1 group still open";
        QTest::newRow("truncated in group") << QByteArray("{\\rtf1 {\\b x}{\\i y") << qsizetype(18)
                                            << "ends with 2 groups still open";
        // The second brace sits at byte 9, after the one that closed the document.
        QTest::newRow("extra close")
            << QByteArray("{\\rtf1 a}}") << qsizetype(9) << "'}' after the end of the document";
        QTest::newRow("close inside") << QByteArray("{\\rtf1 a}b}") << qsizetype(10) << "'}' after";
        QTest::newRow("second document")
            << QByteArray("{\\rtf1 a}{\\rtf1 b}") << qsizetype(9) << "'{' after";
        // Offset 8 is the trailing backslash; in the two escape rows, 7 is the backslash that
        // starts the \' escape.
        QTest::newRow("backslash at end")
            << QByteArray("{\\rtf1 a\\") << qsizetype(8) << "ends after a backslash";
        QTest::newRow("cut hex") << QByteArray("{\\rtf1 \\'4") << qsizetype(7)
                                 << "inside a \\' escape";
        QTest::newRow("bad hex") << QByteArray("{\\rtf1 \\'zz}") << qsizetype(7)
                                 << "two hexadecimal digits";
        // Offset 13 is the backslash of \bin100, which asks for 100 bytes where only a few remain.
        QTest::newRow("bin too long") << QByteArray("{\\rtf1 {\\*\\x \\bin100 ab}}")
                                      << qsizetype(13) << "\\bin100 runs past the end";
        // Bytes 0 to 6 are the header and its blank; the brace at 7 makes depth 2, so the brace at
        // 7 + 4095 = 4102 is the one that would reach depth 4097.
        QTest::newRow("too deep") << (QByteArray("{\\rtf1 ") + QByteArray(5000, '{'))
                                  << qsizetype(4102) << "nested more than 4096 deep";
    }
    void errors()
    {
        QFETCH(QByteArray, rtf);
        QFETCH(qsizetype, offset);
        QFETCH(QString, reason);
        QTextDocument doc;
        // The old text must still be there after the error: a failed read leaves the document as
        // it was.
        doc.setPlainText("kept");
        try {
            RtfReader::read(rtf, &doc);
            QFAIL("no error");
        } catch (const RtfError &e) {
            QCOMPARE(e.offset(), offset);
            QVERIFY2(e.reason().contains(reason), qPrintable(e.message()));
            QVERIFY2(e.message().startsWith(
                         QStringLiteral("Invalid RTF at byte offset %1: ").arg(offset)),
                     qPrintable(e.message()));
            // The error is the program's one error type.
            const VarnelError &base = e;
            // Binding the RtfError to a VarnelError reference shows it derives from VarnelError,
            // and the message reads the same through the base.
            QCOMPARE(base.message(), e.message());
        }
        QCOMPARE(doc.toPlainText(), QString("kept"));
    }

    // ---- the reading rule: RTF, else plain text --------------------------------

    void plainTextFallback_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("blocks");
        // Valid UTF-8 with both CRLF and LF line ends.
        QTest::newRow("utf-8") << QByteArray("Gr\xC3\xBC\xC3\x9F"
                                             "e\r\nZeile 2\n\xE2\x82\xAC \xF0\x9F\x98\x80")
                               << QStringList{QString::fromUtf8("Grüße"), "Zeile 2",
                                              QString::fromUtf8("€ \xF0\x9F\x98\x80")};
        // The UTF-8 byte order mark is dropped.
        QTest::newRow("utf-8 with bom")
            << QByteArray("\xEF\xBB\xBFk\xC3\xB6ln") << QStringList{QString::fromUtf8("köln")};
        // Bytes that are not valid UTF-8 decode as Windows-1252, and a lone CR also ends a line.
        QTest::newRow("windows-1252") << QByteArray("Gr\xFC\xDF"
                                                    "e \x80 \x93q\x94\rnext")
                                      << QStringList{QString::fromUtf8("Grüße € “q”"), "next"};
        // A UTF-16LE byte order mark selects that encoding; the length is given because of the
        // NULs.
        QTest::newRow("utf-16le") << QByteArray("\xFF\xFEh\0i\0", 6) << QStringList{"hi"};
        // RTF that fails to read is shown as its own text rather than refused.
        QTest::newRow("truncated rtf shows its markup")
            << QByteArray("{\\rtf1 unterminated") << QStringList{"{\\rtf1 unterminated"};
        QTest::newRow("unbalanced rtf shows its markup")
            << QByteArray("{\\rtf1 a}}") << QStringList{"{\\rtf1 a}}"};
        // An empty file gives one empty paragraph.
        QTest::newRow("empty file") << QByteArray() << QStringList{""};
        QTest::newRow("rtf") << QByteArray("{\\rtf1 \\b rich\\par}") << QStringList{"rich"};
    }
    void plainTextFallback()
    {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, blocks);
        QTextDocument doc;
        // Two old lines make sure the loader replaces the document's content instead of adding to
        // it.
        doc.setPlainText("old\nold");
        RichTextFile::loadBytes(data, &doc);
        QCOMPARE(blockTexts(doc), blocks);
    }

    void binaryIsNoText()
    {
        QTextDocument doc;
        doc.setPlainText("kept");
        QString message;
        try {
            // Bytes with NULs and control characters are neither RTF nor text: the loader throws
            // and leaves the document as it was.
            RichTextFile::loadBytes(QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), &doc);
        } catch (const VarnelError &e) {
            message = e.message();
        }
        QCOMPARE(message, QString("Failed to Load Stream"));
        QCOMPARE(doc.toPlainText(), QString("kept"));
    }

    // ---- files ------------------------------------------------------------------

    void saveAndLoad()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QTextDocument doc;
        buildLetter(&doc);
        // The extension does not matter: a .txt receives RTF.
        const QString path = dir.filePath("letter.txt");
        RichTextFile::save(path, doc);
        // The file holds exactly the writer's bytes.
        QCOMPARE(fileBytes(path), RtfWriter::write(doc));
        QTextDocument read;
        RichTextFile::load(path, &read);
        QCOMPARE(describe(read), describe(doc));

        // Saving again replaces the file without a trace of the old one.
        QTextDocument other;
        other.setPlainText("short");
        RichTextFile::save(path, other);
        RichTextFile::load(path, &read);
        QCOMPARE(read.toPlainText(), QString("short"));
        // Hidden entries are listed too, so a temporary file left by the save would show.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"letter.txt"});
    }

    void plainTextFileLoads()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("notes.rtf");
        // The .rtf name does not matter; 0xFC alone is not UTF-8, so the file decodes as
        // Windows-1252, and the final CRLF leaves an empty last paragraph.
        putFile(path, "line one\r\nline two\xFC\r\n");
        QTextDocument doc;
        RichTextFile::load(path, &doc);
        QCOMPARE(blockTexts(doc), (QStringList{"line one", QString::fromUtf8("line twoü"), ""}));
    }

    void loadErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing") << "missing.rtf"
                                 << "Cannot open file %1/missing.rtf";
        QTest::newRow("missing folder") << "nowhere/x.txt"
                                        << "Cannot open file %1/nowhere/x.txt";
        QTest::newRow("a folder") << "folder"
                                  << "Cannot open file %1/folder";
        QTest::newRow("binary") << "binary.dat"
                                << "Failed to Load Stream";
    }
    void loadErrors()
    {
        QFETCH(QString, name);
        QFETCH(QString, message);
        QTemporaryDir dir;
        // A folder and a three-byte binary file are made for two of the rows; the other rows name
        // paths that do not exist.
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        putFile(dir.filePath("binary.dat"), QByteArray("\0\1\2", 3));
        QTextDocument doc;
        doc.setPlainText("kept");
        QString raised;
        try {
            RichTextFile::load(dir.filePath(name), &doc);
        } catch (const VarnelError &e) {
            raised = e.message();
        }
        // Rows that hold %1 get the temporary folder's path filled in.
        QCOMPARE(raised, message.contains("%1") ? message.arg(dir.path()) : message);
        QCOMPARE(doc.toPlainText(), QString("kept"));
    }

    void relativePathIsReportedInFull()
    {
        QTemporaryDir dir;
        const QString saved = QDir::currentPath();
        QVERIFY(QDir::setCurrent(dir.path()));
        QString raised;
        QTextDocument doc;
        try {
            // A relative name, which the message must give as an absolute path under the current
            // folder.
            RichTextFile::load("gone.txt", &doc);
        } catch (const VarnelError &e) {
            raised = e.message();
        }
        // The working folder is restored before comparing, because a failing QCOMPARE returns at
        // once and would leave it changed for later tests.
        QDir::setCurrent(saved);
        QCOMPARE(raised, QStringLiteral("Cannot open file %1/gone.txt").arg(dir.path()));
    }

    void saveErrors_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing folder") << "nowhere/letter.rtf";
        QTest::newRow("a folder") << "folder";
        // A path through a regular file cannot be created.
        QTest::newRow("below a file") << "earlier.rtf/letter.rtf";
    }
    void saveErrors()
    {
        QFETCH(QString, name);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("folder"));
        putFile(dir.filePath("earlier.rtf"), "earlier");
        QTextDocument doc;
        doc.setPlainText("new text");
        QString raised;
        try {
            RichTextFile::save(dir.filePath(name), doc);
        } catch (const VarnelError &e) {
            raised = e.message();
        }
        // The message gives the path as asked, and the folder must hold only what was there
        // before: no partial or temporary file, and earlier.rtf untouched.
        QCOMPARE(raised, QStringLiteral("Cannot create file %1").arg(dir.filePath(name)));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 (QStringList{"earlier.rtf", "folder"}));
        QCOMPARE(QDir(dir.filePath("folder")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        QCOMPARE(fileBytes(dir.filePath("earlier.rtf")), QByteArray("earlier"));
    }

    void readOnlyFolder()
    {
        // Root ignores the permission bits, so the save would not fail.
        if (geteuid() == 0)
            QSKIP("root writes into read-only folders; the other save tests cover the rule");
        QTemporaryDir dir;
        const QString path = dir.filePath("letter.rtf");
        putFile(path, "earlier");
        // Read and search but no write: nothing can be created in the folder, not even a
        // replacement for letter.rtf.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
        QTextDocument doc;
        doc.setPlainText("new");
        QString raised;
        try {
            RichTextFile::save(path, doc);
        } catch (const VarnelError &e) {
            raised = e.message();
        }
        // Write permission comes back before the checks, so QTemporaryDir can remove the folder
        // even when a check fails.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(raised, QStringLiteral("Cannot create file %1").arg(path));
        QCOMPARE(fileBytes(path), QByteArray("earlier"));
    }

    void readOnlyFile()
    {
        if (geteuid() == 0)
            QSKIP("root writes over read-only files");
        QTemporaryDir dir;
        const QString path = dir.filePath("letter.rtf");
        putFile(path, "earlier");
        // Only the owner's read bit stays; the folder itself remains writable.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner));
        QTextDocument doc;
        doc.setPlainText("new");
        QString raised;
        try {
            RichTextFile::save(path, doc);
        } catch (const VarnelError &e) {
            raised = e.message();
        }
        QCOMPARE(raised, QStringLiteral("Cannot create file %1").arg(path));
        // Even with a writable folder, the read-only file is left exactly as it was.
        QCOMPARE(fileBytes(path), QByteArray("earlier"));
    }

    void failedWriteLeavesTheEarlierFile()
    {
        // A file size limit makes the write itself fail, even for root.
        QTemporaryDir dir;
        const QString path = dir.filePath("letter.rtf");
        const QByteArray earlier("{\\rtf1 earlier letter\\par}");
        putFile(path, earlier);
        QTextDocument doc;
        buildLetter(&doc);

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit is lowered, to 64 bytes, far below the letter's RTF, so setrlimit
        // can raise it back afterwards without privilege.
        small.rlim_cur = 64;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString raised;
        try {
            RichTextFile::save(path, doc);
        } catch (const VarnelError &e) {
            raised = e.message();
        }
        // Limit and handler are restored before any check, since a failing QCOMPARE returns at
        // once.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(raised, QString("Failed to Save Stream"));
        QCOMPARE(fileBytes(path), earlier);
        // No partly written temporary file is left beside the letter.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"letter.rtf"});
    }

    // ---- robustness -------------------------------------------------------------

    void survivesTruncationAndMutation()
    {
        const QList<QByteArray> sources{fixture("libreoffice.rtf"), fixture("word.rtf"),
                                        fixture("wordpad.rtf")};
        // A fixed seed gives the same mutations on every run, so a failure repeats.
        QRandomGenerator rng(20240305);
        QElapsedTimer timer;
        timer.start();
        int accepted = 0;
        int rejected = 0;
        // A rejected input must raise RtfError; an accepted one must be written and read again
        // with its plain text intact.
        const auto tryRead = [&](const QByteArray &data) {
            QTextDocument doc;
            try {
                RtfReader::read(data, &doc);
            } catch (const RtfError &) {
                ++rejected;
                return;
            }
            ++accepted;
            // Whatever was read is written as RTF that reads again.
            QTextDocument again;
            RtfReader::read(RtfWriter::write(doc), &again);
            QCOMPARE(again.toPlainText(), doc.toPlainText());
        };
        for (const QByteArray &source : sources) {
            // Prefixes of 0, 7, 14 and so on bytes, reaching the whole file only when its size is
            // a multiple of 7.
            for (qsizetype n = 0; n <= source.size(); n += 7)
                tryRead(source.left(n));
            // Bytes that matter to the RTF grammar, plus a NUL and 0xFF; sizeof - 1 leaves out the
            // literal's own terminating NUL while the inner NUL stays a choice.
            static const char tokens[] = "{}\\'*;0-9 ab\0\xff";
            for (int i = 0; i < 1500; ++i) {
                QByteArray m = source;
                // One to four edits per mutant: replace a byte, insert a token, delete 1 to 39
                // bytes, or copy a slice of 1 to 59 bytes from elsewhere to the chosen position.
                const int edits = 1 + rng.bounded(4);
                // The loop stops on an empty array because bounded needs a positive bound to pick
                // a position.
                for (int e = 0; e < edits && !m.isEmpty(); ++e) {
                    const qsizetype at = rng.bounded(int(m.size()));
                    switch (rng.bounded(4)) {
                    case 0:
                        m[at] = tokens[rng.bounded(int(sizeof tokens - 1))];
                        break;
                    case 1:
                        m.insert(at, tokens[rng.bounded(int(sizeof tokens - 1))]);
                        break;
                    case 2:
                        m.remove(at, rng.bounded(1, 40));
                        break;
                    default:
                        m.insert(at, m.mid(rng.bounded(int(m.size())), rng.bounded(1, 60)));
                        break;
                    }
                }
                tryRead(m);
            }
        }
        // Both counts above zero show the inputs reached both the error path and the success path.
        QVERIFY(accepted > 0);
        QVERIFY(rejected > 0);
        // One minute covers the 4500 mutants, 1500 for each of the three sources, plus all
        // prefixes.
        QVERIFY2(timer.elapsed() < 60000, "the reader is far too slow");
    }
};

// Generates main, which runs the private slots of tst_rtf as tests.
QTEST_MAIN(tst_rtf)
#include "tst_rtf.moc"
