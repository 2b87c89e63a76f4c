/*
 * Operates the firmware dialog through its child widgets, found by object name, and checks what it
 * shows, enables and sends. The plain fixture writes firmware files into a temporary program
 * folder and opens the dialog for a given device; the derived one adds a simulated device behind a
 * pseudo terminal and logs its requests together with the waits. A programming run goes from the
 * family choice over the confirmation page to the transfer, which runs inside the click on
 * "ConfirmBtn", so its results can be checked as soon as click() returns.
 */
#include "firmware/PalInitDlg.h"

#include "device/PalCommand.h"
#include "device/PalFamTable.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct FirmwareFile {
    const char* name;
    std::size_t size;
};

class PalInitDlgTest : public ::testing::Test {
protected:
    PalInitDlgTest() { families.LoadFamilies(); }
    // The dialog was given cmd and families, so it must go before those members are destroyed. If
    // it has already freed itself, the QPointer is null and the delete does nothing.
    ~PalInitDlgTest() override { delete dlg; }

    // Firmware files in TRV/ of the temporary program folder; each begins with its name.
    void AddFiles(std::initializer_list<FirmwareFile> files) {
        for (const auto& file : files) {
            std::string content(file.name);
            // Pads the name with dots, or cuts it when the size is smaller; size 0 gives an empty
            // file.
            content.resize(file.size, '.');
            CTempFolder::WriteFile(settings.ProgramDir() / "TRV" / file.name, content);
        }
    }

    // Shows the dialog without running a modal loop, so the test continues right after. The
    // previous dialog must be deleted first, since only the last one is tracked by dlg.
    void Open(int family, int version, char variant = '0', int programmingCode = 0) {
        dlg = new TPalInitDlg(nullptr, cmd, families, 1234);
        // The device's data is set after construction but before show(), and the dialog fills its
        // lists and captions from it by the time show() returns.
        dlg->FamilyNumber = family;
        dlg->FirmwareVersion = version;
        dlg->ProgrammingCode = programmingCode;
        dlg->FirmwareVariant = variant;
        // Recording instead of sleeping keeps the tests fast.
        dlg->Wait = [this](int ms) { waits.push_back(ms); };
        dlg->show();
    }

