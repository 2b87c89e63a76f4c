/*
 * Tests trvctl as its user meets it: a case sets up a simulated device, runs a command line, and
 * compares the exit status, the text on both outputs, and what the device received or now holds. A
 * settings hive in a temporary folder joins the two by mapping COM1 to the simulator's terminal
 * path, so a device must be started or a map written before trvctl looks for a port. Most cases
 * run trvctl as a child process; those that wait out timeouts run it in the test's own process on
 * a test clock. The statuses follow one scheme: 2 for a wrong command line, 3 for files and
 * settings, 4 for a declined question, 1 for other failures.
 */
#include "base/StringTable.h"
#include "device/Serial.h"
#include "tests/cli/TrvctlRun.h"
#include "tests/support/LocaleEnvironment.h"
#include "tests/support/SimPeer.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestClock.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <iostream>
#include <optional>
#include <sstream>
#include <sys/stat.h>
#include <thread>

using ::testing::HasSubstr;
using ::testing::Not;
using trvtest::RunTrvctl;
using trvtest::RunTrvctlHere;
using trvtest::SimProcess;
using trvtest::TrvctlResult;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Holds the one device of a test, its port map and its files. A test may start a device again at
// any point: the new one replaces the old, and the hive is rewritten to the new path, so the next
// trvctl run finds the new device.
class Trvctl : public ::testing::Test {
protected:
    // A device on a pseudo-terminal, as COM1 of the installation's port map.
    void Start(const std::vector<std::string>& simArgs = {}) {
        // The new simulator is built before the old one is destroyed, so two exist for a moment.
        // The map written next names the new one's terminal.
        sim = std::make_unique<SimProcess>(simArgs);
        MapPorts({{1, sim->ptyPath()}});
    }
    // The same device in the test's own process, on the test clock, for trvctl's commands run there too
    // (RunTrvctlHere): the cases whose device makes trvctl wait out its timeouts cost moments.
    void StartHere(const std::vector<std::string>& simArgs = {}, const std::filesystem::path& stateDir = {}) {
        // The old device goes first, so that two devices never share the test clock.
        sim.reset();
        // The clock is made on the first call and kept for later ones; a test that uses the other
        // start function leaves it empty.
        if (!clock)
            clock.emplace();
        sim = std::make_unique<trvtest::SimPeer>(*clock, simArgs, stateDir);
        MapPorts({{1, sim->ptyPath()}});
    }
    // Writes the whole hive anew, so ports of an earlier map are gone and an empty map leaves the
    // bare key. The pair {1, "/dev/pts/5"} becomes the line "COM1"="/dev/pts/5". Paths go in as
    // they are and must hold no quote or backslash.
    void MapPorts(const std::map<int, std::string>& ports) {
        std::string hive = "REGEDIT4\n\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Ports]\n";
        for (const auto& [number, path] : ports)
            hive += "\"COM" + std::to_string(number) + "\"=\"" + path + "\"\n";
        CTempFolder::WriteFile(temp.Hive(), hive);
    }
    std::filesystem::path File(const std::string& name) const { return temp.Root() / name; }
    // Goes through a string built from iterators, which keeps zero bytes; a string built from a
    // plain pointer would end at the first one.
    void WriteFile(const std::string& name, const Bytes& bytes) const {
        CTempFolder::WriteFile(File(name), std::string(bytes.begin(), bytes.end()));
    }
    Bytes ReadFile(const std::string& name) const {
        const std::string text = CTempFolder::ReadFile(File(name));
        return Bytes(text.begin(), text.end());
    }
    // Block writes the device received: in the fill form, or in the data form.
    std::size_t WriteBlocks(bool fill) const {
        std::size_t count = 0;
        // A block write has 0x06 as its second byte; a first byte of 9 marks the fill form, and
        // another value the data form. The size test comes first because a request of one byte has
        // no second byte to look at. The whole condition adds 0 or 1 to the count.
        for (const Bytes& request : sim->requests())
            count += request.size() > 1 && request[1] == 0x06 && (request[0] == 9) == fill;
        return count;
    }

    // Italian unless a test says otherwise: the language trvctl speaks with or without language modules.
    CLocaleEnvironment italian{"it_IT.UTF-8", nullptr, nullptr};
    // Members are destroyed from the last to the first, so the simulator ends while the clock and
    // the folder it was given still exist. Keep the simulator declared after both.
    CTempFolder temp{CTempFolder::Settings};
    std::optional<CTestClock> clock;
    std::unique_ptr<trvtest::SimFiles> sim;
};

TEST_F(Trvctl, HelpAndUsageErrors) {
    // An empty expected text is found in any output, so a row with "" leaves that stream
    // unchecked. The descriptions cover the limits: none at all, three blanks, which count as
    // none, and 17 characters, one more than the 16 allowed.
    const struct {
        std::vector<std::string> args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {{"--help"}, 0, "Stato di uscita:\n  0  successo", ""},
        {{"-h"}, 0, "read SLOT FILE", ""},
        {{"write", "--help"}, 0, "--verify", ""},
        {{"--help", "firmware"}, 0, "firmware FILE", ""},
        {{}, 2, "", "nessun comando indicato\nProvare 'trvctl --help'."},
        {{"restore"}, 2, "", "comando sconosciuto restore"},
        {{"backup"}, 2, "", "manca un operando per backup"},
        {{"verify", "mod4", "x.bin"}, 2, "", "slot sconosciuto mod4"},
        {{"--colour", "status"}, 2, "", "opzione sconosciuta --colour"},
        {{"read", "ori"}, 2, "", "manca un operando per read"},
        {{"status", "extra"}, 2, "", "troppi operandi"},
        {{"status", "--verify"}, 2, "", "--verify vale solo per il comando write"},
        {{"status", "--probe"}, 2, "", "--probe vale solo per il comando ports"},
        {{"status", "--port"}, 2, "", "all'opzione --port manca il valore"},
        {{"--port", "COM0", "status"}, 2, "", "da COM1 a COM255"},
        {{"--port", "ttyS0", "status"}, 2, "", "indicare COMn, il percorso di un dispositivo o usb"},
        {{"read", "mod4", "x.bin"}, 2, "", "slot sconosciuto mod4"},
        {{"delete", "ori"}, 2, "", "si può cancellare solo un'immagine modificata"},
        {{"write", "mod1", "x.bin"}, 2, "", "Inserire la descrizione (max 16 caratteri)."},
        {{"write", "mod1", "x.bin", "--description", "   "}, 2, "", "Inserire la descrizione"},
        {{"write", "mod1", "x.bin", "--description", "seventeen chars!!"}, 2, "", "Inserire la descrizione"},
    };
    // No port is mapped, and yet the rows end with 0 or 2 rather than with a device error: the
    // command line is judged before a device is looked for.
    MapPorts({});
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const TrvctlResult r = RunTrvctl(c.args);
        EXPECT_EQ(r.status, c.status);
        EXPECT_THAT(r.out, HasSubstr(c.out));
        EXPECT_THAT(r.err, HasSubstr(c.err));
    }
}

