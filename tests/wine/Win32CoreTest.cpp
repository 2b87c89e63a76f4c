// The Windows side of core, run under Wine: what the Linux tests check of the POSIX sources, here of the
// _win32 ones.
#include "base/ProgramFolder.h"
#include "base/SystemError.h"
#include "base/Utf8Path.h"
#include "base/VersionInfo.h"
#include "base/WideText.h"
#include "device/D2xxFunctions.h"
#include "device/PalCommand.h"
#include "device/Serial.h"
#include "device/USB.h"
#include "language/SystemLocale.h"
#include "settings/AppRegistry.h"
#include "settings/DefaultPorts.h"
#include "settings/PlatformData.h"
#include "settings/RegistryHive.h"
#include "settings/RegistryWrites.h"

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Compares what the program's own classes report with what Windows itself holds: files, version
// resources, registry values and the state of a serial line. The registry tests work on the real
// product keys, so their fixture empties those before and after a test. The USB tests reach one
// global fake adapter through a table of functions, and fill and inspect it directly. Serial tests
// that need a device take its port from the environment and skip without one; whoever opens that
// port must have closed it before the next opens it.
const std::string kProductKey = "SOFTWARE\\BRUMANTIS";

// Where the 32-bit program of 2004 keeps what it could not write into the machine's keys.
const wchar_t kVirtualStore[] = L"Software\\Classes\\VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node\\BRUMANTIS";

// Results are ignored because a missing key is the normal case. The keys go with whatever they
// hold, including settings of an installed program, so the tests need a prefix of their own.
void DeleteProductKeys() {
    RegDeleteTreeW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS");
    RegDeleteTreeW(HKEY_CURRENT_USER, L"SOFTWARE\\BRUMANTIS");
    RegDeleteTreeW(HKEY_CURRENT_USER, kVirtualStore);
    HKEY software32 = nullptr;
    // RegDeleteTreeW takes no flag for the registry view, so the 32-bit view is chosen on the
    // parent key and the deletion goes through that handle.
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE", 0, KEY_ALL_ACCESS | KEY_WOW64_32KEY, &software32) ==
        ERROR_SUCCESS) {
        RegDeleteTreeW(software32, L"BRUMANTIS");
        RegCloseKey(software32);
    }
}

TEST(Win32Base, ProgramFolderAndVersionBlockOfTheRunningProgram) {
    // The name is that of the built test program; renaming the target means changing it here.
    EXPECT_EQ(ExecutablePath().filename(), "win32_core_tests.exe");
    EXPECT_EQ(ProgramFolder(), ExecutablePath().parent_path());
    std::string version, description, product;
    // The three texts must match the version resource linked into this test program. The accented
    // letters show that the text survives the way out of the UTF-16 resource.
    EXPECT_EQ(GetVersionInfo(version, description, product), 0);
    EXPECT_EQ(version, "1.3b - Windows");
    EXPECT_EQ(description, "Prova descrizione àè");
    EXPECT_EQ(product, "Prova prodotto");
    std::string block;
    EXPECT_EQ(ReadVersionBlock("C:\\windows\\system32\\does-not-exist.exe", block), -1);
}

// The application manifest of a program file (resource 1 of type RT_MANIFEST), empty when it has none.
std::string ManifestOf(const std::string& programFile) {
    // Loading as a data file maps the program without running its code or resolving its imports,
    // so an executable can be read like any other file.
    HMODULE module = LoadLibraryExW(Widen(programFile).c_str(), nullptr,
                                    LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
    if (!module)
        return {};
    std::string text;
    if (HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24)))
        if (HGLOBAL loaded = LoadResource(module, found))
            text.assign(static_cast<const char*>(LockResource(loaded)), SizeofResource(module, found));
    // LockResource gives a pointer into the mapped module, so the text has to be copied before the
    // module is freed. The copy takes its length from SizeofResource, since a manifest has no
    // terminating null.
    FreeLibrary(module);
    return text;
}

