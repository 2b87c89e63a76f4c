#pragma once

#include <functional>
#include <span>
#include <string>

// The program's own texts, in Italian, by id. Other interface languages replace them through the translator
// that the language module installs.

struct StringTableEntry {
    int id;
    const char* italian; // UTF-8
};

// The program's title: on Windows, on Linux.
constexpr int IdProgramTitle = 500;
constexpr int IdProgramTitleLinux = 502;
// Texts that name a file the program could not use; the path and the system's reason follow.
constexpr int IdCannotReadFile = 1800;
constexpr int IdCannotCreateFile = 1801;
// The file dialog's type of a file of no known kind ("File .TXT").
constexpr int IdFileOfExtension = 1802;
// The question before an image read from the device is thrown away unsaved.
constexpr int IdDiscardReadImage = 1850;
// Why a file or system call failed, for the reasons users meet most (see ErrorReason).
constexpr int IdReasonNotFound = 1820;
constexpr int IdReasonNoPermission = 1821;
constexpr int IdReasonDiskFull = 1822;
constexpr int IdReasonReadOnly = 1823;
constexpr int IdReasonExists = 1824;
constexpr int IdReasonBusy = 1825;
constexpr int IdReasonNotRegularFile = 1826;
constexpr int IdReasonIsFolder = 1827;
constexpr int IdReasonNotFolder = 1828;
constexpr int IdReasonFolderNotEmpty = 1829;
constexpr int IdReasonNameTooLong = 1830;
constexpr int IdReasonInputOutput = 1831;
constexpr int IdReasonLargerThan = 1832;
// Why an image file is refused; %1 is the largest size in bytes.
constexpr int IdReasonFileEmpty = 1833;
constexpr int IdReasonLargerThanDevice = 1834;
constexpr int IdReasonChangedWhileRead = 1835;
// A settings file that cannot be read: the file and its line, what is wrong there; a value of the wrong type
// or out of its range.
constexpr int IdSettingsUnreadable = 1860;
constexpr int IdSettingsLine = 1861;
constexpr int IdHiveNotRegedit = 1862;
constexpr int IdHiveBadKeyLine = 1863;
constexpr int IdHiveKeyOutsideRoot = 1864;
constexpr int IdHiveValueOutsideKey = 1865;
constexpr int IdHiveBadValueLine = 1866;
constexpr int IdHiveBadData = 1867;
constexpr int IdSettingsWrongType = 1868;
constexpr int IdSettingsOutOfRange = 1869;
// The workshop journal's texts.
constexpr int IdJournalKeptInMemory = 1900;
constexpr int IdJournalSetAside = 1901;
constexpr int IdJournalUnreadableLines = 1902;
// The names of the operations, in the order of JournalOperations, and the journal's columns.
constexpr int IdJournalOperationFirst = 1910;
constexpr int IdJournalColumnFirst = 1920;
// The slots by slot code, 1 to 4, as the main window names them.
constexpr int IdJournalSlotFirst = 1944;
constexpr int IdJournalYes = 1950;
// The verdicts of a comparison of two images, in the order of ImageVerdict.
constexpr int IdImageVerdictFirst = 1960;
// The warning before an upload of an image that does not come from the device's original.
constexpr int IdUploadOtherBase = 1970;
constexpr int IdUploadOriginalFile = 1971;
constexpr int IdUploadAnyway = 1972;
// Removing old entries of the journal.
constexpr int IdJournalDeleteQuestion = 1973;
constexpr int IdJournalToDelete = 1974;
constexpr int IdJournalDeleted = 1975;
// Where the support bundle was written.
constexpr int IdSupportBundleWritten = 1976;
// Texts the code shows by name, by subject.
constexpr int IdOperationCompleted = 411;
constexpr int IdVersionWord = 501;
// The name of the interface language, in that language.
constexpr int IdLanguageName = 528;
constexpr int IdRestartToApply = 605;
// The image file dialogs: the filter lists and the titles, for the original and for a modified image.
constexpr int IdOriginalFilters = 101;
constexpr int IdModifiedFilters = 102;
constexpr int IdSelectOriginal = 209;
constexpr int IdSelectModified = 210;
constexpr int IdSaveModified = 214;
constexpr int IdSaveOriginal = 223;
// The file dialog's column captions, its type of a folder, and its questions before a file is overwritten or
// deleted.
constexpr int IdColumnType = 400;
constexpr int IdColumnName = 401;
constexpr int IdColumnSize = 402;
constexpr int IdColumnDate = 407;
constexpr int IdFolderType = 530;
constexpr int IdOverwriteQuestion = 721;
constexpr int IdDeleteQuestion = 1242;
// Files and descriptions.
constexpr int IdSelectFileFirst = 709;
constexpr int IdBadFileLength = 712;
constexpr int IdBadFirmwareFile = 722;
constexpr int IdNoDescription = 839;
constexpr int IdUnprintableDescription = 840;
constexpr int IdSavedWithoutDescription = 841;
constexpr int IdOutOfMemory = 813;
// The device's name; the texts of its error codes 1 to 14 follow it.
constexpr int IdDeviceTitle = 950;
constexpr int IdOfDeviceError(int code) {
    return IdDeviceTitle + code;
}
// "Errore generico #", followed by the code.
constexpr int IdGenericError = 1000;
// The texts of the link codes 257 to 265 (CPalCmd) are ids 1001 to 1009.
constexpr int IdOfLinkError(int code) {
    return code + 744;
}
// The link.
constexpr int IdPortOpenError = 1005;
constexpr int IdUserAbort = 1007;
constexpr int IdSlotPresent = 1100;
constexpr int IdSlotAbsent = 1101;
constexpr int IdDeviceNotConnected = 1104;
constexpr int IdReading = 1106;
constexpr int IdProgramming = 1107;
constexpr int IdVerifying = 1108;
constexpr int IdSearchingDevice = 1109;
constexpr int IdPortsBusy = 1110;
// Added to "Operazione interrotta dall'utente" when an erase may have been under way.
constexpr int IdEraseMayHaveCompleted = 1115;
// Questions before the device's data change.
constexpr int IdConfirmChanges = 1210;
constexpr int IdConfirmDeleteData = 1214;
constexpr int IdConfirmEraseAll = 724;
constexpr int IdConfirmModifiedUpload = 1243;
constexpr int IdConfirmReplaceSlot = 1244;
constexpr int IdConfirmOriginalUpload = 1245;
// What an inspection of a device without its original asks for: the original from the PC, or from the car.
constexpr int IdOriginalFromPc = 1600;
constexpr int IdOriginalFromEcu = 1601;
// Erasing and programming the device.
constexpr int IdErasingFlash = 1505;
constexpr int IdEraseCompleted = 1507;
constexpr int IdProgrammingFlash = 1509;
constexpr int IdProgrammingCompleted = 1511;
constexpr int IdErasingDevice = 1513;
// Linking by itself: the port of the link went away; waiting for a port to appear; linked once one did.
constexpr int IdDeviceUnplugged = 2900;
constexpr int IdWaitingForDevice = 2901;
constexpr int IdLinkedAutomatically = 2902;

// Every entry, ordered by id.
std::span<const StringTableEntry> StringTableEntries();

// The Italian text of an id, or nullptr when the table has no such id.
const char* ItalianText(int id);

// The text of an id in the interface language; the empty text when the table has no such id.
std::string LoadStr(int id);

// Called by LoadStr for every id the table has; its result is the text shown. An empty function removes it.
using StringTranslator = std::function<std::string(int id, const std::string& italian)>;
void SetStringTranslator(StringTranslator translator);
