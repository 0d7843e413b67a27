#pragma once

#include <QAbstractButton>

// A button drawn as a sunken panel with a centred caption. It is a real
// button: reached by Tab, pressed with Space, and named to screen readers
// by its caption.
class ClickPanel : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ClickPanel(const QString &caption, QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *e) override;
};
