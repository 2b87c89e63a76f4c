/*
 * Loads one Qt translator and uses it for both the string table and the form texts.
 * UseWindowLanguage has to run before texts are asked for; until then Module() is empty and
 * WindowText returns the Italian.
 */
#include "cli/CliLanguage.h"

#include "base/ProgramFolder.h"
#include "language/LanguageModule.h"
#include "language/LanguageTranslator.h"
#include "language/SystemLocale.h"

#include <QTranslator>
#include <memory>

namespace {

// Created on first use and returned by reference, so that callers can replace the translator it
// owns.
std::unique_ptr<QTranslator>& Module() {
    static std::unique_ptr<QTranslator> module;
    return module;
}

// The English module, for a locale that names no language.
QTranslator* EnglishModule() {
    auto module = std::make_unique<QTranslator>();
    // release() hands the loaded translator to the caller, which stores it in Module(); one that
    // fails to load is deleted here.
    return module->load(QString::fromStdString(LanguageModulePath("ENU").string())) ? module.release()
                                                                                    : nullptr;
}

} // namespace

void UseWindowLanguage() {
    SetProgramFileName("TRV2004");
    std::string code;
    Module().reset(LoadFirstLanguageModule(code));
    if (!Module() && SystemLocaleIsNeutral())
        Module().reset(EnglishModule());
    TranslateStringTable(Module().get());
}

std::string WindowText(const char* form, const char* italian) {
    // An empty result means no translation, and the Italian is used.
    const QString text = Module() ? Module()->translate(form, italian) : QString();
    return text.isEmpty() ? italian : text.toStdString();
}
