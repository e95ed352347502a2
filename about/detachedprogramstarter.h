#pragma once

#include "programstarter.h"

namespace zul {

// Starts the program at the path itself, never through a shell, so no text of the path can
// change what is run.
class DetachedProgramStarter : public ProgramStarter {
public:
    bool start(const QString &path) override;
};

} // namespace zul
