#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTest>
#include <QTimer>

#include <ostream>
#include <set>
#include <string>

namespace tinctara::test {
namespace {

// Pastes against another X client that owns the clipboard and misbehaves; run on a private X
// server with Qt's X11 platform.
class HostileOwnerTest : public ColourTransferTest {
protected:
    void SetUp() override {
        ASSERT_EQ(QGuiApplication::platformName(), QString("xcb"))
            << "these tests need an X server: run them through x11_window_tests.sh";
        ColourTransferTest::SetUp();
    }

    void TearDown() override {
        owner_.kill();
        owner_.waitForFinished();
        ColourTransferTest::TearDown();
    }

    void startOwner(const QStringList &arguments) {
        owner_.start(TINCTARA_HOSTILE_OWNER, arguments);
        ASSERT_TRUE(owner_.waitForReadyRead(5000))
            << "the owner did not start: " << owner_.readAllStandardError().toStdString();
        ASSERT_EQ(owner_.readLine().trimmed(), "ready");
    }

    // The targets the owner was asked for, once it has had time to note them.
    std::set<std::string> askedTargets() {
        QTest::qWait(100);
        std::set<std::string> asked;
        for (const QByteArray &line : owner_.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                asked.insert(line.toStdString());
            }
        }
        return asked;
    }

    QProcess owner_;
};

// Counts the event loop's turns and the window's paints while a paste waits.
class Liveliness : public QObject {
public:
    explicit Liveliness(QWidget &window) {
        window.installEventFilter(this);
        QObject::connect(&ticker_, &QTimer::timeout, [this] { ++ticks_; });
        ticker_.start(20);
    }
    int ticks() const { return ticks_; }
    int paints() const { return paints_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override {
        paints_ += event->type() == QEvent::Paint;
        return false;
    }

private:
    QTimer ticker_;
    int ticks_ = 0;
    int paints_ = 0;
};

struct Stall {
    const char *mode;
};

void PrintTo(const Stall &c, std::ostream *os) {
    *os << c.mode;
}

class StalledOwnerTest : public HostileOwnerTest, public ::testing::WithParamInterface<Stall> {};

TEST_P(StalledOwnerTest, TheWindowGoesOnAndThePasteHoldsNoColourAfterTheBound) {
    makeOrangeOutputAndBlueInput();
    ASSERT_NO_FATAL_FAILURE(startOwner({GetParam().mode}));
    const Liveliness liveliness(window());
    QElapsedTimer clock;
    clock.start();
    chooseEntry("InCLRPIC", Qt::Key_V);
    // The paste has returned to the event loop: the window repaints and takes Esc.
    EXPECT_TRUE(messages_.shown().empty());
    window().update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return liveliness.paints() > 0; }, 1000));
    QMenu *menu = openMenu("OutCLRPIC");
    ASSERT_NE(menu, nullptr);
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(QTest::qWaitFor([menu] { return !menu->isVisible(); }, 1000));
    EXPECT_TRUE(messages_.shown().empty()) << "the bound is 2 s";

    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages_.shown().empty(); }, 10000));
    // Only there to catch a hang or Qt's own waits of 5 s a request, on a loaded machine too.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_GT(liveliness.ticks(), 20);
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, expected::ClipboardRefusal);
    EXPECT_EQ(inputTexts(), BlueTexts);
    EXPECT_EQ(outputTexts(), OrangeTexts);
}

INSTANTIATE_TEST_SUITE_P(Owners, StalledOwnerTest,
                         ::testing::Values(Stall{"silent"}, Stall{"stalled-incr"}),
                         [](const auto &info) {
                             std::string name = info.param.mode;
                             std::erase(name, '-');
                             return name;
                         });

const QStringList Pasted123456 = {"18", "52", "86", "5649426", "123456"};
const std::set<std::string> ColourAndText = {"application/x-color", "UTF8_STRING", "STRING"};

