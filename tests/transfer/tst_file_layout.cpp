// Where the bytes of each kind of file live in the receiver, at the edges of their areas, and the
// kinds told by length.
#include <QtTest>

#include "transfer/file_layout.h"

using namespace starbridge;
using namespace starbridge::transfer;

// Lets FileKind be used as a QTest data column.
Q_DECLARE_METATYPE(FileKind)

class FileLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void addressOfOffset_data()
    {
        QTest::addColumn<FileKind>("kind");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("address");
        // The expected settings addresses put offsets 0–63 at addresses 0–63, and offsets 64–127
        // from 8001 on, so offset 127 lands at 8064.
        QTest::newRow("settings, first customer code") << FileKind::Settings << 0 << 0 << 0;
        QTest::newRow("settings, last customer code") << FileKind::Settings << 0 << 63 << 63;
        QTest::newRow("settings, first data code") << FileKind::Settings << 0 << 64 << 8001;
        QTest::newRow("settings, last data code") << FileKind::Settings << 0 << 127 << 8064;
        QTest::newRow("mode 1, first entry") << FileKind::OneMode << 0 << 0 << 64;
        // The mode rows fit entries of 128 bytes starting at 64 and texts of 832 bytes starting at
        // 1088. For example, index 2, entry byte 127 gives 64 + 2·128 + 127 = 447, and index 7,
        // text byte 959 gives 1088 + 7·832 + 831 = 7743.
        QTest::newRow("mode 3, last entry byte") << FileKind::OneMode << 2 << 127 << 447;
        QTest::newRow("mode 3, first text byte") << FileKind::OneMode << 2 << 128 << 2752;
        QTest::newRow("mode 8, last text byte") << FileKind::OneMode << 7 << 959 << 7743;
        QTest::newRow("all modes, first byte") << FileKind::AllModes << 0 << 0 << 64;
        QTest::newRow("all modes, last byte written back") << FileKind::AllModes << 0 << 7935 << 7999;
        // All-modes offset 7937 lands on 8001, which the settings rows give as the first data
        // code.
        QTest::newRow("all modes, data code of slot 0") << FileKind::AllModes << 0 << 7937 << 8001;
        // A 7940-byte file's last two bytes go on past the area, onto the next data codes.
        QTest::newRow("all modes, past the area") << FileKind::AllModes << 0 << 7939 << 8003;
    }

    void addressOfOffset()
    {
        QFETCH(FileKind, kind);
        QFETCH(int, mode);
        QFETCH(int, offset);
        QFETCH(int, address);
        QCOMPARE(AddressOfOffset(kind, mode, offset), address);
    }

    // For each kind, the areas must start at 0, each start where the previous one ended, and add
    // up to the file size, so no byte is left out or covered twice.
    void areasCoverTheFileOnce()
    {
        const std::pair<FileKind, int> kinds[] = {
            {FileKind::Settings, SettingsFileSize}, {FileKind::OneMode, ModeFileSize}, {FileKind::AllModes, AllModesFileSize}};
        for (const auto& [kind, size] : kinds) {
            int next = 0;
            for (const FileArea& area : AreasOf(kind, 4)) {
                QCOMPARE(area.offset, next);
                next += area.length;
            }
            QCOMPARE(next, size);
        }
    }

    void kindOfLength_data()
    {
        QTest::addColumn<qint64>("length");
        QTest::addColumn<int>("kind");  // -1: none
        QTest::newRow("settings") << qint64(128) << int(FileKind::Settings);
        QTest::newRow("one mode") << qint64(960) << int(FileKind::OneMode);
        // Only the all-modes kind accepts a range of lengths, 7930 through 7940; the other kinds
        // match one exact length, and anything outside the range matches no kind.
        QTest::newRow("all modes, shortest") << qint64(7930) << int(FileKind::AllModes);
        QTest::newRow("all modes, longest") << qint64(7940) << int(FileKind::AllModes);
        QTest::newRow("too short for all modes") << qint64(7929) << -1;
        QTest::newRow("too long for all modes") << qint64(7941) << -1;
        QTest::newRow("empty") << qint64(0) << -1;
    }

    void kindOfLength()
    {
        QFETCH(qint64, length);
        QFETCH(int, kind);
        const std::optional<FileKind> told = KindOfLength(length);
        // The empty optional maps to -1 so that it can be compared with the int column.
        QCOMPARE(told ? int(*told) : -1, kind);
    }
};

QTEST_APPLESS_MAIN(FileLayoutTest)
#include "tst_file_layout.moc"
