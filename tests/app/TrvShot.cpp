// trvshot: starts the main window as TRV2004 does, links to the device of the port map and saves a picture of
// the linked window. run.sh uses it on machines without a display, under Xvfb.
//
// Usage: trvshot PICTURE.png
// Prints the time from start to the shown window and to the end of the link. Exit status 0 when the device
// linked and the picture was saved, 1 otherwise.

#include "app/About.h"
#include "app/MainForm.h"
#include "language/LanguageModuleLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <cstdio>

int main(int argc, char* argv[]) {
    QElapsedTimer clock;
    clock.start();
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: trvshot PICTURE.png\n");
        return 2;
    }
    // No message display is installed: a box goes to standard error and takes its default answer.
    LoadLanguageModule();
    TMainForm form;
    TAboutBox about;
    form.SetAboutBox(&about);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form, 10000)) {
        std::fprintf(stderr, "trvshot: the main window was never shown\n");
        return 1;
    }
    const qint64 shown = clock.elapsed();

    form.LinkButtonClick();
    const qint64 linked = clock.elapsed();
    const bool isLinked = form.GroupEnabled(TMainForm::GroupReadStatus);
    QTest::qWait(200); // let the window paint what the link changed

    QPixmap picture = form.screen()->grabWindow(form.winId());
    if (picture.isNull())
        picture = form.grab();
    const bool saved = picture.save(QString::fromLocal8Bit(argv[1]));
    std::printf("main window shown after %lld ms, link done after %lld ms (%s)\n", shown, linked,
                isLinked ? "linked" : "NOT linked");
    if (!saved)
        std::fprintf(stderr, "trvshot: cannot save %s\n", argv[1]);
    return isLinked && saved ? 0 : 1;
}
