/*
 * Shows one clickable row per available language and reports the outcome as a modal result. The
 * constructor wires the widgets, selects the stored language and works out the available ones; the
 * rows are placed only when the window is first shown. A left press on a row's panel, flag or
 * label goes through eventFilter to a handler, which calls Select to change SelectedLanguage and
 * repaint the rows. Nothing is stored until OK passes that selection to ConfirmLanguage.
 */
#include "language/SelLangDlg.h"

#include "language/LanguageChoice.h"
#include "ui_SelLangDlg.h"

#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

namespace {

// The caption and borders of the dialog frame that the heights are counted with.
const int kFrameAllowance = 30;

const QColor kHighlighted(255, 255, 0); // clYellow
const QColor kPlain(192, 192, 192);     // clSilver

} // namespace

TSelLangDlg::TSelLangDlg(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::TSelLangDlg>()) {
    ui->setupUi(this);
    // Pairs each clickable widget with its handler; eventFilter searches this list, so a widget
    // left out of it would not react to presses. English and Portuguese have two flag images each,
    // which select the same language.
    clickTargets = {
        {ui->ITAPanel, &TSelLangDlg::ITAPanelClick}, {ui->ITAImage, &TSelLangDlg::ITAImageClick},
        {ui->ITALabel, &TSelLangDlg::ITALabelClick}, {ui->ENUPanel, &TSelLangDlg::ENUPanelClick},
        {ui->ENGImage, &TSelLangDlg::ENGImageClick}, {ui->ENUImage, &TSelLangDlg::ENUImageClick},
        {ui->ENULabel, &TSelLangDlg::ENULabelClick}, {ui->PTBPanel, &TSelLangDlg::PTBPanelClick},
        {ui->PTGImage, &TSelLangDlg::PTGImageClick}, {ui->PTBImage, &TSelLangDlg::PTBImageClick},
        {ui->PTBLabel, &TSelLangDlg::PTBLabelClick}, {ui->CSYPanel, &TSelLangDlg::CSYPanelClick},
        {ui->CSYImage, &TSelLangDlg::CSYImageClick}, {ui->CSYLabel, &TSelLangDlg::CSYLabelClick},
        {ui->ESNPanel, &TSelLangDlg::ESNPanelClick}, {ui->ESNImage, &TSelLangDlg::ESNImageClick},
        {ui->ESNLabel, &TSelLangDlg::ESNLabelClick}, {ui->DEUPanel, &TSelLangDlg::DEUPanelClick},
        {ui->DEUImage, &TSelLangDlg::DEUImageClick}, {ui->DEULabel, &TSelLangDlg::DEULabelClick},
        {ui->FRAPanel, &TSelLangDlg::FRAPanelClick}, {ui->FRAImage, &TSelLangDlg::FRAImageClick},
        {ui->FRALabel, &TSelLangDlg::FRALabelClick},
    };
    for (const ClickTarget& target : clickTargets)
        target.widget->installEventFilter(this);
    // The frame is found by name, the language's code plus "Panel" (DEU gives DEUPanel), so the
    // form's object names must follow the codes. The placing and painting methods use these
    // pointers without a test.
    for (size_t row = 0; row < kLanguageRows.size(); ++row)
        panels[row] = findChild<QFrame*>(QLatin1String(LanguageCode(kLanguageRows[row])) + "Panel");

    const std::pair<QLabel*, const char*> flags[] = {
        {ui->ITAImage, "italy"},    {ui->ENGImage, "united_kingdom"}, {ui->ENUImage, "united_states"},
        {ui->PTGImage, "portugal"}, {ui->PTBImage, "brazil"},         {ui->CSYImage, "czech"},
        {ui->ESNImage, "spain"},    {ui->DEUImage, "germany"},        {ui->FRAImage, "france"},
    };
    for (const auto& [image, name] : flags)
        image->setPixmap(QIcon(QStringLiteral(":/flags/%1.png").arg(name)).pixmap(image->size()));

    // The instructions and the buttons keep their distance from the bottom edge as the dialog grows.
    for (QWidget* control : {static_cast<QWidget*>(ui->Step1Label), static_cast<QWidget*>(ui->Step2Label),
                             static_cast<QWidget*>(ui->OkBtn), static_cast<QWidget*>(ui->CancelBtn)})
        bottomControls.emplace_back(control, height() - control->y());

    connect(ui->OkBtn, &QPushButton::clicked, this, &TSelLangDlg::OkBtnClick);
    connect(ui->CancelBtn, &QPushButton::clicked, this, &TSelLangDlg::reject);

    // Reading the stored language also refreshes CurrentLanguage and the message boxes' language.
    // ShowSelection paints through the panels array, so it has to come after the array is filled.
    SelectedLanguage = HighlightedLanguage(GetInterfaceLanguage());
    ShowSelection();
    FormCreate();
}

