#pragma once

#include "reports/ReportDataSet.h"

#include <QSet>
#include <QString>

// The rows of a data set without the people the user unticked in the mail
// merge window: the merged letters run over this, so that only the ticked get
// a letter. People are told apart by all their fields (MergeFields::Person).
class TickedRecipients : public ReportDataSet
{
public:
    TickedRecipients(ReportDataSet *rows, QSet<QString> unticked)
        : m_rows(rows), m_unticked(std::move(unticked))
    {
    }

    QString name() const override { return m_rows->name(); }
    bool isActive() const override { return m_rows->isActive(); }
    int recordCount() const override;
    void first() override;
    void next() override;
    bool eof() const override { return m_rows->eof() || m_skippedToEnd; }
    bool hasField(const QString &fieldName) const override { return m_rows->hasField(fieldName); }
    QString displayText(const QString &fieldName) const override
    {
        return m_rows->displayText(fieldName);
    }
    void disableControls() override { m_rows->disableControls(); }
    void enableControls() override { m_rows->enableControls(); }

private:
    bool unticked() const;
    void skipUnticked();

    ReportDataSet *m_rows;
    QSet<QString> m_unticked;
    // The last rows were all unticked: the data set stands on one of them,
    // which is no recipient.
    bool m_skippedToEnd = false;
};
