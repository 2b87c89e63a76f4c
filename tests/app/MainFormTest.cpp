/*
 * Drives a real TMainForm by clicking its widgets and checks what the user would see, what files
 * result and which bytes reached a simulated device. The fixture maps a COM port to the
 * simulator's terminal, builds the window on top and scripts the replies to message boxes and file
 * dialogs. Clicks block until their work is done, so replies and timers have to be set up before
 * the click that needs them. Timers polled from the window's own event handling look at or disturb
 * a transfer midway. Tests that run a table of cases drop the window and then the simulator after
 * each case, while the settings folder and scripts carry on.
 */
#include "app/MainForm.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <pty.h>
#include <set>
#include <unistd.h>

#include "app/ImageList.h"
#include "base/DataFolder.h"
#include "base/StringTable.h"
#include "base/VersionInfo.h"
#include "device/PalCommand.h"
#include "device/Serial.h"
#include "firmware/PalInitDlg.h"
#include "settings/AppRegistry.h"
#include "settings/OptData.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// Counts the paint events that a widget receives while it lives.
class PaintCounter : public QObject {
public:
    // The filter keeps a reference to the caller's count, so that variable must outlive the
    // counter. Qt drops the filter by itself when either the widget or the counter is destroyed.
    PaintCounter(QWidget* widget, int& count) : count(count) { widget->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++count;
        }
        // False passes the event on, so the widget still paints itself while being counted.
        return false;
    }

private:
    int& count;
};

using Bytes = std::vector<std::uint8_t>;

// Expected texts are looked up by id instead of being spelled out, so rewording a string does not
// break the tests.
std::string Str(int id) {
    return LoadStr(id);
}

// A file that cannot be opened gives an empty vector, just as an empty file does. Comparing the
// result with a slot image therefore also fails when nothing was saved.
Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The stream is a temporary, destroyed at the end of the statement, so the bytes are flushed and
// the file closed before the window is asked to open it.
void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// The main window against trvsim on COM1 of the port map, with message boxes and file choices answered by a
// script and settings in a folder of the test's own.
class MainFormWindow : public ::testing::Test {
protected:
    // The simulator comes first because its terminal path goes into the port map, and the map is
    // written before the window exists. A test that starts more than once resets form and then sim
    // in between, so that no window is left with a device that is gone.
    void Start(const std::vector<std::string>& simArgs = {}) {
        sim = std::make_unique<trvtest::SimProcess>(simArgs);
        MapPort(sim->ptyPath());
        form = std::make_unique<TMainForm>();
        form->show();
    }
    // Only COM1 exists, so no test reaches the machine's own ports.
    static void MapPort(const std::string& path) {
        CAppRegistry registry;
        // A table test starts several simulators on one settings folder, each with its own
        // terminal path. The value is therefore written outright after the entry has been ensured.
        registry.EnsureString("Ports", "COM1", path);
        registry.WriteString("Ports", "COM1", path);
    }

    // Looks a child up by object name, the link between these tests and the window's layout. A
    // fatal assertion needs a void function, so a wrong name is recorded as a failure here and
    // null goes back to the caller.
    template <typename T> T* Get(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // click() runs the connected slots before it returns, including any events they process while
    // waiting, so the next line of a test sees the finished result. Qt ignores the click when the
    // button is disabled.
    void Click(const char* name) const { Get<QAbstractButton>(name)->click(); }
    // Some values are shown in line edits and others in labels. The edit is tried quietly first,
    // and a name that fits neither is reported through the label lookup.
    std::string Text(const char* name) const {
        if (auto* edit = form->findChild<QLineEdit*>(QString::fromLatin1(name))) {
            return edit->text().toStdString();
        }
        return Get<QLabel>(name)->text().toStdString();
    }
    // isEnabled() is also false when a parent is disabled, so this covers controls that are
    // switched off through their group.
    bool Enabled(const char* name) const { return Get<QWidget>(name)->isEnabled(); }
    bool ActionEnabled(const char* name) const { return Get<QAction>(name)->isEnabled(); }

    // Renders the expected picture at 16 by 16 and compares pixels, so it checks what is on screen
    // and not an index the window might keep. The size has to match the one the window draws at.
    bool LedShows(ImageListIndex led) const {
        const QImage expected = QIcon(QString::fromLatin1(ImageListPictures[led])).pixmap(16, 16).toImage();
        return Get<QLabel>("ImageLedStatus")->pixmap().toImage() == expected;
    }

    // An enabled ReadStatusButton is taken as the sign of a complete link. Tests in which the link
    // is meant to stop early click LinkButton themselves.
    void Link() {
        Click("LinkButton");
        ASSERT_TRUE(Enabled("ReadStatusButton")) << "link failed";
    }
    void LinkAndInspect() {
        Link();
        Click("ReadStatusButton");
    }

    // Texts of the boxes shown since the last call.
    std::vector<std::string> TakeBoxes() {
        // The script keeps every box of the test, so seenBoxes marks where the previous call
        // stopped. After three refused uploads, for example, three calls made in between return
        // one text each, and a call with nothing new returns an empty list.
        std::vector<std::string> texts;
        for (std::size_t i = seenBoxes; i < boxes.Shown().size(); ++i) {
            texts.push_back(boxes.Shown()[i].text);
        }
        seenBoxes = boxes.Shown().size();
        return texts;
    }

    // Requests of one command byte that the device received.
    std::vector<Bytes> Requests(std::uint8_t command) const {
        // Byte 0 of a request varies with its length and byte 1 is the command, so the match is on
        // byte 1. The size check skips anything too short to hold a command.
        std::vector<Bytes> found;
        for (const Bytes& request : sim->requests()) {
            if (request.size() > 1 && request[1] == command) {
                found.push_back(request);
            }
        }
        return found;
    }

    // Runs `action` once, from the event loop, as soon as the device has received a request of `command`.
    void OnceRequested(std::uint8_t command, std::function<void()> action) {
        // Searches the whole request history, so a command already sent before this call triggers
        // the action at the first tick. The timer belongs to the form and goes away with it.
        auto* timer = new QTimer(form.get());
        timer->setInterval(1);
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, timer, command, action] {
            if (!Requests(command).empty()) {
                // Stopped before the action runs: the action may process events itself, and a
                // running timer would then start it a second time.
                timer->stop();
                action();
            }
        });
        timer->start();
    }

    // Runs `action` once, from the event loop, as soon as a transfer holds the commands disabled.
    void DuringTransfer(std::function<void()> action) {
        // A disabled LinkButton is the sign that a transfer is under way. Call this while the
        // button is enabled, before the click that starts the transfer; otherwise the action runs
        // at once. An interval of 0 fires whenever the event loop has nothing else to do.
        auto* timer = new QTimer(form.get());
        timer->setInterval(0);
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, timer, action] {
            if (!Enabled("LinkButton")) {
                timer->stop();
                action();
            }
        });
        timer->start();
    }

    // Members are destroyed in reverse order, so the window goes first, then the simulator, the
    // scripted dialogs and last the settings folder. Moving form up would leave a live window
    // without the things it uses.
    CTempFolder settings{CTempFolder::Settings};
    ScriptedMessageDisplay boxes;
    ScriptedFileDialog files;
    std::unique_ptr<trvtest::SimProcess> sim;
    std::unique_ptr<TMainForm> form;
    std::size_t seenBoxes = 0;
};

