// Every text of every window shows whole, in every interface language: each visible label, button, check and
// radio box, group title, combo box entry and read-only field must fit its contents rectangle, measured with
// the widget's own font. Read-only fields are filled with the longest text they can be given.

#include "app/About.h"
#include "app/AutoLink.h"
#include "app/MainForm.h"
#include "app/ProgressBox.h"
#include "app/WindowMessages.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include "app/JournalWindow.h"
#include "app/VehicleDialog.h"
#include "base/MessageBoxes.h"
#include "base/ProgramFolder.h"
#include "base/QtMessageDisplay.h"
#include "base/StringTable.h"
#include "device/PalCommand.h"
#include "device/PalFamTable.h"
#include "files/FileKinds.h"
#include "files/ImageCompareDlg.h"
#include "files/OpenFileDlg.h"
#include "files/SelFile.h"
#include "files/UploadBaseCheck.h"
#include "firmware/PalInitDlg.h"
#include "language/LanguageModuleLoader.h"
#include "language/LanguageStore.h"
#include "language/SelLangDlg.h"
#include "settings/AppRegistry.h"
#include "settings/JournalQuery.h"
#include "slots/AutoLinkSchedule.h"
#include "tests/support/FakePortMonitor.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A description as long as the device keeps (16 characters), of wide letters.
constexpr char kLongDescription[] = "STAGE2 EGR DPF 4";

