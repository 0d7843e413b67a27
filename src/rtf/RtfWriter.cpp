/*
 * Turns a QTextDocument into RTF bytes in two passes over the same blocks and fragments. The first
 * pass only calls runFormat, which adds each font and colour in use to m_fonts and m_colors in
 * order of first use. The second pass writes each paragraph and tracks in m_current the character
 * format the output is in, so only changed properties are written. It also adds each QTextList to
 * m_lists as it meets it. The font, colour and list tables are built after the body and placed
 * before it, because the list table is only known once every paragraph has been written.
 */
#include "rtf/RtfWriter.h"

#include "rtf/RtfCodePage.h"
#include "rtf/RtfReader.h"
#include "platform/FontValue.h"

#include <QColor>
#include <QList>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextList>

#include <algorithm>
#include <cmath>

namespace {

// One row of \fonttbl. fontIndex tells rows apart by family and charset only; the style hint and
// fixed pitch just choose the family word and \fprq.
struct FontEntry
{
    QString family;
    int charset = 0;
    QFont::StyleHint hint = QFont::AnyStyle;
    bool fixedPitch = false;
};

// What a run is written with; compared field by field to write only the changes.
struct RunFormat
{
    // Index into m_fonts, written as \fN.
    int font = 0;
    // RTF sizes are in half points, so the default 24 is 12 pt.
    int halfPoints = 24;
    bool bold = false;
    bool italic = false;
    bool strike = false;
    QTextCharFormat::UnderlineStyle underline = QTextCharFormat::NoUnderline;
    // Index into the colour table, where 0 is the empty "auto" entry and real colours start at 1.
    // highlight uses the same scale.
    int color = 0;
    int highlight = 0;
    QTextCharFormat::VerticalAlignment valign = QTextCharFormat::AlignNormal;
};

struct KnownFont
{
    const char *name;
    const char *family;
    // The \fprq value: 1 for fixed pitch, 2 for variable.
    int pitch;
};

// The faces a letter is most likely set in, so that a reader that lacks one
// substitutes a face of the right kind.
constexpr KnownFont kKnownFonts[] = {
    {"Times New Roman", "froman", 2},  {"Liberation Serif", "froman", 2},
    {"Georgia", "froman", 2},          {"Cambria", "froman", 2},
    {"Garamond", "froman", 2},         {"Book Antiqua", "froman", 2},
    {"DejaVu Serif", "froman", 2},     {"Arial", "fswiss", 2},
    {"Liberation Sans", "fswiss", 2},  {"Helvetica", "fswiss", 2},
    {"Verdana", "fswiss", 2},          {"Tahoma", "fswiss", 2},
    {"Calibri", "fswiss", 2},          {"MS Sans Serif", "fswiss", 2},
    {"Segoe UI", "fswiss", 2},         {"DejaVu Sans", "fswiss", 2},
    {"Courier New", "fmodern", 1},     {"Courier", "fmodern", 1},
    {"Liberation Mono", "fmodern", 1}, {"Consolas", "fmodern", 1},
    {"Lucida Console", "fmodern", 1},  {"DejaVu Sans Mono", "fmodern", 1},
    {"Comic Sans MS", "fscript", 2},   {"Symbol", "ftech", 2},
    {"Wingdings", "ftech", 2}};

// The style hint wins whenever it names a kind; the known-face table is only consulted for the
// other hints, and a face found in neither gives \fnil.
const char *familyWord(const FontEntry &f)
{
    switch (f.hint) {
    case QFont::Serif:
        return "froman";
    case QFont::SansSerif:
        return "fswiss";
    case QFont::TypeWriter:
    case QFont::Monospace:
        return "fmodern";
    case QFont::Cursive:
        return "fscript";
    case QFont::Decorative:
    case QFont::Fantasy:
        return "fdecor";
    default:
        break;
    }
    for (const auto &k : kKnownFonts)
        if (f.family.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return k.family;
    return "fnil";
}

// Fixed pitch wins, then the known-face table, then the hint. An unknown face with AnyStyle gets
// 2.
int pitchOf(const FontEntry &f)
{
    if (f.fixedPitch)
        return 1;
    for (const auto &k : kKnownFonts)
        if (f.family.compare(QLatin1String(k.name), Qt::CaseInsensitive) == 0)
            return k.pitch;
    return f.hint == QFont::TypeWriter || f.hint == QFont::Monospace ? 1 : 2;
}

// Writes no delimiter after the number; callers add a space or start the next control word with a
// backslash. For example, ("fi", -360) gives \fi-360.
void appendWord(QByteArray &out, const char *word, int param)
{
    out += '\\';
    out += word;
    out += QByteArray::number(param);
}

// Text as RTF: ASCII as it stands, the rest as \uN plus one fallback character.
void appendText(QByteArray &out, QStringView text, bool inFontTable = false)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        switch (u) {
        case u'\\':
        case u'{':
        case u'}':
            out += '\\';
            out += char(u);
            continue;
        case u'\t':
            out += "\\tab ";
            continue;
        case 0x2028:
        case 0x2029:
            out += "\\line ";
            continue;
        case 0x00A0:
            out += "\\~";
            continue;
        case 0x00AD:
            out += "\\-";
            continue;
        case 0x2011:
            out += "\\_";
            continue;
        case 0xFFFC: // an embedded object; this format keeps text only
            continue;
        case u';':
            if (inFontTable)
                continue;
            break;
        default:
            break;
        }
        // Every other control character is dropped; tab was handled above.
        if (u < 0x20)
            continue;
        if (u < 0x80) {
            out += char(u);
            continue;
        }
        appendWord(out, "u", int(int16_t(u)));
        const char ansi = c.isSurrogate() ? 0 : RtfCodePage::toAnsi(u);
        if (static_cast<unsigned char>(ansi) >= 0x80) {
            out += "\\'";
            out += QByteArray::number(static_cast<unsigned char>(ansi), 16).rightJustified(2, '0');
        } else {
            out += '?';
        }
    }
}