TEST_F(MainFormWindow, FirstStartOffersOnlyLinkExitAndLanguage) {
    Start();
    for (QAbstractButton* button : form->findChildren<QAbstractButton*>()) {
        const QString name = button->objectName();
        // Qt names its own helper buttons with this prefix, such as the extension button of a
        // toolbar. They are not commands of the window.
        if (name.startsWith("qt_")) {
            continue;
        }
        const bool expected = name == "LinkButton" || name == "LinkBtn" || name == "SelectLanguageBtn";
        EXPECT_EQ(button->isEnabled(), expected) << name.toStdString();
    }
    for (const char* edit : {"DescMod1", "DescMod2", "DescMod3"}) {
        EXPECT_FALSE(Enabled(edit)) << edit;
    }
    for (QAction* action : form->findChildren<QAction*>()) {
        // Separators, entries that merely open a submenu and unnamed actions carry no command
        // whose state could be checked.
        if (action->isSeparator() || action->menu() != nullptr || action->objectName().isEmpty()) {
            continue;
        }
        const bool expected = action->objectName() == "Link" || action->objectName() == "AutoLinkOption" ||
                              action->objectName() == "Exit";
        EXPECT_EQ(action->isEnabled(), expected) << action->objectName().toStdString();
    }
    // The test program carries no version block: the caption ends in "versione" and a blank.
    EXPECT_EQ(form->windowTitle().toStdString(),
              Str(ProgramTitleId()) + " - " + Str(IdLanguageName) + " - " + Str(IdVersionWord) + " ");
    // The title names the system the program runs on.
    EXPECT_EQ(form->windowTitle().contains(QStringLiteral("Windows")), ProgramTitleId() == IdProgramTitle);
    // A shortcut must not get round the disabled commands: before a link it may neither send a
    // request nor open a box.
    QTest::keyClick(form.get(), Qt::Key_I, Qt::ControlModifier);
    EXPECT_TRUE(sim->requests().empty());
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(MainFormWindow, DisplayHintShowsLongPart) {
    Start();
    // A hint splits at the bar and its second part is shown. Without a bar the whole hint is
    // shown, while "Internet|" has an empty second part and so shows nothing.
    const struct {
        QString hint, shown;
    } cases[] = {
        {"Ispezione|Richiede al TREVALION il contenuto della memoria",
         "Richiede al TREVALION il contenuto della memoria"},
        {"Senza barra", "Senza barra"},
        {"Internet|", ""},
    };
    for (const auto& c : cases) {
        form->DisplayHint(c.hint);
        EXPECT_EQ(Get<QStatusBar>("StatusBar")->currentMessage(), c.shown);
    }
}

TEST_F(MainFormWindow, LinkFillsVersionGroupAndOffersCommands) {
    // Two values that differ from the simulator's defaults or need formatting: family 57 has to
    // come back framed in asterisks, and the firmware text unchanged.
    Start({"--set", "firmware=S01.05", "--set", "family=57"});
    Link();
    EXPECT_EQ(Text("LabelCom"), "COM1");
    EXPECT_EQ(Text("LabelBaud"), "57600");
    EXPECT_TRUE(LedShows(ImgLedGreen));
    EXPECT_EQ(Text("SWVer"), "S01.05");
    EXPECT_EQ(Text("HWVer"), "H01.00");
    EXPECT_EQ(Text("BrumanString"), "Brumantis OBD Programmer");
    EXPECT_EQ(Text("Family"), "***** 57 *****");
    for (const char* command : {"UpdateFirmware", "ReadStatus", "EraseTrv"}) {
        EXPECT_TRUE(ActionEnabled(command)) << command;
    }
    // The device's current language was found in the list. When it is not, the index is -1 and
    // SetLangButton stays disabled.
    EXPECT_GE(Get<QComboBox>("CbLanguage")->currentIndex(), 0);
    EXPECT_TRUE(Enabled("SetLangButton"));
    EXPECT_TRUE(TakeBoxes().empty());
}

TEST_F(MainFormWindow, SpecialVariantIsNotOfferedTheErase) {
    // The letter after the S marks the variant, R here, where the ordinary S01.05 has a 0. Such a
    // device loses the erase both as button and as menu action but keeps the firmware update.
    Start({"--set", "firmware=SR1.10"});
    Link();
    EXPECT_FALSE(Enabled("EraseTrvButton"));
    EXPECT_FALSE(ActionEnabled("EraseTrv"));
    EXPECT_TRUE(Enabled("UpdateFirmwareButton"));
}

// Closes the firmware dialog as soon as it is shown, keeping what it was given.
struct FirmwareDialogSeen {
    bool shown = false;
    // The start values are ones no test expects. With zeros, the checks for family 0, code 0 or
    // variant '\0' would pass even if the dialog had not been read.
    int family = -1, version = -1, programmingCode = -1;
    char variant = 'x';
};

// Call this before the click that opens the dialog: a modal dialog holds that click until it
// closes, and this timer is what closes it from inside. `seen` is held by reference and must live
// until then.
void CloseFirmwareDialog(QObject* context, FirmwareDialogSeen& seen) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [&seen, timer] {
        auto* dialog = qobject_cast<TPalInitDlg*>(QApplication::activeModalWidget());
        // Polling goes on until the active modal window is the firmware dialog. Any other window,
        // or none, is left alone.
        if (dialog == nullptr) {
            return;
        }
        timer->stop();
        // The values are copied before close(), since the dialog belongs to the form's code and
        // may be gone once it has closed.
        seen = {true, dialog->FamilyNumber, dialog->FirmwareVersion, dialog->ProgrammingCode,
                dialog->FirmwareVariant};
        dialog->close();
    });
    timer->start();
}

