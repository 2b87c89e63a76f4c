#pragma once

#include "language/LanguageChoice.h"
#include "language/LanguageStore.h"

#include <QDialog>
#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Ui {
class TSelLangDlg;
}
class QFrame;

// The dialog in which the user picks the interface language: a row for Italian and for every language whose
// module lies beside the program. exec() gives 1 (OK) when a new language was stored, 2 (Cancel) when nothing
// changed, 3 (Abort) when storing it failed.
class TSelLangDlg : public QDialog {
    Q_OBJECT

public:
    explicit TSelLangDlg(QWidget* owner = nullptr);
    ~TSelLangDlg() override;

    // The highlighted row's language.
    int SelectedLanguage = 0;
    // The languages whose rows may be shown, as a mask of flags.
    int AvailableLanguages = 0;

    // The window's height as the layout counts it, frame included.
    int FrameHeight() const;
    QFrame* Panel(LanguageFlag flag) const;

    void reject() override;
    void setVisible(bool visible) override;

private:
    void FormCreate();
    void FormShow();
    void ShowSelection();
    void OkBtnClick();
    void Select(LanguageFlag flag);

    void ITAPanelClick() { Select(1); }
    void ITAImageClick() { Select(1); }
    void ITALabelClick() { Select(1); }
    void ENUPanelClick() { Select(2); }
    void ENGImageClick() { Select(2); }
    void ENUImageClick() { Select(2); }
    void ENULabelClick() { Select(2); }
    void PTBPanelClick() { Select(4); }
    void PTGImageClick() { Select(4); }
    void PTBImageClick() { Select(4); }
    void PTBLabelClick() { Select(4); }
    void CSYPanelClick() { Select(32); }
    void CSYImageClick() { Select(32); }
    void CSYLabelClick() { Select(32); }
    void ESNPanelClick() { Select(64); }
    void ESNImageClick() { Select(64); }
    void ESNLabelClick() { Select(64); }
    void DEUPanelClick() { Select(128); }
    void DEUImageClick() { Select(128); }
    void DEULabelClick() { Select(128); }
    void FRAPanelClick() { Select(8); }
    void FRAImageClick() { Select(8); }
    void FRALabelClick() { Select(8); }

    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    struct ClickTarget {
        QWidget* widget;
        void (TSelLangDlg::*handler)();
    };

    std::unique_ptr<Ui::TSelLangDlg> ui;
    std::vector<ClickTarget> clickTargets;
    std::array<QFrame*, kLanguageRows.size()> panels{};   // in row order
    std::vector<std::pair<QWidget*, int>> bottomControls; // and their distance from the bottom edge
    bool shown = false;
};
