#include "chinese_desktop.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>
#include <QWidget>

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

}  // namespace

void SpeakChinese(QApplication& app, QTranslator& translator)
{
    if (translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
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
    // Without this, a control under any style sheet, this one or the application's, would take
    // the application's colours instead of those of the window it sits in.
    QCoreApplication::setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles);
    window.setFont(WindowFont());
    window.setStyleSheet(WindowFontSheet());
}

}  // namespace starbridge::ui
