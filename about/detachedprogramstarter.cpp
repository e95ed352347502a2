#include "detachedprogramstarter.h"

#include <QProcess>

namespace zul {

bool DetachedProgramStarter::start(const QString &path)
{
    return QProcess::startDetached(path, {});
}

} // namespace zul