TEST_F(MainFormWindow, UncodedDeviceGoesToTheFirmwareDialog) {
    // Family 0 is what an uncoded device reports. The version is expected as a plain number, the
    // digits without the dot, so SK2.00 gives 200, with K passed separately as the variant.
    Start({"--set", "family=0", "--set", "firmware=SK2.00"});
    FirmwareDialogSeen seen;
    CloseFirmwareDialog(form.get(), seen);
    Click("LinkButton");
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.family, 0);
    EXPECT_EQ(seen.version, 200);
    EXPECT_EQ(seen.programmingCode, 1234);
    EXPECT_EQ(seen.variant, 'K');
    // The rest of the link waits for the next one, after the coding.
    EXPECT_EQ(Text("SWVer"), "");
    EXPECT_EQ(Get<QComboBox>("CbLanguage")->count(), 0);
    EXPECT_FALSE(Enabled("ReadStatusButton"));
    EXPECT_TRUE(Requests(0x08).empty());
}

TEST_F(MainFormWindow, FirmwareUpdateOpensTheDialogForTheLinkedFamily) {
    Start({"--set", "family=13", "--set", "firmware=SR1.10"});
    Link();
    FirmwareDialogSeen seen;
    CloseFirmwareDialog(form.get(), seen);
    Click("UpdateFirmwareButton");
    EXPECT_TRUE(seen.shown);
    EXPECT_EQ(seen.family, 13);
    EXPECT_EQ(seen.version, 110);
    // An update of a coded device opens the dialog with no programming code and no variant, even
    // though this firmware is an R variant. The uncoded path above passes 1234 and the letter
    // instead.
    EXPECT_EQ(seen.programmingCode, 0);
    EXPECT_EQ(seen.variant, '\0');
}

TEST_F(MainFormWindow, LinkFailuresLeaveCommandGroups) {
    // The two faults hit different stages of the link. An identity error comes before anything is
    // filled in, so SWVer stays empty; a language list error comes after the version was shown, so
    // S01.05 remains. Either way the command groups stay disabled.
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        std::string box;
        std::string firmwareShown;
    } cases[] = {
        {"identity error", {"--fault", "ReadIdentity:error=11"}, Str(IdOfDeviceError(11)), ""},
        {"language list error", {"--fault", "ReadLanguages:error=3"}, Str(IdOfDeviceError(3)), "S01.05"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.simArgs);
        Click("LinkButton");
        EXPECT_EQ(TakeBoxes(), std::vector<std::string>{c.box});
        EXPECT_EQ(boxes.Last().caption, "TREVALION");
        // An error reply is still a reply: the device was found, so its port stays on show.
        EXPECT_EQ(Text("LabelCom"), "COM1");
        EXPECT_EQ(Text("SWVer"), c.firmwareShown);
        EXPECT_FALSE(Enabled("ReadStatusButton"));
        EXPECT_FALSE(Enabled("UpdateFirmwareButton"));
        EXPECT_EQ(Get<QComboBox>("CbLanguage")->count(), 0);
        // The window goes before the device it is linked to, and both go before the next case
        // starts new ones.
        form.reset();
        sim.reset();
    }
}

TEST_F(MainFormWindow, NoDeviceTurnsLedRedAndKeepsGroups) {
    Start();
    Link();
    // Unlike an error reply, a device that no longer answers at all clears the port and turns the
    // LED red. What the earlier link filled in and enabled stays as it was.
    sim->stop();
    Click("LinkButton");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdDeviceNotConnected)});
    EXPECT_EQ(Text("LabelCom"), "???");
    EXPECT_EQ(Text("LabelBaud"), "???");
    EXPECT_TRUE(LedShows(ImgLedRed));
    EXPECT_TRUE(Enabled("ReadStatusButton"));
    EXPECT_TRUE(Enabled("UpdateFirmwareButton"));
    EXPECT_EQ(Text("SWVer"), "S01.05");
}

// A terminal that nobody answers on, mapped as COM1 before the device on COM2: the search waits a whole ping
// timeout there before it may take COM2.
class SilentPortWindow : public MainFormWindow {
protected:
    // Hides the fixture's Start, so tests of this class get two ports. Both ends of the terminal
    // stay open for the whole test: the window can open COM1 as a working port, yet nothing ever
    // replies there.
    void Start() {
        char name[256];
        ASSERT_EQ(openpty(&master, &slave, name, nullptr, nullptr), 0);
        sim = std::make_unique<trvtest::SimProcess>();
        CAppRegistry registry;
        for (const auto& [port, path] :
             {std::pair{"COM1", std::string(name)}, std::pair{"COM2", sim->ptyPath()}}) {
            registry.EnsureString("Ports", port, path);
            registry.WriteString("Ports", port, path);
        }
        form = std::make_unique<TMainForm>();
        form->show();
    }
    // The base class would destroy the form only after this body has run, so it is reset here
    // first. Otherwise the terminal would be closed under a window that may still have it open.
    ~SilentPortWindow() override {
        form.reset();
        close(slave);
        close(master);
    }
    // Still -1 if openpty fails; close() then just returns an error.
    int master = -1;
    int slave = -1;
};

TEST_F(SilentPortWindow, WindowStaysAliveWhileTheSearchWaits) {
    Start();
    QStatusBar* statusBar = Get<QStatusBar>("StatusBar");
    int ticks = 0;
    int paints = 0;
    bool commandsHeld = true;
    bool waitCursor = true;
    std::set<std::string> statusTexts;
    QTimer timer;
    // This runs while the click on LinkButton is still in progress, which works only if the search
    // keeps processing events. A search that blocked would leave ticks at 0.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        const std::string status = statusBar->currentMessage().toStdString();
        if (!status.starts_with(Str(IdSearchingDevice))) {
            return; // before or after the search
        }
        ++ticks;
        statusTexts.insert(status);
        // Combined with the earlier result, so a single tick at which one of these commands was
        // available makes the flag false for good.
        commandsHeld = commandsHeld && !Enabled("LinkButton") && !ActionEnabled("Link") &&
                       !ActionEnabled("Exit") && !Enabled("SelectLanguageBtn");
        // Over the main window only: other windows keep theirs.
        waitCursor = waitCursor && form->cursor().shape() == Qt::WaitCursor &&
                     QApplication::overrideCursor() == nullptr;
        // repaint() paints at once instead of queueing an update, so a tick during the search
        // gives the visible status bar a paint event to count.
        statusBar->repaint();
    });
    PaintCounter counter(statusBar, paints);
    timer.start(20);
    Click("LinkButton");
    timer.stop();
    // The two flags start out true and would stay so without a tick, so this count gives them
    // their meaning. Eleven ticks at 20 ms take roughly 200 ms, which the silent COM1 has to
    // provide.
    EXPECT_GT(ticks, 10);
    EXPECT_GT(paints, 10);
    EXPECT_TRUE(commandsHeld);
    EXPECT_TRUE(waitCursor);
    EXPECT_TRUE(statusTexts.contains(Str(IdSearchingDevice) + " COM1")) << "the port still awaited is shown";
    EXPECT_EQ(Text("LabelCom"), "COM2");
    EXPECT_TRUE(Enabled("ReadStatusButton"));
    EXPECT_TRUE(Enabled("LinkButton"));
    EXPECT_TRUE(ActionEnabled("Exit"));
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    EXPECT_TRUE(statusBar->currentMessage().isEmpty());
}

