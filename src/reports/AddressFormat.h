#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVector>

class ReportDataSet;

// The postal address of a person as the book holds it.
struct PostalAddress
{
    QString firstName, surname, address1, address2, village, town, county, postCode, country;

    // The current row's fields; all empty without a row.
    static PostalAddress fromRow(const ReportDataSet *row);
    // The lines the built-in label sheets print: name, the address fields in
    // their order, each on its own line, empty ones left out.
    QStringList storedLines() const;
};

// How one country writes an address (see resources/addresses/address-formats.txt).
struct CountryFormat
{
    QString code;      // ISO 3166 two letters
    QStringList names; // English first
    QStringList lines; // templates, one a line
    QStringList native;
};

// The table of address forms, one a country.
class AddressFormats
{
public:
    // The program's own table, from the data file built into it.
    static const AddressFormats &standard();
    // Reads a table in the data file's form; lines that make no sense are
    // named in errors and left out.
    static AddressFormats parse(const QString &text, QStringList *errors = nullptr);

    const QVector<CountryFormat> &countries() const { return m_countries; }
    // The country a Country field names (by name in English, French, German
    // or Spanish, or by its code), or nullptr.
    const CountryFormat *forCountry(const QString &field) const;
    const CountryFormat *forCode(const QString &code) const;

    // The address's lines in its country's form, the country's name in
    // capitals last unless it is homeCode's; an empty Country field counts
    // as the home country. A country the table does not know prints as the
    // book holds it (storedLines).
    QStringList lines(const PostalAddress &address, const QString &homeCode) const;

    // The user's own country at first: the desktop locale's, or the United
    // Kingdom when the locale names none.
    static QString localeCountry();

private:
    QVector<CountryFormat> m_countries;
    QHash<QString, int> m_byKey; // folded name or code
};

// Whether the addresses of a printout are written in their country's form,
// and which country is the user's own.
struct AddressStyle
{
    bool countryForm = true;
    QString homeCode = AddressFormats::localeCountry();

    QStringList lines(const PostalAddress &address) const;
};
