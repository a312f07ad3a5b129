/*
 * Builds the program's messages through the translation layer: a failed call becomes its action
 * joined to the worded errno reason, and Complain prints the prefixed message on standard error.
 */
#include "sim_error.h"

#include <cstdio>

#include "text/system_errors.h"
#include "text/translate.h"

namespace starbridge::sim {

std::string SystemErrorText(const std::string& what, int error)
{
    return text::Fill(text::Tr("sim", "%1：%2"), {what, text::SystemErrorReason(error)});
}

std::string Said(const std::string& message) { return text::Fill(text::Tr("sim", "starbridge-sim：%1"), {message}); }

void Complain(const std::string& message) { std::fprintf(stderr, "%s\n", Said(message).c_str()); }

}  // namespace starbridge::sim