TSelLangDlg::~TSelLangDlg() = default;

int TSelLangDlg::FrameHeight() const {
    return height() + kFrameAllowance;
}

// Gives nullptr for a flag that has no row.
QFrame* TSelLangDlg::Panel(LanguageFlag flag) const {
    const auto row = std::find(kLanguageRows.begin(), kLanguageRows.end(), flag);
    return row == kLanguageRows.end() ? nullptr : panels[row - kLanguageRows.begin()];
}

// Escape and the window's close button end here as well as the Cancel button. The base class would
// give 0, which is none of the dialog's results.
void TSelLangDlg::reject() {
    done(mrCancel);
}

void TSelLangDlg::FormCreate() {
    AvailableLanguages = AvailableLanguageMask();
}

void TSelLangDlg::FormShow() {
    const LanguageRowPlacement placement = PlaceLanguageRows(AvailableLanguages);
    for (size_t row = 0; row < kLanguageRows.size(); ++row) {
        // A row without a place is skipped, not hidden, so it keeps the visibility the form gave
        // it.
        if (placement.tops[row] < 0)
            continue;
        panels[row]->move(panels[row]->x(), placement.tops[row]);
        panels[row]->setVisible(true);
    }
    // The placement counts the frame but setFixedSize does not: a height of 330 makes the inside
    // 300 high. The change of size reaches resizeEvent, which moves the bottom controls.
    setFixedSize(width(), placement.height - kFrameAllowance);
    // Centred last, because half the final size is subtracted from the screen's centre.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

// Repaints every row, so the previously selected one turns plain again without being remembered.
void TSelLangDlg::ShowSelection() {
    for (size_t row = 0; row < kLanguageRows.size(); ++row) {
        QPalette palette = panels[row]->palette();
        palette.setColor(QPalette::Window, kLanguageRows[row] == SelectedLanguage ? kHighlighted : kPlain);
        panels[row]->setPalette(palette);
    }
}

// The dialog closes whatever the result, also when storing the language failed.
void TSelLangDlg::OkBtnClick() {
    done(ConfirmLanguage(static_cast<LanguageFlag>(SelectedLanguage)));
}

void TSelLangDlg::Select(LanguageFlag flag) {
    SelectedLanguage = flag;
    ShowSelection();
}

bool TSelLangDlg::eventFilter(QObject* watched, QEvent* event) {
    // Acts on the press, not on the release. Returning true ends the handling of the event here;
    // anything else goes on to QDialog.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (const ClickTarget& target : clickTargets) {
            if (target.widget == watched) {
                (this->*target.handler)();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TSelLangDlg::setVisible(bool visible) {
    // Rows and size are settled before the window first appears.
    if (visible && !shown) {
        shown = true;
        FormShow();
    }
    QDialog::setVisible(visible);
}

void TSelLangDlg::resizeEvent(QResizeEvent* event) {
    // A control at 260 in a form 300 high has a distance of 40, so at a height of 360 it moves to
    // 320. Until the constructor has filled the list, the loop does nothing.
    for (const auto& [control, distance] : bottomControls)
        control->move(control->x(), height() - distance);
    QDialog::resizeEvent(event);
}
