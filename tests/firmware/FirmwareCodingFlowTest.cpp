/*
 * Drives the main form, the modal firmware dialog and a simulated device together, from an uncoded
 * device to a link under its new family. The first click on the link button opens the dialog and
 * does not return until it closes, so a timer started beforehand operates the dialog from inside
 * its event loop. The second click then links normally.
 */
#include "app/MainForm.h"
#include "firmware/PalInitDlg.h"
#include "settings/AppRegistry.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"
#include "tests/support/SimProcess.h"
#include "tests/support/TempFolder.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Does in the firmware dialog what a user does once it is shown: family 14, "PROGRAMMAZIONE", "OK", "Uscita".
void CodeFamily14WhenTheDialogShows(QObject* context, QString& outcome) {
    auto* timer = new QTimer(context);
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, context, [timer, &outcome] {
        auto* dialog = qobject_cast<TPalInitDlg*>(QApplication::activeModalWidget());
        // The dialog is not up yet on the first ticks; the timer keeps polling until it is.
        if (dialog == nullptr)
            return;
        // Stopped before the clicks, since a tick arriving during the programming would start the
        // same steps again.
        timer->stop();
        auto* families = dialog->findChild<QComboBox*>("CbPalFam");
        const int index = families->findText("14 - ", Qt::MatchStartsWith);
        families->setCurrentIndex(index);
        // setCurrentIndex() does not emit activated(), which Qt sends only for a user's choice, so
        // it is emitted by hand.
        emit families->activated(index);
        dialog->findChild<QPushButton*>("PalCodeBtn")->click();
        dialog->findChild<QPushButton*>("ConfirmBtn")->click();
        // Read before "OkBtn" closes the dialog, because the label goes away with it.
        outcome = dialog->findChild<QLabel*>("ProgressDesc")->text();
        dialog->findChild<QPushButton*>("OkBtn")->click();
    });
    timer->start();
}

TEST(FirmwareCodingFlow, UncodedDeviceIsCodedAndLinksWithItsNewFamily) {
    CTempFolder settings{CTempFolder::Settings};
    ScriptedMessageDisplay messages;
    std::string firmware = "F014_210.FMW";
    // Two whole blocks of 1024 bytes; a file with a partial block would be refused.
    firmware.resize(2048, '.');
    CTempFolder::WriteFile(settings.ProgramDir() / "TRV" / "F014_210.FMW", firmware);
    trvtest::SimProcess sim({"--set", "family=0"});
    CAppRegistry registry;
    registry.EnsureString("Ports", "COM1", sim.ptyPath());
    TMainForm form;
    form.show();
    auto* link = form.findChild<QPushButton*>("LinkButton");
    auto* family = form.findChild<QLineEdit*>("Family");

    QString outcome;
    CodeFamily14WhenTheDialogShows(&form, outcome);
    link->click();
    EXPECT_EQ(outcome, "Programmazione effettuata correttamente");
    // Coding alone does not fill in the family; it appears after the next link.
    EXPECT_EQ(family->text(), "");
    EXPECT_EQ(sim.family(), 14);

    link->click();
    EXPECT_EQ(family->text(), "14 - Ford EECV5");
    EXPECT_TRUE(messages.Shown().empty());
}

} // namespace
