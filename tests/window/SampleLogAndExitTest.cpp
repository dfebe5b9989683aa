#include "ExpectedTexts.h"
#include "WindowFixture.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

namespace tinctara::test {
namespace {

// Orange in, black out (Black Tune at 0), and the comment without the spaces around it, at
// the fixed instant in the Japanese forms.
const QByteArray OrangeRecord = "\r\nsunset, orange,2024/03/05,14:07:09\r\n"
                                "InClr,255,128,0,33023,DecHexFF8000\r\n"
                                "OutClr,0,0,0,0,DecHex000000\r\n";

// Enters a colour as a message box is shown, as a colour from outside that arrives then would.
class ColourWhileMessageShown : public QObject {
public:
    ColourWhileMessageShown(Form1 &window, QString hex) : window_(window), hex_(std::move(hex)) {
        qApp->installEventFilter(this);
    }
    ~ColourWhileMessageShown() override { qApp->removeEventFilter(this); }
    bool entered() const { return entered_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (!entered_ && qobject_cast<QMessageBox *>(watched) != nullptr &&
            event->type() == QEvent::Show) {
            entered_ = true;
            window_.enterHexColour(hex_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Form1 &window_;
    QString hex_;
    bool entered_ = false;
};

// Orange in, black out (Black Tune at 0), and a comment with spaces around it.
class SampleLogTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        typeInto("InFFTXT", "ff8000");
        click("BTN_FF");
        click("DarkBTN");
        pressKey("BrightSLD", Qt::Key_Home);
        typeInto("CommentTXT", "  sunset, orange  ");
        ASSERT_EQ(outputTexts(), QStringList({"0", "0", "0", "0", "000000"}));
    }

    ScopedWorkingDirectory directory_;
};

class WriteButtonTest : public SampleLogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(WriteButtonTest, AppendsOneRecordToEachLog) {
    if (GetParam()) {
        pressAccessKey(Qt::Key_R, "WriteFileBTN");
    } else {
        click("WriteFileBTN");
    }
    EXPECT_TRUE(messages_.shown().empty());
    EXPECT_EQ(directory_.entries(), QStringList({"ColorSMP.CSV", "ColorSMP.TXT"}));
    for (const char *file : {"ColorSMP.TXT", "ColorSMP.CSV"}) {
        EXPECT_EQ(ReadFile(QDir(directory_.path()).filePath(file)), OrangeRecord) << file;
    }
}

INSTANTIATE_TEST_SUITE_P(ClickOrAccessKey, WriteButtonTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "AltR" : "Click");
                         });

TEST_F(SampleLogTest, UnwritableTextLogShowsOneMessageAndTheCsvLogIsStillWritten) {
    ASSERT_TRUE(QDir(directory_.path()).mkdir("ColorSMP.TXT"));
    ::testing::internal::CaptureStderr();
    click("WriteFileBTN");
    const QString written = QString::fromStdString(::testing::internal::GetCapturedStderr());
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text,
              QString(expected::LogFailurePrefix) + "ColorSMP.TXT: Is a directory");
    // A user at a terminal reads the same failure there, as one line of its own.
    EXPECT_TRUE(written.split('\n').contains("tinctara: " + messages_.shown().front().text))
        << written.toStdString();
    EXPECT_EQ(messages_.shown().front().buttonCount, 1);
    EXPECT_TRUE(QFileInfo(QDir(directory_.path()).filePath("ColorSMP.TXT")).isDir());
    EXPECT_EQ(ReadFile(QDir(directory_.path()).filePath("ColorSMP.CSV")), OrangeRecord);
}

// A colour can arrive while the failure message is up (the desktop portal answers through
// the modal box's event loop): both records still hold the colours of the press.
TEST_F(SampleLogTest, AColourArrivingWhileTheFailureIsShownStaysOutOfTheCsvRecord) {
    ASSERT_TRUE(QDir(directory_.path()).mkdir("ColorSMP.TXT"));
    ColourWhileMessageShown arrival(window(), "0000FF");
    ::testing::internal::CaptureStderr();
    click("WriteFileBTN");
    ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(messages_.shown().size(), 1u);
    ASSERT_TRUE(arrival.entered());
    EXPECT_EQ(text("InFFTXT"), "0000FF");
    EXPECT_EQ(ReadFile(QDir(directory_.path()).filePath("ColorSMP.CSV")), OrangeRecord);
}

class ExitTest : public WindowTest, public ::testing::WithParamInterface<bool> {
protected:
    ScopedWorkingDirectory directory_;
};

TEST_P(ExitTest, EndsTheProgramAndWritesNothing) {
    // Closed from inside the running event loop, as the user does: the loop must end.
    QTimer::singleShot(0, &window(), [this] {
        if (GetParam()) {
            click("ExitBTN");
        } else {
            window().close();
        }
    });
    // Only a guard against a window that never closes; it fails the test instead of hanging.
    bool stillRunning = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&stillRunning] {
        stillRunning = true;
        QCoreApplication::exit(1);
    });
    guard.start(30000);
    const int exitCode = QApplication::exec();
    EXPECT_FALSE(stillRunning);
    EXPECT_EQ(exitCode, 0);
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(directory_.entries().isEmpty()) << directory_.entries().join(' ').toStdString();
    EXPECT_TRUE(messages_.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(ExitButtonOrFrame, ExitTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool> &info) {
                             return std::string(info.param ? "ExitButton" : "CloseBox");
                         });

} // namespace
} // namespace tinctara::test
