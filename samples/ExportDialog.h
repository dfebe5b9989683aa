#pragma once

#include "samplelog/Palette.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace tinctara {

// What Export... asks before it writes: the palette's form, which colours of each record, the
// selected rows or all, and the file. OK refuses the log the rows come from, and asks before a
// file that is there already is replaced.
class ExportDialog : public QDialog {
    Q_OBJECT
public:
    ExportDialog(bool hasSelection, QString logPath, QWidget *parent = nullptr);

    PaletteFormat format() const;
    PaletteSides sides() const;
    bool selectedOnly() const;
    QString path() const;

    void accept() override;

private:
    // The file name follows the form chosen: its suffix becomes the form's own.
    void matchSuffix();
    void browse();

    QComboBox *format_;
    QComboBox *sides_;
    QCheckBox *selectedOnly_;
    QLineEdit *path_;
    QString logPath_;
    QString confirmedPath_; // a file the file chooser has asked about already
};

} // namespace tinctara
