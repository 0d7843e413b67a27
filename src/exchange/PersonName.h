#pragma once

#include "exchange/BookRecord.h"

// A whole name as one text ("Dr. Heiko Mustermann", "Mustermann, Heiko",
// "John Doe Jr.") into the record's name fields. A comma marks "family,
// given"; otherwise the last word is the surname, the first the first name
// and the words between the middle name. Titles before the name (Dr., Mr.,
// Mrs., Ms., Prof., ...) and suffixes after it (Jr., Sr., II, III, PhD,
// ...) are not names: they become "Title: " and "Suffix: " lines in Notes.
namespace PersonName {
void split(const QString &whole, BookRecord &r);
}
