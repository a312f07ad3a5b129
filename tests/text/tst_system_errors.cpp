// The one wording of the system's error numbers: by what the failed call was doing where that
// changes the reason, with the number for one it does not know.
#include <QTest>

#include <cerrno>

#include "text/system_errors.h"

using namespace starbridge::text;

Q_DECLARE_METATYPE(starbridge::text::FileUse)

class TestSystemErrors : public QObject {
    Q_OBJECT

private slots:
    void reasons_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<FileUse>("use");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing file read") << ENOENT << FileUse::Reading << "文件不存在";
        QTest::newRow("missing folder of a new file") << ENOENT << FileUse::Creating << "所在的文件夹不存在";
        QTest::newRow("missing folder of a socket") << ENOENT << FileUse::Other << "路径中的文件夹不存在";
        QTest::newRow("no right to write there") << EACCES << FileUse::Creating << "没有在所在文件夹中写入的权限";
        QTest::newRow("full disk, whatever the use") << ENOSPC << FileUse::Reading << "磁盘空间不足";
        QTest::newRow("reader of standard output gone") << EPIPE << FileUse::Other << "读取输出的程序已经退出";
    }

    void reasons()
    {
        QFETCH(int, error);
        QFETCH(FileUse, use);
        QFETCH(QString, reason);
        QCOMPARE(QString::fromStdString(SystemErrorReason(error, use)), reason);
    }

    void unknownNumberIsGivenWithTheSystemsText()
    {
        const QString reason = QString::fromStdString(SystemErrorReason(EXDEV));
        QVERIFY2(reason.startsWith(QStringLiteral("系统错误（错误号 %1，").arg(EXDEV)), qPrintable(reason));
    }
};

QTEST_APPLESS_MAIN(TestSystemErrors)
#include "tst_system_errors.moc"
