/*
 * Checks how a locale name becomes a language abbreviation, and how the list of modules to try is
 * built from the stored choice and that locale. The candidate tests write values to a temporary
 * hive, set the locale through the environment and compare the codes read back from the candidate
 * paths. No module file is created, so the candidates are listed whether or not they exist.
 */
#include "language/LanguageModule.h"
#include "base/ProgramFolder.h"
#include "language/SystemLocale.h"
#include "tests/support/LocaleEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

// The territory decides between variants: de_CH gives DES, while de_DE and plain de give DEU. An
// encoding after the dot or a modifier after the @ makes no difference. C and nl_NL have no
// abbreviation and give an empty string.
TEST(SystemLocaleTest, AbbreviatedLanguageNames) {
    struct Case {
        const char* locale;
        const char* abbreviation;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "DEU"}, {"de_CH.UTF-8", "DES"}, {"de", "DEU"},    {"en_US", "ENU"},
        {"en_GB.UTF-8", "ENG"}, {"pt_BR", "PTB"},       {"pt_PT", "PTG"}, {"cs_CZ.UTF-8", "CSY"},
        {"es_ES@euro", "ESN"},  {"fr_FR", "FRA"},       {"fr_CA", "FRC"}, {"it_IT", "ITA"},
        {"hu_HU", "HUN"},       {"C.UTF-8", ""},        {"nl_NL", ""},
    };
    for (const Case& c : cases) {
        CLocaleEnvironment environment(c.locale, nullptr, nullptr);
        EXPECT_EQ(SystemLocaleAbbreviation(), c.abbreviation) << c.locale;
    }
}

class LanguageModuleTest : public testing::Test {
protected:
    // The locales key holding the given lines ("name"="data").
    void StoreLocales(const std::string& lines) const {
        CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"),
                               "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n" + lines);
    }
    // The line ends with a newline, so it can follow another value in the same key.
    std::string ProgramValue(const std::string& code) const {
        return "\"" + ProgramFile().string() + "\"=\"" + code + "\"\n";
    }
    // The location checks sit here so that each candidate of each case passes through them. They
    // are EXPECT and not ASSERT because a fatal assertion cannot be used in a function that
    // returns a value.
    static std::vector<std::string> Codes(const std::vector<std::filesystem::path>& modules) {
        std::vector<std::string> codes;
        for (const auto& module : modules) {
            EXPECT_EQ(module.parent_path(), ProgramFolder());
            EXPECT_EQ(module.stem(), ProgramFile().stem());
            codes.push_back(LanguageModuleCode(module));
        }
        return codes;
    }
    CTempFolder temp{CTempFolder::Settings};
};

// The code is added after the whole file name and does not replace a part of it. Reading it back
// from the path gives the same code.
TEST_F(LanguageModuleTest, ModulePathIsTheProgramWithTheCodeAsExtension) {
    EXPECT_EQ(LanguageModulePath("DEU"), ProgramFolder() / (ProgramFile().filename().string() + ".DEU"));
    EXPECT_EQ(LanguageModuleCode(LanguageModulePath("ENU")), "ENU");
}

TEST_F(LanguageModuleTest, OverrideThenDefaultValueThenLocale) {
    using CodeList = std::vector<std::string>;
    struct Case {
        const char* what;
        std::string locales; // the key's values; empty for no key
        const char* locale;
        CodeList expected;
    };
    // A stored code comes first, in upper case, then the locale's abbreviation, then its first two
    // letters: "csy" with de_DE gives CSY, DEU, DE. The key's default value counts only when the
    // program has no usable value of its own, as with the seven letters of DEUTSCH, which give way
    // to ENU.
    const Case cases[] = {
        {"no key, German locale", "", "de_DE.UTF-8", {"DEU", "DE"}},
        {"no key, Swiss German locale", "", "de_CH.UTF-8", {"DES", "DE"}},
        {"no key, no locale name", "", "C", {}},
        {"override first", ProgramValue("csy"), "de_DE", {"CSY", "DEU", "DE"}},
        {"override, no locale name", ProgramValue("FRA"), "C", {"FRA"}},
        {"default value when the program has none", "@=\"ESN\"\n", "en_US", {"ESN", "ENU", "EN"}},
        {"program's value before the default", "@=\"ESN\"\n" + ProgramValue("PTB"), "C", {"PTB"}},
        {"too long to read: the default", "@=\"ENU\"\n" + ProgramValue("DEUTSCH"), "C", {"ENU"}},
        {"four letters still fit", ProgramValue("ABCD"), "C", {"ABCD"}},
        {"empty override", ProgramValue(""), "it_IT", {"ITA", "IT"}},
        {"another program's value", "\"/elsewhere/TRV2004\"=\"DEU\"\n", "C", {}},
    };
    for (const Case& c : cases) {
        // The rows without a key need the hive gone, not just emptied of this program's value.
        std::filesystem::remove(temp.Hive("HKEY_CURRENT_USER"));
        if (!c.locales.empty())
            StoreLocales(c.locales);
        CLocaleEnvironment environment(c.locale, nullptr, nullptr);
        EXPECT_EQ(Codes(LanguageModuleCandidates()), c.expected) << c.what;
    }
}

// The file lacks the REGEDIT4 header, so it cannot be read as a hive. That counts as nothing
// stored, and the fr_FR locale alone supplies FRA and FR.
TEST_F(LanguageModuleTest, UnreadableHiveStoresNoChoice) {
    CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"), "not a hive\n");
    CLocaleEnvironment environment("fr_FR", nullptr, nullptr);
    EXPECT_EQ(Codes(LanguageModuleCandidates()), (std::vector<std::string>{"FRA", "FR"}));
}

} // namespace
