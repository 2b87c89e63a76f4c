#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>

namespace Ui {
class TImageCompareDlg;
}
class CJournal;

// "Confronta" of the file dialog: the file picked against another one (a file last read from a slot, a file
// of the same folder, or a name typed), with the verdict and the regions that differ.
class TImageCompareDlg : public QDialog {
    Q_OBJECT

public:
    TImageCompareDlg(QWidget* parent, const CJournal& journal, const std::filesystem::path& picked);
    ~TImageCompareDlg() override;

    void CompareClick();

private:
    std::unique_ptr<Ui::TImageCompareDlg> ui;
    std::filesystem::path picked;
};
