/*
 * Turns one function choice into receiver writes for each selected mode: Assign picks the writer
 * for the variant, and every writer goes through one loop that visits modes from 0 up, so the
 * commands always follow mode order.
 */
#include "assignment.h"

#include "functions/run_command.h"
#include "functions/send_request.h"
#include "protocol/requests.h"

namespace starbridge::actions {

namespace {

template <class Write>
void ForEachSelectedMode(const ModeSelection& modes, Write write)
{
    // Modes are visited by index, not in the order they were chosen; an all-false selection sends
    // nothing.
    for (ModeIndex m = 0; m < ModeCount; ++m)
        if (modes[static_cast<std::size_t>(m)])
            write(m);
}

}  // namespace

void AssignEntry(CommandPort& port, KeyIndex k, const ModeSelection& modes, functions::FunctionEntry entry)
{
    ForEachSelectedMode(modes, [&](ModeIndex m) {
        functions::SendRequest(port, request::WriteFunctionEntry, k, m, entry.kind, entry.code);
    });
}

bool AssignRunCommand(CommandPort& port, KeyIndex k, const ModeSelection& modes, std::u32string_view text)
{
    if (!RunCommandLengthFits(text))
        return false;
    // The length is checked once for all modes above, so no mode can be refused half-way.
    ForEachSelectedMode(modes, [&](ModeIndex m) { static_cast<void>(functions::setcommand(port, k, m, text)); });
    return true;
}

void AssignStartStop(CommandPort& port, KeyIndex k, const ModeSelection& modes)
{
    ForEachSelectedMode(modes, [&](ModeIndex m) { functions::SendRequest(port, request::WriteStartStopEntry, k, m); });
}

bool Assign(CommandPort& port, KeyIndex k, const ModeSelection& modes, const functions::AssignableFunction& function)
{
    // Only a run command can be refused, so the other two return true once they are written.
    if (const auto* entry = std::get_if<functions::FunctionEntry>(&function)) {
        AssignEntry(port, k, modes, *entry);
        return true;
    }
    if (const auto* command = std::get_if<functions::RunCommandText>(&function))
        return AssignRunCommand(port, k, modes, command->text);
    // Anything that is neither an entry nor a run command falls through to start/stop, which is
    // never refused.
    AssignStartStop(port, k, modes);
    return true;
}

}  // namespace starbridge::actions
