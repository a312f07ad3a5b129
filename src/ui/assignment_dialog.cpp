#include "assignment_dialog.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace starbridge::ui {

namespace {

const QColor DialogColour(135, 176, 255);

constexpr int ButtonWidth = 1095;
constexpr int ButtonHeight = 375;
constexpr int ButtonGap = 240;

}  // namespace

AssignmentDialog::AssignmentDialog(const Assignment& assignment, const QString& objectName, const QString& caption,
                                   DialogGeometry geometry, QWidget* parent)
    : QDialog(parent), assignment_(assignment)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    // A title bar with the close box only: no maximise, no context help.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    if (parent)
        setWindowIcon(parent->windowIcon());
    setFixedSize(Px(geometry.width), Px(geometry.height));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, DialogColour);
    setPalette(colours);
    setAutoFillBackground(true);

    // The two buttons side by side, centred under the controls.
    const int middle = geometry.width / 2;
    auto* ok = PlaceControl<QPushButton>(
        this, QStringLiteral("Command1"),
        {middle - ButtonGap / 2 - ButtonWidth, geometry.buttonTop, ButtonWidth, ButtonHeight}, OkCaption);
    auto* cancel = PlaceControl<QPushButton>(this, QStringLiteral("Command2"),
                                             {middle + ButtonGap / 2, geometry.buttonTop, ButtonWidth, ButtonHeight},
                                             CancelCaption);
    connect(ok, &QPushButton::clicked, this, [this] {
        if (WriteChoice())
            accept();
    });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Centred on the screen, not over the main window; a position set here is kept when shown.
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    if (screen)
        move(screen->availableGeometry().center() - rect().center());
}

QComboBox* PlaceFunctionList(QWidget* dialog, const QString& frameName, const QString& frameCaption,
                             TwipsRect framePlace, const QString& listName, TwipsRect listPlace,
                             std::span<const functions::NamedEntry> items)
{
    auto* frame = PlaceControl<QGroupBox>(dialog, frameName, framePlace, frameCaption);
    auto* list = PlaceControl<QComboBox>(frame, listName, listPlace);
    list->setAccessibleName(frameCaption);
    for (const functions::NamedEntry& item : items)
        list->addItem(QString::fromUtf8(item.name.data(), qsizetype(item.name.size())));
    list->setMaxVisibleItems(20);
    list->setCurrentIndex(0);
    return list;
}

}  // namespace starbridge::ui
