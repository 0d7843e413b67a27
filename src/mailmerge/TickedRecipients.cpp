#include "mailmerge/TickedRecipients.h"

#include "mailmerge/MergeFields.h"

int TickedRecipients::recordCount() const
{
    return std::max(0, m_rows->recordCount() - int(m_unticked.size()));
}

bool TickedRecipients::unticked() const
{
    return m_unticked.contains(MergeFields::Person(m_rows).key());
}

void TickedRecipients::skipUnticked()
{
    // next() on the last row stays there and sets eof; that row may be unticked.
    while (!m_rows->eof() && unticked())
        m_rows->next();
    m_skippedToEnd = m_rows->eof() || unticked();
}

void TickedRecipients::first()
{
    m_rows->first();
    skipUnticked();
}

void TickedRecipients::next()
{
    m_rows->next();
    skipUnticked();
}
