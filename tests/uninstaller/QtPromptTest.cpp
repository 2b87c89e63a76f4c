#include "uninstaller/linux/QtPrompt.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

struct PromptCase {
    const char* name;
    EButtons buttons;
    QMessageBox::StandardButton pressed;
    EAnswer answer;
    const char* buttonText; // in Italian, like the texts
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
    QString buttonText;
    const auto press = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttonText = box->button(GetParam().pressed)->text().remove(QLatin1Char('&'));
        box->button(GetParam().pressed)->click();
    };
    QTimer::singleShot(0, press);
    EXPECT_EQ(prompt.Show("Disinstallazione", "È tutto?", GetParam().buttons), GetParam().answer);
    EXPECT_EQ(caption, "Disinstallazione");
    EXPECT_EQ(text, QString::fromUtf8("È tutto?"));
    EXPECT_EQ(icon, QMessageBox::NoIcon);
    EXPECT_EQ(buttonText, QString::fromUtf8(GetParam().buttonText));
}

INSTANTIATE_TEST_SUITE_P(
    Table, QtPrompt,
    testing::Values(PromptCase{"OkCancelOk", EButtons::OkCancel, QMessageBox::Ok, EAnswer::Ok, "OK"},
                    PromptCase{"OkCancelCancel", EButtons::OkCancel, QMessageBox::Cancel, EAnswer::Cancel,
                               "Annulla"},
                    PromptCase{"OkOk", EButtons::Ok, QMessageBox::Ok, EAnswer::Ok, "OK"},
                    PromptCase{"YesNoYes", EButtons::YesNo, QMessageBox::Yes, EAnswer::Yes, "Sì"},
                    PromptCase{"YesNoNo", EButtons::YesNo, QMessageBox::No, EAnswer::No, "No"}),
    [](const auto& row) { return std::string(row.param.name); });

} // namespace
