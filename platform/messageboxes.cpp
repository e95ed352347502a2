#include "messageboxes.h"

#include "appinfo.h"

#include <QMessageBox>

namespace zul {

void QtMessageBoxes::show(QWidget *owner, const QString &text, const QString &caption, Icon icon)
{
    QMessageBox box(icon == Icon::Warning ? QMessageBox::Warning : QMessageBox::NoIcon,
        caption.isEmpty() ? AppInfo::title() : caption, text, QMessageBox::Ok, owner);
    box.exec();
}

} // namespace zul
