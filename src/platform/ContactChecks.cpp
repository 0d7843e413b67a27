/*
 * Turns a typed e-mail address or phone number into a translated warning sentence, or an empty
 * string when nothing looks wrong or the field is blank. The e-mail check is one pattern match on
 * the trimmed text. The phone check first settles a two-letter region through regionOf (the
 * record's country, else the locale's, else "ZZ"), then lets libphonenumber parse the number and
 * asks only whether it is possible.
 */
#include "platform/ContactChecks.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <phonenumbers/phonenumberutil.h>

using i18n::phonenumbers::PhoneNumber;
using i18n::phonenumbers::PhoneNumberUtil;

QString ContactChecks::emailWarning(const QString &email)
{
    const QString e = email.trimmed();
    if (e.isEmpty())
        return {};
    static const QRegularExpression address(QStringLiteral("^[^@\\s]+@[^@\\s.]+(\\.[^@\\s.]+)+$"));
    if (address.match(e).hasMatch())
        return {};
    return QCoreApplication::translate("ContactChecks", "\"%1\" does not look like an e-mail address").arg(e);
}

QString ContactChecks::regionOf(const QString &country)
{
    const QString c = country.trimmed();
    if (c.isEmpty())
        return {};
    // Short forms that are neither a QLocale code nor its English name are mapped before the
    // search.
    if (c.compare(QLatin1String("UK"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("GB");
    if (c.compare(QLatin1String("USA"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("US");
    // Each territory is tried in turn, matching the text against its code or its name without
    // regard to case; the first match wins, and a code that is not two letters long gives empty.
    for (int t = 1; t <= int(QLocale::LastTerritory); ++t) {
        const auto territory = QLocale::Territory(t);
        const QString code = QLocale::territoryToCode(territory);
        if (code.compare(c, Qt::CaseInsensitive) == 0 ||
            QLocale::territoryToString(territory).compare(c, Qt::CaseInsensitive) == 0)
            return code.size() == 2 ? code : QString();
    }
    return {};
}

QString ContactChecks::phoneWarning(const QString &number, const QString &country, const QLocale &locale)
{
    const QString n = number.trimmed();
    if (n.isEmpty())
        return {};
    // A number without a country of its own ("+44", "0044") is read as one of
    // the record's country, else of the country the user's locale names.
    QString region = regionOf(country);
    if (region.isEmpty())
        region = locale.name().section(QLatin1Char('_'), 1, 1);
    if (region.size() != 2)
        region = QStringLiteral("ZZ");
    QString international = n;
    // "0044 20 ..." becomes "+44 20 ...", so the dialled prefix is read as a country code whatever
    // region was settled.
    if (international.startsWith(QLatin1String("00")))
        international = QLatin1Char('+') + international.mid(2);
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber parsed;
    const auto error = util->Parse(international.toStdString(), region.toStdString(), &parsed);
    // Without a "+", this error means the region gave no country to read the number by, so nothing
    // is said; with a "+", the stated country code itself is unknown and a warning follows.
    if (error == PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR && !international.startsWith(QLatin1Char('+')))
        return {}; // no country to judge it by
    if (error == PhoneNumberUtil::NO_PARSING_ERROR && util->IsPossibleNumber(parsed))
        return {};
    return QCoreApplication::translate("ContactChecks", "\"%1\" cannot be a phone number").arg(n);
}
