#include "tests/support/TempFolder.h"

#include "uninstaller/linux/HiveFile.h"

#include <gtest/gtest.h>

namespace {

const std::string Hive = "REGEDIT4\r\n"
                         "\r\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004]\r\n"
                         "\"WebAddress\"=\"https://x.example/\\\"q\\\"\"\r\n"
                         "\"Blob\"=hex(7):41,00,\\\r\n"
                         "  42,00\r\n"
                         "\r\n"
                         "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device\\Deep]\r\n"
                         "\"AccessCode\"=dword:000004d2\r\n"
                         "[HKEY_LOCAL_MACHINE\\Software\\Other]\r\n"
                         "@=\"kept\"\r\n";

TEST(HiveFile, ReadsValuesAndImpliedSubkeysWithoutCase) {
    CTempFolder tree{CTempFolder::Home};
    tree.Write("hive.reg", Hive);
    CHiveFile hive(tree.Path("hive.reg"));
    ASSERT_TRUE(hive.Load());
    const std::string product = "HKEY_LOCAL_MACHINE\\software\\brumantis\\trv2004";
    EXPECT_EQ(hive.ReadString(product, "webaddress"), "https://x.example/\"q\"");
    EXPECT_EQ(hive.ReadDword(product + "\\Device\\Deep", "ACCESSCODE"), 1234u);
    EXPECT_FALSE(hive.ReadDword(product, "WebAddress"));
    EXPECT_EQ(hive.FirstSubkey(product), "Device");
    EXPECT_FALSE(hive.DeleteKey(product));
    EXPECT_FALSE(hive.DeleteKey(product + "\\Device")); // only implied by its subkey
}

TEST(HiveFile, SavesChangesAndKeepsEverythingElse) {
    CTempFolder tree{CTempFolder::Home};
    tree.Write("hive.reg", Hive);
    CHiveFile hive(tree.Path("hive.reg"));
    ASSERT_TRUE(hive.Load());
    const std::string product = "HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004";
    EXPECT_TRUE(hive.DeleteKey(product + "\\Device\\Deep"));
    EXPECT_TRUE(hive.DeleteValue(product, "WebAddress"));
    hive.WriteDword(product, "C:\\a \"b\"", 7);
    ASSERT_TRUE(hive.Save());
    EXPECT_EQ(tree.Read("hive.reg"), "REGEDIT4\n"
                                     "\n"
                                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004]\n"
                                     "\"Blob\"=hex(7):41,00,\\\n"
                                     "  42,00\n"
                                     "\"C:\\\\a \\\"b\\\"\"=dword:00000007\n"
                                     "\n"
                                     "[HKEY_LOCAL_MACHINE\\Software\\Other]\n"
                                     "@=\"kept\"\n");
    ASSERT_TRUE(hive.Load());
    EXPECT_EQ(hive.ReadDword(product, "c:\\A \"B\""), 7u);
}

TEST(HiveFile, MissingIsEmptyAndMalformedFails) {
    CTempFolder tree{CTempFolder::Home};
    CHiveFile missing(tree.Path("none.reg"));
    EXPECT_TRUE(missing.Load());
    EXPECT_FALSE(missing.FirstSubkey("HKEY_CURRENT_USER"));
    for (const std::string text :
         {"[HKEY_CURRENT_USER\\A]\n", "REGEDIT4\n\"v\"=dword:1\n", "REGEDIT4\n[A]\nnoise\n"}) {
        tree.Write("bad.reg", text);
        CHiveFile bad(tree.Path("bad.reg"));
        EXPECT_FALSE(bad.Load()) << text;
    }
}

} // namespace
