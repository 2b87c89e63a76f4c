#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class FBackDoor;
}

// The credits picture of the about box. Two hidden areas of the picture show the credit line; any key closes
// it.
class TFBackDoor : public QDialog {
    Q_OBJECT

public:
    explicit TFBackDoor(QWidget* owner);
    ~TFBackDoor() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Image2Click();

    std::unique_ptr<Ui::FBackDoor> ui;
};
