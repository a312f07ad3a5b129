// What the two transfer groups ask and tell around a transfer: the save dialog with the ".bin"
// rule and the overwrite question, and the message of a transfer that could not be done.
#pragma once

#include <QString>
#include <functional>

#include "prompts.h"
#include "transfer/progress.h"
#include "transfer/transfer_result.h"
#include "window_context.h"

namespace starbridge::ui {

class ProgressStrip;

// The name to save under; empty when the user cancelled or would not overwrite.
QString AskSaveTarget(Prompts& prompts);
// The file the user chose to restore; empty when cancelled, or when the name leads to a pipe, a
// device or a socket, which is refused with a message: it could keep the window waiting.
QString AskOpenSource(Prompts& prompts);

// A wrong length or a file that failed: its message, with an OK button.
void ShowUnfinished(Prompts& prompts, const transfer::TransferResult& result);

// Runs a transfer under the busy cursor; the window is refused input and closing meanwhile.
transfer::TransferResult Transferring(const std::function<transfer::TransferResult()>& run);

// Draws a transfer's progress on `strip` and paints the window when the transfer says so.
// With `resetsWindow`, the window ends its key selection once the file is ready.
transfer::TransferObserver StripObserver(WindowContext& context, ProgressStrip& strip, bool resetsWindow);

}  // namespace starbridge::ui
