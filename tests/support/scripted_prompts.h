// Prompts for in-process window tests: answers come from a script, every prompt is recorded
// (with the button it makes the default, question.defaultAnswer).
// Link the test with sb_ui.
#pragma once

#include <QStringList>
#include <deque>
#include <vector>

#include "ui/prompts.h"

namespace starbridge::test {

struct AskedQuestion {
    ui::Question question;
    ui::Answer answer;
};

class ScriptedPrompts : public ui::Prompts {
public:
    // Answers for the next questions, in order; a question with none left gets the default.
    std::deque<ui::Answer> answers;
    // Names the next file dialogs return, in order; an empty name or none left is a cancel.
    std::deque<QString> fileNames;

    std::vector<AskedQuestion> asked;
    QStringList fileDialogs;  // "save:<title>" or "open:<title>", in order

    ui::Answer Ask(const ui::Question& question) override
    {
        ui::Answer answer = ui::DefaultAnswer(question);
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        asked.push_back({question, answer});
        return answer;
    }
    QString SaveFileName(const QString& title) override { return NextFile(QStringLiteral("save:") + title); }
    QString OpenFileName(const QString& title) override { return NextFile(QStringLiteral("open:") + title); }

    // The texts of the questions asked so far.
    QStringList texts() const
    {
        QStringList all;
        for (const AskedQuestion& a : asked)
            all << a.question.text;
        return all;
    }

private:
    QString NextFile(const QString& dialog)
    {
        fileDialogs << dialog;
        if (fileNames.empty())
            return {};
        QString name = fileNames.front();
        fileNames.pop_front();
        return name;
    }
};

}  // namespace starbridge::test
