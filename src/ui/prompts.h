// Every message box and file dialog the program shows goes through Prompts, so that a test can
// answer it and see what was asked.
#pragma once

#include <QString>
#include <optional>

#include "language/language.h"

class QWidget;

namespace starbridge::ui {

inline QString ApplicationTitle() { return language::QTr("window", "星桥助手"); }

// Numbered as the test record writes them; new icons go at the end.
enum class MessageIcon { None, Information, Warning, Error, Question };

enum class Buttons { Ok, YesNo, CancelRetryContinue };

enum class Answer { Ok, Yes, No, Cancel, Retry, Continue };

struct Question {
    MessageIcon icon = MessageIcon::None;
    QString text;
    QString title;  // empty: the application title
    Buttons buttons = Buttons::Ok;
    QString detail;  // an extra line under the text; may be empty
    // The button Enter presses; unset: the first of the set. A question whose "是" erases
    // something makes "否" the default, so that Enter alone erases nothing.
    std::optional<Answer> defaultAnswer;
};

class Prompts {
public:
    virtual ~Prompts() = default;

    // A modal message box; returns the button pressed.
    virtual Answer Ask(const Question& question) = 0;
    // File dialogs with the one filter "*.bin", starting in FileDialogFolder() with no name.
    // An empty name means the user cancelled.
    virtual QString SaveFileName(const QString& title) = 0;
    virtual QString OpenFileName(const QString& title) = 0;

    // A message with an OK button, titled with the application title.
    void Message(MessageIcon icon, const QString& text, const QString& detail = {})
    {
        Ask({icon, text, {}, Buttons::Ok, detail, {}});
    }
};

// Where the file dialogs open: the user's documents folder, or the home folder when there is
// none. Always an existing folder, so the dialog's name box starts blank.
QString FileDialogFolder();

// The first button of a set.
Answer DefaultAnswer(Buttons buttons);
// What the box answers when the user just presses Enter.
Answer DefaultAnswer(const Question& question);

// Qt's message boxes and the desktop's file dialogs, over `owner` (may be null).
class DialogPrompts : public Prompts {
public:
    void setOwner(QWidget* owner) { owner_ = owner; }
    Answer Ask(const Question& question) override;
    QString SaveFileName(const QString& title) override;
    QString OpenFileName(const QString& title) override;

private:
    QWidget* owner_ = nullptr;
};

// Shows nothing: appends each prompt as one line to a file and takes the default answer; file
// dialogs are cancelled. For end-to-end tests, which cannot click a box in another process.
class RecordingPrompts : public Prompts {
public:
    explicit RecordingPrompts(QString file) : file_(std::move(file)) {}
    Answer Ask(const Question& question) override;
    QString SaveFileName(const QString& title) override;
    QString OpenFileName(const QString& title) override;

private:
    void Record(const QString& line);
    QString file_;
};

}  // namespace starbridge::ui
