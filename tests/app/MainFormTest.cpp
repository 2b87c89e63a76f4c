#include "app/MainForm.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "tests/app/GuiTestApp.h"

namespace {


TEST(MainForm, FirstStartOffersOnlyLinkExitAndLanguage) {
    TMainForm form;
    form.show();
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (qobject_cast<QAbstractButton*>(w) == nullptr || w->objectName().startsWith("qt_")) {
            continue;
        }
        const QString name = w->objectName();
        const bool expected = name == "LinkButton" || name == "LinkBtn" || name == "SelectLanguageBtn";
        EXPECT_EQ(w->isEnabled(), expected) << name.toStdString();
    }
    for (QAction* a : form.findChildren<QAction*>()) {
        if (a->isSeparator() || a->menu() != nullptr || a->objectName().isEmpty()) {
            continue;
        }
        const bool expected = a->objectName() == "Link" || a->objectName() == "Exit";
        EXPECT_EQ(a->isEnabled(), expected) << a->objectName().toStdString();
    }
}

TEST(MainForm, DisplayHintShowsLongPart) {
    TMainForm form;
    const struct {
        QString hint, shown;
    } cases[] = {
        {"Ispezione|Richiede al TREVALION il contenuto della memoria",
         "Richiede al TREVALION il contenuto della memoria"},
        {"Senza barra", "Senza barra"},
        {"Internet|", ""},
    };
    for (const auto& c : cases) {
        form.DisplayHint(c.hint);
        EXPECT_EQ(form.findChild<QStatusBar*>("StatusBar")->currentMessage(), c.shown);
    }
}

} // namespace
