#pragma once
// The narrow interface through which an exercise page talks to the shell.
// The main window implements it; tests use a small fake.
#include <QString>

namespace kog {

class IKogShell {
public:
    virtual ~IKogShell() = default;
    // An option of the shown exercise changed (restarts its level and statistics).
    virtual void ChangeTstMode4All() = 0;
};

} // namespace kog