TEST_F(SilentPortWindow, ClosingDuringTheSearchEndsIt) {
    Start();
    // Closes the window from inside the search, while the click below is still running.
    DuringTransfer([&] { form->close(); });
    Click("LinkButton");
    // Lets a close that was put off until the search ended take effect before visibility is
    // checked.
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
    // The search let go of the ports: the device's is free for another program.
    auto other = CSerial::Create();
    // A second serial object with its own map, in which 2 stands for COM2. Open returns 0 on
    // success, which it could not do if the window still held the port.
    other->SetPortMap({{2, sim->ptyPath()}});
    EXPECT_EQ(other->Open(2, DeviceLine), 0);
}

TEST_F(MainFormWindow, CurrentLanguageFilteredOutSelectsNothing) {
    // Three languages are given but the entry marked :2 is not listed, leaving two. The device's
    // current language is number 2, counted from 0, which is that very entry, so there is nothing
    // to select.
    Start({"--set", "languages=Italiano|English|Deutsch:2", "--set", "language=2"});
    Link();
    auto* list = Get<QComboBox>("CbLanguage");
    EXPECT_EQ(list->count(), 2);
    EXPECT_EQ(list->currentIndex(), -1);
    EXPECT_FALSE(Enabled("SetLangButton"));
}

TEST_F(MainFormWindow, DeviceLanguageChange) {
    Start({"--set", "languages=Italiano|English|Deutsch:2|Francais", "--set", "language=0"});
    Link();
    auto* list = Get<QComboBox>("CbLanguage");
    ASSERT_EQ(list->count(), 3);
    // List positions and device numbers differ once an entry is filtered out. The list holds
    // Italiano, English and Francais at 0, 1 and 2, but Francais is number 3 on the device, which
    // is the number that has to be sent.
    list->setCurrentIndex(2);
    boxes.Answer({MessageButton::Yes});
    Click("SetLangButton");
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{Str(IdConfirmChanges), Str(IdOperationCompleted)}));
    EXPECT_EQ(sim->currentLanguage(), 3);

    // A refused confirmation must send nothing, so the device keeps language 3 although the list
    // now points to another.
    boxes.Answer({MessageButton::No});
    list->setCurrentIndex(0);
    Click("SetLangButton");
    EXPECT_EQ(sim->currentLanguage(), 3);
}

TEST_F(MainFormWindow, InspectionDecidesSlotControls) {
    // Slot 1 holds the original, slot 2 belongs to the Mod1 controls and slot 3 to Mod2, so
    // slots=1,3 enables RbDwlMod2 and not RbDwlMod1. A lone image is preselected for download,
    // while with two the user has to choose. With no image at all, the M code and family decide
    // whether the original may come from a PC file. The maps name just the controls that matter to
    // a case.
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        std::vector<std::string> boxes;
        std::map<std::string, bool> enabled;
        std::map<std::string, bool> checked;
    } cases[] = {
        {"original only",
         {"--set", "slots=1"},
         {},
         {{"DownloadButton", true},
          {"RbUplMod1", true},
          {"RbUplMod3", true},
          {"DeleteButton", false},
          {"SelUploadFileBtn", true}},
         {{"RbDwlOri", true}}},
        {"original and #2",
         {"--set", "slots=1,3"},
         {},
         {{"RbDwlOri", true},
          {"RbDwlMod2", true},
          {"RbDwlMod1", false},
          {"DeleteButton", true},
          {"RbDelMod2", true},
          {"RbDelMod1", false},
          {"RbDelMod3", false}},
         {{"RbDwlOri", false}}},
        {"empty, M code 21",
         {"--set", "slots=", "--set", "mcode=21"},
         {Str(IdOriginalFromPc)},
         {{"RbUplOri", true}, {"SelUploadFileBtn", true}, {"RbUplMod1", false}, {"DownloadButton", false}},
         {{"RbUplOri", true}}},
        {"empty, M code 20, family 12",
         {"--set", "slots=", "--set", "mcode=20", "--set", "family=12"},
         {Str(IdOriginalFromEcu)},
         {{"SelUploadFileBtn", false}, {"RbUplMod1", false}, {"RbUplOri", false}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.simArgs);
        LinkAndInspect();
        EXPECT_EQ(TakeBoxes(), c.boxes);
        for (const auto& [name, enabled] : c.enabled) {
            EXPECT_EQ(Enabled(name.c_str()), enabled) << name;
        }
        for (const auto& [name, checked] : c.checked) {
            EXPECT_EQ(Get<QRadioButton>(name.c_str())->isChecked(), checked) << name;
        }
        form.reset();
        sim.reset();
    }
}

TEST_F(MainFormWindow, InspectionShowsDescriptions) {
    Start({"--set", "slots=1,2", "--set", "slot2.description=Stage one 10"});
    LinkAndInspect();
    EXPECT_EQ(Text("StatusOri"), Str(IdSlotPresent));
    // The device keeps descriptions padded with blanks to 16 characters: the 12 of "Stage one 10"
    // gain 4. The status field shows them as stored, while the editable field below gets them
    // trimmed.
    EXPECT_EQ(Text("StatusMod1"), "Stage one 10    ");
    EXPECT_EQ(Text("DescMod1"), "Stage one 10");
}

TEST_F(MainFormWindow, DownloadSavesTheSlotImage) {
    Start();
    LinkAndInspect();
    const auto target = settings.Root() / "mod1.bin";
    // The simulator starts with several slots filled, so nothing is preselected. Mod1 corresponds
    // to slot 2, whose image is compared below.
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    // The second argument is the description entered in the save dialog together with the name.
    files.SetNextFileName(target.string(), "prova");
    Click("DownloadButton");
    EXPECT_TRUE(TakeBoxes().empty());
    ASSERT_EQ(files.Calls().size(), 1u);
    EXPECT_EQ(files.Calls()[0].Title, Str(IdSaveModified));
    EXPECT_EQ(files.Calls()[0].ModeLetter, 'W');
    EXPECT_EQ(ReadFile(target), sim->slotImage(2));
    EXPECT_TRUE(Enabled("DownloadButton"));
    EXPECT_TRUE(ActionEnabled("Exit"));
}

