/*
 * Shows the program details handed in through SetInfo and sends user input through one event
 * filter, installed on the box and on the child widgets that exist after setupUi. Single typed
 * characters go to the trigger word, and the key that completes it opens the credits box. A mouse
 * release on the web label opens the address that SetInfo stored last.
 */
#include "app/About.h"

#include "app/BackDoor.h"
#include "app/OpenWebPage.h"
#include "ui_About.h"

#include <QIcon>
#include <QKeyEvent>

TAboutBox::TAboutBox(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::AboutBox>()) {
    ui->setupUi(this);
    // size() is the size that setupUi gave the box, so it can be fixed only after that call.
    setFixedSize(size());
    ui->ProgramIcon->setPixmap(
        QIcon(QStringLiteral(":/pictures/program.png")).pixmap(ui->ProgramIcon->size()));
    connect(ui->OKButton, &QPushButton::clicked, this, &QDialog::accept);
    // Every key reaches the box first, whichever control has the focus.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

TAboutBox::~TAboutBox() = default;

void TAboutBox::SetInfo(const std::string& version, const std::string& program, const std::string& webAddress,
                        const std::string& addInfo) {
    ui->ProductName->setText(QString::fromStdString(program));
    ui->Version->setText(QString::fromStdString(version));
    ui->AddInfo->setText(QString::fromStdString(addInfo));
    WebAddress = QString::fromStdString(webAddress);
    ui->WWW->setText(WebAddress);
}

bool TAboutBox::eventFilter(QObject* watched, QEvent* event) {
    // A key that a control leaves unused travels on to its parents: take it once, where it arrives first.
    QWidget* const keyTarget = focusWidget() ? focusWidget() : this;
    if (event->type() == QEvent::KeyPress && watched == keyTarget) {
        const QString text = static_cast<QKeyEvent*>(event)->text();
        // Arrow keys and the like give an empty text. Only one ASCII character fits the char
        // passed on: 'T' (0x54) goes through, 'è' (0xE8) does not.
        if (text.size() == 1 && text[0].unicode() < 0x80)
            FormKeyPress(char(text[0].unicode()));
    } else if (watched == ui->WWW && event->type() == QEvent::MouseButtonRelease) {
        WWWClick();
    }
    // A key taken above still goes on to its control, so Tab and Enter keep working while the word
    // is typed.
    return QDialog::eventFilter(watched, event);
}

void TAboutBox::WWWClick() {
    // One replacement leaves no "color: blue" behind, so later clicks do not change the style.
    ui->WWW->setStyleSheet(
        ui->WWW->styleSheet().replace(QLatin1String("color: blue"), QLatin1String("color: purple")));
    OpenWebPage(WebAddress);
}

void TAboutBox::FormKeyPress(char key) {
    if (!TriggerWord.KeyPress(key))
        return;
    // exec runs inside the handling of the key: the key reaches its control only after the credits
    // box has closed.
    TFBackDoor backDoor(this);
    backDoor.exec();
}
