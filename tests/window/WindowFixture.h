#pragma once

// A shown, active Form1 and the user's means of working it: typing, clicking, dragging and
// keys, all through Qt Test's input helpers. Message boxes are answered with OK as they open.

#include "window/ColourSwatch.h"
#include "window/Form1.h"

#include <QByteArray>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSlider>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <vector>

namespace tinctara::test {

// What a message box showed when it opened.
struct ShownMessage {
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    qsizetype buttonCount = 0;
    bool hasWindowIcon = false;
};

// Watches the whole application for message boxes, notes each one and presses its OK button
// once the box's own event loop runs.
class MessageBoxAnswerer : public QObject {
public:
    MessageBoxAnswerer();
    ~MessageBoxAnswerer() override;

    const std::vector<ShownMessage> &shown() const { return shown_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::vector<ShownMessage> shown_;
};

// Makes a fresh temporary directory the working directory for the life of the object.
class ScopedWorkingDirectory {
public:
    ScopedWorkingDirectory();
    ~ScopedWorkingDirectory();
    ScopedWorkingDirectory(const ScopedWorkingDirectory &) = delete;
    ScopedWorkingDirectory &operator=(const ScopedWorkingDirectory &) = delete;

    QString path() const { return directory_.path(); }
    // The names of the files and directories in it.
    QStringList entries() const;

private:
    QTemporaryDir directory_;
    QString previous_;
};

QByteArray ReadFile(const QString &path);

// Every test window logs 5 March 2024, 14:07:09 in the Japanese forms, in UTF-8, whatever the
// machine's clock and locale: a record's bytes are known in full. The end-to-end test covers
// the real defaults.
SampleLogWriter FixedSampleLog();

// The five input or output boxes in the order red, green, blue, 24-bit value, hex text.
inline const QStringList WhiteTexts = {"255", "255", "255", "16777215", "FFFFFF"};
inline const QStringList OrangeTexts = {"255", "128", "0", "33023", "FF8000"};
inline constexpr const char *InputBoxes[] = {"InRedTXT", "InGreenTXT", "InBlueTXT", "In1677TXT",
                                             "InFFTXT"};
inline constexpr const char *OutputBoxes[] = {"OutRedTXT", "OutGreenTXT", "OutBlueTXT",
                                              "Out1677TXT", "OutFFTXT"};
// The three input sliders, red, green and blue.
inline constexpr const char *InputSliders[] = {"InRedSLD", "InGreenSLD", "InBlueSLD"};

enum class ControlKind { Slider, TextBox, Button, Swatch, CheckBox };

struct NamedControl {
    const char *name;
    ControlKind kind;
};

// The window's 25 controls in tab order: the tests' one list of them.
inline constexpr NamedControl ControlsInTabOrder[] = {
    {"InRedSLD", ControlKind::Slider},       {"InGreenSLD", ControlKind::Slider},
    {"InBlueSLD", ControlKind::Slider},      {"BrightSLD", ControlKind::Slider},
    {"InFFTXT", ControlKind::TextBox},       {"BTN_FF", ControlKind::Button},
    {"In1677TXT", ControlKind::TextBox},     {"BTN_1677to255", ControlKind::Button},
    {"InRedTXT", ControlKind::TextBox},      {"InGreenTXT", ControlKind::TextBox},
    {"InBlueTXT", ControlKind::TextBox},     {"BTN_255to1677", ControlKind::Button},
    {"DarkBTN", ControlKind::Button},        {"BrightBTN", ControlKind::Button},
    {"BrightLogCHK", ControlKind::CheckBox}, {"CommentTXT", ControlKind::TextBox},
    {"WriteFileBTN", ControlKind::Button},   {"ExitBTN", ControlKind::Button},
    {"OutRedTXT", ControlKind::TextBox},     {"OutGreenTXT", ControlKind::TextBox},
    {"OutBlueTXT", ControlKind::TextBox},    {"Out1677TXT", ControlKind::TextBox},
    {"OutFFTXT", ControlKind::TextBox},      {"InCLRPIC", ControlKind::Swatch},
    {"OutCLRPIC", ControlKind::Swatch},
};

// The names of the controls of one kind, in tab order.
std::vector<const char *> NamesOf(ControlKind kind);

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Form1 &window() { return *window_; }
    const ColorState &state() const { return window_->colorState(); }

    // The direct child control of that name; fails the test when there is none.
    QWidget *control(const char *name) const;
    QLineEdit *textBox(const char *name) const;
    QSlider *slider(const char *name) const;
    QPushButton *button(const char *name) const;
    ColourSwatch *swatch(const char *name) const;
    QCheckBox *checkBox() const;

    QString text(const char *name) const { return textBox(name)->text(); }
    QStringList texts(std::span<const char *const> boxes) const;
    QStringList inputTexts() const;
    QStringList outputTexts() const;

    // Replaces the box's text by typing: select all, delete, then each character as a key.
    void typeInto(const char *name, const QString &typed);
    void click(const char *name);
    void clickCheckBox();
    // A click on the window where no control lies: the margin right of the four columns.
    void clickBackground();
    void pressKey(const char *name, Qt::Key key);
    // Alt plus the key, sent to the window as the user's keyboard would. The button's click
    // has run by the time the key comes back up, with nothing left to wait for.
    void pressAccessKey(Qt::Key key, const char *buttonName);

    // Resizes the client area so that the outer size comes to the given twips.
    void setOuterSizeTwips(QSizeF twips);
    // A rectangle given in twips, in the window's pixels as the layout converts it.
    QRect pixelRect(int left, int top, int width, int height) const;

    MessageBoxAnswerer messages_;
    std::unique_ptr<Form1> window_;
};

} // namespace tinctara::test