// An installation that the user cannot write into, as the Debian package makes it, with a trace asked for.
TEST_F(MainFormWindow, ReadOnlyInstallationKeepsDescriptionsInTheUsersFolderAndTracesTheLink) {
    struct ReadOnlyProgramFolder {
        explicit ReadOnlyProgramFolder(std::filesystem::path folder) : folder(std::move(folder)) {
            // Written as this->folder because the parameter of the same name has already been
            // moved from.
            std::filesystem::permissions(this->folder, std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
            // Permissions do not bind root.
            if (::geteuid() == 0)
                SetProgramFolderWritable(false);
        }
        // This object is local to the test, so it is destroyed before the fixture's settings
        // folder. Write permission is therefore back in time for that folder to be removed.
        ~ReadOnlyProgramFolder() {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
            SetProgramFolderWritable(std::nullopt);
        }
        std::filesystem::path folder;
    } readOnly(settings.ProgramDir());
    const auto trace = settings.Path("trace.txt");
    // Set before the window exists, so that the trace covers the link from the first opening of
    // the port.
    settings.SetEnv("TRV2004_TRACE", trace.string());

    Start();
    LinkAndInspect();
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    files.SetNextFileName(settings.Path("mod1.bin").string(), "prova");
    Click("DownloadButton");
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_EQ(ReadFile(settings.Path("mod1.bin")), sim->slotImage(2));
    // The description is filed under the bare file name, without its folder. It lands in the
    // user's data folder because the program folder refuses writing, and the check below makes
    // sure nothing was created there.
    EXPECT_EQ(CTempFolder::ReadFile(settings.DataHome() / "BRUMANTIS/TRV2004/TABELLE/SysTab.INI"),
              "[CA]\nmod1.bin=prova\n");
    EXPECT_FALSE(std::filesystem::exists(settings.ProgramDir() / "TABELLE"));
    const std::string traced = CTempFolder::ReadFile(trace);
    EXPECT_NE(traced.find(" open COM1 " + sim->ptyPath() + ": 0\n"), std::string::npos) << traced;
    EXPECT_NE(traced.find(" > 03 03 ** ** **\n"), std::string::npos) << traced; // OpenSlotRead, code masked
}

TEST_F(MainFormWindow, DownloadOfOriginalOffersItsOwnSaveDialog) {
    Start({"--set", "slots=1"});
    LinkAndInspect();
    // The original is the only image and so is preselected, which is why no slot is chosen here.
    // Cancelling the dialog leads to the question about discarding the image, answered with Yes to
    // end the download.
    files.SetNextCancel();
    boxes.Answer({MessageButton::Yes});
    Click("DownloadButton");
    ASSERT_EQ(files.Calls().size(), 1u);
    EXPECT_EQ(files.Calls()[0].Title, Str(IdSaveOriginal));
}

// The image read lives only in memory: a cancelled save dialog asks before throwing it away, and the answer
// that Enter gives offers the dialog again.
TEST_F(MainFormWindow, CancellingTheSaveOfAReadAsksBeforeDiscardingIt) {
    Start();
    LinkAndInspect();
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    const auto target = settings.Root() / "mod1.bin";
    // The two file choices are used in order: the first dialog is cancelled, the second gets the
    // target.
    files.SetNextCancel();
    files.SetNextFileName(target.string());
    Click("DownloadButton");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdDiscardReadImage)});
    // No answer was scripted, and the second dialog counted below shows that the box fell back on
    // No. Enter pressed by habit therefore does not lose an image that took a whole transfer to
    // read.
    EXPECT_EQ(boxes.Last().defaultButton, MessageButton::No);
    EXPECT_EQ(files.Calls().size(), 2u);
    EXPECT_EQ(ReadFile(target), sim->slotImage(2));

    files.SetNextCancel();
    boxes.Answer({MessageButton::Yes});
    Click("DownloadButton");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdDiscardReadImage)});
    // Calls() counts over the whole test: two dialogs from the first download plus one now. Yes
    // did not bring up another.
    EXPECT_EQ(files.Calls().size(), 3u);
}

TEST_F(MainFormWindow, DownloadNeedsAChosenSlot) {
    Start();
    LinkAndInspect();
    Click("DownloadButton");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdSelectFileFirst)});
    // The choice is checked before the device is involved, so no request to open a slot for
    // reading went out.
    EXPECT_TRUE(Requests(0x03).empty());
}

TEST_F(MainFormWindow, InterruptedDownloadSavesNothing) {
    // A delay for each block stretches the download, so that the abort falls in the middle of it.
    Start({"--fault", "ReadBlock:delay=20"});
    LinkAndInspect();
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    bool languageHeld = false;
    DuringTransfer([&] {
        // Noted from inside the transfer, because both buttons are enabled again by the time Click
        // returns.
        languageHeld = !Enabled("SetLangButton") && !Enabled("SelectLanguageBtn");
        auto* abort = Get<QPushButton>("AbortComm");
        abort->click();
        // A second press while the first is being handled must not produce a second box; exactly
        // one is expected below.
        abort->click();
    });
    Click("DownloadButton");
    EXPECT_TRUE(languageHeld);
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdUserAbort)});
    EXPECT_TRUE(files.Calls().empty());
    EXPECT_TRUE(Enabled("DownloadButton"));
    EXPECT_TRUE(Enabled("SetLangButton"));
    EXPECT_TRUE(Enabled("SelectLanguageBtn"));
}

TEST_F(MainFormWindow, ClosingDuringDownloadStopsItFirst) {
    Start({"--fault", "ReadBlock:delay=20"});
    LinkAndInspect();
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    // Closing counts as the user's own decision, so neither the abort box nor a save dialog may
    // appear on the way out.
    DuringTransfer([&] { form->close(); });
    Click("DownloadButton");
    QCoreApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(TakeBoxes().empty());
    EXPECT_TRUE(files.Calls().empty());
}

TEST_F(MainFormWindow, FailedWriteOfDownloadLeavesNoFile) {
    Start();
    LinkAndInspect();
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    // The parent folder does not exist, so the file cannot be created. The box has to name the
    // full path, as that is how the user learns what was not saved.
    const auto target = settings.Root() / "missing-folder" / "mod1.bin";
    files.SetNextFileName(target.string());
    Click("DownloadButton");
    const auto shown = TakeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(target.string()), std::string::npos) << shown[0];
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(Enabled("DownloadButton"));
}

