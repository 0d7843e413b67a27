#pragma once

#include "platform/ContainedTextEdit.h"

#include <QTextObjectInterface>

// The editing control of the merge document editor: a rich-text editor in
// which a merge field is one character, shown as «Name» on a light grey
// ground. Copied text keeps its fields within the program (and gives other
// programs RTF with the fields and plain text with «Name»).
class LetterEdit : public ContainedTextEdit
{
    Q_OBJECT
public:
    explicit LetterEdit(QWidget *parent = nullptr);

    // Puts a field at the caret (over the selection) in the caret's format.
    void insertField(const QString &name, const QString &kind);

    // The text with each field as «Name».
    static QString shownText(const QTextDocument &doc, int from = 0, int to = -1);

protected:
    QMimeData *createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData *source) const override;
    void insertFromMimeData(const QMimeData *source) override;
};

// Draws a field of a letter in an editor's document.
class FieldObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    using QObject::QObject;
    // The field shown in doc from now on.
    static void registerWith(QTextDocument *doc);

    QSizeF intrinsicSize(QTextDocument *doc, int posInDocument, const QTextFormat &format) override;
    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *doc, int posInDocument,
                    const QTextFormat &format) override;
};
