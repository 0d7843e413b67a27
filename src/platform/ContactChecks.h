#pragma once

#include <QLocale>
#include <QString>

// Gentle checks of what is typed into the e-mail and phone fields: each gives
// a sentence saying what looks wrong, or nothing. They warn and never refuse;
// a record is saved whatever they say.
namespace ContactChecks {

// Something that cannot be an address: no "@", nothing before or after it,
// blanks, or a domain without a dot.
QString emailWarning(const QString &email);

// A number that is not even possible (libphonenumber: too short, too long,
// letters) for the country it names with "+" or "00", else for the record's
// country (`country`, a name such as "United Kingdom" or a code such as
// "GB"), else for the country of the user's locale. Only possible, not
// valid: made-up numbers such as the sample book's pass.
QString phoneWarning(const QString &number, const QString &country = {},
                     const QLocale &locale = QLocale());

// The two-letter region of a country's English name or code; empty when unknown.
QString regionOf(const QString &country);

} // namespace ContactChecks