// A table that cannot be written must neither lock the window up nor make a saved download look lost.
TEST_F(MainFormWindow, DownloadStaysSavedWhenItsDescriptionCannotBeKept) {
    Start();
    LinkAndInspect();
    // Takes the name of the table's lock in advance, so the description cannot be written although
    // the image itself can.
    std::filesystem::create_directories(settings.ProgramDir() / "TABELLE" / "SysTab.INI.lock");
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    const auto target = settings.Root() / "mod1.bin";
    files.SetNextFileName(target.string(), "prova");
    Click("DownloadButton");
    const auto shown = TakeBoxes();
    ASSERT_EQ(shown.size(), 1u);
    // rfind with position 0 looks at the very start, so this checks that the box begins with this
    // text. The path of the saved file follows somewhere after it.
    EXPECT_EQ(shown[0].rfind(Str(IdSavedWithoutDescription), 0), 0u) << shown[0];
    EXPECT_NE(shown[0].find(target.string()), std::string::npos) << shown[0];
    EXPECT_EQ(ReadFile(target), sim->slotImage(2));
    EXPECT_TRUE(Enabled("DownloadButton"));
    EXPECT_TRUE(ActionEnabled("Exit"));
    EXPECT_TRUE(Enabled("SelectLanguageBtn"));
}

// Adds the choice of an upload file to the fixture. An inspection has to come first, because the
// button for choosing a file is disabled until then and a click on it would do nothing.
class UploadWindow : public MainFormWindow {
protected:
    // Chooses `image` as the upload file.
    void ChooseFile(const Bytes& image) {
        const auto file = settings.Root() / "upload.bin";
        WriteFile(file, image);
        files.SetNextFileName(file.string());
        Click("SelUploadFileBtn");
        ASSERT_TRUE(Enabled("UploadButton"));
    }
};

// The folder of the file chosen is the next dialog's even when the program never closes normally.
TEST_F(UploadWindow, TheFolderChosenIsKeptAtOnce) {
    Start({"--set", "slots=1", "--set", "imagesize=1024"});
    LinkAndInspect();
    ChooseFile(Bytes(1024, 0xFF));
    // A fresh object reads the stored settings while the window is still open, so the folder must
    // have been saved at the moment of choosing and not on closing.
    COptData stored;
    stored.Load();
    EXPECT_EQ(stored.ModifiedPath, settings.Root().string());
}

// An inspection shows the device's descriptions, but not over one the user typed.
TEST_F(UploadWindow, InspectionKeepsATypedDescription) {
    Start({"--set", "slots=1,2,3", "--set", "slot2.description=Stage one", "--set", "slot3.description=Two",
           "--set", "imagesize=1024"});
    LinkAndInspect();
    ChooseFile(Bytes(1024, 0xFF));
    auto* typed = Get<QLineEdit>("DescMod1");
    // Selecting everything makes the typed keys replace the description from the device. Key
    // events count as editing by the user, whereas setText() would leave the field unmodified.
    typed->selectAll();
    QTest::keyClicks(typed, "Stage two");
    Click("ReadStatusButton");
    EXPECT_EQ(Text("DescMod1"), "Stage two");
    EXPECT_EQ(Text("DescMod2"), "Two");
    EXPECT_EQ(Text("StatusMod1"), "Stage one       ");
}

TEST_F(UploadWindow, SendsSkippedFillAndDataBlocks) {
    Start({"--set", "slots=1", "--set", "imagesize=1024", "--set", "blocksize=128"});
    LinkAndInspect();
    // Eight blocks of 128 bytes, one kind of content each: block 1 is all zeros, block 2 counts
    // from 0 to 127 and the other six are all 0xFF.
    Bytes image(1024, 0xFF);
    std::fill_n(image.begin() + 128, 128, 0x00);
    for (int i = 0; i < 128; ++i) {
        image[256 + i] = static_cast<std::uint8_t>(i);
    }
    ChooseFile(image);
    EXPECT_EQ(Text("UplSize"), "1024");
    Get<QRadioButton>("RbUplMod2")->setChecked(true);
    Get<QLineEdit>("DescMod2")->setText("  Stage 2  ");
    boxes.Answer({MessageButton::Yes});
    Click("UploadButton");
    EXPECT_EQ(TakeBoxes(),
              (std::vector<std::string>{Str(IdConfirmModifiedUpload), Str(IdOperationCompleted)}));

    // Two requests for eight blocks: those full of 0xFF are skipped, the zeros go as a short fill
    // request and the counting block goes with its data.
    const auto writes = Requests(0x06);
    ASSERT_EQ(writes.size(), 2u);
    // The first byte counts what lies between it and the checksum, 9 here: command, slot 3, start
    // 128, length 128 and the fill value 0. The last byte is the sum of all before it, 274, cut to
    // 8 bits, which is 18.
    EXPECT_EQ(writes[0],
              (Bytes{9, 0x06, 3, 0, 0, 128, 0, 0, 128, 0x00, std::uint8_t(9 + 6 + 3 + 128 + 128)}));
    // 0x85 is 133: command, slot, three bytes of start address and 128 of data. With the length
    // byte and the checksum that makes 135.
    EXPECT_EQ(writes[1][0], 0x85);
    EXPECT_EQ(writes[1].size(), 135u);
    const auto close = Requests(0x07);
    ASSERT_EQ(close.size(), 1u);
    // The closing sum runs over the whole image, skipped blocks included. Six blocks of 0xFF give
    // 195840 and the counting block 8128, together 203968; the low 16 bits are 7360, or 0x1CC0,
    // sent high byte first.
    const unsigned sum = (255u * 768 + 127 * 128 / 2) & 0xFFFF;
    EXPECT_EQ(close[0][3], sum >> 8);
    EXPECT_EQ(close[0][4], sum & 0xFF);
    EXPECT_EQ(sim->slotImage(3), image);
    // The blanks typed around the text are gone and it is padded to 16 characters on the device.
    EXPECT_EQ(sim->slotDescription(3), "Stage 2         ");
    // The inspection that follows shows the new slot.
    EXPECT_EQ(Text("StatusMod2"), "Stage 2         ");
    EXPECT_FALSE(Get<QRadioButton>("RbUplMod2")->isChecked());
    EXPECT_EQ(Text("DescMod2"), "Stage 2");
}

