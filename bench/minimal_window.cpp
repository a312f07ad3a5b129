// The yardstick of bench/startup.py: the least a Qt Widgets program in Chinese pays to show a
// window of about starbridge's size. 100 buttons with Chinese captions in a CJK font, Qt's own
// Chinese translation loaded, nothing else. startup.py builds it, optimised, with the system's
// compiler and Qt.
#include <QApplication>
#include <QFont>
#include <QGridLayout>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTranslator translator;
    if (translator.load(QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&translator);
    QFont font({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    font.setPointSize(9);
    QApplication::setFont(font);

    QWidget window;
    window.setWindowTitle(QStringLiteral("最小窗口"));
    auto* grid = new QGridLayout(&window);
    constexpr int Columns = 10;
    for (int i = 0; i < 100; ++i)
        grid->addWidget(new QPushButton(QStringLiteral("按键%1").arg(i + 1), &window), i / Columns, i % Columns);
    window.resize(1021, 649);
    window.show();
    return QApplication::exec();
}
