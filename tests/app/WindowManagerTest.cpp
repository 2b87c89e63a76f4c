// The windows as a user meets them: on an X display with a real window manager (run by under-openbox.sh),
// with the program's own message boxes and file dialog. A box must come up above every window of the program,
// the progress window that stays on top included, and take the keyboard focus, or the user faces a window
// that seems frozen while a hidden question waits for Enter.

#include "app/MainForm.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>

#include "base/QtMessageDisplay.h"
#include "base/StringTable.h"
#include "files/OpenFileDlg.h"
#include "settings/AppRegistry.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

// The windows named by a window property of the root, as the window manager keeps it.
std::vector<WId> RootWindows(const char* property) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QString::fromLatin1(property)});
    xprop.waitForFinished(5000);
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    std::vector<WId> windows;
    const qsizetype hash = out.indexOf(QLatin1Char('#'));
    if (hash < 0) {
        return windows;
    }
    for (const QString& part : out.mid(hash + 1).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        bool ok = false;
        const WId id = part.trimmed().toULongLong(&ok, 0);
        if (ok && id != 0) {
            windows.push_back(id);
        }
    }
    return windows;
}

// With TRV_SCREENSHOT_DIR set, the screen as it is now goes there as NAME.png, for a person to look at.
void Screenshot(const QString& name) {
    const QString folder = qEnvironmentVariable("TRV_SCREENSHOT_DIR");
    if (!folder.isEmpty()) {
        QGuiApplication::primaryScreen()->grabWindow(0).save(folder + QLatin1Char('/') + name +
                                                             QStringLiteral(".png"));
    }
}

// What was seen of one message box while it was up.
struct BoxSeen {
    std::chrono::steady_clock::time_point shownAt;
    std::string text;
    bool topmost = false; // the last window of the window manager's stacking order
    bool focused = false; // the window manager's active window
    bool progressShown = false;
};

// Watches for the program's message boxes; each one, once the window manager has had time to place it, is
// checked, checked again a moment later (it must keep its place), and answered with Enter, as a user would.
class BoxWatcher : public QObject {
public:
    BoxWatcher() {
        connect(&timer, &QTimer::timeout, this, &BoxWatcher::Poll);
        timer.start(20);
    }
    std::vector<BoxSeen> seen;

private:
    void Poll() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || box == answered) {
            return;
        }
        timer.stop();
        answered = box;
        BoxSeen result{std::chrono::steady_clock::now(), box->text().toStdString()};
        const WId id = box->winId();
        const auto place = [&] {
            const std::vector<WId> stacking = RootWindows("_NET_CLIENT_LIST_STACKING");
            const std::vector<WId> active = RootWindows("_NET_ACTIVE_WINDOW");
            result.topmost = !stacking.empty() && stacking.back() == id;
            result.focused = !active.empty() && active.front() == id;
            return result.topmost && result.focused;
        };
        for (int tries = 0; tries < 100 && !place(); ++tries) {
            QTest::qWait(50);
        }
        QTest::qWait(300);
        place();
        Screenshot(QStringLiteral("box-%1").arg(seen.size() + 1));
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == QLatin1String("ProgressDlg") && window->isVisible()) {
                result.progressShown = true;
            }
        }
        seen.push_back(result);
        QTest::keyClick(box, Qt::Key_Return);
        timer.start();
    }

    QTimer timer;
    QPointer<QMessageBox> answered;
};

class WindowManager : public ::testing::Test {
protected:
    void SetUp() override { SetMessageDisplay(&display); }
    void TearDown() override {
        form.reset();
        SetMessageDisplay(nullptr);
    }

    void Start(const std::vector<std::string>& simArgs) {
        sim = std::make_unique<trvtest::SimProcess>(simArgs);
        CAppRegistry registry;
        registry.EnsureString("Ports", "COM1", sim->ptyPath());
        registry.WriteString("Ports", "COM1", sim->ptyPath());
        form = std::make_unique<TMainForm>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get(), 10000));
        watcher = std::make_unique<BoxWatcher>();
        Click("LinkButton");
        Click("ReadStatusButton");
    }
    template <typename T> T* Get(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(const char* name) const { Get<QAbstractButton>(name)->click(); }

    // Runs `act` in the next file dialog shown, then confirms it with its OK button.
    void ActInFileDialog(std::function<void(QWidget&)> act) {
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, form.get(), [poll, act] {
            auto* dialog = qobject_cast<TOpenFileDlg*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible()) {
                return;
            }
            poll->deleteLater();
            poll->stop();
            act(*dialog);
            dialog->findChild<QPushButton*>(QStringLiteral("OkBtn"))->click();
        });
        poll->start(20);
    }

    void ExpectOnTop(const std::vector<BoxSeen>& seen, const std::vector<std::string>& texts) {
        ASSERT_EQ(seen.size(), texts.size());
        for (std::size_t i = 0; i < seen.size(); ++i) {
            EXPECT_EQ(seen[i].text, texts[i]);
            EXPECT_TRUE(seen[i].topmost) << seen[i].text;
            EXPECT_TRUE(seen[i].focused) << seen[i].text;
        }
    }

    CTempFolder settings{CTempFolder::Settings};
    CQtMessageDisplay display;
    std::unique_ptr<trvtest::SimProcess> sim;
    std::unique_ptr<TMainForm> form;
    std::unique_ptr<BoxWatcher> watcher;
};

