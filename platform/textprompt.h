#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace zul {

// A modal question answered with one line of text; nothing when the user cancels.
class TextPrompt {
public:
    virtual ~TextPrompt() = default;
    virtual std::optional<QString> ask(QWidget *owner, const QString &title, const QString &label, const QString &text)
        = 0;
};

class QtTextPrompt : public TextPrompt {
public:
    std::optional<QString> ask(
        QWidget *owner, const QString &title, const QString &label, const QString &text) override;
};

} // namespace zul
