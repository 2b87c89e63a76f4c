#pragma once

#include "settings/JournalView.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TJournalWindow;
}
class CJournalTableModel;

// The workshop journal: its entries newest first, a search over file, descriptions, family, device and
// vehicle, filters by date, operation and result, the whole entry of the selected row, its file's folder,
// the rows shown as CSV, and how long entries are kept.
class TJournalWindow : public QDialog {
    Q_OBJECT

public:
    explicit TJournalWindow(QWidget* parent, CJournal& journal);
    ~TJournalWindow() override;

    // Asks where the CSV goes; a file dialog unless replaced (tests). Empty: nothing is written.
    std::function<QString(const QString& suggested)> AskExportFile;

    void ExportCsvClick();
    void OpenFolderClick();
    void DeleteBeforeClick();
    int RowCount() const;

private:
    void Reload();
    void KeepMonthsChanged(int months);
    void ApplyFilter();
    void ShowDetail();
    std::optional<JournalEntry> SelectedEntry() const;

    std::unique_ptr<Ui::TJournalWindow> ui;
    CJournal& journal;
    CJournalView view;
    std::unique_ptr<CJournalTableModel> model;
};

// Opens the journal window of the program's journal over `parent`.
void ShowJournalWindow(QWidget* parent);
