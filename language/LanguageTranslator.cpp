#include "language/LanguageTranslator.h"

#include "base/StringTable.h"
#include "language/LanguageModule.h"

#include <QTranslator>
#include <filesystem>
#include <memory>

QTranslator* LoadFirstLanguageModule(std::string& code) {
    for (const std::filesystem::path& path : LanguageModuleCandidates()) {
        // QTranslator would go on to shortened names (TRV2004.qm, TRV2004) when the file is missing.
        std::error_code error;
        if (!std::filesystem::is_regular_file(path, error))
            continue;
        auto module = std::make_unique<QTranslator>();
        if (module->load(QString::fromStdString(path.string()))) {
            code = LanguageModuleCode(path);
            return module.release();
        }
    }
    return nullptr;
}

void TranslateStringTable(const QTranslator* module) {
    if (!module) {
        SetStringTranslator({});
        return;
    }
    // The entries sit in the context "StringTable", with the Italian text as source and the id as
    // disambiguation (ids 101 and 102 share a text).
    SetStringTranslator([module](int id, const std::string& italian) {
        const QString text = module->translate("StringTable", italian.c_str(), std::to_string(id).c_str());
        return text.isEmpty() ? italian : text.toStdString();
    });
}
