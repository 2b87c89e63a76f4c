/*
 * Runs the main window against a simulator on a pseudo terminal while a fake port monitor reports
 * COM1 as present or gone. The fixture stores the port and the option, installs the monitor
 * factory and only then builds the window, so Start must come before the helpers that use the
 * window, the simulator or the monitor. Results are read from the labels, the LED picture, the
 * recorded boxes and the requests that reached the simulator. A second fixture takes the device
 * away in the middle of a download.
 */
#include "app/AutoLink.h"
#include "app/ImageList.h"
#include "app/MainForm.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <iostream>
#include <pty.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/StringTable.h"
#include "settings/AppRegistry.h"
#include "tests/support/FakePortMonitor.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// The main window with a fake port monitor: the test says when COM1, where trvsim answers, comes and goes.
class AutoLinkWindow : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& simArgs = {}, bool autoLink = true) {
        sim = std::make_unique<trvtest::SimProcess>(simArgs);
        CAppRegistry registry;
        registry.EnsureString("Ports", "COM1", sim->ptyPath());
        registry.WriteString("Ports", "COM1", sim->ptyPath());
        registry.EnsureInteger("Flag", "AutoLink", autoLink ? 1 : 0);
        // The window receives the fake through this factory. The raw pointer is taken before
        // ownership is handed over, so that Plug can still reach the monitor.
        TAutoLink::SetMonitorFactory([this](const std::map<int, std::string>&) {
            auto fake = std::make_unique<CFakePortMonitor>();
            monitor = fake.get();
            return fake;
        });
        form = std::make_unique<TMainForm>();
        form->show();
    }
    // The window goes first, while the simulator and the recorders it may use still exist. The
    // empty factory then removes the lambda that captured this fixture.
    void TearDown() override {
        form.reset();
        TAutoLink::SetMonitorFactory({});
    }

    template <typename T> T* Get(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    std::string Label(const char* name) const { return Get<QLabel>(name)->text().toStdString(); }
    bool Linked() const { return Label("LabelCom") == "COM1"; }
    // Compares rendered pixels: the expected picture goes through QIcon at 16 by 16, so the
    // label's pixmap must have that size and content too.
    bool LedShows(ImageListIndex led) const {
        const QImage expected = QIcon(QString::fromLatin1(ImageListPictures[led])).pixmap(16, 16).toImage();
        return Get<QLabel>("ImageLedStatus")->pixmap().toImage() == expected;
    }
    void Plug(bool in) const { monitor->Report(in, 1, sim->ptyPath()); }
    // Waits for the enabled status button as well as for the port name, so a test can click on
    // straight away. The wait ends early on success and gives up after 10 seconds.
    void PlugAndLink() {
        Plug(true);
        ASSERT_TRUE(QTest::qWaitFor(
            [this] { return Linked() && Get<QWidget>("ReadStatusButton")->isEnabled(); }, 10000));
    }
    std::string LostText() const { return LoadStr(IdDeviceUnplugged) + " COM1 (" + sim->ptyPath() + ")"; }

    // Declared first, so the settings folder is made before the other members and removed after
    // them.
    CTempFolder settings{CTempFolder::Settings};
    ScriptedMessageDisplay boxes;
    ScriptedFileDialog files;
    std::unique_ptr<trvtest::SimProcess> sim;
    // Not owned: valid only as long as the holder of the factory's result keeps the fake.
    CFakePortMonitor* monitor = nullptr;
    std::unique_ptr<TMainForm> form;
};

TEST_F(AutoLinkWindow, PortThatAppearsIsLinkedAndItsLossShownWithoutABox) {
    Start();
    EXPECT_TRUE(Get<QAction>("AutoLinkOption")->isChecked());
    EXPECT_EQ(Label("LinkState"), LoadStr(IdWaitingForDevice));
    PlugAndLink();
    EXPECT_TRUE(Linked());
    EXPECT_EQ(Label("LinkState"), LoadStr(IdLinkedAutomatically) + " COM1");
    EXPECT_TRUE(boxes.Shown().empty());

    Plug(false);
    QTest::qWait(50);
    EXPECT_EQ(Label("LabelCom"), "???");
    EXPECT_TRUE(LedShows(ImgLedRed));
    EXPECT_EQ(Label("LinkState"), LostText());
    EXPECT_TRUE(boxes.Shown().empty());

    // Plugged in again: linked again.
    PlugAndLink();
    EXPECT_TRUE(Linked());
}

