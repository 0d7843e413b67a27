#include "TestSupport.h"

#include "app/HomeGrid.h"
#include "platform/ProgramFolder.h"
#include "platform/Translations.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <QtTest>

// The translation template the build makes, against the texts the program
// shows: a text on a window that the template does not hold is one a
// translator could never translate.
namespace {

struct Template
{
    QSet<QString> sources;
    QStringList templateSources; // each message's source, as it stands
    int translated = 0;
    QString error;
};

Template readTemplate()
{
    Template t;
    QFile file(QStringLiteral(VARNEL_TS_TEMPLATE));
    if (!file.open(QIODevice::ReadOnly)) {
        t.error = file.fileName() + ": " + file.errorString();
        return t;
    }
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source")) {
            const QString source = xml.readElementText();
            t.sources << source;
            t.templateSources << source;
            // A hint in two parts, "short|long", shows either part.
            if (source.contains('|'))
                for (const QString &part : source.split('|'))
                    t.sources << part;
        }
        else if (xml.name() == QLatin1String("translation") &&
                 !xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed().isEmpty())
            ++t.translated;
    }
    if (xml.hasError())
        t.error = xml.errorString();
    return t;
}

// What a user reads on a window and its controls: captions, labels, buttons,
// menu items, group titles and hints.
QStringList shownTexts(QWidget *window)
{
    QStringList texts{window->windowTitle()};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        // Qt's own parts (a menu's scroll arrows, a tool bar's extension) speak for themselves.
        if (w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        texts << w->toolTip();
        if (auto *l = qobject_cast<QLabel *>(w); l && l->textFormat() != Qt::RichText)
            texts << l->text();
        if (auto *b = qobject_cast<QAbstractButton *>(w))
            texts << b->text();
        if (auto *g = qobject_cast<QGroupBox *>(w))
            texts << g->title();
        if (auto *m = qobject_cast<QMenu *>(w))
            texts << m->title();
    }
    for (QAction *a : window->findChildren<QAction *>())
        texts << a->text() << a->statusTip();
    return texts;
}

// A text is translatable when the template holds it, holds it before its
// shortcut (" (Ctrl+O)", "\tCtrl+O"), or holds the caption it starts with
// when the rest is the user's data ("File in use:  /home/...", "Today : ...").
bool translatable(const Template &t, const QString &text)
{
    if (t.sources.contains(text))
        return true;
    static const QRegularExpression shortcut(QStringLiteral("( \\([^)]*\\)|\t.*)$"));
    const QString bare = QString(text).remove(shortcut);
    if (bare != text && t.sources.contains(bare))
        return true;
    for (const QString &caption : t.sources)
        if (caption.size() > 3 && (caption.endsWith(' ') || caption.endsWith(':')) && text.startsWith(caption))
            return true;
    // A text made from one with places for data ("%1 — Varnel 3").
    for (const QString &source : t.sources) {
        if (!source.contains(QLatin1String("%1")))
            continue;
        QStringList parts = source.split(QRegularExpression(QStringLiteral("%\\d")));
        for (QString &part : parts)
            part = QRegularExpression::escape(part);
        const QString pattern = parts.join(QStringLiteral(".+"));
        if (QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text).hasMatch())
            return true;
    }
    return false;
}

// One language's file: each message's source with what it is translated
// to (a plural message's forms, joined by "|"), "" where it is not.
struct Language
{
    QList<QPair<QString, QStringList>> messages; // context/source, translations
    QString error;
};

Language readLanguage(const QString &path)
{
    Language l;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        l.error = path + ": " + file.errorString();
        return l;
    }
    QXmlStreamReader xml(&file);
    QString context, source;
    QStringList forms;
    bool numerus = false, unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("name"))
                context = xml.readElementText();
            else if (xml.name() == QLatin1String("message"))
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
            else if (xml.name() == QLatin1String("source"))
                source = xml.readElementText();
            else if (xml.name() == QLatin1String("translation")) {
                unfinished = xml.attributes().value(QLatin1String("type")) == QLatin1String("unfinished");
                forms.clear();
                if (!numerus)
                    forms << xml.readElementText();
            }
            else if (xml.name() == QLatin1String("numerusform"))
                forms << xml.readElementText();
        }
        else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            l.messages.append({context + '/' + source, unfinished ? QStringList() : forms});
            forms.clear();
        }
    }
    if (xml.hasError())
        l.error = path + ": " + xml.errorString();
    return l;
}