TEST_F(UploadWindow, RefusesRegionsThatDoNotFitBeforeSending) {
    const std::vector<std::string> smallImage = {"--set", "slots=1", "--set", "imagesize=1024"};
    // Puts the common arguments in front of those of the case, so the fault follows the settings
    // it applies to.
    auto with = [&](std::vector<std::string> more) {
        more.insert(more.begin(), smallImage.begin(), smallImage.end());
        return more;
    };
    // The region is 1024 bytes. A file of 1000 cannot fill it, and blocks of 100 would leave 24
    // bytes over after ten. Both sizes are known only from the reply to opening the slot, so the
    // user has already confirmed by then, but no block may be sent.
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        std::size_t fileSize;
        std::string box;
    } cases[] = {
        {"file shorter than the region", smallImage, 1000, Str(IdBadFileLength)},
        {"region not whole blocks", with({"--fault", "OpenSlotWrite:blocksize=100"}), 1024,
         Str(IdBadFileLength)},
        // The device link itself refuses a block size of 0 as an inconsistent reply.
        {"block size 0", with({"--fault", "OpenSlotWrite:blocksize=0"}), 1024,
         Str(IdOfLinkError(CPalCmd::InconsistentReply))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start(c.simArgs);
        LinkAndInspect();
        ChooseFile(Bytes(c.fileSize, 0x11));
        Get<QRadioButton>("RbUplMod1")->setChecked(true);
        Get<QLineEdit>("DescMod1")->setText("x");
        boxes.Answer({MessageButton::Yes});
        Click("UploadButton");
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{Str(IdConfirmModifiedUpload), c.box}));
        EXPECT_TRUE(Requests(0x06).empty());
        EXPECT_TRUE(Requests(0x07).empty());
        EXPECT_TRUE(Enabled("UploadButton"));
        form.reset();
        sim.reset();
    }
}

// The device erases a slot when it opens it for writing: after any failure that follows, the window must not
// go on showing the old image as there.
TEST_F(UploadWindow, FailureAfterTheSlotWasOpenedShowsItErased) {
    const struct {
        const char* name;
        std::vector<std::string> simArgs;
        bool interrupt;
        std::string box;
    } cases[] = {
        {"verification refused", {"--fault", "CloseSlotWrite:error=10"}, false, Str(IdOfDeviceError(10))},
        {"interrupted", {"--fault", "WriteBlock:delay=20"}, true, Str(IdUserAbort)},
        {"region refused", {"--fault", "OpenSlotWrite:blocksize=100"}, false, Str(IdBadFileLength)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> args = {"--set", "slots=1,2",      "--set", "slot2.description=Old image",
                                         "--set", "imagesize=1024", "--set", "blocksize=128"};
        // Appended after the common arguments, so each case runs on the same two filled slots.
        args.insert(args.end(), c.simArgs.begin(), c.simArgs.end());
        Start(args);
        LinkAndInspect();
        // The slot is offered for download beforehand, which gives the checks after the failure
        // something to have changed.
        ASSERT_TRUE(Enabled("RbDwlMod1"));
        Bytes image(1024);
        for (std::size_t i = 0; i < image.size(); ++i) {
            image[i] = static_cast<std::uint8_t>(i % 251); // no run of equal bytes: every block is sent
        }
        ChooseFile(image);
        Get<QRadioButton>("RbUplMod1")->setChecked(true);
        Get<QLineEdit>("DescMod1")->setText("New image");
        if (c.interrupt) {
            // Once the slot is open: a cancel before then leaves the old image in place.
            OnceRequested(CmdWriteBlock, [&] { Get<QPushButton>("AbortComm")->click(); });
        }
        boxes.Answer({MessageButton::Yes});
        Click("UploadButton");
        // Slot 2 already holds an image, so the question is about replacing it; an empty slot
        // brings the ordinary upload confirmation instead.
        EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{Str(IdConfirmReplaceSlot), c.box}));
        EXPECT_FALSE(sim->slotPresent(2));
        // Trimmed because the status field can hold padding blanks, which look empty to the user.
        EXPECT_TRUE(Get<QLineEdit>("StatusMod1")->text().trimmed().isEmpty());
        EXPECT_FALSE(Enabled("RbDwlMod1"));
        EXPECT_FALSE(Enabled("RbDelMod1"));
        EXPECT_FALSE(Get<QWidget>("AbortComm")->isVisible());
        form.reset();
        sim.reset();
    }
}

// The device takes its time to erase the slot; the window goes on handling its events and painting meanwhile.
TEST_F(UploadWindow, TheEraseOfTheSlotIsShownWhileTheDeviceErases) {
    Start({"--set", "slots=1", "--set", "imagesize=1024", "--fault", "OpenSlotWrite:delay=600"});
    LinkAndInspect();
    ChooseFile(Bytes(1024, 0x11));
    Get<QRadioButton>("RbUplMod1")->setChecked(true);
    Get<QLineEdit>("DescMod1")->setText("x");
    std::vector<std::string> seen;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        // Looked up without Get, so a tick before the label exists is passed over and not recorded
        // as a failure.
        auto* text = form->findChild<QLabel*>("ProgressDesc");
        // Samples are taken until the first block is requested, so they cover the time in which
        // the slot is being opened.
        if (text != nullptr && text->isVisible() && Requests(0x06).empty()) {
            seen.push_back(text->text().toStdString());
        }
    });
    // At 50 ms about twelve ticks fit into the delay of 600 ms. Asking for three leaves room for a
    // slow machine.
    timer.start(50);
    boxes.Answer({MessageButton::Yes});
    Click("UploadButton");
    // The device answers 600 ms late: the timer fired several times meanwhile, with the erase shown.
    EXPECT_GE(std::count(seen.begin(), seen.end(), Str(IdErasingFlash)), 3);
    EXPECT_TRUE(sim->slotPresent(2));
}

TEST_F(UploadWindow, OriginalGoesWithItsFixedDescription) {
    Start({"--set", "slots=", "--set", "mcode=21", "--set", "imagesize=1024"});
    LinkAndInspect();
    ChooseFile(Bytes(1024, 0x00));
    // No slot is chosen here: with an empty device and M code 21 the inspection has already
    // selected the original.
    boxes.Answer({MessageButton::Yes});
    Click("UploadButton");
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{Str(IdOriginalFromPc), Str(IdConfirmOriginalUpload),
                                                     Str(IdOperationCompleted)}));
    const auto open = Requests(0x05);
    ASSERT_EQ(open.size(), 1u);
    EXPECT_EQ(open[0][2], 1);
    // The 16 characters from byte 5 on are the description, three dots padded with 13 blanks, sent
    // although the user typed none.
    EXPECT_EQ(std::string(open[0].begin() + 5, open[0].begin() + 21), "...             ");
    EXPECT_TRUE(sim->slotPresent(1));
}

