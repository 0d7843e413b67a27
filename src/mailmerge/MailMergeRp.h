#pragma once

#include "mailmerge/MergeFields.h"

#include <QWidget>
#include <memory>

class QTextDocument;
struct PreparedReport;
class ReportDataSet;
class TReport;

// What the merged letters' run knows beyond the report: the salutation, the
// person whose letter is being printed, and where each letter began.
struct MergedLetterRun
{
    struct Letter
    {
        int page; // from 1: the letter's first page in the run
        MergeFields::Person person;
    };
    MergeFields::Greeting greeting = MergeFields::Greeting::standard();
    MergeFields::Person person;
    QList<Letter> letters;
    // Whether each letter keeps its person's values (for the preview's one
    // file each); a run that only streams its pages keeps their first pages.
    bool keepPeople = false;
};

// Holds the merged letter layout: one A4 page per row of the main query with
// the address block and the salutation at the top and, in the page footer,
// the letter body straight from the editor, its fields filled in for each
// person. Never shown.
class TfmMailRp : public QWidget
{
    Q_OBJECT
public:
    // The letters are the document merged with each record of the query.
    TfmMailRp(ReportDataSet *data, QTextDocument *letter, QWidget *parent = nullptr);

    // The merged letter report: its preview, its run, its address font.
    TReport *report() const { return m_report; }

    // The salutation line of the letters from the next run on.
    void setGreeting(const MergeFields::Greeting &greeting) { m_run->greeting = greeting; }
    MergeFields::Greeting greeting() const { return m_run->greeting; }
    // The letters of the last run.
    const QList<MergedLetterRun::Letter> &letters() const { return m_run->letters; }

    // Lays the merged letter out on report: rows from data, the letter body
    // from body (the editor's document in the program). The holder window
    // and the command-line printer share it; what the run learns of its
    // letters is in the result.
    static std::shared_ptr<MergedLetterRun> buildLayout(TReport *report, ReportDataSet *data,
                                                        QTextDocument *body);
    // The run of a report that buildLayout laid out; nullptr for another report.
    static MergedLetterRun *runOf(const TReport &report);
    // Adds the merged letters to the layouts varnel-print runs by name, as
    // "letters" with the body from --body.
    static void addPrintLayout();

private:
    // The preview's "Save as separate PDFs...".
    void saveSeparately(QWidget *parent, const PreparedReport &pages);

    TReport *m_report;
    std::shared_ptr<MergedLetterRun> m_run;
};
