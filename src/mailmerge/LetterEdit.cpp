/*
 * Lets a rich-text editor hold merge fields, each as one object-replacement character whose
 * character format names the field. FieldObject is registered on the document layout as the
 * handler for RtfReader's field object type; it sizes each field and paints it as «Name» on grey.
 * LetterEdit registers that handler in its constructor and inserts fields with RtfReader's field
 * format. shownText turns fields into «Name» in plain text. The clipboard carries fields as RTF
 * under a private MIME type, and paste falls back to the base editor when that RTF cannot be read.
 */
#include "mailmerge/LetterEdit.h"

#include "rtf/RtfError.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "platform/FontValue.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {

// The program's own clipboard format: RTF, fields and all.
const QString kLetterMime = QStringLiteral("application/x-varnel-letter");

// The field's name between the guillemets U+00AB and U+00BB, as both the painted field and the
// plain text show it.
QString shownName(const QTextFormat &format)
{
    return QChar(0x00AB) + RtfReader::fieldName(format) + QChar(0x00BB);
}

QFont fieldFont(const QTextDocument *doc, const QTextFormat &format)
{
    // Whole, so that a painter's own font fills in nothing.
    QFont font = format.toCharFormat().font().resolve(doc->defaultFont());
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

} // namespace

void FieldObject::registerWith(QTextDocument *doc)
{
    // The handler is parented to the document, so the document deletes it.
    auto *handler = new FieldObject(doc);
    doc->documentLayout()->registerHandler(RtfReader::FieldObjectType, handler);
}

QSizeF FieldObject::intrinsicSize(QTextDocument *doc, int, const QTextFormat &format)
{
    // As high as the font rises above the baseline: the object sits on the
    // baseline, and its text's descenders reach below it as text's do.
    const QFontMetricsF m(fieldFont(doc, format));
    return QSizeF(m.horizontalAdvance(shownName(format)), m.ascent());
}

void FieldObject::drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int,
                             const QTextFormat &format)
{
    const QFont font = fieldFont(doc, format);
    const QFontMetricsF m(font);
    painter->save();
    // The grey ground is stretched down by the descent, because intrinsicSize reported only the
    // ascent. For a font with ascent 12 and descent 4, the object is 12 high and the grey box is
    // 16.
    painter->fillRect(rect.adjusted(0, 0, 0, m.descent()), QColor(0xE0, 0xE0, 0xE0));
    painter->setFont(font);
    const QTextCharFormat cf = format.toCharFormat();
    // An explicit foreground in the field's format wins; otherwise defaultTextColor supplies the
    // colour. An invalid colour from either source ends up black.
    QColor color = cf.hasProperty(QTextFormat::ForegroundBrush) ? cf.foreground().color()
                                                                : defaultTextColor(doc);
    if (!color.isValid())
        color = Qt::black;
    painter->setPen(color);
    // The object's bottom edge is the baseline, since its height is the ascent, so the text is
    // drawn from the bottom-left corner.
    painter->drawText(QPointF(rect.left(), rect.bottom()), shownName(format));
    painter->restore();
}

LetterEdit::LetterEdit(QWidget *parent) : ContainedTextEdit(parent)
{
    FieldObject::registerWith(document());
}

void LetterEdit::insertField(const QString &name, const QString &kind)
{
    QTextCharFormat base = currentCharFormat();
    // Only the caret's character styling is kept as the base. Any object type it carries is
    // dropped before fieldFormat builds the field's own format.
    base.clearProperty(QTextFormat::ObjectType);
    // insertText replaces any selection with this single field character.
    textCursor().insertText(QString(QChar(QChar::ObjectReplacementCharacter)),
                            RtfReader::fieldFormat(base, name, kind));
}

QString LetterEdit::shownText(const QTextDocument &doc, int from, int to)
{
    QString out;
    bool firstBlock = true;
    // Blocks wholly before from are skipped, and the walk stops at the first block that starts
    // after to. A negative to means the end of the document.
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        if (to >= 0 && b.position() > to)
            break;
        if (b.position() + b.length() <= from)
            continue;
        // Blocks are joined by '\n' between them, with no newline after the last one.
        if (!firstBlock)
            out += QLatin1Char('\n');
        firstBlock = false;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            // Each fragment is clipped to [from, to). For example, a fragment at 10 of length 8,
            // with from 12 and to 15, gives start 12 and end 15, so the text is mid(2, 3).
            const int start = std::max(frag.position(), from);
            const int end = to < 0 ? frag.position() + frag.length()
                                   : std::min(frag.position() + frag.length(), to);
            if (start >= end)
                continue;
            // Adjacent fields with the same format can share one fragment, so each character in
            // range gives one «Name».
            if (RtfReader::isField(frag.charFormat()))
                for (int i = start; i < end; ++i)
                    out += shownName(frag.charFormat());
            else
                out += frag.text().mid(start - frag.position(), end - start);
        }
    }
    return out;
}

QMimeData *LetterEdit::createMimeDataFromSelection() const
{
    // Qt's own fills its formats in when they are first asked for, over ours.
    auto *data = new QMimeData;
    const QTextCursor cursor = textCursor();
    // HTML, both RTF types and plain text are all set here, up front.
    data->setHtml(cursor.selection().toHtml());
    // A scratch document with the editor's default font, so RtfWriter sees the same font for
    // unformatted text that the editor shows.
    QTextDocument selected;
    selected.setDefaultFont(document()->defaultFont());
    QTextCursor(&selected).insertFragment(cursor.selection());
    const QByteArray rtf = RtfWriter::write(selected);
    data->setData(kLetterMime, rtf);
    // The same RTF goes under the private type and under text/rtf. Other programs read text/rtf;
    // only the private type makes insertFromMimeData treat the data as a letter.
    data->setData(QStringLiteral("text/rtf"), rtf);
    // The plain text is built from the live document within the selection's bounds, so fields read
    // as «Name» rather than as replacement characters.
    data->setText(shownText(*document(), cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

bool LetterEdit::canInsertFromMimeData(const QMimeData *source) const
{
    // Data in the private format is accepted even if the base editor would refuse it.
    return (source && source->hasFormat(kLetterMime)) || QTextEdit::canInsertFromMimeData(source);
}

void LetterEdit::insertFromMimeData(const QMimeData *source)
{
    if (source && source->hasFormat(kLetterMime)) {
        QTextDocument pasted;
        try {
            // RtfReader::read throws RtfError for data it cannot read. The catch then hands the
            // data to the base paste, which uses the other formats.
            RtfReader::read(source->data(kLetterMime), &pasted);
            QTextCursor all(&pasted);
            all.select(QTextCursor::Document);
            // Pasting the whole scratch document as a fragment keeps the fields' formats, so they
            // stay fields.
            textCursor().insertFragment(all.selection());
            ensureCursorVisible();
            return;
        } catch (const RtfError &) {
            // Not ours after all: the other formats serve.
        }
    }
    ContainedTextEdit::insertFromMimeData(source);
}
