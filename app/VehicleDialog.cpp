/*
 * Fills a form with the journal's vehicle data and writes it back when confirmed. The constructor
 * reads the journal, accept() stores the trimmed fields before closing, and cancelling leaves the
 * journal as it was. The dialog holds only a reference, so the journal must outlive it.
 */
#include "app/VehicleDialog.h"

#include "settings/Journal.h"
#include "ui_VehicleDialog.h"

TVehicleDialog::TVehicleDialog(QWidget* parent, CJournal& programJournal)
    : QDialog(parent), ui(std::make_unique<Ui::TVehicleDialog>()), journal(programJournal) {
    ui->setupUi(this);
    const JournalVehicle vehicle = journal.Vehicle();
    ui->Plate->setText(QString::fromStdString(vehicle.plate));
    ui->Vin->setText(QString::fromStdString(vehicle.vin));
    ui->Km->setText(QString::fromStdString(vehicle.km));
    ui->Customer->setText(QString::fromStdString(vehicle.customer));
    connect(ui->Buttons, &QDialogButtonBox::accepted, this, &TVehicleDialog::accept);
    connect(ui->Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

TVehicleDialog::~TVehicleDialog() = default;

void TVehicleDialog::accept() {
    const auto text = [](const QLineEdit* edit) { return edit->text().trimmed().toStdString(); };
    // The values are passed by position, so their order matters.
    journal.SetVehicle({text(ui->Plate), text(ui->Vin), text(ui->Km), text(ui->Customer)});
    QDialog::accept();
}

void ShowVehicleDialog(QWidget* parent) {
    TVehicleDialog dialog(parent, ProgramJournal());
    dialog.exec();
}