// The text as drawn, without mnemonic marks. Doubled ampersands are parked as \x01 first, because
// the removal of single ones would take them too: "Save && &Close" becomes "Save & Close".
QString Plain(const QString& text) {
    QString plain = text;
    return plain.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove(QLatin1Char('&'))
        .replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// horizontalAdvance measures a text as a single line, so each line is measured by itself and the
// widest one counts. An empty text gives 0.
int LinesWidth(const QFontMetrics& metrics, const QString& text) {
    int width = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    return width;
}

// Every text of `window` that does not fit, as "widget: text (needs N px, has M px)".
std::vector<std::string> ClippedTexts(QWidget* window) {
    // Layouts follow changed texts once their posted requests are handled.
    QCoreApplication::processEvents();
    // Stays empty when everything fits. The tests compare it with an empty list, so a failure
    // prints each clipped text with its sizes.
    std::vector<std::string> clipped;
    // A text that needs exactly the room it has still fits. For labels with word wrap both numbers
    // are heights, for the other widgets widths.
    const auto check = [&](QWidget* widget, const QString& text, int needed, int available) {
        if (needed > available) {
            clipped.push_back(widget->objectName().toStdString() + ": \"" + text.toStdString() +
                              "\" (needs " + std::to_string(needed) + " px, has " +
                              std::to_string(available) + " px)");
        }
    };
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        // Hidden widgets are passed over, so a test must bring up a page or panel before it calls
        // this. The inner parts of item views and combo boxes are left out as well; combo boxes
        // are measured below through their entries.
        if (!widget->isVisible() || qobject_cast<QAbstractItemView*>(widget->parentWidget()) ||
            qobject_cast<QComboBox*>(widget->parentWidget())) {
            continue;
        }
        QStyle* const style = widget->style();
        const QFontMetrics metrics = widget->fontMetrics();
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            const QString text = label->text();
            if (text.isEmpty()) {
                continue;
            }
            // A negative indent means that QLabel works it out: half the width of an "x" when the
            // label has a frame, otherwise nothing. With a frame and an "x" of 7 pixels that is 3.
            const int indent = label->indent() >= 0      ? label->indent()
                               : label->frameWidth() > 0 ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                                         : 0;
            // The indent is taken off both sides although QLabel applies it only at the edge the
            // text is aligned to, so the check is slightly stricter than the drawing.
            const QRect room = label->contentsRect().adjusted(label->margin() + indent, label->margin(),
                                                              -label->margin() - indent, -label->margin());
            // Wrapped text adapts to the width, so the height decides. heightForWidth already
            // counts margins and frame, hence the comparison with the full height and not with
            // `room`.
            if (label->wordWrap()) {
                check(label, text, label->heightForWidth(label->width()), label->height());
            } else if (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)) {
                // Markup must be laid out, or its tags would count as text. The document's own
                // margin is set to 0 because `room` already leaves out the label's margins, and
                // the fractional width is rounded up.
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(text);
                check(label, text, int(std::ceil(document.idealWidth())), room.width());
            } else {
                // Only a label with a buddy treats "&" as a mnemonic mark; without one the
                // ampersand is drawn and takes room.
                check(label, text, LinesWidth(metrics, label->buddy() ? Plain(text) : text), room.width());
            }
        } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
            if (group->title().isEmpty()) {
                continue;
            }
            // The widget's own initStyleOption is protected, so the option is filled by hand with
            // the values that decide where the style puts the title.
            QStyleOptionGroupBox option;
            option.initFrom(group);
            option.text = group->title();
            option.textAlignment = group->alignment();
            option.lineWidth = 1;
            option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
            const QRect title =
                style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
            // Only the left edge comes from the style; the width is measured, since a rectangle
            // already cut to the group would hide the clipping. Four pixels stay free at the
            // right: a title starting at 9 and 100 wide needs 109, and a group 110 wide offers
            // just 106.
            check(group, group->title(),
                  std::max(title.left(), 0) + metrics.horizontalAdvance(Plain(group->title())),
                  group->width() - 4);
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            const QString text = Plain(button->text());
            auto* tool = qobject_cast<QToolButton*>(button);
            // A tool button that shows only its icon may carry a text that is never drawn.
            if (text.isEmpty() || (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)) {
                continue;
            }
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            option.icon = button->icon();
            option.iconSize = button->iconSize();
            // The contents rectangles of check boxes and radio buttons leave out the indicator, so
            // each kind has to ask for its own.
            QStyle::SubElement contents = QStyle::SE_PushButtonContents;
            if (qobject_cast<QCheckBox*>(button)) {
                contents = QStyle::SE_CheckBoxContents;
            } else if (qobject_cast<QRadioButton*>(button)) {
                contents = QStyle::SE_RadioButtonContents;
            }
            // The style's push button rectangle is not used for tool buttons; they get their width
            // less three pixels a side.
            int room = tool ? button->width() - 6 : style->subElementRect(contents, &option, button).width();
            // Icon and text share the contents rectangle, so the icon and a gap of 4 come off: 90
            // pixels with a 16 pixel icon leave 70 for the text.
            if (!button->icon().isNull() && contents == QStyle::SE_PushButtonContents) {
                room -= button->iconSize().width() + 4;
            }
            check(button, text, metrics.horizontalAdvance(text), room);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            option.frame = combo->hasFrame();
            option.subControls = QStyle::SC_All;
            const QRect field =
                style->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
            // The drive box lists this machine's mount points, which the program does not choose.
            const int items = combo->objectName() == QLatin1String("DriveComboBox") ? 0 : combo->count();
            // Each entry is measured, not just the current one, because a later choice can put
            // another one in the field.
            for (int i = 0; i < items; ++i) {
                const int icon = combo->itemIcon(i).isNull() ? 0 : combo->iconSize().width() + 4;
                check(combo, combo->itemText(i), metrics.horizontalAdvance(combo->itemText(i)) + icon,
                      field.width() - 2);
            }
        } else if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // A field the user can type in scrolls with its text, so only read-only fields have to
            // show theirs whole.
            if (!edit->isReadOnly() || edit->text().isEmpty()) {
                continue;
            }
            QStyleOptionFrame option;
            option.initFrom(edit);
            // The style insets the contents by this width, so a field without a frame must pass 0
            // or it would seem narrower than it is.
            option.lineWidth =
                edit->hasFrame() ? style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
            const QRect contents = style->subElementRect(QStyle::SE_LineEditContents, &option, edit);
            const QMargins margins = edit->textMargins();
            // QLineEdit keeps two pixels free at either side of its text.
            check(edit, edit->text(), metrics.horizontalAdvance(edit->text()),
                  contents.width() - margins.left() - margins.right() - 4);
        } else if (auto* menuBar = qobject_cast<QMenuBar*>(widget)) {
            // Menu titles are actions and not widgets, so the loop over children does not meet
            // them. A title for which the bar has no room is not inside its rectangle and is
            // reported without sizes.
            for (QAction* action : menuBar->actions()) {
                if (action->isVisible() && !menuBar->rect().contains(menuBar->actionGeometry(action))) {
                    clipped.push_back("menu " + action->text().toStdString());
                }
            }
        }
    }
    return clipped;
}

