#include "frmshortcuts.h"

#include "loadedforms.h"
#include "ownercentring.h"
#include "shortcutlist.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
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
    // Each text whole: where the window is too narrow for them, the list scrolls sideways.
    trvKeys->setTextElideMode(Qt::ElideNone);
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
    trvKeys->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    trvKeys->header()->setStretchLastSection(false);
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

    // Wide enough for both columns and tall enough for every row, as far as the screen allows
    // (showModal).
    trvKeys->resizeColumnToContents(0);
    trvKeys->resizeColumnToContents(1);
    const int columns = trvKeys->columnWidth(0) + trvKeys->columnWidth(1);
    const int rows = trvKeys->sizeHintForRow(0) * (int(ShortcutList::all().size()) + 10);
    resize(columns + 4 * layout->contentsMargins().left() + trvKeys->verticalScrollBar()->sizeHint().width(),
        rows + cmdClose->sizeHint().height() + trvKeys->header()->sizeHint().height());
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
