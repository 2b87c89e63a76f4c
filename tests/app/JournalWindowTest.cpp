/*
 * Drives the journal window over a real journal of three entries in a temporary folder and checks
 * what its table, detail, filters, export and deletion make of them. Each test builds its own
 * window after the entries are written, then sets the window's child widgets by object name and
 * reads the result from the table model, the exported file or the journal itself. Tests that
 * change the default locale do so before building the window and set it back to C at the end,
 * since that setting is shared by the whole process.
 */
#include "app/JournalWindow.h"

#include "settings/JournalSettings.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

class JournalWindowTest : public ::testing::Test {
protected:
    // Writes entries for 10, 11 and 12 December 2026, oldest first: a download from slot 1, an
    // upload to slot 2 and a delete of slot 3, with files "golf 0" to "golf 2". A failed append is
    // fatal here, so the test body does not run.
    void SetUp() override {
        const char* operations[] = {JournalOperations::Download, JournalOperations::Upload,
                                    JournalOperations::Delete};
        for (int i = 0; i < 3; ++i) {
            JournalEntry entry;
            entry.start = "2026-12-1" + std::to_string(i) + "T10:00:00.000Z";
            entry.operation = operations[i];
            entry.slot = 1 + i;
            entry.file = "/officina/golf " + std::to_string(i) + ".ori";
            // Only the delete has a nonzero result, which lets the outcome filter single it out.
            entry.result = i == 2 ? 258 : 0;
            ASSERT_TRUE(journal.Append(entry));
        }
    }
    // The row counts what the window shows, after sorting and filtering, not the order in which
    // entries were appended.
    QString Cell(const TJournalWindow& window, int row, int column) const {
        const QTableView* table = window.findChild<QTableView*>("Table");
        return table->model()->index(row, column).data().toString();
    }

    // Must stay above the journal, whose path is taken from it during construction.
    CTempFolder temp{CTempFolder::Settings};
    CJournal journal{temp.Path("journal")};
};

} // namespace

TEST_F(JournalWindowTest, NewestFirstAndFilteredAsTheUserTypes) {
    TJournalWindow window(nullptr, journal);
    ASSERT_EQ(window.RowCount(), 3);
    EXPECT_EQ(Cell(window, 0, 4), "/officina/golf 2.ori");

    // Upper case on purpose: the file is named "golf 1", so the search has to ignore case.
    window.findChild<QLineEdit*>("Search")->setText("GOLF 1");
    ASSERT_EQ(window.RowCount(), 1);
    EXPECT_EQ(Cell(window, 0, 4), "/officina/golf 1.ori");

    // Cleared so that the outcome alone narrows the rows.
    window.findChild<QLineEdit*>("Search")->clear();
    window.findChild<QComboBox*>("Outcome")->setCurrentIndex(2);
    ASSERT_EQ(window.RowCount(), 1);
    EXPECT_EQ(Cell(window, 0, 1), "Cancellazione");

    window.findChild<QComboBox*>("Outcome")->setCurrentIndex(0);
    auto* operation = window.findChild<QComboBox*>("Operation");
    // Chosen by the item's data, which does not depend on the translated label or its position.
    operation->setCurrentIndex(operation->findData(QStringLiteral("download")));
    EXPECT_EQ(window.RowCount(), 1);
}

TEST_F(JournalWindowTest, TheSelectedEntryShowsWhole) {
    TJournalWindow window(nullptr, journal);
    auto* table = window.findChild<QTableView*>("Table");
    // Row 1 is the upload, the middle entry. Making it current is what fills the detail box.
    table->setCurrentIndex(table->model()->index(1, 0));
    const QString detail = window.findChild<QPlainTextEdit*>("Detail")->toPlainText();
    EXPECT_TRUE(detail.contains("/officina/golf 1.ori")) << detail.toStdString();
    EXPECT_TRUE(detail.contains("Scrittura")) << detail.toStdString();
    // The slot by the name the main window gives it, in the table as in the detail.
    EXPECT_TRUE(detail.contains("Slot: Modificato #1\n")) << detail.toStdString();
    EXPECT_EQ(Cell(window, 1, 2), "Modificato #1");
}

TEST_F(JournalWindowTest, DatesShowTheWholeYear) {
    for (const QLocale::Language language :
         {QLocale::Italian, QLocale::German, QLocale::Czech, QLocale::English}) {
        QLocale::setDefault(QLocale(language));
        TJournalWindow window(nullptr, journal);
        for (const char* name : {"Since", "Until", "DeleteDate"}) {
            auto* date = window.findChild<QDateEdit*>(name);
            // A short date format with a two-digit year would show "25" and fail the check below.
            date->setDate(QDate(2025, 3, 4));
            EXPECT_TRUE(date->text().contains("2025")) << name << " " << date->text().toStdString();
        }
    }
    QLocale::setDefault(QLocale(QLocale::C));
}

TEST_F(JournalWindowTest, ExportWritesTheRowsShownForTheLocale) {
    for (const bool german : {false, true}) {
        QLocale::setDefault(german ? QLocale(QLocale::German, QLocale::Germany) : QLocale(QLocale::C));
        TJournalWindow window(nullptr, journal);
        // Leaves only the download, so the file must hold "Lettura" and no "golf 1": the export
        // follows the filter, not the whole journal.
        window.findChild<QLineEdit*>("Search")->setText("golf 0");
        const std::filesystem::path file = temp.Path(german ? "de.csv" : "c.csv");
        // Stands in for the file dialog, which would otherwise wait for a user.
        window.AskExportFile = [&](const QString&) { return QString::fromStdString(file.string()); };
        window.ExportCsvClick();
        const std::string csv = CTempFolder::ReadFile(file);
        // Checked both ways: the byte order mark must be there for German and absent for C.
        EXPECT_EQ(csv.starts_with("\xEF\xBB\xBF"), german);
        EXPECT_NE(csv.find(german ? ";Lettura;" : ",Lettura,"), std::string::npos) << csv;
        EXPECT_EQ(csv.find("golf 1"), std::string::npos);
    }
    QLocale::setDefault(QLocale(QLocale::C));
}

TEST_F(JournalWindowTest, OldEntriesGoAfterAQuestionAndTheMonthsKeptAreStored) {
    ScriptedMessageDisplay boxes;
    TJournalWindow window(nullptr, journal);
    // The limit itself is kept: the entries of the 10th and 11th are earlier and go, the one of
    // the 12th stays. Hence the 2 in the question and the single row left after Yes.
    window.findChild<QDateEdit*>("DeleteDate")->setDate(QDate(2026, 12, 12));
    boxes.Answer({MessageButton::No});
    window.DeleteBeforeClick();
    EXPECT_EQ(boxes.Last().defaultButton, MessageButton::No);
    EXPECT_NE(boxes.Last().text.find(": 2"), std::string::npos) << boxes.Last().text;
    EXPECT_EQ(journal.ReadAll().size(), 3u);

    boxes.Answer({MessageButton::Yes});
    window.DeleteBeforeClick();
    EXPECT_EQ(window.RowCount(), 1);
    EXPECT_EQ(journal.ReadAll().size(), 1u);

    window.findChild<QSpinBox*>("KeepMonths")->setValue(18);
    // The new value must reach both the journal object in use and the stored settings.
    EXPECT_EQ(journal.KeepMonths, 18);
    EXPECT_EQ(LoadJournalKeepMonths(), 18);
}
