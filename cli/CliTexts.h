/*
 * Numbers the string-table entries that trvctl prints and declares the helpers that fill them in
 * and interpret an answer. Fixed texts go through LoadStr, those with placeholders through
 * CliFormat, whose values must come in the order the text numbers them. The constants are not in
 * numeric order, so a new id has to be checked against the whole list and not just the last line.
 */
#pragma once

#include <initializer_list>
#include <string>

// The string-table ids of trvctl's own texts.
namespace CliText {
constexpr int UsageWord = 2000;
constexpr int Intro = 2001;
constexpr int CommandsHeading = 2002;
constexpr int HelpIdentity = 2003;
constexpr int HelpStatus = 2004;
constexpr int HelpRead = 2005;
constexpr int HelpWrite = 2006;
constexpr int HelpDelete = 2007;
constexpr int HelpErase = 2008;
constexpr int HelpLanguage = 2009;
constexpr int HelpFirmware = 2010;
constexpr int HelpBackup = 2011;
constexpr int HelpVerify = 2012;
constexpr int HelpPorts = 2013;
constexpr int HelpVerifyBackup = 2014;
constexpr int HelpTrailer = 2015; // up to the heading of the options
// PortOptionHelp returns this one or the next, depending on which platform source is built.
constexpr int HelpPortPosix = 2017;
constexpr int HelpPortWin32 = 2018;
constexpr int HelpOptions = 2019; // the options after --port
constexpr int HelpEnvironmentPosix = 2081;
constexpr int HelpSettingsWin32 = 2082;
constexpr int HelpWait = 2083;
constexpr int HelpJournal = 2084;
constexpr int HelpDiff = 2085;
// Follows the upload-base warning when --yes was given without --force, as --yes alone does not
// accept that warning.
constexpr int UseForce = 2086;
constexpr int KeepMonthsRange = 2087;
constexpr int JournalKeptForEver = 2088;
constexpr int JournalKeptMonths = 2089;
constexpr int DateForm = 2090;
constexpr int DeleteOrKeep = 2091;
constexpr int HelpSupport = 2120;
constexpr int HelpVehicle = 2122; // after the help of the commands that take the vehicle's options
constexpr int VehicleOptionPlace = 2123;
constexpr int OptionNeedsValue = 2020;
constexpr int OptionTakesNoValue = 2021;
constexpr int UnknownOption = 2022;
constexpr int UnknownCommand = 2023;
constexpr int NoCommand = 2024;
constexpr int OptionOfOtherCommand = 2025;
constexpr int MissingOperand = 2026;
constexpr int TooManyOperands = 2027;
constexpr int TryHelp = 2028;
constexpr int UnknownSlot = 2029;
constexpr int OnlyModifiedDeleted = 2030;
constexpr int PortOutOfRange = 2031;
constexpr int PortForm = 2032;
constexpr int PortNotMapped = 2033;
constexpr int LineNotSetUp = 2034;
constexpr int CannotWriteTo = 2035;
// The reason Write gives when a slot is not offered and InspectSlots left no notice of its own.
constexpr int OriginalPresent = 2036;
// %1 is the size in bytes of the image read back.
constexpr int ReadBackShort = 2037;
// %1 is the file and %2 the hexadecimal offset from the start of the slot's image.
constexpr int ReadBackDiffers = 2038;
constexpr int Verified = 2039;
constexpr int SlotDiffers = 2040;
// Appended straight to SlotDiffers, so the text must bring its own separator; %1 is the slot's
// size, %2 the file's.
constexpr int SizesDiffer = 2041;
constexpr int SlotIdentical = 2042;
constexpr int EraseStandardOnly = 2043;
constexpr int NoSuchLanguage = 2044;
constexpr int BytesRead = 2045;
constexpr int Declined = 2046;
constexpr int YesNo = 2047;
// One text with the accepted words separated by commas; IsYesAnswer splits it.
constexpr int YesWords = 2048;
constexpr int PortMissing = 2049;
constexpr int PortNoPermission = 2050;
constexpr int PortBusy = 2051;
constexpr int PortUsable = 2052;
constexpr int PortUnusable = 2053;
constexpr int PortNotSerial = 2054;
constexpr int PortPresent = 2055;
constexpr int JoinGroup = 2056;
constexpr int FtdiAttached = 2057;
constexpr int NoFtdiAttached = 2058;
constexpr int SerialNumber = 2059;
constexpr int BackupExists = 2060;
constexpr int CannotCreateFolder = 2061;
constexpr int PartialBackupRemoved = 2062;
constexpr int CannotRename = 2063;
constexpr int SumOk = 2064;
constexpr int SumDiffers = 2065;
constexpr int SumUnreadable = 2066;
constexpr int SumsFailed = 2067;
constexpr int SumsInvalid = 2068;
constexpr int CannotWriteOutput = 2069;
constexpr int OutputIsTerminal = 2070;
// %1 is either the system's error text or the message about a bad length.
constexpr int CannotReadInput = 2071;
constexpr int JsonWithImageOutput = 2072;
constexpr int UnexpectedFailure = 2073;
constexpr int FtdiDriverMissing = 2074;
constexpr int RegularFile = 2075;
constexpr int Folder = 2076;
constexpr int Fifo = 2077;
constexpr int Socket = 2078;
constexpr int BlockDevice = 2079;
constexpr int NotATerminal = 2080;
// %1 is the option's value as typed; Wait also uses this for negative, non-finite and too large
// numbers.
constexpr int TimeoutNotSeconds = 2096;
} // namespace CliText

// The text of `id` in the interface language with %1, %2, ... replaced by `values`.
std::string CliFormat(int id, std::initializer_list<std::string> values = {});

// Whether a confirmation's answer means yes: the interface language's own words, or y and yes.
bool IsYesAnswer(const std::string& answer);
