/*
 * Opens the link session on the first call that needs the receiver, and forwards every
 * command-port call to its report exchange. The session's wait hook calls whatever check
 * setWaitCheck last stored, so the check may change after the session exists. TellEnding turns a
 * link ending into text for the user, with its own wording for a receiver held by another program.
 */
#include "receiver_session.h"

#include "messages/ending_messages.h"
#include "text/translate.h"

namespace starbridge::cli {

namespace {

std::string InUseText(const std::optional<link::LockHolder>& holder)
{
    // With no holder, or a holder that yields no text, the general in-use sentence is used
    // instead.
    std::string holderText = holder ? messages::ReceiverHolderText(holder->program, holder->processId) : std::string();
    if (holderText.empty())
        holderText = text::Tr("cli", "另一个程序（星桥助手窗口或另一个 starbridge-cli）正在使用接收器。");
    return text::Fill(text::Tr("cli", "%1%2"),
                      {holderText, text::Tr("cli", "为了不让两个程序的命令交错，这个 starbridge-cli 没有发送任何命令；请等它结束后再试。")});
}

}  // namespace

ReceiverSession::ReceiverSession() = default;

ReceiverSession::~ReceiverSession() = default;


link::ReportExchange& ReceiverSession::Open()
{
    if (!session_) {
        session_ = std::make_unique<link::Session>([this] {
            if (waitCheck_)
                waitCheck_();
        });
        // Discovery, the lock, then the probe: a refused copy has sent nothing.
        try {
            session_->StartUp();
        } catch (...) {
            session_.reset();  // a later command starts again rather than use a half-made one
            throw;
        }
    }
    return session_->exchange();
}

Report& ReceiverSession::commandReport() { return Open().commandReport(); }

const Report& ReceiverSession::replyReport() const
{
    // Before the session exists there is no reply, so an empty report is returned without opening
    // the receiver.
    static const Report nothing{};
    return session_ ? session_->exchange().replyReport() : nothing;
}

void ReceiverSession::SendCommand() { Open().SendCommand(); }

void ReceiverSession::Exchange() { Open().Exchange(); }

void ReceiverSession::ExchangeAwaitingKey() { Open().ExchangeAwaitingKey(); }

void TellEnding(Console& console, const link::Ending& ending)
{
    if (ending.reason == link::EndReason::SecondCopy) {
        console.Tell(InUseText(ending.holder));
        return;
    }
    const messages::EndingMessage message = messages::WordEnding(ending);
    console.Tell(message.text);
    if (!message.advice.empty())
        console.Tell(message.advice);
}

}  // namespace starbridge::cli
