#pragma once

#include "app/TriggerWord.h"

#include <QDialog>
#include <memory>
#include <string>

namespace Ui {
class AboutBox;
}

// The about box: the program's name and version, the maker's contact lines and the link to the maker's web
// site. Typing the trigger word while it is open shows the credits picture.
class TAboutBox : public QDialog {
    Q_OBJECT

public:
    explicit TAboutBox(QWidget* parent = nullptr);
    ~TAboutBox() override;

    void SetInfo(const std::string& version, const std::string& program, const std::string& webAddress,
                 const std::string& addInfo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void WWWClick();
    void FormKeyPress(char key);

    std::unique_ptr<Ui::AboutBox> ui;
    QString WebAddress;
    CTriggerWord TriggerWord{"TREVALION"};
};
