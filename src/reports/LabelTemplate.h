#pragma once

#include <QRectF>
#include <QSet>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVector>

// A label product as gLabels' template library describes it: the sheet, the
// shape of its labels and where they lie. Every length is in millimetres.
struct LabelTemplate
{
    enum Shape
    {
        Rectangle,
        Round,
        Ellipse
    };
    // nx by ny labels from (x0, y0), dx across and dy down.
    struct Layout
    {
        int nx = 1, ny = 1;
        qreal x0 = 0, y0 = 0, dx = 0, dy = 0;
    };

    QString brand, part, description;
    QString paperId;   // "A4", "US-Letter", "Other", ...
    QString paperName; // "A4", "US Letter", ... as people call it
    QSizeF paper;      // width and length
    QString equivOf;   // the part this one copies, or empty
    QString file;      // where it was read

    Shape shape = Rectangle;
    qreal width = 0, height = 0; // of one label; a round label's diameter
    qreal cornerRadius = 0;      // rectangles with round corners
    qreal markupMargin = 0;      // text keeps this far inside the edge
    QVector<Layout> layouts;

    QString name() const { return brand + QLatin1Char(' ') + part; }
    int labelCount() const;
    // Every label's box on the sheet, in the order they are filled: down the
    // sheet row by row, each row from left to right.
    QVector<QRectF> labelRects() const;
    // The room for the address inside a label whose box starts at the corner:
    // inside the markup margin, and for round and elliptical labels the
    // largest rectangle that fits inside the curve.
    QRectF textArea() const;
};

// The template files of a library read: the products found, and one message
// for each file (or product) that was passed over, naming the file.
struct LabelLibrary
{
    QVector<LabelTemplate> templates;
    QStringList problems;
    // Products passed over without a word: discs, which hold no address.
    QSet<QString> noAddress;

    // Reads every *.xml template file of the folders that exist, in the order
    // given, then resolves the products that copy another ("equiv").
    static LabelLibrary load(const QStringList &folders);
    // gLabels' library as Debian installs it, then the user's own templates.
    static QStringList standardFolders();
    static const LabelLibrary &standard();

    // Adds the products of one template file; a file that cannot be read
    // whole adds nothing and a message. Returns the number added.
    int readFile(const QString &path);
    // The same, from the file's bytes (fileName is for the messages).
    int readXml(const QByteArray &xml, const QString &fileName);
    void resolveEquivalents();

    // "Avery 5160" (brand and part, any letter case), or nullptr.
    const LabelTemplate *find(const QString &name) const;
    // Products whose brand, part or description holds every word of the text.
    QVector<const LabelTemplate *> search(const QString &text, const QString &paperId = {}) const;
};

namespace LabelLengths {
// "2.625in", "3.175mm", "1cm", "12pt", "5" (points): millimetres; false for
// anything else, a negative, non-finite or absurd length.
bool parse(const QString &text, qreal *mm);
} // namespace LabelLengths
