/*
 * Drives the about box and the credits window behind it with simulated clicks and keys. Clicks on
 * the web label end in a local recorder instead of a browser, because the recorder is registered
 * as the http and https handler. The credits are reached by typing a word on a control of the
 * about box; they run modally, so a timer queued beforehand has to look at them and close them.
 * Boxes raised by the credits are caught by a scripted display and checked there.
 */
#include "app/About.h"
#include "app/BackDoor.h"
#include "tests/support/GuiTestApp.h"
#include "tests/support/ScriptedMessageDisplay.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

// Receives the addresses that the about box hands to the system's browser.
class UrlRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices calls this by its name through the meta-object system, so it must stay a
    // slot that takes one QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

TEST(AboutBox, WebLabelOpensOnlyWebAddressesAndTurnsVisited) {
    UrlRecorder browser;
    QDesktopServices::setUrlHandler("http", &browser, "open");
    QDesktopServices::setUrlHandler("https", &browser, "open");
    const struct {
        const char* address;
        // Null where the click must open nothing. The label turns purple in either case.
        const char* opened;
    } cases[] = {
        {"https://www.brumantis.example", "https://www.brumantis.example"},
        {"www.brumantis.example", "http://www.brumantis.example"},
        {"file:///etc/passwd", nullptr},
    };
    for (const auto& c : cases) {
        browser.opened.clear();
        TAboutBox about;
        about.SetInfo("1.0 - Linux", "TRV2004 per Windows", c.address, "TREVALION");
        auto www = about.findChild<QLabel*>("WWW");
        EXPECT_EQ(www->text(), c.address);
        QTest::mouseClick(www, Qt::LeftButton);
        EXPECT_TRUE(www->styleSheet().contains("purple"));
        if (c.opened) {
            ASSERT_EQ(browser.opened.size(), 1) << c.address;
            EXPECT_EQ(browser.opened.front(), QUrl(c.opened));
        } else {
            EXPECT_TRUE(browser.opened.isEmpty()) << c.address;
        }
    }
    // The handlers hold for the whole process, so they are taken off again for the tests that
    // follow.
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("https");
}

TEST(AboutBox, SetInfoFillsTheLabels) {
    TAboutBox about;
    about.SetInfo("2.0b - Linux", "TRV2004 per Windows", "https://www.brumantis.example", "TREVALION");
    EXPECT_EQ(about.findChild<QLabel*>("Version")->text(), "2.0b - Linux");
    EXPECT_EQ(about.findChild<QLabel*>("ProductName")->text(), "TRV2004 per Windows");
    EXPECT_EQ(about.findChild<QLabel*>("AddInfo")->text(), "TREVALION");
    EXPECT_EQ(about.size(), QSize(438, 494));
}

TEST(AboutBox, TriggerWordTypedOnAnyControlOpensTheCreditsUntilAKey) {
    TAboutBox about;
    about.show();
    auto ok = about.findChild<QPushButton*>("OKButton");
    QString credits;
    // Queued before the first key, so a window opened by the broken attempts would be caught as
    // well and would fill `credits` too early. The Space key closes the window and lets the typing
    // return.
    QTimer::singleShot(0, [&] {
        QWidget* shown = QApplication::activeModalWidget();
        ASSERT_NE(qobject_cast<TFBackDoor*>(shown), nullptr);
        credits = shown->windowTitle();
        QTest::keyClick(shown, Qt::Key_Space);
    });
    // The first attempt holds the whole word after an extra T: the key that breaks a match is not
    // taken as the start of a new one.
    QTest::keyClicks(ok, "TTREVALIONTREVXLION"); // two broken attempts open nothing
    EXPECT_TRUE(credits.isEmpty());
    QTest::keyClicks(ok, "TREVALION");
    EXPECT_EQ(credits, "BRUMANTIS");
    EXPECT_TRUE(about.isVisible());
}

TEST(CreditsPicture, HiddenAreasShowTheCreditLine) {
    ScriptedMessageDisplay script;
    TFBackDoor credits(nullptr);
    credits.show();
    for (const char* area : {"Image2", "Image3"}) {
        QTest::mouseClick(credits.findChild<QWidget*>(area), Qt::LeftButton);
        EXPECT_EQ(script.Last().caption, "BRUMANTIS") << area;
        EXPECT_EQ(script.Last().icon, MessageIcon::None);
        EXPECT_EQ(script.Last().buttons, 0);
        EXPECT_NE(script.Last().text.find("Lorenzo Ferraresi"), std::string::npos);
    }
    EXPECT_EQ(script.Shown().size(), 2u);
    // The picture itself has no hidden text: the count stays at the two boxes of the areas.
    QTest::mouseClick(credits.findChild<QWidget*>("Image1"), Qt::LeftButton);
    EXPECT_EQ(script.Shown().size(), 2u);
    QTest::keyClick(&credits, Qt::Key_A);
    EXPECT_FALSE(credits.isVisible());
}

} // namespace

#include "AboutTest.moc"
