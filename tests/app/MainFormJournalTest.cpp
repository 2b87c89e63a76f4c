/*
 * Runs the main window's operations against a simulated device and checks the journal entries,
 * questions and support bundle that come of them. Scripted answers and file names are queued
 * before the click that needs them, because the click runs the operation and its boxes before it
 * returns. The tests link first, and those that move images also read the status before choosing a
 * slot. Results are then read from outside the window: from the journal on disk, the simulator's
 * slots, the boxes shown and the files written.
 */
#include "app/MainForm.h"
#include "app/SupportBundleSave.h"
#include "app/VehicleDialog.h"

#include "base/Sha256Hex.h"
#include "base/StringTable.h"
#include "settings/AppRegistry.h"
#include "settings/Journal.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedFileDialog.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"
#include "tests/support/ZipMembers.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

std::string FileSha256(const std::filesystem::path& file) {
    const std::string bytes = CTempFolder::ReadFile(file);
    return Sha256Hex(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

// The main window against trvsim on COM1, with boxes and file choices answered by a script, and the journal
// in the test's own data folder.
class MainFormJournal : public ::testing::Test {
protected:
    // The port has to be stored before the form is built, so that the window finds COM1 leading to
    // the simulator's terminal.
    void SetUp() override {
        CAppRegistry registry;
        registry.EnsureString("Ports", "COM1", sim.ptyPath());
        registry.WriteString("Ports", "COM1", sim.ptyPath());
        form = std::make_unique<TMainForm>();
        form->show();
    }
    template <typename T> T* Get(const char* name) const {
        T* widget = form->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    void Click(const char* name) const { Get<QAbstractButton>(name)->click(); }
    void Check(const char* radio) const { Get<QRadioButton>(radio)->setChecked(true); }

    // Needs a linked and inspected device. The fatal check ends only this helper; the calling test
    // goes on.
    void DownloadOriginal() {
        Check("RbDwlOri");
        files.SetNextFileName(golf.string());
        Click("DownloadButton");
        ASSERT_TRUE(std::filesystem::exists(golf));
    }
    // The answers are used in the order in which the boxes come up. The second modified image is
    // slot 3 in the journal and in the simulator.
    void Upload(const std::filesystem::path& file, std::initializer_list<int> answers) {
        files.SetNextFileName(file.string());
        Click("SelUploadFileBtn");
        Check("RbUplMod2");
        Get<QLineEdit>("DescMod2")->setText("stage 1");
        boxes.Answer(answers);
        Click("UploadButton");
    }
    // Opens the journal folder afresh on each call, so it sees what was really written to disk and
    // not what the window holds in memory.
    std::vector<JournalEntry> Entries() const {
        return CJournal(settings.DataHome() / "BRUMANTIS" / "TRV2004" / "Journal").ReadAll();
    }

    // Declaration order matters: the file path below is built from this folder, and the form,
    // declared after the simulator, is destroyed before it.
    CTempFolder settings{CTempFolder::Settings};
    ScriptedMessageDisplay boxes;
    ScriptedFileDialog files;
    trvtest::SimProcess sim;
    std::unique_ptr<TMainForm> form;
    const std::filesystem::path golf = settings.Path("golf.ori");
};

} // namespace

TEST_F(MainFormJournal, EveryOperationWritesItsEntry) {
    Click("LinkButton");
    {
        // Entered after linking, since a link clears the vehicle. The dialog is accepted without
        // being shown. The outer spaces of the plate are trimmed and the inner ones kept, giving
        // "AB 123 CD".
        TVehicleDialog vehicle(form.get(), ProgramJournal());
        vehicle.findChild<QLineEdit*>("Plate")->setText(" AB 123 CD ");
        vehicle.findChild<QLineEdit*>("Customer")->setText("Rossi");
        vehicle.accept();
    }
    Click("ReadStatusButton");
    DownloadOriginal();
    // One answer is enough: the file was just read from this device, so no question about another
    // car follows.
    Upload(golf, {MessageButton::Yes});
    Check("RbDelMod2");
    boxes.Answer({MessageButton::Yes});
    Click("DeleteButton");
    Get<QComboBox>("CbLanguage")->setCurrentIndex(1);
    boxes.Answer({MessageButton::Yes});
    Click("SetLangButton");
    // A second link gets its own entry and clears the vehicle, which the last check of this test
    // relies on.
    Click("LinkButton");
    boxes.Answer({MessageButton::Ok});
    Click("EraseTrvButton");

    const std::vector<JournalEntry> entries = Entries();
    std::vector<std::string> operations;
    for (const JournalEntry& entry : entries) {
        operations.push_back(entry.operation);
        EXPECT_EQ(entry.result, 0) << entry.operation << ": " << entry.message;
        EXPECT_EQ(entry.port, "COM1") << entry.operation;
    }
    // The status button was clicked once, yet there are three inspections: the window inspects
    // again by itself after the upload and after the delete. The check is fatal because the fixed
    // indexes below depend on this exact order.
    ASSERT_EQ(operations, (std::vector<std::string>{"link", "inspection", "download", "upload", "inspection",
                                                    "delete", "inspection", "language", "link", "erase"}));
    const JournalEntry& download = entries[2];
    EXPECT_EQ(download.slot, 1);
    EXPECT_EQ(download.file, golf.string());
    EXPECT_EQ(download.fileSha256, FileSha256(golf));
    // The downloaded file holds the slot's data unchanged, so both hashes agree.
    EXPECT_EQ(download.dataSha256, download.fileSha256);
    EXPECT_EQ(download.family, "1");
    const JournalEntry& upload = entries[3];
    EXPECT_EQ(upload.slot, 3);
    EXPECT_EQ(upload.text, "stage 1");
    EXPECT_EQ(upload.fileSha256, download.fileSha256);
    EXPECT_EQ(entries[5].slot, 3);
    // The vehicle goes with the read and the write, and a new link forgets it.
    for (const JournalEntry* entry : {&download, &upload}) {
        EXPECT_EQ(entry->plate, "AB 123 CD");
        EXPECT_EQ(entry->customer, "Rossi");
    }
    // This inspection ran after the vehicle was entered, yet its entry carries no plate.
    EXPECT_EQ(entries[1].plate, "");
    EXPECT_EQ(ProgramJournal().Vehicle().plate, "");
}

// A file made for another car is caught before the device erases the slot, and written only when the user
// says so.
TEST_F(MainFormJournal, AnImageOfAnotherCarIsAskedForBeforeAnyErase) {
    Click("LinkButton");
    Click("ReadStatusButton");
    DownloadOriginal();
    std::string other = CTempFolder::ReadFile(golf);
    // Makes a different image of the same size. The mask starts at 1, 8, 15 and is cut to one
    // byte, so it is zero only once in 256 positions, first at i = 73 (73 * 7 + 1 = 512), and
    // nearly every byte changes.
    for (std::size_t i = 0; i < other.size(); ++i)
        other[i] = static_cast<char>(other[i] ^ static_cast<char>(i * 7 + 1));
    const std::filesystem::path panda = settings.Write("panda.mod", other);
    // Taken here so that boxes shown by the steps above do not count.
    const std::size_t shownBefore = boxes.Shown().size();

    // Yes goes to the usual upload question and No to the warning, which is therefore the second
    // new box.
    Upload(panda, {MessageButton::Yes, MessageButton::No});
    ASSERT_EQ(boxes.Shown().size(), shownBefore + 2);
    const auto& warning = boxes.Shown()[shownBefore + 1];
    EXPECT_NE(warning.text.find(LoadStr(IdUploadOtherBase)), std::string::npos) << warning.text;
    EXPECT_NE(warning.text.find(golf.string()), std::string::npos) << warning.text;
    EXPECT_EQ(warning.defaultButton, MessageButton::No);
    EXPECT_FALSE(sim.slotPresent(3));
    // A refused upload leaves no entry, so the earlier download is still the last one.
    EXPECT_EQ(Entries().back().operation, "download");

    Upload(panda, {MessageButton::Yes, MessageButton::Yes});
    EXPECT_TRUE(sim.slotPresent(3));
    // The upload's own entry comes just before this one, because the window inspects the slots
    // after writing.
    EXPECT_EQ(Entries().back().operation, "inspection");
}

TEST_F(MainFormJournal, TheHelpMenuWritesTheSupportBundleWhereTheUserChooses) {
    Click("LinkButton");
    const QMenu* help = Get<QMenu>("MenuHelp");
    ASSERT_NE(help, nullptr);
    ASSERT_EQ(help->actions().size(), 1);
    EXPECT_EQ(help->actions()[0]->text(), "Pacchetto per l'assistenza...");

    const std::filesystem::path zip = settings.Path("per l'assistenza.zip");
    QString offered;
    // Called directly with a chooser in place of the file dialog. The chooser notes the suggested
    // name and returns a path with a space and an apostrophe in it.
    SaveSupportBundle(form.get(), [&](const QString& suggested) {
        offered = suggested;
        return QString::fromStdString(zip.string());
    });
    EXPECT_TRUE(offered.endsWith(".zip")) << offered.toStdString();
    const std::map<std::string, std::string> members = ZipMembers(CTempFolder::ReadFile(zip));
    // The entry comes from the link made at the start of the test; at() throws, and so fails the
    // test, if the member is not in the archive.
    EXPECT_NE(members.at("journal.jsonl").find(R"("op":"link")"), std::string::npos);
    EXPECT_NE(members.at("versions.txt").find("Qt: "), std::string::npos);
    EXPECT_EQ(boxes.Last().kind, MessageKind::Information);
    EXPECT_NE(boxes.Last().text.find(zip.string()), std::string::npos) << boxes.Last().text;

    // A choice not made writes nothing.
    const std::size_t shown = boxes.Shown().size();
    // An empty name means that the user cancelled, so not even a message may appear.
    SaveSupportBundle(form.get(), [](const QString&) { return QString(); });
    EXPECT_EQ(boxes.Shown().size(), shown);
}
