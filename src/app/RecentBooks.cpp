/*
 * Keeps the recent-books list in the settings file. Both remember and forget start from read,
 * which drops blanks and repeats, and end with write, which rewrites every Book key.
 */
#include "app/RecentBooks.h"

#include "platform/IniFile.h"
#include "store/BookAddress.h"

#include <QFileInfo>

namespace {
const QString kSection = QStringLiteral("Recent Books");

// Keys count from one: i = 0 gives Book1.
QString keyFor(int i) { return QStringLiteral("Book%1").arg(i + 1); }

void write(IniFile &ini, const QStringList &books)
{
    // value(i) past the list's end is an empty string, so a shorter list blanks the later keys.
    for (int i = 0; i < RecentBooks::kMax; ++i)
        ini.writeText(kSection, keyFor(i), books.value(i));
}
} // namespace

QStringList RecentBooks::read(const IniFile &ini)
{
    QStringList books;
    for (int i = 0; i < kMax; ++i) {
        const QString b = ini.readText(kSection, keyFor(i));
        if (!b.isEmpty() && !books.contains(b))
            books << b;
    }
    return books;
}

void RecentBooks::remember(IniFile &ini, const QString &address)
{
    // Relative file paths are made absolute, so one file reached two ways matches one entry.
    const QString shown = BookAddress::isServer(address) ? BookAddress::display(address)
                                                         : QFileInfo(address).absoluteFilePath();
    QStringList books = read(ini);
    // Already first: nothing is written.
    if (books.value(0) == shown)
        return;
    books.removeAll(shown);
    books.prepend(shown);
    write(ini, books.mid(0, kMax));
}

void RecentBooks::forget(IniFile &ini, const QStringList &addresses)
{
    QStringList books = read(ini);
    for (const QString &a : addresses)
        books.removeAll(a);
    write(ini, books);
}

bool RecentBooks::isGone(const QString &address)
{
    return !BookAddress::isServer(address) && !QFileInfo(address).isFile();
}
