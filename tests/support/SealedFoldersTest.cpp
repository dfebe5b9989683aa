#include <QFileInfo>
#include <QProcess>

#include <gtest/gtest.h>

#include <array>

namespace tinctara::test {
namespace {

// Two test processes started at the same moment each keep their settings in a file of their
// own, never see the other's, and leave nothing behind.
TEST(SealedFoldersTest, TwoProcessesAtOnceNeverShareSettings) {
    std::array<QProcess, 2> probes;
    const std::array<QString, 2> values{"first", "second"};
    for (size_t i = 0; i < probes.size(); ++i) {
        probes[i].start(TINCTARA_SEALED_PROBE, {values[i]});
    }
    std::array<QStringList, 2> lines;
    for (size_t i = 0; i < probes.size(); ++i) {
        ASSERT_TRUE(probes[i].waitForFinished(20000));
        ASSERT_EQ(probes[i].exitCode(), 0) << probes[i].readAllStandardError().toStdString();
        lines[i] = QString::fromLocal8Bit(probes[i].readAllStandardOutput()).split('\n');
        ASSERT_GE(lines[i].size(), 3);
        EXPECT_EQ(lines[i][1], values[i]);
        EXPECT_EQ(lines[i][2], "0700") << "the runtime folder is open to others";
        EXPECT_FALSE(lines[i][0].startsWith(qEnvironmentVariable("HOME")))
            << "a probe wrote into its parent's home: " << lines[i][0].toStdString();
        EXPECT_FALSE(QFileInfo::exists(lines[i][0]))
            << "left behind: " << lines[i][0].toStdString();
    }
    EXPECT_NE(lines[0][0], lines[1][0]);
}

} // namespace
} // namespace tinctara::test
