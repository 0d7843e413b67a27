/*
 * Maps a column title from an imported contact file to the stored field or import role it feeds,
 * and names those roles for the user. Titles are compared squeezed: lower-cased, with everything
 * but letters and digits dropped, so "E-mail Address" and "emailaddress" meet. targetOf builds one
 * hash on its first call from the kTitles lists and the program's own stored field names, then
 * looks the squeezed title up. A title it does not know becomes a line in Notes. describe gives
 * the text shown for the roles beyond the stored fields.
 */
#include "store/ColumnTitles.h"

#include "store/AddressFields.h"

#include <QCoreApplication>
#include <QHash>
#include <QStringList>

using namespace AddressFields;

// Drops spaces, hyphens, dots and other punctuation and lower-cases the rest, so "Home Street 2"
// gives "homestreet2". Accented letters count as letters and stay, so "Prénom" gives "prénom";
// that is why the lists carry both spellings, "prénom" and "prenom". An empty or all-punctuation
// title gives an empty string.
QString ColumnTitles::squeezed(const QString &title)
{
    QString k;
    for (const QChar c : title)
        if (c.isLetterOrNumber())
            k += c.toLower();
    return k;
}

namespace {
// The titles, squeezed, each list by the field it means. Where a title means
// the same in several programs it is listed once. Add here, nowhere else.
struct Titles
{
    // A stored field index (Surname … WorkTel) or one of the extra ColumnTitles roles such as
    // WholeName or WorkCity.
    int target;
    // Each word is squeezed again when the hash is built, so a word written here with a space or a
    // capital still matches, but writing them already squeezed keeps the lists readable as the
    // keys the lookup sees.
    const char *titles; // UTF-8, separated by '|'
};
// A word listed under two targets goes to the later entry, since QHash::insert replaces the
// earlier value. "mobile" appears twice, both under Cell, so that repeat is harmless.
const Titles kTitles[] = {
    // The program's own field names are known without listing them.
    {Surname, "lastname|familyname|last|surname|nachname|familienname|zuname|nom|nomdefamille|"
              "apellido|apellidos|primerapellido"},
    {Firstname, "givenname|forename|first|firstname|vorname|rufname|prénom|prenom|nombredepila"},
    {Midname, "middlename|additionalname|middle|secondname|zweitervorname|weiterevornamen|"
              "deuxièmeprénom|segundonombre"},
    {Address1, "homestreet|street|address|homeaddress|streetaddress|address1street|addressline1|"
               "homeaddress1|address1formatted|straße|strasse|straßeundhausnummer|strasseundhausnummer|"
               "adresse|anschrift|rue|adressepostale|calle|dirección|direccion|domicilio"},
    {Address2, "homestreet2|addressline2|street2|address1extendedaddress|homeaddress2|adresszusatz|"
               "adresse2|complémentdadresse|complementdadresse|dirección2|direccion2"},
    {A3_Village, "homestreet3|addressline3|address3|village|ortsteil|lieudit|barrio|colonia"},
    {Town, "city|homecity|address1city|locality|ort|stadt|wohnort|ville|commune|ciudad|localidad|"
           "población|poblacion|municipio"},
    {County, "region|state|homestate|address1region|province|homeregion|bundesland|région|"
             "département|departement|provincia|estado|comunidadautónoma"},
    {PostCode, "postalcode|zip|zipcode|homepostalcode|homezipcode|address1postalcode|postcode|plz|"
               "postleitzahl|codepostal|cp|códigopostal|codigopostal"},
    {Country, "homecountry|homecountryregion|address1country|countryregion|land|pays|país|pais"},
    {Tel, "phone|homephone|telephone|phone1value|primaryphone|homephone1|telefon|telefonprivat|"
          "festnetz|tel|téléphone|téléphonedomicile|telephonedomicile|teléfono|telefono|"
          "teléfonofijo|telefonofijo|teléfonoparticular"},
    {Cell, "mobile|mobilephone|cellphone|mobilenumber|mobil|handy|mobiltelefon|mobilfunk|portable|"
           "téléphoneportable|telephoneportable|mobile|móvil|movil|celular|teléfonomóvil|telefonomovil"},
    {Email, "emailaddress|email1value|primaryemail|email|mail|email1emailaddress|emailaddress1|"
            "emailadresse|courriel|adresseemail|adressemail|correo|correoelectrónico|"
            "correoelectronico"},
    {Birthday, "birthday|birthdate|dateofbirth|dob|bday|geburtstag|geburtsdatum|anniversaire|"
               "datedenaissance|cumpleaños|fechadenacimiento"},
    {Notes, "notes|note|comments|comment|notizen|notiz|bemerkung|bemerkungen|anmerkungen|remarques|"
            "commentaires|commentaire|notas|nota|comentarios"},
    {Workplace, "company|organization|organisation|organization1name|organizationname|employer|"
                "companyname|firma|unternehmen|arbeitgeber|société|societe|entreprise|empresa|"
                "compañía|compania"},
    {WorkTel, "businessphone|workphone|officephone|phonework|telefongeschäftlich|"
              "telefongeschaeftlich|diensttelefon|telefondienstlich|téléphonetravail|"
              "telephonetravail|téléphonebureau|teléfonotrabajo|telefonotrabajo"},
    {ColumnTitles::WholeName, "name|fullname|displayname|vollständigername|nomcomplet|"
                              "nombrecompleto|nombre"},
    {ColumnTitles::HouseNumber, "hausnummer|hausnr|numéro|numero|número|númerodecasa"},
    {ColumnTitles::BirthYear, "birthyear|geburtsjahr|annéedenaissance|añodenacimiento"},
    {ColumnTitles::BirthMonth, "birthmonth|geburtsmonat|moisdenaissance|mesdenacimiento"},
    {ColumnTitles::TitleLine, "title|nameprefix|prefix|anrede|titel|civilité|civilite|tratamiento"},
    {ColumnTitles::SuffixLine, "suffix|namesuffix|namenszusatz"},
    {ColumnTitles::WorkStreet, "workaddress|businessstreet|workstreet|workaddress1|"
                               "straßegeschäftlich|strassegeschaeftlich"},
    {ColumnTitles::WorkStreet2, "workaddress2|businessstreet2|workstreet2"},
    {ColumnTitles::WorkCity, "workcity|businesscity|ortgeschäftlich|ortgeschaeftlich"},
    {ColumnTitles::WorkRegion, "workstate|businessstate|workregion|businessregion"},
    {ColumnTitles::WorkPostCode, "workzipcode|workpostalcode|businesspostalcode|businesszipcode|"
                                 "plzgeschäftlich|plzgeschaeftlich"},
    {ColumnTitles::WorkCountry, "workcountry|businesscountry|businesscountryregion|"
                                "workcountryregion"},
};
} // namespace

