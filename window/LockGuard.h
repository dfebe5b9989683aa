#pragma once

namespace tinctara {

// Sets one of ColorState's lock flags for the life of a block and clears it on every way out,
// so that the handlers of the controls the block sets return at once.
class LockGuard {
public:
    explicit LockGuard(bool &lock) : lock_(lock) { lock_ = true; }
    ~LockGuard() { lock_ = false; }
    LockGuard(const LockGuard &) = delete;
    LockGuard &operator=(const LockGuard &) = delete;

private:
    bool &lock_;
};

} // namespace tinctara
