#pragma once

#include <QStringList>

class IniFile;

// The books used last, newest first: file paths and server addresses (never
// with a password), at most eight, kept in the settings file's section
// [Recent Books] as Book1 to Book8.
namespace RecentBooks {

constexpr int kMax = 8;

QStringList read(const IniFile &ini);
// Puts the book first, dropping an older mention of it and the ninth.
void remember(IniFile &ini, const QString &address);
void forget(IniFile &ini, const QStringList &addresses);
// A file that is no longer there; a server book is never taken for gone.
bool isGone(const QString &address);

} // namespace RecentBooks