class Writer
{
public:
    // Only a reference to the document is kept, so the document must outlive the Writer.
    explicit Writer(const QTextDocument &doc) : m_doc(doc) {}
    QByteArray write();

private:
    // Attributes that the format leaves unset are taken from the document's default font.
    QFont fontOf(const QTextCharFormat &f) const { return f.font().resolve(m_doc.defaultFont()); }
    int fontIndex(const QTextCharFormat &f);
    int colorIndex(const QBrush &brush);
    int listIndex(const QTextList *list);
    void appendListTables(QByteArray &out) const;
    RunFormat runFormat(const QTextCharFormat &f);
    void collect(const QTextCharFormat &f) { runFormat(f); }
    void appendFormat(QByteArray &out, const RunFormat &to);
    void appendParagraph(QByteArray &out, const QTextBlock &block);

    const QTextDocument &m_doc;
    QList<FontEntry> m_fonts;
    QList<QRgb> m_colors;
    // Identified by pointer; the entry at position i is \ls i+1 and \listid i+1.
    QList<const QTextList *> m_lists; // \ls i + 1
    RunFormat m_current;
};

// A linear search on family and charset. A missing charset property counts as 0, so Arial with no
// charset and Arial with \fcharset238 make two rows.
int Writer::fontIndex(const QTextCharFormat &f)
{
    const QFont font = fontOf(f);
    const QString family = font.family();
    const int charset = f.property(RtfReader::CharsetProperty).toInt();
    for (qsizetype i = 0; i < m_fonts.size(); ++i)
        if (m_fonts.at(i).family == family && m_fonts.at(i).charset == charset)
            return int(i);
    m_fonts.append(FontEntry{family, charset, font.styleHint(), font.fixedPitch()});
    return int(m_fonts.size() - 1);
}

// Alpha is forced to opaque, so colours that differ only in alpha share one entry. A colour's
// index is its position plus 1, because the table starts with the auto entry.
int Writer::colorIndex(const QBrush &brush)
{
    if (brush.style() == Qt::NoBrush)
        return 0; // "auto": the reader's own colour
    const QRgb rgb = brush.color().rgb() | 0xFF000000u;
    const qsizetype i = m_colors.indexOf(rgb);
    if (i >= 0)
        return int(i + 1);
    m_colors.append(rgb);
    return int(m_colors.size());
}

