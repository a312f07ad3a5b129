// The name-to-entry encoders and the dialogs' lists, checked by what the main window then shows.
#include <QSet>
#include <QTest>

#include "entry_printing.h"
#include "expected_vocabulary.h"
#include "functions/describe.h"
#include "functions/keyboard_keys.h"
#include "functions/media_center.h"
#include "functions/mouse_actions.h"
#include "functions/multimedia_keys.h"

using namespace starbridge;
using namespace starbridge::functions;

namespace {

// Describes an entry the way the main window shows key 0, with every other field of the stored
// function left at its default, and turns the UTF-8 result into a QString.
QString Shown(FunctionEntry e) { return QString::fromStdString(DescribeEntry(0, {.entry = e})); }

std::string Utf8(const QString& s) { return s.toStdString(); }

// Uses the view's explicit size, so a name need not be null-terminated.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

using Encoder = std::optional<FunctionEntry> (*)(std::string_view);
// The "encoder" column indexes this array: 0 is MulMedia and 1 is MediaCenter. This order must
// match the AddItems calls in namedItems_data.
constexpr Encoder Encoders[] = {MulMedia, MediaCenter};

// The name tables and their encoders, one row per item of either.
void AddItems(int encoder, std::span<const expected::Item> items)
{
    // The row tag joins the encoder number and the name, so a name that appears in both tables
    // still gives two distinct rows.
    for (const expected::Item& item : items)
        QTest::addRow("%d %s", encoder, item.name)
            << encoder << item.name << int(item.kind) << int(item.code) << item.shown;
}

// The offered items of `items` are the list, in its order.
QStringList Offered(std::span<const expected::Item> items)
{
    // Items that are not offered are skipped but keep their relative order, so the comparison in
    // lists() checks both which items appear and in what order.
    QStringList names;
    for (const expected::Item& item : items)
        if (item.offered)
            names << item.name;
    return names;
}

// Collects each row's name in list order, for comparison with Offered.
QStringList Names(std::span<const NamedEntry> list)
{
    QStringList names;
    for (const NamedEntry& row : list)
        names << Q(row.name);
    return names;
}

}  // namespace