TEST(Win32Base, EveryProgramHasAVersionBlockAndAManifest) {
    // Wine has a program of its own named uninstaller.exe and answers for it: the file is read under another
    // name.
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    const std::filesystem::path uninstaller = std::filesystem::path(temp) / "trv-uninstaller-copy.exe";
    // A failed ASSERT below leaves the test before the copy is removed; overwriting lets the next
    // run start in spite of that leftover.
    std::filesystem::copy_file(Utf8Path(UNINSTALLER_EXE), uninstaller,
                               std::filesystem::copy_options::overwrite_existing);
    const std::pair<std::string, const char*> programs[] = {
        {TRVCTL_EXE, "level=\"asInvoker\""},
        // Removing a machine-wide installation needs an administrator.
        {Utf8Text(uninstaller), "level=\"requireAdministrator\""},
    };
    for (const auto& [program, level] : programs) {
        std::string block, version, description, product;
        // Reading the block and taking it apart are separate calls, which lets the test look at
        // programs other than the running one. Without a block the checks below would mean
        // nothing, hence ASSERT.
        ASSERT_EQ(ReadVersionBlock(program, block), 0) << program;
        VersionInfoFromBlock(block, version, description, product);
        EXPECT_EQ(product, "TREVALION") << program;
        EXPECT_FALSE(description.empty()) << program;
        // Only the level attribute is looked for, quotes included, so the rest of the manifest may
        // change freely.
        EXPECT_NE(ManifestOf(program).find(level), std::string::npos) << program;
    }
    std::filesystem::remove(uninstaller);
}

TEST(Win32Base, SystemErrorTextsAreTheSystemsOwn) {
    const std::string text = SystemErrorText(ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(text.empty());
    // Windows ends its message texts with a line break; it must be gone here so that the text fits
    // inside a line.
    EXPECT_NE(text.back(), '\n');
    EXPECT_EQ(text.find("Error "), std::string::npos) << text;
}

TEST(Win32Base, NonAsciiNamesAreWholeOnDisk) {
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    // UTF-8 bytes: c3 a0 is U+00E0 and e2 82 ac is U+20AC. Had the name been taken for text of a
    // one-byte code page, five odd characters would stand on disk in place of these two, and the
    // wide lookup below would miss the file.
    const std::string name = "citt\xc3\xa0-\xe2\x82\xac.txt";
    const std::filesystem::path file = std::filesystem::path(temp) / Utf8Path(name);
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the lookup and can be removed afterwards.
    std::ofstream(file) << "x";
    // The system sees the wide name that the UTF-8 text stands for.
    EXPECT_NE(GetFileAttributesW((std::wstring(temp) + L"citt\u00e0-\u20ac.txt").c_str()),
              INVALID_FILE_ATTRIBUTES);
    EXPECT_EQ(Utf8Text(file.filename()), name);
    std::filesystem::remove(file);
}

TEST(Win32Base, LocaleNames) {
    // The answer depends on the locale the tests run under, so several are accepted; a machine
    // with another one fails here and prints its number.
    const unsigned lcid = SystemDefaultLcid();
    EXPECT_TRUE(lcid == 4096 || lcid == 1033 || lcid == 1040 || lcid == 1031) << lcid;
    EXPECT_EQ(SystemLocaleAbbreviation().size(), 3u);
}

TEST(Win32Settings, EveryComPortIsTheSystemsWithoutAMap) {
    const auto ports = DefaultPortMap();
    EXPECT_EQ(ports.size(), 255u);
    EXPECT_EQ(ports.at(1), "\\\\.\\COM1");
    EXPECT_EQ(ports.at(255), "\\\\.\\COM255");
}

class Win32Registry : public testing::Test {
protected:
    // Clearing first as well guards against keys left by a run that broke off before its TearDown.
    void SetUp() override { DeleteProductKeys(); }
    void TearDown() override { DeleteProductKeys(); }
};

TEST_F(Win32Registry, ValuesLiveInTheRealRegistry) {
    CAppRegistry registry;
    registry.EnsureString("Path", "Originali", "");
    registry.EnsureInteger("Device", "AccessCode", 1234);
    // Both values already exist through the Ensure calls, so these writes must replace them: 1234
    // gives way to 2004.
    registry.WriteString("Path", "Originali", "C:\\Officina\\citt\xc3\xa0");
    registry.WriteInteger("Device", "AccessCode", 2004);
    wchar_t text[64] = {};
    DWORD size = sizeof text;
    // RRF_RT_REG_SZ makes the call fail for a value of another type, so the stored type is checked
    // along with the text. The path goes in as UTF-8 and must lie in the registry as UTF-16.
    ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Path", L"Originali",
                           RRF_RT_REG_SZ, nullptr, text, &size),
              ERROR_SUCCESS);
    EXPECT_STREQ(text, L"C:\\Officina\\citt\u00e0");
    DWORD number = 0;
    // RegGetValueW overwrote the size with the length of the text, so it is set anew for the
    // number.
    size = sizeof number;
    ASSERT_EQ(RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Device", L"AccessCode",
                           RRF_RT_REG_DWORD, nullptr, &number, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(number, 2004u);
    EXPECT_EQ(registry.ReadString("Path", "Originali"), "C:\\Officina\\citt\xc3\xa0");
    EXPECT_EQ(registry.ReadInteger("Device", "AccessCode"), 2004);
}

