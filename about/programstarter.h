#pragma once

#include <QString>

namespace zul {

// Starts a program on its own, without waiting for it or watching it.
class ProgramStarter {
public:
    virtual ~ProgramStarter() = default;

    // False when the program cannot be started.
    virtual bool start(const QString &path) = 0;
};

} // namespace zul