TEST_F(Trvctl, IdentityShowsTheDeviceAndItsLanguagesOfTheClass) {
    Start({"--set", "family=57", "--set", "language=1", "--set", "description=Banco \"3\""});
    TrvctlResult r = RunTrvctl({"identity"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The expected text runs over several lines on purpose, which pins the order of the fields and
    // the width of their name column.
    EXPECT_THAT(r.out, HasSubstr("port         COM1\nhardware     H01.00\nfirmware     S01.05\n"
                                 "family       57  ***** 57 *****\ndescription  Banco \"3\"\n"));
    EXPECT_THAT(r.out, HasSubstr("    0  ITALIANO\n  * 1  ENGLISH\n"));
    EXPECT_THAT(r.out, HasSubstr("FRANCAIS"));    // marked with the class digit 0
    EXPECT_THAT(r.out, Not(HasSubstr("POLSKI"))); // class 2 only

    // With a path in place of a COM number, the port is reported as that path.
    r = RunTrvctl({"--json", "identity", "--port", sim->ptyPath()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr(R"({"command":"identity","ok":true,"port":")" + sim->ptyPath() +
                                 R"(","hardware":"H01.00","firmware":"S01.05","family":57,)"
                                 R"("familyName":"***** 57 *****","description":"Banco \"3\"",)"
                                 R"("languages":[{"index":0,"name":"ITALIANO","current":false},)"
                                 R"({"index":1,"name":"ENGLISH","current":true},)"));
    // One newline in all: the JSON object is a single line, so a script can read it line by line.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1);
}

TEST_F(Trvctl, DeviceTextsReachTheTerminalEscapedAndInUtf8) {
    // Holds terminal control sequences, one that sets a window title and one that clears the
    // screen, and the byte 0xE8, which is è in the device's single-byte text and becomes C3 A8 in
    // UTF-8. Control bytes must be escaped while the letter must survive.
    const std::string hostile = "Banco\x1b]0;pwned\x07\x1b[2J \xe8";
    // The slot's literal is split after \x9b because a hex escape takes all hex digits that
    // follow, and the 1 of "1m" would become part of it. 0x9B is the one-byte form of ESC [, so it
    // has to be escaped although it lies above the ASCII range.
    Start({"--set", "description=" + hostile, "--set", "slots=1,2", "--set",
           "slot2.description=A\x9b"
           "1m",
           "--fault", "DeleteSlot:error=5,Flash\x1b[2J guasta \xe8"});
    TrvctlResult r = RunTrvctl({"identity"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("description  Banco\\x1b]0;pwned\\x07\\x1b[2J \xc3\xa8\n"));
    r = RunTrvctl({"status"});
    EXPECT_THAT(r.out, HasSubstr("mod1  Presente  A\\x9b"
                                 "1m\n"));
    // The text that a device sends with an error goes through the same escaping as its
    // descriptions.
    r = RunTrvctl({"delete", "mod1", "--yes"});
    EXPECT_EQ(r.err, "trvctl: 5: Flash\\x1b[2J guasta \xc3\xa8\n");
    // JSON escapes in its own way and carries the text as it is.
    r = RunTrvctl({"identity", "--json"});
    EXPECT_THAT(r.out, HasSubstr(R"("description":"Banco\u001b]0;pwned\u0007\u001b[2J )"
                                 "\xc3\xa8\""));
}