// With TRV_SHOT_DIR set, a picture of the window as the screen shows it, frame included: LANGUAGE-NAME.png.
void Photograph(QWidget* window, const std::string& language, const char* name) {
    // Without the variable the function returns here, so ordinary runs skip the waits below.
    const QByteArray folder = qgetenv("TRV_SHOT_DIR");
    if (folder.isEmpty()) {
        return;
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
    // Being exposed does not mean that the window manager has finished the frame and its place,
    // and both are read next.
    QTest::qWait(300);
    const QRect frame = window->frameGeometry();
    // Window 0 is the whole screen: the title bar belongs to the window manager and would be
    // missing from a grab of the widget. Whatever lies above the window is photographed with it.
    QPixmap picture = window->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const QString file = QString::fromLocal8Bit(folder) + QLatin1Char('/') +
                         QString::fromStdString(language) + QLatin1Char('-') + QLatin1String(name) +
                         QStringLiteral(".png");
    EXPECT_TRUE(picture.save(file)) << file.toStdString();
}

// The language of the test: its module lies beside the program and is stored as the interface language.
class Clipping : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        const std::string code = GetParam();
        // Italian is built in and needs no module, which is why the load below is expected to
        // return an empty code for it.
        if (code != "ITA") {
            fs::copy_file(fs::path(TRV_BIN_DIR) / ("TRV2004." + code),
                          ProgramFile().replace_extension("." + code));
        }
        // Each language is one bit, from 1 to 128; the loop looks for the bit whose code is the
        // test's parameter.
        for (int flag = 1; flag < 256; flag <<= 1) {
            if (code == LanguageCode(flag)) {
                ASSERT_EQ(SetInterfaceLanguage(LanguageFlag(flag)), 0);
            }
        }
        ASSERT_EQ(LoadLanguageModule(), code == "ITA" ? "" : code);
        families.LoadFamilies();
    }
    void TearDown() override {
        // Stores flag 1 again and reloads, so that the texts of this language do not stay for the
        // next test in the same process. This runs while the temporary program folder still
        // exists.
        ASSERT_EQ(SetInterfaceLanguage(1), 0);
        LoadLanguageModule();
    }

    // The family whose name is the widest in `metrics`.
    std::pair<int, std::string> WidestFamily(const QFontMetrics& metrics) const {
        std::pair<int, std::string> widest{0, ""};
        std::string name;
        // The end of the table is the first index for which GetFamilyName does not return 0. An
        // empty table leaves number 0 with an empty name.
        for (int index = 0; families.GetFamilyName(index, name) == 0; ++index) {
            if (metrics.horizontalAdvance(QString::fromStdString(name)) >
                metrics.horizontalAdvance(QString::fromStdString(widest.second))) {
                // A name starts with its two-digit family number, so one that begins with "07"
                // gives 7. The callers need the number to set up the simulator or the firmware
                // file.
                widest = {std::stoi(name.substr(0, 2)), name};
            }
        }
        return widest;
    }

    // Runs `look` on every message box shown by `show`, then closes it.
    static void LookAtBoxes(const std::function<void()>& show,
                            const std::function<void(QMessageBox&)>& look) {
        // `show` blocks inside each modal box, so the timer does the looking from the box's own
        // event loop. Closing one box lets `show` go on to the next, which a later tick finds. The
        // result 0 stands for no button, so `show` must not depend on an answer.
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                box && box->isVisible()) {
                look(*box);
                box->done(0);
            }
        });
        timer.start(10);
        show();
    }

    CTempFolder settings{CTempFolder::Settings};
    CPalFamTable families;
};

// The last argument names each case by its language code instead of its index, so a failure reads
// as ".../DEU".
INSTANTIATE_TEST_SUITE_P(Languages, Clipping,
                         ::testing::Values("ITA", "ENU", "PTB", "CSY", "ESN", "DEU", "FRA"),
                         [](const auto& row) { return std::string(row.param); });

