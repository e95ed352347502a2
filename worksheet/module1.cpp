#include "module1.h"

namespace zul {

Module1::Module1(const MainWindowServices &services)
    : m_services(services)
{
}

void Module1::Main()
{
    m_mainForm = std::make_unique<frmMain>(m_services);
    m_mainForm->Show();
}

} // namespace zul
