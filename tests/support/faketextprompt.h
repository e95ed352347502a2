#pragma once

#include "textprompt.h"

#include <QStringList>

// Answers each question with the next of its prepared answers (nothing: cancelled), recording
// the labels it was asked with and the texts it offered.
class FakeTextPrompt : public zul::TextPrompt {
public:
    std::optional<QString> ask(QWidget *, const QString &, const QString &label, const QString &text) override
    {
        asked << label;
        offered << text;
        if (answers.isEmpty())
            return std::nullopt;
        return answers.takeFirst();
    }

    QList<std::optional<QString>> answers;
    QStringList asked;
    QStringList offered;
};
