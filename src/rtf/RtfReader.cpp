/*
 * Reads an RTF byte stream into a QTextDocument in two steps. Parser::parse walks the bytes once:
 * braces push and pop Group states, each new group copying its parent's, and every text byte or
 * control word goes to the current group's destination, which fills the font, colour and list
 * tables or the pending text. Text becomes Runs of equal character state inside Paragraphs, and
 * merge fields become single object characters. Parser::apply then writes those paragraphs out
 * with a QTextCursor, turning paragraph state into block formats and list numbering into
 * QTextLists. parse must finish before apply, and a malformed stream throws RtfError first.
 */
#include "rtf/RtfReader.h"

#include "rtf/RtfCodePage.h"
#include "rtf/RtfError.h"

#include <QColor>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QVarLengthArray>

#include <algorithm>
#include <climits>

namespace {

// Limits that keep a hostile or damaged file from costing more than a fair one.
constexpr int kMaxDepth = 4096;
// Every value the twips lambda takes in is clamped to this, so \li-99999 becomes -31680.
constexpr int kMaxIndentTwips = 31680; // 22 inches, Word's own limit
// Only the upper end of \fs is clamped to this; a zero, negative or missing value goes back to 24.
constexpr int kMaxHalfPoints = 3276;   // 1638 pt, Word's own limit
// A merge field's instruction is its keyword, a name and a few switches; one
// longer than this is no merge field, and what it says is not kept.
constexpr int kMaxFieldInstruction = 1024;
// A decided merge field whose trimmed name is longer than this is treated as no merge field at
// all.
constexpr int kMaxFieldName = 255;
// Fields open inside the results of fields; deeper ones are mere groups.
constexpr int kMaxOpenFields = 64;

// Where the text and control words of the current group go. Each Group carries one and nested
// groups copy it; once Skip is set, no later destination word changes it, so everything under a
// skipped group stays hidden.
enum class Dest
{
    Text,
    FontTable,
    ColorTable,
    ListTable,
    ListOverrides,
    Numbering,   // an old-style \pn paragraph numbering
    Instruction, // a field's \fldinst, kept for what it names
    Skip
};

// Character formatting in force in a group. It is compared whole, so a change in any member makes
// flush start a new Run.
struct CharState
{
    int font = -1; // -1: the document's \deff
    // 24 half-points is 12 pt: the size every group starts with, and the size \plain and an \fs
    // without a positive value restore.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    bool hidden = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    // An index into m_colors; charFormat sets no foreground for 0, for an index past the table, or
    // for an "auto" entry.
    int color = 0;
    int highlight = 0;     // a colour table index; 0: none
    bool listText = false; // the number or bullet a list paragraph spells out for old readers
    QTextCharFormat::VerticalAlignment valign = QTextCharFormat::AlignNormal;

