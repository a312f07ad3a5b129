// A backup file of any length and bytes: `show FILE` reads it through an image of an erased
// receiver, and the imports write it. Nothing of a file whose length fits no kind is read or
// written; a file that fits is shown and written byte for byte where its kind puts it.
#include <QByteArray>

#include <optional>

#include "actions/key_codes.h"
#include "checks.h"
#include "cli/file_image.h"
#include "transfer/file_layout.h"
#include "descriptions.h"
#include "functions/describe.h"
#include "fuzz_files.h"
#include "support/emulated_port.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"

namespace starbridge::fuzz {

namespace {

using transfer::FileKind;

Byte At(const QByteArray& bytes, int offset) { return static_cast<Byte>(bytes[offset]); }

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
                "byte " + std::to_string(i) + " of the file shows differently");
}

void RequireShown(const QByteArray& bytes, FileKind kind, ModeIndex mode)
{
    cli::FileImage image(bytes, kind, mode);
    for (KeyIndex k = 0; k < KeyCount; ++k) {
        if (kind == FileKind::Settings) {
            const LearnedCode code = actions::ReadKeyCode(image, k);
            Require(code.customer == At(bytes, k) && code.data == At(bytes, KeyCount + k),
                    "key " + std::to_string(k + 1) + " shows another code than the file holds");
            continue;
        }
        for (ModeIndex m = 0; m < ModeCount; ++m)
            if (kind == FileKind::AllModes || m == mode)
                RequireKnownDescription(functions::DescribeFunction(image, k, m), m);
    }
    RequireExportGivesTheFile(image, kind, mode, bytes);
}

// One import route: a file that fits it is written whole where its kind puts it, and nothing
// else; one that does not fit sends nothing.
void RequireImport(const QByteArray& bytes, std::optional<FileKind> route, ModeIndex mode)
{
    const QString path = FuzzFile("import.bin");
    WriteFuzzFile(path, bytes);
    test::EmulatedPort port;
    transfer::LastPercentage last;
    const transfer::ModeChoice choice = route == FileKind::OneMode ? transfer::ModeChoice{mode} : std::nullopt;
    const transfer::TransferResult result = route == FileKind::Settings
                                                ? transfer::ImportSettings(port, path, last, {})
                                                : transfer::ImportModeData(port, choice, path, last, {});
    const std::optional<FileKind> kind = transfer::KindOfLength(bytes.size());
    const bool fits = kind == route;

    memory::Bytes expected;
    expected.fill(memory::NoCode);
    if (fits)
        for (int offset = 0; offset < transfer::BytesWritten(*kind, bytes.size()); ++offset)
            expected[static_cast<std::size_t>(transfer::AddressOfOffset(*kind, mode, offset))] = At(bytes, offset);
    Require(result.done() == fits, "an import took a file of the wrong length, or refused a right one");
    Require(fits || port.sent().empty(), "a refused import sent commands");
    Require(port.receiver().memory() == expected, "an import wrote other bytes than the file's");
}

}  // namespace

void CheckBackupFile(Input input)
{
    const QByteArray bytes(reinterpret_cast<const char*>(input.data()), static_cast<qsizetype>(input.size()));
    // The mode a one-mode file is shown and imported as; any will do.
    const ModeIndex mode = input.empty() ? 0 : input.back() % ModeCount;
    if (const std::optional<FileKind> kind = transfer::KindOfLength(bytes.size()))
        RequireShown(bytes, *kind, mode);
    RequireImport(bytes, FileKind::Settings, mode);
    RequireImport(bytes, FileKind::OneMode, mode);
    RequireImport(bytes, FileKind::AllModes, mode);
}

}  // namespace starbridge::fuzz
