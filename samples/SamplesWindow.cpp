/*
 * Shows the sample log in a table and keeps three kinds of work apart: slices of indexing and
 * searching on a zero-interval timer, rereading the log when a timer or the file watcher asks for
 * it, and an export that holds off both. The first present() opens the log. After that, a changed
 * filter or a followed file restarts the slices until the model has nothing left to do. The
 * model's statusChanged signal drives the visible status line and, after a pause, what a screen
 * reader is told. A colour taken from a row leaves by colourChosen.
 */
#include "SamplesWindow.h"

#include "ExportDialog.h"
#include "PaletteExport.h"
#include "SamplesModel.h"
#include "SamplesTexts.h"
#include "desktop/ColourNotations.h"
#include "desktop/CopyAsMenu.h"
#include "desktop/MenuAccess.h"
#include "desktop/QtRgb.h"
#include "desktop/ResultTelling.h"
#include "desktop/WindowGeometry.h"
#include "exchange/ColourTransfer.h"

#include <QContextMenuEvent>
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
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace tinctara {
namespace {

// How often the log is read for appends when the file system's notice does not come.
constexpr int FollowIntervalMs = 1000;
constexpr const char *GeometryKey = "SamplesWindow/geometry";
// How long the status rests before a screen reader hears it: a filter typed letter by letter
// is heard once.
constexpr int StatusPauseMs = 400;
// An export done sooner shows no progress at all.
constexpr int ExportProgressDelayMs = 500;

} // namespace

// The child widgets and the model get this window as parent, so Qt deletes them with it. The log
// is opened by the first present(), not here.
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
    // The status line's name is what it says, so that a screen reader reads its text.
    for (QToolButton *clear : filter_->findChildren<QToolButton *>()) {
        // QLineEdit gives no access to its clear button, so it is looked up by type. It exists
        // only once setClearButtonEnabled(true) has run, so this loop has to stay below that call.
        clear->setAccessibleName(
            SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Clear the filter")));
    }

    // The model goes in before the header is set up: without its columns there is no Comment
    // section to take a resize mode.
    table_->setModel(model_);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    table_->setDragEnabled(true);
    table_->setDragDropMode(QAbstractItemView::DragOnly);
    table_->setWordWrap(false);
    // Tab leaves the table for the window's next control rather than moving between its cells.
    table_->setTabKeyNavigation(false);
    table_->verticalHeader()->hide();
    // Rows of one height need no measuring, which a million rows could not afford.
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The comment takes the room the colours leave.
    table_->horizontalHeader()->setSectionResizeMode(SamplesModel::Comment, QHeaderView::Stretch);
    // Keys arrive at the table itself, a right click at its viewport, so eventFilter has to watch
    // both.
    table_->installEventFilter(this);
    table_->viewport()->installEventFilter(this);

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
    // The table was created before the export button, and by creation order Tab would reach it
    // first. These two calls make the order filter, button, table, as on the screen.
    setTabOrder(filter_, export_);
    setTabOrder(export_, table_);

    connect(filter_, &QLineEdit::textChanged, this, [this](const QString &text) {
        // The filter is set before the slices are asked for. If they are already running,
        // workInSlices leaves the timer alone and the next slice works with the new text.
        model_->setFilter(text);
        workInSlices();
    });
    connect(model_, &SamplesModel::statusChanged, this, &SamplesWindow::showStatus);
    connect(table_, &QTableView::doubleClicked, this, &SamplesWindow::chooseRow);
    connect(export_, &QPushButton::clicked, this, &SamplesWindow::openExport);
    connect(&workTimer_, &QTimer::timeout, this, &SamplesWindow::workSlice);
    connect(&followTimer_, &QTimer::timeout, this, &SamplesWindow::followLog);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &SamplesWindow::followLog);
    connect(&watcher_, &QFileSystemWatcher::directoryChanged, this, &SamplesWindow::followLog);
    followTimer_.setInterval(FollowIntervalMs);
    statusPause_.setSingleShot(true);
    statusPause_.setInterval(StatusPauseMs);
    connect(&statusPause_, &QTimer::timeout, this, &SamplesWindow::tellStatus);

    resize(760, 420);
    RestoreWindowGeometry(*this, GeometryKey);
}

SamplesWindow::~SamplesWindow() {
    // A window hidden earlier has saved its geometry in hideEvent. One still visible is hidden by
    // QWidget's destructor, when this class's hideEvent can no longer be called, so it is saved
    // here.
    if (isVisible()) {
        saveGeometryNow();
    }
}

void SamplesWindow::present() {
    if (!opened_) {
        // Later calls find opened_ set and only bring the window to the front, with its filter and
        // selection kept.
        opened_ = true;
        openLog();
    }
    show();
    raise();
    activateWindow();
}

void SamplesWindow::openLog() {
    model_->open();
    // The widths are taken after open(), when there are rows to measure. The loop starts at
    // DateTime because the Comment column stretches by itself.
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
        // An interval of 0 fires once the pending events are handled, so typing and painting get
        // their turn between two slices.
        workTimer_.start(0);
    }
}

void SamplesWindow::workSlice() {
    // The model returns false when nothing is left to do. Without the stop, a timer of interval 0
    // would keep the processor busy for nothing.
    if (!model_->workSlice()) {
        workTimer_.stop();
    }
}

void SamplesWindow::followLog() {
    // The export was given its rows by number. With the newest record on top, one append would
    // turn row 4 into row 5 and the export would write the wrong record. The end of the export
    // calls this method again to catch up.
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
    // The watcher drops a file that was removed or renamed, so each followLog asks again and adds
    // the new one. While no file is there, isFile() keeps the path out.
    if (!watcher_.files().contains(path_) && QFileInfo(path_).isFile()) {
        watcher_.addPath(path_);
    }
}

