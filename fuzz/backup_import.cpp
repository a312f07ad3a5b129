// A backup file of any length and bytes through the three imports: a file whose length fits no
// route is refused by it and sends nothing; one that fits is written byte for byte where its
// kind puts it, and nothing else.
#include <QByteArray>

#include <optional>

#include "backup_files.h"
#include "checks.h"
#include "fuzz_files.h"
#include "protocol/command_port.h"
#include "protocol/memory_image.h"
#include "transfer/file_layout.h"
#include "transfer/mode_data.h"
#include "transfer/settings_file.h"

namespace starbridge::fuzz {

namespace {

using transfer::FileKind;

// An erased receiver's memory and nothing more: what an import stored, and whether it sent
// anything. The memory answers as the emulated receiver's does, which is built on it.
class MemoryPort : public CommandPort {
public:
    Report& commandReport() override { return command_; }
    const Report& replyReport() const override { return reply_; }
    void SendCommand() override { Answer(); }
    void Exchange() override { Answer(); }
    void ExchangeAwaitingKey() override { Answer(); }

    int sent() const { return sent_; }
    const memory::Bytes& memory() const { return image_.bytes(); }

private:
    void Answer()
    {
        ++sent_;
        reply_ = image_.Answer(command_).value_or(Report{});
    }

    memory::Image image_;
    int sent_ = 0;
    Report command_{};
    Report reply_{};
};

// One import route: a file that fits it is written whole where its kind puts it, and nothing
// else; one that does not fit sends nothing.
void RequireImport(const QString& path, const QByteArray& bytes, FileKind route, ModeIndex mode)
{
    MemoryPort port;
    transfer::LastPercentage last;
    const transfer::ModeChoice choice = route == FileKind::OneMode ? transfer::ModeChoice{mode} : std::nullopt;
    const transfer::TransferResult result = route == FileKind::Settings
                                                ? transfer::ImportSettings(port, path, last, {})
                                                : transfer::ImportModeData(port, choice, path, last, {});
    const std::optional<FileKind> kind = transfer::KindOfLength(bytes.size());
    const bool fits = kind == route;

    memory::Bytes expected;
    expected.fill(memory::NoCode);
    const int written = fits ? transfer::BytesWritten(*kind, bytes.size()) : 0;
    for (int offset = 0; offset < written; ++offset)
        expected[static_cast<std::size_t>(transfer::AddressOfOffset(*kind, mode, offset))] = At(bytes, offset);
    Require(result.done() == fits, "an import took a file of the wrong length, or refused a right one");
    Require(fits || port.sent() == 0, "a refused import sent commands");
    Require(port.memory() == expected, "an import wrote other bytes than the file's");
}

}  // namespace

void CheckBackupImport(Input input)
{
    const QByteArray bytes = FileOf(input);
    const QString path = FuzzFile("import.bin");
    WriteFuzzFile(path, bytes);
    for (const FileKind route : {FileKind::Settings, FileKind::OneMode, FileKind::AllModes})
        RequireImport(path, bytes, route, ModeOf(input));
}

}  // namespace starbridge::fuzz