TEST_F(Trvctl, StatusListsTheSlots) {
    // The simulator numbers slots from 1 and trvctl names them: slot 1 is ori, and slot 2, 3 and 4
    // are mod1, mod2 and mod3. So slots=1,3 leaves mod1 and mod3 empty.
    Start({"--set", "slots=1,3", "--set", "slot3.description=  STAGE 2"});
    TrvctlResult r = RunTrvctl({"status"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The blanks in front of STAGE 2 are trimmed; the two that remain separate the columns.
    EXPECT_EQ(r.out, "ori   Presente\nmod1  Assente\nmod2  Presente  STAGE 2\nmod3  Assente\n");
    r = RunTrvctl({"status", "--json"});
    // The original has no description field at all, while an empty modified slot has one with an
    // empty text.
    EXPECT_EQ(r.out, R"({"command":"status","ok":true,"slots":[{"slot":"ori","present":true},)"
                     R"({"slot":"mod1","present":false,"description":""},)"
                     R"({"slot":"mod2","present":true,"description":"STAGE 2"},)"
                     R"({"slot":"mod3","present":false,"description":""}]})"
                     "\n");
}

TEST_F(Trvctl, ReadWritesTheSlotIntoTheFile) {
    Start();
    // The target exists already with three other bytes, so the comparison below also shows that a
    // read replaces a file's old content.
    WriteFile("old.bin", Bytes{1, 2, 3});
    const TrvctlResult r = RunTrvctl({"read", "mod1", File("old.bin").string(), "--json"});
    EXPECT_EQ(r.status, 0) << r.err;
    // The simulator's slot 2 is mod1. Its default image of 131072 bytes is 128 KiB, the size
    // reported below.
    EXPECT_EQ(ReadFile("old.bin"), sim->slotImage(2));
    EXPECT_THAT(r.out, HasSubstr(R"("slot":"mod1",)"));
    EXPECT_THAT(r.out, HasSubstr(R"("size":131072})"));
}

// Whether `text` has the shape of `pattern`, in which 0 stands for any digit.
bool MatchesPattern(const std::string& text, const std::string& pattern) {
    // The lengths are compared first, because std::equal with three iterators reads as many
    // pattern characters as the text has. The pattern "0-0" accepts "4-7" and refuses "4-x" and
    // "12-7".
    return text.size() == pattern.size() &&
           std::equal(text.begin(), text.end(), pattern.begin(), [](char c, char p) {
               // isdigit is undefined for a negative value, which a plain char above 0x7F can
               // have, so the character is made unsigned first.
               return p == '0' ? std::isdigit(static_cast<unsigned char>(c)) != 0 : c == p;
           });
}

// The SHA-256 of a file as sha256sum computes it.
std::string Sha256Sum(const std::filesystem::path& file) {
    // The quotes let the shell take a path with blanks as one word; the path itself must hold no
    // single quote.
    const std::string command = "sha256sum '" + file.string() + "'";
    FILE* pipe = ::popen(command.c_str(), "r");
    char digest[65] = {};
    // Takes the 64 hex digits of the 32-byte digest and leaves the file name printed after them.
    // The returned string has the length really read, so a command that failed gives a short or
    // empty digest that matches no real one.
    const std::size_t length = pipe ? std::fread(digest, 1, 64, pipe) : 0;
    if (pipe)
        ::pclose(pipe);
    return std::string(digest, length);
}

TEST_F(Trvctl, BackupReadsEveryPresentSlotWithAManifestAndNeverOverwrites) {
    Start({"--set", "slots=1,3", "--set", "slot3.description=STAGE 2", "--set", "imagesize=4096"});
    // Neither car nor first exists yet, so the backup has to create both levels.
    const std::filesystem::path folder = File("car/first");
    TrvctlResult r = RunTrvctl({"backup", folder.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile("car/first/ori.ori"), sim->slotImage(1));
    EXPECT_EQ(ReadFile("car/first/mod2.mod"), sim->slotImage(3));
    EXPECT_FALSE(std::filesystem::exists(folder / "mod1.mod"));
    const std::string manifest = CTempFolder::ReadFile(folder / "manifest.txt");
    // What a backup prints is the manifest itself, byte for byte.
    EXPECT_EQ(r.out, manifest);
    const std::size_t date = manifest.find("\ndate         ");
    ASSERT_NE(date, std::string::npos);
    // The searched heading is 14 characters long, a newline and a column of 13, so the value
    // starts at date + 14. The time in UTC takes 20 characters and its newline one more, which
    // makes 21.
    EXPECT_TRUE(MatchesPattern(manifest.substr(date + 14, 21), "0000-00-00T00:00:00Z\n")) << manifest;
    EXPECT_THAT(manifest, HasSubstr("\nport         COM1\nhardware     H01.00\nfirmware     S01.05\n"));
    // The digest comes from sha256sum, so the sum in the manifest is checked against a second
    // implementation and against the file on disk, not against trvctl's own figure.
    EXPECT_THAT(manifest, HasSubstr("\nori  ori.ori  4096  " + Sha256Sum(folder / "ori.ori") + "\n"));
    EXPECT_THAT(manifest,
                HasSubstr("\nmod2  mod2.mod  4096  " + Sha256Sum(folder / "mod2.mod") + "  STAGE 2\n"));

    // A second backup into the same folder is refused before the device is read, and changes nothing.
    const std::size_t requests = sim->requests().size();
    // The request count was noted just before this run; finding it unchanged afterwards proves
    // that the refusal came without a single request to the device.
    r = RunTrvctl({"backup", folder.string()});
    EXPECT_EQ(r.status, 3);
    EXPECT_THAT(r.err, HasSubstr("un backup precedente non viene mai sovrascritto"));
    EXPECT_EQ(CTempFolder::ReadFile(folder / "manifest.txt"), manifest);
    EXPECT_EQ(sim->requests().size(), requests);
}

TEST_F(Trvctl, BackupSumsAreCheckedBySha256sumAndByVerifyBackup) {
    Start({"--set", "slots=1,2", "--set", "imagesize=4096"});
    // The folder exists here but is empty, and that is accepted: an earlier backup is what stands
    // in the way, not the folder.
    std::filesystem::create_directory(File("made"));
    const std::filesystem::path folder = File("made");
    TrvctlResult r = RunTrvctl({"backup", folder.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The list holds bare file names, which sha256sum looks up in the current folder, hence the
    // cd. With --quiet it stays silent about files that match, and its exit status tells the
    // result.
    const std::string command = "cd '" + folder.string() + "' && sha256sum --quiet -c SHA256SUMS";
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(CTempFolder::ReadFile(folder / "SHA256SUMS"), Sha256Sum(folder / "ori.ori") + "  ori.ori\n" +
                                                                Sha256Sum(folder / "mod1.mod") +
                                                                "  mod1.mod\n");

    r = RunTrvctl({"verify-backup", folder.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "ori.ori: OK\nmod1.mod: OK\n");
    Bytes changed = ReadFile("made/mod1.mod");
    // One flipped bit keeps the file's size, so nothing but the digest can show the change.
    changed[7] ^= 1;
    WriteFile("made/mod1.mod", changed);
    std::filesystem::remove(folder / "ori.ori");
    // The missing original does not end the check: the second file is still read and judged, and
    // both count in the summary, 2 of 2.
    r = RunTrvctl({"verify-backup", folder.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "ori.ori: ILLEGGIBILE\nmod1.mod: DIVERSO\n");
    EXPECT_THAT(r.err, HasSubstr("2 di 2 file non corrispondono"));

    // The digest has a valid form, 64 hex digits, so the name that leads out of the folder is what
    // gets refused. Had it been looked up like other names, the absent file would have counted as
    // unreadable and given status 1, not 3.
    CTempFolder::WriteFile(folder / "SHA256SUMS", std::string(64, 'a') + "  ../outside\n");
    EXPECT_EQ(RunTrvctl({"verify-backup", folder.string()}).status, 3);
}

TEST_F(Trvctl, AFailedBackupLeavesNothingAndCanBeTriedAgain) {
    // The fault strikes the second slot opened for reading, which is mod1, so the original has
    // been read already and there is something to clean up.
    Start({"--set", "slots=1,2", "--set", "imagesize=4096", "--fault", "OpenSlotRead#2:error=7"});
    const std::filesystem::path folder = File("car");
    TrvctlResult r = RunTrvctl({"backup", folder.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("il backup incompleto è stato rimosso: " + folder.string()));
    // Collects the names that remain and looks for "car" anywhere in them, which would also catch
    // a temporary folder named after the target.
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp.Root()))
        left.push_back(entry.path().filename().string());
    EXPECT_THAT(left, ::testing::Each(Not(HasSubstr("car")))) << ::testing::PrintToString(left);

    // The same folder name is used with a healthy device: nothing left over from the failed run
    // may pass for an earlier backup.
    Start({"--set", "slots=1,2", "--set", "imagesize=4096"});
    r = RunTrvctl({"backup", folder.string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "manifest.txt"));
}

TEST_F(Trvctl, VerifyNamesTheFirstOffsetThatDiffers) {
    Start({"--set", "imagesize=4096"});
    Bytes image = sim->slotImage(2);
    WriteFile("same.bin", image);
    TrvctlResult r = RunTrvctl({"verify", "mod1", File("same.bin").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("identici (4096 byte)"));

    // Flips one bit of one byte, so exactly one offset can be named.
    image[0x123] ^= 0x01;
    WriteFile("changed.bin", image);
    r = RunTrvctl({"verify", "mod1", File("changed.bin").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("differisce da " + File("changed.bin").string() + " all'offset 0x123"));

    // A file that matches as far as it goes differs where it ends: 100 bytes give the offset 0x64.
    // The message adds both lengths, since no byte of the file stands at that offset.
    const Bytes slot = sim->slotImage(2);
    WriteFile("short.bin", Bytes(slot.begin(), slot.begin() + 100));
    r = RunTrvctl({"verify", "mod1", File("short.bin").string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("all'offset 0x64 (lo slot contiene 4096 byte, il file 100)"));

    // A file that cannot be read is status 3, which a script can tell from a real difference,
    // status 1.
    EXPECT_EQ(RunTrvctl({"verify", "mod1", File("missing.bin").string()}).status, 3);
}

TEST_F(Trvctl, WriteSendsDataFillAndSkipsErasedBlocks) {
    Start({"--set", "slots=1", "--set", "imagesize=4096"});
    // The 4096 bytes make 32 blocks of 128. Block 0 has mixed bytes and goes out as data, block 1
    // has one value throughout and goes out as a fill, and the other 30 hold 0xFF, the value of
    // erased flash, so they need no write at all.
    Bytes image(4096, 0xFF);
    image[5] = 0x42;                                        // block 0: data
    std::fill(image.begin() + 128, image.begin() + 256, 0); // block 1: fill
    WriteFile("mod.bin", image);
    const TrvctlResult r = RunTrvctl(
        {"write", "mod1", File("mod.bin").string(), "--description", " Stage \"1\" ", "--yes", "--verify"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Operazione completata\nverificato\n");
    EXPECT_EQ(WriteBlocks(false), 1u);
    EXPECT_EQ(WriteBlocks(true), 1u);
    // The skipped blocks must read as 0xFF too, so the whole image is compared and not just the
    // two blocks sent.
    EXPECT_EQ(sim->slotImage(2), image);
    // The blanks around the description are trimmed, which leaves 9 characters, and the device
    // gets them padded to 16 with 7 blanks.
    EXPECT_EQ(sim->slotDescription(2), "Stage \"1\"       ");
}

// The device answers one block request after its timeout and the next one a little late, then goes on
// answering in order: each reply must still be taken for the answer to its own request.
TEST_F(Trvctl, LateBlockRepliesAreNeverTakenForTheNextBlock) {
    // No two blocks alike, so that a block taken for another shows.
    Bytes image(8192);
    // The term i * 7 alone repeats after 256 bytes, so blocks two apart would be equal; i / 128
    // adds the block number. Blocks 0, 1, 2 and 3 then start with 0, 129, 2 and 131, and no two of
    // the 64 start alike.
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + i / 128);
    const std::filesystem::path device = temp.Root() / "device";
    // The state and the image are laid down before the device starts, since it takes its slot
    // content from this folder.
    SimProcess::writeStateText(device, {"imagesize=8192", "slots=1"});
    CTempFolder::WriteFile(device / "slot1.bin", std::string(image.begin(), image.end()));
    // 5300 ms is just past the 5 s that one try waits, so the reply to block 10 arrives when it is
    // no longer awaited, and the delay of block 11 lets old and new replies fall close together.
    // On the test clock these seconds pass without being waited for.
    StartHere({"--fault", "ReadBlock#10:late=5300", "--fault", "ReadBlock#11:late=200"}, device);
    TrvctlResult r = RunTrvctlHere({"read", "ori", File("ori.bin").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(ReadFile("ori.bin"), image);

    // The device refuses the close: no reply to a block may pass for its answer.
    StartHere({"--set", "imagesize=8192", "--fault", "WriteBlock#63:late=5300", "--fault",
               "WriteBlock#64:late=200", "--fault", "CloseSlotWrite:error=10"});
    // The 8192 bytes are 64 blocks, and none is uniform, so all are sent and the delayed replies
    // belong to the last two. They fall next to the close, whose own answer is error 10. Taking a
    // block's late reply for that answer would report a success.
    WriteFile("mod.bin", image);
    r = RunTrvctlHere({"write", "mod1", File("mod.bin").string(), "--description", "late", "--yes"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("10: "));
    EXPECT_THAT(r.out, Not(HasSubstr("Operazione completata")));
}

TEST_F(Trvctl, FilesThatCannotBeReadOrWrittenEndWithStatus3) {
    Start();
    // The folder is missing, so a read cannot create the file and the other two commands cannot
    // open it.
    const std::string nowhere = (temp.Root() / "no-folder" / "x.bin").string();
    const std::vector<std::string> cases[] = {
        {"read", "ori", nowhere},
        {"write", "mod1", nowhere, "--description", "x", "--yes"},
        {"firmware", nowhere, "--yes"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(args.front());
        const TrvctlResult r = RunTrvctl(args);
        EXPECT_EQ(r.status, 3);
        EXPECT_THAT(r.err, HasSubstr(nowhere));
    }
    // The failed write named mod1, the simulator's slot 2: its file is opened before the slot is
    // erased, so the old image is still there.
    EXPECT_TRUE(sim->slotPresent(2));
}

// Odd inputs are refused before the device is touched: no request at all reaches it.
TEST_F(Trvctl, InputsThatAreNoImageAreRefusedBeforeTheDevice) {
    Start();
    WriteFile("empty.bin", Bytes{});
    std::filesystem::create_directory(File("folder.bin"));
    // A plain open of a FIFO for reading blocks until a writer comes, so its kind has to be found
    // out without opening it that way, or this run would hang.
    ASSERT_EQ(mkfifo(File("fifo.bin").c_str(), 0600), 0);
    // A sparse file: its size is what counts, nothing of it is read.
    WriteFile("huge.bin", Bytes{});
    // 3 GiB lies above the largest signed 32-bit number, so a size kept in such a type would turn
    // negative. The ULL suffix is needed because 3 << 30 does not fit an int.
    std::filesystem::resize_file(File("huge.bin"), 3ULL << 30);
    // The reasons come from the program's string table, so a change of wording needs no change
    // here. The last is cut at its placeholder %1, because trvctl prints a value in that place and
    // only the text before it is fixed.
    const struct {
        std::string path;
        std::string why;
    } inputs[] = {
        {File("empty.bin").string(), LoadStr(IdReasonFileEmpty)},
        {File("folder.bin").string(), LoadStr(IdReasonIsFolder)},
        {File("fifo.bin").string(), LoadStr(IdReasonNotRegularFile)},
        {"/dev/null", LoadStr(IdReasonNotRegularFile)},
        {"/dev/zero", LoadStr(IdReasonNotRegularFile)},
        {File("huge.bin").string(),
         LoadStr(IdReasonLargerThanDevice).substr(0, LoadStr(IdReasonLargerThanDevice).find("%1"))},
    };
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.path);
        // Both commands that send a file to the device get the same inputs, so they must agree on
        // the reason for a refusal.
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"write", "mod1", input.path, "--description", "x", "--yes"},
              std::vector<std::string>{"firmware", input.path, "--yes"}}) {
            const TrvctlResult r = RunTrvctl(args);
            EXPECT_EQ(r.status, 3) << r.err;
            EXPECT_THAT(r.err, HasSubstr(input.path));
            EXPECT_THAT(r.err, HasSubstr(input.why));
        }
    }
    // The device was running and reachable in all these runs, so an empty list means that the
    // files were judged before the port was used.
    EXPECT_TRUE(sim->requests().empty());
    EXPECT_TRUE(sim->slotPresent(2));
}

TEST_F(Trvctl, ReadIntoAFolderThatCannotTakeTheFileAsksNothingOfTheDevice) {
    Start();
    WriteFile("plain", Bytes{1});
    // Three kinds of bad target: a folder that does not exist, a plain file in the place of a
    // folder, and an empty name, which appended to the root gives the folder itself.
    for (const std::string target : {"no-folder/x.bin", "plain/x.bin", ""}) {
        const TrvctlResult r = RunTrvctl({"read", "ori", File(target).string()});
        EXPECT_EQ(r.status, 3) << target;
        EXPECT_THAT(r.err, HasSubstr(LoadStr(IdCannotCreateFile) + " \"" + File(target).string() + "\"."));
    }
    // The target is tried before the transfer, so a long read cannot end in a file that was
    // impossible from the start.
    EXPECT_TRUE(sim->requests().empty());
}

TEST_F(Trvctl, WriteRefusals) {
    // The files have the full image size, so length is not what the first two rows fail on. In the
    // third the device announces blocks of 100 bytes, and 4096 leaves a remainder of 96, so the
    // region cannot be split into whole blocks.
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        std::string slot;
        std::size_t fileSize;
        int status;
        const char* err;
    } cases[] = {
        {"modified without an original",
         {"--set", "slots="},
         "mod1",
         4096,
         1,
         "E' necessario trasmettere il file Originale dalla centralina al TREVALION"},
        {"original over an original",
         {"--set", "slots=1"},
         "ori",
         4096,
         1,
         "contiene già un'immagine originale"},
        {"region not whole blocks",
         {"--set", "slots=1", "--fault", "OpenSlotWrite:blocksize=100"},
         "mod1",
         4096,
         3,
         "Il file selezionato ha una lunghezza non valida"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> simArgs = c.simArgs;
        // The size is appended to the row's own arguments, so the rows name just what is special
        // about them.
        simArgs.insert(simArgs.end(), {"--set", "imagesize=4096"});
        Start(simArgs);
        WriteFile("f.bin", Bytes(c.fileSize, 0x11));
        const TrvctlResult r =
            RunTrvctl({"write", c.slot, File("f.bin").string(), "--description", "x", "--yes"});
        EXPECT_EQ(r.status, c.status);
        EXPECT_THAT(r.err, HasSubstr(c.err));
        // Slot 2 is empty at the start of all the rows, so it must still be empty, and the next
        // check rules out both forms of block write.
        EXPECT_FALSE(sim->slotPresent(2));
        EXPECT_EQ(WriteBlocks(false) + WriteBlocks(true), 0u);
    }
}

// Opening a slot for writing erases it: a file too short to be a slot image is refused before.
TEST_F(Trvctl, AFileShorterThanTheSlotImageLeavesTheSlotAsItWas) {
    // One size is far too short and the other lacks a single byte, so a check with any tolerance
    // would fail the second.
    for (const std::size_t size : {std::size_t{100}, std::size_t{4095}}) {
        SCOPED_TRACE(size);
        Start({"--set", "slots=1,2", "--set", "imagesize=4096"});
        // A copy taken before the run, because the image must be compared with what it was and not
        // merely be present.
        const Bytes before = sim->slotImage(2);
        WriteFile("f.bin", Bytes(size, 0x11));
        const TrvctlResult r =
            RunTrvctl({"write", "mod1", File("f.bin").string(), "--description", "x", "--yes"});
        EXPECT_EQ(r.status, 3);
        EXPECT_THAT(r.err, HasSubstr("Il file selezionato ha una lunghezza non valida"));
        EXPECT_TRUE(sim->slotPresent(2));
        EXPECT_EQ(sim->slotImage(2), before);
        // The second byte of a request is its command. An opening for writing would show here even
        // if no block followed it.
        for (const Bytes& request : sim->requests())
            EXPECT_NE(request.at(1), 0x05) << "the slot was opened for writing";
    }
}

TEST_F(Trvctl, AConfirmationDeclinedChangesNothing) {
    // The end of input without an answer counts as a no, so a run without a terminal deletes
    // nothing. In Italian the letter s is a yes, and the English yes is accepted beside it.
    const struct {
        std::string answer;
        int status;
        bool deleted;
    } cases[] = {{"n\n", 4, false}, {"", 4, false}, {"s\n", 0, true}, {"yes\n", 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        // A fresh device for every row, because a row that answers yes deletes the slot the next
        // row asks about.
        Start();
        const TrvctlResult r = RunTrvctl({"delete", "mod1"}, c.answer);
        EXPECT_EQ(r.status, c.status);
        // The question goes to standard error, which leaves standard output to the command's
        // result.
        EXPECT_THAT(r.err, HasSubstr("I dati contenuti in memoria verranno cancellati: vuoi continuare?"));
        EXPECT_EQ(sim->slotPresent(2), !c.deleted);
    }
}

TEST_F(Trvctl, DeviceErrorsShowTheirCodeAndText) {
    // The three rows are the three sources of an error text: the device sends its own, the device
    // sends a bare code and trvctl supplies the text, or no reply comes and trvctl reports its own
    // code 258.
    const struct {
        std::string fault;
        const char* err;
        const char* json;
    } cases[] = {
        {"DeleteSlot:error=5,Flash guasta", "trvctl: 5: Flash guasta\n",
         R"("code":5,"message":"Flash guasta"})"},
        {"DeleteSlot:error=6", "trvctl: 6: errore durante la scrittura su Data Flash [6]\n", R"("code":6,)"},
        {"DeleteSlot:noreply", "trvctl: 258: Timeout\n",
         R"("status":1,"error":"device","code":258,"message":"Timeout"})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        // The silent device makes trvctl wait out its timeouts, so device and command both run on
        // the test clock.
        StartHere({"--fault", c.fault});
        const TrvctlResult r = RunTrvctlHere({"delete", "mod1", "--yes", "--json"});
        EXPECT_EQ(r.status, 1);
        // With --json the message for people still goes to standard error, in full, and the object
        // with the same code goes to standard output.
        EXPECT_EQ(r.err, c.err);
        EXPECT_THAT(r.out, HasSubstr(R"({"command":"delete","ok":false,)"));
        EXPECT_THAT(r.out, HasSubstr(c.json));
    }
}

TEST_F(Trvctl, NoDeviceIsALinkError) {
    // The map names a path where nothing exists, so opening it fails at once and the message
    // carries the system's own reason.
    MapPorts({{1, (temp.Root() / "no-such-tty").string()}});
    TrvctlResult r = RunTrvctl({"--port", "COM1", "status"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("261: Errore durante l'apertura della porta seriale COM1 ("));
    EXPECT_THAT(r.err, HasSubstr("No such file or directory"));
}

TEST_F(Trvctl, ASearchNamesThePortsThatAnotherProgramHolds) {
    Start();
    // The test process plays the other program by opening the terminal itself. The port stays held
    // until this object is destroyed, so it must outlive the run of trvctl.
    auto other = CSerial::Create();
    other->SetPortMap({{1, sim->ptyPath()}});
    ASSERT_EQ(other->Open(1, DeviceLine), 0);
    // Without --port, trvctl searches the mapped ports. A port that is held does not give an open
    // error of its own; the search ends with "not connected" and then names the port and its path.
    const TrvctlResult r = RunTrvctl({"status"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr(": Dispositivo non collegato\nPorta occupata da un altro programma: COM1 (" +
                                 sim->ptyPath() + ")\n"));
}

// Ctrl+C or a request to terminate ends the wait under way at once, however long the device would keep it
// waiting, and leaves neither the file nor a temporary.
TEST_F(Trvctl, AnInterruptedReadLeavesNoFile) {
    // requestsBefore is the number of requests to wait for before the signal. With 30 the transfer
    // is on its way to block 50, and the further pause lets it run into that block's delay of 1500
    // ms.
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        std::size_t requestsBefore;
        int signal;
    } cases[] = {
        {"Ctrl+C during a slow block", {"--fault", "ReadBlock#50:delay=1500"}, 30, SIGINT},
        {"Ctrl+C while a silent device is awaited", {"--fault", "ReadBlock#2:noreply"}, 3, SIGINT},
        {"termination during a slow block", {"--fault", "ReadBlock#50:delay=1500"}, 30, SIGTERM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.simArgs);
        trvtest::TrvctlProcess process({"read", "ori", File("ori.bin").string()});
        // Looks every 20 ms and gives up after 200 rounds, about 4 s, so a trvctl that never talks
        // to the device makes the checks fail and does not hang the test.
        for (int i = 0; i < 200 && sim->requests().size() < c.requestsBefore; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        // Well into the wait for the reply that does not come.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        // The steady clock cannot be set back or forward, so a change of the system time does not
        // distort the measured span.
        const auto signalled = std::chrono::steady_clock::now();
        process.Signal(c.signal);
        const TrvctlResult r = process.Wait();
        const auto latency = std::chrono::steady_clock::now() - signalled;
        std::cout << "trvctl exit after the signal, " << c.name << ": "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(latency).count() << " ms\n";
        // Far below the block's five tries of 5 s each: the wait ended on the signal, not at its timeout.
        EXPECT_LT(latency, std::chrono::seconds(2));
        // A process ended by the signal itself would give 130 for SIGINT or 143 for SIGTERM.
        // Status 1 shows that trvctl caught the signal, cleaned up and left on its own.
        EXPECT_EQ(r.status, 1);
        EXPECT_THAT(r.err, HasSubstr("263: Operazione interrotta dall'utente"));
        std::vector<std::filesystem::path> left;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Root()))
            if (entry.is_regular_file())
                left.push_back(entry.path());
        // front() would be undefined on an empty list, but the message is evaluated only when the
        // check fails, and then the list has an entry.
        EXPECT_TRUE(left.empty()) << left.front();
    }
}

TEST_F(Trvctl, LanguageListsAndSets) {
    Start();
    TrvctlResult r = RunTrvctl({"language"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("* 0  ITALIANO\n  1  ENGLISH\n"));
    // A language is found by its name whatever the case of the letters, or by its index as in the
    // next run; the device stores the index, here 2.
    r = RunTrvctl({"language", "deutsch", "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sim->currentLanguage(), 2);
    r = RunTrvctl({"language", "1", "--yes"});
    EXPECT_EQ(sim->currentLanguage(), 1);
    // The device list offered to this installation leaves the name out, so it is a wrong argument,
    // status 2, and the language set before stays.
    r = RunTrvctl({"language", "POLSKI", "--yes"}); // not of the installation's class
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(sim->currentLanguage(), 1);
}

TEST_F(Trvctl, EraseAfterTheSeedKeyExchange) {
    Start();
    TrvctlResult r = RunTrvctl({"erase", "--yes"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "Cancellazione terminata correttamente\n");
    // Slot 1 is the original, which the delete command refuses to touch; erase takes it too.
    EXPECT_FALSE(sim->slotPresent(1));

    // A device with this firmware text does not count as the standard one, and it must be refused
    // while its original is still there.
    Start({"--set", "firmware=SR1.10"});
    r = RunTrvctl({"erase", "--yes"});
    EXPECT_EQ(r.status, 1);
    EXPECT_THAT(r.err, HasSubstr("si può cancellare solo il dispositivo standard"));
    EXPECT_TRUE(sim->slotPresent(1));
}

TEST_F(Trvctl, TheTraceShowsFramesAndResultsButNoSecrets) {
    Start({"--fault", "DeleteSlot:error=5,Flash guasta"});
    const std::string trace = File("trace.txt").string();
    EXPECT_EQ(RunTrvctl({"--trace", trace, "--port", "COM1", "--yes", "erase"}).status, 0);
    // Uses the same trace file as the run before. The checks below find frames of both runs in it,
    // so a trace is appended to and not started anew.
    EXPECT_EQ(RunTrvctl({"--trace", trace, "--port", "COM1", "--yes", "delete", "mod1"}).status, 1);
    const std::string text = CTempFolder::ReadFile(trace);
    std::istringstream lines(text);
    // Every line starts with a time of 23 characters and a blank, 24 in all, which must hold for
    // the lines of both runs.
    for (std::string line; std::getline(lines, line);)
        EXPECT_TRUE(MatchesPattern(line.substr(0, 24), "0000-00-00 00:00:00.000 ")) << line;
    EXPECT_THAT(text, HasSubstr(" open COM1 " + sim->ptyPath() + ": 0\n"));
    // In a frame the first byte counts the command and its data, and the last is the sum of the
    // bytes before it: 02 + 0B + 02 = 0F in the delete below. The sum is masked along with the
    // secret bytes, because it would tell something about them.
    EXPECT_THAT(text, HasSubstr(" > 03 80 ** ** **\n"));    // BeginProgramming: access code and sum
    EXPECT_THAT(text, HasSubstr(" > 04 32 ** ** ** **\n")); // SendKey: the key and sum
    EXPECT_THAT(text, HasSubstr(" > 01 31 32\n"));          // RequestSeed, nothing to hide
    EXPECT_THAT(text, HasSubstr(" > 02 0B 02 0F\n"));       // DeleteSlot mod1, answered with device error 5
    EXPECT_THAT(text, HasSubstr(" = 5\n"));
    // 0x04D2 is 4 * 256 + 210 = 1234.
    EXPECT_THAT(text, Not(HasSubstr("04 D2"))); // the access code 1234
    struct stat info {};
    ASSERT_EQ(::stat(trace.c_str(), &info), 0);
    // The mask drops the file type from the mode. What remains is read and write for the owner and
    // nothing for others.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A line that echoes hands the requests back; the seed 12 34 56 with the code 1234 gives the key 06
    // E2 15.
    Start({"--set", "seed=123456", "--fault", "OpenSlotRead:echo", "--fault", "SendKey:echo"});
    // An echoed request arrives as a reply, so secrets that were masked when sent could show up in
    // a received line. Both commands end with status 1 because their own request is no answer to
    // them.
    const std::string echoed = File("echoed.txt").string();
    EXPECT_EQ(RunTrvctl({"--trace", echoed, "--port", "COM1", "read", "ori", File("o.ori").string()}).status,
              1);
    EXPECT_EQ(RunTrvctl({"--trace", echoed, "--port", "COM1", "--yes", "erase"}).status, 1);
    const std::string echoedText = CTempFolder::ReadFile(echoed);
    // The mark < stands for received frames, as > does for sent ones, and the masks are the same
    // in both directions.
    EXPECT_THAT(echoedText, HasSubstr(" < 03 03 ** ** **\n"));
    EXPECT_THAT(echoedText, HasSubstr(" < 04 32 ** ** ** **\n"));
    for (const char* secret : {"04 D2", "12 34 56", "06 E2 15"})
        EXPECT_THAT(echoedText, Not(HasSubstr(secret)));

    // A trace that cannot be created ends the run as a file error, status 3, although the command
    // itself would have worked.
    const TrvctlResult r = RunTrvctl({"--trace", File("no/such/folder/t").string(), "status"});
    EXPECT_EQ(r.status, 3);
    EXPECT_THAT(r.err, HasSubstr("no/such/folder/t"));
}

TEST_F(Trvctl, MessagesSpeakTheWindowsLanguage) {
    Start();
    // The language modules lie beside the program under the name TRV2004, with the language as
    // extension. The German one stands for all: without it the test is skipped.
    const std::string program = (std::filesystem::path(TRVCTL_PROGRAM).parent_path() / "TRV2004").string();
    if (!std::filesystem::exists(program + ".DEU"))
        GTEST_SKIP() << "a build without the window has no language modules";
    {
        // Hides the fixture's Italian environment inside this block; trvctl takes its locale from
        // the environment it is started in.
        const CLocaleEnvironment german("de_DE.UTF-8", nullptr, nullptr);
        TrvctlResult r = RunTrvctl({"status"});
        EXPECT_EQ(r.status, 0) << r.err;
        EXPECT_THAT(r.out, HasSubstr("ori   Vorhanden\n"));
        // The language chosen in the window wins over the locale.
        CTempFolder::WriteFile(temp.Hive("HKEY_CURRENT_USER"),
                               "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Borland\\Locales]\n\"" + program +
                                   "\"=\"ENU\"\n");
        // The locale is still German, and the setting ENU just written, under the window program's
        // path, turns the output to English.
        r = RunTrvctl({"status"});
        EXPECT_THAT(r.out, HasSubstr("ori   Present\n"));
    }
    const CLocaleEnvironment other("sv_SE.UTF-8", nullptr, nullptr);
    // The setting would win over the locale again, so it has to go before the fallback can be
    // seen: Swedish has no module, and trvctl then speaks Italian.
    std::filesystem::remove(temp.Hive("HKEY_CURRENT_USER"));
    EXPECT_THAT(RunTrvctl({"status"}).out, HasSubstr("ori   Presente\n"));
}

TEST_F(Trvctl, FirmwareChecksTheFileAgainstTheDevice) {
    // A file name carries family and version: F001_210.FMW is family 1, version 2.10. Against
    // S02.10 it is equal and so not newer. 2500 bytes are two blocks of 1024 and a rest of 452.
    // The oversized file, 8392704 bytes, is 8196 whole blocks, so nothing but its size speaks
    // against it. The last row is refused although its family fits and 1.50 is above 1.00.
    const struct {
        const char* name;
        std::string simFamily, simFirmware, file;
        std::size_t size;
        int status;
        const char* message;
    } cases[] = {
        {"newer firmware of the family", "1", "S01.05", "F001_210.FMW", 2048, 0, "Programmazione effettuata"},
        {"uncoded device takes the file's family", "0", "S01.05", "F013_100.FMW", 1024, 0, "Programmazione"},
        {"another family", "1", "S01.05", "F002_210.FMW", 2048, 3, "File firmware errato o mancante"},
        {"not newer", "1", "S02.10", "F001_210.FMW", 2048, 1, "Programmazione non necessaria"},
        {"cut block", "1", "S01.05", "F001_210.FMW", 2500, 3, "File firmware errato o mancante"},
        {"larger than any firmware of the device", "1", "S01.05", "F001_210.FMW", (8u << 20) + 4096, 3,
         "File firmware errato o mancante"},
        {"K below 2.00", "1", "SK1.00", "F001_150.FMW", 1024, 3, "File firmware errato o mancante"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartHere({"--set", "family=" + c.simFamily, "--set", "firmware=" + c.simFirmware});
        Bytes image(c.size);
        // The values vary within the file, so bytes lost or moved on the way would show in the
        // comparison.
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = static_cast<std::uint8_t>(i * 7);
        WriteFile(c.file, image);
        const TrvctlResult r = RunTrvctlHere({"firmware", File(c.file).string(), "--yes"});
        EXPECT_EQ(r.status, c.status) << r.err;
        // The rows end on different outputs, so the message is looked for in both together.
        EXPECT_THAT(r.out + r.err, HasSubstr(c.message));
        // All or nothing: after a refusal the device must have received no firmware at all, not
        // just an incomplete one.
        EXPECT_EQ(sim->lastFirmware(), c.status == 0 ? image : Bytes());
    }
}

TEST_F(Trvctl, CtrlCDoesNotCutAFirmwareTransferShort) {
    Start();
    const Bytes image(8 * 1024, 0x5A);
    WriteFile("F001_210.FMW", image);
    trvtest::TrvctlProcess process({"firmware", File("F001_210.FMW").string(), "--yes"});
    // Waits for four requests, or about 4 s at most, so that the signal meets trvctl at work with
    // the device and not while it is still starting.
    for (int i = 0; i < 200 && sim->requests().size() < 4; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    process.Signal(SIGINT);
    const TrvctlResult r = process.Wait();
    // The same signal that ends a read with status 1 must have no effect here: a device left with
    // half its firmware could not be used. The whole image has to arrive and the status is 0.
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sim->lastFirmware(), image);
}

TEST_F(Trvctl, PortsTellWhatStandsInTheWayAndOpenAPortOnlyToProbeIt) {
    Start();
    const std::string missing = (temp.Root() / "ttyMissing").string();
    const std::string fifo = (temp.Root() / "fifo").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    WriteFile("plain", Bytes{1});
    const std::string hostile = (temp.Root() / "tty\x1b[2J").string();
    // Numbers 5 and 6 are left out, and the expected list below goes from COM4 straight to COM7:
    // ports without an entry are not shown. The entries cover a terminal, a plain file, a
    // character device, a FIFO and two missing paths, one with control bytes in its name.
    MapPorts({{1, sim->ptyPath()},
              {2, File("plain").string()},
              {3, "/dev/null"},
              {4, fifo},
              {7, missing},
              {8, hostile}});
    // Another program holds COM1: only opening the port can tell.
    auto other = CSerial::Create();
    other->SetPortMap({{1, sim->ptyPath()}});
    // Held until the end of the test, so both the plain listing and the probing one meet a busy
    // port.
    ASSERT_EQ(other->Open(1, DeviceLine), 0);
    const std::string escaped = (temp.Root() / "tty\\x1b[2J").string();
    TrvctlResult r = RunTrvctl({"ports"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Without --probe the listing judges by the kind of file alone. COM1 counts as present
    // although it is held, and so does /dev/null, because a character device may be a terminal.
    EXPECT_THAT(r.out,
                HasSubstr("COM1  " + sim->ptyPath() + "  presente\nCOM2  " + File("plain").string() +
                          "  non è una porta seriale: un file normale\nCOM3  /dev/null  presente\nCOM4  " +
                          fifo + "  non è una porta seriale: una FIFO\nCOM7  " + missing +
                          "  assente\nCOM8  " + escaped + "  assente\nUSB  "));
    r = RunTrvctl({"ports", "--probe"});
    EXPECT_EQ(r.status, 0) << r.err;
    // Opening the ports corrects both: COM1 turns out busy, and /dev/null turns out to be no
    // terminal.
    EXPECT_THAT(r.out, HasSubstr("COM1  " + sim->ptyPath() + "  occupata da un altro processo\nCOM2  "));
    EXPECT_THAT(r.out, HasSubstr("COM3  /dev/null  non è una porta seriale: un dispositivo che non è un "
                                 "terminale\n"));
    r = RunTrvctl({"ports", "--json"});
    EXPECT_THAT(r.out, HasSubstr(R"({"port":"COM7","path":")" + missing + R"(","state":"missing"})"));
    // The same path in the JSON form of escaping; the double backslash in the literal is one
    // backslash in the output.
    EXPECT_THAT(r.out, HasSubstr(R"("path":")" + (temp.Root() / "tty\\u001b[2J").string()));
    // Looks for the name alone, since the adapters found depend on the machine that runs the test.
    EXPECT_THAT(r.out, HasSubstr(R"("ftdiAdapters":)"));
}

// The language's own word for the heading of the help, an unknown command, the prompt's letters and a yes.
TEST_F(Trvctl, SpeaksTheLanguageOfTheLocaleWithItsOwnYesAndNo) {
    const std::string program = (std::filesystem::path(TRVCTL_PROGRAM).parent_path() / "TRV2004").string();
    if (!std::filesystem::exists(program + ".DEU"))
        GTEST_SKIP() << "a build without the window has no language modules";
    // A row holds the locale, the first words of the help, the error for an unknown command, the
    // letters of the prompt and a yes. Some yeses are whole words, some single letters or
    // capitalised, and one has an accent, so the answer is not compared by one exact spelling. The
    // locale C stands for English.
    const struct {
        const char* locale;
        const char* usage;
        const char* unknown;
        const char* prompt;
        const char* yes;
    } cases[] = {
        {"it_IT.UTF-8", "Uso: trvctl", "comando sconosciuto restore", "[s/N]", "sì"},
        {"en_US.UTF-8", "Usage: trvctl", "unknown command restore", "[y/N]", "yes"},
        {"pt_BR.UTF-8", "Uso: trvctl", "comando desconhecido restore", "[s/N]", "Sim"},
        {"cs_CZ.UTF-8", "Použití: trvctl", "neznámý příkaz restore", "[a/N]", "ano"},
        {"es_ES.UTF-8", "Uso: trvctl", "comando desconocido restore", "[s/N]", "s"},
        {"de_DE.UTF-8", "Aufruf: trvctl", "unbekannter Befehl restore", "[j/N]", "Ja"},
        {"fr_FR.UTF-8", "Usage : trvctl", "commande inconnue restore", "[o/N]", "oui"},
        {"C", "Usage: trvctl", "unknown command restore", "[y/N]", "y"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.locale);
        const CLocaleEnvironment locale(c.locale, nullptr, nullptr);
        TrvctlResult r = RunTrvctl({"--help"});
        EXPECT_EQ(r.status, 0);
        EXPECT_TRUE(r.out.starts_with(c.usage)) << r.out.substr(0, 80);
        r = RunTrvctl({"restore"});
        EXPECT_EQ(r.status, 2);
        EXPECT_THAT(r.err, HasSubstr(c.unknown));
        // The device is needed from here on, and anew for each locale, because the last step of a
        // row deletes mod1.
        Start({"--set", "slots=1,2"});
        // "no" declines in all these languages, and the slot must survive it, for the next run
        // deletes it.
        r = RunTrvctl({"delete", "mod1"}, "no\n");
        EXPECT_EQ(r.status, 4);
        EXPECT_THAT(r.err, HasSubstr(c.prompt));
        r = RunTrvctl({"delete", "mod1"}, std::string(c.yes) + "\n");
        EXPECT_EQ(r.status, 0) << r.err;
    }
    // Another language's yes declines.
    Start({"--set", "slots=1,2"});
    const CLocaleEnvironment german("de_DE.UTF-8", nullptr, nullptr);
    // "oui" is a yes in French alone. An answer not understood counts as a no, so a wrong guess at
    // the language never deletes.
    EXPECT_EQ(RunTrvctl({"delete", "mod1"}, "oui\n").status, 4);
    // The firmware question is the window's, in its language.
    WriteFile("F001_210.FMW", Bytes(1024, 0x5A));
    // Without --yes the question is asked, and the n leaves the device unprogrammed with the
    // status of a declined confirmation.
    const TrvctlResult r = RunTrvctl({"firmware", File("F001_210.FMW").string()}, "n\n");
    EXPECT_EQ(r.status, 4);
    EXPECT_THAT(r.err, HasSubstr("Die Kodierung folgender Familie wurde verlangt:"));
}

TEST_F(Trvctl, JsonIsJsonForUsageErrorsToo) {
    MapPorts({});
    // The command field stays empty while the command is unknown or an option before it is wrong,
    // and holds the name once it is recognised. In the second row --json stands after the faulty
    // option and is honoured all the same. The last row is a correct command line on an unmapped
    // port, hence a device error with status 1.
    const struct {
        std::vector<std::string> args;
        const char* json;
    } cases[] = {
        {{"--json", "restore"}, R"({"command":"","ok":false,"status":2,"error":"unknown-command",)"},
        {{"--colour", "status", "--json"},
         R"({"command":"","ok":false,"status":2,"error":"unknown-option",)"},
        {{"--json", "read", "ori"}, R"({"command":"read","ok":false,"status":2,"error":"missing-operand",)"},
        {{"--json", "read", "mod9", "x"}, R"({"command":"read","ok":false,"status":2,"error":"usage",)"},
        {{"--json", "--port", "COM3", "status"},
         R"({"command":"status","ok":false,"status":1,"error":"device",)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const TrvctlResult r = RunTrvctl(c.args);
        EXPECT_TRUE(r.out.starts_with(c.json)) << r.out;
        // Even a failure is exactly one line of JSON.
        EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 1) << r.out;
    }
    // Everything after -- is an operand, --json too.
    EXPECT_EQ(RunTrvctl({"status", "--", "--json"}).out, "");
}

// A hive that cannot be read is reported in the interface language, with no operation's English text in
// front, and left as it was: not even the defaults missing from it are written.
TEST_F(Trvctl, ASettingsHiveThatCannotBeReadIsReportedAndLeftAsItIs) {
    const std::string program = (std::filesystem::path(TRVCTL_PROGRAM).parent_path() / "TRV2004").string();
    const bool modules = std::filesystem::exists(program + ".DEU");
    const std::string device = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\BRUMANTIS\\TRV2004\\Device]\n";
    // Two faults, each in two languages: a value stored as text where a number belongs, which is
    // valid in form but of the wrong type, and a name without quotes, which is no valid line of
    // the format at all.
    const struct {
        const char* locale;
        std::string hive;
        const char* message;
    } cases[] = {
        {"it_IT.UTF-8", "REGEDIT4\n\n" + device + "\"AccessCode\"=\"2004\"\n",
         "Tipo di dato non valido per 'AccessCode' ("},
        {"it_IT.UTF-8", "REGEDIT4\n\n" + device + "AccessCode=2004\n", "Impostazioni illeggibili \""},
        {"de_DE.UTF-8", "REGEDIT4\n\n" + device + "\"AccessCode\"=\"2004\"\n",
         "Ungültiger Datentyp für 'AccessCode' ("},
        {"de_DE.UTF-8", "REGEDIT4\n\n" + device + "AccessCode=2004\n", "Unlesbare Einstellungen \""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.hive);
        // Without language modules trvctl speaks Italian whatever the locale, so the German rows
        // could not match.
        if (!modules && std::string(c.locale) != "it_IT.UTF-8")
            continue;
        const CLocaleEnvironment locale(c.locale, nullptr, nullptr);
        CTempFolder::WriteFile(temp.Hive(), c.hive);
        // Listing the ports needs the settings but no device, so the hive is the one thing that
        // can fail.
        const TrvctlResult r = RunTrvctl({"ports"});
        EXPECT_EQ(r.status, 3);
        // rfind with position 0 tries the start of the text and nowhere else, so 0 means that the
        // output begins with the message and nothing stands between the program's name and it.
        EXPECT_EQ(r.err.rfind("trvctl: " + std::string(c.message), 0), 0u) << r.err;
        EXPECT_THAT(r.err, HasSubstr(temp.Hive().string()));
        // Compared byte for byte: a write of missing defaults would replace text that the user may
        // still want to repair.
        EXPECT_EQ(CTempFolder::ReadFile(temp.Hive()), c.hive);
    }
}

TEST_F(Trvctl, AnOutputThatCannotBeWrittenIsAFailure) {
    Start();
    const std::string err = File("err").string();
    // /dev/full accepts an open and fails every write with "No space left on device". The helper
    // always captures standard output in a file, so this run goes through the shell.
    const int status =
        std::system((std::string(TRVCTL_PROGRAM) + " status >/dev/full 2>'" + err + "'").c_str());
    // std::system returns a wait status, from which the exit status has to be extracted.
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_THAT(CTempFolder::ReadFile(err),
                HasSubstr("Impossibile scrivere sullo standard output: No space left on device"));
}

TEST_F(Trvctl, DashIsStandardOutputForReadAndStandardInputForWrite) {
    Start({"--set", "slots=1,2"});
    TrvctlResult r = RunTrvctl({"read", "mod1", "-"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(Bytes(r.out.begin(), r.out.end()), sim->slotImage(2));
    // Standard output carries the raw image, so the usual line about the size moves to standard
    // error, where it cannot damage the data.
    EXPECT_THAT(r.err, HasSubstr("-: 131072 byte"));
    EXPECT_FALSE(std::filesystem::exists(File("-")));
    // The image and the JSON object would share standard output, so the combination is refused as
    // a usage error.
    EXPECT_EQ(RunTrvctl({"read", "mod1", "-", "--json"}).status, 2);

    Bytes image = sim->slotImage(2);
    image[0x100] ^= 0xFF;
    // The image takes up standard input, so no answer could be typed and --yes has to stand in for
    // it. The string is built from iterators to keep the zero bytes.
    r = RunTrvctl({"write", "mod1", "-", "--description", "FROM A PIPE", "--yes"},
                  std::string(image.begin(), image.end()));
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(sim->slotImage(2), image);
    // An empty pipe is treated like an empty file and refused with status 3.
    EXPECT_EQ(RunTrvctl({"write", "mod1", "-", "--description", "EMPTY", "--yes"}, "").status, 3);

    // A name with control bytes reaches the terminal escaped.
    r = RunTrvctl({"read", "mod1", File("a\x1b[2Jb.bin").string()});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("a\\x1b[2Jb.bin: 131072 byte\n"));
}

} // namespace
