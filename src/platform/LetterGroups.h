#pragma once

#include <QLocale>
#include <QString>

// The letter a name is filed under, as the user's language sorts names: the
// letter of A to Z that its first letter sorts with, accents and case set
// aside (É, È, Ê and e under E; Ø under O and Å, Ä, Æ under A in English),
// or the first letter itself, in capitals, where the language keeps it as a
// letter of its own (Å, Ä and Ö after Z in Swedish, Æ, Ø, Å in Danish). A
// name that does not begin with a letter is filed under its first character.
namespace LetterGroups {

QString initialOf(const QString &name, const QLocale &locale = QLocale());
// The letter button a name is found under: as initialOf(), but a name that
// begins with a blank is under none (only "All" shows it).
QString buttonOf(const QString &name, const QLocale &locale = QLocale());

} // namespace LetterGroups