TEST_F(AutoLinkWindow, OptionOffLetsPortsBeAndIsStored) {
    Start({}, false);
    EXPECT_FALSE(Get<QAction>("AutoLinkOption")->isChecked());
    EXPECT_EQ(Label("LinkState"), "");
    Plug(true);
    // That nothing happens cannot be waited for, so a link attempt gets 1.5 seconds to show itself
    // in the label or in the simulator's requests.
    QTest::qWait(1500);
    EXPECT_EQ(Label("LabelCom"), "???");
    EXPECT_TRUE(sim->requests().empty()) << "nothing was sent to the port";

    Get<QAction>("AutoLinkOption")->trigger();
    // Closed before the setting is read, so the check holds whether the option is stored at once
    // or on closing.
    form->close();
    CAppRegistry registry;
    EXPECT_EQ(registry.ReadInteger("Flag", "AutoLink"), 1);
}

// No box when nothing answers: the status bar says so, and names the port that another program holds, which
// is left alone.
TEST_F(AutoLinkWindow, PortsThatAnswerNothingAndBusyOnesAreNamedInTheStatusBar) {
    int master = -1;
    int held = -1;
    char heldPath[64] = {};
    ASSERT_EQ(openpty(&master, &held, heldPath, nullptr, nullptr), 0);
    // A flock belongs to the open file description, so it also stands against another open of the
    // same path within this process. LOCK_NB makes a failure show at once instead of blocking the
    // test.
    ASSERT_EQ(flock(held, LOCK_EX | LOCK_NB), 0);
    CAppRegistry registry;
    registry.EnsureString("Ports", "COM2", heldPath);
    Start({"--fault", "Ping:noreply"});
    Plug(true);
    ASSERT_TRUE(QTest::qWaitFor(
        [this] { return Label("LinkState").starts_with(LoadStr(IdDeviceNotConnected)); }, 10000));
    EXPECT_EQ(Label("LinkState"),
              LoadStr(IdDeviceNotConnected) + " - " + LoadStr(IdPortsBusy) + " COM2 (" + heldPath + ")");
    EXPECT_EQ(Label("LabelCom"), "???");
    EXPECT_TRUE(boxes.Shown().empty());
    ::close(held);
    ::close(master);
}

// The device goes away during a download: the transfer ends with the message naming the port, and the file
// is never written.
class DeviceLostWindow : public AutoLinkWindow {
protected:
    void DownloadAndLose(const std::function<void()>& loseDevice) {
        // The delay on block reads keeps the transfer going long enough for the loss, 300 ms after
        // the click, to fall inside it.
        Start({"--fault", "ReadBlock:delay=20"});
        PlugAndLink();
        Get<QPushButton>("ReadStatusButton")->click();
        Get<QRadioButton>("RbDwlMod1")->setChecked(true);
        files.SetNextFileName((settings.Root() / "mod1.bin").string());
        std::chrono::steady_clock::time_point lost;
        // Fires from the events handled while the click below is still busy with the download; the
        // click returns only when the transfer has ended.
        QTimer::singleShot(300, form.get(), [&] {
            lost = std::chrono::steady_clock::now();
            loseDevice();
        });
        Get<QPushButton>("DownloadButton")->click();
        const auto ended = std::chrono::steady_clock::now();
        std::cout << "the download ended "
                  << std::chrono::duration_cast<std::chrono::milliseconds>(ended - lost).count()
                  << " ms after the device went away\n";
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown().back().text, LostText());
        EXPECT_FALSE(std::filesystem::exists(settings.Root() / "mod1.bin"));
        // The file name set above was never asked for: the download failed before any file dialog.
        EXPECT_TRUE(files.Calls().empty());
        EXPECT_EQ(Label("LabelCom"), "???");
        EXPECT_TRUE(Get<QWidget>("DownloadButton")->isEnabled());
    }
};

TEST_F(DeviceLostWindow, SimulatorThatDiesEndsTheDownload) {
    // The monitor reports nothing here, so the loss has to be noticed on the port itself.
    DownloadAndLose([this] { ::kill(sim->pid(), SIGKILL); });
}

TEST_F(DeviceLostWindow, PortReportedGoneEndsTheDownload) {
    // The reverse case: the simulator still runs, and the report alone has to end the transfer.
    DownloadAndLose([this] { Plug(false); });
}

} // namespace
