#include "picking/PortalColourPicker.h"

#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace tinctara::test {
namespace {

class PortalColourPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(directory_.isValid());
        // The tests' one bus configuration: no real portal of the machine can be started on
        // demand in place of the fake one.
        QFile shared(TINCTARA_PRIVATE_BUS_CONFIG);
        ASSERT_TRUE(shared.open(QIODevice::ReadOnly));
        QFile config(directory_.filePath("bus.conf"));
        ASSERT_TRUE(config.open(QIODevice::WriteOnly));
        config.write(shared.readAll().replace("@FOLDER@", directory_.path().toUtf8()));
        config.close();
        ASSERT_TRUE(QDir(directory_.path()).mkpath("services"));
        daemon_.start("dbus-daemon",
                      {"--config-file=" + config.fileName(), "--nofork", "--print-address"});
        ASSERT_TRUE(daemon_.waitForReadyRead(5000)) << "dbus-daemon did not start";
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
        bus_ = std::make_unique<QDBusConnection>(
            QDBusConnection::connectToBus(address_, "tinctara-portal-test"));
        ASSERT_TRUE(bus_->isConnected());
    }

    void TearDown() override {
        bus_.reset();
        QDBusConnection::disconnectFromBus("tinctara-portal-test");
        for (QProcess *process : {&portal_, &daemon_}) {
            process->kill();
            process->waitForFinished();
        }
    }

    void startPortal(const QStringList &arguments) {
        portal_.start("/usr/bin/python3", QStringList{TINCTARA_FAKE_PORTAL, address_} + arguments);
        ASSERT_TRUE(portal_.waitForReadyRead(5000))
            << "the fake portal did not start: " << portal_.readAllStandardError().toStdString();
        ASSERT_EQ(portal_.readLine().trimmed(), "ready");
    }

    // Picks through the portal and waits for the pick's end, noting every way it ended.
    void pick(int waitMs) {
        auto *picker = new PortalColourPicker(*bus_, nullptr);
        QObject::connect(picker, &ColourPicker::picked,
                         [this](const QColor &colour) { picked_.push_back(colour); });
        QObject::connect(picker, &ColourPicker::cancelled, [this] { ++cancels_; });
        QObject::connect(picker, &ColourPicker::failed,
                         [this](PickFailure reason) { failures_.push_back(reason); });
        picker->start();
        (void)QTest::qWaitFor(
            [this] { return !picked_.empty() || cancels_ > 0 || !failures_.empty(); }, waitMs);
        // A second end would come after the first at once, before the picker has gone.
        QTest::qWait(20);
    }

    QTemporaryDir directory_;
    QProcess daemon_;
    QProcess portal_;
    QString address_;
    std::unique_ptr<QDBusConnection> bus_;
    std::vector<QColor> picked_;
    int cancels_ = 0;
    std::vector<PickFailure> failures_;
};

TEST_F(PortalColourPickerTest, ThePortalsColourIsPicked) {
    startPortal({"answer", "1", QString::number(128.0 / 255, 'g', 17), "0"});
    pick(5000);
    EXPECT_EQ(picked_, std::vector<QColor>{QColor(255, 128, 0)});
    EXPECT_EQ(cancels_, 0);
    EXPECT_TRUE(failures_.empty());
}

TEST_F(PortalColourPickerTest, NoPortalOnTheBusFailsAtOnce) {
    QElapsedTimer clock;
    clock.start();
    pick(5000);
    EXPECT_EQ(failures_, std::vector<PickFailure>{PickFailure::NoPortal});
    EXPECT_LT(clock.elapsed(), PortalColourPicker::AnswerTimeoutMs);
    EXPECT_TRUE(picked_.empty());
    EXPECT_EQ(cancels_, 0);
}

TEST_F(PortalColourPickerTest, APortalThatNeverAnswersFailsAfterTheTimeout) {
    startPortal({"silent"});
    QElapsedTimer clock;
    clock.start();
    pick(PortalColourPicker::AnswerTimeoutMs + 4000);
    EXPECT_EQ(failures_, std::vector<PickFailure>{PickFailure::NoAnswer});
    // The bus library's clock may end the wait a little early.
    EXPECT_GE(clock.elapsed(), PortalColourPicker::AnswerTimeoutMs - 500);
    // Only there to catch a hang: a loaded machine may be slow to deliver the timeout.
    EXPECT_LT(clock.elapsed(), PortalColourPicker::AnswerTimeoutMs + 3000);
    EXPECT_TRUE(picked_.empty());
    EXPECT_EQ(cancels_, 0);
}

// Responses the portal sends back to back on the request's path, and how the pick ends: by
// the first of them alone.
struct Burst {
    const char *name;
    QStringList responses;
    std::vector<QColor> picked;
    int cancels;
    std::vector<PickFailure> failures;
};

void PrintTo(const Burst &c, std::ostream *os) {
    *os << c.name;
}

class PortalBurstTest : public PortalColourPickerTest,
                        public ::testing::WithParamInterface<Burst> {};

TEST_P(PortalBurstTest, OnlyTheFirstResponseCounts) {
    const Burst &c = GetParam();
    startPortal(QStringList{"burst"} + c.responses);
    pick(5000);
    // Later responses would come at once after the first; give them time to arrive.
    QTest::qWait(200);
    EXPECT_EQ(picked_, c.picked);
    EXPECT_EQ(cancels_, c.cancels);
    EXPECT_EQ(failures_, c.failures);
}

const Burst Bursts[] = {
    {"ColourThenRed", {"colour:0,0,1", "colour:1,0,0"}, {QColor(0, 0, 255)}, 0, {}},
    {"CancelThenRed", {"cancel", "colour:1,0,0"}, {}, 1, {}},
    {"ThreeFailures", {"fail", "fail", "fail"}, {}, 0, {PickFailure::NoColour}},
    {"FailureThenRed", {"fail", "colour:1,0,0"}, {}, 0, {PickFailure::NoColour}},
};

INSTANTIATE_TEST_SUITE_P(Responses, PortalBurstTest, ::testing::ValuesIn(Bursts),
                         [](const auto &info) { return std::string(info.param.name); });

} // namespace
} // namespace tinctara::test
