/*
 * Answers from two constant tables what kind an extension stands for and which extension a saved
 * name receives. GetKindInfo and FixFileName each search their table from the top and take the
 * first match. FileExtension decides what counts as the extension that FixFileName keeps or
 * replaces.
 */
#include "files/FileKinds.h"

#include "base/StringTable.h"

#include <algorithm>

// The last row stops GetKindInfo before its extension is compared, so an empty extension matches
// no kind. A new kind has to go before that row, and the array size must grow with it here and in
// the header.
const std::array<FileKindRow, 32> FileKindTable = {{
    {".DRV", 1700, KindIconData},  {".DRI", 1700, KindIconData},  {".DRU", 1701, KindIconData},
    {".ORI", 1702, KindIconEprom}, {".ORG", 1702, KindIconEprom}, {".MOD", 1703, KindIconEprom},
    {".MIX", 1704, KindIconEprom}, {".DWL", 1705, KindIconEprom}, {".MEM", 1706, KindIconData},
    {".INC", 1707, KindIconData},  {".DAT", 1708, KindIconData},  {".INB", 1709, KindIconData},
    {".DAB", 1710, KindIconData},  {".INX", 1711, KindIconData},  {".DAX", 1712, KindIconData},
    {".512", 1713, KindIconEprom}, {".MDL", 1714, KindIconEprom}, {".HDL", 1715, KindIconEprom},
    {".16B", 1716, KindIconEprom}, {".SIE", 1717, KindIconEprom}, {".BIN", 1718, KindIconEprom},
    {".CKS", 1719, KindIconEprom}, {".E16", 1720, KindIconEprom}, {".CNK", 1721, KindIconEprom},
    {".DIF", 1722, KindIconData},  {".ECM", 1723, KindIconData},  {".FMW", 1724, KindIconData},
    {".BCB", 1725, KindIconEprom}, {".ALC", 1726, KindIconEprom}, {".ACO", 1726, KindIconEprom},
    {".AEV", 1726, KindIconEprom}, {"", 0, KindIconData},
}};

const std::array<KindLetterRow, 15> KindLetterTable = {{
    {'M', ".MOD", true},
    {'W', ".DWL", true},
    {'D', ".DAT", false},
    {'I', ".INC", false},
    {'B', ".DAB", false},
    {'N', ".INB", false},
    {'X', ".DAX", false},
    {'Y', ".INX", false},
    {'A', ".MEM", false},
    {'U', ".DRU", false},
    {'K', ".CNK", true},
    {'F', ".DIF", false},
    {'E', ".ECM", false},
    {'V', ".INI", false},
    {'S', ".ATD", false},
}};

std::string_view FileExtension(std::string_view path) {
    const std::size_t folderEnd = path.find_last_of("/\\:");
    const std::size_t nameStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
    const std::size_t point = path.rfind('.');
    // A point before the name belongs to a folder: in "v1.2/readme" the last point is at 2 and the
    // name starts at 5, so there is no extension.
    if (point == std::string_view::npos || point < nameStart)
        return {};
    return path.substr(point);
}

int FixFileName(std::string& path, char kindLetter) {
    const auto row = std::find_if(KindLetterTable.begin(), KindLetterTable.end(),
                                  [kindLetter](const KindLetterRow& r) { return r.letter == kindLetter; });
    if (row == KindLetterTable.end())
        return 0;
    // Only the length is kept, because the view points into the path that is changed below.
    // "a.BIN" becomes "a.DAT" for the letter D but stays as it is for M, whose row only fills in a
    // missing extension.
    const std::size_t extensionLength = FileExtension(path).size();
    if (extensionLength != 0 && row->onlyWhenNoExtension)
        return 0;
    path.resize(path.size() - extensionLength);
    path += row->extension;
    return 0;
}

void GetKindInfo(const std::string& extension, std::string& kindName, int& kindIcon) {
    for (const FileKindRow& row : FileKindTable) {
        if (row.kindNameId == 0)
            return;
        // The comparison is exact, so ".bin" finds nothing; ReadFileList upper-cases an extension
        // before it looks up the kind.
        if (extension == row.extension) {
            kindName = LoadStr(row.kindNameId);
            kindIcon = row.kindIcon;
            return;
        }
    }
}
