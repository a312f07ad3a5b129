#include "chinese_desktop.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

#include "language/language.h"

namespace starbridge::ui {

namespace {

QStringList WindowFontFamilies()
{
    return {QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("WenQuanYi Micro Hei"),
            QStringLiteral("Noto Sans CJK SC")};
}
constexpr int WindowFontPoints = 9;

// A style sheet's font wins over a font set on a widget, and the sheet of a window wins over
// the application's: this one restates the window font for everything inside.
QString WindowFontSheet()
{
    QStringList quoted;
    for (const QString& family : WindowFontFamilies())
        quoted << QLatin1Char('"') + family + QLatin1Char('"');
    return QStringLiteral("* { font-family: %1; font-size: %2pt; font-weight: normal; font-style: normal; }")
        .arg(quoted.join(QStringLiteral(", ")))
        .arg(WindowFontPoints);
}

// A style sheet costs every control of the window its rules when it is polished: the window
// takes its font rule only once the application has had a style sheet that could override the
// font. From then on fonts pass down as style sheets pass them, so every window keeps the rule.
void RestateFontUnderStyleSheet(QWidget& window)
{
    const bool styled = !qApp->styleSheet().isEmpty() ||
                        QCoreApplication::testAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    if (!styled || !window.styleSheet().isEmpty())
        return;
    // Without this, a control under any style sheet, this one or the application's, would take
    // the application's colours instead of those of the window it sits in.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    window.setStyleSheet(WindowFontSheet());
}

// An application style sheet set later reaches every widget as a style change.
class FontUnderStyleSheets : public QObject {
    Q_OBJECT

public:
    explicit FontUnderStyleSheets(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::StyleChange)
            RestateFontUnderStyleSheet(*static_cast<QWidget*>(watched));
        return false;
    }
};

}  // namespace

void SpeakDesktopLanguage(QApplication& app, QTranslator& translator)
{
    const text::Language language = language::DesktopLanguage();
    language::UseLanguage(language);
    if (language == text::Language::Chinese &&
        translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&translator);
    app.setFont(WindowFont());
}

QFont WindowFont()
{
    QFont font(WindowFontFamilies());
    font.setPointSize(WindowFontPoints);
    font.setWeight(QFont::Normal);
    font.setStyle(QFont::StyleNormal);
    return font;
}

void KeepWindowFont(QWidget& window)
{
    window.setFont(WindowFont());
    RestateFontUnderStyleSheet(window);
    new FontUnderStyleSheets(window);
}

}  // namespace starbridge::ui

#include "chinese_desktop.moc"