TEST_F(UploadWindow, ClosingSavesTheFolderOfTheChosenFile) {
    Start({"--set", "slots=1"});
    LinkAndInspect();
    // Choosing a file does not check its length, so 16 bytes are enough to have the folder
    // remembered.
    ChooseFile(Bytes(16, 0x00));
    form->close();
    // Read by its raw names, which pins down where the setting is stored and not just that it can
    // be loaded again.
    EXPECT_EQ(CAppRegistry().ReadString("Path", "Modificati"), settings.Root().string());
}

TEST_F(UploadWindow, AsksForSlotAndDescription) {
    Start({"--set", "slots=1"});
    LinkAndInspect();
    ChooseFile(Bytes(131072, 0xFF));
    // Three refusals in the order of the checks: no slot, a description that is blank once
    // trimmed, and one with a character the device cannot show. A blank entry is cleared, while
    // the text with the euro sign stays for the user to correct. None of them reaches the
    // confirmation or the device.
    Click("UploadButton");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdSelectFileFirst)});
    Get<QRadioButton>("RbUplMod1")->setChecked(true);
    Get<QLineEdit>("DescMod1")->setText("    ");
    Click("UploadButton");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdNoDescription)});
    EXPECT_EQ(Text("DescMod1"), "");
    Get<QLineEdit>("DescMod1")->setText("Stage \u20ac");
    Click("UploadButton");
    EXPECT_EQ(TakeBoxes(), std::vector<std::string>{Str(IdUnprintableDescription)});
    EXPECT_EQ(Text("DescMod1"), "Stage \u20ac");
    EXPECT_TRUE(Requests(0x05).empty());
}

TEST_F(MainFormWindow, DeleteThenInspectionDisablesTheSlot) {
    Start({"--set", "slots=1,2,3"});
    LinkAndInspect();
    // Mod2 is slot 3. Slot 2 stays filled after this deletion, which is why DeleteButton remains
    // enabled.
    Get<QRadioButton>("RbDelMod2")->setChecked(true);
    boxes.Answer({MessageButton::Yes});
    Click("DeleteButton");
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{Str(IdConfirmDeleteData), Str(IdOperationCompleted)}));
    EXPECT_FALSE(sim->slotPresent(3));
    EXPECT_FALSE(Enabled("RbDelMod2"));
    EXPECT_FALSE(Enabled("RbDwlMod2"));
    EXPECT_TRUE(Enabled("RbDelMod1"));
    EXPECT_TRUE(Enabled("DeleteButton"));
    EXPECT_FALSE(Get<QRadioButton>("RbDelMod2")->isChecked());

    Get<QRadioButton>("RbDelMod1")->setChecked(true);
    boxes.Answer({MessageButton::Yes});
    Click("DeleteButton");
    // Only the original is left, and it is not offered for deletion, so the command goes with the
    // last modified image.
    EXPECT_FALSE(Enabled("DeleteButton"));
    EXPECT_FALSE(ActionEnabled("Delete"));
}

TEST_F(MainFormWindow, EraseAcceptedEmptiesVersionGroup) {
    Start();
    Link();
    // The erase is confirmed with Ok, unlike the other questions in these tests, which take Yes.
    boxes.Answer({MessageButton::Ok});
    Click("EraseTrvButton");
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{Str(IdConfirmEraseAll), Str(IdEraseCompleted)}));
    // The erase also removes the coding, so the device reports family 0. The window drops
    // everything it knew and offers no command group until the next link.
    EXPECT_EQ(sim->family(), 0);
    for (const char* edit : {"HWVer", "SWVer", "BrumanString", "Family"}) {
        EXPECT_EQ(Text(edit), "") << edit;
    }
    for (const char* group : {"UpdateFirmwareButton", "EraseTrvButton", "ReadStatusButton"}) {
        EXPECT_FALSE(Enabled(group)) << group;
    }
}

TEST_F(MainFormWindow, EraseRefusedAtTheKey) {
    // The device refuses the key, so the erase does not start: the family is still the default 1.
    // The version texts stay, yet the command groups are disabled and the status bar keeps the
    // last message.
    Start({"--fault", "SendKey:error=14"});
    Link();
    boxes.Answer({MessageButton::Ok});
    Click("EraseTrvButton");
    EXPECT_EQ(TakeBoxes(), (std::vector<std::string>{Str(IdConfirmEraseAll), Str(IdOfDeviceError(14))}));
    EXPECT_EQ(Text("SWVer"), "S01.05");
    EXPECT_EQ(Get<QStatusBar>("StatusBar")->currentMessage().toStdString(), Str(IdErasingDevice));
    for (const char* group : {"UpdateFirmwareButton", "EraseTrvButton", "ReadStatusButton"}) {
        EXPECT_FALSE(Enabled(group)) << group;
    }
    EXPECT_EQ(sim->family(), 1);
}

TEST_F(MainFormWindow, EnableControlsRestoresEveryGroup) {
    Start({"--set", "slots=1"});
    LinkAndInspect();
    const std::vector<const char*> controls = {
        "SelUploadFileBtn",  "DescMod1",         "DescMod2",      "DescMod3",       "LinkButton",
        "LinkBtn",           "ReadStatusButton", "ReadStatusBtn", "DownloadButton", "DownloadBtn",
        "UploadButton",      "UploadBtn",        "DeleteButton",  "DeleteBtn",      "UpdateFirmwareButton",
        "UpdateFirmwareBtn", "EraseTrvButton",   "EraseTrvBtn"};
    // The state is recorded first because enabling must bring back what was there and not switch
    // everything on. UploadButton, for instance, has to stay disabled.
    std::vector<bool> before;
    for (const char* name : controls) {
        before.push_back(Enabled(name));
    }
    form->EnableControls(false);
    for (const char* name : controls) {
        EXPECT_FALSE(Enabled(name)) << name;
    }
    EXPECT_FALSE(ActionEnabled("Exit"));
    form->EnableControls(true);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        EXPECT_EQ(Enabled(controls[i]), before[i]) << controls[i];
    }
    EXPECT_TRUE(ActionEnabled("Exit"));
    // The menu actions follow their buttons: the original can be downloaded, but no file has been
    // chosen for an upload.
    EXPECT_TRUE(ActionEnabled("Download"));
    EXPECT_FALSE(ActionEnabled("Upload"));
}

} // namespace