TEST_P(Clipping, MainWindowLinkedAndInspected) {
    ScriptedMessageDisplay boxes;
    // The widest family in the window's font: the field has the same font.
    TMainForm probe;
    // The family is a start argument of the simulator, so its name has to be chosen before the
    // window under test exists; the probe window only lends its font.
    const auto family = WidestFamily(probe.fontMetrics());
    trvtest::SimProcess sim({"--set", "slots=1,2,3,4", "--set", "family=" + std::to_string(family.first),
                             "--set", "slot2.description=" + std::string(kLongDescription), "--set",
                             "slot3.description=" + std::string(kLongDescription), "--set",
                             "slot4.description=" + std::string(kLongDescription)});
    CAppRegistry registry;
    registry.EnsureString("Ports", "COM1", sim.ptyPath());
    registry.WriteString("Ports", "COM1", sim.ptyPath());
    TMainForm form;
    form.show();
    form.LinkButtonClick();
    form.ReadStatusButtonClick();
    // Makes sure that the widest name really reached the field. With a shorter one the clipping
    // check would pass without proving anything.
    ASSERT_EQ(form.findChild<QLineEdit*>("Family")->text().toStdString(), family.second);
    Photograph(&form, GetParam(), "main");
    EXPECT_EQ(ClippedTexts(&form), std::vector<std::string>{});
}

TEST_P(Clipping, HelpMenuOpen) {
    ScriptedMessageDisplay boxes;
    TMainForm form;
    form.show();
    auto* menuBar = form.findChild<QMenuBar*>("MainMenu");
    auto* help = form.findChild<QMenu*>("MenuHelp");
    ASSERT_NE(help, nullptr);
    // Opened where the window manager has put the window, as a user's click opens it.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QTest::qWait(300);
    // Opens the menu as a popup of its own, which is why it is photographed apart from the window.
    menuBar->setActiveAction(help->menuAction());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
    Photograph(&form, GetParam(), "mainmenu");
    Photograph(help, GetParam(), "helpmenu");
    EXPECT_EQ(ClippedTexts(&form), std::vector<std::string>{});
    // A menu draws its entries itself and has no child widgets to measure, so its width is
    // compared with the text of its first entry.
    EXPECT_GE(help->width(), help->fontMetrics().horizontalAdvance(help->actions()[0]->text()));
    help->close();
}

TEST_P(Clipping, FirmwareDialogPages) {
    ScriptedMessageDisplay boxes;
    CPalCmd cmd;
    // Built only for the font of the family label, which decides the widest family and with it the
    // name of the file written below.
    TPalInitDlg probe(nullptr, cmd, families, 1234);
    const auto family = WidestFamily(probe.findChild<QLabel*>("PanelCodFam")->fontMetrics());
    char file[16];
    // Family 7 gives "f007_210.fmw". The file is in place before the dialog under test is built.
    std::snprintf(file, sizeof file, "f%03d_210.fmw", family.first);
    CTempFolder::WriteFile(settings.ProgramDir() / "TRV" / file, std::string(1024, '.'));

    auto* dialog = new TPalInitDlg(nullptr, cmd, families, 1234);
    dialog->show();
    auto* list = dialog->findChild<QComboBox*>("CbPalFam");
    list->setCurrentIndex(list->findText(QString::fromStdString(family.second)));
    // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user, so
    // the signal is sent by hand.
    emit list->activated(list->currentIndex());
    EXPECT_EQ(ClippedTexts(dialog), std::vector<std::string>{}) << "family page";
    Photograph(dialog, GetParam(), "firmware-family");
    dialog->findChild<QPushButton*>("PalCodeBtn")->click();
    // Stops the test if the button did not turn the page; the check after it would otherwise
    // measure the first page again.
    ASSERT_TRUE(dialog->findChild<QWidget*>("Panel2")->isVisible());
    Photograph(dialog, GetParam(), "firmware-confirmation");
    EXPECT_EQ(ClippedTexts(dialog), std::vector<std::string>{}) << "confirmation page";
    delete dialog;
}