int ColumnTitles::targetOf(const QString &title)
{
    // A function-local static, built once on the first call and thread-safe in its initialisation;
    // later calls only look up.
    static const QHash<QString, int> known = [] {
        QHash<QString, int> h;
        for (const Titles &t : kTitles)
            for (const QString &w : QString::fromUtf8(t.titles).split('|'))
                h.insert(squeezed(w), t.target);
        // The stored field names go in after the lists, so a stored name wins over any list word
        // that squeezes to the same key.
        for (int i = 0; i < StoredCount; ++i)
            h.insert(squeezed(stored().at(i).name), i);
        return h;
    }();
    // Thunderbird's "Birth Day" beside "Birth Year" and "Birth Month" is a
    // day of the month, though squeezed it reads as "birthday".
    if (title.simplified().compare(QLatin1String("birth day"), Qt::CaseInsensitive) == 0)
        return BirthDay;
    // An unknown title, or one that squeezes to nothing, falls to NotesLine: "Spouse", for
    // example, becomes a line in Notes. "BirthDay" or "birth-day" miss the test above, because
    // simplified() only trims and collapses whitespace, and so reach Birthday here.
    return known.value(squeezed(title), NotesLine);
}

// Only the roles outside the stored fields have a text here. A stored field index reaches the end
// and gives an empty QString. targetOf itself never gives LeftOut, ByType or TypeOfValue, though
// they are named here.
QString ColumnTitles::describe(int target)
{
    switch (target) {
    case NotesLine: return QCoreApplication::translate("ColumnTitles", "(a line in Notes)");
    case LeftOut: return QCoreApplication::translate("ColumnTitles", "(left out)");
    case ByType: return QCoreApplication::translate("ColumnTitles", "(placed by its type)");
    case TypeOfValue: return QCoreApplication::translate("ColumnTitles", "(the type of its values)");
    case WholeName: return QCoreApplication::translate("ColumnTitles", "(whole name, split when the parts are empty)");
    case HouseNumber: return QCoreApplication::translate("ColumnTitles", "(house number, joined to the street)");
    case BirthYear: return QCoreApplication::translate("ColumnTitles", "(year of the birthday)");
    case BirthMonth: return QCoreApplication::translate("ColumnTitles", "(month of the birthday)");
    case BirthDay: return QCoreApplication::translate("ColumnTitles", "(day of the birthday)");
    case TitleLine: return QCoreApplication::translate("ColumnTitles", "(a Title line in Notes)");
    case SuffixLine: return QCoreApplication::translate("ColumnTitles", "(a Suffix line in Notes)");
    case WorkStreet: return QCoreApplication::translate("ColumnTitles", "(work address: street)");
    case WorkStreet2: return QCoreApplication::translate("ColumnTitles", "(work address: second line)");
    case WorkCity: return QCoreApplication::translate("ColumnTitles", "(work address: town)");
    case WorkRegion: return QCoreApplication::translate("ColumnTitles", "(work address: region)");
    case WorkPostCode: return QCoreApplication::translate("ColumnTitles", "(work address: post code)");
    case WorkCountry: return QCoreApplication::translate("ColumnTitles", "(work address: country)");
    }
    return QString();
}
