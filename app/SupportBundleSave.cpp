/*
 * Asks for a target file, gathers details of the running program and has the bundle written from
 * them and the journal. An empty choice ends it silently; otherwise one message gives either the
 * error text or the path written.
 */
#include "app/SupportBundleSave.h"

#include "base/MessageBoxes.h"
#include "base/MessageDisplay.h"
#include "base/StringTable.h"
#include "base/Utf8Path.h"
#include "settings/Journal.h"
#include "settings/SupportBundle.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QWidget>
#include <cstdlib>

void SaveSupportBundle(QWidget* parent, const std::function<QString(const QString& suggested)>& ask) {
    const QString suggested = QDir::home().filePath(QString::fromStdString(SupportBundleName()));
    const QString chosen =
        ask ? ask(suggested)
            : QFileDialog::getSaveFileName(
                  parent, QCoreApplication::translate("TMainForm", "Pacchetto per l'assistenza"), suggested,
                  QStringLiteral("Zip (*.zip)"));
    if (chosen.isEmpty())
        return;
    SupportBundleSources sources;
    sources.program = ProgramJournal().Program;
    sources.versions = {"Qt: " + std::string(qVersion()), "language: " + LoadStr(IdLanguageName)};
    // A variable that is set but empty counts as unset, so no empty path gets among the traces.
    if (const char* trace = std::getenv("TRV2004_TRACE"); trace && *trace)
        sources.traces.push_back(Utf8Path(trace));
    const std::filesystem::path target = Utf8Path(chosen.toStdString());
    // An empty string from the writer means success.
    if (const std::string error = WriteSupportBundle(target, ProgramJournal(), sources, true);
        !error.empty()) {
        MessageByText(error, MessageKind::Error, ButtonSet::Ok);
        return;
    }
    std::string text = LoadStr(IdSupportBundleWritten);
    // A text without the %1 is shown as it stands; replacing at npos would throw.
    if (const auto at = text.find("%1"); at != std::string::npos)
        text.replace(at, 2, Utf8Text(target));
    MessageByText(text, MessageKind::Information, ButtonSet::Ok);
}
