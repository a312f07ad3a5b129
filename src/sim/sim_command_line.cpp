#include "sim_command_line.h"

#include <QCommandLineParser>

#include <cstdint>
#include <limits>
#include <optional>

namespace starbridge::sim {

namespace {

enum class Use { Both, Serve, Press };

struct OptionRow {
    const char* name;
    const char* valueName;  // empty: a switch
    const char* description;
    Use use;
};

// clang-format off
constexpr OptionRow OptionTable[] = {
    {"vendor",           "HEX",  "Vendor ID the receiver reports, 1 to 4 hex digits (default 1241). "
                                 "Any other ID serves a decoy that the program must pass over.", Use::Both},
    {"product",          "HEX",  "Product ID the receiver reports, 1 to 4 hex digits (default e000).", Use::Both},
    {"name",             "NAME", "Name of the receiver, of a-z, 0-9, '_' and '-' (default \"default\"). "
                                 "The socket is <runtime>/starbridge/receivers/hid-VVVV-PPPP-NAME.sock; "
                                 "press reaches the receiver of this name and these IDs.", Use::Both},
    {"memory",           "FILE", "File holding the receiver's 8192-byte memory (default "
                                 "$XDG_STATE_HOME/starbridge/hid-VVVV-PPPP-NAME.memory, where "
                                 "XDG_STATE_HOME is ~/.local/state when unset). A missing file is a new "
                                 "receiver, all bytes 0xFF; every write is stored in it at once, so a "
                                 "restart or a logout keeps the configuration. A file of another size is "
                                 "refused.", Use::Serve},
    {"auto-learn",       "",     "Answer a learn command by itself after a pause (--learn-pause), with a "
                                 "code that no key slot holds: customer code 0x20, the first free data "
                                 "code, format flag 0x55. Without it a learn command waits for "
                                 "'starbridge-sim press'.", Use::Serve},
    {"learn-pause",      "MS",   "Pause before --auto-learn answers, in milliseconds (default 500).", Use::Serve},
    {"reply-delay",      "MS",   "Delay every reply by this many milliseconds (default 0). The program "
                                 "gives up on a reply after 30 ms.", Use::Serve},
    {"stop-after",       "N",    "Answer the first N commands, then fall silent: later commands are "
                                 "logged but neither carried out nor answered, as by a hung receiver.", Use::Serve},
    {"no-write-replies", "",     "Carry out write commands but send no reply to them.", Use::Serve},
    {"lose-writes",      "N",    "Answer every write command, but carry out none of every N-th one (the "
                                 "N-th, the 2N-th, ...), as a receiver whose memory fails to keep some "
                                 "writes. 'starbridge-cli import-... --verify' finds them.", Use::Serve},
    {"noise",            "",     "Fill the reply bytes a command does not use with noise instead of "
                                 "memory bytes or zeros: bytes beyond what a read asked for, all of a "
                                 "write reply, bytes 4 to 7 of a learn reply.", Use::Serve},
    {"log",              "FILE", "Append one line per command received to FILE, flushed at once: the 8 "
                                 "bytes in hex and what they ask, e.g. \"05 fe 00 00 00 00 01 00 (read "
                                 "0..0, count 1)\".", Use::Serve},
    {"wait",             "MS",   "press: how long the key press may wait for a learn command to arrive "
                                 "(default 10000). 0 presses only a learn command already waiting.", Use::Press},
};
// clang-format on

constexpr const char* Epilogue = R"(
Serving:
  starbridge-sim [options] serves one virtual receiver until SIGINT, SIGTERM or SIGHUP, then
  removes its sockets. It answers every report with one 8-byte reply, except a learn command,
  which is answered when a remote key is pressed. The runtime folder is $XDG_RUNTIME_DIR, or
  the toolkit's runtime folder when it is unset. The folders starbridge, starbridge/receivers
  (the receiver sockets) and starbridge/sim (the control sockets) in it are created with mode
  0700; if one exists with group or other permissions or belongs to someone else, nothing is
  served. The memory file is kept in the state folder, which the desktop does not empty at
  logout; missing folders on its way are created with mode 0700. A socket of the same name left
  by a receiver that is gone is replaced; one that is still served is an error. Once it
  accepts connections it prints "starbridge-sim: serving SOCKET, memory file FILE".

Pressing a remote key:
  starbridge-sim press CUSTOMER DATA [FLAG] [--name NAME] [--vendor HEX] [--product HEX] [--wait MS]
  sends the code CUSTOMER, DATA with format flag FLAG (default 0x55) to the running receiver as
  if a key of the remote were pressed, answering its waiting learn command. Numbers are
  decimal, or hex with 0x, 0 to 255.

Exit status: 0 done; 1 could not serve, or press found no receiver, no learn command, or a
learn command whose program is gone (its connection closed; the code went to nobody);
2 bad arguments.
)";

constexpr long long LongestMs = 24LL * 3600 * 1000;
constexpr std::uint8_t DefaultFormatFlag = 0x55;
constexpr std::chrono::milliseconds DefaultPressWait{10000};

std::optional<unsigned long long> ParseUnsigned(const QString& text, int base)
{
    bool ok = false;
    const unsigned long long value = text.toULongLong(&ok, base);
    // toULongLong takes a leading sign and spaces; a count or an ID has neither.
    if (!ok || text.isEmpty() || !text.at(0).isLetterOrNumber())
        return std::nullopt;
    return value;
}

// 255, 0xff or 0XFF.
std::optional<Byte> ParseByte(const QString& text)
{
    const bool hex = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive);
    const auto value = ParseUnsigned(hex ? text.mid(2) : text, hex ? 16 : 10);
    if (!value || *value > 255)
        return std::nullopt;
    return static_cast<Byte>(*value);
}

