#include "application_icon.h"

#include <QCoreApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <QTimer>
#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <vector>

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

// The sizes the window system is offered for the window, up to what task bars and window
// switchers show. The icon theme also holds 256 px, which desktops take from there through the
// desktop entry; drawing it for the window too cost a twentieth of the start.
constexpr auto OfferedSizes = std::to_array({16, 24, 32, 48, 64, 128});

// The pictures drawn lately and the drawings they were drawn from. The window system asks for
// every offered size twice while it makes a window (as the window is made, and as its icon is
// set), so each is drawn once for both and let go when the event loop next runs.
class RecentPictures : public std::enable_shared_from_this<RecentPictures> {
public:
    const QPixmap* Find(const QSize& size) const
    {
        const auto found = std::ranges::find(pictures_, size, &Picture::size);
        return found != pictures_.end() ? &found->pixmap : nullptr;
    }

    QSvgRenderer& Drawing(const QString& resource)
    {
        std::unique_ptr<QSvgRenderer>& drawing = drawings_[resource];
        if (!drawing)
            drawing = std::make_unique<QSvgRenderer>(resource);
        ForgetWhenIdle();
        return *drawing;
    }

    void Keep(const QSize& size, const QPixmap& pixmap)
    {
        pictures_.push_back({size, pixmap});
        ForgetWhenIdle();
    }

private:
    struct Picture {
        QSize size;
        QPixmap pixmap;
    };

    void Forget()
    {
        pictures_.clear();
        drawings_.clear();
        forgetting_ = false;
    }

    void ForgetWhenIdle()
    {
        if (forgetting_ || QCoreApplication::instance() == nullptr)
            return;
        forgetting_ = true;
        QTimer::singleShot(0, QCoreApplication::instance(), [recent = weak_from_this()] {
            if (const std::shared_ptr<RecentPictures> pictures = recent.lock())
                pictures->Forget();
        });
    }

    std::vector<Picture> pictures_;
    std::map<QString, std::unique_ptr<QSvgRenderer>> drawings_;
    bool forgetting_ = false;
};

// Drawn at the size asked for, when it is asked for; the program keeps no pictures of its own
// icon beyond the moment they are asked for. Drawn here rather than left to an icon plugin, so
// the icon never depends on one being installed.
class DrawnIcon : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override
    {
        recent_->Drawing(IconDrawing(std::min(rect.width(), rect.height()))).render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        if (const QPixmap* drawn = recent_->Find(size))
            return *drawn;
        QPixmap pixmap(size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        paint(&painter, pixmap.rect(), mode, state);
        painter.end();
        recent_->Keep(size, pixmap);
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

private:
    std::shared_ptr<RecentPictures> recent_ = std::make_shared<RecentPictures>();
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
