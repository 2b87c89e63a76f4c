#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TVehicleDialog;
}
class CJournal;

// "Dati del veicolo": plate, VIN, km and customer reference of the car on the bench, which the journal writes
// into the entries of reads and writes until the next link.
class TVehicleDialog : public QDialog {
    Q_OBJECT

public:
    TVehicleDialog(QWidget* parent, CJournal& journal);
    ~TVehicleDialog() override;

    void accept() override;

private:
    std::unique_ptr<Ui::TVehicleDialog> ui;
    CJournal& journal;
};

// Opens the dialog for the program's journal over `parent`.
void ShowVehicleDialog(QWidget* parent);