// Besides describing the run, this registers its font and colours, which is why collect() can
// simply discard the result.
RunFormat Writer::runFormat(const QTextCharFormat &f)
{
    const QFont font = fontOf(f);
    RunFormat r;
    r.font = fontIndex(f);
    // A pixel-sized font reports no point size; at 96 pixels per inch a pixel is 0.75 pt, so 16 px
    // gives 12 pt and \fs24.
    const double points =
        font.pointSizeF() > 0 ? font.pointSizeF() : std::max(font.pixelSize(), 1) * 0.75;
    // Sizes below 1 pt still give \fs2, and very large sizes are capped.
    r.halfPoints = std::clamp(int(std::lround(points * 2)), 2, 3276);
    r.bold = font.weight() >= QFont::DemiBold;
    r.italic = font.italic();
    r.strike = font.strikeOut();
    r.underline = f.underlineStyle();
    // The spell-check squiggle is editor decoration, not formatting, so it is not written.
    if (r.underline == QTextCharFormat::SpellCheckUnderline)
        r.underline = QTextCharFormat::NoUnderline;
    if (r.underline == QTextCharFormat::NoUnderline && font.underline())
        r.underline = QTextCharFormat::SingleUnderline;
    if (f.hasProperty(QTextFormat::ForegroundBrush))
        r.color = colorIndex(f.foreground());
    else if (const QColor text = defaultTextColor(&m_doc); text.isValid())
        r.color = colorIndex(QBrush(text));
    r.highlight = f.hasProperty(QTextFormat::BackgroundBrush) ? colorIndex(f.background()) : 0;
    r.valign = f.verticalAlignment();
    // Only super- and subscript exist in RTF; every other vertical alignment is written as normal.
    if (r.valign != QTextCharFormat::AlignSuperScript &&
        r.valign != QTextCharFormat::AlignSubScript)
        r.valign = QTextCharFormat::AlignNormal;
    return r;
}

const char *underlineWord(QTextCharFormat::UnderlineStyle s)
{
    switch (s) {
    case QTextCharFormat::SingleUnderline:
        return "\\ul";
    case QTextCharFormat::DashUnderline:
        return "\\uldash";
    case QTextCharFormat::DotLine:
        return "\\uld";
    case QTextCharFormat::DashDotLine:
        return "\\uldashd";
    case QTextCharFormat::DashDotDotLine:
        return "\\uldashdd";
    case QTextCharFormat::WaveUnderline:
        return "\\ulwave";
    default:
        return "\\ulnone";
    }
}

// Writes a control word for each property that differs from m_current, then makes m_current the
// new format. A space follows only when something was written, so it ends the last word without
// adding a character to the text. For example, going from the defaults to bold 14 pt writes
// "\fs28\b ".
void Writer::appendFormat(QByteArray &out, const RunFormat &to)
{
    RunFormat &from = m_current;
    const qsizetype before = out.size();
    if (to.font != from.font)
        appendWord(out, "f", to.font);
    if (to.halfPoints != from.halfPoints)
        appendWord(out, "fs", to.halfPoints);
    if (to.bold != from.bold)
        out += to.bold ? "\\b" : "\\b0";
    if (to.italic != from.italic)
        out += to.italic ? "\\i" : "\\i0";
    if (to.underline != from.underline)
        out += underlineWord(to.underline);
    if (to.strike != from.strike)
        out += to.strike ? "\\strike" : "\\strike0";
    if (to.color != from.color)
        appendWord(out, "cf", to.color);
    if (to.highlight != from.highlight)
        appendWord(out, "highlight", to.highlight);
    if (to.valign != from.valign)
        out += to.valign == QTextCharFormat::AlignSuperScript ? "\\super"
               : to.valign == QTextCharFormat::AlignSubScript ? "\\sub"
                                                              : "\\nosupersub";
    if (out.size() != before)
        out += ' ';
    from = to;
}

