#include "transfer_dialogs.h"

#include "busy_cursor.h"
#include "progress_strip.h"
#include "transfer/file_access.h"
#include "transfer/file_name.h"
#include "transfer/system_path.h"
#include "transfer/texts.h"

namespace starbridge::ui {

QString AskSaveTarget(Prompts& prompts)
{
    const QString chosen = prompts.SaveFileName(transfer::text::SaveDialogTitle());
    if (chosen.isEmpty())
        return {};
    const QString path = transfer::WithBinExtension(chosen);
    // The dialog itself does not ask: the name may have changed after it. A link that leads
    // nowhere is asked about too: saving would create the file it names.
    if (transfer::SystemPath(path).exists()) {
        const Answer answer = prompts.Ask({MessageIcon::Question, transfer::text::OverwriteQuestion(),
                                           transfer::text::OverwriteTitle(), Buttons::YesNo, {}, {}});
        if (answer != Answer::Yes)
            return {};
    }
    return path;
}

QString AskOpenSource(Prompts& prompts)
{
    const QString chosen = prompts.OpenFileName(transfer::text::OpenDialogTitle());
    if (chosen.isEmpty())
        return {};
    if (const transfer::FileProblem problem = transfer::RefuseUnlessFile(chosen)) {
        prompts.Message(MessageIcon::Error, *problem);
        return {};
    }
    return chosen;
}

void ShowUnfinished(Prompts& prompts, const transfer::TransferResult& result)
{
    // A file of the wrong length is told plainly; a file that failed is an error.
    const bool failed = result.outcome == transfer::Outcome::FileFailed;
    prompts.Message(failed ? MessageIcon::Error : MessageIcon::None, result.text);
}

transfer::TransferResult Transferring(const std::function<transfer::TransferResult()>& run)
{
    const BusyCursor busy;
    return run();
}

transfer::TransferObserver StripObserver(WindowContext& context, ProgressStrip& strip, bool resetsWindow)
{
    transfer::TransferObserver observer;
    if (resetsWindow)
        observer.ready = [&context] { context.Initialization(); };
    observer.progress = [&context, &strip](const transfer::ProgressUpdate& update) {
        strip.showCells(update.cells);
        if (update.repaint)
            context.PumpEvents();
    };
    return observer;
}

}  // namespace starbridge::ui
