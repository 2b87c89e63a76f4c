/*
 * Checks the three forms of an interface language, which are a flag, a locale identifier and a
 * three-letter code, and how the user's choice is stored. The first tests convert between the
 * forms and derive an identifier from the environment. The fixture tests then initialize, read and
 * set the choice, and compare both the global CurrentLanguage and the text of a temporary hive.
 * Choices are stored under the program's path, so changing the program folder changes which one is
 * seen.
 */
#include "language/LanguageStore.h"
#include "base/ProgramFolder.h"
#include "language/SystemLocale.h"
#include "tests/support/LocaleEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <optional>

using testing::HasSubstr;

namespace {

// Each flag is a single bit, and each pair must convert in both directions.
const std::pair<int, unsigned> kLanguages[] = {{1, 1040},  {2, 1033},   {4, 1046}, {32, 1029},
                                               {64, 3082}, {128, 1031}, {8, 1036}, {16, 1038}};

TEST(LanguageTableTest, FlagsAndLocaleIdentifiers) {
    for (const auto& [flag, lcid] : kLanguages) {
        EXPECT_EQ(LanguageToLcid(flag), lcid) << flag;
        EXPECT_EQ(LcidToLanguage(lcid), flag) << lcid;
    }
    // None of these is one language: no bit, two bits together (3 is 1 and 2), the bit above the
    // highest flag, and a negative number. The code is then a null pointer, which a caller must
    // check before making a string of it.
    for (int flag : {0, 3, 256, -1}) {
        EXPECT_EQ(LanguageToLcid(flag), 2048u) << flag;
        EXPECT_EQ(LanguageCode(flag), nullptr) << flag;
    }
    EXPECT_STREQ(LanguageCode(1), "ITA");
    EXPECT_STREQ(LanguageCode(16), "HUN");
    EXPECT_STREQ(LanguageCode(128), "DEU");
    // Identifiers match exactly. 2057 and 1034 are other variants of English and Spanish and do
    // not fall back to 1033 and 3082.
    for (unsigned lcid : {0u, 2048u, 2057u, 1034u, 4096u})
        EXPECT_EQ(LcidToLanguage(lcid), 0) << lcid;
    // French (1036) and Hungarian (1038) have flags but are not chosen from the locale, so a first
    // start under them stores Italian.
    for (unsigned lcid : {1040u, 1033u, 1046u, 1029u, 3082u, 1031u})
        EXPECT_TRUE(IsAutoSelectableLcid(lcid)) << lcid;
    for (unsigned lcid : {1036u, 1038u, 2048u, 4096u})
        EXPECT_FALSE(IsAutoSelectableLcid(lcid)) << lcid;
    // The dialog offers every language but Hungarian, in this order.
    EXPECT_EQ(kLanguageRows, (std::array<LanguageFlag, 7>{1, 2, 4, 32, 64, 128, 8}));
}

// An empty variable counts as unset: in the second row the search passes over it and takes fr_FR,
// which gives 1036. Locales without an identifier in the table, such as en_GB and pt_PT, give
// 4096, as does having no variable set.
TEST(SystemLocaleTest, FirstSetVariableWins) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        unsigned lcid;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "fr_FR.UTF-8", "it_IT", 1031},
        {"", "fr_FR.UTF-8", "it_IT", 1036},
        {nullptr, nullptr, "it_IT.UTF-8", 1040},
        {nullptr, nullptr, "de_DE@euro", 1031},
        {nullptr, nullptr, "pt_BR", 1046},
        {nullptr, nullptr, "cs", 1029},
        {nullptr, nullptr, "es_ES.ISO-8859-1", 3082},
        {nullptr, nullptr, "en_US.UTF-8", 1033},
        {nullptr, nullptr, "hu_HU", 1038},
        {nullptr, nullptr, "en_GB.UTF-8", 4096},
        {nullptr, nullptr, "pt_PT", 4096},
        {nullptr, nullptr, "C.UTF-8", 4096},
        {nullptr, nullptr, nullptr, 4096},
    };
    for (const Case& c : cases) {
        CLocaleEnvironment environment(c.all, c.messages, c.lang);
        EXPECT_EQ(SystemDefaultLcid(), c.lcid) << (c.lang ? c.lang : "(unset)");
    }
}

class LanguageStoreTest : public testing::Test {
protected:
    // The global keeps its value from one test to the next, and 0 is no language's flag.
    void SetUp() override { CurrentLanguage = 0; }
    std::string StoredLine(const std::string& code) const {
        return "\"" + ProgramFile().string() + "\"=\"" + code + "\"\n";
    }
    CTempFolder temp{CTempFolder::Settings};
};

