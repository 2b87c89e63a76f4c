#include "language/LanguageModuleLoader.h"

#include "base/StringTable.h"
#include "language/InterfaceLanguages.h"
#include "language/LanguageModule.h"
#include "language/LanguageStore.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// The string table's entries sit in the context "StringTable", with the Italian text as source and the id as
// disambiguation (ids 101 and 102 share a text).
std::string TranslatedString(const QTranslator* module, int id, const std::string& italian) {
    if (!module)
        return italian;
    const QString text = module->translate("StringTable", italian.c_str(), std::to_string(id).c_str());
    return text.isEmpty() ? italian : text.toStdString();
}

QTranslator* LoadFirstModule(std::string& code) {
    for (const std::filesystem::path& path : LanguageModuleCandidates()) {
        // QTranslator would go on to shortened names (TRV2004.qm, TRV2004) when the file is missing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        auto module = new QTranslator(QCoreApplication::instance());
        if (module->load(QString::fromStdString(path.string()))) {
            code = LanguageModuleCode(path);
            return module;
        }
        delete module;
    }
    return nullptr;
}

} // namespace

std::string LoadLanguageModule() {
    static QPointer<QTranslator> installed;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    std::string code;
    installed = LoadFirstModule(code);
    if (installed) {
        QCoreApplication::installTranslator(installed);
        SetStringTranslator([module = QPointer<QTranslator>(installed)](int id, const std::string& italian) {
            return TranslatedString(module, id, italian);
        });
    } else {
        SetStringTranslator({});
    }
    // Message boxes speak the stored language; without one, the language of the texts shown.
    std::string stored;
    if ((ReadLocaleOverride(stored) != 0 || !LoadQtTranslations(stored)) && !LoadQtTranslations(code))
        LoadQtTranslations("ITA");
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
