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

QString ContactChecks::phoneWarning(const QString &number, const QLocale &locale)
{
    const QString n = number.trimmed();
    if (n.isEmpty())
        return {};
    // The country the user's locale names; a number without one of its own
    // ("+44", "0044") is read as that country's.
    QString region = locale.name().section(QLatin1Char('_'), 1, 1);
    if (region.size() != 2)
        region = QStringLiteral("ZZ");
    QString international = n;
    if (international.startsWith(QLatin1String("00")))
        international = QLatin1Char('+') + international.mid(2);
    const PhoneNumberUtil *util = PhoneNumberUtil::GetInstance();
    PhoneNumber parsed;
    const auto error = util->Parse(international.toStdString(), region.toStdString(), &parsed);
    if (error == PhoneNumberUtil::INVALID_COUNTRY_CODE_ERROR && !international.startsWith(QLatin1Char('+')))
        return {}; // no country to judge it by
    if (error == PhoneNumberUtil::NO_PARSING_ERROR && util->IsPossibleNumber(parsed))
        return {};
    return QCoreApplication::translate("ContactChecks", "\"%1\" cannot be a phone number").arg(n);
}
