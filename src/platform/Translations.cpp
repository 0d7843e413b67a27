#include "platform/Translations.h"

#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <vector>

namespace {
std::vector<std::unique_ptr<QTranslator>> &installed()
{
    static std::vector<std::unique_ptr<QTranslator>> translators;
    return translators;
}
} // namespace

int Translations::install(QCoreApplication &app, const QLocale &locale)
{
    remove(app);
    const std::pair<QString, QString> files[] = {
        {QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)},
        {QStringLiteral("varnel"), ProgramFolder::file(QStringLiteral("translations"))},
    };
    // English is the program's own language: its file holds only the plural
    // forms ("1 record", "2 records"), and serves the C locale and every
    // language the program has no translation for.
    const bool english = locale.language() == QLocale::English || locale.language() == QLocale::C;
    int n = 0;
    for (const auto &[name, folder] : files) {
        auto t = std::make_unique<QTranslator>();
        const bool loaded = (!english && t->load(locale, name, QStringLiteral("_"), folder)) ||
                            (name == QLatin1String("varnel") && t->load(name + QStringLiteral("_en"), folder));
        if (!loaded)
            continue;
        app.installTranslator(t.get());
        installed().push_back(std::move(t));
        ++n;
    }
    return n;
}

void Translations::remove(QCoreApplication &app)
{
    for (const auto &t : installed())
        app.removeTranslator(t.get());
    installed().clear();
}
