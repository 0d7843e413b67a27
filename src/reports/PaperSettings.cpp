/*
 * Reads and writes the [Paper] settings, each getter and setter opening the settings file afresh
 * through IniFile, so nothing is held in memory between calls. The recent label sheets are kept as
 * one newline-joined text value, cut to eight names. The home country falls back to the locale's
 * when the stored code is not one AddressFormats recognises.
 */
#include "reports/PaperSettings.h"

#include "platform/IniFile.h"
#include "reports/AddressFormat.h"

namespace {

// The cap on recent sheet names; both reading and writing cut the list to this length.
constexpr int kRecentSheets = 8;

QString section()
{
    return QStringLiteral("Paper");
}

IniFile settings()
{
    return IniFile(IniFile::settingsPath());
}

} // namespace

QStringList PaperSettings::recentSheets()
{
    // Blank lines are dropped, and only the first eight names come back, even if the file holds
    // more.
    return settings()
        .readText(section(), QStringLiteral("Recent Sheets"))
        .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
        .mid(0, kRecentSheets);
}

void PaperSettings::noteSheetUsed(const QString &name)
{
    // Moves the name to the front without duplicating it. With recent A, B, C, using B gives B, A,
    // C; using a new D gives D, B, A, C. Names past the eighth fall off.
    QStringList recent = recentSheets();
    recent.removeAll(name);
    recent.prepend(name);
    settings().writeText(section(), QStringLiteral("Recent Sheets"),
                         recent.mid(0, kRecentSheets).join(QLatin1Char('\n')));
}

QString PaperSettings::returnAddress()
{
    return settings().readText(section(), QStringLiteral("Return Address"));
}

void PaperSettings::setReturnAddress(const QString &text)
{
    settings().writeText(section(), QStringLiteral("Return Address"), text);
}

bool PaperSettings::printReturnAddress()
{
    return settings().readBool(section(), QStringLiteral("Print Return Address"), false);
}

void PaperSettings::setPrintReturnAddress(bool on)
{
    settings().writeBool(section(), QStringLiteral("Print Return Address"), on);
}

QString PaperSettings::envelopeSize()
{
    // DL is what comes back when nothing has been stored.
    return settings().readText(section(), QStringLiteral("Envelope"), QStringLiteral("DL"));
}

void PaperSettings::setEnvelopeSize(const QString &name)
{
    settings().writeText(section(), QStringLiteral("Envelope"), name);
}

QString PaperSettings::homeCountry()
{
    const QString code = settings().readText(section(), QStringLiteral("Home Country"));
    // A recognised code comes back upper-cased, whatever case it was stored in. Otherwise the
    // locale's country is returned, and nothing is written back.
    return AddressFormats::standard().forCode(code) ? code.toUpper()
                                                    : AddressFormats::localeCountry();
}

void PaperSettings::setHomeCountry(const QString &code)
{
    settings().writeText(section(), QStringLiteral("Home Country"), code);
}

bool PaperSettings::countryFormOnBuiltInSheets()
{
    return settings().readBool(section(), QStringLiteral("Country Form On Sheets"), false);
}

void PaperSettings::setCountryFormOnBuiltInSheets(bool on)
{
    settings().writeBool(section(), QStringLiteral("Country Form On Sheets"), on);
}

bool PaperSettings::countryFormInLetters()
{
    return settings().readBool(section(), QStringLiteral("Country Form In Letters"), false);
}

void PaperSettings::setCountryFormInLetters(bool on)
{
    settings().writeBool(section(), QStringLiteral("Country Form In Letters"), on);
}