TEST_P(Clipping, FileDialogInBothViewsWithThePanel) {
    ScriptedMessageDisplay boxes;
    CTempFolder::WriteFile(settings.Root() / "files" / "image.ori", "x");
    // An extended description as the Windows program wrote it, in its ANSI code page.
    CTempFolder::WriteFile(settings.ProgramDir() / "FileDesc" / "image.ori",
                           "Pi\xF9 coppia\r\nM\xFCller\r\n");
    TOpenFileDlg dialog;
    dialog.SetupTexts(
        FixFileName, {}, GetKindInfo, LoadStr(IdDeleteQuestion), LoadStr(IdOverwriteQuestion),
        {LoadStr(IdColumnName), LoadStr(IdColumnSize), LoadStr(IdColumnType), LoadStr(IdColumnDate)},
        LoadStr(IdFolderType));
    int32_t filterIndex = 0;
    std::string path = "image.ori", description;
    CRect place{-1, -1, -1, -1};
    // Asks for the description panel, so that its texts are visible and get measured.
    bool panel = true;
    int32_t view = 0;
    dialog.Setup(LoadStr(IdSaveOriginal), (settings.Root() / "files").string(), LoadStr(IdOriginalFilters),
                 filterIndex, 'W', path, description, place, &panel, &view);
    dialog.show();
    // Under a window manager the dialog takes its place and size only once it is on the screen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(ClippedTexts(&dialog), std::vector<std::string>{}) << "details";
    Photograph(&dialog, GetParam(), "file-dialog");
    // The first check saw the details view; the button switches the same open dialog to the list.
    dialog.findChild<QToolButton*>("ListBtn")->click();
    EXPECT_EQ(ClippedTexts(&dialog), std::vector<std::string>{}) << "list";
}

TEST_P(Clipping, CompareDialogWithRegions) {
    std::string original(65536, '\x11');
    std::string tuned = original;
    // Changes 16 single bytes, 0x800 apart from 0x1000 to 0x8800, so the two images differ in
    // separate places and not in one run.
    for (std::size_t at = 0x1000; at < 0x9000; at += 0x800)
        tuned[at] = '\x22';
    const auto picked = settings.Write("files/Golf 1.9 TDI originale.ori", original);
    // Only the original is handed to the dialog; this second image just lies in the same folder.
    settings.Write("files/Golf 1.9 TDI stage1.mod", tuned);
    CJournal journal(settings.Path("journal"));
    TImageCompareDlg dialog(nullptr, journal, picked);
    dialog.show();
    EXPECT_EQ(ClippedTexts(&dialog), std::vector<std::string>{});
    Photograph(&dialog, GetParam(), "compare");
}

TEST_P(Clipping, VehicleDialog) {
    CJournal journal(settings.Path("journal"));
    // Stored before the dialog is built on the same journal, so there is a vehicle on record when
    // it opens.
    journal.SetVehicle({"AB 123 CD", "WVWZZZ1JZXW000001", "123456", "Rossi, Golf blu"});
    TVehicleDialog dialog(nullptr, journal);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    EXPECT_EQ(ClippedTexts(&dialog), std::vector<std::string>{});
    Photograph(&dialog, GetParam(), "vehicle");
}

TEST_P(Clipping, LanguageDialog) {
    for (int flag = 1; flag < 256; flag <<= 1) {
        const fs::path module = ProgramFile().replace_extension(std::string(".") + LanguageCode(flag));
        // Gives each language other than flag 1 a module file beside the program. The module that
        // SetUp copied is kept, as an empty file in its place would lose its texts.
        if (flag != 1 && !fs::exists(module)) {
            CTempFolder::WriteFile(module, "");
        }
    }
    TSelLangDlg dialog;
    // All eight language bits, set before the dialog is shown so that each language is on offer
    // when the texts are measured.
    dialog.AvailableLanguages = 0xFF;
    dialog.show();
    EXPECT_EQ(ClippedTexts(&dialog), std::vector<std::string>{});
}

