/*
 * Shows a picked file against a second one and lets the user change the second. The constructor
 * fills the list from CompareCandidates and, if it has an entry, compares at once. CompareClick
 * resolves the box's text to a path and splits the text that CompareImageFiles returns between the
 * verdict label and the regions box.
 */
#include "files/ImageCompareDlg.h"

#include "files/ImageCompare.h"
#include "ui_ImageCompareDlg.h"

#include <QFontDatabase>

TImageCompareDlg::TImageCompareDlg(QWidget* parent, const CJournal& journal,
                                   const std::filesystem::path& pickedFile)
    : QDialog(parent), ui(std::make_unique<Ui::TImageCompareDlg>()), picked(pickedFile) {
    ui->setupUi(this);
    ui->FirstFile->setText(QString::fromStdString(picked.string()));
    for (const CompareCandidate& candidate : CompareCandidates(journal, picked.parent_path(), picked))
        ui->SecondFile->addItem(QString::fromStdString(candidate.label),
                                QString::fromStdString(candidate.path));
    ui->Regions->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    connect(ui->CompareButton, &QPushButton::clicked, this, &TImageCompareDlg::CompareClick);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    if (ui->SecondFile->count() > 0)
        CompareClick();
}

TImageCompareDlg::~TImageCompareDlg() = default;

void TImageCompareDlg::CompareClick() {
    // A name typed, or one picked from the list, whose label is not the file's name.
    const int chosen = ui->SecondFile->findText(ui->SecondFile->currentText());
    const QString typed = ui->SecondFile->currentText();
    // An entry's path travels as its item data; text that matches no label is itself taken as the
    // path.
    std::filesystem::path second =
        chosen >= 0 ? ui->SecondFile->itemData(chosen).toString().toStdString() : typed.toStdString();
    if (second.empty())
        return;
    if (second.is_relative())
        second = picked.parent_path() / second;
    const QString text = QString::fromStdString(CompareImageFiles(picked, second));
    // The first line is the verdict or the error message; the regions follow it.
    ui->Verdict->setText(text.section(QLatin1Char('\n'), 0, 0));
    ui->Regions->setPlainText(text.section(QLatin1Char('\n'), 1));
}
