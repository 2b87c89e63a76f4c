#include <QApplication>
#include <exception>

#include "app/MainForm.h"
#include "app/MessageBoxes.h"
#include "app/QtMessageDisplay.h"

namespace {

// Shows an exception that no handler caught, the way the program shows every error, and goes on running.
class TApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& error) {
            MessageByText(error.what(), 3, 0);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    TApplication app(argc, argv);
    CQtMessageDisplay display;
    SetMessageDisplay(&display);
    try {
        TMainForm form;
        form.show();
        TApplication::exec();
    } catch (const std::exception& error) {
        MessageByText(error.what(), 3, 0);
    }
    SetMessageDisplay(nullptr);
    return 0;
}