// 1241, 0x1241, e000.
std::optional<std::uint16_t> ParseId(const QString& text)
{
    const QString digits = text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive) ? text.mid(2) : text;
    const auto value = digits.size() <= 4 ? ParseUnsigned(digits, 16) : std::nullopt;
    if (!value)
        return std::nullopt;
    return static_cast<std::uint16_t>(*value);
}

class Reader {
public:
    explicit Reader(const QCommandLineParser& parser) : parser_(parser) {}

    std::optional<std::string> error;

    std::uint16_t Id(const char* name, std::uint16_t fallback)
    {
        if (!parser_.isSet(name))
            return fallback;
        if (const auto id = ParseId(parser_.value(name)))
            return *id;
        Fail(name, "a hex ID of 1 to 4 digits, such as 1241");
        return fallback;
    }

    unsigned long long Count(const char* name, unsigned long long fallback, unsigned long long largest)
    {
        if (!parser_.isSet(name))
            return fallback;
        const auto value = ParseUnsigned(parser_.value(name), 10);
        if (value && *value <= largest)
            return *value;
        Fail(name, "a whole number from 0 to " + std::to_string(largest));
        return fallback;
    }

    std::chrono::milliseconds Ms(const char* name, std::chrono::milliseconds fallback)
    {
        return std::chrono::milliseconds(Count(name, static_cast<unsigned long long>(fallback.count()), LongestMs));
    }

    void Fail(const char* name, const std::string& wanted)
    {
        if (!error)
            error = "--" + std::string(name) + " '" + parser_.value(name).toStdString() + "': expected " + wanted;
    }

private:
    const QCommandLineParser& parser_;
};

link::VirtualSocketId ReadReceiver(const QCommandLineParser& parser, Reader& reader)
{
    link::VirtualSocketId id{reader.Id("vendor", ReceiverVendorId), reader.Id("product", ReceiverProductId),
                             parser.isSet("name") ? parser.value("name").toStdString() : DefaultReceiverName};
    if (!reader.error && !link::IsValidReceiverName(id.name))
        reader.error = "--name '" + id.name + "': a name is made of a-z, 0-9, '_' and '-'";
    return id;
}

