// The window's geometry is kept in twips, the unit its layout was drawn in: 15 twips to a pixel
// at 96 dots per inch. Qt scales the pixels on high-density screens.
#pragma once

#include <QRect>
#include <QString>
#include <utility>

class QWidget;

namespace starbridge::ui {

inline constexpr int TwipsPerPixel = 15;

constexpr int Px(int twips) { return (twips + TwipsPerPixel / 2) / TwipsPerPixel; }

constexpr QRect PxRect(int left, int top, int width, int height)
{
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

// A place in twips, as the layout tables write it.
struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

constexpr QRect PxRect(const TwipsRect& r) { return PxRect(r.left, r.top, r.width, r.height); }

// A control made in `parent`, named for tests and screen readers, and placed in twips; a label
// shows plain text.
template <class Control, class... Args>
Control* PlaceControl(QWidget* parent, const QString& objectName, TwipsRect at, Args&&... args)
{
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setObjectName(objectName);
    control->setGeometry(PxRect(at));
    // Whatever a control shows of the user's or the receiver's is text, never markup.
    if constexpr (requires { control->setTextFormat(Qt::PlainText); })
        control->setTextFormat(Qt::PlainText);
    return control;
}

}  // namespace starbridge::ui