    template <typename T> T* Child(const char* name) {
        T* child = dlg->findChild<T*>(name);
        // Only records the failure; a missing widget still returns null, and callers use the
        // result unchecked.
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QComboBox* Families() { return Child<QComboBox>("CbPalFam"); }
    QComboBox* Files() { return Child<QComboBox>("CbFileFWName"); }
    QPushButton* ProgramButton() { return Child<QPushButton>("PalCodeBtn"); }
    // isVisibleTo() asks whether the widget would be visible within the dialog, which keeps the
    // answer independent of the dialog's own state on screen.
    bool Shown(const char* name) { return Child<QWidget>(name)->isVisibleTo(dlg); }
    QString Text(const char* name) { return Child<QLabel>(name)->text(); }

    // Chooses a family as the user does, by its number.
    void ChooseFamily(int number) {
        // The number is padded to two digits as in the table texts, so 3 looks for "03 - " at the
        // start of an entry.
        const int index =
            Families()->findText(QString("%1 - ").arg(number, 2, 10, QChar('0')), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << number;
        Families()->setCurrentIndex(index);
        // setCurrentIndex() alone does not emit activated(), the signal Qt sends for a user's
        // choice.
        emit Families()->activated(index);
    }

    CTempFolder settings{CTempFolder::Settings};
    ScriptedMessageDisplay messages;
    CPalFamTable families;
    CPalCmd cmd;
    // Becomes null when the dialog is destroyed, which is how the closing tests see that it was
    // freed.
    QPointer<TPalInitDlg> dlg;
    std::vector<int> waits;
};

// A coded device has its family and file fixed by the dialog. The newest file here is 210, so
// versions 205 and 100 enable programming, while 210 and 300 show the "not necessary" panel
// instead. F013_300.FMW belongs to another family and must not affect the choice.
TEST_F(PalInitDlgTest, CodedDeviceGetsTheNewestFileOfItsFamilyOnlyWhenNewer) {
    struct Case {
        int version;
        bool needed;
    };
    for (const Case c : {Case{210, false}, Case{205, true}, Case{100, true}, Case{300, false}}) {
        AddFiles({{"F014_205.FMW", 1024}, {"F014_210.FMW", 2048}, {"F013_300.FMW", 1024}});
        Open(14, c.version);
        EXPECT_FALSE(Families()->isEnabled());
        EXPECT_EQ(Families()->currentText(), "14 - Ford EECV5");
        EXPECT_FALSE(Files()->isEnabled());
        EXPECT_EQ(Files()->count(), 2);
        EXPECT_EQ(Files()->currentText(), "F014_210.FMW");
        EXPECT_EQ(Child<QLineEdit>("FileFWSize")->text(), "2048");
        EXPECT_EQ(ProgramButton()->isEnabled(), c.needed) << c.version;
        EXPECT_EQ(Shown("PanelFuck"), !c.needed) << c.version;
        EXPECT_EQ(Text("PanelFuck"), "Programmazione non necessaria");
        EXPECT_TRUE(messages.Shown().empty());
        // Deleting also nulls dlg, leaving it ready for the next Open().
        delete dlg;
    }
}

TEST_F(PalInitDlgTest, UncodedDeviceChoosesTheFamily) {
    AddFiles({{"F014_210.FMW", 2048}});
    Open(0, 100);
    EXPECT_TRUE(Families()->isEnabled());
    // Nothing is preselected, and until a family is chosen the missing file is no error, so no
    // message appears.
    EXPECT_EQ(Families()->currentIndex(), -1);
    EXPECT_EQ(Families()->count(), families.Count());
    EXPECT_EQ(Files()->count(), 0);
    EXPECT_FALSE(ProgramButton()->isEnabled());
    EXPECT_TRUE(messages.Shown().empty());

    ChooseFamily(14);
    EXPECT_EQ(Files()->currentText(), "F014_210.FMW");
    EXPECT_TRUE(ProgramButton()->isEnabled());
    // An uncoded device is always programmed, whatever version it reports.
    EXPECT_FALSE(Shown("PanelFuck"));
}

// File firmware errato o mancante: no file for the family, or a file that is not a whole number of blocks.
TEST_F(PalInitDlgTest, NoUsableFileShows722AndKeepsProgrammingDisabled) {
    // The size shown tells the cases apart: it stays empty if no file name qualifies, but a file
    // refused for its content still shows its size, such as 2500, which is two blocks and 452
    // bytes.
    struct Case {
        const char* what;
        int family;
        const char* size;
    };
    AddFiles({{"F001_106.FMW", 2500}, {"F002_100.FMW", 0}, {"F014_210.FMW", 2048}, {"F015_abc.FMW", 1024}});
    for (const Case c : {Case{"no file", 3, ""}, Case{"cut last block", 1, "2500"},
                         Case{"empty file", 2, "0"}, Case{"name without version", 15, ""}}) {
        Open(0, 100);
        // A usable family comes first so that the button is enabled; its later disabled state is
        // then the effect of the second choice.
        ChooseFamily(14);
        ASSERT_TRUE(ProgramButton()->isEnabled());
        // The message list grows over the whole test, so each case compares against the count just
        // before its choice.
        const auto before = messages.Shown().size();

        ChooseFamily(c.family);
        ASSERT_EQ(messages.Shown().size(), before + 1) << c.what;
        EXPECT_EQ(messages.Last().text, "File firmware errato o mancante") << c.what;
        EXPECT_EQ(messages.Last().kind, 3);
        EXPECT_FALSE(ProgramButton()->isEnabled()) << c.what;
        EXPECT_EQ(Child<QLineEdit>("FileFWSize")->text(), c.size) << c.what;
        delete dlg;
    }
}

TEST_F(PalInitDlgTest, CodedDeviceWithoutFilesShows722) {
    // The family is already known here, so the message comes on opening, without any choice by the
    // user.
    Open(14, 100);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Last().text, "File firmware errato o mancante");
    EXPECT_FALSE(ProgramButton()->isEnabled());
}

TEST_F(PalInitDlgTest, VariantCaptionsAndFamilies) {
    struct Case {
        char variant;
        const char* title;
        bool warning;
        bool exceptR;
        int families;
    };
    // '0' and '\0' both stand for the standard device. Only R has a reduced list of 3 families;
    // Label5 is empty only for R, and Label9 has text only for the standard device.
    for (const Case c :
         {Case{'0', "TREVALION STANDARD", true, true, 23}, Case{'\0', "TREVALION STANDARD", true, true, 23},
          Case{'R', "TREVALION R", false, false, 3}, Case{'K', "TREVALION K", true, false, 23}}) {
        Open(0, 100, c.variant);
        EXPECT_EQ(Text("Label3"), c.title);
        EXPECT_EQ(Text("Label5").isEmpty(), !c.warning) << c.variant;
        EXPECT_EQ(Text("Label9").isEmpty(), !c.exceptR) << c.variant;
        EXPECT_EQ(Families()->count(), c.families) << c.variant;
        delete dlg;
    }
}

TEST_F(PalInitDlgTest, ConfirmationPageAndBack) {
    AddFiles({{"f013_210.fmw", 1024}});
    Open(0, 100);
    EXPECT_TRUE(Shown("Panel1"));
    EXPECT_FALSE(Shown("Panel2"));
    ChooseFamily(13);
    // This click only switches to the confirmation page; nothing is sent until "ConfirmBtn" is
    // pressed.
    ProgramButton()->click();
    EXPECT_FALSE(Shown("Panel1"));
    EXPECT_TRUE(Shown("Panel2"));
    EXPECT_EQ(Text("PanelCodFam"), "13 - Ford Tdi 28F200 - Delphi Tdci");
    // The release comes from the digits in the file name: 210 becomes 2.10.
    EXPECT_EQ(Text("PanelRelease"), "versione 2.10");
    EXPECT_FALSE(Shown("ProgressBar"));

    Child<QPushButton>("AnnullaBtn")->click();
    EXPECT_TRUE(Shown("Panel1"));
    EXPECT_FALSE(Shown("Panel2"));
}

TEST_F(PalInitDlgTest, EscAndUscitaCloseAndFreeTheDialog) {
    for (bool esc : {true, false}) {
        Open(0, 100);
        if (esc)
            QTest::keyClick(dlg, Qt::Key_Escape);
        else
            Child<QPushButton>("OkBtn")->click();
        EXPECT_FALSE(dlg->isVisible());
        // Closing hides the dialog at once but leaves its deletion to a posted event. No event
        // loop runs here, so that event has to be delivered by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dlg.isNull()) << esc;
    }
}

// Codes a device simulated by trvsim; the waits are recorded, each after the requests the device had seen.
class PalInitDlgSimTest : public PalInitDlgTest {
protected:
    void Program(trvtest::SimProcess& sim, int family, int programmingCode = 0) {
        // Port 1 is mapped to the simulator's terminal on each call, because every simulator has a
        // path of its own.
        cmd.SetPortMap({{1, sim.ptyPath()}});
        ASSERT_EQ(cmd.OpenComPort(1), 0);
        AddFiles({{"F014_210.FMW", 3 * 1024}, {"F025_200.FMW", 1024}});
        Open(0, 105, '0', programmingCode);
        // Replaces the recorder set by Open(). Each entry starts with the commands seen since the
        // previous wait, which fixes their order relative to the pauses. The simulator is captured
        // by reference, so it must outlive the transfer.
        dlg->Wait = [this, &sim](int ms) { log.push_back(Commands(sim) + "wait " + std::to_string(ms)); };
        ChooseFamily(family);
        ProgramButton()->click();
        Child<QPushButton>("ConfirmBtn")->click();
        // Picks up commands sent after the last wait; without this, the closing 82 would be
        // missed.
        log.push_back(Commands(sim));
    }

