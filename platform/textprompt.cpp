#include "textprompt.h"

#include <QInputDialog>

namespace zul {

std::optional<QString> QtTextPrompt::ask(
    QWidget *owner, const QString &title, const QString &label, const QString &text)
{
    bool answered = false;
    const QString answer = QInputDialog::getText(owner, title, label, QLineEdit::Normal, text, &answered);
    if (!answered)
        return std::nullopt;
    return answer;
}

} // namespace zul
