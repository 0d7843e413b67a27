#pragma once

#include <QString>

// What the column titles of tables of people mean: the one place where the
// titles that other programs and people's own spreadsheets write are listed
// (ColumnTitles.cpp), in English (Outlook, Thunderbird, Google, Apple,
// LinkedIn), German, French and Spanish.
namespace ColumnTitles {

// Targets beyond the stored fields (whose indexes are 0..18). The first
// four are ColumnMapping's own.
enum Target {
    NotesLine = -1,    // "Title: value" in Notes
    LeftOut = -2,
    ByType = -3,       // a value of a numbered group ("Phone 1 - Value")
    TypeOfValue = -4,  // the type or label of that group
    WholeName = -5,    // "Display Name", "Name": split as a whole name when the parts are empty
    HouseNumber = -6,  // "Hausnummer": joined to the street
    BirthYear = -7,    // Thunderbird's three birthday columns, combined
    BirthMonth = -8,
    BirthDay = -9,
    TitleLine = -10,   // "Anrede", "Name Prefix": a "Title: " line in Notes
    SuffixLine = -11,  // "Name Suffix": a "Suffix: " line in Notes
    WorkStreet = -12,  // a work address: the address fields when the row has no home address
    WorkStreet2 = -13,
    WorkCity = -14,
    WorkRegion = -15,
    WorkPostCode = -16,
    WorkCountry = -17,
    FirstSpecial = WholeName,
    LastSpecial = WorkCountry
};

// The stored field or target a title means; NotesLine when unknown.
int targetOf(const QString &title);

// How the mapping step names a target below zero ("(whole name, split)").
QString describe(int target);

// A title without case, blanks and punctuation ("E-mail Address" is
// "emailaddress").
QString squeezed(const QString &title);

} // namespace ColumnTitles
