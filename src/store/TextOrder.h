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
} // namespace TextOrder
