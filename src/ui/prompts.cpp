/*
 * Gives the prompt interface two back ends. DialogPrompts shows Qt message boxes and file dialogs
 * over owner_. RecordingPrompts appends one line per prompt to a file, answers each question with
 * its default and returns no file path. The default comes from the question's own defaultAnswer,
 * or else from its buttons. For yes-no questions the dialog marks the same answer as its default
 * button.
 */
#include "prompts.h"

#include <QFile>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTextStream>

#include "language/language.h"

namespace starbridge::ui {

namespace {

// The one filter of every file dialog: its description and its pattern are both "*.bin".
QString BinFilter() { return QStringLiteral("*.bin (*.bin)"); }

// Any value without its own case, None included, gives NoIcon.
QMessageBox::Icon BoxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Error: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The dialog itself neither asks before overwriting nor adds an extension: the program does.
constexpr QFileDialog::Options FileDialogOptions = QFileDialog::DontConfirmOverwrite;

// These names only feed RecordingPrompts' lines; a value outside the enum gives an empty name.
const char* ButtonsName(Buttons buttons)
{
    switch (buttons) {
    case Buttons::Ok: return "ok";
    case Buttons::YesNo: return "yes-no";
    case Buttons::CancelRetryContinue: return "cancel-retry-continue";
    }
    return "";
}

const char* AnswerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return "ok";
    case Answer::Yes: return "yes";
    case Answer::No: return "no";
    case Answer::Cancel: return "cancel";
    case Answer::Retry: return "retry";
    case Answer::Continue: return "continue";
    }
    return "";
}

}  // namespace

// Yes-no defaults to Yes, cancel-retry-continue to Cancel, and Ok to Ok.
Answer DefaultAnswer(Buttons buttons)
{
    switch (buttons) {
    case Buttons::YesNo: return Answer::Yes;
    case Buttons::CancelRetryContinue: return Answer::Cancel;
    case Buttons::Ok: break;
    }
    return Answer::Ok;
}

QString FileDialogFolder()
{
    // writableLocation can return an empty string, and the path may not exist yet; both fall back
    // to the home folder.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A folder that does not exist would be taken apart: its last part as the file name.
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

// A question's own default answer wins; for example, Clear's YesNo question with Answer::No gives
// No, not Yes.
Answer DefaultAnswer(const Question& question) { return question.defaultAnswer.value_or(DefaultAnswer(question.buttons)); }

Answer DialogPrompts::Ask(const Question& question)
{
    // An empty title is replaced by ApplicationTitle.
    QMessageBox box(BoxIcon(question.icon), question.title.isEmpty() ? ApplicationTitle() : question.title,
                    question.text, QMessageBox::NoButton, owner_);
    // The texts may name files or quote the receiver: shown as they are, never read as markup.
    box.setTextFormat(Qt::PlainText);
    if (!question.detail.isEmpty()) {
        box.setInformativeText(question.detail);
        // The box's format setting covers its main text, so the informative label is found by its
        // object name and made plain text as well.
        for (QLabel* label : box.findChildren<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
            label->setTextFormat(Qt::PlainText);
    }
    switch (question.buttons) {
    case Buttons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        break;
    case Buttons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        // No is the default button only when the default answer is No; otherwise it is Yes.
        box.setDefaultButton(DefaultAnswer(question) == Answer::No ? QMessageBox::No : QMessageBox::Yes);
        break;
    case Buttons::CancelRetryContinue: {
        // The toolkit has no Continue button of its own; its translation gives the other two.
        box.setStandardButtons(QMessageBox::Cancel | QMessageBox::Retry);
        const QAbstractButton* carryOn = box.addButton(language::QTr("window", "继续"), QMessageBox::AcceptRole);
        box.setDefaultButton(QMessageBox::Cancel);
        // This case runs the box itself and returns, since the added Continue button is told apart
        // by comparing clickedButton, not by exec's result.
        box.exec();
        if (box.clickedButton() == carryOn)
            return Answer::Continue;
        // Anything other than Continue or Retry counts as Cancel.
        return box.clickedButton() == box.button(QMessageBox::Retry) ? Answer::Retry : Answer::Cancel;
    }
    }
    // Ok, and any other result, give Answer::Ok.
    switch (box.exec()) {
    case QMessageBox::Yes: return Answer::Yes;
    case QMessageBox::No: return Answer::No;
    default: return Answer::Ok;
    }
}

QString DialogPrompts::SaveFileName(const QString& title)
{
    // QFileDialog returns an empty string when the dialog is cancelled, which callers treat as no
    // file chosen.
    return QFileDialog::getSaveFileName(owner_, title, FileDialogFolder(), BinFilter(), nullptr, FileDialogOptions);
}

QString DialogPrompts::OpenFileName(const QString& title)
{
    return QFileDialog::getOpenFileName(owner_, title, FileDialogFolder(), BinFilter(), nullptr, FileDialogOptions);
}

void RecordingPrompts::Record(const QString& line)
{
    QFile out(file_);
    // When the file cannot be opened for appending, the line is dropped without an error.
    if (out.open(QIODevice::Append | QIODevice::Text))
        QTextStream(&out) << line << '\n';
}

Answer RecordingPrompts::Ask(const Question& question)
{
    const Answer answer = DefaultAnswer(question);
    // Untitled Ok messages are written as message lines, with the detail only when there is one.
    if (question.buttons == Buttons::Ok && question.title.isEmpty()) {
        // Plain messages keep their short form: most records hold nothing else.
        Record(QStringLiteral("message icon=%1 text=%2").arg(static_cast<int>(question.icon)).arg(question.text) +
               (question.detail.isEmpty() ? QString() : " detail=" + question.detail));
        return answer;
    }
    // The recorded answer is the default that Ask returns.
    Record(QStringLiteral("question icon=%1 title=%2 buttons=%3 text=%4 answer=%5")
               .arg(static_cast<int>(question.icon))
               .arg(question.title, QString::fromLatin1(ButtonsName(question.buttons)), question.text,
                    QString::fromLatin1(AnswerName(answer))));
    return answer;
}

QString RecordingPrompts::SaveFileName(const QString& title)
{
    Record(QStringLiteral("save-file title=") + title);
    // The empty path makes callers such as ModeDataGroup::Export stop before any transfer.
    return {};
}

QString RecordingPrompts::OpenFileName(const QString& title)
{
    Record(QStringLiteral("open-file title=") + title);
    // As with saving, the empty path makes Import return before reaching the receiver.
    return {};
}

}  // namespace starbridge::ui