SimCommand ReadServe(const QCommandLineParser& parser)
{
    Reader reader(parser);
    ServeCommand serve;
    ServerSettings& s = serve.settings;
    s.id = ReadReceiver(parser, reader);
    s.memoryFile = parser.value("memory").toStdString();
    s.autoLearn = parser.isSet("auto-learn");
    s.learnPause = reader.Ms("learn-pause", DefaultLearnPause);
    s.replyDelay = reader.Ms("reply-delay", std::chrono::milliseconds(0));
    if (parser.isSet("stop-after"))
        s.stopAfter = reader.Count("stop-after", 0, std::numeric_limits<std::uint64_t>::max());
    s.answerWrites = !parser.isSet("no-write-replies");
    if (parser.isSet("lose-writes")) {
        s.loseEveryWrite = reader.Count("lose-writes", 0, std::numeric_limits<std::uint64_t>::max());
        if (!reader.error && *s.loseEveryWrite == 0)
            reader.error = "--lose-writes '0': expected a whole number from 1";
    }
    s.noise = parser.isSet("noise");
    s.logFile = parser.value("log").toStdString();
    if (parser.isSet("memory") && s.memoryFile.empty())
        reader.error = "--memory: the file name is empty";
    if (parser.isSet("log") && s.logFile.empty())
        reader.error = "--log: the file name is empty";
    if (reader.error)
        return BadArguments{*reader.error};
    return serve;
}

SimCommand ReadPress(const QCommandLineParser& parser, const QStringList& codes)
{
    if (codes.size() < 2 || codes.size() > 3)
        return BadArguments{"press takes CUSTOMER DATA [FLAG], " + std::to_string(codes.size()) + " given"};
    Reader reader(parser);
    PressCommand press;
    press.receiver = ReadReceiver(parser, reader);
    press.press.wait = reader.Ms("wait", DefaultPressWait);
    if (reader.error)
        return BadArguments{*reader.error};

    constexpr const char* CodeNames[] = {"CUSTOMER", "DATA", "FLAG"};
    Byte values[] = {0, 0, DefaultFormatFlag};
    for (int i = 0; i < codes.size(); ++i) {
        const auto value = ParseByte(codes[i]);
        if (!value)
            return BadArguments{std::string(CodeNames[i]) + " '" + codes[i].toStdString() +
                                "': expected 0 to 255, decimal or hex with 0x"};
        values[i] = *value;
    }
    press.press.code = {values[0], values[1], values[2]};
    return press;
}

}  // namespace

SimCommand ParseSimCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        "Serves an emulated infrared receiver on a Unix socket, where starbridge finds it after the "
        "real HID devices, for running and testing starbridge without the hardware.");
    const QCommandLineOption help = parser.addHelpOption();
    for (const OptionRow& row : OptionTable) {
        QCommandLineOption option(QString::fromLatin1(row.name), QString::fromUtf8(row.description));
        option.setValueName(QString::fromLatin1(row.valueName));
        parser.addOption(option);
    }
    parser.addPositionalArgument("press", "Press a remote key at a running receiver (see below).",
                                 "[press CUSTOMER DATA [FLAG]]");

    if (!parser.parse(arguments))
        return BadArguments{parser.errorText().toStdString()};
    if (parser.isSet(help))
        return ShowText{parser.helpText().toStdString() + Epilogue};

    QStringList positional = parser.positionalArguments();
    const bool pressing = !positional.isEmpty() && positional.first() == QLatin1String("press");
    if (!positional.isEmpty() && !pressing)
        return BadArguments{"unknown command '" + positional.first().toStdString() + "' (the only one is press)"};
    for (const OptionRow& row : OptionTable) {
        if (!parser.isSet(row.name))
            continue;
        if (pressing && row.use == Use::Serve)
            return BadArguments{"--" + std::string(row.name) + " has no meaning for press"};
        if (!pressing && row.use == Use::Press)
            return BadArguments{"--" + std::string(row.name) + " belongs to press"};
    }
    if (pressing) {
        positional.removeFirst();
        return ReadPress(parser, positional);
    }
    return ReadServe(parser);
}

}  // namespace starbridge::sim
