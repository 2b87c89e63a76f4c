/*
 * Checks which language module the loader picks and that every source of text then follows it: the
 * string table, the dialogs' translations, Qt's own button texts, shortcut names and the default
 * locale. The fixture tests work in a temporary program folder with its own settings hive: they
 * copy built modules in under chosen codes, store a code and then call LoadLanguageModule. What
 * has been loaded belongs to the process and not to the fixture, so it outlives a test unless
 * another load replaces it.
 */
#include "language/LanguageModuleLoader.h"
#include "base/ProgramFolder.h"
#include "base/StringTable.h"
#include "language/LanguageModule.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/LocaleEnvironment.h"
#include "tests/support/TempFolder.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QLocale>
#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// An id the table does not have.
constexpr int NoSuchId = 99999;

class LanguageModuleLoaderTest : public testing::Test {
protected:
    // Emptying the program folder before loading leaves no module to find, so the string table
    // goes back to the built-in Italian texts and the next test does not inherit this one's
    // module.
    void TearDown() override {
        std::filesystem::remove_all(temp.ProgramDir());
        LoadLanguageModule();
    }
    // Puts the built module of `built` beside the test program under the code `code`.
    void InstallModule(const std::string& code, const std::string& built) const {
        // copy_file throws when the target exists, so the same code can be installed again only
        // after its file has been removed.
        std::filesystem::copy_file(std::string(TRV_BIN_DIR "/TRV2004.") + built, LanguageModulePath(code));
    }
    // The value is named by the full path of the program, so the code counts for this program file
    // only.
    void Store(const std::string& code) const {
        CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"),
                               "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"" +
                                   ProgramFile().string() + "\"=\"" + code + "\"\n");
    }
    CTempFolder temp{CTempFolder::Settings};
};

// What the program shows with a module loaded: string 1104 and the progress window's button.
struct ShownTexts {
    // The code LoadLanguageModule returns, which is empty when no module was loaded.
    const char* loaded;
    const char* notConnected;
    const char* abort;
};
// DE repeats the texts of DEU because its case installs the German module under the two-letter
// name. The empty code stands for the built-in Italian.
const ShownTexts kShown[] = {
    {"DEU", "Gerät nicht verbunden", "Abbrechen"},      {"DE", "Gerät nicht verbunden", "Abbrechen"},
    {"CSY", "Zařízení není připojeno", "Přerušit"},     {"ENU", "Device not connected", "Abort"},
    {"ESN", "Dispositivo no conectado", "Interrumpir"}, {"FRA", "Appareil non connecté", "Interrompre"},
    {"", "Dispositivo non collegato", "Interrompere"},
};

