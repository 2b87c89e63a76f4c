/*
 * Shows a picture in a fixed-size dialog that closes on a key press. Two of its widgets send their
 * events through the filter, and a mouse release on either opens the same message box.
 */
#include "app/BackDoor.h"

#include "base/MessageBoxes.h"
#include "ui_BackDoor.h"

#include <QIcon>

namespace {

constexpr int PlainBox = -1; // a kind without icon

} // namespace

TFBackDoor::TFBackDoor(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::FBackDoor>()) {
    ui->setupUi(this);
    setFixedSize(size());
    ui->Image1->setPixmap(QIcon(QStringLiteral(":/pictures/credits.png")).pixmap(ui->Image1->size()));
    ui->Image2->installEventFilter(this);
    ui->Image3->installEventFilter(this);
}

TFBackDoor::~TFBackDoor() = default;

bool TFBackDoor::eventFilter(QObject* watched, QEvent* event) {
    if ((watched == ui->Image2 || watched == ui->Image3) && event->type() == QEvent::MouseButtonRelease) {
        Image2Click();
        // The release is used up here and does not reach the widget's own handler.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

// Replaces QDialog's own key handling, so Enter and Escape close the box by the same path as other
// keys.
void TFBackDoor::keyPressEvent(QKeyEvent*) {
    close();
}

void TFBackDoor::Image2Click() {
    ShowMessageBox(
        windowTitle().toStdString(),
        tr("TRV2004: progetto e programmazione di Lorenzo Ferraresi, con la squadra BRUMANTIS").toStdString(),
        PlainBox, 0);
}
