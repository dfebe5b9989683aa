#pragma once

#include "PaletteExport.h"
#include "model/Rgb.h"
#include "samplelog/SampleLogReader.h"

#include <QColor>
#include <QFileSystemWatcher>
#include <QModelIndex>
#include <QTimer>
#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace tinctara {

class ExportDialog;
class SamplesModel;

// The sample log as a table of its records, newest first, that follows the file while others
// append to it. It knows nothing of the window that opened it: a colour the user takes from a
// row leaves by colourChosen.
class SamplesWindow : public QWidget {
    Q_OBJECT
public:
    // The log is read from path, a file name in the working directory by default.
    explicit SamplesWindow(const QString &path = SamplesLogName, QWidget *parent = nullptr);
    ~SamplesWindow() override;

    // Shows the window in front, opening the log at the first call.
    void present();

signals:
    // The user asked for this colour as the input colour.
    void colourChosen(Rgb colour);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void openLog();
    // Indexing older records and searching them for the filter's text go in slices between
    // the event loop's other work, so that a large log never stalls the window.
    void workInSlices();
    void workSlice();
    void followLog();
    void watchLog();
    void showStatus();
    void tellStatus();
    void chooseRow(const QModelIndex &index);
    // At the point of the table's viewport; from the keyboard its first entry is active.
    void openRowMenu(QPoint at, bool fromKeyboard);
    void openExport();
    void startExport(const ExportDialog &dialog);
    // The selected rows as ranges, top first.
    std::vector<PaletteExport::Rows> selectedRows() const;
    void saveGeometryNow() const;

    QString path_;
    SamplesModel *model_;
    QLineEdit *filter_;
    QTableView *table_;
    QPushButton *export_;
    QLabel *status_;
    QFileSystemWatcher watcher_;
    QTimer workTimer_;
    // Some file systems (over the network, in containers) never report an append.
    QTimer followTimer_;
    bool opened_ = false;
    // The status a screen reader was told last, and the pause before it is told anew.
    QString toldStatus_;
    QTimer statusPause_;
    PaletteExport *exporting_ = nullptr; // while an export runs
};

} // namespace tinctara