    // The commands the device saw since the last call, as "80 81 ".
    std::string Commands(const trvtest::SimProcess& sim) {
        std::string seen;
        const auto requests = sim.requests();
        // requestsSeen carries over between calls, so each request is reported once.
        for (; requestsSeen < requests.size(); ++requestsSeen) {
            char command[8];
            // The command is the second byte of a request; at() throws if a request is shorter
            // than that.
            std::snprintf(command, sizeof command, "%02X ", requests[requestsSeen].at(1));
            seen += command;
        }
        return seen;
    }

    std::vector<std::string> log;
    std::size_t requestsSeen = 0;
};

TEST_F(PalInitDlgSimTest, ProgrammingCodesTheDeviceForTheChosenFamily) {
    trvtest::SimProcess sim({"--set", "family=0", "--set", "accesscode=2004"});
    Program(sim, 14, 2004);

    // 80 begins, 81 sends a block and 82 ends the programming. The file of 3 * 1024 bytes gives
    // three 81 commands, each followed by a 50 ms wait.
    EXPECT_EQ(log, (std::vector<std::string>{"80 wait 100", "81 wait 50", "81 wait 50", "81 wait 50",
                                             "wait 1000", "82 "}));
    const auto requests = sim.requests();
    // The programming code 2004 is 0x07D4, sent high byte first. The last byte is the low byte of
    // the sum of the others: 03 + 80 + 07 + D4 = 15E, hence 5E.
    EXPECT_EQ(requests.front(), (std::vector<std::uint8_t>{0x03, 0x80, 0x07, 0xD4, 0x5E}));
    EXPECT_EQ(sim.family(), 14);
    const auto image = sim.lastFirmware();
    ASSERT_EQ(image.size(), 3u * 1024);
    EXPECT_EQ(std::string(image.begin(), image.begin() + 12), "F014_210.FMW");

    EXPECT_EQ(Text("ProgressDesc"), "Programmazione effettuata correttamente");
    EXPECT_TRUE(Shown("ProgressDesc"));
    EXPECT_EQ(Child<QProgressBar>("ProgressBar")->value(), 100);
    EXPECT_FALSE(Shown("AbortComm"));
    // After a run only leaving the dialog remains possible: neither going back nor programming
    // again.
    EXPECT_FALSE(Child<QPushButton>("AnnullaBtn")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>("ConfirmBtn")->isEnabled());
    EXPECT_TRUE(Child<QPushButton>("OkBtn")->isEnabled());
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(PalInitDlgSimTest, EndProgrammingFollowsAFailureOnlyAtTheFirstBlock) {
    // A block fails for good when all five attempts fail: requests n to n + 4 of SendProgramBlock.
    const auto blockFails = [](int n) {
        std::vector<std::string> args = {"--set", "family=0"};
        // Blocks before the failing one take one request each, so n is also the block's number
        // counted from 1: blockFails(3) lets requests 1 and 2 pass and fails 3 to 7.
        for (int attempt = n; attempt < n + 5; ++attempt)
            args.insert(args.end(), {"--fault", "SendProgramBlock#" + std::to_string(attempt) + ":error=7"});
        return args;
    };
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> log;
    };
    // After a failed first block the dialog still waits 1000 ms and sends 82; after a failed third
    // block or a refused begin nothing more is sent.
    const Case cases[] = {
        {"first block", blockFails(1), {"80 wait 100", "81 81 81 81 81 wait 1000", "82 "}},
        {"third block", blockFails(3), {"80 wait 100", "81 wait 50", "81 wait 50", "81 81 81 81 81 "}},
        {"begin", {"--set", "family=0", "--fault", "BeginProgramming:error=7"}, {"80 "}},
    };
    // Counts the boxes over all cases, since the messages are not cleared: one more is expected
    // for each failure, even where several attempts failed.
    std::size_t boxes = 0;
    for (const auto& c : cases) {
        trvtest::SimProcess sim(c.args);
        log.clear();
        // A new simulator starts with an empty request list, so the old position would skip its
        // first requests.
        requestsSeen = 0;
        Program(sim, 14);
        EXPECT_EQ(log, c.log) << c.what;
        ASSERT_EQ(messages.Shown().size(), ++boxes) << c.what;
        EXPECT_EQ(messages.Last().caption, "TREVALION");
        EXPECT_FALSE(Shown("ProgressDesc")) << c.what;
        EXPECT_TRUE(Child<QPushButton>("OkBtn")->isEnabled());
        EXPECT_FALSE(Child<QPushButton>("ConfirmBtn")->isEnabled());
        // Also drops the Wait that refers to this round's simulator before that simulator is
        // destroyed.
        delete dlg;
    }
}

TEST_F(PalInitDlgSimTest, EscDuringTheProgrammingClosesOnlyWhenItIsOver) {
    trvtest::SimProcess sim({"--set", "family=0"});
    cmd.SetPortMap({{1, sim.ptyPath()}});
    ASSERT_EQ(cmd.OpenComPort(1), 0);
    AddFiles({{"F025_200.FMW", 2048}});
    Open(0, 105);
    bool visibleAfterEsc = false;
    dlg->Wait = [&](int ms) {
        // The 50 ms waits fall between the blocks, so Esc arrives while the transfer is running.
        // The two blocks of the file mean two key presses, and the flag holds the state after the
        // second.
        if (ms == 50) {
            QTest::keyClick(dlg, Qt::Key_Escape);
            visibleAfterEsc = dlg->isVisible();
        }
    };
    ChooseFamily(25);
    ProgramButton()->click();
    Child<QPushButton>("ConfirmBtn")->click();
    EXPECT_TRUE(visibleAfterEsc);
    // The transfer was completed despite Esc, as the simulator now reports the chosen family.
    EXPECT_EQ(sim.family(), 25);
    // The dialog is hidden by now but must still exist, since the click handler that ran the
    // transfer has only just returned; it is freed when the posted deletion is delivered below.
    ASSERT_FALSE(dlg.isNull());
    EXPECT_FALSE(dlg->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dlg.isNull());
}

} // namespace
