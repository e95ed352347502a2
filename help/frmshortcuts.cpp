#include "frmshortcuts.h"

#include "loadedforms.h"
#include "ownercentring.h"
#include "shortcutlist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace zul {

frmShortcuts::frmShortcuts(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("frmShortcuts"));
    setWindowTitle(tr("Atalhos de teclado - Rating ZUL"));

    trvKeys = new QTreeWidget;
    trvKeys->setObjectName(QStringLiteral("trvKeys"));
    trvKeys->setColumnCount(2);
    trvKeys->setHeaderLabels({ tr("Tecla"), tr("O que faz") });
    trvKeys->setAccessibleName(tr("Atalhos de teclado"));
    trvKeys->setRootIsDecorated(false);
    trvKeys->setWordWrap(true);
    trvKeys->setUniformRowHeights(false);
    QTreeWidgetItem *window = nullptr;
    for (const KeyShortcut &key : ShortcutList::all()) {
        if (!window || window->text(0) != ShortcutList::tr(key.window)) {
            window = new QTreeWidgetItem(trvKeys, { ShortcutList::tr(key.window) });
            window->setFirstColumnSpanned(true);
            QFont bold = window->font(0);
            bold.setBold(true);
            window->setFont(0, bold);
            window->setFlags(Qt::ItemIsEnabled);
            window->setExpanded(true);
        }
        new QTreeWidgetItem(window, { ShortcutList::tr(key.keys), ShortcutList::tr(key.action) });
    }
    trvKeys->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    trvKeys->header()->setStretchLastSection(true);
    trvKeys->expandAll();

    cmdClose = new QPushButton(tr("&Fechar"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(trvKeys, 1);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdClose);
    layout->addLayout(buttons);

    resize(fontMetrics().averageCharWidth() * 100, fontMetrics().height() * 34);
}

void frmShortcuts::showModal()
{
    LoadedForms::add(this);
    fitToOwnerScreen(this, parentWidget());
    centreOnOwner(this, parentWidget());
    trvKeys->setFocus();
    exec();
    LoadedForms::remove(this);
}

} // namespace zul
