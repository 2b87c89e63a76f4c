/*
 * Checks the reading and writing of REGEDIT4 text, first on strings in memory and then on the hive
 * file itself. CHiveContent parses and formats the text, CRegistryHive reads the file, and
 * CAppRegistry changes single values in it. Bad input must raise a CSettingsError that names the
 * file, and the line where there is one. Whatever is understood must come through a change or a
 * round trip unharmed, even when several processes write at once.
 */
#include "settings/RegistryHive.h"
#include "base/StringTable.h"
#include "settings/AppRegistry.h"
#include "settings/SettingsError.h"
#include "settings/TextFile.h"
#include "tests/support/TempFolder.h"

#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using testing::HasSubstr;

namespace {

const char* const kKey = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\LastData]\n";

TEST(RegistryHiveTest, MalformedLinesNameFileAndLine) {
    struct Case {
        std::string text;
        int line;
    };
    // Besides broken values there are structural errors: a wrong header, a value before any key, a
    // key under another root than the one asked for, and a key without its closing bracket. Nine
    // digits are too many for a 32-bit dword, and the hex(7) value promises a further line that
    // never comes.
    const Case cases[] = {
        {"REGEDIT5\n", 1},
        {"REGEDIT4\n\n\"A\"=dword:1\n", 3},
        {"REGEDIT4\n[HKEY_CURRENT_USER\\Software]\n", 2},
        {"REGEDIT4\n[HKEY_LOCAL_MACHINE\\SOFTWARE\n", 2},
        {std::string("REGEDIT4\n") + kKey + "\"A\"=dword:123456789\n", 3},
        {std::string("REGEDIT4\n") + kKey + "\"A\"=dword:xyz\n", 3},
        {std::string("REGEDIT4\n") + kKey + "\"A\"=\"open\n", 3},
        {std::string("REGEDIT4\n") + kKey + "\"A\"=\"x\" junk\n", 3},
        {std::string("REGEDIT4\n") + kKey + "\"A\"=hex:01,zz\n", 3},
        {std::string("REGEDIT4\n") + kKey + "\"A\"=hex(7):01,\\\n", 3},
        {std::string("REGEDIT4\n") + kKey + "\"A\"=-\n", 3},
        {std::string("REGEDIT4\n") + kKey + "A=1\n", 3},
    };
    for (const Case& c : cases) {
        try {
            CHiveContent::Parse(c.text, "HKEY_LOCAL_MACHINE", "/x/HKEY_LOCAL_MACHINE.reg");
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CSettingsError& e) {
            EXPECT_THAT(e.what(), HasSubstr("\"/x/HKEY_LOCAL_MACHINE.reg\", " + LoadStr(IdSettingsLine) +
                                            " " + std::to_string(c.line) + ":"))
                << c.text;
        }
    }
}

TEST(RegistryHiveTest, OtherTypesCommentsAndLineEndingsAreRead) {
    // Starts with a UTF-8 byte order mark and a comment and ends its lines with CR LF, as files
    // edited by hand may. None of this may reach a key, a name or a value.
    const std::string text = std::string("\xEF\xBB\xBFREGEDIT4\r\n; exported by hand\r\n") +
                             "[HKEY_LOCAL_MACHINE\\Software\\Brumantis\\TRV2004\\lastdata]\r\n"
                             "@=\"default\"\r\n"
                             "\"Quote\"=\"say \\\"hi\\\" in C:\\\\x\"\r\n"
                             "\"Multi\"=hex(7):61,00,62,00,\\\r\n"
                             "  00\r\n"
                             "\"Bin\"=hex:de,ad\r\n"
                             "\"Path\"=hex(2):25,48,4f,4d,45,25,00\r\n"
                             "\"Top\"=dword:FFFFFFFF\r\n";
    const CHiveContent hive = CHiveContent::Parse(text, "HKEY_LOCAL_MACHINE", "f");
    // Spelled differently from the file, which has Software and lastdata: keys and value names are
    // found whatever their case.
    const std::string key = "SOFTWARE\\BRUMANTIS\\TRV2004\\LastData";
    EXPECT_EQ(hive.Find(key, "")->AsString(), "default");
    EXPECT_EQ(hive.Find(key, "quote")->AsString(), "say \"hi\" in C:\\x");
    EXPECT_EQ(hive.Find(key, "Multi")->type, RegType{7});
    // The backslash at the line end joins the next line, so the lone 00 there becomes the fifth
    // byte.
    EXPECT_EQ(hive.Find(key, "Multi")->data, (std::vector<uint8_t>{0x61, 0, 0x62, 0, 0}));
    EXPECT_EQ(hive.Find(key, "Bin")->type, RegType::Binary);
    // The bytes 25 48 4f 4d 45 25 00 are %HOME% and a closing zero, which is dropped. The variable
    // stays as it is and is not expanded.
    EXPECT_EQ(hive.Find(key, "Path")->AsString(), "%HOME%");
    EXPECT_EQ(hive.Find(key, "TOP")->AsInteger(), -1);
    // Backslashes at either end of a key's path do not matter, but TRV in the next check is only
    // the beginning of a name and so no key.
    EXPECT_TRUE(hive.HasKey("\\SOFTWARE\\BRUMANTIS\\"));
    EXPECT_FALSE(hive.HasKey("SOFTWARE\\BRUMANTIS\\TRV"));

    // The formatted text may differ from the original, for instance in its comments. Formatting
    // what was parsed from it must change nothing more.
    const CHiveContent again = CHiveContent::Parse(hive.Format(), "HKEY_LOCAL_MACHINE", "f");
    EXPECT_EQ(again.Format(), hive.Format());
    EXPECT_EQ(again.Find(key, "Multi")->data, hive.Find(key, "Multi")->data);
}

