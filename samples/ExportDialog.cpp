/*
 * Asks how a palette is to be exported and decides whether OK may close the form. The combo boxes
 * are filled from constant tables in table order, so the chosen index leads straight back to a
 * table entry, which the getters and matchSuffix rely on. The target is kept in the path box
 * alone: typing, the file chooser and a change of format all write there. accept reads it last,
 * and refuses or asks before it hands over to QDialog::accept.
 */
#include "ExportDialog.h"

#include "SamplesTexts.h"
#include "samplelog/ReplaceFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace tinctara {
namespace {

struct FormatChoice {
    const char *caption;
    PaletteFormat format;
    const char *suffix;
};

// The order is that of the combo box rows: format() and the suffix lookups index this table with
// the box's current index. Entry 0 is what the dialog starts with, so the starting file name set
// in the constructor has to carry its suffix, gpl.
constexpr FormatChoice Formats[] = {
    {GimpFormatCaption, PaletteFormat::Gimp, "gpl"},
    {CssFormatCaption, PaletteFormat::Css, "css"},
    {RrggbbFormatCaption, PaletteFormat::Rrggbb, "txt"},
};

struct SidesChoice {
    const char *caption;
    PaletteSides sides;
};

constexpr SidesChoice Sides[] = {
    {InputSideCaption, PaletteSides::Input},
    {OutputSideCaption, PaletteSides::Output},
    {BothSidesCaption, PaletteSides::Both},
};

} // namespace

ExportDialog::ExportDialog(bool hasSelection, QString logPath, QWidget *parent)
    : QDialog(parent), format_(new QComboBox(this)), sides_(new QComboBox(this)),
      selectedOnly_(new QCheckBox(SamplesWords(SelectedOnlyCaption), this)),
      path_(new QLineEdit(this)), logPath_(std::move(logPath)) {
    setWindowTitle(SamplesWords(ExportDialogTitle));
    for (const FormatChoice &choice : Formats) {
        format_->addItem(SamplesWords(choice.caption));
    }
    for (const SidesChoice &choice : Sides) {
        sides_->addItem(SamplesWords(choice.caption));
    }
    // Starts on the last entry, Both: three entries give index 2. A new entry put after it would
    // become the default instead.
    sides_->setCurrentIndex(static_cast<int>(std::size(Sides)) - 1);
    selectedOnly_->setChecked(hasSelection);
    selectedOnly_->setEnabled(hasSelection);
    path_->setText(QDir::current().filePath(QStringLiteral("ColorSMP.gpl")));
    format_->setObjectName("ExportFormat");
    sides_->setObjectName("ExportSides");
    selectedOnly_->setObjectName("ExportSelectedOnly");
    path_->setObjectName("ExportPath");
    format_->setAccessibleName(
        SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Palette format")));
    sides_->setAccessibleName(
        SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Colours to export")));
    selectedOnly_->setAccessibleName(
        SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Selected rows only")));
    path_->setAccessibleName(SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "File to write")));

    auto *browse = new QPushButton(SamplesWords(BrowseCaption), this);
    browse->setAccessibleName(
        SamplesWords(QT_TRANSLATE_NOOP("tinctara::Samples", "Choose the file")));
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(path_, 1);
    fileRow->addWidget(browse);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    auto *form = new QFormLayout(this);
    form->addRow(SamplesWords(ExportFormatCaption), format_);
    form->addRow(SamplesWords(ExportSidesCaption), sides_);
    form->addRow(QString(), selectedOnly_);
    // A row of a layout gets no buddy from the form, and without one the label shows its "&".
    auto *fileLabel = new QLabel(SamplesWords(ExportFileCaption), this);
    fileLabel->setBuddy(path_);
    form->addRow(fileLabel, fileRow);
    form->addRow(buttons);

    connect(format_, &QComboBox::currentIndexChanged, this, &ExportDialog::matchSuffix);
    connect(browse, &QPushButton::clicked, this, &ExportDialog::browse);
    // The pointer names QDialog::accept, but the call is virtual, so OK runs the override below
    // with its checks.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A path of blanks counts as empty, as path() trims it. The starting text was set before this
    // connection and is not empty, so OK may start enabled.
    connect(path_, &QLineEdit::textChanged, this, [buttons](const QString &text) {
        buttons->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
    });
}

PaletteFormat ExportDialog::format() const {
    return Formats[format_->currentIndex()].format;
}

PaletteSides ExportDialog::sides() const {
    return Sides[sides_->currentIndex()].sides;
}

bool ExportDialog::selectedOnly() const {
    return selectedOnly_->isChecked();
}

QString ExportDialog::path() const {
    return path_->text().trimmed();
}

// Swaps the suffix only when the current one is exactly that of a known format: with CSS chosen,
// "my.reds.gpl" becomes "my.reds.css", while "reds.dat" and "reds.GPL" keep their names.
// completeBaseName keeps the earlier dots. The new name no longer equals confirmedPath_, so accept
// asks about it if such a file exists.
void ExportDialog::matchSuffix() {
    const QFileInfo file(path());
    for (const FormatChoice &choice : Formats) {
        if (file.suffix() == QLatin1String(choice.suffix)) {
            path_->setText(file.dir().filePath(file.completeBaseName() + '.' +
                                               Formats[format_->currentIndex()].suffix));
            return;
        }
    }
}

void ExportDialog::browse() {
    const FormatChoice &choice = Formats[format_->currentIndex()];
    const QString chosen = QFileDialog::getSaveFileName(
        this, SamplesWords(ExportDialogTitle), path(), QStringLiteral("*.%1").arg(choice.suffix));
    // An empty result means the chooser was cancelled; path and confirmation then stay as they
    // were.
    if (!chosen.isEmpty()) {
        path_->setText(chosen);
        confirmedPath_ = chosen;
    }
}

// Closes the dialog only by way of QDialog::accept. The message boxes are opened without waiting,
// so this method returns at once with the dialog still up, and a click on Replace arrives later as
// a signal.
void ExportDialog::accept() {
    const QString target = path();
    const std::string encoded = QFile::encodeName(target).toStdString();
    // The check on the log comes first, so that a log picked and confirmed in the file chooser is
    // refused as well.
    if (WouldReplace(encoded, QFile::encodeName(logPath_).toStdString())) {
        auto *box = new QMessageBox(QMessageBox::Warning, SamplesWords(ExportDialogTitle),
                                    ExportOverLogText(target), QMessageBox::Ok, this);
        box->setObjectName("ExportOverLog");
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        return;
    }
    // The file chooser asks itself; a name typed in the box is asked about here.
    const QFileInfo file(target);
    if (!file.exists() || target == confirmedPath_) {
        QDialog::accept();
        return;
    }
    auto *box = new QMessageBox(QMessageBox::Warning, SamplesWords(ExportDialogTitle),
                                ReplaceQuestionText(file.fileName()), QMessageBox::Cancel, this);
    box->setObjectName("ExportReplace");
    box->setInformativeText(ReplaceDetailText(file.absoluteDir().dirName()));
    QPushButton *replace = box->addButton(ReplaceButtonCaption(), QMessageBox::AcceptRole);
    replace->setObjectName("ExportReplaceButton");
    box->setDefaultButton(QMessageBox::Cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Calls the base class directly: this class's accept would find the file there again and ask
    // once more. Cancel has no connection, so it just closes the box and leaves the dialog open
    // for another name.
    connect(replace, &QPushButton::clicked, this, [this] { QDialog::accept(); });
    box->open();
}

} // namespace tinctara
