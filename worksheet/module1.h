#pragma once

#include "frmmain.h"

#include <memory>

namespace zul {

// The start routine and the one reference to the main window.
class Module1 {
public:
    explicit Module1(const MainWindowServices &services);

    // Creates the main window and shows it; returns once it is visible.
    void Main();

    frmMain *mainForm() const { return m_mainForm.get(); }

private:
    MainWindowServices m_services;
    std::unique_ptr<frmMain> m_mainForm;
};

} // namespace zul
