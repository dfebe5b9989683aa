#include "SamplesWindow.h"

#include "ExportDialog.h"
#include "PaletteExport.h"
#include "SamplesModel.h"
#include "SamplesTexts.h"
#include "desktop/ColourNotations.h"
#include "desktop/CopyAsMenu.h"
#include "desktop/QtRgb.h"
#include "desktop/WindowGeometry.h"
#include "exchange/ColourTransfer.h"

#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace tinctara {
namespace {

// How often the log is read for appends when the file system's notice does not come.
constexpr int FollowIntervalMs = 1000;
constexpr const char *GeometryKey = "SamplesWindow/geometry";
// An export done sooner shows no progress at all.
constexpr int ExportProgressDelayMs = 500;

} // namespace

SamplesWindow::SamplesWindow(const QString &path, QWidget *parent)
    : QWidget(parent, Qt::Window), path_(path),
      model_(new SamplesModel(QFile::encodeName(path).toStdString(), this)),
      filter_(new QLineEdit(this)), table_(new QTableView(this)),
      export_(new QPushButton(SamplesWords(ExportButtonCaption), this)), status_(new QLabel(this)) {
    setWindowTitle(SamplesWindowTitle(QFileInfo(path).fileName()));
    // Closing the main window ends the program also while this one is open.
    setAttribute(Qt::WA_QuitOnClose, false);
    setObjectName("SamplesWindow");
    filter_->setObjectName("SamplesFilter");
    table_->setObjectName("SamplesTable");
    export_->setObjectName("SamplesExport");
    status_->setObjectName("SamplesStatus");
    filter_->setAccessibleName(
        SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Filter by comment")));
    filter_->setPlaceholderText(SamplesWords(FilterPlaceholder));
    filter_->setClearButtonEnabled(true);
    table_->setAccessibleName(
        SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Sample records")));
    export_->setAccessibleName(SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Export")));
    status_->setAccessibleName(SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Status")));

    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setContextMenuPolicy(Qt::CustomContextMenu);
    table_->setDragEnabled(true);
    table_->setDragDropMode(QAbstractItemView::DragOnly);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    // Rows of one height need no measuring, which a million rows could not afford.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The comment takes the room the colours leave.
    table_->horizontalHeader()->setSectionResizeMode(SamplesModel::Comment, QHeaderView::Stretch);
    table_->installEventFilter(this);

    auto *filterLabel = new QLabel(SamplesWords(FilterLabelCaption), this);
    filterLabel->setBuddy(filter_);
    auto *top = new QHBoxLayout;
    top->addWidget(filterLabel);
    top->addWidget(filter_, 1);
    top->addWidget(export_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(table_, 1);
    layout->addWidget(status_);
    setTabOrder(filter_, export_);
    setTabOrder(export_, table_);

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString &text) {
        model_->setFilter(text);
        workInSlices();
    });
    connect(model_, &SamplesModel::statusChanged, this, &SamplesWindow::showStatus);
    connect(table_, &QTableView::doubleClicked, this, &SamplesWindow::chooseRow);
    connect(table_, &QTableView::customContextMenuRequested, this, &SamplesWindow::openRowMenu);
    connect(export_, &QPushButton::clicked, this, &SamplesWindow::openExport);
    connect(&workTimer_, &QTimer::timeout, this, &SamplesWindow::workSlice);
    connect(&followTimer_, &QTimer::timeout, this, &SamplesWindow::followLog);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SamplesWindow::followLog);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SamplesWindow::followLog);
    followTimer_.setInterval(FollowIntervalMs);

    resize(760, 420);
    RestoreWindowGeometry(*this, GeometryKey);
}

SamplesWindow::~SamplesWindow() {
    if (isVisible()) {
        saveGeometryNow();
    }
}

void SamplesWindow::present() {
    if (!opened_) {
        opened_ = true;
        openLog();
    }
    show();
    raise();
    activateWindow();
}

void SamplesWindow::openLog() {
    model_->open();
    for (int column = SamplesModel::DateTime; column < SamplesModel::ColumnCount; ++column) {
        table_->resizeColumnToContents(column);
    }
    table_->selectRow(0);
    watchLog();
    workInSlices();
    followTimer_.start();
}

void SamplesWindow::workInSlices() {
    if (!workTimer_.isActive()) {
        workTimer_.start(0);
    }
}

void SamplesWindow::workSlice() {
    if (!model_->workSlice()) {
        workTimer_.stop();
    }
}

void SamplesWindow::followLog() {
    if (exporting_ != nullptr) {
        return;
    }
    model_->follow();
    watchLog();
    // A log replaced or read anew starts again from its newest chunk.
    if (!model_->complete() || model_->searching()) {
        workInSlices();
    }
}

void SamplesWindow::watchLog() {
    // A file replaced by a rename is a new file to watch; its folder tells of its creation.
    const QString folder = QFileInfo(path_).absolutePath();
    if (!watcher_.directories().contains(folder)) {
        watcher_.addPath(folder);
    }
    if (!watcher_.files().contains(path_) && QFileInfo(path_).isFile()) {
        watcher_.addPath(path_);
    }
}

void SamplesWindow::showStatus() {
    if (const std::optional<LogReadFailure> &failure = model_->failure()) {
        status_->setText(UnreadableLogText(QFileInfo(path_).fileName(), *failure));
    } else {
        status_->setText(SamplesStatusText(model_->status()));
    }
}

bool SamplesWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
            chooseRow(table_->currentIndex());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SamplesWindow::chooseRow(const QModelIndex &index) {
    if (const std::optional<SampleRecord> record = model_->record(index.row())) {
        emit colourChosen(RgbFromLogged(record->input));
    }
}

void SamplesWindow::openRowMenu(QPoint at) {
    const QModelIndex index = table_->indexAt(at);
    const std::optional<SampleRecord> record = model_->record(index.row());
    if (!record) {
        return;
    }
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName("SamplesRowMenu");
    const Rgb input = RgbFromLogged(record->input);
    const Rgb output = RgbFromLogged(record->output);
    connect(menu->addAction(SamplesWords(UseInputCaption)), &QAction::triggered, this,
            [this, input] { emit colourChosen(input); });
    connect(menu->addAction(SamplesWords(UseOutputCaption)), &QAction::triggered, this,
            [this, output] { emit colourChosen(output); });
    menu->addSeparator();
    for (const auto &[caption, rgb] :
         {std::pair{CopyInputCaption, input}, std::pair{CopyOutputCaption, output}}) {
        QMenu *copy = menu->addMenu(SamplesWords(caption));
        const QColor colour = QColorFromRgb(rgb);
        const ColourNotations notations = NotationsOf(colour);
        for (const auto &[form, text] :
             {std::pair{CopyHexFormCaption, notations.hex},
              std::pair{CopyValueFormCaption, notations.value},
              std::pair{CopyComponentsFormCaption, notations.components}}) {
            connect(copy->addAction(SamplesWords(form)), &QAction::triggered, this,
                    [copied = colour, copiedText = text] { CopyColour(copied, copiedText); });
        }
        // A row's colours copy in the same forms as a swatch's.
        CopyChosenEntry(*AddCopyAsMenu(*copy, rgb), colour);
    }
    menu->popup(table_->viewport()->mapToGlobal(at));
}

std::vector<PaletteExport::Rows> SamplesWindow::selectedRows() const {
    std::vector<PaletteExport::Rows> rows;
    for (const QItemSelectionRange &range : table_->selectionModel()->selection()) {
        rows.push_back({range.top(), range.height()});
    }
    // In the order shown, each row once, however the selection was made.
    std::sort(rows.begin(), rows.end(),
              [](const auto &a, const auto &b) { return a.first < b.first; });
    std::vector<PaletteExport::Rows> merged;
    for (const PaletteExport::Rows &range : rows) {
        if (!merged.empty() && range.first <= merged.back().first + merged.back().count) {
            PaletteExport::Rows &last = merged.back();
            last.count = std::max(last.count, range.first + range.count - last.first);
        } else {
            merged.push_back(range);
        }
    }
    return merged;
}

void SamplesWindow::openExport() {
    const bool hasSelection = table_->selectionModel()->hasSelection();
    auto *dialog = new ExportDialog(hasSelection, path_, this);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setObjectName("ExportDialog");
    connect(dialog, &QDialog::accepted, this, [this, dialog] { startExport(*dialog); });
    dialog->open();
}

void SamplesWindow::startExport(const ExportDialog &dialog) {
    const QString path = dialog.path();
    std::optional<std::vector<PaletteExport::Rows>> rows;
    if (dialog.selectedOnly()) {
        rows = selectedRows();
    }
    // The rows stay as they are until the export ends: the log is not followed meanwhile, and
    // the export reads the older records itself.
    workTimer_.stop();
    exporting_ = new PaletteExport(*model_, dialog.format(), dialog.sides(), path, rows, this);
    auto *progress = new QProgressDialog(this);
    progress->setObjectName("ExportProgress");
    progress->setWindowTitle(SamplesWords(ExportDialogTitle));
    progress->setWindowModality(Qt::WindowModal);
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(ExportProgressDelayMs);
    const auto end = [this, progress] {
        exporting_->deleteLater();
        exporting_ = nullptr;
        progress->deleteLater();
        followLog();
    };
    connect(exporting_, &PaletteExport::progressed, progress,
            [progress](const QString &text, int done, int total) {
                progress->setLabelText(text);
                progress->setMaximum(total);
                progress->setValue(done);
            });
    connect(progress, &QProgressDialog::canceled, this, [this, end] {
        exporting_->cancel();
        end();
    });
    connect(exporting_, &PaletteExport::finished, this, end);
    connect(exporting_, &PaletteExport::failed, this, [this, end](const QString &message) {
        end();
        auto *box = new QMessageBox(QMessageBox::Warning, SamplesWords(ExportDialogTitle), message,
                                    QMessageBox::Ok, this);
        box->setObjectName("ExportFailure");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    exporting_->start();
}

void SamplesWindow::hideEvent(QHideEvent *event) {
    saveGeometryNow();
    QWidget::hideEvent(event);
}

void SamplesWindow::saveGeometryNow() const {
    SaveWindowGeometry(*this, GeometryKey);
}

} // namespace tinctara
