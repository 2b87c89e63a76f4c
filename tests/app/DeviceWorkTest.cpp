// The main window while the device works: every control drawn disabled, the work named in the status bar, the
// wait cursor over the main window, the window painting all along, and "Interrompere" ending even a slot
// erase at once.

#include "app/MainForm.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTimer>
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <iostream>

#include "base/StringTable.h"
#include "settings/AppRegistry.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

std::string Str(int id) {
    return LoadStr(id);
}

// Records when each box came up.
class TimedMessageDisplay : public ScriptedMessageDisplay {
public:
    int Show(const MessageBoxRequest& box) override {
        shownAt.push_back(SteadyClock::now());
        return ScriptedMessageDisplay::Show(box);
    }
    std::vector<SteadyClock::time_point> shownAt;
};

// What the window showed while the device worked, looked at every 20 ms.
struct Watch {
    int ticks = 0;    // looks while the work was named in the status bar
    bool held = true; // every control drawn disabled at each look
    bool waitCursor = true;
};

class DeviceWork : public ::testing::Test {
protected:
    void Start(const std::vector<std::string>& simArgs) {
        sim = std::make_unique<trvtest::SimProcess>(simArgs);
        CAppRegistry registry;
        registry.EnsureString("Ports", "COM1", sim->ptyPath());
        registry.WriteString("Ports", "COM1", sim->ptyPath());
        form = std::make_unique<TMainForm>();
        form->show();
        Click("LinkButton");
        Click("ReadStatusButton");
        ASSERT_TRUE(Get<QWidget>("DownloadButton")->isEnabled()) << "link or inspection failed";
    }
    template <typename T> T* Get(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(const char* name) const { Get<QAbstractButton>(name)->click(); }

    // Every control of the main window that takes input, and every menu command.
    std::vector<QObject*> Controls() const {
        std::vector<QObject*> controls;
        for (QWidget* widget : form->findChildren<QWidget*>()) {
            const auto* field = qobject_cast<QLineEdit*>(widget);
            if ((qobject_cast<QAbstractButton*>(widget) || qobject_cast<QComboBox*>(widget) ||
                 (field != nullptr && !field->isReadOnly())) &&
                widget->window() == form.get()) {
                controls.push_back(widget);
            }
        }
        for (QAction* action : form->findChildren<QAction*>(Qt::FindDirectChildrenOnly)) {
            controls.push_back(action);
        }
        return controls;
    }
    static bool IsEnabled(QObject* control) {
        if (auto* action = qobject_cast<QAction*>(control)) {
            return action->isEnabled();
        }
        return static_cast<QWidget*>(control)->isEnabled();
    }

    // Watches the window while `statusText` is in the status bar. With TRV_SCREENSHOT_DIR set, a picture of
    // the window meanwhile goes there as `picture`.png, for a person to look at.
    void WatchWhile(const std::string& statusText, const QString& picture, Watch& watch) {
        auto* timer = new QTimer(form.get());
        QObject::connect(timer, &QTimer::timeout, form.get(), [this, statusText, picture, &watch] {
            if (form->findChild<QStatusBar*>()->currentMessage().toStdString() != statusText) {
                return;
            }
            if (++watch.ticks == 5 && qEnvironmentVariableIsSet("TRV_SCREENSHOT_DIR")) {
                form->grab().save(qEnvironmentVariable("TRV_SCREENSHOT_DIR") + QLatin1Char('/') + picture +
                                  QStringLiteral(".png"));
            }
            for (QObject* control : Controls()) {
                watch.held = watch.held && !IsEnabled(control);
            }
            watch.waitCursor = watch.waitCursor && form->cursor().shape() == Qt::WaitCursor &&
                               QApplication::overrideCursor() == nullptr;
        });
        timer->start(20);
    }

    CTempFolder settings{CTempFolder::Settings};
    TimedMessageDisplay boxes;
    ScriptedFileDialog files;
    std::unique_ptr<trvtest::SimProcess> sim;
    std::unique_ptr<TMainForm> form;
};

TEST_F(DeviceWork, CommandsAreDrawnDisabledAndTheWorkIsNamedWhileTheDeviceWorks) {
    const struct {
        const char* name;
        const char* fault;
        const char* choice; // a radio button to check first, or none
        const char* command;
        int answer;
        int statusText;
    } cases[] = {
        {"inspection", "ReadSlotStatus#2:delay=800", nullptr, "ReadStatusButton", 0, 1112},
        {"delete", "DeleteSlot:delay=800", "RbDelMod1", "DeleteButton", MessageButton::Yes, 1113},
        {"device language", "SetLanguage:delay=800", nullptr, "SetLangButton", MessageButton::Yes, 1114},
        {"device erase", "BeginProgramming:delay=800", nullptr, "EraseTrvButton", MessageButton::Ok, 1513},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Start({"--set", "slots=1,2", "--fault", c.fault});
        std::map<QObject*, bool> before;
        for (QObject* control : Controls()) {
            before[control] = IsEnabled(control);
        }
        if (c.choice != nullptr) {
            Get<QRadioButton>(c.choice)->setChecked(true);
            before[Get<QRadioButton>(c.choice)] = true;
        }
        if (c.answer != 0) {
            boxes.Answer({c.answer});
        }
        Watch watch;
        WatchWhile(Str(c.statusText), QString::fromLatin1(c.name).replace(QLatin1Char(' '), QLatin1Char('-')),
                   watch);
        Click(c.command);
        // The device took 800 ms: the window was looked at many times meanwhile, so it went on with its
        // events.
        EXPECT_GT(watch.ticks, 10);
        EXPECT_TRUE(watch.held);
        EXPECT_TRUE(watch.waitCursor);
        EXPECT_EQ(form->cursor().shape(), Qt::ArrowCursor);
        if (std::string(c.name) == "inspection") {
            for (const auto& [control, enabled] : before) {
                EXPECT_EQ(IsEnabled(control), enabled) << control->objectName().toStdString();
            }
        }
        form.reset();
        sim.reset();
    }
}

// The device takes seconds to erase the slot that an upload opens; "Interrompere" ends the wait at once, the
// message says that the erase may have completed, and the slot is inspected again once the link is back in
// step.
TEST_F(DeviceWork, InterrompereEndsASlotEraseAtOnce) {
    Start({"--set", "slots=1,2", "--set", "imagesize=1024", "--set", "blocksize=128", "--fault",
           "OpenSlotWrite:late=3000"});
    const auto file = settings.Root() / "upload.bin";
    std::ofstream(file, std::ios::binary) << std::string(1024, '\x11');
    files.SetNextFileName(file.string());
    Click("SelUploadFileBtn");
    Get<QRadioButton>("RbUplMod1")->setChecked(true);
    Get<QLineEdit>("DescMod1")->setText(QStringLiteral("new"));
    boxes.Answer({MessageButton::Yes});
    SteadyClock::time_point clicked;
    QTimer::singleShot(500, form.get(), [&] {
        clicked = SteadyClock::now();
        form->findChild<QPushButton*>(QStringLiteral("AbortComm"))->click();
    });
    Click("UploadButton");
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[1].text, Str(IdUserAbort) + "\n" + Str(IdEraseMayHaveCompleted));
    const auto latency = boxes.shownAt[1] - clicked;
    std::cout << "\"Interrompere\" to its message during a slot erase: "
              << std::chrono::duration_cast<std::chrono::milliseconds>(latency).count() << " ms\n";
    // Far below the erase's 3 s: the wait ended on the click.
    EXPECT_LT(latency, std::chrono::seconds(1));
    // The erase went on in the device; the window asked it again once in step.
    EXPECT_FALSE(sim->slotPresent(2));
    EXPECT_FALSE(Get<QWidget>("RbDwlMod1")->isEnabled());
    EXPECT_TRUE(Get<QWidget>("ReadStatusButton")->isEnabled());
}

} // namespace
