#include "language/LanguageModuleLoader.h"

#include "base/QtMessageDisplay.h"
#include "language/LanguageStore.h"
#include "language/LanguageTranslator.h"

#include <QCoreApplication>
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
    if (module) {
        module->setParent(QCoreApplication::instance());
        QCoreApplication::installTranslator(module);
    }
    // Message boxes speak the stored language; without one, the language of the texts shown.
    std::string stored;
    if ((ReadLocaleOverride(stored) != 0 || !LoadQtTranslations(stored)) && !LoadQtTranslations(code))
        LoadQtTranslations("ITA");
    return code;
}