// For example, 10 px gives 150 twips. The clamp keeps values within ±22 inches.
int twips(double pixels)
{
    // The document's pixels are 1/96 inch: 15 twips each.
    return std::clamp(int(std::lround(pixels * 15)), -31680, 31680);
}

// Returns a 1-based number and registers the list the first time it is seen.
int Writer::listIndex(const QTextList *list)
{
    qsizetype i = m_lists.indexOf(list);
    if (i < 0) {
        m_lists.append(list);
        i = m_lists.size() - 1;
    }
    return int(i + 1);
}

bool isBullet(QTextListFormat::Style style)
{
    return style == QTextListFormat::ListDisc || style == QTextListFormat::ListCircle ||
           style == QTextListFormat::ListSquare;
}

// The \levelnfc codes: 0 decimal, 1 and 2 upper and lower Roman, 3 and 4 upper and lower letters.
// Any other style, bullets included, gets 23, the bullet code.
int levelNumberFormat(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListUpperRoman:
        return 1;
    case QTextListFormat::ListLowerRoman:
        return 2;
    case QTextListFormat::ListUpperAlpha:
        return 3;
    case QTextListFormat::ListLowerAlpha:
        return 4;
    case QTextListFormat::ListDecimal:
        return 0;
    default:
        return 23;
    }
}

QString bulletText(QTextListFormat::Style style)
{
    switch (style) {
    case QTextListFormat::ListCircle:
        return QString(QChar(0x25E6));
    case QTextListFormat::ListSquare:
        return QString(QChar(0x25AA));
    default:
        return QString(QChar(0x2022));
    }
}

// The hanging first line a list item's number stands in: a quarter inch.
constexpr int kListHangTwips = 360;

// In \leveltext, the first byte is the text's length and \'00 marks where the number goes;
// \levelnumbers gives the 1-based offset of that mark. With prefix "(" and suffix ")" this writes
// \'03 ( \'00 ) and \levelnumbers\'02, while the default suffix alone writes \'02 \'00 . and \'01.
// The length counts QChars, not written bytes. Each \listoverride maps \ls N to \listid N with no
// overrides.
void Writer::appendListTables(QByteArray &out) const
{
    if (m_lists.isEmpty())
        return;
    // One simple list per list of the document, so that word processors show
    // real lists; the \listtext of each paragraph serves readers without lists.
    out += "{\\*\\listtable";
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        const QTextListFormat f = m_lists.at(i)->format();
        out += "\r\n{\\list";
        appendWord(out, "listtemplateid", int(i + 1));
        out += "\\listsimple{\\listlevel";
        appendWord(out, "levelnfc", levelNumberFormat(f.style()));
        out += "\\leveljc0\\levelfollow0";
        out += "\\levelstartat1";
        if (isBullet(f.style())) {
            out += "{\\leveltext\\'01";
            appendText(out, bulletText(f.style()));
            out += ";}{\\levelnumbers;}";
        } else {
            // Unset, the suffix is the full stop the editor shows.
            const QString prefix = f.numberPrefix();
            const QString suffix = f.hasProperty(QTextFormat::ListNumberSuffix)
                                       ? f.numberSuffix()
                                       : QStringLiteral(".");
            out += "{\\leveltext\\'";
            out += QByteArray::number(
                       int(std::min<qsizetype>(prefix.size() + suffix.size() + 1, 255)), 16)
                       .rightJustified(2, '0');
            appendText(out, prefix);
            out += "\\'00";
            appendText(out, suffix);
            out += ";}{\\levelnumbers\\'";
            out += QByteArray::number(int(prefix.size() + 1), 16).rightJustified(2, '0');
            out += ";}";
        }
        appendWord(out, "fi", -kListHangTwips);
        out += '}';
        appendWord(out, "listid", int(i + 1));
        out += '}';
    }
    out += "}\r\n{\\*\\listoverridetable";
    for (qsizetype i = 0; i < m_lists.size(); ++i) {
        out += "{\\listoverride";
        appendWord(out, "listid", int(i + 1));
        out += "\\listoverridecount0";
        appendWord(out, "ls", int(i + 1));
        out += '}';
    }
    out += "}\r\n";
}

