#include "application_icon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <array>

namespace starbridge::ui {

namespace {

struct Drawing {
    int largest;  // pixels: the drawing serves every size up to this one
    const char* resource;
};

// As packaging/CMakeLists.txt renders the theme's icons.
constexpr auto Drawings = std::to_array<Drawing>({
    {16, ":/icons/starbridge-16.svg"},
    {24, ":/icons/starbridge-24.svg"},
    {1 << 16, ":/icons/starbridge.svg"},
});

// The sizes the desktop is offered, as the icon theme holds them.
constexpr auto OfferedSizes = std::to_array({16, 24, 32, 48, 64, 128, 256});

// Drawn at the size asked for, when it is asked for: the desktop takes each size once, and the
// program keeps no pictures of its own icon. Drawn here rather than left to an icon plugin, so
// the icon never depends on one being installed.
class DrawnIcon : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        QSvgRenderer drawing(IconDrawing(std::min(rect.width(), rect.height())));
        drawing.render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        return pixmap;
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override
    {
        QList<QSize> sizes;
        for (const int size : OfferedSizes)
            sizes.append(QSize(size, size));
        return sizes;
    }

    QIconEngine* clone() const override { return new DrawnIcon; }
};

}  // namespace

QIcon ApplicationIcon() { return QIcon(new DrawnIcon); }

QString IconDrawing(int pixels)
{
    const auto drawing =
        std::ranges::find_if(Drawings, [pixels](const Drawing& each) { return pixels <= each.largest; });
    return QString::fromLatin1(drawing != Drawings.end() ? drawing->resource : Drawings.back().resource);
}

}  // namespace starbridge::ui