TEST_F(HostileOwnerTest, AHugeTargetsListIsNeverAskedFor) {
    ASSERT_NO_FATAL_FAILURE(startOwner({"huge-targets"}));
    QElapsedTimer clock;
    clock.start();
    chooseEntry("InCLRPIC", Qt::Key_V);
    ASSERT_TRUE(QTest::qWaitFor([this] { return inputTexts() == Pasted123456; }, 10000));
    // Qt's own reading names every atom of the list, one round trip each: half a minute.
    EXPECT_LT(clock.elapsed(), 2000);
    EXPECT_TRUE(messages_.shown().empty());
    const std::set<std::string> asked = askedTargets();
    EXPECT_FALSE(asked.contains("TARGETS"));
    EXPECT_TRUE(
        std::includes(ColourAndText.begin(), ColourAndText.end(), asked.begin(), asked.end()))
        << "asked for more than x-color and text";
}

TEST_F(HostileOwnerTest, ADropFromASourceThatNeverAnswersHoldsNoColourAfterTheBound) {
    makeOrangeOutputAndBlueInput();
    const QPoint at = window().mapToGlobal(centreOf("InCLRPIC"));
    const Liveliness liveliness(window());
    QElapsedTimer clock;
    clock.start();
    ASSERT_NO_FATAL_FAILURE(startOwner({"silent-drag", QString::number(window().winId()),
                                        QString::number(at.x()), QString::number(at.y())}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return !messages_.shown().empty(); }, 15000));
    // Qt's own reading waits 5 s for each of x-color and text.
    EXPECT_LT(clock.elapsed(), 4000);
    EXPECT_GT(liveliness.ticks(), 20);
    EXPECT_EQ(askedTargets(), ColourAndText);
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, expected::DropRefusal);
    EXPECT_EQ(inputTexts(), BlueTexts);
}

TEST_F(HostileOwnerTest, ABadXColorLeavesTheTextBesideIt) {
    ASSERT_NO_FATAL_FAILURE(startOwner({"bad-x-color"}));
    chooseEntry("InCLRPIC", Qt::Key_V);
    ASSERT_TRUE(QTest::qWaitFor([this] { return inputTexts() == Pasted123456; }, 10000));
    EXPECT_TRUE(messages_.shown().empty());
}

// An owner that gives its text under every target, application/x-color too: the text is read as
// text, as the same text from an owner of text alone, never its bytes as a colour's fields.
struct TextEverywhere {
    const char *name;
    const char *text;
    QStringList input; // the input side's five boxes after the paste
    bool refused;      // the paste holds no colour and says so
};

void PrintTo(const TextEverywhere &c, std::ostream *os) {
    *os << c.text;
}

class TextEverywhereTest : public HostileOwnerTest,
                           public ::testing::WithParamInterface<TextEverywhere> {};

TEST_P(TextEverywhereTest, TheTextIsReadAsText) {
    makeOrangeOutputAndBlueInput();
    ASSERT_NO_FATAL_FAILURE(startOwner({"text-everywhere", GetParam().text}));
    chooseEntry("InCLRPIC", Qt::Key_V);
    if (GetParam().refused) {
        ASSERT_TRUE(QTest::qWaitFor([this] { return !messages_.shown().empty(); }, 10000));
        EXPECT_EQ(messages_.shown().front().text, expected::ClipboardRefusal);
    } else {
        EXPECT_TRUE(QTest::qWaitFor([this] { return inputTexts() != BlueTexts; }, 10000));
        EXPECT_TRUE(messages_.shown().empty());
    }
    EXPECT_EQ(inputTexts(), GetParam().input);
}

INSTANTIATE_TEST_SUITE_P(
    Owners, TextEverywhereTest,
    ::testing::Values(
        // Read as bytes these were 363732, 663830 and 463030.
        TextEverywhere{"White", "16777215", {"255", "255", "255", "16777215", "FFFFFF"}, false},
        TextEverywhere{"BlankedHex", " ff8000 ", OrangeTexts, false},
        TextEverywhere{"EightHexDigits", "FF8000FF", BlueTexts, true}),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tinctara::test
