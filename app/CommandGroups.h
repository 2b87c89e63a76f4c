#pragma once

#include <array>

class QAction;
class QToolButton;
class QWidget;

namespace Ui {
class TMainForm;
}

// The eleven control groups of the main window that follow the device's state.
enum ControlGroup {
    GroupSelUploadFile,
    GroupDescMod1,
    GroupDescMod2,
    GroupDescMod3,
    GroupLink,
    GroupReadStatus,
    GroupDownload,
    GroupUpload,
    GroupDelete,
    GroupUpdateFirmware,
    GroupEraseTrv,
    GroupCount
};

// Each group's window control, with the tool button and the menu command that give the same command: they
// are enabled and disabled together.
class TCommandGroups {
public:
    explicit TCommandGroups(Ui::TMainForm& ui);

    void SetEnabled(ControlGroup group, bool enable);
    // Whether the group's window control is usable.
    bool Enabled(ControlGroup group) const;

private:
    struct CommandGroup {
        QWidget* control;
        QToolButton* toolButton;
        QAction* menuItem;
    };

    std::array<CommandGroup, GroupCount> groups;
};
