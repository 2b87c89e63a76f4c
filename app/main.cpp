#include <QApplication>
#include <exception>

#include "app/About.h"
#include "app/DesktopIdentity.h"
#include "app/MainForm.h"
#include "app/ProgramOptions.h"
#include "base/MessageBoxes.h"
#include "base/QtMessageDisplay.h"
#include "base/VersionInfo.h"
#include "files/OpenFileDlg.h"
#include "language/LanguageModuleLoader.h"
#include "language/ProgramRestart.h"
#include "settings/Journal.h"

namespace {

// Shows an exception that no handler caught, the way the program shows every error, and goes on running.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            MessageByText(error.what(), MessageKind::Error, ButtonSet::Ok);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerProgramOptions(argc, argv))
        return *status;
    TApplication app(argc, argv);
    SetDesktopIdentity();
    CQtMessageDisplay display;
    SetMessageDisplay(&display);
    InstallOpenFileDialog();
    std::string version, description, product;
    GetVersionInfo(version, description, product);
    ProgramJournal().Program = "TRV2004 " + version;
    // Told after the operation, on the window's thread, whichever thread wrote the entry.
    ProgramJournal().Notify = [&app](const std::string& message) {
        QMetaObject::invokeMethod(
            &app, [message] { MessageByText(message, MessageKind::Warning, ButtonSet::Ok); },
            Qt::QueuedConnection);
    };
    try {
        LoadLanguageModule();
        TMainForm form;
        TAboutBox about;
        form.SetAboutBox(&about);
        form.show();
        TApplication::exec();
    } catch (const std::exception& error) {
        MessageByText(error.what(), MessageKind::Error, ButtonSet::Ok);
        SetMessageDisplay(nullptr);
        return 1;
    }
    // The window has written the settings by now, so the new copy starts with them.
    StartProgramAgain();
    SetMessageDisplay(nullptr);
    return 0;
}
