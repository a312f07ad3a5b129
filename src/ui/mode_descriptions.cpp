#include "mode_descriptions.h"

#include <QCoreApplication>
#include <QLabel>

#include "language/language.h"
#include "twips.h"
#include "window_style.h"

namespace starbridge::ui {

namespace {

// In twips, within the group.
constexpr int RowTops[ModeCount] = {360, 645, 930, 1215, 1500, 1785, 2085, 2370};
constexpr int NameLeft = 120;
constexpr int NameWidth = 600;
constexpr int DescriptionLeft = 720;
constexpr int DescriptionWidth = 3100;
constexpr int RowHeight = 190;

// The mode names' own control names, row by row.
constexpr const char* NameLabels[ModeCount] = {"Label10", "Label11", "Label12", "Label13",
                                               "Label14", "Label17", "Label18", "Label19"};

}  // namespace

ModeDescriptions::ModeDescriptions(QWidget* parent) : QGroupBox(language::QTr("window", "已设定功能"), parent)
{
    setObjectName(QStringLiteral("Frame7"));
    Paint(*this, PanelColour);
    for (ModeIndex m = 0; m < ModeCount; ++m) {
        // The name's place has room for "模式1" but not for "Mode 1" and a gap before the
        // description: a shorter text of its own, told apart by the toolkit's disambiguation
        // (which language::QTr does not take). Screen readers still hear the mode's whole name.
        auto* name = new QLabel(
            QCoreApplication::translate("window", "模式%1", "assigned functions row").arg(m + 1), this);
        name->setObjectName(QString::fromLatin1(NameLabels[m]));
        PlaceLabel(*name, PxRect(NameLeft, RowTops[m], NameWidth, RowHeight));

        auto* description = new QLabel(this);
        description->setObjectName(QStringLiteral("Label9(%1)").arg(m));
        description->setAccessibleName(language::QTr("window", "模式%1").arg(m + 1));
        Paint(*description, DescriptionColour);
        PlaceLabel(*description, PxRect(DescriptionLeft, RowTops[m], DescriptionWidth, RowHeight));
        descriptions_[static_cast<std::size_t>(m)] = description;
        show(m, NoKeyText());
    }
}

void ModeDescriptions::setDescription(ModeIndex m, const QString& text) { show(m, text); }

void ModeDescriptions::showNoKey()
{
    for (ModeIndex m = 0; m < ModeCount; ++m)
        show(m, NoKeyText());
}

void ModeDescriptions::show(ModeIndex m, const QString& text)
{
    QLabel* description = descriptions_[static_cast<std::size_t>(m)];
    description->setText(text);
    description->setAccessibleDescription(text);
}

QString ModeDescriptions::description(ModeIndex m) const { return descriptions_[static_cast<std::size_t>(m)]->text(); }

}  // namespace starbridge::ui
