#pragma once

#include <QString>

// How the program orders names: as the user's language orders them (ICU's
// collation for the default QLocale; the C locale orders as English does),
// so that "adams" stands between "Abbot" and "Baker", "Élie" among the E's,
// and in Swedish "Åberg" after "Zorn". Names the language holds equal fall
// back to an exact comparison, so the order is total and stable.
namespace TextOrder {
int compare(const QString &a, const QString &b);
// What the order looks at: compare(a, b) orders as the plain comparison of
// key(a) and key(b), with a tie settled by the exact texts. For sorting many
// names, where each key is worked out once.
QString key(const QString &s);
// The same comparison on UTF-8 bytes, for the database engine's collation.
int compareUtf8(const char *a, int alen, const char *b, int blen);

// While one lives, this thread's comparisons use the language in use when it
// was made, looked up once: a sort of a million names otherwise asks for the
// language at each of its comparisons. Meant for the span of one statement
// or one sort, in which the language does not change.
class Held
{
public:
    Held();
    ~Held();
    Held(const Held &) = delete;
    Held &operator=(const Held &) = delete;

private:
    const void *m_before;
};
} // namespace TextOrder
