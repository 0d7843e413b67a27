/*
 * Holds the shared parts of BookEngine. create() makes a PostgresEngine for a server address and
 * an SqliteEngine for any other address. Quoting and statement-building helpers serve both
 * engines. Transaction begins on construction and rolls back in its destructor unless commit()
 * succeeded.
 */
#include "store/BookEngine.h"

#include "store/BookAddress.h"
#include "store/RowFeed.h"
#include "store/PostgresEngine.h"
#include "store/SqliteEngine.h"

std::unique_ptr<BookEngine> BookEngine::create(const QString &address, const QString &name)
{
    if (BookAddress::isServer(address))
        return std::make_unique<PostgresEngine>(address, name);
    return std::make_unique<SqliteEngine>(address, name);
}

bool BookEngine::isFileAddress(const QString &address)
{
    return !BookAddress::isServer(address);
}

BookEngine::~BookEngine() = default;

QString BookEngine::quoted(const QString &column)
{
    QString q = column;
    // Doubling each double quote keeps the name one identifier: a"b becomes "a""b".
    q.replace('"', QLatin1String("\"\""));
    return '"' + q + '"';
}

QString BookEngine::insertStatement(const QString &table, const QStringList &columns, const QString &mark)
{
    QStringList names, marks;
    for (const QString &c : columns) {
        names << quoted(c);
        marks << mark;
    }
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, names.join(','), marks.join(','));
}

QString BookEngine::setList(const QStringList &columns, const QVector<QVariant> &original,
                            const QVector<QVariant> &values, QVector<QVariant> *changed)
{
    QStringList sets;
    for (int i = 0; i < columns.size(); ++i) {
        const QVariant &a = original.at(i), &b = values.at(i);
        // Two nulls are equal, and a null never equals a value. With original (A, null) and values
        // (A, B), the result is the second column's "= ?" and B is appended to changed. Both
        // vectors need at least columns.size() entries.
        if (a.isNull() != b.isNull() || (!a.isNull() && a != b)) {
            sets << quoted(columns.at(i)) + QStringLiteral(" = ?");
            *changed << b;
        }
    }
    return sets.join(',');
}

BookEngine::Transaction::Transaction(BookEngine &engine) : m_engine(engine)
{
    m_engine.begin();
    m_open = true;
}

BookEngine::Transaction::~Transaction()
{
    if (m_open)
        rollback();
}

void BookEngine::Transaction::commit()
{
    if (!m_open)
        return;
    try {
        m_engine.commit();
    } catch (...) {
        // A failed commit rolls back before rethrowing, so m_open ends false and the destructor
        // does nothing more.
        rollback();
        throw;
    }
    m_open = false;
}

void BookEngine::Transaction::rollback()
{
    if (!m_open)
        return;
    // Cleared first so a throwing rollback is never tried again. Its errors are dropped because
    // this also runs from the destructor.
    m_open = false;
    try {
        m_engine.rollback();
    } catch (...) {
    }
}

std::unique_ptr<RowFeed> BookEngine::feed(const Selection &, const QStringList &, int)
{
    return nullptr;
}
