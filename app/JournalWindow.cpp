/*
 * Lists journal entries in a filtered table, shows the selected one in full, exports the listed
 * ones as CSV and deletes old ones. The view holds the loaded journal, while the table model keeps
 * only the positions that the filter chose and reads an entry through its position when needed. A
 * change in a filter control runs ApplyFilter, which selects anew and refreshes the count and the
 * detail pane. After a deletion the view must be loaded again before filtering, because the old
 * positions no longer hold.
 */
#include "app/JournalWindow.h"

#include "base/MessageBoxes.h"
#include "base/MessageDisplay.h"
#include "base/StringTable.h"
#include "settings/DurableFile.h"
#include "settings/JournalCsv.h"
#include "settings/JournalSettings.h"
#include "ui_JournalWindow.h"

#include <QAbstractTableModel>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLocale>
#include <QUrl>
#include <filesystem>

namespace {

// The columns shown, by their ids among the journal's column names.
constexpr int Columns[] = {0, 2, 14, 3, 15, 19, 12, 13, 6};
constexpr int FittedRows = 100;
// The date boxes' lowest date stands for "no limit".
const QDate NoDate(2000, 1, 1);

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

// The locale's short date with the whole year: a journal spans years, and "25" could be any century's.
QString DateFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    // "dd/MM/yy" becomes "dd/MM/yyyy". Without the test, a format that already has "yyyy" would
    // end up with eight y's, as each "yy" is replaced.
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

// A date box in that format. Under the Windows style the box's own width cut off the year's last digit, so it
// gets two digits more.
void ShowDates(QDateEdit* date) {
    date->setDisplayFormat(DateFormat());
    // The size hint depends on the display format, so the format is set first.
    date->setMinimumWidth(date->sizeHint().width() +
                          2 * date->fontMetrics().horizontalAdvance(QLatin1Char('0')));
}

} // namespace

// Maps table rows to positions in the view: with rows {7, 4}, row 0 shows the entry at position 7.
// The model refers to the view, which must outlive it, and caches one entry. Show must therefore
// follow each new load of the view, to replace the positions and to drop the cached entry.
class CJournalTableModel : public QAbstractTableModel {
public:
    explicit CJournalTableModel(const CJournalView& journalView) : view(journalView) {}

    void Show(std::vector<std::size_t> selected) {
        // The reset makes the table forget its current row, which is why ApplyFilter selects one
        // again afterwards.
        beginResetModel();
        rows = std::move(selected);
        // After a new load the same position may mean another entry.
        cachedPosition = NoPosition;
        endResetModel();
    }
    // Read from its line when asked for; the table asks for one row's cells in turn.
    const JournalEntry& Entry(int row) const {
        // The row is not checked and must be below rowCount. The reference returned is good only
        // until another row is asked for.
        const std::size_t position = rows[static_cast<std::size_t>(row)];
        if (position != cachedPosition) {
            cached = view.Entry(position);
            cachedPosition = position;
        }
        return cached;
    }
    const std::vector<std::size_t>& Rows() const { return rows; }

    int rowCount(const QModelIndex& parent) const override {
        // A valid parent is a cell, and cells have no rows beneath them.
        return parent.isValid() ? 0 : static_cast<int>(rows.size());
    }
    int columnCount(const QModelIndex& parent) const override {
        return parent.isValid() ? 0 : static_cast<int>(std::size(Columns));
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Table column 2 has the id 14, so its heading is the string IdJournalColumnFirst + 14.
        return Text(LoadStr(IdJournalColumnFirst + Columns[section]));
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return {};
        const JournalEntry& e = Entry(index.row());
        // The cases are journal column ids, not table columns: table column 4 is id 15, the file.
        // An id added to Columns without a case here would show the operator's name.
        switch (Columns[index.column()]) {
        case 0:
            return Text(JournalLocalTime(e.start));
        case 2:
            return Text(JournalOperationText(e.operation));
        case 14:
            return Text(JournalSlotText(e.slot));
        case 3:
            // A cancelled entry shows its code and message even when its result is 0, so that it
            // does not pass for a success.
            return e.result == 0 && !e.cancelled ? QStringLiteral("OK")
                                                 : Text(std::to_string(e.result) + " " + e.message);
        case 15:
            return Text(e.file);
        case 19:
            return Text(e.text);
        case 12:
            return Text(e.family);
        case 13:
            return Text(e.device);
        default:
            return Text(e.operatorName);
        }
    }

private:
    static constexpr std::size_t NoPosition = SIZE_MAX;

    const CJournalView& view;
    std::vector<std::size_t> rows;
    // Mutable because data() is const and yet fills the cache through Entry.
    mutable std::size_t cachedPosition = NoPosition;
    mutable JournalEntry cached;
};

