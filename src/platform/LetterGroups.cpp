#include "platform/LetterGroups.h"

#include <QCollator>
#include <QHash>

QString LetterGroups::buttonOf(const QString &name, const QLocale &locale)
{
    if (name.isEmpty() || name.at(0).isSpace())
        return {};
    return initialOf(name, locale);
}

QString LetterGroups::initialOf(const QString &name, const QLocale &locale)
{
    const QString nfc = name.trimmed().normalized(QString::NormalizationForm_C);
    if (nfc.isEmpty())
        return {};
    const QString first = nfc.left(nfc.at(0).isHighSurrogate() ? 2 : 1).toUpper();
    if (first.size() == 1 && first.at(0) >= QLatin1Char('A') && first.at(0) <= QLatin1Char('Z'))
        return first;
    if (!first.at(0).isLetter())
        return first;
    // A letter between two letters of A to Z in the language's order is filed
    // under the first of them ("Æ" sorts as "AE": after A, before B); one
    // that sorts after Z, or equal to none of them, is its own.
    thread_local QHash<QString, QCollator> collators;
    auto found = collators.find(locale.name());
    if (found == collators.end()) {
        // The C locale says nothing of letters: Unicode's own order, which
        // English follows, stands in for it.
        QCollator c(locale.language() == QLocale::C ? QLocale(QLocale::English) : locale);
        c.setCaseSensitivity(Qt::CaseInsensitive);
        found = collators.insert(locale.name(), c);
    }
    const QCollator &c = *found;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString base = QString(QLatin1Char(letter)), next = QString(QLatin1Char(char(letter + 1)));
        if (c.compare(first, base) < 0)
            break;
        if (letter < 'Z' ? c.compare(first, next) < 0 : c.compare(first.left(1), QStringLiteral("ZZ")) < 0)
            return base;
    }
    return first;
}