TEST_F(Win32Registry, ThePortMapOverridesTheSystemsPorts) {
    CPlatformData data;
    data.EnsureDefaults();
    data.Load();
    // No port is stored yet, so the full default map applies, even after EnsureDefaults.
    EXPECT_EQ(data.PortMap.size(), 255u);
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Ports", 0, nullptr, 0,
                              KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const wchar_t path[] = L"\\\\.\\COM9";
    // The value's name gives the port number and its data the path. The size counts bytes with the
    // terminating null, as REG_SZ wants: 9 wide characters, 18 bytes. It is right only because the
    // path is an array and not a pointer.
    RegSetValueExW(key, L"COM2", 0, REG_SZ, reinterpret_cast<const BYTE*>(path), sizeof path);
    RegCloseKey(key);
    // A single stored port replaces the default map whole: 255 entries become one, with no
    // merging.
    data.Load();
    EXPECT_EQ(data.PortMap, (std::map<int, std::string>{{2, "\\\\.\\COM9"}}));
}

// The view flag is added to the access rights; 0 leaves the process's own view. A failed ASSERT
// returns from this helper only, and the calling test goes on.
void SetOldValue(HKEY root, const wchar_t* path, REGSAM view, const wchar_t* name, DWORD value) {
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_SET_VALUE | view, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    RegSetValueExW(key, name, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&value), sizeof value);
    RegCloseKey(key);
}

// The 2004 program is 32-bit: its keys are in WOW6432Node, its refused writes in the user's VirtualStore.
TEST_F(Win32Registry, AnUpgradeKeepsTheSettingsOfThe32BitProgram) {
    SetOldValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Device", KEY_WOW64_32KEY, L"AccessCode",
                2004);
    SetOldValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Device", KEY_WOW64_32KEY,
                L"LanguageClass", 1);
    // LanguageClass is now 1 in the machine's key and 2 in the user's store, and the user's must
    // win. AccessCode stands only in the machine's key and must come through as 2004. The path
    // spells out WOW6432Node, so no view flag is needed.
    SetOldValue(HKEY_CURRENT_USER, (std::wstring(kVirtualStore) + L"\\TRV2004\\Device").c_str(), 0,
                L"LanguageClass", 2);
    // Taking the note also empties it. Anything an earlier test left is dropped here, so the text
    // checked below comes from this copy.
    CRegistryHive::TakeCopyNote();
    CAppRegistry registry;
    EXPECT_EQ(registry.ReadInteger("Device", "AccessCode"), 2004);
    EXPECT_EQ(registry.ReadInteger("Device", "LanguageClass"), 2);
    EXPECT_EQ(CRegistryHive::TakeCopyNote(),
              "settings of the 2004 installation copied from "
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\BRUMANTIS\\TRV2004 and "
              "HKEY_CURRENT_USER\\Software\\Classes\\"
              "VirtualStore\\MACHINE\\SOFTWARE\\WOW6432Node\\BRUMANTIS\\TRV2004 into "
              "HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004");
    // Copied once: the program's own key holds them now, and a later change stays.
    registry.WriteInteger("Device", "AccessCode", 1111);
    // A new object must find 1111 although the old key still holds 2004; a second copy would bring
    // the old code back.
    EXPECT_EQ(CAppRegistry().ReadInteger("Device", "AccessCode"), 1111);
    EXPECT_EQ(CRegistryHive::TakeCopyNote(), "");
}

