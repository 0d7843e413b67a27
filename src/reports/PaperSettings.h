#pragma once

#include <QString>
#include <QStringList>

// What the label sheet, envelope and address format windows keep in the
// settings file, section [Paper].
namespace PaperSettings {
// Label products used last, the latest first.
QStringList recentSheets();
void noteSheetUsed(const QString &name);
QString returnAddress();
void setReturnAddress(const QString &text);
bool printReturnAddress();
void setPrintReturnAddress(bool on);
QString envelopeSize();
void setEnvelopeSize(const QString &name);
// The user's own country (ISO code): the locale's until one is chosen.
QString homeCountry();
void setHomeCountry(const QString &code);
// Whether the 21, 16 and 14 per sheet labels print addresses in their
// country's form; off unless turned on.
bool countryFormOnBuiltInSheets();
void setCountryFormOnBuiltInSheets(bool on);
// Whether a letter's «Address Block» field writes the address in its
// country's form; off unless turned on.
bool countryFormInLetters();
void setCountryFormInLetters(bool on);
} // namespace PaperSettings
