// The windows as a user meets them: on an X display with a real window manager (run by under-openbox.sh),
// with the program's own message boxes and file dialog. A box must come up above every window of the program,
// the progress window that stays on top included, and take the keyboard focus, or the user faces a window
// that seems frozen while a hidden question waits for Enter.

#include "app/MainForm.h"

#include <QAbstractItemView>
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

// What the window manager offers to do with a window: its _NET_WM_ALLOWED_ACTIONS, as xprop names them.
std::string AllowedActions(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished(5000);
    return xprop.readAllStandardOutput().toStdString();
}

// The functions of a window's _MOTIF_WM_HINTS, which the window manager may offer: the second number.
constexpr unsigned MotifResize = 2, MotifMove = 4, MotifMinimize = 8, MotifClose = 32;
unsigned MotifFunctions(WId window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"),
                {QStringLiteral("-id"), QString::number(window), QStringLiteral("_MOTIF_WM_HINTS")});
    xprop.waitForFinished(5000);
    const QString out = QString::fromLatin1(xprop.readAllStandardOutput());
    const QStringList numbers = out.mid(out.indexOf(QLatin1Char('=')) + 1).split(QLatin1Char(','));
    return numbers.size() > 1 ? numbers[1].trimmed().toUInt(nullptr, 0) : 0;
}

bool Offers(const std::string& actions, const char* action) {
    return actions.find(std::string("_NET_WM_ACTION_") + action) != std::string::npos;
}

QWidget* VisibleProgressWindow() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == QLatin1String("ProgressDlg") && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

// What was seen of one message box while it was up.
struct BoxSeen {
    std::chrono::steady_clock::time_point shownAt;
    std::string text;
    bool topmost = false; // the last window of the window manager's stacking order
    bool focused = false; // the window manager's active window
    bool progressShown = false;
    bool defaultKeepsData = false; // Enter would answer No or Cancel
    std::string actions{};         // what the window manager offers to do with the box
    std::string progressActions{}; // and with the progress window, while it shows
    unsigned motifFunctions = 0;   // the functions its hints allow
    unsigned progressMotifFunctions = 0;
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
        if (QWidget* progress = VisibleProgressWindow()) {
            result.progressShown = true;
            result.progressActions = AllowedActions(progress->winId());
            result.progressMotifFunctions = MotifFunctions(progress->winId());
        }
        result.actions = AllowedActions(id);
        result.motifFunctions = MotifFunctions(id);
        const QAbstractButton* byDefault = box->defaultButton();
        result.defaultKeepsData = byDefault != nullptr && (byDefault == box->button(QMessageBox::No) ||
                                                           byDefault == box->button(QMessageBox::Cancel));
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

    // Runs `act` on the progress window as soon as the next transfer shows it.
    void ActInProgressWindow(std::function<void(QWidget&)> act) {
        auto* poll = new QTimer(form.get());
        QObject::connect(poll, &QTimer::timeout, form.get(), [poll, act] {
            if (QWidget* progress = VisibleProgressWindow()) {
                poll->deleteLater();
                poll->stop();
                act(*progress);
            }
        });
        poll->start(20);
    }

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

    // Uploads a file of `image` into Modificato #1.
    void Upload(const std::string& image) {
        ScriptedFileDialog files;
        const auto file = settings.Root() / "upload.bin";
        std::ofstream(file, std::ios::binary) << image;
        files.SetNextFileName(file.string());
        Click("SelUploadFileBtn");
        Get<QRadioButton>("RbUplMod1")->setChecked(true);
        Get<QLineEdit>("DescMod1")->setText(QStringLiteral("stage"));
        Click("UploadButton");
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
    std::string image(1024, '\0');
    for (std::size_t i = 0; i < image.size(); ++i) {
        image[i] = char(i % 251); // no run of equal bytes: every block is sent
    }
    Upload(image); // the device refuses the first verification
    Upload(image);
    ExpectOnTop(watcher->seen, {LoadStr(IdConfirmModifiedUpload), LoadStr(IdOfDeviceError(10)),
                                LoadStr(IdConfirmModifiedUpload), LoadStr(IdOperationCompleted)});
    EXPECT_TRUE(watcher->seen[1].progressShown);
    EXPECT_TRUE(watcher->seen[3].progressShown);
    EXPECT_TRUE(sim->slotPresent(2));
}

// "Interrompere" while the device takes 8 s to erase the slot of an upload: the wait ends at once and the
// message of the cancel comes up above the windows.
TEST_F(WindowManager, InterrompereDuringASlowSlotEraseBringsItsMessageOnTop) {
    Start({"--set", "slots=1", "--set", "imagesize=1024", "--set", "blocksize=128", "--fault",
           "OpenSlotWrite:late=8000"});
    std::chrono::steady_clock::time_point clicked;
    QTimer::singleShot(1500, form.get(), [&] {
        Screenshot(QStringLiteral("erase-under-way"));
        clicked = std::chrono::steady_clock::now();
        form->findChild<QPushButton*>(QStringLiteral("AbortComm"))->click();
    });
    Upload(std::string(1024, '\x11'));
    ExpectOnTop(watcher->seen, {LoadStr(IdConfirmModifiedUpload),
                                LoadStr(IdUserAbort) + "\n" + LoadStr(IdEraseMayHaveCompleted)});
    ASSERT_EQ(watcher->seen.size(), 2u);
    const auto latency = watcher->seen[1].shownAt - clicked;
    std::cout << "\"Interrompere\" to its message on top during an 8 s slot erase: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(latency).count() << " ms\n";
    EXPECT_LT(latency, std::chrono::seconds(2)) << "the erase's 8 s were waited for";
}

// The questions of the save dialog come up on top of it; Enter keeps the files.
TEST_F(WindowManager, TheDeleteAndOverwriteQuestionsOfTheSaveDialogAreOnTopOfItAndKeepTheFiles) {
    Start({"--set", "slots=1,2"});
    InstallOpenFileDialog();
    const auto target = settings.Root() / "saved.DWL";
    std::ofstream(target, std::ios::binary) << "old";
    const auto victim = settings.Root() / "victim.bin";
    std::ofstream(victim, std::ios::binary) << "keep";
    ActInFileDialog([this, &target](QWidget& dialog) {
        auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("FileName"));
        name->setText(QString::fromStdString(settings.Root().string()));
        QTest::keyClick(name, Qt::Key_Return); // a folder typed as the name opens it
        auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("FileListView"));
        const QModelIndexList found =
            list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("victim.bin"));
        EXPECT_EQ(found.size(), 1);
        if (!found.isEmpty()) {
            list->setCurrentIndex(found.front());
            QTest::keyClick(list, Qt::Key_Delete); // answered No by Enter
        }
        name->setText(QString::fromStdString(target.string()));
        QTest::keyClick(name, Qt::Key_Return); // the overwrite question, answered No by Enter
        name->setText(QString::fromStdString((target.parent_path() / "fresh.DWL").string()));
    });
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    Click("DownloadButton");
    SetFileDialogRunner({});
    ExpectOnTop(watcher->seen, {LoadStr(IdDeleteQuestion), LoadStr(IdOverwriteQuestion)});
    for (const BoxSeen& box : watcher->seen) {
        EXPECT_TRUE(box.defaultKeepsData) << box.text;
    }
    EXPECT_EQ(std::filesystem::file_size(target), 3u);
    EXPECT_TRUE(std::filesystem::exists(victim));
    EXPECT_EQ(std::filesystem::file_size(target.parent_path() / "fresh.DWL"), sim->slotImage(2).size());
}