// Runs `commandLine` with its output thrown away and waits for its end; false when it could not start.
bool RunQuietly(std::wstring commandLine) {
    // The child gets the NUL handle only if the handle is inheritable and CreateProcessW is told
    // to pass handles on, so both are set.
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE nul = CreateFileW(L"NUL", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             &inherit, OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = startup.hStdOutput = startup.hStdError = nul;
    PROCESS_INFORMATION process{};
    // CreateProcessW may write into the command line, which is why the function takes the string
    // by value and passes its own buffer.
    const bool started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                        nullptr, &startup, &process) != 0;
    if (started) {
        // The wait has no limit, and the exit status is not looked at: true means that the program
        // ran to its end, not that it succeeded.
        WaitForSingleObject(process.hProcess, INFINITE);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(nul);
    return started;
}

// The first start after an upgrade says in the link trace where the settings came from; support asks for it
// when an access code or port map is not what the workshop expects.
TEST_F(Win32Registry, TheCopyOfTheOldSettingsIsToldInTheTrace) {
    SetOldValue(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Device", KEY_WOW64_32KEY, L"AccessCode",
                2004);
    wchar_t temp[MAX_PATH];
    ASSERT_GT(GetTempPathW(MAX_PATH, temp), 0u);
    const std::filesystem::path trace = std::filesystem::path(temp) / "trv-upgrade-trace.txt";
    // A trace left by an earlier run would add its notes to the count.
    std::filesystem::remove(trace);
    // The first start copies and notes it, the second must find the settings in place. A repeated
    // copy would make the count 2, and a trace begun anew at the second start would make it 0.
    for (int start = 0; start < 2; ++start)
        ASSERT_TRUE(RunQuietly(L"\"" + Widen(TRVCTL_EXE) + L"\" --trace \"" + trace.wstring() + L"\" ports"));
    int notes = 0;
    {
        // The inner block closes the stream before the trace is removed, as Windows does not
        // delete a file that is open this way.
        std::ifstream in(trace);
        for (std::string line; std::getline(in, line);)
            if (line.find(" # settings of the 2004 installation copied from "
                          "HKEY_LOCAL_MACHINE\\SOFTWARE\\WOW6432Node\\BRUMANTIS\\TRV2004 into "
                          "HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004") != std::string::npos)
                ++notes;
    }
    EXPECT_EQ(notes, 1);
    std::filesystem::remove(trace);
}

// A normal user may not write HKEY_LOCAL_MACHINE; Wine lets everyone, so the test refuses it as Windows does.
LONG CreateKeyAsUser(HKEY root, const wchar_t* path, HKEY* key) {
    if (root == HKEY_LOCAL_MACHINE)
        return ERROR_ACCESS_DENIED;
    return RegCreateKeyExW(root, path, 0, nullptr, 0, KEY_SET_VALUE | KEY_QUERY_VALUE, nullptr, key, nullptr);
}

TEST_F(Win32Registry, ARefusedMachineWriteGoesToTheUsersCopyWhichIsReadFirst) {
    // The replacement does not belong to the registry object, so it must be taken back before
    // other tests run. No ASSERT stands between the two calls, since it would leave the test with
    // the refusal still in force.
    SetRegistryCreateKey(CreateKeyAsUser);
    CAppRegistry registry;
    registry.EnsureInteger("Device", "AccessCode", 1234);
    registry.WriteInteger("Device", "AccessCode", 777);
    SetRegistryCreateKey(nullptr);

    HKEY key = nullptr;
    // The key must not exist at all: the refused write may leave nothing behind in the machine's
    // part.
    EXPECT_NE(RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Device", 0, KEY_READ, &key),
              ERROR_SUCCESS);
    DWORD number = 0;
    DWORD size = sizeof number;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Device", L"AccessCode",
                           RRF_RT_REG_DWORD, nullptr, &number, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(number, 777u);

    // The machine's own value, written later by an administrator, stays behind the user's copy.
    ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\BRUMANTIS\\TRV2004\\Device", 0, nullptr, 0,
                              KEY_SET_VALUE, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    const DWORD machineValue = 1234;
    RegSetValueExW(key, L"AccessCode", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&machineValue),
                   sizeof machineValue);
    RegCloseKey(key);
    EXPECT_EQ(registry.ReadInteger("Device", "AccessCode"), 777);
}

