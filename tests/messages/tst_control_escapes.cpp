// Control characters from outside are shown, never obeyed; everything a person can read stays
// as it is.
#include <QtTest>

#include <QJsonDocument>
#include <QJsonObject>

#include "messages/control_escapes.h"

using starbridge::messages::EscapeControls;
using starbridge::messages::Layout;

// Each row gives the raw bytes, the expected output of EscapeControls with its default layout, and
// the expected output with Layout::Kept; the same three checks run on every row.
class ControlEscapesTest : public QObject {
    Q_OBJECT

private slots:
    void escapes_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QByteArray>("escaped");
        QTest::addColumn<QByteArray>("withLayout");  // tabs and line breaks kept
        QTest::newRow("Chinese and signs unchanged")
            << QByteArray("备份“键盘:Ctl+a”→ 静音 ✓ 😀") << QByteArray("备份“键盘:Ctl+a”→ 静音 ✓ 😀")
            << QByteArray("备份“键盘:Ctl+a”→ 静音 ✓ 😀");
        QTest::newRow("window title sequence") << QByteArray("a\x1b]0;owned\x07z") << QByteArray("a\\u001b]0;owned\\u0007z")
                                               << QByteArray("a\\u001b]0;owned\\u0007z");
        QTest::newRow("erase the line above") << QByteArray("\r\x1b[1A\x1b[2K") << QByteArray("\\r\\u001b[1A\\u001b[2K")
                                              << QByteArray("\\r\\u001b[1A\\u001b[2K");
        // The explicit length 10 keeps the embedded NUL, which would otherwise end the literal;
        // the two-byte UTF-8 C1 controls are escaped by their code point, just like DEL and NUL.
        QTest::newRow("C1 controls, DEL and NUL") << QByteArray("\xc2\x9b" "2K\xc2\x85\x7f" "x\0y", 10)
                                                  << QByteArray("\\u009b2K\\u0085\\u007fx\\u0000y")
                                                  << QByteArray("\\u009b2K\\u0085\\u007fx\\u0000y");
        // These decode to U+00A0, U+00BF and U+00DB, just above the C1 range U+0080 to U+009F, so
        // sharing a lead byte with a control must not get them escaped.
        QTest::newRow("letters next to C1: not controls") << QByteArray("\xc2\xa0\xc2\xbf\xc3\x9b") << QByteArray("\xc2\xa0\xc2\xbf\xc3\x9b")
                                                          << QByteArray("\xc2\xa0\xc2\xbf\xc3\x9b");
        // The default layout escapes tab and newline too; Layout::Kept leaves only those two raw,
        // while backspace and form feed are still escaped.
        QTest::newRow("tabs and line breaks") << QByteArray("a\tb\nc\bd\fe") << QByteArray("a\\tb\\nc\\bd\\fe")
                                              << QByteArray("a\tb\nc\\bd\\fe");
        // Bytes that are not valid UTF-8 pass through untouched rather than being replaced or
        // escaped.
        QTest::newRow("GBK bytes left for a GBK terminal") << QByteArray("\xc4\xe3\xba\xc3.bin") << QByteArray("\xc4\xe3\xba\xc3.bin")
                                                           << QByteArray("\xc4\xe3\xba\xc3.bin");
        // A sequence cut off at the end of the input is copied as is, with nothing read past the
        // end.
        QTest::newRow("lone lead byte at the end") << QByteArray("x\xc2") << QByteArray("x\xc2") << QByteArray("x\xc2");
        // Backslashes are not doubled, which is why escaping already escaped text gives the same
        // text again.
        QTest::newRow("backslashes stay") << QByteArray("C:\\u001b") << QByteArray("C:\\u001b") << QByteArray("C:\\u001b");
    }
    void escapes()
    {
        QFETCH(QByteArray, text);
        QFETCH(QByteArray, escaped);
        QFETCH(QByteArray, withLayout);
        // The view carries the byte count so that embedded NULs reach EscapeControls.
        const std::string_view view(text.constData(), static_cast<std::size_t>(text.size()));
        const std::string once = EscapeControls(view);
        QCOMPARE(QByteArray::fromStdString(once), escaped);
        QCOMPARE(QByteArray::fromStdString(EscapeControls(view, Layout::Kept)), withLayout);
        QCOMPARE(EscapeControls(once), once);  // escaping twice changes nothing
    }

    // Escaped line by line, a JSON document stays valid JSON that means the same.
    void jsonStaysJson()
    {
        // The document holds a raw C1 control inside a string plus an already escaped ESC;
        // Layout::Kept keeps the newlines between members.
        const QByteArray json = "{\n    \"name\": \"a\xc2\x9b" "b\\u001b\"\n}";
        const std::string escaped = EscapeControls(std::string_view(json.constData(), json.size()), Layout::Kept);
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(escaped), &error);
        QCOMPARE(error.error, QJsonParseError::NoError);
        // After JSON decoding, the escaped C1 byte comes back as U+009B, so only its spelling
        // changed, not the string's value.
        QCOMPARE(document.object().value("name").toString(), QString::fromUtf8("a\xc2\x9b" "b\x1b"));
    }
};

QTEST_GUILESS_MAIN(ControlEscapesTest)
#include "tst_control_escapes.moc"
