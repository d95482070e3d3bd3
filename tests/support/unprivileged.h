#pragma once
// Permission checks mean nothing to the super-user, who reads and writes every
// file. A test that needs a refused permission runs that part inside
// TUnprivileged: under the super-user the effective user becomes "nobody"
// (uid and gid 65534) until the object goes out of scope; for any other user
// nothing changes. Active() is false when the switch was not possible, and
// the test should then skip.
#include <sys/types.h>
#include <unistd.h>

namespace kog::test {

class TUnprivileged {
public:
    TUnprivileged() {
        if (::geteuid() != 0) {
            FActive = true;
            return;
        }
        if (::setegid(65534) != 0) return;
        if (::seteuid(65534) != 0) {
            (void)::setegid(0);
            return;
        }
        FSwitched = FActive = true;
    }
    ~TUnprivileged() {
        if (!FSwitched) return;
        (void)::seteuid(0);
        (void)::setegid(0);
    }
    TUnprivileged(const TUnprivileged &) = delete;
    TUnprivileged &operator=(const TUnprivileged &) = delete;
    bool Active() const { return FActive; }

private:
    bool FActive = false;
    bool FSwitched = false;
};

} // namespace kog::test