// The D2XX table with one fake adapter whose input is what the test queues.
struct CFakeD2xx {
    // Number of adapters the table reports; 0 makes CUSB::Open return NotFound.
    unsigned long attached = 1;
    bool isOpen = false;
    std::deque<unsigned char> input;
    // Collects the bytes of successive writes; purging does not clear it, only resetting the whole
    // adapter does.
    std::vector<unsigned char> written;
};
// Global because the lambdas of the table capture nothing and reach the adapter by this name.
CFakeD2xx fake;

// All calls answer FT_OK, so a failure seen through this table comes from the adapter count or
// from missing input, not from a driver error.
CFtdiFunctions FakeTable() {
    CFtdiFunctions table;
    table.available = true;
    table.createDeviceInfoList = [](unsigned long* count) -> FT_STATUS {
        *count = fake.attached;
        return FT_OK;
    };
    // The adapter's index is ignored, and the handle is just a non-null address that the other
    // functions do not look at.
    table.open = [](int, FT_HANDLE* handle) -> FT_STATUS {
        fake.isOpen = true;
        *handle = &fake;
        return FT_OK;
    };
    table.close = [](FT_HANDLE) -> FT_STATUS {
        fake.isOpen = false;
        return FT_OK;
    };
    table.setBaudRate = [](FT_HANDLE, unsigned long) -> FT_STATUS { return FT_OK; };
    table.setDataCharacteristics = [](FT_HANDLE, unsigned char, unsigned char, unsigned char) -> FT_STATUS {
        return FT_OK;
    };
    table.setFlowControl = [](FT_HANDLE, unsigned short, unsigned char, unsigned char) -> FT_STATUS {
        return FT_OK;
    };
    table.setDtr = table.setRts = table.clrRts = [](FT_HANDLE) -> FT_STATUS { return FT_OK; };
    table.setLatencyTimer = [](FT_HANDLE, unsigned char) -> FT_STATUS { return FT_OK; };
    table.setTimeouts = [](FT_HANDLE, unsigned long, unsigned long) -> FT_STATUS { return FT_OK; };
    // The mask is ignored and the input always cleared, so replies have to be queued after any
    // step that may purge, such as opening.
    table.purge = [](FT_HANDLE, unsigned long) -> FT_STATUS {
        fake.input.clear();
        return FT_OK;
    };
    table.getQueueStatus = [](FT_HANDLE, unsigned long* received) -> FT_STATUS {
        *received = static_cast<unsigned long>(fake.input.size());
        return FT_OK;
    };
    // Like a driver whose timeout has run out, it hands over what is queued, possibly less than
    // asked, and still reports FT_OK. Waiting for the rest is left to CUSB.
    table.read = [](FT_HANDLE, void* buffer, unsigned long size, unsigned long* got) -> FT_STATUS {
        *got = 0;
        while (*got < size && !fake.input.empty()) {
            static_cast<unsigned char*>(buffer)[(*got)++] = fake.input.front();
            fake.input.pop_front();
        }
        return FT_OK;
    };
    table.write = [](FT_HANDLE, void* buffer, unsigned long size, unsigned long* put) -> FT_STATUS {
        const auto* bytes = static_cast<const unsigned char*>(buffer);
        fake.written.insert(fake.written.end(), bytes, bytes + size);
        *put = size;
        return FT_OK;
    };
    table.getModemStatus = [](FT_HANDLE, unsigned long* status) -> FT_STATUS {
        *status = 0x4000;
        return FT_OK;
    };
    return table;
}

