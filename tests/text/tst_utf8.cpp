// The UTF-8 codec: what it takes as UTF-8, how it reads what is not, and how it writes.
#include <QTest>

#include "text/utf8.h"

using namespace starbridge;

// Runs each row through strict decoding, loose decoding and re-encoding, so the three functions
// are checked against one table.
class TestUtf8 : public QObject {
    Q_OBJECT

private slots:
    void decodes_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("utf8");
        QTest::addColumn<QString>("loosely");  // U+FFFD for each byte that starts no character
        // Empty input counts as valid UTF-8 and decodes to an empty string in both modes.
        QTest::newRow("empty") << QByteArray() << true << "";
        QTest::newRow("one to four bytes") << QByteArray("a\xc3\xa9\xe4\xb8\x8b\xf0\x9f\x98\x80") << true
                                           << QString::fromUtf8("aé下😀");
        QTest::newRow("last code point") << QByteArray("\xf4\x8f\xbf\xbf") << true << QString::fromUcs4(U"\U0010FFFF", 1);
        QTest::newRow("stray continuation") << QByteArray("a\x80z") << false << QString::fromUtf8("a\xef\xbf\xbdz");
        // Each of the two bytes of the unfinished character becomes its own U+FFFD, so loose
        // decoding gives one replacement per rejected byte, not one per broken sequence.
        QTest::newRow("cut short at the end") << QByteArray("a\xe4\xb8") << false
                                              << QString::fromUtf8("a\xef\xbf\xbd\xef\xbf\xbd");
        // In this row and the ones below it, every byte is rejected, so the expected count equals
        // the input length: for example, 5 replacements for 5 bytes and 4 for the sequence past
        // U+10FFFF.
        QTest::newRow("lead byte of nothing") << QByteArray("\xf8\x88\x80\x80\x80") << false << QString(5, QChar(0xFFFD));
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false << QString(2, QChar(0xFFFD));
        QTest::newRow("overlong three bytes") << QByteArray("\xe0\x80\xaf") << false << QString(3, QChar(0xFFFD));
        QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false << QString(3, QChar(0xFFFD));
        QTest::newRow("past U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false << QString(4, QChar(0xFFFD));
    }

    void decodes()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, utf8);
        QFETCH(QString, loosely);
        // Decode takes a string_view, so the qsizetype length is cast to size_t; the view only
        // borrows `bytes`, which lives until the end of the method.
        const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        QCOMPARE(utf8::Decode(text).has_value(), utf8);
        QCOMPARE(utf8::DecodeLoosely(text), loosely.toStdU32String());
        // For valid input only, encoding the strict decode must give back the exact input bytes,
        // so Encode must not change any valid sequence.
        if (utf8)
            QCOMPARE(utf8::Encode(*utf8::Decode(text)), std::string(text));
    }

    void encodesWhatIsNoCharacterAsReplacement()
    {
        // The literal is split so that the hex escape stops at D800 and does not swallow the b;
        // the lone surrogate becomes the three bytes of U+FFFD.
        QCOMPARE(utf8::Encode(U"a\xD800" U"b"), std::string("a\xef\xbf\xbd" "b"));
        // A value one past the last code point is also written as U+FFFD rather than as a
        // four-byte form.
        QCOMPARE(utf8::Encode(std::u32string(1, char32_t{0x110000})), std::string("\xef\xbf\xbd"));
    }
};

QTEST_APPLESS_MAIN(TestUtf8)
#include "tst_utf8.moc"
