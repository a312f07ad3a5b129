// The window as the desktop sees it: its icon, sharp at the small sizes panels and title bars
// use, and the sizes it can take.
#include <QtTest>

#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSet>
#include <QStyle>
#include <QSvgRenderer>

#include "ui/application_icon.h"
#include "ui/screen_fit.h"
#include "window_fixture.h"

using namespace starbridge;

namespace {

// The full drawing squeezed to `size` pixels, as the icon was before the small sizes had their own.
QImage Squeezed(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QSvgRenderer(QStringLiteral(":/icons/starbridge.svg")).render(&painter);
    return image;
}

// A sharp picture has few colours; a blurred one mixes every edge with what lies beside it.
qsizetype Colours(const QImage& image)
{
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

class DesktopViewTest : public QObject {
    Q_OBJECT

private slots:
    void smallIconsAreSharp_data()
    {
        QTest::addColumn<int>("size");
        QTest::newRow("16 px") << 16;
        QTest::newRow("24 px") << 24;
    }
    void smallIconsAreSharp()
    {
        QFETCH(int, size);
        const QIcon icon = ui::ApplicationIcon();
        QVERIFY(icon.availableSizes().contains(QSize(size, size)));
        const QImage drawn = icon.pixmap(size).toImage();
        QCOMPARE(drawn.size(), QSize(size, size));
        const qsizetype own = Colours(drawn);
        const qsizetype squeezed = Colours(Squeezed(size));
        QVERIFY2(own * 3 < squeezed * 2, qPrintable(QStringLiteral("%1 colours against %2").arg(own).arg(squeezed)));
    }

    // Each size is drawn once while a window is made and let go once the event loop runs: asked
    // again, before or after, the icon gives the same picture.
    void iconDrawnAgainIsTheSame()
    {
        const QIcon icon = ui::ApplicationIcon();
        const QImage first = icon.pixmap(48).toImage();
        QCOMPARE(icon.pixmap(48).toImage(), first);
        QCoreApplication::processEvents();
        QCOMPARE(icon.pixmap(48).toImage(), first);
        QCOMPARE(icon.pixmap(16).toImage().size(), QSize(16, 16));
    }

    void largeIconsComeFromTheFullDrawing()
    {
        QCOMPARE(ui::IconDrawing(16), QStringLiteral(":/icons/starbridge-16.svg"));
        QCOMPARE(ui::IconDrawing(22), QStringLiteral(":/icons/starbridge-24.svg"));
        QCOMPARE(ui::IconDrawing(25), QStringLiteral(":/icons/starbridge.svg"));
        QCOMPARE(ui::IconDrawing(512), QStringLiteral(":/icons/starbridge.svg"));
        const QImage large = ui::ApplicationIcon().pixmap(256).toImage();
        QCOMPARE(large.size(), QSize(256, 256));
        QCOMPARE(large.convertToFormat(QImage::Format_ARGB32_Premultiplied), Squeezed(256));
    }

    // At its least size the window still shows whole the key's functions in every mode and the
    // remote list; at its largest, the layout and its scroll bars, nothing more. No maximise
    // button is asked for.
    void keepsAUsefulSize()
    {
        test::WindowFixture f;
        QVERIFY(!(f.window.windowFlags() & Qt::WindowMaximizeButtonHint));
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        f.window.resize(1, 1);
        QTRY_COMPARE(f.window.size(), f.window.minimumSize());
        auto& scrolling = *f.window.findChild<QScrollArea*>();
        QTRY_VERIFY(scrolling.verticalScrollBar()->isVisible() && scrolling.horizontalScrollBar()->isVisible());
        for (const char* name : {"Frame7", "Frame10"}) {
            QWidget& group = f.Child(QString::fromLatin1(name));
            const QRect shown(group.mapTo(scrolling.viewport(), QPoint(0, 0)), group.size());
            QVERIFY2(scrolling.viewport()->rect().contains(shown), name);
        }
        const int scrollBar = f.window.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &f.window);
        f.window.resize(4000, 3000);
        const int most = scrollBar + ui::FractionalScaleSlack;  // the pixel a fractional scale may take
        QTRY_COMPARE(f.window.size(), ui::Form1::LayoutSize() + QSize(most, most));
    }
};

QTEST_MAIN(DesktopViewTest)
#include "tst_desktop_view.moc"