TEST(Win32Usb, WithoutTheLibraryThereIsNoAdapter) {
    // A table as constructed, with no function filled in, stands for a library that could not be
    // loaded.
    const CFtdiFunctions absent;
    CUSB usb(absent);
    EXPECT_EQ(usb.Open(DeviceLine), CUSB::NotFound);
    EXPECT_EQ(usb.Purge(), CUSB::OpenFailed);
}

// The folder of this program holds a stand-in ftd2xx.dll; FTDI's driver lives in System32.
TEST(Win32Usb, TheDriverComesOnlyFromTheSystemFolder) {
    ASSERT_TRUE(std::filesystem::exists(ProgramFolder() / "ftd2xx.dll"));
    EXPECT_FALSE(LibFtdi().available);
}

TEST(Win32Usb, TransfersThroughTheTable) {
    fake = {};
    const CFtdiFunctions table = FakeTable();
    CUSB usb(table);
    fake.attached = 0;
    EXPECT_EQ(usb.Open(DeviceLine), CUSB::NotFound);
    // The same object is used again: a failed Open must not stand in the way of a later one.
    fake.attached = 1;
    ASSERT_EQ(usb.Open(DeviceLine), 0);
    const std::uint8_t ping[] = {0x01, 0x0A, 0x0B};
    EXPECT_EQ(usb.Write(ping, 3), 0);
    EXPECT_EQ(fake.written, (std::vector<unsigned char>{0x01, 0x0A, 0x0B}));
    EXPECT_FALSE(usb.WaitForInput(20));
    fake.input = {0x01, 0x00, 0x01};
    EXPECT_TRUE(usb.WaitForInput(20));
    EXPECT_EQ(usb.BytesWaiting(), 3);
    std::uint8_t reply[3] = {};
    EXPECT_EQ(usb.Read(reply, 3), 0);
    EXPECT_EQ(reply[2], 0x01);
    // Bytes that never come end the read at its deadline.
    fake.input = {0x05};
    // One byte is queued for a read of two, so the read must keep waiting after the short result.
    // Only a lower bound is checked, so a slow machine does not fail the test.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(usb.Read(reply, 2), CUSB::WaitTimeout);
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(900));
    usb.Close();
    EXPECT_FALSE(fake.isOpen);
}

TEST(Win32Serial, PortsThatCannotBeOpened) {
    // Port 2 is not in the map and gives a fixed error; port 1 is mapped, but to a port expected
    // not to exist, so any error will do. The object then stays closed, where Purge fails and
    // BytesWaiting is 0.
    auto serial = CSerial::Create();
    serial->SetPortMap({{1, "\\\\.\\COM254"}});
    EXPECT_EQ(serial->Open(2, DeviceLine), ERROR_FILE_NOT_FOUND);
    EXPECT_NE(serial->Open(1, DeviceLine), 0);
    EXPECT_EQ(serial->Purge(), -1);
    EXPECT_EQ(serial->BytesWaiting(), 0);
}

// The simulator's port, given by the script that started it (tests/wine/with-sim.sh).
std::string SimPort() {
    const char* port = std::getenv("TRV_SIM_PORT");
    // A std::string must not be built from a null pointer; an unset variable becomes an empty
    // text, on which the tests skip.
    return port ? port : "";
}

