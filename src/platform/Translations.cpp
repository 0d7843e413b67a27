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
    int n = 0;
    for (const auto &[name, folder] : files) {
        auto t = std::make_unique<QTranslator>();
        // English is the program's own language: no file is looked for.
        if (locale.language() == QLocale::English || locale.language() == QLocale::C ||
            !t->load(locale, name, QStringLiteral("_"), folder))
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
