#pragma once

#include "reports/ReportText.h"

#include <QColor>
#include <QHash>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVector>

#include <iterator>
#include <memory>

class QIODevice;

// One drawing item of a prepared page. Every position and size is in layout
// units (0.1 mm) from the paper's top-left corner; nothing depends on a device.
struct PreparedItem
{
    enum Kind : quint8
    {
        FilledBox, // rect filled with color
        TextLine,  // text drawn from rect's top-left; rect.height() is the line's cell
        FrameLine, // rect is the line's ink at its nominal width, lying inside a box
        RichText,  // html laid out at rect's width, printed down to clipHeight
        Outline,   // a thin line around rect, its corners rounded by radiusX and radiusY
    };
    // Which edge of its box a frame line runs along; when a device cannot show
    // the nominal width it grows to one device pixel away from that edge.
    enum Edge : quint8
    {
        EdgeTop,
        EdgeBottom,
        EdgeLeft,
        EdgeRight
    };

    Kind kind = FilledBox;
    // FrameLine
    Edge edge = EdgeTop;
    QRectF rect;
    QColor color = Qt::black;
    // TextLine
    QString text;
    ReportFont font;
    qreal baseline = 0; // from rect's top
    // RichText: text holds the content as HTML, printed from clipTop (where on
    // the text a continued letter's page takes up) down to clipHeight, both in
    // units from the text's top
    qreal clipHeight = 0;
    qreal clipTop = 0;
    // Outline: the corners' radii in units; half the box's sides make an ellipse
    qreal radiusX = 0, radiusY = 0;

    bool operator==(const PreparedItem &o) const;
    bool operator!=(const PreparedItem &o) const { return !(*this == o); }
};

// The items of one page, held compactly: a whole preview of a long phone
// list stays in memory. Every number a page uses is kept once in a table of
// the page's own and named by its place there (a list's columns and rows
// share most of them), fonts and colours by their place in tables every page
// shares, and the texts as UTF-8. Nothing is rounded: an item reads back
// exactly as it was added.
class PreparedPage
{
public:
    void append(const PreparedItem &item);
    PreparedPage &operator<<(const PreparedItem &item)
    {
        append(item);
        return *this;
    }
    int size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    void clear();
    // Gives back the room kept for adding items (once the page is finished).
    void squeeze();
    // The bytes the page holds, for measuring.
    qsizetype bytes() const;

    // The items, read back one by one.
    class const_iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = PreparedItem;
        using difference_type = std::ptrdiff_t;
        using pointer = const PreparedItem *;
        using reference = const PreparedItem &;
        const PreparedItem &operator*() const { return m_item; }
        const PreparedItem *operator->() const { return &m_item; }
        const_iterator &operator++();
        bool operator==(const const_iterator &o) const { return m_index == o.m_index; }
        bool operator!=(const const_iterator &o) const { return m_index != o.m_index; }

    private:
        friend class PreparedPage;
        const_iterator(const PreparedPage *page, int index);
        const PreparedPage *m_page;
        int m_index;
        qsizetype m_at = 0;
        PreparedItem m_item;
    };
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, m_count); }
    // All of them at once, read back on the first call and kept until the
    // page changes: for tests and tools that point at items. The preview and
    // the printing read them one by one and keep no such copy.
    const QVector<PreparedItem> &items() const;

    bool operator==(const PreparedPage &o) const { return items() == o.items(); }
    bool operator!=(const PreparedPage &o) const { return !(*this == o); }

private:
    quint32 valueIndex(qreal value);
    qreal value(quint32 index) const { return m_values[index]; }
    void decode(qsizetype *at, PreparedItem *item) const;

    QByteArray m_data;          // the items, one after the other
    QVector<qreal> m_values;    // the numbers they name
    QHash<quint64, quint32> m_valueIndex; // while items are added
    int m_count = 0;
    mutable std::shared_ptr<const QVector<PreparedItem>> m_decoded; // items()'s
};

// The pages of a run, each the same paper, numbered from 1 (pages[0] is page 1).
struct PreparedReport
{
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QSizeF paper{210.0, 297.0}; // mm, upright
    QString title;
    QVector<PreparedPage> pages;

    // The paper turned by the orientation.
    qreal paperWidthMm() const;
    qreal paperLengthMm() const;

    // The saved form: see PreparedReport.cpp for the layout. Writing throws
    // VarnelError when the device fails; reading throws VarnelError for a file
    // that is not a saved report or is damaged, and never returns half a report.
    void save(QIODevice &device) const;
    static PreparedReport load(QIODevice &device);
    void saveToFile(const QString &fileName) const;
    static PreparedReport loadFromFile(const QString &fileName);
    // A body in the saved form's frame: the header with its size and checksum,
    // marked with the given version (0: the newest).
    static QByteArray framed(const QByteArray &body, quint16 version = 0);

    bool operator==(const PreparedReport &o) const
    {
        return orientation == o.orientation && paper == o.paper && title == o.title &&
               pages == o.pages;
    }
};