TEST_F(WindowManager, BoxesDuringAndAtTheEndOfAnUploadAreOnTopOfTheProgressWindow) {
    Start({"--set", "slots=1", "--set", "imagesize=1024", "--set", "blocksize=128", "--fault",
           "CloseSlotWrite#1:error=10"});
    ScriptedFileDialog files;
    const auto file = settings.Root() / "upload.bin";
    std::string image(1024, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = char(i % 251); // no run of equal bytes: every block is sent
    }
    std::ofstream(file, std::ios::binary) << image;
    const auto upload = [&] {
        files.SetNextFileName(file.string());
        Click("SelUploadFileBtn");
        Get<QRadioButton>("RbUplMod1")->setChecked(true);
        Get<QLineEdit>("DescMod1")->setText(QStringLiteral("stage"));
        Click("UploadButton");
    };
    upload(); // the device refuses the first verification
    upload();
    ExpectOnTop(watcher->seen, {LoadStr(1243), LoadStr(960), LoadStr(1243), LoadStr(411)});
    EXPECT_TRUE(watcher->seen[1].progressShown);
    EXPECT_TRUE(watcher->seen[3].progressShown);
    EXPECT_TRUE(sim->slotPresent(2));
}

// "Interrompere" while the device takes 8 s to erase the slot of an upload: the wait ends at once and the
// message of the cancel comes up above the windows.
TEST_F(WindowManager, InterrompereDuringASlowSlotEraseBringsItsMessageOnTop) {
    Start({"--set", "slots=1", "--set", "imagesize=1024", "--set", "blocksize=128", "--fault",
           "OpenSlotWrite:late=8000"});
    ScriptedFileDialog files;
    const auto file = settings.Root() / "upload.bin";
    std::ofstream(file, std::ios::binary) << std::string(1024, '\x11');
    files.SetNextFileName(file.string());
    Click("SelUploadFileBtn");
    Get<QRadioButton>("RbUplMod1")->setChecked(true);
    Get<QLineEdit>("DescMod1")->setText(QStringLiteral("stage"));
    std::chrono::steady_clock::time_point clicked;
    QTimer::singleShot(1500, form.get(), [&] {
        Screenshot(QStringLiteral("erase-under-way"));
        clicked = std::chrono::steady_clock::now();
        form->findChild<QPushButton*>(QStringLiteral("AbortComm"))->click();
    });
    Click("UploadButton");
    ExpectOnTop(watcher->seen, {LoadStr(1243), LoadStr(1007) + "\n" + LoadStr(1115)});
    ASSERT_EQ(watcher->seen.size(), 2u);
    const auto latency = watcher->seen[1].shownAt - clicked;
    std::cout << "\"Interrompere\" to its message on top during an 8 s slot erase: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(latency).count() << " ms\n";
    EXPECT_LT(latency, std::chrono::seconds(2)) << "the erase's 8 s were waited for";
}

TEST_F(WindowManager, TheOverwriteQuestionOfTheSaveDialogIsOnTopOfIt) {
    Start({"--set", "slots=1,2"});
    InstallOpenFileDialog();
    const auto target = settings.Root() / "saved.DWL";
    std::ofstream(target, std::ios::binary) << "old";
    ActInFileDialog([&target](QWidget& dialog) {
        dialog.findChild<QLineEdit*>(QStringLiteral("FileName"))
            ->setText(QString::fromStdString(target.string()));
    });
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    Click("DownloadButton");
    SetFileDialogRunner({});
    ExpectOnTop(watcher->seen, {LoadStr(721)});
    EXPECT_EQ(std::filesystem::file_size(target), sim->slotImage(2).size());
}

} // namespace
