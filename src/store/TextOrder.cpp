#include "store/TextOrder.h"

#include <QHash>
#include <QLocale>
#include <QMutex>
#include <QVarLengthArray>
#include <cstring>
#include <utility>
#include <unicode/ucol.h>

namespace {

// One collator per language, opened the first time it is wanted and kept:
// comparing is safe from several threads at once (ICU's const use).
thread_local const UCollator *held = nullptr;

const UCollator *collator()
{
    if (held)
        return held;
    // Asked for at every comparison of a sort: the thread's last answer
    // serves while the language stays the same.
    thread_local QLocale lastLocale(QLocale::C);
    thread_local const UCollator *last = nullptr;
    const QLocale locale;
    if (last && locale == lastLocale)
        return last;
    static QMutex lock;
    static QHash<QString, UCollator *> open;
    const QString name = locale.language() == QLocale::C ? QStringLiteral("en") : locale.name();
    QMutexLocker hold(&lock);
    UCollator *&c = open[name];
    if (!c) {
        UErrorCode status = U_ZERO_ERROR;
        c = ucol_open(name.toLatin1().constData(), &status);
        if (U_FAILURE(status)) {
            status = U_ZERO_ERROR;
            c = ucol_open("", &status); // Unicode's own order
        }
    }
    lastLocale = locale;
    last = c;
    return c;
}

// The collator of the language in use, looked up now.
const UCollator *currentCollator()
{
    const UCollator *before = std::exchange(held, nullptr);
    const UCollator *c = collator();
    held = before;
    return c;
}

const UChar *utf16(const QString &s) { return reinterpret_cast<const UChar *>(s.utf16()); }

} // namespace

QString TextOrder::key(const QString &s)
{
    // ICU's sort key, a run of bytes ending in 0, each byte made one character
    // so that QString's comparison orders the keys as the bytes order.
    QVarLengthArray<uint8_t, 256> bytes(256);
    const UCollator *c = collator();
    int n = ucol_getSortKey(c, utf16(s), int(s.size()), bytes.data(), int(bytes.size()));
    if (n > bytes.size()) {
        bytes.resize(n);
        n = ucol_getSortKey(c, utf16(s), int(s.size()), bytes.data(), int(bytes.size()));
    }
    QString out(qMax(0, n - 1), Qt::Uninitialized);
    for (int i = 0; i + 1 < n; ++i)
        out[i] = QChar(ushort(bytes[i]) + 1);
    return out;
}

int TextOrder::compare(const QString &a, const QString &b)
{
    const UCollationResult r = ucol_strcoll(collator(), utf16(a), int(a.size()), utf16(b), int(b.size()));
    if (r != UCOL_EQUAL)
        return r == UCOL_LESS ? -1 : 1;
    return QString::compare(a, b, Qt::CaseSensitive);
}

int TextOrder::compareUtf8(const char *a, int alen, const char *b, int blen)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(collator(), a, alen, b, blen, &status);
    if (U_SUCCESS(status) && r != UCOL_EQUAL)
        return r == UCOL_LESS ? -1 : 1;
    // Equal to the language (or not UTF-8): the exact bytes settle it.
    const int c = std::memcmp(a, b, size_t(alen < blen ? alen : blen));
    return c != 0 ? c : alen - blen;
}

TextOrder::Held::Held() : m_before(held)
{
    held = currentCollator();
}

TextOrder::Held::~Held() { held = static_cast<const UCollator *>(m_before); }
