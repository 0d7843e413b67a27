/*
 * Builds the part of the import window that lists the people already in the book: a summary line
 * with one box that chooses for all the different ones, and a tree with a group of different
 * people and a group of identical ones. The panel holds no choices of its own: showMatches keeps
 * the Matches it is given and the boxes write straight into it, the all-box into onDiffering and
 * each row's box into chosen by the row's index. The row boxes are kept so the all-box can set
 * them, and choiceChanged follows every change.
 */
#include "exchange/MatchPanel.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

using ImportMatch::OnMatch;

namespace {
// The order of the items in every box; boxes look items up by their data, int(c), never by
// position.
const OnMatch kChoices[] = {OnMatch::Skip, OnMatch::Update, OnMatch::Add};
}

MatchPanel::MatchPanel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pnMatches"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *row = new QHBoxLayout;
    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lbMatches"));
    m_summary->setWordWrap(true);
    row->addWidget(m_summary, 1);
    auto *label = new QLabel(tr("The different ones:"), this);
    row->addWidget(label);
    m_forAll = choiceBox(QStringLiteral("cbOnMatch"));
    label->setBuddy(m_forAll);
    row->addWidget(m_forAll);
    layout->addLayout(row);
    m_list = new QTreeWidget(this);
    m_list->setObjectName(QStringLiteral("tvMatches"));
    m_list->setColumnCount(4);
    m_list->setHeaderLabels(
        {tr("In the file"), tr("In the book"), tr("Differs in"), tr("What to do")});
    m_list->header()->setStretchLastSection(false);
    m_list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(m_list);
    // showMatches sets this box with its signals blocked, so showing an import never clears its
    // row choices.
    connect(m_forAll, &QComboBox::currentIndexChanged, this,
            [this] { chooseForAll(OnMatch(m_forAll->currentData().toInt())); });
    hide();
}

QString MatchPanel::choiceText(OnMatch choice)
{
    switch (choice) {
    case OnMatch::Skip:
        return tr("Skip");
    case OnMatch::Update:
        return tr("Update the record");
    case OnMatch::Add:
        return tr("Add as new");
    }
    // Only for a value outside the three: empty text.
    return QString();
}

QComboBox *MatchPanel::choiceBox(const QString &name)
{
    auto *box = new QComboBox(this);
    box->setObjectName(name);
    for (OnMatch c : kChoices)
        box->addItem(choiceText(c), int(c));
    return box;
}

void MatchPanel::chooseForAll(OnMatch choice)
{
    // Before any showMatches, or after one with null, there is nothing to write into.
    if (!m_matches)
        return;
    m_matches->onDiffering = choice;
    // With chosen empty every different row follows the new default; the row boxes are set with
    // signals blocked, else each would put an entry back into chosen and emit choiceChanged once
    // more.
    m_matches->chosen.clear();
    for (QComboBox *box : std::as_const(m_rowChoices)) {
        const QSignalBlocker quiet(box);
        box->setCurrentIndex(box->findData(int(choice)));
    }
    emit choiceChanged();
}

void MatchPanel::showMatches(ImportMatch::Matches *matches)
{
    m_matches = matches;
    m_list->clear();
    m_rowChoices.clear();
    const qint64 same = matches ? matches->count(ImportMatch::Kind::Same) : 0;
    const qint64 differing = matches ? matches->count(ImportMatch::Kind::Differs) : 0;
    // Hidden when matches is null or both counts are zero; m_matches is still replaced.
    setVisible(same + differing > 0);
    if (same + differing == 0)
        return;
    {
        const QSignalBlocker quiet(m_forAll);
        m_forAll->setCurrentIndex(m_forAll->findData(int(matches->onDiffering)));
    }
    // With only identical people there is nothing to choose.
    m_forAll->setEnabled(differing > 0);
    m_summary->setText(
        tr("Already in the book: %1 identical (left out), %2 different.").arg(same).arg(differing));

    // Shown may hold fewer entries than count: the rest become one "... and N more" line, e.g.
    // count 25 with 20 shown gives "... and 5 more".
    auto group = [this](const QString &title, const QVector<ImportMatch::Matches::Shown> &shown,
                        qint64 count, bool choices) {
        auto *top = new QTreeWidgetItem(m_list, {title.arg(count)});
        top->setFirstColumnSpanned(true);
        for (const ImportMatch::Matches::Shown &s : shown) {
            auto *item = new QTreeWidgetItem(
                top, {s.incoming, s.inBook, s.fields.join(QStringLiteral(", "))});
            item->setToolTip(0, s.where);
            if (!choices)
                continue;
            QComboBox *box = choiceBox(QStringLiteral("cbMatch%1").arg(s.index));
            // The box starts at what action gives for this index, so a choice made earlier shows
            // again.
            box->setCurrentIndex(box->findData(int(m_matches->action(s.index))));
            const qint64 index = s.index;
            connect(box, &QComboBox::currentIndexChanged, this, [this, box, index] {
                // A row's own choice overrides onDiffering for that index until the all-box
                // changes.
                m_matches->chosen.insert(index, OnMatch(box->currentData().toInt()));
                emit choiceChanged();
            });
            m_list->setItemWidget(item, 3, box);
            m_rowChoices << box;
        }
        if (count > shown.size())
            new QTreeWidgetItem(top, {tr("... and %1 more").arg(count - shown.size())});
        return top;
    };
    // Different people come first, opened; identical ones stay closed and get no boxes.
    group(tr("Already here but different: %1"), matches->differing, differing, true)
        ->setExpanded(true);
    group(tr("Already here and identical, left out: %1"), matches->same, same, false);
}
