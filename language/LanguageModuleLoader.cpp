#include "language/LanguageModuleLoader.h"

#include "language/InterfaceLanguages.h"
#include "language/LanguageStore.h"
#include "language/LanguageTranslator.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

std::string LoadLanguageModule() {
    static QPointer<QTranslator> installed;
    std::string code;
    QTranslator* module = LoadFirstLanguageModule(code);
    // The string table lets go of the old module before it is deleted.
    TranslateStringTable(module);
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    installed = module;
    // Message boxes speak the stored language; without one, the language of the texts shown.
    std::string stored;
    if ((ReadLocaleOverride(stored) != 0 || !LoadQtTranslations(stored)) && !LoadQtTranslations(code))
        LoadQtTranslations("ITA");
    // Dates and numbers in the interface language's way.
    if (const InterfaceLanguage* shown = LanguageOfCode(code.empty() ? "ITA" : code))
        QLocale::setDefault(QLocale(QLatin1String(shown->qtSuffix)));
    // Installed last, so that it is asked first: it names the keys of the menus' shortcuts as keyboards
    // label them, where Qt's own translation spells them out ("Control+L").
    if (module) {
        module->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(module);
    }
    return code;
}

bool LoadQtTranslations(const std::string& languageCode) {
    static QTranslator* installed = nullptr;
    const InterfaceLanguage* language = LanguageOfCode(languageCode);
    if (!language)
        return false;
    auto translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(QStringLiteral("qtbase_") + QLatin1String(language->qtSuffix),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    QCoreApplication::installTranslator(translator);
    installed = translator;
    return true;
}
