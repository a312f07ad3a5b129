// The history store: entries round-trip, come back newest first, stay private, are pruned to
// the limits, and a folder that cannot be written is said before anything is recorded.
#include <QtTest>

#include <QTemporaryDir>

#include <sys/stat.h>

#include "history/entry_file.h"
#include "history/store.h"

using namespace starbridge::history;

namespace {

// Every entry made here has the same command line, path and single byte record, so unless bytes
// are given, entries differ only in timeMs.
Entry Made(std::int64_t time, std::vector<ByteRecord> bytes = {{5, 0xFF, 0x01}})
{
    Entry entry;
    entry.timeMs = time;
    entry.commandLine = "starbridge-cli assign 5 键盘:a";
    entry.receiverPath = "/dev/hidraw3";
    entry.bytes = std::move(bytes);
    return entry;
}

int Mode(const std::string& path)
{
    struct stat status {};
    // Masks to the permission bits, including setuid, setgid and sticky, so 0700 compares exactly;
    // gives -1 when the path cannot be stat'ed.
    return ::stat(path.c_str(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

}  // namespace

class HistoryStore : public QObject {
    Q_OBJECT

private slots:
    void entryRoundTrips_data()
    {
        QTest::addColumn<std::vector<ByteRecord>>("bytes");
        QTest::newRow("nothing") << std::vector<ByteRecord>{};
        QTest::newRow("one byte") << std::vector<ByteRecord>{{0, 0, 0xFF}};
        QTest::newRow("two runs") << std::vector<ByteRecord>{{64, 1, 2}, {65, 3, 4}, {8001, 0xFF, 0x10}};
        QTest::newRow("same bytes kept") << std::vector<ByteRecord>{{100, 7, 7}, {101, 8, 9}};
    }
    void entryRoundTrips()
    {
        QFETCH(std::vector<ByteRecord>, bytes);
        Entry entry = Made(1765000000123, bytes);
        // Serial and finished are set too, so fields that Made leaves at their defaults are part
        // of the round trip.
        entry.receiverSerial = "A1";
        entry.finished = true;
        QCOMPARE(EntryFromJson(EntryToJson(entry)), std::optional<Entry>(entry));
    }

    void damagedFilesAreNotEntries_data()
    {
        QTest::addColumn<QByteArray>("json");
        // Each row carries one defect, and any one of them makes EntryFromJson give no entry.
        QTest::newRow("not json") << QByteArray("{");
        QTest::newRow("other version") << QByteArray(R"({"version":2,"bytes":[]})");
        QTest::newRow("odd hex") << QByteArray(R"({"version":1,"bytes":[{"address":1,"before":"f","after":"0"}]})");
        QTest::newRow("lengths differ") << QByteArray(R"({"version":1,"bytes":[{"address":1,"before":"ff","after":""}]})");
        QTest::newRow("not hex") << QByteArray(R"({"version":1,"bytes":[{"address":1,"before":"zz","after":"00"}]})");
    }
    void damagedFilesAreNotEntries()
    {
        QFETCH(QByteArray, json);
        QVERIFY(!EntryFromJson(json));
    }

    void recordsPrivatelyNewestFirst()
    {
        QTemporaryDir dir;
        // The folder lies three levels below a fresh temporary directory, none of them existing
        // yet, so Record has to create them.
        const std::string folder = dir.path().toStdString() + "/state/starbridge/history";
        Store store(folder);
        Entry older = Made(1000);
        Entry newer = Made(2000);
        // Newer is recorded first and older second, yet the listing below puts newer first, so the
        // order does not follow recording order.
        QCOMPARE(store.Record(newer), std::string());
        QCOMPARE(store.Record(older), std::string());
        QCOMPARE(Mode(folder), 0700);
        QCOMPARE(Mode(folder + "/" + newer.name), 0600);
        // Only older is marked finished, which tells the two apart after listing.
        QCOMPARE(store.MarkFinished(older), std::string());

        const std::vector<Entry> entries = store.Entries();
        QCOMPARE(entries.size(), std::size_t(2));
        QCOMPARE(entries[0], newer);
        QVERIFY(!entries[0].finished);
        QCOMPARE(entries[1], older);
        QVERIFY(entries[1].finished);
    }

    void prunesToTheSmallerLimit_data()
    {
        QTest::addColumn<int>("entries");
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<int>("recorded");
        QTest::addColumn<int>("kept");
        QTest::newRow("count bounds") << 3 << qint64(1 << 20) << 5 << 3;
        // Every entry here serializes to the same size, since times 1000 to 1004 all have four
        // digits, so a limit of two entries' JSON keeps two.
        QTest::newRow("size bounds") << 100 << qint64(2 * EntryToJson(Made(1000)).size()) << 5 << 2;
        // A one-byte limit fits nothing, yet the newest entry is still kept.
        QTest::newRow("newest kept even alone too big") << 100 << qint64(1) << 3 << 1;
        QTest::newRow("under both") << 100 << qint64(1 << 20) << 4 << 4;
    }
    void prunesToTheSmallerLimit()
    {
        QFETCH(int, entries);
        QFETCH(qint64, bytes);
        QFETCH(int, recorded);
        QFETCH(int, kept);
        QTemporaryDir dir;
        Store store(dir.path().toStdString() + "/history", {entries, bytes});
        for (int i = 0; i < recorded; ++i) {
            Entry entry = Made(1000 + i);
            QCOMPARE(store.Record(entry), std::string());
        }
        const std::vector<Entry> left = store.Entries();
        QCOMPARE(int(left.size()), kept);
        // Whatever was pruned, the newest survives; with five recorded, that is time 1004.
        QCOMPARE(left.front().timeMs, std::int64_t(1000 + recorded - 1));
    }

    void unwritableFolderIsSaid_data()
    {
        QTest::addColumn<QString>("setUp");
        QTest::newRow("no state folder") << "";
        QTest::newRow("folder open to others") << "open";
        QTest::newRow("a file where the folder goes") << "file";
    }
    void unwritableFolderIsSaid()
    {
        QFETCH(QString, setUp);
        QTemporaryDir dir;
        std::string folder = dir.path().toStdString() + "/history";
        // An empty setUp gives no folder path at all. open makes the folder with 0755, readable by
        // others. file puts a plain file where the folder should be.
        if (setUp.isEmpty())
            folder.clear();
        else if (setUp == "open")
            QCOMPARE(::mkdir(folder.c_str(), 0755), 0);
        else
            QVERIFY(QFile(QString::fromStdString(folder)).open(QIODevice::WriteOnly));
        Store store(folder);
        Entry entry = Made(1000);
        // Record answers with a non-empty error text, and nothing is listed afterwards.
        QVERIFY(!store.Record(entry).empty());
        QVERIFY(store.Entries().empty());
    }

    void offByTheVariable()
    {
        const char* cases[][2] = {{"", "0"}, {"0", "0"}, {"1", "1"}, {"yes", "1"}};
        for (const auto& [value, off] : cases) {
            qputenv(OffVariable, value);
            // Only a 1 in the second column expects off: empty and 0 leave history on, while 1 and
            // yes turn it off.
            QCOMPARE(OffByEnvironment(), off[0] == '1');
        }
        qunsetenv(OffVariable);
        // With the variable unset, history stays on; unsetting it also keeps later tests free of
        // it.
        QVERIFY(!OffByEnvironment());
    }
};

QTEST_GUILESS_MAIN(HistoryStore)
#include "tst_history_store.moc"
