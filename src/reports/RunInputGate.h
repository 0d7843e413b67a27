#pragma once

#include <QObject>

class QWidget;

// While one lives, the user's keys, clicks and close boxes reach only the
// windows of a report run (its preview, its progress box) and the dialogs
// they open; every other window waits until the run ends, so nothing acts
// on the rows the run is reading.
class RunInputGate : public QObject
{
    Q_OBJECT
public:
    RunInputGate();
    ~RunInputGate() override;

    // Lets a window, and every window it opens, take input during runs.
    static void markRunWindow(QWidget *window);
    // Whether input for `target` goes through while a gate lives.
    static bool letsThrough(QObject *target);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