TEST(Win32Serial, ExchangesWithTheSimulator) {
    if (SimPort().empty())
        GTEST_SKIP() << "run through tests/wine/with-sim.sh";
    CPalCmd cmd(CSerial::Create());
    // The 3 is only a key of the map, matching the number given to OpenComPort; the simulator's
    // real port is the path beside it.
    cmd.SetPortMap({{3, SimPort()}});
    ASSERT_EQ(cmd.OpenComPort(3), 0);
    EXPECT_EQ(cmd.Ping(), 0);
    std::string hardware, firmware, description;
    int rCode = 0, mCode = 0, family = 0;
    EXPECT_EQ(cmd.ReadIdentity(hardware, firmware, rCode, mCode, family, description), 0);
    EXPECT_EQ(hardware, "H01.00");
}

// The line as another program may leave it: software and hardware handshake, null stripping, abort on error.
DCB LineOf(const std::string& port, bool setHandshake) {
    // Share mode 0 opens the port for this handle alone, so it fails while a CPalCmd holds the
    // port, and the other way round.
    HANDLE handle =
        CreateFileW(Widen(port).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    DCB line{};
    // GetCommState requires the structure's length to be filled in beforehand.
    line.DCBlength = sizeof line;
    EXPECT_NE(handle, INVALID_HANDLE_VALUE);
    EXPECT_TRUE(GetCommState(handle, &line));
    if (setHandshake) {
        line.fOutX = line.fInX = line.fOutxCtsFlow = line.fOutxDsrFlow = TRUE;
        line.fNull = line.fErrorChar = line.fAbortOnError = TRUE;
        line.fRtsControl = RTS_CONTROL_HANDSHAKE;
        EXPECT_TRUE(SetCommState(handle, &line));
    }
    // The line settings outlast the handle, and the test relies on it: the handshake set here is
    // what the program meets when it opens the port.
    CloseHandle(handle);
    return line;
}

TEST(Win32Serial, APortLeftInHandshakeModeIsSetWhole) {
    if (SimPort().empty())
        GTEST_SKIP() << "run through tests/wine/with-sim.sh";
    const DCB before = LineOf(SimPort(), true);
    ASSERT_TRUE(before.fOutX && before.fInX && before.fOutxCtsFlow);
    {
        // The block ends the life of cmd and with it its hold on the port, so that LineOf can open
        // it again below.
        CPalCmd cmd(CSerial::Create());
        cmd.SetPortMap({{3, SimPort()}});
        ASSERT_EQ(cmd.OpenComPort(3), 0);
        EXPECT_EQ(cmd.Ping(), 0);
    }
    const DCB after = LineOf(SimPort(), false);
    EXPECT_FALSE(after.fOutX);
    EXPECT_FALSE(after.fInX);
    EXPECT_FALSE(after.fOutxCtsFlow);
    EXPECT_FALSE(after.fOutxDsrFlow);
    // Any RTS mode but the handshake is accepted.
    EXPECT_NE(after.fRtsControl, static_cast<DWORD>(RTS_CONTROL_HANDSHAKE));
}

TEST(Win32Serial, ASilentDeviceTimesOutOnTheClock) {
    if (SimPort().empty())
        GTEST_SKIP() << "run through tests/wine/with-sim.sh";
    auto serial = CSerial::Create();
    serial->SetPortMap({{3, SimPort()}});
    // Nothing is sent after opening, so the simulator has nothing to answer and the read runs into
    // its time limit.
    ASSERT_EQ(serial->Open(3, DeviceLine), 0);
    std::uint8_t byte = 0;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(serial->Read(&byte, 1), CSerial::TransferTimeout);
    const auto taken = std::chrono::steady_clock::now() - start;
    // The read ends at the deadline it names, not before.
    EXPECT_GE(taken, std::chrono::milliseconds(990));
    // The port is still open after the timeout, and waiting on it must again find no input.
    EXPECT_FALSE(serial->WaitForInput(300));
}

} // namespace
