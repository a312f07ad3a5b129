// A backup file of any length and bytes, as `show FILE` reads it through an image of an erased
// receiver: a file that fits a kind shows the codes it holds and a known description for every
// key. That the image exports as the file is backup_image's check, the imports of the same files
// backup_import's.
#include <QByteArray>

#include <optional>

#include "actions/key_codes.h"
#include "backup_files.h"
#include "checks.h"
#include "cli/file_image.h"
#include "transfer/file_layout.h"
#include "descriptions.h"
#include "functions/describe.h"

namespace starbridge::fuzz {

namespace {

using transfer::FileKind;

void RequireShown(const QByteArray& bytes, FileKind kind, ModeIndex mode)
{
    cli::FileImage image(bytes, kind, mode);
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (kind == FileKind::Settings) {
            const LearnedCode code = actions::ReadKeyCode(image, k);
            Require(code.customer == At(bytes, k) && code.data == At(bytes, KeyCount + k),
                    [k] { return "key " + std::to_string(k + 1) + " shows another code than the file holds"; });
            continue;
        }
        for (ModeIndex m = 0; m < ModeCount; ++m)
            if (kind == FileKind::AllModes || m == mode)
                RequireKnownDescription(functions::DescribeFunction(image, k, m), m);
    }
}

}  // namespace

void CheckBackupFile(Input input)
{
    const QByteArray bytes = FileOf(input);
    if (const std::optional<FileKind> kind = transfer::KindOfLength(bytes.size()))
        RequireShown(bytes, *kind, ModeOf(input));
}

}  // namespace starbridge::fuzz
