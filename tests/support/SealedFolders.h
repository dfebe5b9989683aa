#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <sys/stat.h>

namespace tinctara::test {

// A test process's own home, XDG folders and runtime folder, made fresh before anything reads
// them and removed when the process ends: no two tests share a settings file, and nothing of
// the user's own folders is read or written. No session bus of the user's is reachable either:
// a test that needs one starts its own and names its address.
class SealedFolders {
public:
    SealedFolders() {
        std::string pattern = (std::filesystem::temp_directory_path() / "tinctara-test.XXXXXX");
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("tinctara tests: cannot make a temporary home");
            std::exit(1);
        }
        root_ = pattern;
        const auto folder = [this](const char *variable, const char *name) {
            const std::filesystem::path path = root_ / name;
            std::filesystem::create_directories(path);
            setenv(variable, path.c_str(), 1);
            return path;
        };
        folder("HOME", "home");
        folder("XDG_CONFIG_HOME", "home/.config");
        folder("XDG_DATA_HOME", "home/.local/share");
        folder("XDG_CACHE_HOME", "home/.cache");
        folder("XDG_STATE_HOME", "home/.local/state");
        const std::filesystem::path runtime = folder("XDG_RUNTIME_DIR", "runtime");
        chmod(runtime.c_str(), 0700);
        setenv("DBUS_SESSION_BUS_ADDRESS", ("unix:path=" + (runtime / "no-bus").string()).c_str(),
               1);
    }
    ~SealedFolders() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    SealedFolders(const SealedFolders &) = delete;
    SealedFolders &operator=(const SealedFolders &) = delete;

    const std::filesystem::path &root() const { return root_; }

private:
    std::filesystem::path root_;
};

} // namespace tinctara::test
