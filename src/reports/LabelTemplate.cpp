/*
 * Reads label products from gLabels template XML files into a LabelLibrary, checking every value,
 * and finds them by name or by search words. load walks the folders in order and hands each file
 * to readFile, which bounds its size and passes the bytes to readXml. readXml streams the
 * elements, building one product at a time and keeping it only when its end element closes without
 * a fault. Once every file is read, resolveEquivalents gives each "equiv" copy the paper and
 * geometry of the product it copies, so a copy may name a product from another file.
 * LabelTemplate's helpers then give the labels' count, their rectangles in reading order, and the
 * area for text.
 */
#include "reports/LabelTemplate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

// The template files are gLabels' own format (its DTD, glabels-3.0.dtd): a
// <Glabels-templates> root holding <Template> elements, each with one label
// element (<Label-rectangle>, <Label-round>, <Label-ellipse>; <Label-cd> is a
// disc, not an address label, and is passed over) holding markup and one or
// more <Layout> elements. Only what an address needs is read.
//
// The files come from outside: every number is checked before it is used, a
// file is read only up to a size, and the XML reader's own limit on entity
// expansion stops an entity bomb. A file that is not well-formed adds nothing;
// a product that makes no sense is passed over alone.

namespace {

// readFile asks for one byte more than this, so readXml still catches a file that grew past the
// limit after its size was checked.
constexpr qint64 kMaxFileSize = 8 * 1024 * 1024;
constexpr qreal kMaxLength = 2000; // mm: beyond any sheet a printer takes
constexpr int kMaxLabelsPerSheet = 1000;
// Deeper nesting raises an XML error, and the whole file is passed over.
constexpr int kMaxDepth = 16;
// Good and passed-over products both count towards this.
constexpr int kMaxTemplatesPerFile = 20000;

struct Paper
{
    const char *id, *name;
    qreal width, length;
};

// gLabels' paper sizes (its paper-sizes.xml), in mm.
constexpr Paper kPapers[] = {
    {"A4", "A4", 210, 297},
    {"US-Letter", "US Letter", 215.9, 279.4},
    {"US-Legal", "US Legal", 215.9, 355.6},
    {"US-Executive", "US Executive", 184.15, 266.7},
    {"A0", "A0", 841, 1189},
    {"A1", "A1", 594, 841},
    {"A2", "A2", 420, 594},
    {"A3", "A3", 297, 420},
    {"A5", "A5", 148, 210},
    {"A6", "A6", 105, 148},
    {"A7", "A7", 74, 105},
    {"A8", "A8", 52, 74},
    {"A9", "A9", 37, 52},
    {"A10", "A10", 26, 37},
    {"B0", "B0", 1000, 1414},
    {"B1", "B1", 707, 1000},
    {"B2", "B2", 500, 707},
    {"B3", "B3", 353, 500},
    {"B4", "B4", 250, 353},
    {"B5", "B5", 176, 250},
    {"B6", "B6", 125, 176},
    {"B7", "B7", 88, 125},
    {"B8", "B8", 62, 88},
    {"B9", "B9", 44, 62},
    {"B10", "B10", 31, 44},
    {"number10", "#10 Envelope", 104.775, 241.3},
    {"monarch", "Monarch Envelope", 98.425, 190.5},
    {"c5", "C5", 162, 229},
    {"c6", "C6", 114, 162},
    {"dl", "DL", 110, 220},
    {"RA0", "RA0", 860, 1220},
    {"RA1", "RA1", 610, 860},
    {"RA2", "RA2", 430, 610},
    {"RA3", "RA3", 305, 430},
    {"RA4", "RA4", 215, 305},
    {"SRA0", "SRA0", 900, 1280},
    {"SRA1", "SRA1", 640, 900},
    {"SRA2", "SRA2", 450, 640},
    {"SRA3", "SRA3", 320, 450},
    {"SRA4", "SRA4", 225, 320},
};

// Case-insensitive linear search, so "a4" finds A4; returns null for "Other", an empty id or an
// unknown id.
const Paper *paperById(const QString &id)
{
    for (const Paper &p : kPapers)
        if (id.compare(QLatin1String(p.id), Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("LabelLibrary", text);
}

// A product that makes no sense: what is wrong with it.
struct BadTemplate
{
    // An empty reason marks a label with no room for an address (a disc or an unknown shape);
    // readXml records it as "-" so it is not reported as a problem.
    QString why;
};

// A missing or empty attribute throws only when required; otherwise the fallback is returned. For
// example, "1in" gives 25.4, and "abc" throws with at most 40 of its characters quoted.
qreal length(const QXmlStreamAttributes &a, const char *name, bool required, qreal fallback = 0)
{
    const QString text = a.value(QLatin1String(name)).toString();
    if (text.isEmpty()) {
        if (required)
            throw BadTemplate{tr("it has no %1").arg(QLatin1String(name))};
        return fallback;
    }
    qreal mm = 0;
    if (!LabelLengths::parse(text, &mm))
        throw BadTemplate{
            tr("its %1 \"%2\" is not a length").arg(QLatin1String(name), text.left(40))};
    return mm;
}

// A missing attribute fails toInt, so it throws just as "0", "1001" or "abc" would.
int count(const QXmlStreamAttributes &a, const char *name)
{
    bool ok = false;
    const int n = a.value(QLatin1String(name)).toInt(&ok);
    if (!ok || n < 1 || n > kMaxLabelsPerSheet)
        throw BadTemplate{tr("its %1 \"%2\" is not a number of labels from 1 to %3")
                              .arg(QLatin1String(name),
                                   a.value(QLatin1String(name)).toString().left(40))
                              .arg(kMaxLabelsPerSheet)};
    return n;
}

// simplified() trims and collapses whitespace, so "  Avery   Labels " becomes "Avery Labels".
QString text(const QXmlStreamAttributes &a, const char *name)
{
    return a.value(QLatin1String(name)).toString().simplified();
}

} // namespace

// Accepts an optional sign, a decimal or exponent number and an optional unit, with whitespace
// around them; on any failure it returns false and leaves *mm untouched. For example, "12pt" gives
// about 4.23 mm, and "1.5cm" gives 15.
bool LabelLengths::parse(const QString &text, qreal *mm)
{
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?(?:\\d+\\.?\\d*|\\.\\d+)(?:[eE][+-]?\\d+)?)\\s*(pt|in|mm|cm|pc)?\\s*$"));
    const QRegularExpressionMatch m = re.match(text);
    if (!m.hasMatch())
        return false;
    bool ok = false;
    const double value = m.captured(1).toDouble(&ok);
    // A huge exponent such as "1e999" is not finite and is refused here.
    if (!ok || !std::isfinite(value))
        return false;
    const QString unit = m.captured(2);
    // For example, a bare "72" is 72 points and gives 25.4 mm.
    double factor = 25.4 / 72.0; // a bare number is in points
    if (unit == QLatin1String("in"))
        factor = 25.4;
    else if (unit == QLatin1String("mm"))
        factor = 1;
    else if (unit == QLatin1String("cm"))
        factor = 10;
    else if (unit == QLatin1String("pc"))
        factor = 25.4 / 6.0;
    const double result = value * factor;
    // Checked after conversion, because a large value can overflow, and a negative or over-long
    // length is refused.
    if (!std::isfinite(result) || result < 0 || result > kMaxLength)
        return false;
    *mm = result;
    return true;
}

// readXml keeps this total at or below kMaxLabelsPerSheet, so the products cannot overflow an int.
int LabelTemplate::labelCount() const
{
    int n = 0;
    for (const Layout &l : layouts)
        n += l.nx * l.ny;
    return n;
}

// Rectangles are in mm from the sheet's top-left corner; each layout steps x0 by dx across and y0
// by dy down.
QVector<QRectF> LabelTemplate::labelRects() const
{
    QVector<QRectF> rects;
    rects.reserve(labelCount());
    for (const Layout &l : layouts)
        for (int y = 0; y < l.ny; ++y)
            for (int x = 0; x < l.nx; ++x)
                rects.append(QRectF(l.x0 + x * l.dx, l.y0 + y * l.dy, width, height));
    // Down the sheet, then across, whichever layout a label comes from; labels
    // a hair apart in height count as one row.
    std::stable_sort(rects.begin(), rects.end(), [](const QRectF &a, const QRectF &b) {
        // Tops within 0.01 mm share a row: tops of 10.000 and 10.005 are then ordered by their
        // left edges.
        if (std::abs(a.top() - b.top()) > 0.01)
            return a.top() < b.top();
        // Lefts within 0.01 mm compare as equal both ways, so stable_sort keeps them in layout
        // order.
        return a.left() < b.left() - 0.01;
    });
    return rects;
}

// A rectangle is inset by the markup margin and falls back to the whole label when the margin
// leaves nothing. Round and elliptical labels get the rectangle inscribed in the ellipse shrunk by
// the margin.
QRectF LabelTemplate::textArea() const
{
    const qreal m = markupMargin;
    if (shape == Rectangle) {
        const QRectF area(m, m, width - 2 * m, height - 2 * m);
        return area.isValid() ? area : QRectF(0, 0, width, height);
    }
    // The largest rectangle inside an ellipse (a circle for round labels) of
    // half-axes a and b is a by b times the square root of 2, at its middle.
    const qreal a = std::max<qreal>(width / 2 - m, width / 4);
    const qreal b = std::max<qreal>(height / 2 - m, height / 4);
    const qreal w = a * std::sqrt(2.0), h = b * std::sqrt(2.0);
    return QRectF(width / 2 - w / 2, height / 2 - h / 2, w, h);
}

// The two system folders come first, then the user's configuration folder when the platform
// reports one.
QStringList LabelLibrary::standardFolders()
{
    QStringList folders{QStringLiteral("/usr/share/libglabels-3.0/templates"),
                        QStringLiteral("/usr/local/share/libglabels-3.0/templates")};
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (!config.isEmpty())
        folders << config + QStringLiteral("/libglabels/templates");
    return folders;
}

const LabelLibrary &LabelLibrary::standard()
{
    // A function-local static: the folders are read once, on the first call, and later changes to
    // them are not seen.
    static const LabelLibrary library = load(standardFolders());
    return library;
}

// Folders that do not exist are skipped, and files are read in name order within each folder.
LabelLibrary LabelLibrary::load(const QStringList &folders)
{
    LabelLibrary library;
    for (const QString &folder : folders) {
        QDir dir(folder);
        if (!dir.exists())
            continue;
        const QStringList files =
            dir.entryList({QStringLiteral("*.xml"), QStringLiteral("*.template")},
                          QDir::Files | QDir::Readable, QDir::Name);
        for (const QString &f : files) {
            // The library's other files: paper sizes, categories and vendors.
            if (folder.startsWith(QLatin1String("/usr")) &&
                !f.endsWith(QLatin1String("templates.xml")))
                continue;
            library.readFile(dir.filePath(f));
        }
    }
    // Run after all files are read, so a copy can name a product defined in any file.
    library.resolveEquivalents();
    return library;
}

// Returns how many products the file added; each reason for passing something over goes to
// problems.
int LabelLibrary::readFile(const QString &path)
{
    QFile file(path);
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kMaxFileSize) {
        problems << tr("%1: not a template file of a sane size; passed over").arg(path);
        return 0;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        problems << tr("%1: cannot be read (%2); passed over").arg(path, file.errorString());
        return 0;
    }
    return readXml(file.read(kMaxFileSize + 1), path);
}

