#include "reports/RunInputGate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
const char *const kRunWindow = "varnelReportRunWindow";

bool isInput(const QEvent &e)
{
    switch (e.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    case QEvent::Close:
        return e.spontaneous(); // the close box; the program's own closing goes on
    default:
        return false;
    }
}
} // namespace

RunInputGate::RunInputGate()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

RunInputGate::~RunInputGate() = default;

void RunInputGate::markRunWindow(QWidget *window)
{
    window->setProperty(kRunWindow, true);
}

bool RunInputGate::letsThrough(QObject *target)
{
    QWidget *w = qobject_cast<QWidget *>(target);
    if (!w) // not a widget: a window's own handle, a timer, an action
        return true;
    // A dialog's parent is the window that opened it.
    for (; w; w = w->parentWidget())
        if (w->property(kRunWindow).toBool())
            return true;
    return false;
}

bool RunInputGate::eventFilter(QObject *watched, QEvent *event)
{
    if (!isInput(*event) || letsThrough(watched))
        return false;
    // An accepted shortcut override keeps the window's shortcuts from firing;
    // the key itself is then held back as well.
    if (event->type() == QEvent::ShortcutOverride)
        event->accept();
    else
        event->ignore();
    return true;
}