// A merge field as Word writes one, which LibreOffice reads too: the
// instruction, then the result «Name» that a reader without fields shows.
void appendField(QByteArray &out, const QTextCharFormat &format)
{
    const QString kind = format.stringProperty(RtfReader::FieldKindProperty);
    QString name = RtfReader::fieldName(format);
    out += "{\\field{\\*\\fldinst ";
    if (kind.isEmpty() || kind == QLatin1String("MERGEFIELD")) {
        // The name is put in double quotes below, so any double quotes inside it become
        // apostrophes.
        name.replace(u'"', u'\'');
        out += "MERGEFIELD ";
        // Names with whitespace or a backslash are quoted: "First Name" gives MERGEFIELD "First
        // Name" and a shown result of «First Name».
        if (std::any_of(name.cbegin(), name.cend(),
                        [](QChar c) { return c.isSpace() || c == u'\\'; })) {
            out += '"';
            appendText(out, name);
            out += '"';
        } else {
            appendText(out, name);
        }
    } else {
        appendText(out, kind);
    }
    out += "}{\\fldrslt ";
    appendText(out, QString(QChar(0x00AB)) + name + QChar(0x00BB));
    out += "}}";
}

// Each paragraph starts with \pard, so no paragraph property carries over from the one before it.
// Zero margins and zero or negative spacing are left out.
void Writer::appendParagraph(QByteArray &out, const QTextBlock &block)
{
    const QTextBlockFormat bf = block.blockFormat();
    const QTextList *list = block.textList();
    out += "\\pard";
    const Qt::Alignment align = bf.alignment() & Qt::AlignHorizontal_Mask;
    // Justify is tested first, so a value with several horizontal bits set gives the first match
    // in this order.
    if (align & Qt::AlignJustify)
        out += "\\qj";
    else if (align & Qt::AlignHCenter)
        out += "\\qc";
    else if (align & Qt::AlignRight)
        out += "\\qr";
    else
        out += "\\ql";
    // Block and list indent levels add up; for example, 1 + 1 levels at an indentWidth of 40 px,
    // with no margin, give 80 px and \li1200.
    const int indents = bf.indent() + (list ? list->format().indent() : 0);
    const int left = twips(bf.leftMargin() + indents * m_doc.indentWidth());
    if (list) {
        appendWord(out, "ls", listIndex(list));
        out += "\\ilvl0";
    }
    if (left != 0)
        appendWord(out, "li", left);
    if (const int right = twips(bf.rightMargin()))
        appendWord(out, "ri", right);
    // For a list item, the hang is subtracted so that the marker sits in the first line: a text
    // indent of 0 gives \fi-360.
    if (const int first = twips(bf.textIndent()) - (list ? kListHangTwips : 0))
        appendWord(out, "fi", first);
    if (const int before = twips(bf.topMargin()); before > 0)
        appendWord(out, "sb", before);
    if (const int after = twips(bf.bottomMargin()); after > 0)
        appendWord(out, "sa", after);
    switch (bf.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
        // Proportional height is a percentage, and 240 is single spacing with \slmult1: 150% gives
        // \sl360, and 100% writes nothing.
        if (const int n = int(std::lround(bf.lineHeight() * 240 / 100)); n > 0 && n != 240) {
            appendWord(out, "sl", n);
            out += "\\slmult1";
        }
        break;
    case QTextBlockFormat::FixedHeight:
        if (const int n = twips(bf.lineHeight()); n > 0) {
            // A negative \sl means an exact line height, and a positive one a minimum.
            appendWord(out, "sl", -n);
            out += "\\slmult0";
        }
        break;
    case QTextBlockFormat::MinimumHeight:
        if (const int n = twips(bf.lineHeight()); n > 0) {
            appendWord(out, "sl", n);
            out += "\\slmult0";
        }
        break;
    default:
        break;
    }
    // Ends the last control word before the marker or the text.
    out += ' ';
    if (list) {
        const QTextListFormat f = list->format();
        // Numbered items take their text from the list itself (for example "2."). The group that
        // holds it ends with '}', so its \plain does not reach the paragraph's text.
        QString marker = isBullet(f.style()) ? bulletText(f.style()) : list->itemText(block);
        out += "{\\listtext\\pard\\plain ";
        appendText(out, marker);
        out += "\\tab}";
    }

    bool empty = true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (!frag.isValid() || frag.text().isEmpty())
            continue;
        // Computed before the field test, so the field's group below is written in the field's own
        // format.
        const RunFormat run = runFormat(frag.charFormat());
        if (RtfReader::isField(frag.charFormat())) {
            // In a group of its own, so that a raised or lowered field leaves
            // the text after it as it was.
            const RunFormat outside = m_current;
            // The reader restores its format when the group closes, so m_current is restored to
            // match.
            out += '{';
            appendFormat(out, run);
            // Two fields side by side in one format make one fragment.
            for (qsizetype i = 0; i < frag.text().size(); ++i)
                appendField(out, frag.charFormat());
            out += '}';
            m_current = outside;
        } else if (run.valign == QTextCharFormat::AlignNormal) {
            appendFormat(out, run);
            appendText(out, frag.text());
        } else {
            // In a group of its own, as Word writes it: LibreOffice drops the rest of
            // the paragraph after a \super that is not closed by a group's end.
            const RunFormat outside = m_current;
            out += '{';
            appendFormat(out, run);
            appendText(out, frag.text());
            out += '}';
            m_current = outside;
        }
        empty = false;
    }
    // A paragraph with no text still writes the block's character format, so that its \fs sets the
    // line's height. Its vertical alignment is reset because no group follows to undo \super or
    // \sub.
    if (empty) {
        RunFormat mark = runFormat(block.charFormat()); // the height of an empty line
        mark.valign = QTextCharFormat::AlignNormal;
        appendFormat(out, mark);
    }
    out += "\\par\r\n";
}

