#pragma once

#include "settings/JournalView.h"

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

namespace Ui {
class TJournalWindow;
}
class CJournalTableModel;

// The workshop journal: its entries newest first, a search over file, descriptions, family, device and
// vehicle, filters by date, operation and result, the whole entry of the selected row, its file's folder,
// and the rows shown as CSV.
class TJournalWindow : public QDialog {
    Q_OBJECT

public:
    explicit TJournalWindow(QWidget* parent, const CJournal& journal);
    ~TJournalWindow() override;

    // Asks where the CSV goes; a file dialog unless replaced (tests). Empty: nothing is written.
    std::function<QString(const QString& suggested)> AskExportFile;

    void ExportCsvClick();
    void OpenFolderClick();
    int RowCount() const;

private:
    void ApplyFilter();
    void ShowDetail();
    const JournalEntry* SelectedEntry() const;

    std::unique_ptr<Ui::TJournalWindow> ui;
    CJournalView view;
    std::unique_ptr<CJournalTableModel> model;
};

// Opens the journal window of the program's journal over `parent`.
void ShowJournalWindow(QWidget* parent);
