/*
 * Turns the result of a slot inspection into what the main window shows and allows. Show remembers
 * the inspection, fills the status and description fields, then sets the choices as InspectSlots
 * decides; ShowEmptied passes it the remembered inspection with one slot cleared. Slot codes start
 * at 1 for the original, so an array that includes the original is indexed by code - 1 and one of
 * the modified slots alone by code - 2.
 */
#include "app/SlotView.h"

#include "app/CommandGroups.h"
#include "app/FieldText.h"
#include "app/RadioChoice.h"
#include "base/MessageBoxes.h"
#include "base/StringTable.h"
#include "slots/DeviceText.h"
#include "slots/SlotControls.h"
#include "ui_MainForm.h"

TSlotView::TSlotView(Ui::TMainForm& ui, TCommandGroups& groups) : ui(ui), groups(groups) {}

void TSlotView::Show(const std::array<bool, 4>& slotsPresent,
                     const std::array<std::string, 3>& slotDescriptions, int mCode, int familyNumber) {
    present = slotsPresent;
    descriptions = slotDescriptions;

    ShowText(ui.StatusOri, QString::fromStdString(LoadStr(OriginalStatusId(present[0]))));
    QLineEdit* const status[] = {ui.StatusMod1, ui.StatusMod2, ui.StatusMod3};
    QLineEdit* const desc[] = {ui.DescMod1, ui.DescMod2, ui.DescMod3};
    for (int i = 0; i < 3; ++i) {
        const std::string text = Utf8FromLatin1(descriptions[i]);
        ShowText(status[i], QString::fromStdString(text));
        // A description the user has typed for the next upload stays.
        if (!desc[i]->isModified()) {
            // setText clears the modified flag, so the next Show may replace this text again.
            desc[i]->setText(QString::fromStdString(TrimBlanks(text)));
        }
    }

    const SlotControls c = InspectSlots(present, mCode, familyNumber);
    QRadioButton* const download[] = {ui.RbDwlOri, ui.RbDwlMod1, ui.RbDwlMod2, ui.RbDwlMod3};
    for (int i = 0; i < 4; ++i) {
        download[i]->setEnabled(c.downloadChoice[i]);
    }
    groups.SetEnabled(GroupDownload, c.downloadGroup);
    if (c.checkDownloadOriginal) {
        ui.RbDwlOri->setChecked(true);
    }

    // Hidden, the original's button must not stay chosen for the next upload either.
    ui.RbUplOri->hide();
    ui.RbUplOri->setEnabled(false);
    Uncheck(ui.RbUplOri);
    // The upload group stays off while the notice is shown and gets its final state only after its
    // buttons are set.
    groups.SetEnabled(GroupSelUploadFile, false);
    if (c.notice != 0) {
        MessageById(c.notice, MessageKind::Warning, ButtonSet::Ok);
    }
    if (c.uploadOriginal) {
        ui.RbUplOri->show();
        ui.RbUplOri->setEnabled(true);
        ui.RbUplOri->setChecked(true);
    }
    QRadioButton* const uploadModified[] = {ui.RbUplMod1, ui.RbUplMod2, ui.RbUplMod3};
    QRadioButton* const remove[] = {ui.RbDelMod1, ui.RbDelMod2, ui.RbDelMod3};
    for (int i = 0; i < 3; ++i) {
        uploadModified[i]->setEnabled(c.uploadModified[i]);
        remove[i]->setEnabled(c.deleteChoice[i]);
    }
    groups.SetEnabled(GroupSelUploadFile, c.browse);
    groups.SetEnabled(GroupDelete, c.deleteGroup);
}

void TSlotView::ShowEmptied(int slot, int mCode, int familyNumber) {
    // The change is made on copies; Show then stores them as the last inspection, so Present
    // reports the slot empty too.
    std::array<bool, 4> emptied = present;
    std::array<std::string, 3> emptiedDescriptions = descriptions;
    emptied[static_cast<std::size_t>(slot - 1)] = false;
    // The original has no description. Slot code 3, the second modified slot, clears emptied[2]
    // and emptiedDescriptions[1].
    if (slot > 1) {
        emptiedDescriptions[static_cast<std::size_t>(slot - 2)].clear();
    }
    Show(emptied, emptiedDescriptions, mCode, familyNumber);
}