TEST_F(LanguageStoreTest, FirstStartStoresLanguageOfLocale) {
    struct Case {
        const char* locale;
        const char* code;
        int flag;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "DEU", 128}, {"fr_FR.UTF-8", "ITA", 1}, {"hu_HU", "ITA", 1},
        {"en_GB.UTF-8", "ITA", 1},   {"es_ES", "ESN", 64},      {"C", "ITA", 1},
    };
    for (const Case& c : cases) {
        // A choice stored by the row before would be kept, and the locale would not be asked.
        std::filesystem::remove(temp.Hive("HKEY_CURRENT_USER"));
        CurrentLanguage = 0;
        CLocaleEnvironment environment(c.locale, nullptr, nullptr);
        InitInterfaceLanguage();
        EXPECT_EQ(CurrentLanguage, c.flag) << c.locale;
        // The whole file is compared, so an extra key or value would fail the test as well.
        EXPECT_EQ(CTempFolder::ReadFile(temp.Hive("HKEY_CURRENT_USER")),
                  "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n" + StoredLine(c.code) + "\n")
            << c.locale;
    }
}

// The locale would give Italian, so the flag 128 can only come from the stored "deu". Reading
// turns the code into upper case, but the hive keeps its lower-case spelling because an existing
// choice is not written again.
TEST_F(LanguageStoreTest, StoredChoiceIsKeptAndReadInUpperCase) {
    CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"),
                           "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n" + StoredLine("deu"));
    CLocaleEnvironment environment("it_IT", nullptr, nullptr);
    InitInterfaceLanguage();
    EXPECT_EQ(CurrentLanguage, 128);
    EXPECT_THAT(CTempFolder::ReadFile(temp.Hive("HKEY_CURRENT_USER")), HasSubstr(StoredLine("deu")));

    std::string code;
    EXPECT_EQ(ReadLocaleOverride(code), 0);
    EXPECT_EQ(code, "DEU");
}

TEST_F(LanguageStoreTest, StoredCodes) {
    struct Case {
        const char* stored;
        int flag;
    };
    const Case cases[] = {{"HUN", 16}, {"fra", 8}, {"ITA", 1}, {"ENUX", 0}, {"", 0}, {"XYZ", 0}};
    for (const Case& c : cases) {
        CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"),
                               "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n" +
                                   StoredLine(c.stored));
        // 99 is no flag, so the check below shows that a stored value replaces CurrentLanguage
        // even when its code is unknown and the result is 0.
        CurrentLanguage = 99;
        EXPECT_EQ(GetInterfaceLanguage(), c.flag) << c.stored;
        EXPECT_EQ(CurrentLanguage, c.flag);
    }
    EXPECT_EQ(LanguageToLcid(16), 1038u);
}

// With no key the read returns -1 and leaves the caller's string alone. GetInterfaceLanguage
// returns 0 here while CurrentLanguage stays 4, unlike with an unknown stored code, which sets
// both to 0.
TEST_F(LanguageStoreTest, MissingKeyLeavesCurrentLanguage) {
    CurrentLanguage = 4;
    std::string code = "old";
    EXPECT_EQ(ReadLocaleOverride(code), -1);
    EXPECT_EQ(code, "old");
    EXPECT_EQ(GetInterfaceLanguage(), 0);
    EXPECT_EQ(CurrentLanguage, 4);
}

TEST_F(LanguageStoreTest, EachProgramFolderHasItsOwnChoice) {
    // Taken before the folder changes, because ProgramFile() and StoredLine() follow the current
    // program folder.
    const std::filesystem::path first = ProgramFile();
    EXPECT_EQ(SetInterfaceLanguage(2), 0);
    SetProgramFolder(temp.Root() / "copy");
    CurrentLanguage = 0;
    EXPECT_EQ(GetInterfaceLanguage(), 0);
    EXPECT_EQ(SetInterfaceLanguage(32), 0);
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive("HKEY_CURRENT_USER")),
              "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"" + first.string() +
                  "\"=\"ENU\"\n" + StoredLine("CSY") + "\n");
    // The program folder is shared by the whole process, so later tests would otherwise work in
    // "copy".
    SetProgramFolder(temp.ProgramDir());
}

// The last stored line has an unclosed quote, which makes the hive unreadable. The write then has
// to fail instead of replacing the file, since the file must stay the same byte for byte. Flag 0
// has no code that could be stored, and CurrentLanguage keeps its 2 after both calls.
TEST_F(LanguageStoreTest, FailedWriteKeepsChoiceAndHive) {
    const std::string stored =
        "REGEDIT4\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n" + StoredLine("ENU") + "\"broken\n";
    CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"), stored);
    CurrentLanguage = 2;
    EXPECT_NE(SetInterfaceLanguage(128), 0);
    EXPECT_NE(SetInterfaceLanguage(0), 0);
    EXPECT_EQ(CurrentLanguage, 2);
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive("HKEY_CURRENT_USER")), stored);
}

} // namespace
