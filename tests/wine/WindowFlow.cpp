// The main window on Windows, worked as a user works it, under Wine on a display with a window manager: links
// to the device of the port map, inspects it, reads mod1 into a file through the program's own file dialog,
// writes that file into mod2 and deletes it again, answering each message box with its default (yes). Then it
// opens the language dialog, the about box, the firmware page and the journal window and closes each as Esc
// closes it. Pictures of the linked window, the file dialog, the first message box, the progress window and
// each of those windows go into FOLDER.
//
// Usage: window_flow.exe FOLDER DEVICE_STATE
// FOLDER is also the folder the file dialog shows (the script sets the "Modificati" path to it); DEVICE_STATE
// is the simulator's state folder, whose slot files the transfers are compared with. Exit status 0 when every
// step did what it should.

#include "app/About.h"
#include "app/JournalWindow.h"
#include "app/MainForm.h"
#include "app/ProgressBox.h"
#include "base/MessageBoxes.h"
#include "base/QtMessageDisplay.h"
#include "files/OpenFileDlg.h"
#include "language/LanguageModuleLoader.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

QString folder;
QString fileName;
// The picture to take of the next other window that comes up, which is then closed; none while empty.
QString glimpse;
int failures = 0;

void Check(bool condition, const char* what) {
    std::printf("%s: %s\n", condition ? "ok" : "FAILED", what);
    std::fflush(stdout);
    failures += condition ? 0 : 1;
}

void Picture(QWidget* window, const QString& name) {
    QTest::qWait(300); // the window has painted what changed
    QPixmap picture = window->screen()->grabWindow(0);
    picture.save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers whatever modal window comes up, as a user would, until the flow stops asking.
void AnswerModalWindows() {
    static bool messagePictured = false;
    static bool dialogPictured = false;
    QWidget* modal = QApplication::activeModalWidget();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        if (!messagePictured) {
            Picture(box, QStringLiteral("message-box"));
            messagePictured = true;
        }
        std::printf("message: %s\n", box->text().toUtf8().constData());
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        QAbstractButton* answer = yes ? yes : box->defaultButton();
        if (answer)
            QTest::mouseClick(answer, Qt::LeftButton);
        else
            box->accept();
    } else if (modal && modal->findChild<QLineEdit*>(QStringLiteral("FileName"))) {
        if (!dialogPictured) {
            Picture(modal, QStringLiteral("file-dialog"));
            dialogPictured = true;
        }
        auto* name = modal->findChild<QLineEdit*>(QStringLiteral("FileName"));
        if (name->isReadOnly()) {
            // Opening takes a file of the list, as a user clicks it; the name box only shows it.
            auto* list = modal->findChild<QAbstractItemView*>(QStringLiteral("FileListView"));
            const QModelIndexList found =
                list->model()->match(list->model()->index(0, 0), Qt::DisplayRole, fileName);
            if (!found.isEmpty())
                list->setCurrentIndex(found.front());
        } else {
            name->setText(fileName);
        }
        QTest::mouseClick(modal->findChild<QPushButton*>(QStringLiteral("OkBtn")), Qt::LeftButton);
    } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && !glimpse.isEmpty()) {
        Picture(dialog, std::exchange(glimpse, QString()));
        dialog->reject();
    }
    // A window that stays up after its answer would hold the flow for ever: give up on it, failing.
    static QWidget* last = nullptr;
    static int answers = 0;
    answers = modal && modal == last ? answers + 1 : 0;
    last = modal;
    if (answers == 10) {
        Check(false,
              qPrintable(QStringLiteral("the window \"%1\" took its answer").arg(modal->windowTitle())));
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
    }
    QTimer::singleShot(200, AnswerModalWindows);
}

// The progress window, pictured once while a transfer shows it.
void PictureProgress() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<TProgressDlg*>(window) && window->isVisible()) {
            Picture(window, QStringLiteral("progress-window"));
            return;
        }
    }
    QTimer::singleShot(20, PictureProgress);
}

// Opens a window of the program as `open` does, pictures it and closes it again.
void Glimpse(const char* name, const std::function<void()>& open) {
    glimpse = QString::fromLatin1(name);
    open();
    Check(glimpse.isEmpty(), qPrintable(QStringLiteral("the window %1 was shown").arg(QLatin1String(name))));
    glimpse.clear();
}

void Choose(TMainForm& form, const char* radio) {
    auto* button = form.findChild<QRadioButton*>(QLatin1String(radio));
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: window_flow FOLDER DEVICE_STATE\n");
        return 2;
    }
    folder = QString::fromLocal8Bit(argv[1]);
    const QString device = QString::fromLocal8Bit(argv[2]);
    CQtMessageDisplay display;
    SetMessageDisplay(&display);
    InstallOpenFileDialog();
    LoadLanguageModule();
    TMainForm form;
    TAboutBox about;
    form.SetAboutBox(&about);
    form.show();
    Check(QTest::qWaitForWindowExposed(&form, 20000), "the main window is shown");
    QTimer::singleShot(200, AnswerModalWindows);

    form.LinkButtonClick();
    Check(form.GroupEnabled(TMainForm::GroupReadStatus), "linked");
    Picture(&form, QStringLiteral("main-window"));
    form.ReadStatusButtonClick();
    Check(form.GroupEnabled(TMainForm::GroupDownload), "inspected: the slots can be read");

    fileName = QStringLiteral("mod1.mod");
    Choose(form, "RbDwlMod1");
    QTimer::singleShot(0, PictureProgress);
    form.DownloadButtonClick();
    const QByteArray image = Contents(folder + QStringLiteral("/mod1.mod"));
    Check(!image.isEmpty() && image == Contents(device + QStringLiteral("/slot2.bin")),
          "mod1 read into a file, byte for byte");

    Choose(form, "RbUplMod2");
    form.SelUploadFileBtnClick();
    form.findChild<QLineEdit*>(QStringLiteral("DescMod2"))->setText(QStringLiteral("copia"));
    form.UploadButtonClick();
    Check(Contents(device + QStringLiteral("/slot3.bin")) == image, "the file written into mod2");

    Choose(form, "RbDelMod2");
    form.DeleteButtonClick();
    const QString state = QString::fromLatin1(Contents(device + QStringLiteral("/device.txt")));
    Check(!state.contains(QRegularExpression(QStringLiteral("(^|\\n)slots=[^\\n]*3"))), "mod2 deleted");

    Glimpse("language-dialog", [&] { form.SelectLanguageBtnClick(); });
    Glimpse("about-box", [&] { form.AboutClick(); });
    Glimpse("firmware-page", [&] { form.UpdateFirmwareButtonClick(); });
    Glimpse("journal-window", [&] { ShowJournalWindow(&form); });

    SetMessageDisplay(nullptr);
    return failures == 0 ? 0 : 1;
}
