// The message boxes and file dialogs as the user meets them: texts shown as they are, and file
// dialogs that open in an existing folder with a blank name.
#include <QtTest>

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <functional>

#include "ui/prompts.h"

using namespace starbridge;

namespace {

// Runs `inside` on the modal window `open` brings up, then closes it.
void WhileOpen(const std::function<void()>& open, const std::function<void(QWidget&)>& inside)
{
    bool seen = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        seen = true;
        inside(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
    });
    open();
    QVERIFY(seen);
}

// A home folder of its own, with the desktop's folder settings in it.
struct Home {
    QTemporaryDir folder;
    QByteArray oldHome = qgetenv("HOME");
    QByteArray oldConfig = qgetenv("XDG_CONFIG_HOME");

    Home()
    {
        qputenv("HOME", QFile::encodeName(folder.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder.filePath(QStringLiteral(".config"))));
    }
    ~Home()
    {
        qputenv("HOME", oldHome);
        if (oldConfig.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QString path(const QString& name) const { return folder.filePath(name); }
};

}  // namespace

class PromptsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setAttribute(Qt::AA_DontUseNativeDialogs); }

    void fileDialogsStartInAnExistingFolder_data()
    {
        QTest::addColumn<QString>("userDirs");     // the desktop's names for its folders; empty: none
        QTest::addColumn<QString>("makeFolder");   // made inside the home folder; empty: none
        QTest::addColumn<QString>("expected");     // inside the home folder; empty: the home folder
        QTest::newRow("Documents there") << "" << "Documents" << "Documents";
        QTest::newRow("no Documents") << "" << "" << "";
        QTest::newRow("the desktop's own documents folder") << "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n" << "文档" << "文档";
        QTest::newRow("the desktop's folder missing") << "XDG_DOCUMENTS_DIR=\"$HOME/文档\"\n" << "Documents" << "";
    }
    void fileDialogsStartInAnExistingFolder()
    {
        QFETCH(QString, userDirs);
        QFETCH(QString, makeFolder);
        QFETCH(QString, expected);
        const Home home;
        if (!makeFolder.isEmpty())
            QVERIFY(QDir(home.folder.path()).mkpath(makeFolder));
        if (!userDirs.isEmpty()) {
            QVERIFY(QDir(home.folder.path()).mkpath(QStringLiteral(".config")));
            QFile dirs(home.path(QStringLiteral(".config/user-dirs.dirs")));
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            dirs.write(userDirs.toUtf8());
        }
        const QString folder = expected.isEmpty() ? home.folder.path() : home.path(expected);
        QCOMPARE(ui::FileDialogFolder(), folder);

        // The dialogs themselves: in that folder, with nothing in the name box.
        ui::DialogPrompts prompts;
        const auto check = [&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            QVERIFY(dialog);
            QCOMPARE(dialog->directory().absolutePath(), QDir(folder).absolutePath());
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            QCOMPARE(name->text(), QString());
        };
        WhileOpen([&] { QCOMPARE(prompts.SaveFileName(QStringLiteral("保存文件")), QString()); }, check);
        WhileOpen([&] { QCOMPARE(prompts.OpenFileName(QStringLiteral("打开文件")), QString()); }, check);
    }

    // A file name or a receiver's text in a message is shown as written, markup and all.
    void messagesAreShownAsWritten()
    {
        ui::DialogPrompts prompts;
        const QString text = QStringLiteral("无法写入文件“<b>x</b>.bin”：磁盘空间不足。");
        const QString detail = QStringLiteral("<a href=\"y\">y</a> &amp;");
        WhileOpen([&] { prompts.Message(ui::MessageIcon::Error, text, detail); },
                  [&](QWidget& modal) {
                      auto* box = qobject_cast<QMessageBox*>(&modal);
                      QVERIFY(box);
                      QCOMPARE(box->textFormat(), Qt::PlainText);
                      int shown = 0;
                      for (const QLabel* label : box->findChildren<QLabel*>()) {
                          if (label->text() != text && label->text() != detail)
                              continue;
                          ++shown;
                          QCOMPARE(label->textFormat(), Qt::PlainText);
                      }
                      QCOMPARE(shown, 2);
                  });
    }
};

QTEST_MAIN(PromptsTest)
#include "tst_prompts.moc"
