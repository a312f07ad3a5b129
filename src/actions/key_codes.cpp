/*
 * Reads, compares and writes learned infrared codes with single requests on the port, and formats
 * them as display texts; AwaitRemoteKey, CodeInUse and StoreKeyCode are the steps a learn is made
 * of.
 */
#include "key_codes.h"

#include "functions/send_request.h"
#include "protocol/memory_map.h"
#include "protocol/requests.h"
#include "text/translate.h"

namespace starbridge::actions {

using functions::SendRequest;
using starbridge::text::Fill;
using starbridge::text::Tr;

namespace {

// Data codes must match exactly; customer codes are compared in full only when the captured code
// carries FullCodeFlag, otherwise by their low seven bits alone, so 0x85 and 0x05 count as the
// same customer.
bool SameCode(const LearnedCode& slot, const LearnedCode& captured)
{
    constexpr Byte WithoutTopBit = 0x7F;
    if (slot.data != captured.data)
        return false;
    if (captured.flag == FullCodeFlag)
        return slot.customer == captured.customer;
    return (slot.customer & WithoutTopBit) == (captured.customer & WithoutTopBit);
}

}  // namespace

LearnedCode ReadKeyCode(CommandPort& port, KeyIndex k)
{
    LearnedCode code;
    // Each half's byte 1 is copied out before the next request is sent.
    code.customer = SendRequest(port, request::ReadCustomerCode, k, request::CodeReadCount)[1];
    code.data = SendRequest(port, request::ReadDataCode, k, request::CodeReadCount)[1];
    return code;
}

std::string CodeText(const LearnedCode& code)
{
    if (!code.learned())
        return Tr("functions", "未定义");
    return Fill(Tr("functions", "客户码%1，数据码%2"), {std::to_string(code.customer), std::to_string(code.data)});
}

std::string KeyCodeText(int keyNumber, const LearnedCode& code)
{
    return Fill(Tr("functions", "键%1：%2"), {std::to_string(keyNumber), CodeText(code)});
}

LearnedCode ReadPowerKeyCode(CommandPort& port)
{
    const Report& reply = SendRequest(port, request::ReadBlock, memory::PowerKeyCode, 2);
    // One block read of two bytes at PowerKeyCode gives customer then data in reply bytes 1 and 2;
    // the flag is set to 0.
    return {reply[1], reply[2], 0};
}

LearnedCode AwaitRemoteKey(CommandPort& port, KeyIndex k)
{
    // The learn command is built directly in the command report and sent with the exchange that
    // waits for a key, so the reply's bytes 1 to 3 fill the code in member order.
    request::LearnCode(port.commandReport(), k);
    port.ExchangeAwaitingKey();
    const Report& reply = port.replyReport();
    return {reply[1], reply[2], reply[3]};
}

bool CodeInUse(CommandPort& port, const LearnedCode& captured)
{
    bool used = false;
    for (KeyIndex i = 0; i < KeyCount; ++i) {
        LearnedCode slot;
        slot.customer = SendRequest(port, request::ReadCustomerCode, i, request::CodeSearchCount)[1];
        slot.data = SendRequest(port, request::ReadDataCode, i, request::CodeSearchCount)[1];
        // There is no early exit: every slot is read whether or not a match was already found.
        used = SameCode(slot, captured) || used;
    }
    return used;
}

void StoreKeyCode(CommandPort& port, KeyIndex k, const LearnedCode& code)
{
    SendRequest(port, request::WriteCustomerCode, k, code.customer, request::FirstByteOnly);
    SendRequest(port, request::WriteDataCode, k, code.data, request::FirstByteOnly);
}

std::string LearnSuccessText(int keyNumber, const LearnedCode& code)
{
    return Fill(Tr("functions", "按键%1成功：客户码%2，数据码%3"),
                {std::to_string(keyNumber), std::to_string(code.customer), std::to_string(code.data)});
}

void ClearKeyCode(CommandPort& port, KeyIndex k)
{
    StoreKeyCode(port, k, {memory::NoCode, memory::NoCode, 0});
}

void StorePowerKeyCode(CommandPort& port, const LearnedCode& code)
{
    SendRequest(port, request::WritePowerKey, code.customer, code.data);
}

}  // namespace starbridge::actions
