/*
 * Runs the portal picker against a private bus daemon and a scripted portal in a child process.
 * SetUp starts the daemon, reads the address it prints and connects to it; a test then sets the
 * colours, starts the portal if it wants one, and calls pick, which runs the event loop until the
 * input texts change or a message appears. TearDown closes the connection before it kills the
 * processes.
 */
#include "window/PortalColourPicker.h"
#include "ColourTransferFixture.h"
#include "ExpectedTexts.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tinctara::test {
namespace {

// A session bus of the test's own, with no services to start on demand, so that no real
// portal of the machine can answer in place of the fake one.
constexpr char BusConfig[] = R"(<!DOCTYPE busconfig PUBLIC
 "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:tmpdir=/tmp</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
)";

class PortalColourPickerTest : public ColourTransferTest {
protected:
    void SetUp() override {
        ColourTransferTest::SetUp();
        ASSERT_TRUE(directory_.isValid());
        QFile config(directory_.filePath("bus.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(BusConfig);
        // Closing writes out what is still buffered, so the daemon reads a complete file.
        config.close();
        // With --nofork the daemon stays this QProcess's own child, so kill() in TearDown reaches
        // it; --print-address makes it write the address read below.
        daemon_.start("dbus-daemon",
                      {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
        ASSERT_TRUE(daemon_.waitForReadyRead(5000)) << "dbus-daemon did not start";
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, "tinctara-portal-test"));
        ASSERT_TRUE(bus_->isConnected());
    }

    void TearDown() override {
        // Qt keeps a named connection open while a QDBusConnection still refers to it, so the
        // handle goes first. Left open, the name would give the next test this connection to a
        // dead daemon.
        bus_.reset();
        QDBusConnection::disconnectFromBus("tinctara-portal-test");
        // The portal goes before the bus it is connected to. In a test that started no portal,
        // both calls return at once.
        for (QProcess *process : {&portal_, &daemon_}) {
            process->kill();
            process->waitForFinished();
        }
        ColourTransferTest::TearDown();
    }

    void startPortal(const QStringList &arguments) {
        portal_.start("/usr/bin/python3", QStringList{TINCTARA_FAKE_PORTAL, address_} + arguments);
        // Waits until the portal reports itself ready; a pick sent sooner could find no portal on
        // the bus.
        ASSERT_TRUE(portal_.waitForReadyRead(5000))
            << "the fake portal did not start: " << portal_.readAllStandardError().toStdString();
        ASSERT_EQ(portal_.readLine().trimmed(), "ready");
    }

    // Picks through the portal and waits for the input boxes or a message.
    void pick(int waitMs) {
        PortalColourPicker::start(window(), *bus_);
        (void)QTest::qWaitFor(
            [this] { return !messages_.shown().empty() || inputTexts() != BlueTexts; }, waitMs);
    }

    QTemporaryDir directory_;
    QProcess daemon_;
    QProcess portal_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
};

TEST_F(PortalColourPickerTest, ThePickedColourEntersAsHexText) {
    makeOrangeOutputAndBlueInput();
    // The portal is given fractions of one: 128 / 255 is about 0.50196, and 17 significant digits
    // carry a double over unchanged, so it comes back as 128.
    startPortal({"answer", "1", QString::number(128.0 / 255, 'g', 17), "0"});
    pick(5000);
    EXPECT_EQ(inputTexts(), OrangeTexts);
    EXPECT_EQ(slider("InGreenSLD")->value(), 128);
    EXPECT_EQ(outputTexts(), OrangeTexts);
    EXPECT_TRUE(messages_.shown().empty());
}

TEST_F(PortalColourPickerTest, NoPortalOnTheBusGetsTheMessageAtOnce) {
    makeOrangeOutputAndBlueInput();
    QElapsedTimer clock;
    clock.start();
    pick(5000);
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, expected::PortalFailure);
    // Shows that the failure came from the missing service and not from the answer timeout running
    // out.
    EXPECT_LT(clock.elapsed(), PortalColourPicker::AnswerTimeoutMs);
    EXPECT_EQ(inputTexts(), BlueTexts);
}

TEST_F(PortalColourPickerTest, APortalThatNeverAnswersGetsTheMessageAfterTheTimeout) {
    makeOrangeOutputAndBlueInput();
    startPortal({"silent"});
    QElapsedTimer clock;
    clock.start();
    // Waits longer than the latest time accepted below, so a message 3.5 seconds late still
    // arrives and fails on the clock check.
    pick(PortalColourPicker::AnswerTimeoutMs + 4000);
    ASSERT_EQ(messages_.shown().size(), 1u);
    EXPECT_EQ(messages_.shown().front().text, expected::PortalFailure);
    // The bus library's clock may end the wait a little early.
    EXPECT_GE(clock.elapsed(), PortalColourPicker::AnswerTimeoutMs - 500);
    // Only there to catch a hang: a loaded machine may be slow to deliver the timeout.
    EXPECT_LT(clock.elapsed(), PortalColourPicker::AnswerTimeoutMs + 3000);
    EXPECT_EQ(inputTexts(), BlueTexts);
}

} // namespace
} // namespace tinctara::test
