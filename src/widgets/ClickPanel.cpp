#include "widgets/ClickPanel.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <qdrawutil.h>

ClickPanel::ClickPanel(const QString &caption, QWidget *parent) : QAbstractButton(parent)
{
    setText(caption);
    // Reached by Tab; a click leaves the focus in the field being typed in.
    setFocusPolicy(Qt::TabFocus);
}

QSize ClickPanel::sizeHint() const
{
    return fontMetrics().size(Qt::TextShowMnemonic, text()) + QSize(12, 8);
}

void ClickPanel::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The panel stays sunken; pressing it shows nowhere but in the action.
    qDrawShadePanel(&p, rect(), palette(), true, 1);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::WindowText));
    p.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(3, 3, -3, -3);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &p, this);
    }
}
