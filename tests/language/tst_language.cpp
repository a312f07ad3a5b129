// Which language the program speaks, and how its texts reach it.
#include <QTest>

#include "language/language.h"

using namespace starbridge;
using text::Language;

class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void choiceFollowsFirstLanguage_data()
    {
        QTest::addColumn<QString>("messagesLocale");
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<Language>("expected");
        QTest::newRow("English, US") << "en_US.UTF-8" << QStringList{"en-US", "en"} << Language::English;
        QTest::newRow("English, GB") << "en_GB.UTF-8" << QStringList{"en-GB"} << Language::English;
        QTest::newRow("Chinese") << "zh_CN.UTF-8" << QStringList{"zh-CN"} << Language::Chinese;
        // The first ui language decides. English first wins even in a Chinese locale, while German
        // ahead of English falls back to Chinese.
        QTest::newRow("LANGUAGE English first") << "zh_CN.UTF-8" << QStringList{"en-US", "zh-CN"} << Language::English;
        QTest::newRow("German before English") << "de_DE.UTF-8" << QStringList{"de-DE", "en-US"} << Language::Chinese;
        QTest::newRow("C locale") << "C" << QStringList{"C"} << Language::Chinese;
        // C, C.UTF-8, POSIX and an empty locale all give Chinese, whatever the ui languages say.
        QTest::newRow("C.UTF-8 ignores LANGUAGE") << "C.UTF-8" << QStringList{"en", "en-US"} << Language::Chinese;
        QTest::newRow("POSIX ignores LANGUAGE") << "POSIX" << QStringList{"en"} << Language::Chinese;
        QTest::newRow("nothing set") << "" << QStringList{"C"} << Language::Chinese;
    }
    void choiceFollowsFirstLanguage()
    {
        QFETCH(QString, messagesLocale);
        QFETCH(QStringList, uiLanguages);
        QFETCH(Language, expected);
        // LanguageFor takes the locale and the languages as arguments, so no environment is
        // changed here.
        QCOMPARE(language::LanguageFor(messagesLocale, uiLanguages), expected);
    }

    void textsFollowTheLanguageInUse()
    {
        // UseLanguage sets a language that later Tr and QTr calls share; this test ends on
        // Chinese.
        language::UseLanguage(Language::English);
        QCOMPARE(text::Tr("transfer", "导出设定"), std::string("Export codes"));
        QCOMPARE(language::QTr("transfer", "导出设定"), QStringLiteral("Export codes"));
        // Either language stays readable, whichever is in use.
        language::UseLanguage(Language::Chinese);
        QCOMPARE(text::Tr("transfer", "导出设定"), std::string("导出设定"));
        // TrIn ignores the language in use and translates to the one it is given.
        QCOMPARE(text::TrIn(Language::English, "transfer", "导出设定"), std::string("Export codes"));
        // A text without a translation stays Chinese rather than going blank.
        QCOMPARE(text::TrIn(Language::English, "transfer", "没有这句话"), std::string("没有这句话"));
    }

    void placesArguments()
    {
        QCOMPARE(text::Fill("键%1 模式%2", {"5", "3"}), std::string("键5 模式3"));
        // Placeholders are filled by number, not by position, so %2 may come before %1.
        QCOMPARE(text::Fill("mode %2 of key %1", {"5", "3"}), std::string("mode 3 of key 5"));
        // A percent sign with no digit, and a %3 with no third argument, are both left as written.
        QCOMPARE(text::Fill("100% %3", {"a"}), std::string("100% %3"));
    }
};

QTEST_GUILESS_MAIN(LanguageTest)
#include "tst_language.moc"
