#include "firmware/PalInitDlg.h"

#include "device/PalCommand.h"
#include "device/PalFamTable.h"
#include "tests/app/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempSettings.h"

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
    ~PalInitDlgTest() override { delete dlg; }

    // Firmware files in TRV/ of the temporary program folder; each begins with its name.
    void AddFiles(std::initializer_list<FirmwareFile> files) {
        for (const auto& file : files) {
            std::string content(file.name);
            content.resize(file.size, '.');
            CTempSettings::Write(settings.ProgramDir() / "TRV" / file.name, content);
        }
    }

    void Open(int family, int version, char variant = '0', int programmingCode = 0) {
        dlg = new TPalInitDlg(nullptr, cmd, families, 1234);
        dlg->FamilyNumber = family;
        dlg->FirmwareVersion = version;
        dlg->ProgrammingCode = programmingCode;
        dlg->FirmwareVariant = variant;
        dlg->Wait = [this](int ms) { waits.push_back(ms); };
        dlg->show();
    }

    template <typename T> T* Child(const char* name) {
        T* child = dlg->findChild<T*>(name);
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    QComboBox* Families() { return Child<QComboBox>("CbPalFam"); }
    QComboBox* Files() { return Child<QComboBox>("CbFileFWName"); }
    QPushButton* ProgramButton() { return Child<QPushButton>("PalCodeBtn"); }
    bool Shown(const char* name) { return Child<QWidget>(name)->isVisibleTo(dlg); }
    QString Text(const char* name) { return Child<QLabel>(name)->text(); }

    // Chooses a family as the user does, by its number.
    void ChooseFamily(int number) {
        const int index =
            Families()->findText(QString("%1 - ").arg(number, 2, 10, QChar('0')), Qt::MatchStartsWith);
        ASSERT_GE(index, 0) << number;
        Families()->setCurrentIndex(index);
        emit Families()->activated(index);
    }

    CTempSettings settings;
    ScriptedMessageDisplay messages;
    CPalFamTable families;
    CPalCmd cmd;
    QPointer<TPalInitDlg> dlg;
    std::vector<int> waits;
};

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
        delete dlg;
    }
}

TEST_F(PalInitDlgTest, UncodedDeviceChoosesTheFamily) {
    AddFiles({{"F014_210.FMW", 2048}});
    Open(0, 100);
    EXPECT_TRUE(Families()->isEnabled());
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
    struct Case {
        const char* what;
        int family;
        const char* size;
    };
    AddFiles({{"F001_106.FMW", 2500}, {"F002_100.FMW", 0}, {"F014_210.FMW", 2048}, {"F015_abc.FMW", 1024}});
    for (const Case c : {Case{"no file", 3, ""}, Case{"cut last block", 1, "2500"},
                         Case{"empty file", 2, "0"}, Case{"name without version", 15, ""}}) {
        Open(0, 100);
        ChooseFamily(14);
        ASSERT_TRUE(ProgramButton()->isEnabled());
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
    ProgramButton()->click();
    EXPECT_FALSE(Shown("Panel1"));
    EXPECT_TRUE(Shown("Panel2"));
    EXPECT_EQ(Text("PanelCodFam"), "13 - Ford Tdi 28F200 - Delphi Tdci");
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
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(dlg.isNull()) << esc;
    }
}

} // namespace
