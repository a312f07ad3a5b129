// Every message box the program shows goes through Prompts, so that a test can answer it and
// see what was asked.
#pragma once

#include <QString>

namespace starbridge::ui {

inline const QString ApplicationTitle = QStringLiteral("星桥助手");

enum class MessageIcon { None, Information, Warning, Error };

class Prompts {
public:
    virtual ~Prompts() = default;
    // A modal message with an OK button; `detail` is an extra line under the text, may be empty.
    virtual void Message(MessageIcon icon, const QString& text, const QString& detail = {}) = 0;
};

// Qt's message boxes, titled with the application title.
class DialogPrompts : public Prompts {
public:
    void Message(MessageIcon icon, const QString& text, const QString& detail) override;
};

// Shows nothing: appends each prompt as one line to a file and takes the default answer.
// For end-to-end tests, which cannot click a message box in another process.
class RecordingPrompts : public Prompts {
public:
    explicit RecordingPrompts(QString file) : file_(std::move(file)) {}
    void Message(MessageIcon icon, const QString& text, const QString& detail) override;

private:
    QString file_;
};

}  // namespace starbridge::ui
