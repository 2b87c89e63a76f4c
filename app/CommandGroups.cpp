/*
 * Ties each control group to the widgets and the action of one command and switches them together.
 * The table is filled by position and indexed with the ControlGroup value, so its rows must keep
 * the enum's order; the index is not checked.
 */
#include "app/CommandGroups.h"

#include "ui_MainForm.h"

TCommandGroups::TCommandGroups(Ui::TMainForm& ui)
    : groups{{
          {ui.SelUploadFileBtn, nullptr, nullptr},
          {ui.DescMod1, nullptr, nullptr},
          {ui.DescMod2, nullptr, nullptr},
          {ui.DescMod3, nullptr, nullptr},
          {ui.LinkButton, ui.LinkBtn, ui.Link},
          {ui.ReadStatusButton, ui.ReadStatusBtn, ui.ReadStatus},
          {ui.DownloadButton, ui.DownloadBtn, ui.Download},
          {ui.UploadButton, ui.UploadBtn, ui.Upload},
          {ui.DeleteButton, ui.DeleteBtn, ui.Delete},
          {ui.UpdateFirmwareButton, ui.UpdateFirmwareBtn, ui.UpdateFirmware},
          {ui.EraseTrvButton, ui.EraseTrvBtn, ui.EraseTrv},
      }} {}

void TCommandGroups::SetEnabled(ControlGroup group, bool enable) {
    const CommandGroup& g = groups[group];
    // control is set in every row, while the first four rows have neither button nor menu command.
    g.control->setEnabled(enable);
    if (g.toolButton != nullptr) {
        g.toolButton->setEnabled(enable);
    }
    if (g.menuItem != nullptr) {
        g.menuItem->setEnabled(enable);
    }
}

bool TCommandGroups::Enabled(ControlGroup group) const {
    return groups[group].control->isEnabled();
}
