#pragma once

#include "exchange/ImportMatch.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QTreeWidget;

// The part of the import window that shows the people the book has
// already, in two groups: already here and identical (left out), and
// already here but different, each with what differs. For the different
// ones the user chooses to update the book's record, to add the person as
// new, or to skip (the default): for all of them at once, or one by one.
class MatchPanel : public QWidget
{
    Q_OBJECT
public:
    explicit MatchPanel(QWidget *parent = nullptr);
    // Shows an import's matches and writes the user's choices into them;
    // nothing (and the panel hidden) when none matched.
    void showMatches(ImportMatch::Matches *matches);
    static QString choiceText(ImportMatch::OnMatch choice);

signals:
    void choiceChanged();

private:
    void chooseForAll(ImportMatch::OnMatch choice);
    QComboBox *choiceBox(const QString &name);

    ImportMatch::Matches *m_matches = nullptr;
    QLabel *m_summary;
    QComboBox *m_forAll;
    QTreeWidget *m_list;
    QList<QComboBox *> m_rowChoices;
};