QByteArray Writer::write()
{
    // The default font is \f0, the one \deff names; then every face and colour in use.
    fontIndex(QTextCharFormat());
    // In the order of writing, so that equal documents give equal tables.
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next()) {
        bool empty = true;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            if (it.fragment().isValid() && !it.fragment().text().isEmpty()) {
                collect(it.fragment().charFormat());
                empty = false;
            }
        }
        if (empty)
            collect(b.charFormat());
    }

    QByteArray body;
    // Matches what a reader assumes before any formatting, so the first run writes only how it
    // differs from \f0, \fs24 and the auto colour.
    m_current = RunFormat{};
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
        appendParagraph(body, b);

    // \ansicpg1252 declares the code page of the \'hh fallbacks written by appendText.
    QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1033\r\n{\\fonttbl";
    for (qsizetype i = 0; i < m_fonts.size(); ++i) {
        const FontEntry &f = m_fonts.at(i);
        out += "{";
        appendWord(out, "f", int(i));
        out += '\\';
        out += familyWord(f);
        appendWord(out, "fcharset", f.charset);
        appendWord(out, "fprq", pitchOf(f));
        out += ' ';
        appendText(out, f.family, true);
        out += ";}";
    }
    // The leading ';' is the empty auto entry that colour index 0 refers to.
    out += "}\r\n{\\colortbl ;";
    for (const QRgb rgb : m_colors) {
        appendWord(out, "red", qRed(rgb));
        appendWord(out, "green", qGreen(rgb));
        appendWord(out, "blue", qBlue(rgb));
        out += ';';
    }
    out += "}\r\n";
    appendListTables(out);
    out += "{\\*\\generator Varnel 3;}\\viewkind4\\uc1\r\n";
    out += body;
    out += "}\r\n";
    return out;
}

} // namespace

QByteArray RtfWriter::write(const QTextDocument &doc)
{
    // A fresh Writer per call, so tables and m_current never carry over from one document to the
    // next.
    return Writer(doc).write();
}
