#pragma once

#include <QDialog>

class QPushButton;
class QTreeWidget;

namespace zul {

// "Atalhos de teclado": every key that the program's windows answer, window by window, from
// shortcutlist.h.
class frmShortcuts : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmShortcuts)

public:
    explicit frmShortcuts(QWidget *owner);

    // Runs the window modally, centred on its owner; returns once it is closed.
    void showModal();

private:
    QTreeWidget *trvKeys = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace zul