// A fault inside a product is kept in badWhy and its remaining elements are ignored. A fault in
// the file itself (not XML, wrong root, too deep, too many products) adds nothing from the file,
// not even products already built.
int LabelLibrary::readXml(const QByteArray &xml, const QString &fileName)
{
    if (xml.size() > kMaxFileSize) {
        problems << tr("%1: too large for a template file; passed over").arg(fileName);
        return 0;
    }
    QXmlStreamReader r(xml);
    QVector<LabelTemplate> found;
    QStringList skipped;
    int depth = 0;
    bool rootSeen = false;

    // The element in hand and where its product stands.
    LabelTemplate current;
    // inTemplate is true between a Template's start and end; labelRead is true once its first
    // Label- element is seen; inLabel is true inside any Label- element; skipLabel is true inside
    // a second one.
    bool inTemplate = false, labelRead = false, inLabel = false, skipLabel = false;
    QString badWhy;

    while (!r.atEnd()) {
        const QXmlStreamReader::TokenType token = r.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // depth rises on each start element and falls on each end element, so it names the
            // level of the element in hand.
            if (++depth > kMaxDepth) {
                r.raiseError(tr("elements nested too deeply"));
                break;
            }
            const QStringView name = r.name();
            const QXmlStreamAttributes a = r.attributes();
            if (depth == 1) {
                if (name != QLatin1String("Glabels-templates")) {
                    r.raiseError(tr("not a gLabels template file"));
                    break;
                }
                rootSeen = true;
                continue;
            }
            // Other elements at depth 2 leave inTemplate false, so they and their children are
            // ignored.
            if (depth == 2 && name == QLatin1String("Template")) {
                if (found.size() + skipped.size() >= kMaxTemplatesPerFile) {
                    r.raiseError(tr("too many templates"));
                    break;
                }
                current = LabelTemplate();
                current.file = fileName;
                inTemplate = true;
                labelRead = false;
                badWhy.clear();
                current.brand = text(a, "brand");
                current.part = text(a, "part");
                current.description = text(a, "_description");
                if (current.description.isEmpty())
                    current.description = text(a, "description");
                current.equivOf = text(a, "equiv");
                try {
                    if (current.brand.isEmpty() || current.part.isEmpty())
                        throw BadTemplate{tr("it has no brand or part")};
                    // A copy keeps only its names and equiv here; resolveEquivalents gives it the
                    // rest.
                    if (!current.equivOf.isEmpty())
                        continue;
                    current.paperId = text(a, "size");
                    // A known paper id takes its fixed size. "Other" or no id needs width and
                    // height attributes: 4in by 6in gives the name "101.6 x 152.4 mm".
                    if (const Paper *p = paperById(current.paperId)) {
                        current.paperName = QLatin1String(p->name);
                        current.paper = QSizeF(p->width, p->length);
                    } else if (current.paperId == QLatin1String("Other") ||
                               current.paperId.isEmpty()) {
                        current.paperId = QStringLiteral("Other");
                        const qreal width = length(a, "width", true);
                        current.paper = QSizeF(width, length(a, "height", true));
                        current.paperName = tr("%1 x %2 mm")
                                                .arg(current.paper.width(), 0, 'f', 1)
                                                .arg(current.paper.height(), 0, 'f', 1);
                    } else {
                        throw BadTemplate{
                            tr("its paper size \"%1\" is unknown").arg(current.paperId.left(40))};
                    }
                    if (!(current.paper.width() > 1 && current.paper.height() > 1))
                        throw BadTemplate{tr("its paper has no size")};
                } catch (const BadTemplate &e) {
                    badWhy = e.why;
                }
                continue;
            }
            // Elements outside a product, in a faulty product, or in a copy are ignored.
            if (!inTemplate || !badWhy.isEmpty() || !current.equivOf.isEmpty())
                continue;
            try {
                if (depth == 3 && name.startsWith(QLatin1String("Label-"))) {
                    inLabel = true;
                    skipLabel = labelRead;
                    if (labelRead)
                        continue; // a second label element: gLabels' first one counts
                    labelRead = true;
                    if (name == QLatin1String("Label-rectangle")) {
                        current.shape = LabelTemplate::Rectangle;
                        current.width = length(a, "width", true);
                        current.height = length(a, "height", true);
                        // Only the outline of a test print shows the corners:
                        // a rounding that is no length (some files say "in")
                        // leaves them square rather than losing the product.
                        if (!LabelLengths::parse(text(a, "round"), &current.cornerRadius))
                            current.cornerRadius = 0;
                    } else if (name == QLatin1String("Label-round")) {
                        current.shape = LabelTemplate::Round;
                        // The radius is doubled, so a round label's width and height are its
                        // diameter.
                        current.width = current.height = 2 * length(a, "radius", true);
                    } else if (name == QLatin1String("Label-ellipse")) {
                        current.shape = LabelTemplate::Ellipse;
                        current.width = length(a, "width", true);
                        current.height = length(a, "height", true);
                    } else {
                        // A disc with a hole, or a shape we do not know: no
                        // place for an address.
                        throw BadTemplate{};
                    }
                    if (!(current.width > 0.5 && current.height > 0.5))
                        throw BadTemplate{tr("its labels have no size")};
                    // Keeps the corner radius at most half the label's shorter side.
                    current.cornerRadius =
                        std::min({current.cornerRadius, current.width / 2, current.height / 2});
                    continue;
                }
                // Only the first label element's direct children are read.
                if (depth == 4 && inLabel && !skipLabel) {
                    if (name == QLatin1String("Markup-margin")) {
                        current.markupMargin = length(a, "size", true);
                    } else if (name == QLatin1String("Layout")) {
                        LabelTemplate::Layout l;
                        l.nx = count(a, "nx");
                        l.ny = count(a, "ny");
                        l.x0 = length(a, "x0", false);
                        l.y0 = length(a, "y0", false);
                        l.dx = length(a, "dx", false);
                        l.dy = length(a, "dy", false);
                        // The count is in 64 bits because one layout alone may hold a million
                        // labels, which must still be caught by the total of 1000.
                        if (qint64(current.labelCount()) + qint64(l.nx) * l.ny > kMaxLabelsPerSheet)
                            throw BadTemplate{tr("it has more than %1 labels to a sheet")
                                                  .arg(kMaxLabelsPerSheet)};
                        current.layouts.append(l);
                    }
                }
            } catch (const BadTemplate &e) {
                // An empty reason becomes "-", which the end element below treats as a label with
                // no room for an address.
                badWhy = e.why.isEmpty() ? QStringLiteral("-") : e.why;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            if (depth == 3 && inLabel)
                inLabel = false;
            if (depth == 2 && inTemplate) {
                inTemplate = false;
                // A copy is kept without a label or layout, since it takes them from its source
                // later.
                if (badWhy.isEmpty() && current.equivOf.isEmpty() &&
                    (!labelRead || current.layouts.isEmpty()))
                    badWhy = tr("it has no label or no layout");
                if (badWhy.isEmpty()) {
                    // For example, on a 20 mm tall label a 10 mm margin would leave no text room,
                    // so it becomes 0.
                    if (current.markupMargin * 2 >= std::min(current.width, current.height))
                        current.markupMargin = 0;
                    found.append(current);
                } else if (badWhy == QLatin1String("-")) {
                    // The case-folded name lets resolveEquivalents recognise copies of discs and
                    // drop them quietly.
                    noAddress << current.name().toCaseFolded();
                } else {
                    skipped << tr("%1: %2 passed over: %3")
                                   .arg(fileName, current.name().left(80), badWhy);
                }
            }
            --depth;
        }
    }
    // rootSeen is false for an empty file, or one whose only content is not an element.
    if (r.hasError() || !rootSeen) {
        problems << tr("%1: line %2: %3; the file is passed over")
                        .arg(fileName)
                        .arg(r.lineNumber())
                        .arg(r.hasError() ? r.errorString() : tr("no templates in it"));
        return 0;
    }
    // Reasons for passed-over products are reported only when the file as a whole is accepted.
    problems << skipped;
    templates += found;
    return int(found.size());
}