class TestEncoders : public QObject {
    Q_OBJECT

private slots:
    // One row per expected key, tagged by its name and carrying its position in the dialog's list.
    void keyboardList_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        const QList<expected::Key> keys = expected::KeyboardList();
        // The sizes are compared once here because each row checks only its own position. An extra
        // entry at the end of KeyboardList would otherwise go unnoticed.
        QCOMPARE(keys.size(), qsizetype(KeyboardList.size()));
        for (int i = 0; i < keys.size(); ++i)
            QTest::newRow(qPrintable(keys[i].name)) << i << keys[i].name << keys[i].shown;
    }

    void keyboardList()
    {
        QFETCH(int, position);
        QFETCH(QString, name);
        QFETCH(QString, shown);
        // Checks the list order itself: the name at this position must be the expected one.
        QCOMPARE(Q(KeyboardList[std::size_t(position)].name), name);
        // Empty modifiers, so the entry's kind carries no modifier bits and the description is the
        // prefix followed by the shown name alone.
        const std::optional<FunctionEntry> entry = StandardKeyEntry(Utf8(name), {});
        QVERIFY(entry);
        QCOMPARE(entry->kind, StandardKeyKind);
        QCOMPARE(Shown(*entry), "键盘:" + shown);
    }

    void modifiers_data()
    {
        QTest::addColumn<int>("bits");
        // Sixteen rows, one for each combination of the four modifier flags.
        for (int bits = 0; bits < 16; ++bits)
            QTest::addRow("bits %d", bits) << bits;
    }

    void modifiers()
    {
        QFETCH(int, bits);
        // Bit 1 is ctrl, 2 is shift, 4 is alt and 8 is win, the same bits that the modifier names
        // give in keyBoardNumber.
        const Modifiers chosen{.ctrl = (bits & 1) != 0, .shift = (bits & 2) != 0, .alt = (bits & 4) != 0,
                               .win = (bits & 8) != 0};
        const std::optional<FunctionEntry> entry = StandardKeyEntry("Space", chosen);
        QVERIFY(entry);
        // The kind is 0x10 plus the modifier bits. For example, bits 5 (ctrl and alt) give kind
        // 0x15, and 0x2C is the code expected for Space.
        QCOMPARE(*entry, (FunctionEntry{Byte(0x10 + bits), 0x2C}));
        // The expected prefix is looked up by the same bit pattern, so every combination's
        // spelling is checked.
        QCOMPARE(Shown(*entry), "键盘:" + expected::ModifierPrefixes[bits] + "Space");
    }

    // Names that no list offers, and names that are not names at all.
    void keyBoardNumber_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("type");  // -1: nothing
        QTest::addColumn<int>("value");
        constexpr int Code = int(KeyValue::Type::KeyCode);
        constexpr int Bit = int(KeyValue::Type::ModifierBit);
        // Each symbol must resolve to a key code with the value beside it.
        const std::pair<const char*, int> symbols[] = {{"~", 53}, {"!", 30}, {"@", 31}, {"#", 32}, {"$", 33},
                                                       {"%", 34}, {"^", 35}, {"&", 36}, {"*", 37}, {"(", 38},
                                                       {")", 39}, {"|", 49}, {"{", 47}, {"}", 48}, {"<", 54},
                                                       {">", 55}, {"?", 56}};
        for (const auto& [symbol, code] : symbols)
            QTest::newRow(symbol) << symbol << Code << code;
        // Modifier names resolve to their bit rather than to a key code.
        QTest::newRow("ctrl") << "ctrl" << Bit << 1;
        QTest::newRow("shift") << "shift" << Bit << 2;
        QTest::newRow("alt") << "alt" << Bit << 4;
        QTest::newRow("win") << "win" << Bit << 8;
        QTest::newRow("A") << "A" << Code << 4;
        QTest::newRow("up before right") << "↑" << Code << 82;
        // These rows must be rejected. Together they show that matching is exact: case counts
        // ("a", "Ctrl"), trailing spaces count, and "Tab" and "Insert" are not accepted as they
        // are written here.
        QTest::newRow("lower-case letter") << "a" << -1 << 0;
        QTest::newRow("Tab") << "Tab" << -1 << 0;
        QTest::newRow("empty") << "" << -1 << 0;
        QTest::newRow("other case") << "Ctrl" << -1 << 0;
        QTest::newRow("trailing space") << "ESC " << -1 << 0;
        QTest::newRow("shown name of a list name") << "Insert" << -1 << 0;
    }

    void keyBoardNumber()
    {
        QFETCH(QString, name);
        QFETCH(int, type);
        QFETCH(int, value);
        const std::optional<KeyValue> found = KeyBoardNumber(Utf8(name));
        // A rejected name must also make no entry, so the two functions agree on every name that
        // fails.
        if (type < 0) {
            QVERIFY(!found);
            QVERIFY(!StandardKeyEntry(Utf8(name), {}));
            return;
        }
        QVERIFY(found);
        QCOMPARE(int(found->type), type);
        QCOMPARE(int(found->value), value);
        // Only a key code makes an entry; a modifier name makes none.
        QCOMPARE(StandardKeyEntry(Utf8(name), {}).has_value(), found->type == KeyValue::Type::KeyCode);
    }

    void standardKeyEntries()
    {
        // The undefined name still encodes, as kind 0x10 with code 0x03.
        QCOMPARE(StandardKeyEntry("未定义", {}), (FunctionEntry{0x10, 0x03}));
        QCOMPARE(StandardKeyEntry("A", {.ctrl = true, .alt = true}), (FunctionEntry{0x15, 0x04}));
        QCOMPARE(StandardKeyEntry("Menu", {true, true, true, true}), (FunctionEntry{0x1F, 0x65}));
        // The description of a symbol is the text given here, not just the prefix followed by the
        // symbol.
        QCOMPARE(Shown(*StandardKeyEntry("@", {})), QString("键盘:2@"));
    }

    void namedItems_data()
    {
        QTest::addColumn<int>("encoder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        // Encoder 0 gets the multimedia rows and encoder 1 the media-center rows. Each row must
        // encode to its kind and code and show its text.
        AddItems(0, expected::Multimedia);
        AddItems(1, expected::MediaCenter);
    }

    void namedItems()
    {
        QFETCH(int, encoder);
        QFETCH(QString, name);
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, shown);
        // Each row is run through the encoder it was listed for, and the encoder must accept the
        // name.
        const std::optional<FunctionEntry> entry = Encoders[encoder](Utf8(name));
        QVERIFY(entry);
        QCOMPARE(*entry, (FunctionEntry{Byte(kind), Byte(code)}));
        QCOMPARE(Shown(*entry), shown);
    }

    void lists()
    {
        // The dialogs' lists must be exactly the offered items of the expected tables, in the same
        // order.
        QCOMPARE(Names(MultimediaList), Offered(expected::Multimedia));
        QCOMPARE(Names(MediaCenterList), Offered(expected::MediaCenter));
    }

    void unknownNames_data()
    {
        QTest::addColumn<QString>("name");
        // The empty name, leading and trailing spaces, and other letter cases must all fail in
        // both encoders.
        for (const char* name : {"", "休眠 ", " 休眠", "WWW收藏", "start", "START", "messager", "DVD 音频", "我的文档 "})
            QTest::newRow(name) << name;
    }

    void unknownNames()
    {
        QFETCH(QString, name);
        QVERIFY(!MulMedia(Utf8(name)));
        QVERIFY(!MediaCenter(Utf8(name)));
    }

    void mouse_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        for (const expected::MouseItem& item : expected::Mouse)
            QTest::newRow(item.caption) << item.index << item.caption << int(item.kind) << int(item.code)
                                        << item.shown;
    }

    void mouse()
    {
        QFETCH(int, index);
        QFETCH(QString, caption);
        QFETCH(int, kind);
        QFETCH(int, code);
        QFETCH(QString, shown);
        // Only the option under test is selected, so it alone decides the entry.
        std::array<bool, MouseOptionCount> selected{};
        selected[std::size_t(index)] = true;
        const std::optional<FunctionEntry> entry = Mouse(selected);
        QVERIFY(entry);
        QCOMPARE(*entry, (FunctionEntry{Byte(kind), Byte(code)}));
        QCOMPARE(Shown(*entry), shown);
        // MouseOptions is searched by each row's index field, and the caption found there must
        // match the expected caption.
        const MouseOption* option = FindRow(MouseOptions, index, &MouseOption::index);
        QVERIFY(option);
        QCOMPARE(Q(option->caption), caption);
    }

    // With several options selected, the first in the order 1..8, 0, 9..12 decides.
    void mouseOrder()
    {
        // With nothing selected, Mouse makes no entry.
        std::array<bool, MouseOptionCount> selected{};
        QVERIFY(!Mouse(selected));
        // Options 0 and 9 are both selected. Option 0 comes first in the order 1..8, 0, 9..12, so
        // its entry wins. Then option 8 outranks 0, and finally option 1 outranks everything.
        selected[0] = selected[9] = true;
        QCOMPARE(Mouse(selected), (FunctionEntry{0x00, 0x40}));
        selected[8] = true;
        QCOMPARE(Mouse(selected), (FunctionEntry{0x00, 0x30}));
        selected[1] = true;
        QCOMPARE(Mouse(selected), (FunctionEntry{0x01, 0x70}));
    }

    void namesAreDistinct()
    {
        // Key names from both tables go into one set, where duplicates collapse. The size check
        // therefore shows that no name repeats across KeyboardList and ExtraKeyNames together.
        QSet<QString> keyNames;
        for (const KeyName& row : KeyboardList)
            keyNames.insert(Q(row.name));
        for (const ExtraKeyName& row : ExtraKeyNames)
            keyNames.insert(Q(row.name));
        QCOMPARE(keyNames.size(), qsizetype(KeyboardList.size() + ExtraKeyNames.size()));
        // Checks the full multimedia and media-center tables, not just the offered lists, for
        // repeated names.
        for (const QStringList& names : {Names(MultimediaKeys), Names(MediaCenterCommands)})
            QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
        QSet<int> indexes;
        for (const MouseOption& option : MouseOptions)
            indexes.insert(option.index);
        // The mouse options must cover exactly the indexes 0 to 12, each one once.
        QCOMPARE(indexes, (QSet<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    }

    // Rows map a kind byte to the family that EntryKind reports.
    void entryKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("expected");
        QTest::newRow("move") << 0x00 << int(Kind::Mouse);
        QTest::newRow("middle click") << 0x04 << int(Kind::Mouse);
        QTest::newRow("all modifiers") << 0x1F << int(Kind::StandardKey);
        QTest::newRow("power") << 0x24 << int(Kind::SystemPower);
        QTest::newRow("consumer usage") << 0x3A << int(Kind::Multimedia);
        QTest::newRow("run command") << 0x40 << int(Kind::RunCommand);
        QTest::newRow("mode switch") << 0x50 << int(Kind::ModeSwitch);
        // 0x60 belongs to no family.
        QTest::newRow("no kind 0x6") << 0x60 << int(Kind::None);
        QTest::newRow("alt win") << 0x9C << int(Kind::MediaCenter);
        // Only 0x99 is start/stop; the neighbouring bytes 0x98 and 0x9C are media-center entries.
        QTest::newRow("start/stop") << 0x99 << int(Kind::StartStop);
        QTest::newRow("next to start/stop") << 0x98 << int(Kind::MediaCenter);
        // An erased byte, 0xFF, is no kind.
        QTest::newRow("erased") << 0xFF << int(Kind::None);
    }

    void entryKind()
    {
        QFETCH(int, kind);
        QFETCH(int, expected);
        QCOMPARE(int(EntryKind(Byte(kind))), expected);
    }
};

QTEST_APPLESS_MAIN(TestEncoders)
#include "tst_encoders.moc"
