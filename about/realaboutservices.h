#pragma once

#include "aboutservices.h"
#include "detachedprogramstarter.h"
#include "filedirectorylookup.h"
#include "linuxregistry.h"

namespace zul {

// The machine's own registry answers, program starts and file lookups, with the message boxes
// that the rest of the program uses.
class RealAboutServices {
public:
    explicit RealAboutServices(MessageBoxes &messageBoxes);

    AboutServices services() { return { m_registry, m_programs, m_directory, m_messageBoxes }; }

private:
    LinuxRegistry m_registry;
    DetachedProgramStarter m_programs;
    FileDirectoryLookup m_directory;
    MessageBoxes &m_messageBoxes;
};

} // namespace zul
