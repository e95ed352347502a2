#pragma once

#include "programstarter.h"

#include <QStringList>

// Records every start; only the paths in startable start, as only real programs would.
class FakeProgramStarter : public zul::ProgramStarter {
public:
    bool start(const QString &path) override
    {
        started.append(path);
        return startable.contains(path);
    }

    QStringList startable;
    QStringList started;
};
