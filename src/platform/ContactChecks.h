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
// letters) for the country of the user's locale, or for the country it
// names with "+" or "00". Only possible, not valid: made-up numbers such as
// the sample book's pass.
QString phoneWarning(const QString &number, const QLocale &locale = QLocale());

} // namespace ContactChecks
