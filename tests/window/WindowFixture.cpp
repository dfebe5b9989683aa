/*
 * Gives the window tests a fresh window, ways to find its controls and gestures that act on it as
 * a user would. SetUp opens the window with a fixed clock for its sample log, and TearDown
 * destroys it. The typed getters all go through control(), which throws rather than return null,
 * so tests can use the result directly. MessageBoxAnswerer notes and closes message boxes, which
 * would otherwise hold up a test, and ScopedWorkingDirectory keeps written files in a temporary
 * folder.
 */
#include "WindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <chrono>
#include <cmath>
#include <stdexcept>

namespace tinctara::test {

// A filter on the application sees the events of every widget, so boxes need not be known
// beforehand; the QApplication must already exist.
MessageBoxAnswerer::MessageBoxAnswerer() {
    qApp->installEventFilter(this);
}

MessageBoxAnswerer::~MessageBoxAnswerer() {
    qApp->removeEventFilter(this);
}

bool MessageBoxAnswerer::eventFilter(QObject *watched, QEvent *event) {
    auto *box = qobject_cast<QMessageBox *>(watched);
    // Spontaneous show events come from the window system, for instance when a window is restored,
    // and would note the same box twice.
    if (box != nullptr && event->type() == QEvent::Show && !event->spontaneous()) {
        shown_.push_back(
            {box->text(), box->icon(), box->buttons().size(), !box->windowIcon().isNull()});
        // Answered from the box's own event loop, as the user would once it is up.
        QMetaObject::invokeMethod(
            this,
            [guarded = QPointer<QMessageBox>(box)] {
                // The box may be gone by the time the queued call runs.
                if (guarded == nullptr) {
                    return;
                }
                if (QAbstractButton *ok = guarded->button(QMessageBox::Ok)) {
                    QTest::mouseClick(ok, Qt::LeftButton);
                } else {
                    // A box without an OK button is still closed, so that its event loop ends.
                    guarded->reject();
                }
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

// The working directory belongs to the whole process, so nested objects have to be destroyed in
// reverse order. If entering fails, the previous directory is still current.
ScopedWorkingDirectory::ScopedWorkingDirectory() : previous_(QDir::currentPath()) {
    if (!directory_.isValid() || !QDir::setCurrent(directory_.path())) {
        throw std::runtime_error("cannot enter a temporary working directory");
    }
}

ScopedWorkingDirectory::~ScopedWorkingDirectory() {
    // Leaves the folder before directory_ is destroyed, which happens after this body.
    QDir::setCurrent(previous_);
}

// Hidden files are not listed, as the filter does not ask for them.
QStringList ScopedWorkingDirectory::entries() const {
    return QDir(directory_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
}

// An unreadable file marks the test as failed but does not stop it; the caller goes on with empty
// bytes.
QByteArray ReadFile(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return file.readAll();
}

SampleLogWriter FixedSampleLog() {
    using namespace std::chrono;
    // A local time without a zone, so the machine's time zone has no effect. Month, day, minutes
    // and seconds are single digits and the hour is past noon, which makes padding and the 24-hour
    // form visible.
    const local_seconds instant =
        local_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9};
    return SampleLogWriter([instant] { return instant; }, "ja_JP.UTF-8", "UTF-8");
}

void WindowTest::SetUp() {
    window_ = std::make_unique<Form1>(FixedSampleLog());
    window_->show();
    window_->activateWindow();
    // Keyboard focus needs an active window; if this fails, GoogleTest skips the test body.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
}

void WindowTest::TearDown() {
    window_.reset();
}

// Looks among direct children only, and never returns null: a missing name is reported and then
// thrown.
QWidget *WindowTest::control(const char *name) const {
    auto *found = window_->findChild<QWidget *>(name, Qt::FindDirectChildrenOnly);
    if (found == nullptr) {
        ADD_FAILURE() << "the window has no control " << name;
        throw std::runtime_error(name);
    }
    return found;
}

namespace {

// There are 1440 twips to an inch, so at 96 dpi 15 twips make a pixel, and 1000 twips give 66.67,
// rounded to 67.
int TwipsToPixels(double twips, int dpi) {
    return static_cast<int>(std::lround(twips * dpi / 1440));
}

template <typename T> T *As(QWidget *widget, const char *name) {
    auto *typed = qobject_cast<T *>(widget);
    if (typed == nullptr) {
        ADD_FAILURE() << name << " is not of the expected kind";
        throw std::runtime_error(name);
    }
    return typed;
}

} // namespace

QLineEdit *WindowTest::textBox(const char *name) const {
    return As<QLineEdit>(control(name), name);
}

QSlider *WindowTest::slider(const char *name) const {
    return As<QSlider>(control(name), name);
}

QPushButton *WindowTest::button(const char *name) const {
    return As<QPushButton>(control(name), name);
}

ColourSwatch *WindowTest::swatch(const char *name) const {
    return As<ColourSwatch>(control(name), name);
}

QCheckBox *WindowTest::checkBox() const {
    return As<QCheckBox>(control("BrightLogCHK"), "BrightLogCHK");
}

// Keeps the tab order; the pointers are those of the table, not copies.
std::vector<const char *> NamesOf(ControlKind kind) {
    std::vector<const char *> names;
    for (const NamedControl &control : ControlsInTabOrder) {
        if (control.kind == kind) {
            names.push_back(control.name);
        }
    }
    return names;
}

QStringList WindowTest::texts(std::span<const char *const> boxes) const {
    QStringList shown;
    for (const char *box : boxes) {
        shown << text(box);
    }
    return shown;
}

QStringList WindowTest::inputTexts() const {
    return texts(InputBoxes);
}

QStringList WindowTest::outputTexts() const {
    return texts(OutputBoxes);
}

// Replaces the whole text by keys alone, so the box reacts as it does to a user. The final check
// fails when the box refuses or shortens the text; an empty text just clears it.
void WindowTest::typeInto(const char *name, const QString &typed) {
    QLineEdit *box = textBox(name);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Backspace);
    for (const QChar character : typed) {
        if (character.unicode() < 0x80) {
            QTest::keyClick(box, character.toLatin1());
        } else {
            // A character no key of a plain keyboard gives, as an input method delivers it.
            QTest::sendKeyEvent(QTest::Click, box, Qt::Key_unknown, QString(character),
                                Qt::NoModifier);
        }
    }
    ASSERT_EQ(box->text(), typed) << "typing into " << name;
}

void WindowTest::click(const char *name) {
    QTest::mouseClick(control(name), Qt::LeftButton);
}

void WindowTest::clickCheckBox() {
    QCheckBox *box = checkBox();
    QStyleOptionButton option;
    option.initFrom(box);
    // The middle of a wide check box can lie beyond its label, where a click does nothing, so the
    // click goes to the indicator itself.
    const QRect indicator =
        box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, indicator.center());
}

void WindowTest::clickBackground() {
    const QPoint margin(window_->width() - 2, 2);
    ASSERT_EQ(window_->childAt(margin), nullptr) << "no control may lie under the click";
    QTest::mouseClick(window_.get(), Qt::LeftButton, Qt::NoModifier, margin);
}

void WindowTest::pressKey(const char *name, Qt::Key key) {
    QTest::keyClick(control(name), key);
}

void WindowTest::pressAccessKey(Qt::Key key, const char *buttonName) {
    auto *target = As<QAbstractButton>(control(buttonName), buttonName);
    // Sent to the window, not the button, so that the key has to find its target as an access key.
    QTest::keyClick(window_.get(), key, Qt::AltModifier);
    // A button that animates its click stays down for a moment and reports the click only
    // afterwards, too late for the caller's checks.
    EXPECT_FALSE(target->isDown()) << buttonName << " is still being pressed";
}

void WindowTest::setOuterSizeTwips(QSizeF twips) {
    const QSize outer(TwipsToPixels(twips.width(), window_->logicalDpiX()),
                      TwipsToPixels(twips.height(), window_->logicalDpiY()));
    // resize() sets the size without the frame, so the frame's share is taken off first.
    const QSize frame = window_->frameGeometry().size() - window_->size();
    window_->resize(outer - frame);
    ASSERT_EQ(window_->frameGeometry().size(), outer);
}

// Position and size are rounded separately. At 96 dpi a left of 100 and a width of 100 give 7 and
// 7, so the right edge lies at 14, although 200 twips alone would round to 13.
QRect WindowTest::pixelRect(int left, int top, int width, int height) const {
    const int dpiX = window_->logicalDpiX();
    const int dpiY = window_->logicalDpiY();
    return QRect(TwipsToPixels(left, dpiX), TwipsToPixels(top, dpiY), TwipsToPixels(width, dpiX),
                 TwipsToPixels(height, dpiY));
}

} // namespace tinctara::test
