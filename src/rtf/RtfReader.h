#pragma once

#include <QByteArray>
#include <QString>
#include <QTextFormat>

class QTextDocument;

// Reads Rich Text Format as word processors write it into a QTextDocument.
//
// Kept: the font and colour tables, character formatting (font, size, bold,
// italic, underline, strikeout, colour, highlighting, super/subscript), paragraph
// formatting (alignment, left/right/first-line indents, space before/after),
// bulleted and numbered lists (\ls with the list tables, or the older \pn), text
// encoded as \'hh in the document's or the font's code page and as \uN. Merge
// fields (MERGEFIELD, Word's ADDRESSBLOCK and GREETINGLINE, and DATE) become
// field objects (below); every other field, and a merge field whose
// instruction is nested, cut short or too long, gives its shown result and
// nothing else: no field is ever run. Tables give their text (a tab between
// cells, a paragraph per row). Style sheets, document information, pictures, objects, headers, footers,
// footnotes and ignorable destinations are skipped; unknown control words are
// ignored.
//
// Malformed input (no leading "{\rtf", unbalanced braces, truncation) raises
// RtfError naming the byte offset; the document is then left as it was.
class RtfReader
{
public:
    // The font's \fcharset, kept on each character format so that a file read
    // and written again names the same character sets.
    static constexpr int CharsetProperty = QTextFormat::UserProperty + 0x5246;

    // A merge field stands in the document as one object character
    // (QChar::ObjectReplacementCharacter) whose format has this object type
    // and names the field: FieldNameProperty holds the name as the file gave
    // it ("Town", "First_Name"), FieldKindProperty the field's keyword
    // ("MERGEFIELD", "ADDRESSBLOCK", "GREETINGLINE" or "DATE"). The rest of
    // the format is the field's font and style.
    static constexpr int FieldObjectType = QTextFormat::UserObject + 0x4D46;
    static constexpr int FieldNameProperty = QTextFormat::UserProperty + 0x4D46;
    static constexpr int FieldKindProperty = QTextFormat::UserProperty + 0x4D47;
    // The format of a merge field in the format `base`.
    static QTextCharFormat fieldFormat(const QTextCharFormat &base, const QString &name,
                                       const QString &kind = QStringLiteral("MERGEFIELD"));
    static bool isField(const QTextFormat &format);
    // The field's name, or the keyword of a field that has none; "" for other text.
    static QString fieldName(const QTextFormat &format);
    // The field's keyword and name from an instruction as Word and
    // LibreOffice write it ("MERGEFIELD Town \* MERGEFORMAT", " MERGEFIELD
    // "First Name" "); false for any other instruction and for one that is
    // cut short.
    static bool parseFieldInstruction(const QString &instruction, QString *kind, QString *name);

    // Replaces the whole content of doc. droppedPictures, when given, tells
    // whether the file held pictures or objects, which were left out.
    static void read(const QByteArray &rtf, QTextDocument *doc, bool *droppedPictures = nullptr);

    // Whether the data at least begins the way every RTF file begins.
    static bool looksLikeRtf(const QByteArray &data);
};