TJournalWindow::TJournalWindow(QWidget* parent, CJournal& programJournal)
    : QDialog(parent), ui(std::make_unique<Ui::TJournalWindow>()), journal(programJournal) {
    ui->setupUi(this);
    std::vector<std::string> problems;
    view.Load(journal, &problems);
    model = std::make_unique<CJournalTableModel>(view);
    // The table does not take ownership; the window's unique_ptr keeps the model alive.
    ui->Table->setModel(model.get());
    ui->Table->verticalHeader()->hide();
    ui->Table->horizontalHeader()->setStretchLastSection(true);
    ui->Table->verticalHeader()->setDefaultSectionSize(ui->Table->fontMetrics().height() + 6);

    for (QDateEdit* date : {ui->Since, ui->Until}) {
        date->setMinimumDate(NoDate);
        // Qt shows this text in place of the minimum date, so a box at NoDate looks blank. It is a
        // space because Qt takes an empty text to mean that there is no special one.
        date->setSpecialValueText(QStringLiteral(" "));
        date->setDate(NoDate);
        ShowDates(date);
        // Connected after the date is set, so that no filter run starts while the other controls
        // are still unfilled.
        connect(date, &QDateEdit::dateChanged, this, &TJournalWindow::ApplyFilter);
    }
    ui->Operation->addItem(tr("Tutte le operazioni"));
    // The journal's own name goes in as item data, for ApplyFilter to hand to the filter; only the
    // display text is shown. The item added before these has no data and stands for no
    // restriction.
    for (const std::string& operation : JournalOperationNames())
        ui->Operation->addItem(Text(JournalOperationText(operation)), Text(operation));
    // The order must match JournalFilter::Outcome, because ApplyFilter casts the index to it.
    ui->Outcome->addItems({tr("Tutti gli esiti"), tr("Riuscite"), tr("Non riuscite")});
    connect(ui->Search, &QLineEdit::textChanged, this, &TJournalWindow::ApplyFilter);
    connect(ui->Operation, &QComboBox::currentIndexChanged, this, &TJournalWindow::ApplyFilter);
    connect(ui->Outcome, &QComboBox::currentIndexChanged, this, &TJournalWindow::ApplyFilter);
    connect(ui->ExportCsv, &QPushButton::clicked, this, &TJournalWindow::ExportCsvClick);
    connect(ui->OpenFolder, &QPushButton::clicked, this, &TJournalWindow::OpenFolderClick);
    connect(ui->CloseButton, &QPushButton::clicked, this, &QDialog::accept);
    // Set before the signal is connected, so that opening the window does not store the setting
    // again.
    ui->KeepMonths->setValue(journal.KeepMonths);
    connect(ui->KeepMonths, &QSpinBox::valueChanged, this, &TJournalWindow::KeepMonthsChanged);
    ShowDates(ui->DeleteDate);
    ui->DeleteDate->setDate(QDate::currentDate().addYears(-1));
    connect(ui->DeleteBefore, &QPushButton::clicked, this, &TJournalWindow::DeleteBeforeClick);
    AskExportFile = [this](const QString& suggested) {
        return QFileDialog::getSaveFileName(this, ui->ExportCsv->text(), suggested,
                                            QStringLiteral("CSV (*.csv)"));
    };
    // Gives the model its first rows, which the column fitting below measures.
    ApplyFilter();
    // Columns fit the newest rows, those of the first screen: measuring a thousand rows of every column
    // would cost more than reading the whole journal.
    ui->Table->horizontalHeader()->setResizeContentsPrecision(FittedRows);
    ui->Table->resizeColumnsToContents();
    ui->Splitter->setSizes({430, 120});
    // Comes after ApplyFilter, whose ShowDetail would overwrite the text. Only the first problem
    // is shown, and it stays until the pane is next refreshed.
    if (!problems.empty())
        ui->Detail->setPlainText(Text(problems.front()));
}

TJournalWindow::~TJournalWindow() = default;

int TJournalWindow::RowCount() const {
    return model->rowCount({});
}

// Builds a new filter from the controls each time. A date at NoDate or the first operation leaves
// its field at the filter's default.
void TJournalWindow::ApplyFilter() {
    JournalFilter filter;
    filter.search = ui->Search->text().toStdString();
    if (ui->Since->date() != NoDate)
        JournalTimeOfDate(ui->Since->date().toString(Qt::ISODate).toStdString(), false, filter.since);
    if (ui->Until->date() != NoDate)
        JournalTimeOfDate(ui->Until->date().toString(Qt::ISODate).toStdString(), true, filter.until);
    if (ui->Operation->currentIndex() > 0)
        filter.operations = {ui->Operation->currentData().toString().toStdString()};
    // The index is -1 when nothing is chosen; that counts as 0, the first outcome.
    filter.outcome = static_cast<JournalFilter::Outcome>(std::max(ui->Outcome->currentIndex(), 0));
    model->Show(view.Select(filter));
    ui->Count->setText(tr("%1 di %2 voci").arg(model->rowCount({})).arg(view.Size()));
    // This runs on every filter change. Without UniqueConnection each run would add a connection,
    // and ShowDetail would be called several times for one row change.
    connect(ui->Table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &TJournalWindow::ShowDetail, Qt::UniqueConnection);
    if (model->rowCount({}) > 0)
        ui->Table->selectRow(0);
    // Called directly as well: when no row is left, no row change is signalled and the pane would
    // keep the last entry.
    ShowDetail();
}