void SamplesWindow::showStatus() {
    QString spoken;
    if (const std::optional<LogReadFailure> &failure = model_->failure()) {
        status_->setText(UnreadableLogText(QFileInfo(path_).fileName(), *failure));
        spoken = status_->text();
    } else {
        const SamplesStatus status = model_->status();
        status_->setText(SamplesStatusText(status));
        spoken = SpokenStatusText(status, filter_->text());
    }
    status_->setAccessibleName(spoken);
    // Where the user is, a screen reader hears the outcome of a filter or of records added
    // once the work on them is done and the typing has paused, not each step of it.
    const bool working = !model_->complete() || model_->searching();
    if (!working && spoken != toldStatus_) {
        // Starting a running single-shot timer begins its pause anew: with changes at 0 and 300
        // ms, the telling comes at 700 ms, and once.
        statusPause_.start();
    }
}

void SamplesWindow::tellStatus() {
    const QString spoken = status_->accessibleName();
    // While another window is active nothing is told and toldStatus_ stays as it is, so the same
    // status still counts as news at the next showStatus.
    if (spoken != toldStatus_ && isActiveWindow()) {
        toldStatus_ = spoken;
        TellResult(table_, spoken);
    }
}

bool SamplesWindow::eventFilter(QObject *watched, QEvent *event) {
    if (watched == table_ && event->type() == QEvent::KeyPress) {
        const auto *press = static_cast<QKeyEvent *>(event);
        const int key = press->key();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && table_->currentIndex().isValid()) {
            chooseRow(table_->currentIndex());
            return true;
        }
        // The Menu key comes as a context menu event; Shift+F10 comes as a key alone.
        if (key == Qt::Key_F10 && press->modifiers() == Qt::ShiftModifier &&
            table_->currentIndex().isValid()) {
            openRowMenu(table_->visualRect(table_->currentIndex()).center(), true);
            return true;
        }
    }
    if ((watched == table_ || watched == table_->viewport()) &&
        event->type() == QEvent::ContextMenu) {
        const auto *asked = static_cast<QContextMenuEvent *>(event);
        if (asked->reason() == QContextMenuEvent::Mouse) {
            // The event may come from the table or from its viewport, whose coordinates differ, so
            // the place is worked out from the global position.
            openRowMenu(table_->viewport()->mapFromGlobal(asked->globalPos()), false);
        } else if (table_->currentIndex().isValid()) {
            openRowMenu(table_->visualRect(table_->currentIndex()).center(), true);
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void SamplesWindow::chooseRow(const QModelIndex &index) {
    if (const std::optional<SampleRecord> record = model_->record(index.row())) {
        emit colourChosen(RgbFromLogged(record->input));
    }
}

void SamplesWindow::openRowMenu(QPoint at, bool fromKeyboard) {
    // Below the last row indexAt gives an invalid index, whose row is -1. A row without a record
    // opens no menu.
    const QModelIndex index = table_->indexAt(at);
    const std::optional<SampleRecord> record = model_->record(index.row());
    if (!record) {
        return;
    }
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setObjectName("SamplesRowMenu");
    // Both colours are read now and captured by value. A record appended while the menu is open
    // moves the rows, but the entries keep the colours of the row that was clicked.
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
            // The names of a structured binding cannot be captured as they are in C++17, hence the
            // copies made in the capture.
            connect(copy->addAction(SamplesWords(form)), &QAction::triggered, this,
                    [copied = colour, copiedText = text] { CopyColour(copied, copiedText); });
        }
        // A row's colours copy in the same forms as a swatch's.
        CopyChosenEntry(*AddCopyAsMenu(*copy, rgb), colour);
    }
    NameMenu(*menu, RowMenuName(QString::fromStdString(record->date + ' ' + record->time)));
    PopUpMenu(*menu, table_->viewport()->mapToGlobal(at), fromKeyboard);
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
        // Touching ranges join as well as overlapping ones. Rows 5-6, 0-2 and 3 sort to {0,3},
        // {3,1}, {5,2}; 3 <= 0+3 joins the first two into {0,4}, while 5 <= 4 fails, so {5,2}
        // stays apart.
        if (!merged.empty() && range.first <= merged.back().first + merged.back().count) {
            PaletteExport::Rows &last = merged.back();
            // The larger count wins because a range can lie inside the one before it: {2,3} after
            // {0,10} would otherwise shorten it to 5 rows.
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
    // The dialog deletes itself once closed, so startExport copies what it needs from it before it
    // returns.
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
    // With these two on, the dialog would reset and hide itself as soon as a value reached its
    // maximum, which can happen between reading and writing.
    progress->setAutoReset(false);
    progress->setAutoClose(false);
    progress->setMinimumDuration(ExportProgressDelayMs);
    const auto end = [this, progress] {
        // This runs inside a signal of one of the two objects, so they are deleted later, not at
        // once. exporting_ must be null before followLog(), which otherwise returns without
        // reading what was appended during the export.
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
    connect(exporting_, &PaletteExport::finished, this, [this, end, path](size_t written) {
        end();
        TellResult(export_, ExportedText(written, QFileInfo(path).fileName()));
    });
    connect(exporting_, &PaletteExport::failed, this, [this, end](const QString &message) {
        // The export is ended first, so the log is followed again while the message is still open.
        end();
        auto *box = new QMessageBox(QMessageBox::Warning, SamplesWords(ExportDialogTitle), message,
                                    QMessageBox::Ok, this);
        box->setObjectName("ExportFailure");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
    });
    // Started last, with the signals connected, so that an early failure is heard too.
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
