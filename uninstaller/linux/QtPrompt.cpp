/*
 * Shows a message box and turns the pressed button into an answer. The first call sets up the
 * application object and then the translator, which needs it; both are kept for later boxes.
 */
#include "uninstaller/linux/QtPrompt.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>

EAnswer CQtPrompt::Show(const std::string& title, const std::string& text, EButtons buttons) {
    if (!QApplication::instance())
        application = std::make_unique<QApplication>(argc, argv);
    if (!translator) {
        // The script's texts are Italian: the buttons speak the same language.
        translator = std::make_unique<QTranslator>();
        // Without the translation file the buttons keep Qt's own texts, and loading is not tried
        // again.
        if (translator->load(QLocale(QLocale::Italian), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator.get());
    }
    QMessageBox::StandardButtons standard = QMessageBox::Ok;
    if (buttons == EButtons::OkCancel)
        standard = QMessageBox::Ok | QMessageBox::Cancel;
    else if (buttons == EButtons::YesNo)
        standard = QMessageBox::Yes | QMessageBox::No;
    // The texts are taken as bytes in the system's local encoding.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLocal8Bit(title), QString::fromLocal8Bit(text),
                    standard);
    switch (box.exec()) {
    case QMessageBox::Ok:
        return EAnswer::Ok;
    case QMessageBox::Yes:
        return EAnswer::Yes;
    // No and Cancel both arrive here, so the button set decides between them.
    default:
        return buttons == EButtons::YesNo ? EAnswer::No : EAnswer::Cancel;
    }
}
