#pragma once

#include <QLocale>

class QCoreApplication;

// The program in the user's language: its own translations (varnel_de.qm,
// ...) from the "translations" folder of the program's files, and Qt's own
// for the buttons and texts of the standard dialogs. A language without a
// translation stays English, with English plural forms. Installed before any window is made: every
// text is translated as it is set.
namespace Translations {

// Returns how many translation files were installed (0 to 2).
int install(QCoreApplication &app, const QLocale &locale = QLocale());
// Takes out what install() put in (tests switch languages).
void remove(QCoreApplication &app);

} // namespace Translations