TEST(RegistryHiveTest, TextThatCannotStandOnOneLineIsKeptAsBytes) {
    CHiveContent hive("HKEY_LOCAL_MACHINE");
    hive.AddKey("K");
    // Written between quotes, the line break would split the value over two lines and the file
    // could not be read again. It is stored as the bytes of hex(1), the string type, and so still
    // reads as a string.
    hive.Set("K", "Lines", CRegValue::FromString("one\ntwo"));
    const std::string text = hive.Format();
    EXPECT_THAT(text, HasSubstr("\"Lines\"=hex(1):"));
    EXPECT_EQ(CHiveContent::Parse(text, "HKEY_LOCAL_MACHINE", "f").Find("K", "Lines")->AsString(),
              "one\ntwo");
}

// A hive that is no regular file would wait for a writer or read for ever: it is refused, naming the file.
TEST(RegistryHiveTest, OnlyARegularFileOfBoundedSizeIsRead) {
    CTempFolder temp{CTempFolder::Settings};
    // None of the calls that make the files below creates the folder they stand in.
    std::filesystem::create_directories(temp.Hive().parent_path());
    const struct {
        const char* name;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"pipe", [&] { ASSERT_EQ(::mkfifo(temp.Hive().c_str(), 0600), 0); }, LoadStr(IdReasonNotRegularFile)},
        {"link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", temp.Hive()); },
         LoadStr(IdReasonNotRegularFile)},
        {"too large",
         [&] {
             // resize_file needs an existing file. Growing an empty one gives the size, one byte
             // above the limit, without writing 64 MiB.
             std::ofstream(temp.Hive()).close();
             std::filesystem::resize_file(temp.Hive(), LargestTextFile + 1);
         },
         LoadStr(IdReasonLargerThan) + " 64 MiB"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears what the round before left, since neither a pipe nor a link can be made under a
        // name in use. For a link this removes the link, not the device.
        std::filesystem::remove(temp.Hive());
        c.make();
        try {
            CRegistryHive("HKEY_LOCAL_MACHINE").Read();
            ADD_FAILURE() << "read";
        } catch (const CSettingsError& error) {
            // The path and the reason are checked separately, so the wording between them is free.
            EXPECT_THAT(error.what(), HasSubstr(temp.Hive().string()));
            EXPECT_THAT(error.what(), HasSubstr(c.reason));
        }
    }
    std::filesystem::remove(temp.Hive());
}

TEST(RegistryHiveTest, ChangingOneValueKeepsEveryOther) {
    CTempFolder temp{CTempFolder::Settings};
    const std::string before =
        std::string("REGEDIT4\n\n") + kKey + "\"Multi\"=hex(7):61,00,00\n\"Bin\"=hex:01\n\n";
    CTempFolder::WriteFile(temp.Hive(), before);
    // The value changes its type from hex(7) to dword yet keeps its place in front of Bin; the new
    // one from the next line goes to the end.
    CAppRegistry().WriteInteger("LastData", "Multi", 3);
    CAppRegistry().EnsureInteger("LastData", "New", 4);
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), std::string("REGEDIT4\n\n") + kKey +
                                                      "\"Multi\"=dword:00000003\n\"Bin\"=hex:01\n"
                                                      "\"New\"=dword:00000004\n\n");
}

TEST(RegistryHiveTest, ConcurrentWritersLoseNothing) {
    // Made before the fork, so both children inherit the same settings folder and write to the
    // same hive file.
    CTempFolder temp{CTempFolder::Settings};
    const int perProcess = 40;
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            int status = 0;
            // Nothing may be thrown out of the child, or it would go on as a second copy of the
            // test program. It ends with _exit, which runs no destructors, so the child's copy of
            // temp does not clean up under the others.
            try {
                // Each child writes its own subkey, yet every change rewrites the shared file. A
                // writer working from an outdated reading would drop values the other had just
                // added.
                CAppRegistry registry;
                for (int i = 0; i < perProcess; ++i)
                    registry.EnsureInteger(p == 0 ? "LastData" : "Flag", "V" + std::to_string(i), i);
            } catch (...) {
                status = 1;
            }
            ::_exit(status);
        }
    }
    // Both children must have ended before the file is read, and an exception in either shows up
    // as exit status 1.
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    CAppRegistry registry;
    // All 80 values must be there, 40 from each process, with their numbers.
    for (const char* subkey : {"LastData", "Flag"})
        for (int i = 0; i < perProcess; ++i)
            EXPECT_EQ(registry.ReadInteger(subkey, "V" + std::to_string(i)), i);
}

} // namespace
