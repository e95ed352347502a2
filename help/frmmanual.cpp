#include "frmmanual.h"

#include "loadedforms.h"
#include "ownercentring.h"
#include "translations.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace zul {

frmManual::frmManual(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmManual"));
    setWindowTitle(tr("Manual - Rating ZUL"));

    txtGuide = new QTextBrowser;
    txtGuide->setObjectName(QStringLiteral("txtGuide"));
    txtGuide->setAccessibleName(tr("Manual"));
    // The guide links only to its own sections.
    txtGuide->setOpenExternalLinks(false);

    cmdClose = new QPushButton(tr("&Fechar"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setAutoDefault(false);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(txtGuide, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    resize(fontMetrics().averageCharWidth() * 90, fontMetrics().height() * 40);
}

QString frmManual::guidePage(const QString &language)
{
    return language == QStringLiteral("en") ? QStringLiteral("qrc:/guide/guide-en.html")
                                            : QStringLiteral("qrc:/guide/guia-pt_BR.html");
}

void frmManual::Form_Load()
{
    txtGuide->setSource(QUrl(guidePage(installedLanguage())));
}

void frmManual::showModal()
{
    Form_Load();
    LoadedForms::add(this);
    fitToOwnerScreen(this, parentWidget());
    centreOnOwner(this, parentWidget());
    txtGuide->setFocus();
    exec();
    LoadedForms::remove(this);
}

} // namespace zul
