/*
 * Checks the folders and flags of COptData against the text of the settings hive. The first test
 * looks at what EnsureDefaults writes into an empty hive, the second at whether changed fields
 * survive Save and a later start.
 */
#include "settings/OptData.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

namespace {

TEST(OptDataTest, FirstRunStoresHomeFolderAndFlags) {
    CTempFolder temp{CTempFolder::Settings};
    // The three default folders are taken from HOME, so it has to be set before EnsureDefaults
    // runs.
    temp.SetEnv("HOME", "/home/workshop");
    COptData data;
    data.EnsureDefaults();
    data.Load();
    EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), "REGEDIT4\n\n"
                                                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Path]\n"
                                                  "\"Originali\"=\"/home/workshop\"\n"
                                                  "\"Modificati\"=\"/home/workshop\"\n"
                                                  "\"Mappe Singole\"=\"/home/workshop\"\n"
                                                  "\n"
                                                  "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Flag]\n"
                                                  "\"Reset Counter\"=dword:00000000\n"
                                                  "\"OpenFileAllFiles\"=dword:00000001\n"
                                                  "\"AutoLink\"=dword:00000001\n"
                                                  "\n");
    EXPECT_EQ(data.ModifiedPath, "/home/workshop");
    EXPECT_TRUE(data.OpenFileAllFiles);
    EXPECT_TRUE(data.AutoLink);
}

TEST(OptDataTest, EmptyFolderLoadsEmptyAndChangesAreSaved) {
    CTempFolder temp{CTempFolder::Settings};
    COptData data;
    data.EnsureDefaults();
    data.ModifiedPath = "";
    // The quotes inside the folder name must be escaped in the hive, where a quote ends a text,
    // and come back unescaped.
    data.OriginalsPath = "/srv/ecu \"originals\"";
    data.Save();
    COptData next;
    // An empty folder is a stored value, not an absent one: EnsureDefaults must not put the home
    // folder in its place.
    next.EnsureDefaults();
    next.Load();
    EXPECT_EQ(next.ModifiedPath, "");
    EXPECT_EQ(next.OriginalsPath, "/srv/ecu \"originals\"");
}

} // namespace
