#include "application_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace starbridge::ui {

QIcon ApplicationIcon()
{
    // Drawn here rather than left to an icon plugin, so the icon never depends on one being
    // installed.
    QSvgRenderer svg(QStringLiteral(":/icons/starbridge.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        svg.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace starbridge::ui