// The status bar as the window links by itself and loses the device: a port path as long as a stable name.
TEST_P(Clipping, AutoLinkStates) {
    ScriptedMessageDisplay boxes;
    trvtest::SimProcess sim;
    const std::string byId = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2C3D4-if00-port0";
    CAppRegistry registry;
    registry.EnsureString("Ports", "COM1", sim.ptyPath());
    registry.WriteString("Ports", "COM1", sim.ptyPath());
    CFakePortMonitor* monitor = nullptr;
    // The lambda holds a reference to the local pointer, so the factory has to be taken out again
    // before this test ends.
    TAutoLink::SetMonitorFactory([&monitor](const std::map<int, std::string>&) {
        auto fake = std::make_unique<CFakePortMonitor>();
        monitor = fake.get();
        return fake;
    });
    TMainForm form;
    form.show();
    Photograph(&form, GetParam(), "autolink-waiting");
    EXPECT_EQ(ClippedTexts(&form), std::vector<std::string>{});
    monitor->Report(true, 1, sim.ptyPath());
    // The link is made in the background after the report; the enabled status group marks its end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.GroupEnabled(TMainForm::GroupReadStatus); }, 10000));
    Photograph(&form, GetParam(), "autolink-linked");
    EXPECT_EQ(ClippedTexts(&form), std::vector<std::string>{});
    monitor->Report(false, 1, sim.ptyPath());
    ASSERT_TRUE(QTest::qWaitFor([&] { return form.findChild<QLabel*>("LabelCom")->text() == "???"; }, 10000));
    Photograph(&form, GetParam(), "autolink-unplugged");
    EXPECT_EQ(ClippedTexts(&form), std::vector<std::string>{});
    // The longest text the field shows: a stable name in the port map.
    form.findChild<QLabel*>("LinkState")->setText(QString::fromStdString(LinkLostText(255, {{255, byId}})));
    // The text was put straight into the label, so no device with such a path is needed to measure
    // it.
    EXPECT_EQ(ClippedTexts(&form), std::vector<std::string>{});
    TAutoLink::SetMonitorFactory({});
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_P(Clipping, AboutBox) {
    TAboutBox about;
    // Filled before showing, with the program title in the language under test.
    about.SetInfo("2.0c - NT/XP/2000", LoadStr(IdProgramTitle), "https://www.brumantis.example", "TRV2004");
    about.show();
    EXPECT_EQ(ClippedTexts(&about), std::vector<std::string>{});
}

TEST_P(Clipping, ProgressWindowWithEachText) {
    QObject target;
    TProgressDlg progress(nullptr, &target);
    progress.show();
    for (int text : {1106, 1505, 1107, 1108}) {
        PostWindowMessage(&progress, WM_PROGRESS_TEXT, 0, text);
        // The text arrives as a posted message; without handling events here, the check would
        // still see the text before it.
        QCoreApplication::processEvents();
        EXPECT_EQ(ClippedTexts(&progress), std::vector<std::string>{}) << text;
    }
}

// The main window while the device erases the slot of an upload: the commands drawn disabled, the work named
// in the status bar, the progress window above the window; then "Interrompere".
TEST_P(Clipping, MainWindowWhileTheDeviceWorks) {
    ScriptedMessageDisplay boxes;
    ScriptedFileDialog files;
    // The late answer to OpenSlotWrite keeps the erase going for a while, so the look 300 ms after
    // the start falls inside it. The image size matches the 1024 bytes of the file written below.
    trvtest::SimProcess sim(
        {"--set", "slots=1", "--set", "imagesize=1024", "--fault", "OpenSlotWrite:late=1500"});
    CAppRegistry registry;
    registry.EnsureString("Ports", "COM1", sim.ptyPath());
    registry.WriteString("Ports", "COM1", sim.ptyPath());
    TMainForm form;
    form.show();
    form.LinkButtonClick();
    form.ReadStatusButtonClick();
    const auto file = settings.Root() / "upload.bin";
    CTempFolder::WriteFile(file, std::string(1024, '\x11'));
    files.SetNextFileName(file.string());
    form.SelUploadFileBtnClick();
    form.findChild<QRadioButton*>("RbUplMod1")->setChecked(true);
    form.findChild<QLineEdit*>("DescMod1")->setText(QString::fromLatin1(kLongDescription));
    // The answer is queued before the upload starts, because the confirmation comes up inside
    // UploadButtonClick.
    boxes.Answer({MessageButton::Yes});
    std::vector<std::string> clipped;
    bool looked = false;
    // Runs from the events handled during UploadButtonClick. It stores what it finds in locals
    // that are checked after the call, and its last step presses the abort button so that the
    // upload ends early.
    QTimer::singleShot(300, &form, [&] {
        QWidget* progress = form.findChild<QWidget*>("ProgressDlg");
        // True only if the progress window is up and the upload commands are disabled at this
        // moment; otherwise the clipping result would describe some other state.
        looked = progress != nullptr && progress->isVisible() && !form.GroupEnabled(TMainForm::GroupUpload);
        Photograph(&form, GetParam(), "device-work");
        clipped = ClippedTexts(&form);
        if (progress != nullptr) {
            const auto found = ClippedTexts(progress);
            clipped.insert(clipped.end(), found.begin(), found.end());
            progress->findChild<QPushButton*>("AbortComm")->click();
        }
    });
    form.UploadButtonClick();
    EXPECT_TRUE(looked) << "the erase was over before the window was looked at";
    EXPECT_EQ(clipped, std::vector<std::string>{});
}

// A box's caption must fit its title bar, where the window manager puts it beside its buttons.
TEST_P(Clipping, MessageBoxOfEachKind) {
    CQtMessageDisplay display;
    // Real Qt boxes are needed here, since a scripted display would give nothing to measure. The
    // display is a local object, so it is unset again before the test ends.
    SetMessageDisplay(&display);
    std::vector<std::string> clipped;
    int shown = 0;
    const auto look = [&](QMessageBox& box) {
        Photograph(&box, GetParam(), ("box-" + std::to_string(++shown)).c_str());
        const auto found = ClippedTexts(&box);
        clipped.insert(clipped.end(), found.begin(), found.end());
        QFont title = box.font();
        title.setBold(true);
        // The title bar is not drawn by Qt and cannot be measured, so its needs are estimated: the
        // caption in bold plus 120 pixels for the buttons beside it. A caption of 200 pixels asks
        // for a box at least 320 wide.
        const int needed = QFontMetrics(title).horizontalAdvance(box.windowTitle()) + 120;
        if (box.width() < needed) {
            clipped.push_back("caption " + box.windowTitle().toStdString() + " of \"" +
                              box.text().toStdString() + "\" (needs " + std::to_string(needed) + " px, has " +
                              std::to_string(box.width()) + " px)");
        }
    };
    LookAtBoxes(
        [] {
            MessageById(IdOperationCompleted, MessageKind::Information, ButtonSet::Ok);
            MessageById(IdConfirmDeleteData, MessageKind::Question, ButtonSet::YesNo);
            MessageById(IdSelectFileFirst, MessageKind::Warning, ButtonSet::Ok);
            MessageById(IdDeviceNotConnected, MessageKind::Error, ButtonSet::Ok);
            AskBeforeDestroyingById(IdConfirmEraseAll, ButtonSet::OkCancel);
            AskBeforeDestroyingById(IdDiscardReadImage, ButtonSet::YesNo);
            CPalCmd().ShowDeviceError(1, ButtonSet::Ok);
            // Only the original file is filled in, with a long path, so that the warning built
            // from it is a wide one.
            UploadBaseCheck otherCar;
            otherCar.originalFile = "/home/officina/clienti/Golf 1.9 TDI/originale.ori";
            AskBeforeDestroyingByText(UploadBaseWarning(otherCar) + "\n\n" + LoadStr(IdUploadAnyway),
                                      ButtonSet::YesNo);
            AskBeforeDestroyingByText(JournalDeleteQuestion("2025-12-18T05:28:10.000Z", 1234),
                                      ButtonSet::YesNo);
        },
        look);
    SetMessageDisplay(nullptr);
    EXPECT_EQ(clipped, std::vector<std::string>{});
}

} // namespace

