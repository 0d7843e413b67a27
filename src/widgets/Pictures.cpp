/*
 * Loads the program's built-in pictures from its compiled resources, bringing the resource file in
 * once before the first read. It also wraps the style's standard icons in an icon engine that asks
 * the style for the real icon only the first time it is painted, measured or named. Every call
 * through the engine goes to that one cached icon.
 */
#include "widgets/Pictures.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPointer>
#include <QWidget>

// Resources in a static library have to be brought in by hand, from outside
// any namespace.
static int initPictures()
{
    Q_INIT_RESOURCE(pictures);
    return 1;
}

static void loadResources()
{
    // A function-local static runs initPictures only once, even when several threads get here at
    // the same time; later calls do nothing.
    static const int loaded = initPictures();
    Q_UNUSED(loaded);
}

QPixmap Pictures::banner()
{
    loadResources();
    // The format is named rather than guessed from the contents; read() gives a null image when
    // decoding fails, and the pixmap made from it is then null too.
    QImageReader reader(QStringLiteral(":/pictures/banner.jpg"), "jpeg");
    return QPixmap::fromImage(reader.read());
}

QPixmap Pictures::programIconPixmap()
{
    loadResources();
    return QPixmap(QStringLiteral(":/pictures/varnel.png"));
}

QIcon Pictures::programIcon() { return QIcon(programIconPixmap()); }

namespace {

// Stands for the style's icon until something wants its pixels or sizes.
class StandardIconEngine : public QIconEngine
{
public:
    StandardIconEngine(QStyle::StandardPixmap which, QStyle *style) : m_which(which), m_style(style) {}

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize &size, QIcon::Mode mode, QIcon::State state, qreal scale) override
    {
        // The device pixel ratio is passed on, so a high-density screen gets a pixmap made for its
        // scale.
        return icon().pixmap(size, scale, mode, state);
    }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    // Asked for by every button's size hint: every style has these icons, so
    // the answer needs no decoding.
    bool isNull() override { return m_made && m_icon.isNull(); }
    // The copy takes m_made and m_icon as they stand: an icon already made comes along, otherwise
    // the copy makes its own on first use.
    QIconEngine *clone() const override { return new StandardIconEngine(*this); }
    QString key() const override { return QStringLiteral("varnel-standard"); }

private:
    const QIcon &icon()
    {
        // m_made is set before the style is asked, so a style that gives a null icon, or no style
        // at all, is asked only once and isNull then answers true.
        if (!m_made) {
            m_made = true;
            // m_style is a QPointer, so a style deleted since the engine was made reads as null
            // here and the application's current style is used instead.
            QStyle *style = m_style ? m_style.data() : QApplication::style();
            if (style)
                m_icon = style->standardIcon(m_which);
        }
        return m_icon;
    }

    QStyle::StandardPixmap m_which;
    QPointer<QStyle> m_style;
    bool m_made = false;
    QIcon m_icon;
};

} // namespace

QIcon Pictures::standard(QStyle::StandardPixmap which, const QWidget *widget)
{
    // With no widget, the application's style at this moment is kept; icon() still falls back to
    // QApplication::style() if that style is gone by the time it draws.
    return QIcon(new StandardIconEngine(which, widget ? widget->style() : QApplication::style()));
}
