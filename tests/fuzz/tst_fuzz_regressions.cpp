// The fuzz targets' checks over their seed corpus and over every input a fuzzer found a fault
// with (fuzz/corpus/TARGET/ and fuzz/regressions/TARGET/).
#include <QtTest>

#include <QDirIterator>

#include "checks.h"

using namespace starbridge::fuzz;

class FuzzRegressionsTest : public QObject {
    Q_OBJECT

private slots:
    void everyKeptInputPasses_data()
    {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("path");
        int files = 0;
        // Each target gives one row per file in both its corpus and regressions folders; a folder
        // that does not exist yields no rows.
        for (int t = 0; t < static_cast<int>(std::size(Targets)); ++t) {
            for (const char* kept : {"corpus", "regressions"}) {
                const QString folder = QString(STARBRIDGE_FUZZ_DIR "/%1/%2").arg(kept, Targets[t].name);
                QDirIterator it(folder, QDir::Files);
                while (it.hasNext()) {
                    const QString path = it.next();
                    QTest::newRow(qPrintable(QString("%1/%2/%3").arg(kept, Targets[t].name, it.fileName())))
                        << t << path;
                    ++files;
                }
            }
        }
        // Zero files in all means the folder macro points nowhere; without this check the test
        // would pass with no rows.
        QVERIFY2(files > 0, "no corpus found under " STARBRIDGE_FUZZ_DIR);
    }

    void everyKeptInputPasses()
    {
        QFETCH(int, target);
        QFETCH(QString, path);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        try {
            // The whole file goes to the target's check as one pointer and size. Only CheckFailed
            // becomes a test failure with its message; other exceptions propagate.
            Targets[target].check({reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                   static_cast<std::size_t>(bytes.size())});
        } catch (const CheckFailed& failed) {
            QFAIL(failed.what());
        }
    }
};

QTEST_GUILESS_MAIN(FuzzRegressionsTest)
#include "tst_fuzz_regressions.moc"
