#pragma once

#include <QIcon>
#include <QPixmap>
#include <QStyle>

class QWidget;

// The program's own pictures, built into it.
namespace Pictures {
// The product name in heavy black capitals on a pale yellow ground, 189 x 68,
// decoded from its JPEG. A null pixmap when the JPEG cannot be decoded.
QPixmap banner();
// The 32 x 32 icon every window carries.
QIcon programIcon();
QPixmap programIconPixmap();
// The style's standard icon `which`, as `widget`'s style draws it, decoded
// the first time it is drawn or measured: a window that is made but not yet
// shown, or a mark shown only now and then, costs nothing at start-up.
QIcon standard(QStyle::StandardPixmap which, const QWidget *widget);
} // namespace Pictures
