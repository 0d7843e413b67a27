#pragma once

#include "mailmerge/MergeFields.h"

#include <QSet>
#include <QWidget>

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

// The small panel from which a mail merge is prepared and run. The letter
// lives in the editor, the recipients in the main query and the address font
// in the merged letter report; the panel keeps the salutation line (in the
// settings file) and, after Select Names, the list of the chosen people with
// a tick each. Each button asks for its step by signal.
class TfmMailMergeSetup : public QWidget
{
    Q_OBJECT
public:
    explicit TfmMailMergeSetup(QWidget *parent = nullptr);

    // The salutation line chosen.
    MergeFields::Greeting greeting() const;
    void setGreeting(const MergeFields::Greeting &greeting);

    // The chosen people, each ticked: a label to show and the key of the
    // person (MergeFields::Person::key()).
    void setRecipients(const QList<QPair<QString, QString>> &people);
    bool showsRecipients() const;
    // The keys of the people unticked.
    QSet<QString> unticked() const;
    void tickAll();

signals:
    // "&Document": the letter, in the editor.
    void documentRequested();
    // "&Select Names": the search that chooses the recipients.
    void recipientsRequested();
    // "&Merge": the preview of the merged letters.
    void mergeRequested();
    // "Match Font": the editor's dialog font for the address block.
    void matchFontRequested();
    // "&Help": the note on how a mail merge goes.
    void helpRequested();
    // The salutation line was changed (and kept in the settings).
    void greetingChanged();

private:
    QPushButton *m_documentButton, *m_selectNamesButton, *m_mergeButton;
    QPushButton *m_matchFontButton, *m_helpButton, *m_closeButton;
    QComboBox *m_salutation;
    QLineEdit *m_ownLine, *m_noNameLine;
    QListWidget *m_recipients;
    bool m_loading = false;

    void greetingEdited();
};
