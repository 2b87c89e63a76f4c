/*
 * Checks the rules that tie a file name to its kind: the extension a kind letter gives, the
 * extension a path has, and the kind name and icon looked up from it. The path rules work on text
 * alone and take a slash, a backslash or a colon as the end of the folder part. Most checks run
 * through tables of cases, so a new rule needs a new row rather than a new test.
 */
#include "files/FileKinds.h"

#include <gtest/gtest.h>

#include <set>

namespace {

struct FixCase {
    const char* typed;
    char letter;
    const char* fixed;
};

TEST(FixFileName, GivesTheKindsExtensionByItsRule) {
    const FixCase cases[] = {
        {"mappa", 'W', "mappa.DWL"},
        {"mappa.mod", 'W', "mappa.mod"},
        {"mappa.ori", 'W', "mappa.ori"},
        {"mappa.", 'W', "mappa."},
        {"C:\\eprom.old\\mappa", 'W', "C:\\eprom.old\\mappa.DWL"},
        {"/home/officina/eprom.old/mappa", 'W', "/home/officina/eprom.old/mappa.DWL"},
        {"/home/officina/eprom.old\\mappa", 'W', "/home/officina/eprom.old\\mappa.DWL"},
        {"C:mappa", 'M', "C:mappa.MOD"},
        {"mappa", 'K', "mappa.CNK"},
        {"mappa.bin", 'D', "mappa.DAT"},
        {"mappa", 'D', "mappa.DAT"},
        {"mappa.", 'D', "mappa.DAT"},
        {"/srv/v1.2/mappa.tar.gz", 'I', "/srv/v1.2/mappa.tar.INC"},
        {"/srv/v1.2/mappa", 'S', "/srv/v1.2/mappa.ATD"},
        {"mappa.bin", 'V', "mappa.INI"},
        {"mappa.bin", 'x', "mappa.bin"},
        {"mappa", 'T', "mappa"},
        {"mappa", 'w', "mappa"},
        {"", 'W', ".DWL"},
    };
    for (const FixCase& c : cases) {
        std::string path = c.typed;
        EXPECT_EQ(FixFileName(path, c.letter), 0);
        EXPECT_EQ(path, c.fixed) << c.typed << " with " << c.letter;
    }
}

TEST(FixFileName, ALongPathIsNeverCut) {
    // The folder name alone has 300 characters, so a fixed path buffer of 260 would show up here.
    const std::string folder = "/home/officina/" + std::string(300, 'a') + "/";
    std::string path = folder + "mappa.bin";
    FixFileName(path, 'E');
    EXPECT_EQ(path, folder + "mappa.ECM");
}

TEST(FileKindTable, LettersAndExtensionsAreUnique) {
    std::set<std::string> extensions;
    for (const FileKindRow& row : FileKindTable) {
        // Rows with a kindNameId of 0 name no kind and stay out of the count; the last row of the
        // table must be one.
        if (row.kindNameId != 0) {
            EXPECT_TRUE(extensions.insert(row.extension).second) << row.extension;
        }
    }
    EXPECT_EQ(extensions.size(), 31u);
    EXPECT_EQ(FileKindTable.back().kindNameId, 0);

    std::set<char> letters;
    for (const KindLetterRow& row : KindLetterTable)
        letters.insert(row.letter);
    // The set hands the letters back in ascending order, so the expected text is sorted whatever
    // the order of the rows.
    EXPECT_EQ(std::string(letters.begin(), letters.end()), "ABDEFIKMNSUVWXY");
}

struct KindCase {
    const char* extension;
    const char* kindName;
    int kindIcon;
};

TEST(GetKindInfo, GivesTheKindNameAndIconOfAnExtension) {
    const KindCase cases[] = {
        {".DRI", "Driver mappe", KindIconData},    {".ORG", "EPROM Originale", KindIconEprom},
        {".AEV", "EPROM Alcool", KindIconEprom},   {".DRU", "Driver mappe (utente)", KindIconData},
        {".512", "EPROM 27C512", KindIconEprom},   {".FMW", "Firmware TREVALION", KindIconData},
        {".ECM", "EPROM duplicata", KindIconData},
    };
    for (const KindCase& c : cases) {
        std::string kindName;
        int kindIcon = -1;
        GetKindInfo(c.extension, kindName, kindIcon);
        EXPECT_EQ(kindName, c.kindName) << c.extension;
        EXPECT_EQ(kindIcon, c.kindIcon) << c.extension;
    }
}

TEST(GetKindInfo, AnUnknownExtensionLeavesBothOutputsAlone) {
    // The lookup wants the whole extension, in capitals and with its point: .mod, MOD, .MODX and
    // .MO all miss .MOD.
    for (const char* extension : {".TXT", ".mod", "", ".", "MOD", ".MODX", ".MO"}) {
        std::string kindName = "prima";
        int kindIcon = -1;
        GetKindInfo(extension, kindName, kindIcon);
        EXPECT_EQ(kindName, "prima") << extension;
        EXPECT_EQ(kindIcon, -1) << extension;
    }
}

struct ExtensionCase {
    const char* path;
    const char* extension;
};

TEST(FileExtension, FollowsTheLastPointOfTheName) {
    // A point counts only after the last separator, so x.d:mappa has no extension, while a name
    // that starts with its only point, such as .profile, is all extension.
    const ExtensionCase cases[] = {
        {"mappa.ori", ".ori"},
        {"mappa.", "."},
        {"mappa", ""},
        {"a.b.c", ".c"},
        {"/x.d/mappa", ""},
        {"C:\\x.d\\mappa", ""},
        {"C:mappa", ""},
        {"x.d:mappa", ""},
        {".profile", ".profile"},
        {"/x.d/.profile", ".profile"},
        {"", ""},
    };
    for (const ExtensionCase& c : cases)
        EXPECT_EQ(FileExtension(c.path), c.extension) << c.path;
}

} // namespace
