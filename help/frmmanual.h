#pragma once

#include <QDialog>

class QPushButton;
class QTextBrowser;

namespace zul {

// The user's guide (docs/), built into the program and shown in the program's language: the
// Portuguese guide, or the English one when the windows speak English.
class frmManual : public QDialog {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(frmManual)

public:
    explicit frmManual(QWidget *owner);

    // Runs the window modally, centred on its owner, at the start of the guide; returns once it
    // is closed.
    void showModal();

    // Opens the guide in the program's language at its start; every showing runs it again.
    void Form_Load();

    // The guide's page for a language as Qt's resource path ("qrc:/guide/...").
    static QString guidePage(const QString &language);

private:
    QTextBrowser *txtGuide = nullptr;
    QPushButton *cmdClose = nullptr;
};

} // namespace zul