TEST_F(LanguageModuleLoaderTest, FirstModuleThatLoadsSuppliesEveryText) {
    struct Case {
        const char* what;
        const char* stored; // nullptr: nothing stored
        const char* locale;
        const char*
            modules; // "CODE" installs that module, "CODE=BUILT" another under its name, "CODE=broken"
        const char* loaded;
        const char* cancel; // Qt's own standard button, in the stored language when there is one
    };
    // The module and Qt's button are chosen separately. In the row with DEU stored but broken and
    // an es_ES locale, the loader passes over the unreadable file and loads ESN, yet the button
    // stays German because DEU is the stored code. With nothing stored, FRA brings the French
    // button, but a module found as DE leaves the Italian one.
    const Case cases[] = {
        {"stored code", "DEU", "en_US", "DEU ENU", "DEU", "Abbrechen"},
        {"stored code in lower case", "csy", "C", "CSY", "CSY", "Zrušit"},
        {"stored module missing: the locale's", "DEU", "en_US", "ENU", "ENU", "Abbrechen"},
        {"stored module broken: the locale's", "DEU", "es_ES", "DEU=broken ESN", "ESN", "Abbrechen"},
        {"nothing stored: the locale's", nullptr, "fr_FR.UTF-8", "FRA ENU", "FRA", "Annuler"},
        {"the locale's two letters", nullptr, "de_AT", "DE=DEU", "DE", "Annulla"},
        {"no module: Italian", nullptr, "de_DE", "", "", "Annulla"},
        {"stored module missing, nothing else", "FRA", "C", "", "", "Annuler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A module or stored code left from the row before could be picked up in this one. The
        // folder is made again because the modules are copied into it.
        std::filesystem::remove_all(temp.ProgramDir());
        std::filesystem::create_directories(temp.ProgramDir());
        std::filesystem::remove(temp.Hive("HKEY_CURRENT_USER"));
        std::istringstream modules(c.modules);
        for (std::string module; modules >> module;) {
            // For "DE=DEU" the sign is at 2, which gives code "DE" and built "DEU". Without a
            // sign, substr(0, npos) takes the whole entry and the module is installed under its
            // own name.
            const size_t equals = module.find('=');
            const std::string code = module.substr(0, equals);
            const std::string built = equals == std::string::npos ? code : module.substr(equals + 1);
            if (built == "broken")
                CTempFolder::WriteFile(LanguageModulePath(code), "not a language module");
            else
                InstallModule(code, built);
        }
        // With nullptr the hive does not exist at all, which is not the same as an empty stored
        // code.
        if (c.stored)
            Store(c.stored);
        // The locale has to be in place before the load, which falls back on it.
        CLocaleEnvironment environment(c.locale, nullptr, nullptr);

        EXPECT_EQ(LoadLanguageModule(), c.loaded);
        const auto shown = std::find_if(std::begin(kShown), std::end(kShown), [&](const ShownTexts& t) {
            return std::string(t.loaded) == c.loaded;
        });
        // Fatal, because the lines below dereference the row found.
        ASSERT_NE(shown, std::end(kShown));
        EXPECT_EQ(LoadStr(IdDeviceNotConnected), shown->notConnected);
        EXPECT_EQ(QCoreApplication::translate("ProgressDlg", "Interrompere").toStdString(), shown->abort);
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel").toStdString(), c.cancel);
    }
}

// Two ids have the same English text, and each must still find it. Searching with rfind from
// position 0 can match only at the start, so a result of 0 means the text begins that way. An id
// that is not in the table gives an empty string.
TEST_F(LanguageModuleLoaderTest, StringsSharingATextKeepTheirOwnIds) {
    InstallModule("ENU", "ENU");
    Store("ENU");
    EXPECT_EQ(LoadLanguageModule(), "ENU");
    EXPECT_EQ(LoadStr(IdOriginalFilters), LoadStr(IdModifiedFilters));
    EXPECT_EQ(LoadStr(IdOriginalFilters).rfind("Original EPROMs", 0), 0u);
    EXPECT_EQ(LoadStr(NoSuchId), "");
}

// Menus name the shortcut keys as the keyboards label them (Qt's Spanish would say "Control+L"), and dates
// and numbers follow the interface language.
TEST_F(LanguageModuleLoaderTest, ShortcutKeysAndLocaleFollowTheModule) {
    const struct {
        const char* code;
        const char* shortcut;
        QLocale::Language language;
    } cases[] = {
        {"ESN", "Ctrl+L", QLocale::Spanish},
        {"DEU", "Strg+L", QLocale::German},
        {"CSY", "Ctrl+L", QLocale::Czech},
        {"ITA", "Ctrl+L", QLocale::Italian},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        // Italian is built into the program, so its row runs without any module.
        if (std::string(c.code) != "ITA")
            InstallModule(c.code, c.code);
        Store(c.code);
        LoadLanguageModule();
        // NativeText is the translated form of the key, so it shows which translation is
        // installed.
        EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_L).toString(QKeySequence::NativeText).toStdString(),
                  c.shortcut);
        EXPECT_EQ(QLocale().language(), c.language);
        // Without this, a module of an earlier row could be loaded in the Italian row through the
        // locale. Removing a file that does not exist is no error, so the Italian row passes here
        // too.
        std::filesystem::remove(LanguageModulePath(c.code));
    }
}

// The rows build on one another: XYZ returns false and still expects the "&Ja" that the DEU row
// installed, so their order has to stay.
TEST(QtTranslations, FollowTheInterfaceLanguage) {
    const struct {
        const char* code;
        bool loaded;
        const char* yes;
    } cases[] = {
        {"DEU", true, "&Ja"},
        {"XYZ", false, "&Ja"}, // an unknown language keeps the translation installed before
        {"ITA", true, "&Sì"},
        {"FRA", true, "&Oui"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LoadQtTranslations(c.code), c.loaded) << c.code;
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "&Yes").toStdString(), c.yes) << c.code;
    }
}

} // namespace
