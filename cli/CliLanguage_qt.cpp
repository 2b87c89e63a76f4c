#include "cli/CliLanguage.h"

#include "base/ProgramFolder.h"
#include "language/LanguageTranslator.h"

#include <QTranslator>
#include <memory>
#include <string>

void UseWindowLanguage() {
    SetProgramFileName("TRV2004");
    std::string code;
    static const std::unique_ptr<QTranslator> module(LoadFirstLanguageModule(code));
    TranslateStringTable(module.get());
}