TEST_P(Clipping, JournalWindowWithAnEntryShown) {
    CJournal journal(settings.Path("journal"));
    JournalEntry entry;
    entry.start = "2026-12-18T05:28:10.000Z";
    entry.operation = JournalOperations::Upload;
    entry.slot = 2;
    entry.port = "COM1";
    entry.file = "/home/officina/clienti/Golf 1.9 TDI/stage1.mod";
    entry.fileSha256 = std::string(64, 'a');
    entry.text = std::string(kLongDescription);
    entry.operatorName = "mario";
    ASSERT_TRUE(journal.Append(entry));
    // The same entry is changed and appended again: slot, port and file stay, while operation,
    // result and message differ. The journal thus holds one entry without an error message and one
    // with the text of a link timeout.
    entry.operation = JournalOperations::Download;
    entry.result = 258;
    entry.message = LoadStr(IdOfLinkError(CPalCmd::LinkTimeout));
    ASSERT_TRUE(journal.Append(entry));
    TJournalWindow window(nullptr, journal);
    // Dates with their whole year in the date boxes, the widest a day of the locale can be.
    window.findChild<QDateEdit*>("Since")->setDate(QDate(2025, 12, 28));
    // Together the two dates also enclose the day of both entries, 18 December 2026.
    window.findChild<QDateEdit*>("Until")->setDate(QDate(2026, 12, 28));
    window.show();
    Photograph(&window, GetParam(), "journal");
    EXPECT_EQ(ClippedTexts(&window), std::vector<std::string>{});
}
