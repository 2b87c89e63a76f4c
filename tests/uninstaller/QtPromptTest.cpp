#include "uninstaller/linux/QtPrompt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct PromptCase {
    EButtons buttons;
    QMessageBox::StandardButton pressed;
    EAnswer answer;
};

class QtPrompt : public testing::TestWithParam<PromptCase> {};

TEST_P(QtPrompt, ShowsTheTitleTextAndButtonsWithoutIcon) {
    int argc = 1;
    char name[] = "test";
    char* argv[] = {name, nullptr};
    QApplication application(argc, argv);
    CQtPrompt prompt;
    QString caption;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Critical;
    const auto press = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        box->button(GetParam().pressed)->click();
    };
    QTimer::singleShot(0, press);
    EXPECT_EQ(prompt.Show("Disinstallazione", "È tutto?", GetParam().buttons), GetParam().answer);
    EXPECT_EQ(caption, "Disinstallazione");
    EXPECT_EQ(text, QString::fromUtf8("È tutto?"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
}

INSTANTIATE_TEST_SUITE_P(Table, QtPrompt,
                         testing::Values(PromptCase{EButtons::OkCancel, QMessageBox::Ok, EAnswer::Ok},
                                         PromptCase{EButtons::OkCancel, QMessageBox::Cancel, EAnswer::Cancel},
                                         PromptCase{EButtons::Ok, QMessageBox::Ok, EAnswer::Ok},
                                         PromptCase{EButtons::YesNo, QMessageBox::Yes, EAnswer::Yes},
                                         PromptCase{EButtons::YesNo, QMessageBox::No, EAnswer::No}));

} // namespace
