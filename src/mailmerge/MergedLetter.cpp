/*
 * Fills a rich-text letter for one person and checks a letter's fields before a merge. A field is
 * found as a fragment whose character format RtfReader marks as a field, with one entry for each
 * of its characters. fill works on a clone, going from the last block to the first and from the
 * last field to the first. That order keeps the positions still to be handled valid while text is
 * inserted and removed.
 */
#include "mailmerge/MergedLetter.h"

#include "rtf/RtfReader.h"
#include "platform/FontValue.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace {

struct FieldAt
{
    int position;
    QTextCharFormat format;
};

// Entries come in ascending document order, since the fragments are walked from the block's start.
QList<FieldAt> fieldsOf(const QTextBlock &block)
{
    QList<FieldAt> fields;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment frag = it.fragment();
        if (RtfReader::isField(frag.charFormat()))
            for (int i = 0; i < frag.length(); ++i)
                fields << FieldAt{frag.position() + i, frag.charFormat()};
    }
    return fields;
}

bool isMark(QChar c)
{
    return c == u',' || c == u'.' || c == u';' || c == u':' || c == u'!' || c == u'?';
}

// Takes out the blank an empty field at `position` leaves doubled.
void closeGap(QTextDocument *doc, int position)
{
    const QTextBlock block = doc->findBlock(position);
    const QString text = block.text();
    const int at = position - block.position();
    // A null character marks the block's start or end. A blank before the gap is removed when a
    // blank, a mark or the block's end follows it, so "Dear  Able" becomes "Dear Able". At the
    // block's start, the blank after the gap is removed instead.
    const QChar before = at > 0 ? text.at(at - 1) : QChar();
    const QChar after = at < text.size() ? text.at(at) : QChar();
    QTextCursor c(doc);
    if (before == u' ' && (after == u' ' || isMark(after) || after.isNull())) {
        c.setPosition(position - 1);
        c.setPosition(position, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    } else if (before.isNull() && after == u' ') {
        c.setPosition(position);
        c.setPosition(position + 1, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
}

// Removes the paragraph together with the separator before it, or, for the first block, the
// separator after it. A lone block can only be emptied, because a document always keeps one block.
void removeBlock(QTextDocument *doc, const QTextBlock &block)
{
    QTextCursor c(doc);
    if (block.previous().isValid()) {
        c.setPosition(block.position() - 1);
        c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    } else if (block.next().isValid()) {
        c.setPosition(block.position());
        c.setPosition(block.next().position(), QTextCursor::KeepAnchor);
    } else {
        c.setPosition(block.position());
        c.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    }
    c.removeSelectedText();
}

} // namespace

namespace MergedLetter {

// Stops at the first field fragment it finds.
bool hasFields(const QTextDocument &letter)
{
    for (QTextBlock b = letter.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (RtfReader::isField(it.fragment().charFormat()))
                return true;
    return false;
}

QStringList unknownFields(const QTextDocument &letter)
{
    QStringList names;
    for (QTextBlock b = letter.begin(); b.isValid(); b = b.next())
        for (const FieldAt &f : fieldsOf(b)) {
            const QString name = RtfReader::fieldName(f.format);
            // Each unknown name is listed once, in the order it first appears.
            if (!MergeFields::resolve(name).known() && !names.contains(name))
                names << name;
        }
    return names;
}

std::unique_ptr<QTextDocument> fill(const QTextDocument &letter, const ReportDataSet *row,
                                    const MergeFields::Greeting &greeting)
{
    std::unique_ptr<QTextDocument> doc(letter.clone());
    // Copied across so the filled letter keeps the letter's default text colour.
    doc->setProperty(kDefaultTextColorProperty, letter.property(kDefaultTextColorProperty));
    // From the end, so that what is still to be done keeps its position.
    for (QTextBlock b = doc->lastBlock(); b.isValid();) {
        // Taken before any edit, because removeBlock can take out b itself.
        const QTextBlock previous = b.previous();
        const QList<FieldAt> fields = fieldsOf(b);
        bool anyValue = false;
        for (auto f = fields.crbegin(); f != fields.crend(); ++f) {
            QString value = MergeFields::valueOf(RtfReader::fieldName(f->format), row, greeting);
            // A value of several lines (notes, the address) stays one paragraph.
            value.remove(u'\r').replace(u'\n', QChar(QChar::LineSeparator));
            QTextCharFormat format = f->format;
            // Without these properties the value is plain text in the field's font and style, not
            // a field again, so hasFields no longer finds it.
            format.clearProperty(QTextFormat::ObjectType);
            format.clearProperty(RtfReader::FieldNameProperty);
            format.clearProperty(RtfReader::FieldKindProperty);
            QTextCursor c(doc.get());
            c.setPosition(f->position);
            c.setPosition(f->position + 1, QTextCursor::KeepAnchor);
            if (value.isEmpty()) {
                c.removeSelectedText();
                closeGap(doc.get(), f->position);
            } else {
                c.insertText(value, format);
                anyValue = true;
            }
        }
        // Only a block that had fields, none of them with a value, and that now holds only blanks
        // is dropped; a blank block without fields stays.
        if (!fields.isEmpty() && !anyValue && b.text().trimmed().isEmpty())
            removeBlock(doc.get(), b);
        b = previous;
    }
    return doc;
}

} // namespace MergedLetter