    bool operator==(const CharState &o) const
    {
        return font == o.font && halfPoints == o.halfPoints && bold == o.bold &&
               italic == o.italic && strike == o.strike && hidden == o.hidden &&
               underline == o.underline && color == o.color && highlight == o.highlight &&
               listText == o.listText && valign == o.valign;
    }
    bool operator!=(const CharState &o) const { return !(*this == o); }
};

// Paragraph formatting, kept in twips until blockFormat converts it; a paragraph takes whatever
// the group holds when it ends.
struct ParaState
{
    Qt::Alignment align = Qt::AlignLeft;
    int left = 0; // twips
    int right = 0;
    int first = 0;
    int before = 0;
    int after = 0;
    // \sl: 0 for single spacing; with lineMultiple, 240ths of a line; else at
    // least that many twips, or exactly as many when negative.
    int lineSpacing = 0;
    bool lineMultiple = false;
    int list = 0;  // \ls: an entry of the list override table; 0: not a list item
    int level = 0; // \ilvl
    QTextListFormat::Style numbering = QTextListFormat::ListStyleUndefined; // from \pn
};

// One level of a \list; listLevel picks it by \ilvl, with anything past the last level taking the
// last.
struct ListLevel
{
    QTextListFormat::Style style = QTextListFormat::ListDecimal; // numbers start at 1
    bool none = false;                                           // \levelnfc255: no number at all
};

// The state of one brace level: openGroup pushes a copy of the enclosing group and closeGroup pops
// it, so every change made inside a group ends with the group.
struct Group
{
    CharState ch;
    ParaState para;
    Dest dest = Dest::Text;
    int uc = 1;
    // The shown result of a merge field, which the field object stands for.
    bool fieldResult = false;
};

// A \field group being read.
struct OpenField
{
    qsizetype depth = 0; // the size of the group stack inside the field's group
    QString instruction;
    QByteArray instructionBytes;
    bool unusable = false; // too long, or holding a field of its own
    // Set once decideField has run; after that the instruction is cleared and any further \fldinst
    // under this field is skipped.
    bool decided = false;
    bool merge = false;
    // Keeps a field to one object, whether the end of its result or the end of its own group comes
    // first.
    bool emitted = false;
    QString kind, name;
    // The CharState of the first result text that was suppressed, so the field object looks like
    // the text it replaces.
    bool haveResultState = false;
    CharState resultState;
};

struct Font
{
    QString name;
    int charset = 0;
    // \cpg always sets this; \fcharset fills it only while it is still 0.
    int codePage = 0; // 0: the document's
    int pitch = 0;
    QFont::StyleHint hint = QFont::AnyStyle;
};

// A stretch of text with one CharState; flush appends to the last run only when that run has the
// same state and is no field.
struct Run
{
    QString text;
    CharState ch;
    // A merge field: text is its object character.
    QString fieldKind, fieldName;
};

struct Paragraph
{
    QList<Run> runs;
    ParaState para;
    // The character state at the paragraph's end; apply gives it to the block as its char format.
    CharState mark;
};

// Maps a control word to the destination it opens. The table is built once on first use.
const QHash<QByteArray, Dest> &destinations()
{
    static const QHash<QByteArray, Dest> table = [] {
        QHash<QByteArray, Dest> t;
        t.insert("fonttbl", Dest::FontTable);
        t.insert("colortbl", Dest::ColorTable);
        t.insert("listtable", Dest::ListTable);
        t.insert("listoverridetable", Dest::ListOverrides);
        // \pn opens Numbering, and controlWord sets ListDecimal as its style until a numbering
        // word changes it.
        t.insert("pn", Dest::Numbering);
        // Written without \* by many producers, so they must be known by name.
        for (const char *w : {"stylesheet",   "info",         "pict",
                              "object",       "objdata",      "header",
                              "headerl",      "headerr",      "headerf",
                              "footer",       "footerl",      "footerr",
                              "footerf",      "footnote",     "annotation",
                              "atnid",        "atnauthor",    "fldinst",
                              "xe",           "tc",           "tcn",
                              "txe",          "bkmkstart",    "bkmkend",
                              "listname",     "listpicture",  "rsidtbl",
                              "generator",    "themedata",    "colorschememapping",
                              "latentstyles", "datastore",    "xmlnstbl",
                              "pgdsctbl",     "revtbl",       "filetbl",
                              "nonshppict",   "shppict",      "shp",
                              "shpinst",      "shprslt",      "template",
                              "userprops",    "docvar",       "levelnumbers",
                              "pntxta",       "pntxtb",       "falt",
                              "panose",       "fontemb",      "fontfile",
                              "upr",          "nonesttables", "nesttableprops",
                              "comment",      "author",       "title",
                              "subject",      "operator",     "keywords",
                              "doccomm",      "company",      "creatim",
                              "revtim",       "printim",      "buptim",
                              "ftnsep",       "ftnsepc",      "ftncn",
                              "aftnsep",      "aftnsepc",     "aftncn",
                              "private",      "blipuid",      "mmathPr",
                              "wgrffmtfilter"})
            t.insert(w, Dest::Skip);
        return t;
    }();
    return table;
}

// Returns the UTF-16 unit for a control word that stands for one character, or 0, which
// controlWord's if-initialiser reads as "not special". \line gives U+2028, which documentText
// keeps, so it breaks the line without a new block.
char16_t specialCharacter(const QByteArray &word)
{
    static const QHash<QByteArray, char16_t> table = {
        {"emdash", 0x2014},    {"endash", 0x2013},    {"emspace", 0x2003}, {"enspace", 0x2002},
        {"qmspace", 0x2005},   {"bullet", 0x2022},    {"lquote", 0x2018},  {"rquote", 0x2019},
        {"ldblquote", 0x201C}, {"rdblquote", 0x201D}, {"zwj", 0x200D},     {"zwnj", 0x200C},
        {"ltrmark", 0x200E},   {"rtlmark", 0x200F},   {"line", 0x2028},    {"tab", u'\t'},
        {"zwbo", 0x200B},      {"zwnbo", 0xFEFF}};
    return table.value(word, 0);
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Assumes isHex already held. For letters, OR-ing 0x20 folds 'A'..'F' to lower case, so 'B' gives
// 11.
int hexValue(char c)
{
    if (c <= '9')
        return c - '0';
    return (c | 0x20) - 'a' + 10;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Text as a QTextDocument may hold it: control characters and the document's own
// structure marks (block and frame separators, object placeholders) would change
// its structure, and a lone surrogate (a \uN pair cut in two) is no character.
QString documentText(const QString &s)
{
    QString out;
    out.reserve(s.size());
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        const char16_t u = c.unicode();
        // A high surrogate followed by a low one is copied as one character.
        if (c.isHighSurrogate() && i + 1 < s.size() && s.at(i + 1).isLowSurrogate()) {
            out += c;
            out += s.at(++i);
        } else if (c.isSurrogate()) {
            out += QChar(QChar::ReplacementCharacter);
        } else if (u == 0x2029) {
            out += QChar(QChar::LineSeparator);
        } else if ((u < 0x20 && u != u'\t') || u == 0xFDD0 || u == 0xFDD1 || u == 0xFFFC) {
            continue;
        } else {
            out += c;
        }
    }
    return out;
}

// Holds all the state of one read: parse fills the tables and m_paras, and apply writes them into
// a document. It keeps a reference to the input bytes, which must outlive it.
class Parser
{
public:
    explicit Parser(const QByteArray &data) : m_data(data) {}

    void parse();
    void apply(QTextDocument *doc) const;
    bool droppedPictures() const { return m_droppedPictures; }

private:
    // Every error leaves the parser through here.
    [[noreturn]] void fail(qsizetype offset, const QString &reason) const
    {
        throw RtfError(offset, reason);
    }

    // Only valid while a group is open; parse stops at the outermost '}', so the token handlers
    // always have one.
    Group &top() { return m_stack.last(); }

    void openGroup(qsizetype at);
    void closeGroup(qsizetype at);
    void controlWord(const QByteArray &word, bool hasParam, int param);
    void decodePendingBytes();
    void controlSymbol(char c);
    void textByte(char c);

    bool fieldWord(const QByteArray &word, Group &g);
    void decideField(OpenField &f);
    void emitField(OpenField &f, const CharState &ch);
    void instructionText(const QString &s);

    void fontTableWord(const QByteArray &word, bool hasParam, int param);
    void commitFontName();
    void colorTableByte(char c);
    void listTableWord(const QByteArray &word, bool hasParam, int param);
    void numberingWord(const QByteArray &word);
    const ListLevel *listLevel(const ParaState &p) const;

    // In the shown result of a merge field, whose text the field stands for.
    bool suppressed();
    void emitByte(char c);
    void emitText(const QString &s);
    void beforeEmit();
    void flush();
    void ensureParagraph();
    void endParagraph();
    void finishParagraph(Paragraph &p, const Group &g);

    int codePageOf(int font) const;
    QTextCharFormat charFormat(const CharState &ch) const;
    static QTextBlockFormat blockFormat(const ParaState &p);

    const QByteArray &m_data;
    qsizetype m_pos = 0;
    QList<Group> m_stack;
    bool m_ignorable = false; // the last token was \*
    int m_skip = 0;           // fallback characters still to skip after \uN

    // Starts at 1252 and changes with \ansi, \mac, \pc, \pca and \ansicpg; it is used for fonts
    // without a code page of their own and for field instructions.
    int m_docCodePage = RtfCodePage::Ansi;
    int m_defaultFont = 0;
    QHash<int, Font> m_fonts;
    int m_fontNo = -1; // the font table entry being read
    QByteArray m_fontNameBytes;
    QString m_fontName;
    QList<QColor> m_colors;
    // The components of the colour entry being read, reset at each ';'.
    int m_red = 0, m_green = 0, m_blue = 0;
    bool m_colorGiven = false;
    QHash<int, QList<ListLevel>> m_lists; // by \listid
    QList<ListLevel> m_listLevels;        // of the \list being read
    QHash<int, int> m_overrides;          // \ls -> \listid
    // The \listid of the override entry being read, paired with the \ls that follows it.
    int m_overrideListId = 0;
    bool m_droppedPictures = false;
    QList<OpenField> m_fields;

    // Starts with one empty paragraph, so text before any \par has somewhere to go.
    QList<Paragraph> m_paras{Paragraph{}};
    bool m_paraPending = false; // a \par ended the last paragraph; the next text opens one
    bool m_cellPending = false; // a \cell ended a cell; more text in the row needs a tab
    CharState m_pendingState;
    QString m_pendingText;
    // Text waiting to become a run: raw bytes are decoded with the code page of m_pendingState's
    // font before any Unicode text is appended behind them.
    QByteArray m_pendingBytes;
};

void Parser::parse()
{
    if (!RtfReader::looksLikeRtf(m_data))
        fail(0,
             QCoreApplication::translate("RtfReader", "the data does not begin with \"{\\rtf\""));

    const qsizetype size = m_data.size();
    // The first control word must be exactly \rtf. looksLikeRtf only checks the prefix, so
    // "{\rtfx" passes it but fails here because its word is "rtfx".
    bool first = true;
    while (m_pos < size) {
        const qsizetype at = m_pos;
        const char c = m_data.at(m_pos);
        if (c == '{') {
            ++m_pos;
            openGroup(at);
        } else if (c == '}') {
            ++m_pos;
            closeGroup(at);
            // Nothing after the outermost '}' is parsed; the loop below only checks that tail for
            // braces.
            if (m_stack.isEmpty())
                break;
        } else if (c == '\\') {
            ++m_pos;
            if (m_pos >= size)
                fail(at,
                     QCoreApplication::translate("RtfReader", "the data ends after a backslash"));
            const char n = m_data.at(m_pos);
            if (isLetter(n)) {
                const qsizetype start = m_pos;
                while (m_pos < size && isLetter(m_data.at(m_pos)))
                    ++m_pos;
                const QByteArray word = m_data.mid(start, m_pos - start);
                bool hasParam = false;
                long long value = 0;
                bool negative = false;
                // A '-' is a sign only when a digit follows it; in "\li-x" the word has no
                // parameter and the '-' is read as text.
                if (m_pos + 1 < size && m_data.at(m_pos) == '-' && isDigit(m_data.at(m_pos + 1))) {
                    negative = true;
                    ++m_pos;
                }
                while (m_pos < size && isDigit(m_data.at(m_pos))) {
                    hasParam = true;
                    // The magnitude saturates at INT_MAX, so a huge parameter gives INT_MAX, or
                    // -INT_MAX when negative, and never overflows.
                    value = std::min<long long>(value * 10 + (m_data.at(m_pos) - '0'), INT_MAX);
                    ++m_pos;
                }
                // A single space after a control word is its delimiter and is consumed; a second
                // space is text.
                if (m_pos < size && m_data.at(m_pos) == ' ')
                    ++m_pos;
                const int param = int(negative ? -value : value);
                if (first && word != "rtf")
                    fail(at, QCoreApplication::translate("RtfReader",
                                                         "the first control word is not \\rtf"));
                first = false;
                // The \bin data is stepped over unread; a \bin without a number goes on to
                // controlWord as an ordinary word.
                if (word == "bin" && hasParam) {
                    // Raw bytes follow; they may hold braces and backslashes.
                    if (param < 0 || param > size - m_pos)
                        fail(at, QCoreApplication::translate(
                                     "RtfReader", "\\bin%1 runs past the end of the data")
                                     .arg(param));
                    m_pos += param;
                    if (m_skip > 0)
                        --m_skip;
                    continue;
                }
                // While fallback characters remain, any control word is swallowed, including \par
                // or a destination word.
                if (m_skip > 0) {
                    --m_skip;
                    continue;
                }
                controlWord(word, hasParam, param);
            } else if (n == '\'') {
                // m_pos is at the quote, so both hex digits need m_pos + 2 to be inside the data.
                if (m_pos + 2 >= size)
                    fail(at, QCoreApplication::translate("RtfReader",
                                                         "the data ends inside a \\' escape"));
                const char h = m_data.at(m_pos + 1);
                const char l = m_data.at(m_pos + 2);
                if (!isHex(h) || !isHex(l))
                    fail(at, QCoreApplication::translate(
                                 "RtfReader", "\\' is not followed by two hexadecimal digits"));
                m_pos += 3;
                if (m_skip > 0) {
                    --m_skip;
                    continue;
                }
                // A text byte cancels a pending \*, so the \* cannot reach a later control word.
                m_ignorable = false;
                textByte(char(hexValue(h) * 16 + hexValue(l)));
            } else {
                ++m_pos;
                if (m_skip > 0) {
                    --m_skip;
                    continue;
                }
                controlSymbol(n);
            }
        } else {
            ++m_pos;
            // Bare CR and LF are only line wrapping in the file; a backslash before one means
            // \par, which controlSymbol handles.
            if (c == '\r' || c == '\n')
                continue;
            if (m_skip > 0) {
                --m_skip;
                continue;
            }
            m_ignorable = false;
            textByte(c);
        }
    }
    if (!m_stack.isEmpty())
        fail(size,
             m_stack.size() == 1
                 ? QCoreApplication::translate("RtfReader", "the data ends with 1 group still open")
                 : QCoreApplication::translate("RtfReader",
                                               "the data ends with %1 groups still open")
                       .arg(m_stack.size()));
    // Producers pad files with blanks or NULs; a further brace means the braces do not match.
    for (qsizetype i = m_pos; i < size; ++i) {
        const char c = m_data.at(i);
        if (c == '{' || c == '}')
            fail(i, QCoreApplication::translate("RtfReader", "'%1' after the end of the document")
                        .arg(QLatin1Char(c)));
    }
}

void Parser::openGroup(qsizetype at)
{
    if (m_stack.size() >= kMaxDepth)
        fail(at, QCoreApplication::translate("RtfReader", "groups are nested more than %1 deep")
                     .arg(kMaxDepth));
    m_skip = 0;
    m_ignorable = false;
    if (m_stack.isEmpty())
        m_stack.append(Group{});
    else
        m_stack.append(m_stack.last());
}

// Pops a group and lets the innermost open field react: the end of its result emits the field
// object, and the end of the field's own group decides it and emits a merge field that had no
// result.
void Parser::closeGroup(qsizetype at)
{
    if (m_stack.isEmpty())
        fail(at, QCoreApplication::translate("RtfReader", "'}' without a matching '{'"));
    m_skip = 0;
    m_ignorable = false;
    const Group g = m_stack.takeLast();
    if (!m_fields.isEmpty()) {
        OpenField &f = m_fields.last();
        // depth is the stack size inside the \field group and the result group is its child, so
        // once the result is popped the stack is back at depth.
        if (g.fieldResult && m_stack.size() == f.depth) {
            // The result a merge field showed ends: the field stands in its place.
            if (!f.emitted)
                emitField(f, f.haveResultState ? f.resultState : g.ch);
        } else if (m_stack.size() < f.depth) {
            decideField(f);
            if (f.merge && !f.emitted)
                emitField(f, g.ch); // a field without a result
            m_fields.removeLast();
        }
    }
    if (g.dest == Dest::FontTable)
        commitFontName(); // the last name of an old-style table may lack its ';'
    if (g.dest == Dest::Numbering && !m_stack.isEmpty() && top().dest == Dest::Text) {
        // {\*\pn ...} numbers the paragraph it stands in.
        top().para.numbering = g.para.numbering;
    }

    // The outermost '}' ends the document: pending text becomes a run, and the last paragraph
    // takes the root group's state unless a final \par already finished it.
    if (m_stack.isEmpty()) {
        // The document's last paragraph needs no \par.
        flush();
        if (!m_paraPending)
            finishParagraph(m_paras.last(), g);
    }
}

// Routes one literal byte by the current group's destination; escaped braces and backslashes
// arrive here too, so they can appear in font names and instructions.
void Parser::textByte(char c)
{
    switch (top().dest) {
    case Dest::Text:
        // A tab goes in as Unicode text, so no code page decodes it; NUL bytes are dropped.
        if (c == '\t')
            emitText(QStringLiteral("\t"));
        else if (c != '\0')
            emitByte(c);
        break;
    case Dest::FontTable:
        if (c == ';')
            commitFontName();
        else
            m_fontNameBytes.append(c);
        break;
    case Dest::ColorTable:
        colorTableByte(c);
        break;
    case Dest::Instruction:
        if (!m_fields.isEmpty()) {
            OpenField &f = m_fields.last();
            // Counts undecoded bytes together with decoded text; once the limit is reached the
            // field is marked unusable and later bytes are not stored.
            if (f.instruction.size() + f.instructionBytes.size() >= kMaxFieldInstruction)
                f.unusable = true;
            else
                f.instructionBytes.append(c);
        }
        break;
    case Dest::ListTable:
    case Dest::ListOverrides:
    case Dest::Numbering:
    case Dest::Skip:
        break;
    }
}

void Parser::instructionText(const QString &s)
{
    if (m_fields.isEmpty())
        return;
    OpenField &f = m_fields.last();
    f.instruction += RtfCodePage::decode(f.instructionBytes, m_docCodePage);
    f.instructionBytes.clear();
    if (f.instruction.size() + s.size() > kMaxFieldInstruction)
        f.unusable = true;
    else
        f.instruction += s;
}

// Handles \field, \fldinst and \fldrslt, returning true for each so that controlWord goes no
// further. belowField means the current group is a direct child of the innermost open field's
// group.
bool Parser::fieldWord(const QByteArray &word, Group &g)
{
    const bool belowField = !m_fields.isEmpty() && m_fields.last().depth == m_stack.size() - 1;
    if (word == "field") {
        if (g.dest == Dest::Instruction) {
            // A field inside an instruction (Word's IF, ASK and the like):
            // the outer field shows its result, and nothing is worked out.
            if (!m_fields.isEmpty())
                m_fields.last().unusable = true;
            g.dest = Dest::Skip;
        } else if (g.dest == Dest::Text && !g.fieldResult && m_fields.size() < kMaxOpenFields) {
            OpenField f;
            f.depth = m_stack.size();
            m_fields.append(f);
        }
        return true;
    }
    if (word == "fldinst") {
        // An instruction is read only once, before the field is decided; a second \fldinst, or one
        // anywhere else, is skipped.
        if (g.dest == Dest::Text && belowField && !g.fieldResult && !m_fields.last().decided)
            g.dest = Dest::Instruction;
        else if (g.dest != Dest::Instruction)
            g.dest = Dest::Skip;
        return true;
    }
    if (word == "fldrslt") {
        // Deciding when the result starts lets a merge field's result be suppressed; for any other
        // field fieldResult stays false and its result text is kept.
        if (g.dest == Dest::Text && belowField && !g.fieldResult) {
            OpenField &f = m_fields.last();
            decideField(f);
            g.fieldResult = f.merge;
        }
        return true;
    }
    return false;
}

// Decodes the rest of the instruction and asks parseFieldInstruction whether it names a merge
// field; the name is then cleaned by documentText, trimmed, and must be 1 to kMaxFieldName
// characters long. A second call does nothing.
void Parser::decideField(OpenField &f)
{
    if (f.decided)
        return;
    f.decided = true;
    f.instruction += RtfCodePage::decode(f.instructionBytes, m_docCodePage);
    f.instructionBytes.clear();
    QString kind, name;
    f.merge = !f.unusable && RtfReader::parseFieldInstruction(f.instruction, &kind, &name);
    if (f.merge) {
        f.kind = kind;
        f.name = documentText(name).trimmed();
        f.merge = !f.name.isEmpty() && f.name.size() <= kMaxFieldName;
    }
    f.instruction.clear();
}

// Appends the field as a run of one object character with its CharState. A hidden field is marked
// emitted but adds nothing; a pending cell break is written as a tab first, as it would be for
// text.
void Parser::emitField(OpenField &f, const CharState &ch)
{
    f.emitted = true;
    if (ch.hidden)
        return;
    flush();
    if (m_cellPending) {
        m_cellPending = false;
        m_pendingState = ch;
        m_pendingText = QStringLiteral("\t");
        flush();
    }
    ensureParagraph();
    m_paras.last().runs.append(
        Run{QString(QChar(QChar::ObjectReplacementCharacter)), ch, f.kind, f.name});
}

// \* only marks the next control word as ignorable. Escaped braces and backslashes go through
// textByte, so they reach font names, colour tables and instructions too.
void Parser::controlSymbol(char c)
{
    if (c == '*') {
        m_ignorable = true;
        return;
    }
    m_ignorable = false;
    switch (c) {
    case '\\':
    case '{':
    case '}':
        textByte(c);
        return;
    // A backslash before a line break is the same as \par.
    case '\r':
    case '\n':
        controlWord("par", false, 0);
        return;
    default:
        break;
    }
    // The remaining symbols produce text, so only a text destination takes them.
    if (top().dest != Dest::Text)
        return;
    switch (c) {
    // \~ gives a no-break space, \- a soft hyphen and \_ a non-breaking hyphen.
    case '~':
        emitText(QString(QChar(0x00A0)));
        break;
    case '-':
        emitText(QString(QChar(0x00AD)));
        break;
    case '_':
        emitText(QString(QChar(0x2011)));
        break;
    case '\t':
        emitText(QStringLiteral("\t"));
        break;
    default: // \: \| and the rest carry nothing we show
        break;
    }
}

// The order of checks matters: field words, then destinations, then list text, then \*, and only
// then the handling for the current destination and the character and paragraph words.
void Parser::controlWord(const QByteArray &word, bool hasParam, int param)
{
    // Read and cleared first, so a \* applies to this word only.
    const bool ignorable = m_ignorable;
    m_ignorable = false;
    Group &g = top();

    // Noted before any destination check, so a picture inside a skipped group counts as well.
    if (word == "pict" || word == "object")
        m_droppedPictures = true; // this format keeps text only
    if (fieldWord(word, g))
        return;
    const auto dest = destinations().constFind(word);
    if (dest != destinations().cend()) {
        // A known destination never replaces Skip, so the content of a skipped group stays hidden
        // however deep it goes.
        if (g.dest != Dest::Skip)
            g.dest = *dest;
        // A font table has no current entry until its first \f.
        if (g.dest == Dest::FontTable)
            m_fontNo = -1;
        if (g.dest == Dest::Numbering)
            g.para.numbering = QTextListFormat::ListDecimal;
        return;
    }
    // The text of \listtext and \pntext is kept but marked, and apply leaves such runs out of list
    // items.
    if (word == "listtext" || word == "pntext") {
        // Kept apart: a paragraph that is a list item draws its own number.
        g.ch.listText = true;
        return;
    }
    if (word == "ud")
        return; // a container whose text is the document's
    if (ignorable) {
        g.dest = Dest::Skip; // an ignorable destination we do not know
        return;
    }

    switch (g.dest) {
    case Dest::Skip:
        return;
    case Dest::FontTable:
        fontTableWord(word, hasParam, param);
        return;
    case Dest::ColorTable:
        // Components are clamped to 0..255; the entry itself is stored at its ';'.
        if (word == "red" || word == "green" || word == "blue") {
            int &component = word == "red" ? m_red : word == "green" ? m_green : m_blue;
            component = std::clamp(param, 0, 255);
            m_colorGiven = true;
        }
        return;
    case Dest::ListTable:
    case Dest::ListOverrides:
        listTableWord(word, hasParam, param);
        return;
    case Dest::Numbering:
        numberingWord(word);
        return;
    case Dest::Instruction:
        if (word == "u") {
            const int unit = param < 0 ? param + 65536 : param;
            if (unit > 0 && unit <= 0xFFFF)
                instructionText(QString(QChar(char16_t(unit))));
            m_skip = g.uc;
        } else if (word == "uc") {
            g.uc = std::clamp(param, 0, 255);
        }
        return;
    case Dest::Text:
        break;
    }
    // The shown result of a merge field is one field: breaks inside it are not kept.
    if (g.fieldResult && (word == "par" || word == "sect" || word == "row" || word == "nestrow" ||
                          word == "cell" || word == "nestcell"))
        return;

    // A toggle is on without a parameter or with any nonzero one: \b and \b1 set bold, and \b0
    // clears it.
    const bool on = !hasParam || param != 0;
    CharState &ch = g.ch;
    ParaState &pa = g.para;
    const auto twips = [&] { return std::clamp(param, -kMaxIndentTwips, kMaxIndentTwips); };

    // A negative N is a signed 16-bit unit, and positive values above 0xFFFF are taken as whole
    // code points. The fallback count is set even when the text is hidden, so the fallback never
    // shows.
    if (word == "u") {
        const int unit = param < 0 ? param + 65536 : param;
        if (!ch.hidden) {
            if (unit > 0xFFFF && unit <= 0x10FFFF) {
                const char32_t ucs = char32_t(unit);
                emitText(QString::fromUcs4(&ucs, 1));
            } else if (unit > 0 && unit <= 0xFFFF)
                emitText(QString(QChar(char16_t(unit))));
        }
        m_skip = g.uc;
    } else if (word == "uc") {
        g.uc = std::clamp(param, 0, 255);
    } else if (word == "par" || word == "sect") {
        endParagraph();
    } else if (word == "row" || word == "nestrow") {
        m_cellPending = false;
        endParagraph();
    } else if (word == "cell" || word == "nestcell") {
        // \cell only marks that a tab is due; beforeEmit or emitField writes it before the next
        // text, so empty trailing cells add nothing.
        m_cellPending = true;
    } else if (const char16_t special = specialCharacter(word)) {
        if (!ch.hidden)
            emitText(QString(QChar(special)));
    } else if (word == "plain") {
        // \plain resets character formatting but keeps the list-text mark of an enclosing
        // \listtext group.
        const bool listText = ch.listText;
        ch = CharState{};
        ch.listText = listText;
    } else if (word == "b") {
        ch.bold = on;
    } else if (word == "i") {
        ch.italic = on;
    } else if (word == "strike" || word == "striked") {
        ch.strike = on;
    } else if (word == "ul" || word == "ulw" || word == "uldb" || word == "ulth") {
        ch.underline = on ? QTextCharFormat::SingleUnderline : QTextCharFormat::NoUnderline;
    } else if (word == "uld" || word == "ulthd") {
        ch.underline = on ? QTextCharFormat::DotLine : QTextCharFormat::NoUnderline;
    } else if (word == "uldash" || word == "ulthdash" || word == "ulldash") {
        ch.underline = on ? QTextCharFormat::DashUnderline : QTextCharFormat::NoUnderline;
    } else if (word == "uldashd" || word == "ulthdashd") {
        ch.underline = on ? QTextCharFormat::DashDotLine : QTextCharFormat::NoUnderline;
    } else if (word == "uldashdd" || word == "ulthdashdd") {
        ch.underline = on ? QTextCharFormat::DashDotDotLine : QTextCharFormat::NoUnderline;
    } else if (word == "ulwave" || word == "ulhwave" || word == "ululdbwave") {
        ch.underline = on ? QTextCharFormat::WaveUnderline : QTextCharFormat::NoUnderline;
    } else if (word == "ulnone") {
        ch.underline = QTextCharFormat::NoUnderline;
    } else if (word == "v") {
        ch.hidden = on;
    } else if (word == "fs") {
        ch.halfPoints = hasParam && param > 0 ? std::min(param, kMaxHalfPoints) : 24;
    } else if (word == "f") {
        // \f without a number selects font 0, not the \deff font that -1 stands for.
        ch.font = hasParam ? param : 0;
    } else if (word == "cf") {
        ch.color = hasParam ? param : 0;
    } else if (word == "highlight" || word == "chcbpat" || word == "cb") {
        ch.highlight = hasParam ? param : 0;
    } else if (word == "ls") {
        pa.list = hasParam ? param : 0;
    } else if (word == "ilvl") {
        // \ilvl is clamped to the range 0 to 8.
        pa.level = std::clamp(param, 0, 8);
    } else if (word == "super") {
        ch.valign = QTextCharFormat::AlignSuperScript;
    } else if (word == "sub") {
        ch.valign = QTextCharFormat::AlignSubScript;
    } else if (word == "nosupersub") {
        ch.valign = QTextCharFormat::AlignNormal;
    } else if (word == "pard") {
        pa = ParaState{};
    } else if (word == "ql") {
        pa.align = Qt::AlignLeft;
    } else if (word == "qr") {
        pa.align = Qt::AlignRight;
    } else if (word == "qc") {
        pa.align = Qt::AlignHCenter;
    } else if (word == "qj" || word == "qd") {
        pa.align = Qt::AlignJustify;
    } else if (word == "li") {
        pa.left = twips();
    } else if (word == "ri") {
        pa.right = twips();
    } else if (word == "fi") {
        pa.first = twips();
    } else if (word == "sb") {
        // Space before and after is never negative.
        pa.before = std::max(0, twips());
    } else if (word == "sa") {
        pa.after = std::max(0, twips());
    } else if (word == "sl") {
        // A bare \sl returns to single spacing.
        pa.lineSpacing = hasParam ? twips() : 0;
    } else if (word == "slmult") {
        pa.lineMultiple = on;
    } else if (word == "ansi") {
        m_docCodePage = RtfCodePage::Ansi;
    } else if (word == "mac") {
        m_docCodePage = 10000;
    } else if (word == "pc") {
        m_docCodePage = 437;
    } else if (word == "pca") {
        m_docCodePage = 850;
    } else if (word == "ansicpg") {
        if (param > 0)
            m_docCodePage = param;
    } else if (word == "deff") {
        m_defaultFont = param;
    }
    // Every other control word carries something this program does not keep.
}

// Reads one font table entry: \f starts it, committing the previous entry's name if any was
// collected, and the other words describe the current entry. Words before the first \f are
// ignored.
void Parser::fontTableWord(const QByteArray &word, bool hasParam, int param)
{
    if (word == "f") {
        if (m_fontNo >= 0 && (!m_fontNameBytes.isEmpty() || !m_fontName.isEmpty()))
            commitFontName();
        m_fontNo = hasParam ? param : 0;
        // A repeated \f number replaces the earlier entry.
        m_fonts.insert(m_fontNo, Font{});
        return;
    }
    if (m_fontNo < 0)
        return;
    Font &font = m_fonts[m_fontNo];
    if (word == "fcharset") {
        font.charset = param;
        if (font.codePage == 0)
            font.codePage = RtfCodePage::fromCharset(param);
    } else if (word == "cpg") {
        font.codePage = param;
    } else if (word == "fprq") {
        font.pitch = param;
    } else if (word == "froman") {
        font.hint = QFont::Serif;
    } else if (word == "fswiss") {
        font.hint = QFont::SansSerif;
    } else if (word == "fmodern") {
        font.hint = QFont::TypeWriter;
    } else if (word == "fscript") {
        font.hint = QFont::Cursive;
    } else if (word == "fdecor") {
        font.hint = QFont::Decorative;
    } else if (word == "u") {
        m_fontName += RtfCodePage::decode(m_fontNameBytes, codePageOf(m_fontNo));
        m_fontNameBytes.clear();
        const int unit = param < 0 ? param + 65536 : param;
        if (unit > 0 && unit <= 0xFFFF)
            m_fontName += QChar(char16_t(unit));
        m_skip = top().uc;
    } else if (word == "uc") {
        top().uc = std::clamp(param, 0, 255);
    }
}

// Ends the current font's name, at a ';' or at the end of the table. Only the first non-empty name
// of an entry is kept: {\f1 Arial;Other;} keeps "Arial".
void Parser::commitFontName()
{
    if (m_fontNo >= 0) {
        Font &font = m_fonts[m_fontNo];
        const QString name =
            (m_fontName + RtfCodePage::decode(m_fontNameBytes, codePageOf(m_fontNo))).trimmed();
        if (!name.isEmpty() && font.name.isEmpty())
            font.name = name;
    }
    m_fontName.clear();
    m_fontNameBytes.clear();
}

// Each ';' closes one entry, so the list index matches the \cf number; a table that opens with a
// bare ';' makes entry 0 an invalid ("auto") colour.
void Parser::colorTableByte(char c)
{
    if (c != ';')
        return;
    // An entry with no components is "auto", the reader's default colour.
    m_colors.append(m_colorGiven ? QColor(m_red, m_green, m_blue) : QColor());
    m_red = m_green = m_blue = 0;
    m_colorGiven = false;
}

// Maps a \levelnfc number to a list style; 23 gives ListDisc, and every number not listed, 255
// included, gives decimal.
QTextListFormat::Style listStyle(int nfc)
{
    switch (nfc) {
    case 1:
        return QTextListFormat::ListUpperRoman;
    case 2:
        return QTextListFormat::ListLowerRoman;
    case 3:
        return QTextListFormat::ListUpperAlpha;
    case 4:
        return QTextListFormat::ListLowerAlpha;
    case 23:
        return QTextListFormat::ListDisc;
    default:
        return QTextListFormat::ListDecimal;
    }
}

// In the override table, \listid followed by \ls maps that \ls number to a list. In the list
// table, the levels read so far are filed under \listid when it arrives.
void Parser::listTableWord(const QByteArray &word, bool hasParam, int param)
{
    if (top().dest == Dest::ListOverrides) {
        if (word == "listid")
            m_overrideListId = param;
        else if (word == "ls" && hasParam)
            m_overrides.insert(param, m_overrideListId);
        return;
    }
    if (word == "list") {
        m_listLevels.clear();
    } else if (word == "listlevel") {
        m_listLevels.append(ListLevel{});
    } else if (word == "listid") {
        // Word and LibreOffice name the list after its levels.
        if (!m_listLevels.isEmpty())
            m_lists.insert(param, m_listLevels);
        m_listLevels.clear();
    } else if (m_listLevels.isEmpty()) {
        return;
    } else if (word == "levelnfc" || word == "levelnfcn") {
        m_listLevels.last().none = param == 255;
        m_listLevels.last().style = listStyle(param);
    } else if (word == "u" && m_listLevels.last().style == QTextListFormat::ListDisc) {
        const int unit = param < 0 ? param + 65536 : param;
        if (unit == 0x25E6 || unit == 0x25CB || unit == 0x006F)
            m_listLevels.last().style = QTextListFormat::ListCircle;
        else if (unit == 0x25AA || unit == 0x25A0 || unit == 0xF0A7)
            m_listLevels.last().style = QTextListFormat::ListSquare;
        m_skip = top().uc;
    }
}

// Sets the style of an old \pn group; words not listed keep the ListDecimal that \pn set.
void Parser::numberingWord(const QByteArray &word)
{
    ParaState &pa = top().para;
    if (word == "pnlvlblt")
        pa.numbering = QTextListFormat::ListDisc;
    else if (word == "pnucrm")
        pa.numbering = QTextListFormat::ListUpperRoman;
    else if (word == "pnlcrm")
        pa.numbering = QTextListFormat::ListLowerRoman;
    else if (word == "pnucltr")
        pa.numbering = QTextListFormat::ListUpperAlpha;
    else if (word == "pnlcltr")
        pa.numbering = QTextListFormat::ListLowerAlpha;
}

// Finds the level for a list paragraph. \ls goes through the override table to a \listid, or is
// used as the \listid itself when no override names it; \ls1\ilvl5 on a three-level list takes
// level index 2. A level marked none returns null, so the paragraph is no list item.
const ListLevel *Parser::listLevel(const ParaState &p) const
{
    if (p.list <= 0)
        return nullptr;
    const auto list = m_lists.constFind(m_overrides.value(p.list, p.list));
    if (list == m_lists.cend() || list->isEmpty())
        return nullptr;
    const ListLevel &level = list->at(std::min<qsizetype>(p.level, list->size() - 1));
    return level.none ? nullptr : &level;
}

// Uses the font's own code page when it has one, else the document's; -1 means the \deff font.
int Parser::codePageOf(int font) const
{
    const auto it = m_fonts.constFind(font < 0 ? m_defaultFont : font);
    if (it != m_fonts.cend() && it->codePage > 0)
        return it->codePage;
    return m_docCodePage;
}

// Flushes the pending run when the character state changes, then writes a due cell tab after any
// pending bytes are decoded, so the tab follows them.
void Parser::beforeEmit()
{
    const CharState &ch = top().ch;
    if ((!m_pendingText.isEmpty() || !m_pendingBytes.isEmpty()) && m_pendingState != ch)
        flush();
    m_pendingState = ch;
    if (m_cellPending) {
        m_cellPending = false;
        decodePendingBytes();
        m_pendingText += QLatin1Char('\t');
    }
}

void Parser::decodePendingBytes()
{
    if (m_pendingBytes.isEmpty())
        return;
    m_pendingText += RtfCodePage::decode(m_pendingBytes, codePageOf(m_pendingState.font));
    m_pendingBytes.clear();
}

bool Parser::suppressed()
{
    if (!top().fieldResult)
        return false;
    // No field opens inside a merge result, so the innermost open field is the one this result
    // belongs to.
    OpenField &f = m_fields.last();
    if (!f.haveResultState) {
        f.haveResultState = true;
        f.resultState = top().ch;
    }
    return true;
}

// Bytes stay raw until flush or decodePendingBytes, so multi-byte code pages decode whole
// sequences.
void Parser::emitByte(char c)
{
    if (top().ch.hidden || suppressed())
        return;
    beforeEmit();
    m_pendingBytes.append(c);
}

void Parser::emitText(const QString &s)
{
    if (top().ch.hidden || suppressed())
        return;
    beforeEmit();
    decodePendingBytes();
    m_pendingText += s;
}

// Turns pending text into a run in the current paragraph, opening the paragraph a \par left
// pending, and merges it into the last run when their states match and that run is no field.
void Parser::flush()
{
    decodePendingBytes();
    const QString text = documentText(m_pendingText);
    m_pendingText.clear();
    // Text that cleans to nothing opens no paragraph.
    if (text.isEmpty())
        return;
    ensureParagraph();
    QList<Run> &runs = m_paras.last().runs;
    if (!runs.isEmpty() && runs.last().ch == m_pendingState && runs.last().fieldKind.isEmpty())
        runs.last().text += text;
    else
        runs.append(Run{text, m_pendingState});
}

void Parser::ensureParagraph()
{
    if (!m_paraPending)
        return;
    m_paras.append(Paragraph{});
    m_paraPending = false;
}

// A \par with no text since the last one still creates a paragraph through ensureParagraph, so
// \par\par gives an empty block.
void Parser::endParagraph()
{
    flush();
    ensureParagraph();
    finishParagraph(m_paras.last(), top());
    m_paraPending = true;
}

void Parser::finishParagraph(Paragraph &p, const Group &g)
{
    // A paragraph takes the formatting in force at its end, as in Word.
    p.para = g.para;
    p.mark = g.ch;
}

// Builds a character format from the font table, size and colour table; an unknown font number
// sets no font properties, and 24 half-points becomes 12 pt.
QTextCharFormat Parser::charFormat(const CharState &ch) const
{
    QTextCharFormat f;
    const auto font = m_fonts.constFind(ch.font < 0 ? m_defaultFont : ch.font);
    if (font != m_fonts.cend()) {
        if (!font->name.isEmpty())
            f.setFontFamilies(QStringList{font->name});
        if (font->hint != QFont::AnyStyle)
            f.setFontStyleHint(font->hint);
        if (font->pitch == 1)
            f.setFontFixedPitch(true);
        // The charset is stored in a custom property so the document keeps it.
        if (font->charset != 0)
            f.setProperty(RtfReader::CharsetProperty, font->charset);
    }
    f.setFontPointSize(ch.halfPoints / 2.0);
    f.setFontWeight(ch.bold ? QFont::Bold : QFont::Normal);
    f.setFontItalic(ch.italic);
    f.setUnderlineStyle(ch.underline);
    f.setFontStrikeOut(ch.strike);
    if (ch.valign != QTextCharFormat::AlignNormal)
        f.setVerticalAlignment(ch.valign);
    if (ch.color > 0 && ch.color < m_colors.size() && m_colors.at(ch.color).isValid())
        f.setForeground(m_colors.at(ch.color));
    if (ch.highlight > 0 && ch.highlight < m_colors.size() && m_colors.at(ch.highlight).isValid())
        f.setBackground(m_colors.at(ch.highlight));
    return f;
}

QTextBlockFormat Parser::blockFormat(const ParaState &p)
{
    // Twips to the document's pixels at 96 dpi: 15 twips a pixel.
    QTextBlockFormat f;
    f.setAlignment(p.align);
    // \li720 gives a margin of 48 pixels (720 / 15).
    f.setLeftMargin(p.left / 15.0);
    f.setRightMargin(p.right / 15.0);
    f.setTextIndent(p.first / 15.0);
    f.setTopMargin(p.before / 15.0);
    f.setBottomMargin(p.after / 15.0);
    // A negative \sl is an exact height: \sl-360 gives a fixed line of 24 pixels.
    if (p.lineSpacing < 0) {
        f.setLineHeight(-p.lineSpacing / 15.0, QTextBlockFormat::FixedHeight);
    } else if (p.lineSpacing > 0 && p.lineMultiple) {
        // Single spacing is 240: Word's 1.08 lines is \sl259, 1.15 is \sl276.
        if (p.lineSpacing != 240)
            f.setLineHeight(p.lineSpacing * 100.0 / 240, QTextBlockFormat::ProportionalHeight);
    } else if (p.lineSpacing > 0) {
        // A positive \sl without \slmult is a minimum line height in pixels.
        f.setLineHeight(p.lineSpacing / 15.0, QTextBlockFormat::MinimumHeight);
    }
    return f;
}

// Clears the document and rebuilds it from m_paras in one edit block: each paragraph becomes a
// block with its mark format, joins a list if it is an item, then receives its runs.
void Parser::apply(QTextDocument *doc) const
{
    doc->clear();
    QTextCursor cursor(doc);
    cursor.beginEditBlock();
    bool firstBlock = true;
    // An \ls list goes on across paragraphs between its items, as its numbers do;
    // \pn numbering belongs to a run of consecutive paragraphs.
    QHash<QPair<int, int>, QTextList *> lists;
    QTextList *numbered = nullptr;
    for (const Paragraph &p : m_paras) {
        const ListLevel *level = listLevel(p.para);
        QTextListFormat listFormat;
        if (level) {
            listFormat.setStyle(level->style);
        } else if (p.para.numbering != QTextListFormat::ListStyleUndefined) {
            listFormat.setStyle(p.para.numbering);
        }
        const bool item = listFormat.style() != QTextListFormat::ListStyleUndefined;
        QTextBlockFormat block = blockFormat(p.para);
        if (item) {
            // The list's own indent is none: the paragraph's indent places the text,
            // and the number stands in the hanging first line before it.
            listFormat.setIndent(0);
            if (block.textIndent() < 0)
                block.setTextIndent(0);
        }
        // The first paragraph reuses the one block a cleared document has; every later one inserts
        // a block.
        if (firstBlock) {
            cursor.setBlockFormat(block);
            cursor.setBlockCharFormat(charFormat(p.mark));
            firstBlock = false;
        } else {
            cursor.insertBlock(block, charFormat(p.mark));
        }
        if (level) {
            // \ls lists are keyed by list and level, so items of one list rejoin it across
            // paragraphs in between; a different style starts a new list under the same key.
            QTextList *&list = lists[qMakePair(p.para.list, p.para.level)];
            if (list && list->format().style() == listFormat.style())
                list->add(cursor.block());
            else
                list = cursor.createList(listFormat);
            // An \ls item ends any run of \pn numbering.
            numbered = nullptr;
        } else if (item) {
            // A \pn item joins the previous numbered list only when it follows it directly and has
            // the same style.
            if (numbered && numbered->format().style() == listFormat.style())
                numbered->add(cursor.block());
            else
                numbered = cursor.createList(listFormat);
        } else {
            numbered = nullptr;
        }
        for (const Run &r : p.runs) {
            // A list item's spelled-out number is dropped because the QTextList draws one; in a
            // plain paragraph that text stays.
            if (r.ch.listText && item)
                continue;
            if (!r.fieldKind.isEmpty())
                cursor.insertText(r.text,
                                  RtfReader::fieldFormat(charFormat(r.ch), r.fieldName, r.fieldKind));
            else
                cursor.insertText(r.text, charFormat(r.ch));
        }
    }
    cursor.endEditBlock();
}

} // namespace

// Marks a copy of a character format as a field object carrying its name and kind; isField and
// fieldName read these back.
QTextCharFormat RtfReader::fieldFormat(const QTextCharFormat &base, const QString &name,
                                       const QString &kind)
{
    QTextCharFormat f = base;
    f.setObjectType(FieldObjectType);
    f.setProperty(FieldNameProperty, name);
    f.setProperty(FieldKindProperty, kind);
    return f;
}

bool RtfReader::isField(const QTextFormat &format)
{
    return format.objectType() == FieldObjectType;
}

QString RtfReader::fieldName(const QTextFormat &format)
{
    return isField(format) ? format.stringProperty(FieldNameProperty) : QString();
}

// Takes the keyword up to the first space, backslash or quote, upper-cased. ADDRESSBLOCK,
// GREETINGLINE and DATE give fixed names; MERGEFIELD takes the next quoted or space-delimited
// word, so MERGEFIELD "First Name" \* MERGEFORMAT gives kind MERGEFIELD and name First Name.
bool RtfReader::parseFieldInstruction(const QString &instruction, QString *kind, QString *name)
{
    const QString s = instruction.trimmed();
    qsizetype i = 0;
    while (i < s.size() && !s.at(i).isSpace() && s.at(i) != u'\\' && s.at(i) != u'"')
        ++i;
    const QString keyword = s.left(i).toUpper();
    const QString rest = s.mid(i).trimmed();
    // Word's own fields for the parts of a letter, and today's date, whatever
    // their switches ask: the merge prints them in this program's way.
    static const QList<QPair<QString, QString>> named{
        {QStringLiteral("ADDRESSBLOCK"), QStringLiteral("AddressBlock")},
        {QStringLiteral("GREETINGLINE"), QStringLiteral("GreetingLine")},
        {QStringLiteral("DATE"), QStringLiteral("Date")}};
    for (const auto &n : named) {
        if (keyword == n.first) {
            *kind = n.first;
            *name = n.second;
            return true;
        }
    }
    if (keyword != QLatin1String("MERGEFIELD"))
        return false;
    QString field;
    if (rest.startsWith(u'"')) {
        const qsizetype end = rest.indexOf(u'"', 1);
        if (end < 0)
            return false; // the name is never closed
        field = rest.mid(1, end - 1);
    } else {
        qsizetype e = 0;
        while (e < rest.size() && !rest.at(e).isSpace())
            ++e;
        field = rest.left(e);
        if (field.startsWith(u'\\'))
            return false; // a switch where the name should be
    }
    field = field.trimmed();
    if (field.isEmpty())
        return false;
    *kind = keyword;
    *name = field;
    return true;
}

// Checks only the first five bytes; parse still rejects a first word other than \rtf.
bool RtfReader::looksLikeRtf(const QByteArray &data)
{
    return data.startsWith("{\\rtf");
}

// parse runs to the end before apply touches the document, so a failure leaves doc as it was.
void RtfReader::read(const QByteArray &rtf, QTextDocument *doc, bool *droppedPictures)
{
    Parser parser(rtf);
    parser.parse();
    parser.apply(doc);
    if (droppedPictures)
        *droppedPictures = parser.droppedPictures();
}