// Empty when no row is current, as after a filter that matches nothing. The entry is copied, since
// the model's cache changes with the next row read.
std::optional<JournalEntry> TJournalWindow::SelectedEntry() const {
    const QModelIndex current = ui->Table->currentIndex();
    return current.isValid() ? std::optional(model->Entry(current.row())) : std::nullopt;
}

void TJournalWindow::ShowDetail() {
    const std::optional<JournalEntry> e = SelectedEntry();
    ui->OpenFolder->setEnabled(e && !e->file.empty());
    if (!e) {
        ui->Detail->clear();
        return;
    }
    // The detail pane shows every field of the CSV that the entry fills, under its column's name.
    const std::vector<std::string> values = JournalFields(*e);
    QString detail;
    // The index is the journal's column id, the same numbering that Columns uses.
    for (std::size_t i = 0; i < values.size(); ++i)
        if (!values[i].empty())
            detail +=
                Text(LoadStr(IdJournalColumnFirst + static_cast<int>(i))) + ": " + Text(values[i]) + '\n';
    ui->Detail->setPlainText(detail);
}

void TJournalWindow::ExportCsvClick() {
    const QString file = AskExportFile(QDir::home().filePath(QStringLiteral("journal.csv")));
    if (file.isEmpty())
        return;
    // Takes the rows in table order, so the CSV holds what the filter left and not the whole
    // journal.
    std::vector<JournalEntry> shown;
    for (const std::size_t position : model->Rows())
        shown.push_back(view.Entry(position));
    // The flag tells JournalCsv whether the locale writes 1,5 rather than 1.5.
    const std::string csv = JournalCsv(shown, QLocale().decimalPoint() == QLatin1Char(','));
    if (const std::string error = WriteThroughTemp(std::filesystem::path(file.toStdString()), csv, true);
        !error.empty())
        MessageByText(error, MessageKind::Error, ButtonSet::Ok);
}

void TJournalWindow::OpenFolderClick() {
    // Opens the folder and not the file: "/data/in/a.bin" leads to "/data/in".
    if (const std::optional<JournalEntry> e = SelectedEntry(); e && !e->file.empty())
        QDesktopServices::openUrl(
            QUrl::fromLocalFile(Text(std::filesystem::path(e->file).parent_path().string())));
}

void TJournalWindow::KeepMonthsChanged(int months) {
    try {
        // Stored first: if this throws, the running journal keeps its former value.
        StoreJournalKeepMonths(months);
        journal.KeepMonths = months;
    } catch (const std::exception& error) {
        MessageByText(error.what(), MessageKind::Error, ButtonSet::Ok);
    }
}

void TJournalWindow::DeleteBeforeClick() {
    JournalFilter before;
    // A date that cannot be turned into a journal time ends the command before anything is counted
    // or deleted.
    if (!JournalTimeOfDate(ui->DeleteDate->date().toString(Qt::ISODate).toStdString(), false, before.until))
        return;
    // Only the upper time limit is set, so the count covers all loaded entries before the date,
    // including those that the window's filter hides.
    const std::size_t count = view.Select(before).size();
    if (count == 0) {
        MessageByText(JournalDeletedText(0), MessageKind::Information, ButtonSet::Ok);
        return;
    }
    if (AskBeforeDestroyingByText(JournalDeleteQuestion(before.until, count), ButtonSet::YesNo) !=
        MessageButton::Yes)
        return;
    std::size_t removed = 0;
    // Deletes by time and not by the positions counted above, so the closing message gives the
    // number removed, which may differ from the count in the question.
    const std::string error = journal.DeleteBefore(before.until, &removed);
    // Runs after a failure too, so that the table shows what the journal holds now.
    Reload();
    MessageByText(error.empty() ? JournalDeletedText(removed) : error,
                  error.empty() ? MessageKind::Information : MessageKind::Error, ButtonSet::Ok);
}

void TJournalWindow::Reload() {
    view.Load(journal);
    ApplyFilter();
}

// Returns only when the window is closed. The window works on the program's own journal and not on
// a copy, so a new KeepMonths holds for the rest of the run.
void ShowJournalWindow(QWidget* parent) {
    TJournalWindow window(parent, ProgramJournal());
    window.exec();
}
