// Every Chinese text in the program's sources is one the translation tools collect: the source
// text of a text::Tr, language::QTr or SB_TEXT call. A Chinese literal anywhere else would reach
// an English reader untranslated, and lupdate would never list it for translation; only the
// names in untranslated_allowed.txt, which are no texts a person reads, stand outside.
#include <QDirIterator>
#include <QFile>
#include <QTest>

#include <set>
#include <string>
#include <vector>

namespace {

struct Token {
    enum Kind { Literal, Word, Mark } kind;
    std::string text;  // a literal's contents, a word, or one punctuation character
    int line;
};

// Chinese characters and the CJK and full-width punctuation that Chinese sentences use.
bool HoldsChinese(const std::string& text)
{
    const QString decoded = QString::fromUtf8(text);
    for (const QChar c : decoded) {
        const char16_t u = c.unicode();
        if ((u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F) || (u >= 0xFF00 && u <= 0xFFEF))
            return true;
    }
    return false;
}

// The tokens of a C++ source that matter here; comments and character literals are skipped.
std::vector<Token> Tokens(const std::string& source)
{
    std::vector<Token> tokens;
    int line = 1;
    std::size_t i = 0;
    const auto at = [&](std::size_t k) { return k < source.size() ? source[k] : '\0'; };
    while (i < source.size()) {
        const char c = source[i];
        if (c == '\n') {
            ++line;
            ++i;
        } else if (c == '/' && at(i + 1) == '/') {
            while (i < source.size() && source[i] != '\n')
                ++i;
        } else if (c == '/' && at(i + 1) == '*') {
            i += 2;
            while (i < source.size() && !(source[i] == '*' && at(i + 1) == '/'))
                line += source[i++] == '\n';
            i += 2;
        } else if (c == '"' || c == '\'') {
            std::string text;
            ++i;
            while (i < source.size() && source[i] != c) {
                if (source[i] == '\\')
                    text += source[i++];
                text += source[i++];
            }
            ++i;
            if (c == '"')
                tokens.push_back({Token::Literal, text, line});
        } else if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') {
            std::string word;
            while (i < source.size() && (std::isalnum(static_cast<unsigned char>(source[i])) || source[i] == '_'))
                word += source[i++];
            // A literal's encoding prefix (u"", u8"", L"") belongs to the literal.
            if (at(i) == '"' && (word == "u" || word == "u8" || word == "U" || word == "L"))
                continue;
            tokens.push_back({Token::Word, word, line});
        } else if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
        } else {
            tokens.push_back({Token::Mark, std::string(1, c), line});
            ++i;
        }
    }
    return tokens;
}

// Whether the literal at `k` (with the literals joined to it) is the source of a marked call:
// Tr ( "context" , "source" ... ).
bool IsMarkedSource(const std::vector<Token>& tokens, std::size_t k)
{
    static const std::set<std::string> marks = {"Tr", "QTr", "SB_TEXT", "translate"};
    while (k > 0 && tokens[k - 1].kind == Token::Literal)
        --k;
    return k >= 4 && tokens[k - 1].text == "," && tokens[k - 2].kind == Token::Literal && tokens[k - 3].text == "(" &&
           tokens[k - 4].kind == Token::Word && marks.count(tokens[k - 4].text) > 0;
}

}  // namespace

class UntranslatedTest : public QObject {
    Q_OBJECT

private slots:
    void everyChineseTextIsMarked()
    {
        const QString root = QStringLiteral(STARBRIDGE_SOURCE_DIR);
        QFile allowedFile(root + QStringLiteral("/tests/language/untranslated_allowed.txt"));
        QVERIFY(allowedFile.open(QIODevice::ReadOnly));
        std::set<std::string> allowed;
        for (const QByteArray& row : allowedFile.readAll().split('\n'))
            if (!row.trimmed().isEmpty() && !row.startsWith('#'))
                allowed.insert(row.trimmed().toStdString());

        QStringList unmarked;
        QDirIterator files(root + QStringLiteral("/src"), {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                           QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const std::vector<Token> tokens = Tokens(file.readAll().toStdString());
            const QString relative = path.mid(root.size() + 1);
            for (std::size_t k = 0; k < tokens.size(); ++k) {
                if (tokens[k].kind != Token::Literal || !HoldsChinese(tokens[k].text) || IsMarkedSource(tokens, k))
                    continue;
                if (allowed.count(relative.toStdString() + ": " + tokens[k].text) > 0)
                    continue;
                unmarked << QStringLiteral("%1:%2: \"%3\"")
                                .arg(relative)
                                .arg(tokens[k].line)
                                .arg(QString::fromStdString(tokens[k].text));
            }
        }
        if (!unmarked.isEmpty())
            qWarning().noquote() << "Chinese texts outside text::Tr, language::QTr and SB_TEXT:\n" +
                                        unmarked.join(QLatin1Char('\n'));
        QCOMPARE(unmarked.size(), 0);
    }
};

QTEST_GUILESS_MAIN(UntranslatedTest)
#include "tst_untranslated.moc"