// "Interrompere" and Esc on the progress window stop a read; the box that says so comes up on top.
TEST_F(WindowManager, TheBoxOfACancelledReadIsOnTop) {
    Start({"--set", "slots=1,2", "--set", "imagesize=262144", "--baud", "57600"});
    Get<QRadioButton>("RbDwlMod1")->setChecked(true);
    ActInProgressWindow(
        [](QWidget& progress) { progress.findChild<QAbstractButton*>("AbortComm")->click(); });
    Click("DownloadButton");
    ActInProgressWindow([](QWidget& progress) { QTest::keyClick(&progress, Qt::Key_Escape); });
    Click("DownloadButton");
    ExpectOnTop(watcher->seen, {LoadStr(IdUserAbort), LoadStr(IdUserAbort)});
}

TEST_F(WindowManager, TheBoxOfAFileOfTheWrongLengthIsOnTop) {
    Start({"--set", "slots=1", "--set", "imagesize=1024", "--set", "blocksize=128", "--set", "regionoffset=0",
           "--set", "regionlength=1024"});
    Upload(std::string(512, 'x'));
    ASSERT_FALSE(watcher->seen.empty());
    ExpectOnTop({watcher->seen.back()}, {LoadStr(IdBadFileLength)});
}

// A device without its original asks for it as soon as it is inspected.
TEST_F(WindowManager, TheNoticesOfAMissingOriginalAreOnTop) {
    for (const auto& [mcode, notice] : {std::pair{"mcode=1", 1600}, std::pair{"mcode=0", 1601}}) {
        // One main window at a time: they share the program's globals.
        watcher.reset();
        form.reset();
        Start({"--set", "slots=", "--set", mcode});
        ExpectOnTop(watcher->seen, {LoadStr(notice)});
    }
}

// Each window offers what it can do: the fixed-size main window can be minimised but neither maximised nor
// resized, the boxes and the progress window can only be moved and closed. The hints say so to every window
// manager; openbox itself offers minimising (and full screen) for every dialog whatever the hints say.
TEST_F(WindowManager, WindowsOfferOnlyWhatTheyCanDo) {
    Start({"--set", "slots=1", "--set", "imagesize=1024", "--set", "blocksize=128", "--fault",
           "CloseSlotWrite#1:error=10"});
    const std::string main = AllowedActions(form->winId());
    EXPECT_TRUE(Offers(main, "MINIMIZE")) << main;
    EXPECT_TRUE(Offers(main, "CLOSE")) << main;
    EXPECT_EQ(MotifFunctions(form->winId()), MotifMove | MotifResize | MotifMinimize | MotifClose);

    Upload(std::string(1024, '\x5a'));
    ASSERT_EQ(watcher->seen.size(), 2u);
    ASSERT_TRUE(watcher->seen[1].progressShown);
    for (const std::string& actions :
         {main, watcher->seen[0].actions, watcher->seen[1].actions, watcher->seen[1].progressActions}) {
        EXPECT_FALSE(Offers(actions, "MAXIMIZE_HORZ")) << actions;
        EXPECT_FALSE(Offers(actions, "MAXIMIZE_VERT")) << actions;
        EXPECT_FALSE(Offers(actions, "RESIZE")) << actions;
    }
    for (const BoxSeen& box : watcher->seen) {
        EXPECT_EQ(box.motifFunctions, MotifMove | MotifResize | MotifClose) << box.text;
    }
    EXPECT_EQ(watcher->seen[1].progressMotifFunctions, MotifMove | MotifResize | MotifClose);
}

} // namespace
