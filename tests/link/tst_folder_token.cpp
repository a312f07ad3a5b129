// Folder tokens: what changes them, and a kept handle that follows its folder when the folder is
// removed and made again.
#include <QtTest>

#include <QTemporaryDir>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "link/folder_token.h"

using namespace starbridge;

namespace {

void Touch(const std::string& path) { ::close(::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600)); }

}  // namespace

class FolderTokenTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir base_;
    std::string folder_;

private slots:
    void init()
    {
        folder_ = base_.path().toStdString() + "/class";
        QVERIFY(::mkdir(folder_.c_str(), 0700) == 0);
    }

    void cleanup() { QDir(QString::fromStdString(folder_)).removeRecursively(); }

    // Both ways of reading give the same tokens, and the same token only while nothing changed.
    void tokenChangesWithEntries()
    {
        link::KeptFolderToken kept(folder_);
        Touch(folder_ + "/hidraw0");
        const std::optional<std::string> one = link::FolderToken(folder_);
        QVERIFY(one);
        QCOMPARE(kept.Read(), one);
        QCOMPARE(kept.Read(), one);
        Touch(folder_ + "/hidraw1");
        QVERIFY(kept.Read() != one);
        QVERIFY(::unlink((folder_ + "/hidraw1").c_str()) == 0);
        QCOMPARE(kept.Read(), one);
        QCOMPARE(link::FolderToken(folder_ + "/missing"), std::optional<std::string>("absent"));
    }

    void keptHandleFollowsAFolderMadeAgain()
    {
        link::KeptFolderToken kept(folder_);
        Touch(folder_ + "/hidraw0");
        const std::optional<std::string> before = kept.Read();
        QVERIFY(::unlink((folder_ + "/hidraw0").c_str()) == 0);
        QVERIFY(::rmdir(folder_.c_str()) == 0);
        QVERIFY(kept.Read() != before);
        QVERIFY(::mkdir(folder_.c_str(), 0700) == 0);
        Touch(folder_ + "/hidraw1");
        QCOMPARE(kept.Read(), link::FolderToken(folder_));
    }
};

QTEST_GUILESS_MAIN(FolderTokenTest)
#include "tst_folder_token.moc"
