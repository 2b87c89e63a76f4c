/*
 * Carries a language choice through to the restart: only a stored choice goes on, and the user
 * confirms the notice before the event loop is told to end.
 */
#include "language/SelectLanguage.h"

#include "base/MessageBoxes.h"
#include "base/StringTable.h"
#include "language/LanguageChoice.h"
#include "language/ProgramRestart.h"
#include "language/SelLangDlg.h"

bool SelectInterfaceLanguage(QWidget* owner) {
    int result = 0;
    {
        // The inner block destroys the dialog before the notice appears.
        TSelLangDlg dialog(owner);
        result = dialog.exec();
    }
    if (result != mrOk)
        return false;
    // The language module is chosen only when the program starts.
    MessageById(IdRestartToApply, MessageKind::Information, ButtonSet::Ok);
    RequestProgramRestart();
    return true;
}
