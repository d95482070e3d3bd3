#pragma once
// Puts faults under SQLite's file writes by replacing the system calls its
// Unix file layer makes (a documented hook of the library). Fail: from the
// chosen write on, every write fails with the given error number (removing
// and truncating files still work, so a transaction can roll back). Kill:
// every write, truncation and removal of a file is counted, and the chosen
// one ends the process before it happens, as a kill at that moment would.
// Only one object may be active at a time.
#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace kog::test {

class TWriteFaults {
public:
    enum TAction { Fail, Kill };

    // From call number `from` on (1 = the first), act.
    TWriteFaults(int from, TAction action, int err = 0) {
        Self() = this;
        FFrom = from;
        FAction = action;
        FErr = err;
        FVfs = sqlite3_vfs_find(nullptr);
        for (TCall &c : Calls()) {
            c.Original = FVfs->xGetSystemCall(FVfs, c.Name);
            if (c.Original) FVfs->xSetSystemCall(FVfs, c.Name, c.Replacement);
        }
    }
    ~TWriteFaults() {
        for (TCall &c : Calls())
            if (c.Original) FVfs->xSetSystemCall(FVfs, c.Name, c.Original);
        Self() = nullptr;
    }
    TWriteFaults(const TWriteFaults &) = delete;
    TWriteFaults &operator=(const TWriteFaults &) = delete;

    int Count() const { return FCount; }

private:
    struct TCall {
        const char *Name;
        sqlite3_syscall_ptr Replacement;
        sqlite3_syscall_ptr Original;
    };
    static TWriteFaults *&Self() {
        static TWriteFaults *self = nullptr;
        return self;
    }
    // True when the call must fail (errno is set); a kill does not return.
    static bool Hit(bool write = true) {
        TWriteFaults *self = Self();
        if (!self || (!write && self->FAction == Fail)) return false;
        if (++self->FCount < self->FFrom) return false;
        if (self->FAction == Kill) {
            std::raise(SIGKILL);
            ::_exit(99);
        }
        errno = self->FErr;
        return true;
    }
    template <typename F> static F Original(int i) { return reinterpret_cast<F>(Calls()[i].Original); }

    static ssize_t Write(int fd, const void *buf, size_t n) {
        if (Hit()) return -1;
        return Original<ssize_t (*)(int, const void *, size_t)>(0)(fd, buf, n);
    }
    static ssize_t PWrite(int fd, const void *buf, size_t n, off_t off) {
        if (Hit()) return -1;
        return Original<ssize_t (*)(int, const void *, size_t, off_t)>(1)(fd, buf, n, off);
    }
    static ssize_t PWrite64(int fd, const void *buf, size_t n, off_t off) {
        if (Hit()) return -1;
        return Original<ssize_t (*)(int, const void *, size_t, off_t)>(2)(fd, buf, n, off);
    }
    static int Unlink(const char *path) {
        if (Hit(false)) return -1;
        return Original<int (*)(const char *)>(3)(path);
    }
    static int FTruncate(int fd, off_t len) {
        if (Hit(false)) return -1;
        return Original<int (*)(int, off_t)>(4)(fd, len);
    }
    static std::array<TCall, 5> &Calls() {
        static std::array<TCall, 5> calls{{
            {"write", reinterpret_cast<sqlite3_syscall_ptr>(&Write), nullptr},
            {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&PWrite), nullptr},
            {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&PWrite64), nullptr},
            {"unlink", reinterpret_cast<sqlite3_syscall_ptr>(&Unlink), nullptr},
            {"ftruncate", reinterpret_cast<sqlite3_syscall_ptr>(&FTruncate), nullptr},
        }};
        return calls;
    }

    sqlite3_vfs *FVfs = nullptr;
    int FFrom = 1;
    TAction FAction = Fail;
    int FErr = 0;
    int FCount = 0;
};

} // namespace kog::test
