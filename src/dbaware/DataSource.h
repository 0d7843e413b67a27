#pragma once

#include "store/BookQuery.h"

#include <QObject>

// Links data-aware controls to the query they show. Each window has its own
// (dsHome, dsRecCard, dsFormView), all on the one main query.
class DataSource : public QObject
{
    Q_OBJECT
public:
    explicit DataSource(BookQuery *dataSet, QObject *parent = nullptr) : QObject(parent), m_dataSet(dataSet) {}
    BookQuery *dataSet() const { return m_dataSet; }

private:
    BookQuery *m_dataSet;
};