// The lookup key is built from the brand, a space and the equiv part, case-folded. Names that
// differ only in case map to the last product with that name.
void LabelLibrary::resolveEquivalents()
{
    QHash<QString, int> byName;
    for (int i = 0; i < templates.size(); ++i)
        byName.insert(templates[i].name().toCaseFolded(), i);
    QVector<LabelTemplate> resolved;
    resolved.reserve(templates.size());
    for (const LabelTemplate &t : std::as_const(templates)) {
        if (t.equivOf.isEmpty()) {
            resolved.append(t);
            continue;
        }
        // A copy of a copy leads, in a few steps, to the product itself; a
        // ring of copies leads nowhere.
        QString copied = (t.brand + QLatin1Char(' ') + t.equivOf).toCaseFolded();
        int i = byName.value(copied, -1);
        // After the first lookup, at most eight more hops are taken; a longer chain or a ring ends
        // with -1 and is reported as missing.
        for (int step = 0; i >= 0 && !templates[i].equivOf.isEmpty(); ++step) {
            copied = (templates[i].brand + QLatin1Char(' ') + templates[i].equivOf).toCaseFolded();
            i = step < 8 ? byName.value(copied, -1) : -1;
        }
        // copied holds the last key tried, so a copy whose chain ends at a disc is dropped without
        // a problem.
        if (i < 0 && noAddress.contains(copied))
            continue; // a copy of a disc: no address goes on it either
        if (i < 0) {
            problems << tr("%1: %2 passed over: it copies %3, which is not in the library")
                            .arg(t.file, t.name(), t.equivOf);
            continue;
        }
        // The copy takes the source's brand, paper, shape, size and layouts, but keeps its own
        // part, equiv, file and any description of its own.
        LabelTemplate copy = templates[i];
        copy.part = t.part;
        copy.equivOf = t.equivOf;
        if (!t.description.isEmpty())
            copy.description = t.description;
        copy.file = t.file;
        resolved.append(copy);
    }
    // Copies keep a non-empty equivOf, which search also matches on.
    templates = resolved;
}

// Linear and case-insensitive on the simplified name; the first match wins. The pointer stays
// valid only while templates is unchanged.
const LabelTemplate *LabelLibrary::find(const QString &name) const
{
    const QString wanted = name.simplified();
    for (const LabelTemplate &t : templates)
        if (t.name().compare(wanted, Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// Every word must appear, case-insensitively, as a substring of the brand, part, description or
// equiv. An empty paperId matches any paper, and empty text matches every product; "avery 5160"
// finds products containing both words.
QVector<const LabelTemplate *> LabelLibrary::search(const QString &text,
                                                    const QString &paperId) const
{
    const QStringList words = text.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    QVector<const LabelTemplate *> out;
    for (const LabelTemplate &t : templates) {
        if (!paperId.isEmpty() && t.paperId != paperId)
            continue;
        const QString hay = t.brand + QLatin1Char(' ') + t.part + QLatin1Char(' ') + t.description +
                            QLatin1Char(' ') + t.equivOf;
        bool all = true;
        for (const QString &w : words)
            all = all && hay.contains(w, Qt::CaseInsensitive);
        if (all)
            out.append(&t);
    }
    return out;
}