// The places for data in a text: %1 to %9 and %n, each once.
QSet<QString> placesIn(const QString &text)
{
    QSet<QString> places;
    static const QRegularExpression place(QStringLiteral("%[1-9n]"));
    for (auto it = place.globalMatch(text); it.hasNext();)
        places << it.next().captured();
    return places;
}

} // namespace

class tst_translations : public QObject
{
    Q_OBJECT
private slots:
    void theTemplateIsATemplate()
    {
        const Template t = readTemplate();
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        QVERIFY(t.sources.size() > 300);
        QCOMPARE(t.translated, 0);
    }

    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const char *l : {"de", "fr", "es"})
            QTest::newRow(l) << l;
    }

    // Every text of the template, translated in each shipped language, with
    // the same places for data and, where the text has an access letter, one.
    // A text added to the sources since the files were brought up to date
    // (`cmake --build build --target update_translations`) is named here.
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        const Template t = readTemplate();
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        const Language l = readLanguage(QStringLiteral(VARNEL_TS_DIR "/varnel_") + language + ".ts");
        QVERIFY2(l.error.isEmpty(), qPrintable(l.error));
        QSet<QString> translated;
        QStringList wrong;
        for (const auto &[key, forms] : l.messages) {
            const QString source = key.mid(key.indexOf('/') + 1);
            if (forms.isEmpty() || forms.contains(QString())) {
                wrong << "not translated: " + key;
                continue;
            }
            translated << source;
            for (const QString &form : forms) {
                QSet<QString> want = placesIn(source), have = placesIn(form);
                // A plural's singular may say "one" rather than "%n".
                if (forms.size() > 1) {
                    want.remove(QStringLiteral("%n"));
                    have.remove(QStringLiteral("%n"));
                }
                if (want != have)
                    wrong << "places differ: " + key + " -> " + form;
                if (source.count('&') == 1 && !source.contains(QLatin1String("& ")) && form.count('&') != 1)
                    wrong << "access letter: " + key + " -> " + form;
            }
        }
        for (const QString &source : t.templateSources)
            if (!translated.contains(source))
                wrong << "not in the file: " + source;
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join('\n')));
    }

    // English keeps its texts and takes its plural forms from its own file.
    void englishPlurals()
    {
        ProgramFolder::set(QStringLiteral(VARNEL_PROGRAM_DIR));
        QCOMPARE(Translations::install(*qApp, QLocale(QLocale::C)), 1);
        const auto say = [](int n) { return QCoreApplication::translate("ImportWindow", "Added %n record(s) to %1.", nullptr, n).arg("b.vdf"); };
        QCOMPARE(say(1), QString("Added 1 record to b.vdf."));
        QCOMPARE(say(2), QString("Added 2 records to b.vdf."));
        Translations::install(*qApp, QLocale(QStringLiteral("de_DE")));
        QCOMPARE(say(1), QString("1 Eintrag zu b.vdf hinzugefügt."));
        QCOMPARE(say(3), QString("3 Einträge zu b.vdf hinzugefügt."));
        Translations::remove(*qApp);
    }

    void everyTextOnTheWindowsCanBeTranslated()
    {
        const Template t = readTemplate();
        QVERIFY2(t.error.isEmpty(), qPrintable(t.error));
        RunningProgram program;
        // Texts that are the user's data or the program's own name, not words.
        const QSet<QString> notWords = {QString(), QStringLiteral("Varnel 3"),
                                        QStringLiteral("untitled.txt")};
        QStringList missing;
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (window->objectName().isEmpty())
                continue;
            for (const QString &text : shownTexts(window)) {
                if (notWords.contains(text) || text.size() == 1 || translatable(t, text))
                    continue;
                missing << window->objectName() + ": \"" + text + '"';
            }
        }
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join('\n')));
    }
};

QTEST_MAIN(tst_translations)
#include "tst_translations.moc"
