#pragma once

#include "model/ColorState.h"
#include "samplelog/LocalClock.h"
#include "samplelog/SampleLogFailure.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <string>

namespace tinctara {

inline void PrintTo(const LogFailureReason &reason, std::ostream *os) {
    *os << "cause " << static_cast<int>(reason.cause) << ", errno " << reason.error << ", "
        << reason.written << " of " << reason.size << " bytes";
}

inline void PrintTo(const SampleLogFailure &failure, std::ostream *os) {
    *os << failure.file << ": ";
    PrintTo(failure.reason, os);
}

// 5 March 2024, 14:07:09 on the wall clock: the instant of the worked example.
inline std::chrono::local_seconds WorkedExampleInstant() {
    using namespace std::chrono;
    return local_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9};
}

inline LocalClock FixedClock(std::chrono::local_seconds instant) {
    return [instant] { return instant; };
}

// Both colours white, as after start-up.
inline ColorState WhiteState() {
    ColorState state;
    SetStartupColours(state);
    return state;
}

inline std::string FileBytes(const std::filesystem::path &path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path &path, const std::string &bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string GoldenBytes(const std::string &name) {
    const std::filesystem::path path = std::filesystem::path(TINCTARA_SAMPLELOG_GOLDEN_DIR) / name;
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
    return FileBytes(path);
}

// Permission bits do not stop root, and CI runs as root: the work runs in a child that has
// become the unprivileged user 65534 first, so that a read-only file or folder stops it for
// everyone. Returns the bytes the work returned in the child.
inline std::string AsUnprivilegedUser(const std::function<std::string()> &work) {
    int channel[2];
    if (pipe(channel) != 0) {
        ADD_FAILURE() << "no pipe to the child";
        return {};
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(channel[0]);
        constexpr uid_t Nobody = 65534;
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
            _exit(2);
        }
        const std::string message = work();
        const bool sent = write(channel[1], message.data(), message.size()) ==
                          static_cast<ssize_t>(message.size());
        _exit(sent ? 0 : 3);
    }
    close(channel[1]);
    std::string message;
    char buffer[512];
    ssize_t got;
    while ((got = read(channel[0], buffer, sizeof buffer)) > 0) {
        message.append(buffer, static_cast<size_t>(got));
    }
    close(channel[0]);
    int status = 0;
    EXPECT_TRUE(pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) &&
                WEXITSTATUS(status) == 0)
        << "the child could not work as user 65534 and report";
    return message;
}

// A fresh directory per test, removed with everything in it afterwards.
class TempDirectoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tinctara-samplelog-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // Let the removal into directories a test made read-only.
        std::error_code ignored;
        for (const auto &entry : std::filesystem::recursive_directory_iterator(dir_, ignored)) {
            if (!entry.is_symlink()) {
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ignored);
            }
        }
        std::filesystem::remove_all(dir_, ignored);
    }
    std::filesystem::path Path(const std::string &name) const { return dir_ / name; }
    // Lets user 65534 reach the directory, as AsUnprivilegedUser's work must.
    void OpenToOthers() const {
        std::filesystem::permissions(
            dir_, std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
            std::filesystem::perm_options::add);
    }

private:
    std::filesystem::path dir_;
};

} // namespace tinctara
