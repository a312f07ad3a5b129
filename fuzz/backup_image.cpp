// A backup file of any length and bytes, as `show FILE` reads it: the image of an erased receiver
// with the file in it exports as the file, an erased receiver's bytes past its end.
#include <QByteArray>

#include <optional>

#include "backup_files.h"
#include "checks.h"
#include "cli/file_image.h"
#include "fuzz_files.h"
#include "transfer/file_layout.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"

namespace starbridge::fuzz {

namespace {

using transfer::FileKind;

// What an export of the image must give: the file's bytes, and an erased receiver's past them.
void RequireExportGivesTheFile(cli::FileImage& image, FileKind kind, ModeIndex mode, const QByteArray& bytes)
{
    const QString path = FuzzFile("shown-export.bin");
    transfer::LastPercentage last;
    const transfer::TransferResult result =
        kind == FileKind::Settings
            ? transfer::ExportSettings(image, path, {})
            : transfer::ExportModeData(image, kind == FileKind::OneMode ? transfer::ModeChoice{mode} : std::nullopt,
                                       path, last, {});
    Require(result.done(), "the export of a file image failed");
    const QByteArray exported = ReadFuzzFile(path);
    for (int i = 0; i < exported.size(); ++i)
        Require(At(exported, i) == (i < bytes.size() ? At(bytes, i) : memory::NoCode),
                [i] { return "byte " + std::to_string(i) + " of the file shows differently"; });
}

}  // namespace

void CheckBackupImage(Input input)
{
    const QByteArray bytes = FileOf(input);
    if (const std::optional<FileKind> kind = transfer::KindOfLength(bytes.size())) {
        cli::FileImage image(bytes, *kind, ModeOf(input));
        RequireExportGivesTheFile(image, *kind, ModeOf(input), bytes);
    }
}

}  // namespace starbridge::fuzz
