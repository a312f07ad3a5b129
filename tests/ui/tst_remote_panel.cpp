// The pictured remotes: which cells each panel has, which keys they select, where they lie, and
// how a panel marks the chosen cell.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QSvgRenderer>
#include <memory>

#include "ui/remote_panel.h"
#include "ui/twips.h"

using starbridge::ui::PanelDescription;
using starbridge::ui::PanelDescriptions;
using starbridge::ui::PxRect;
using starbridge::ui::RemotePanel;

namespace {

// The main window's client area, in which the panels sit.
constexpr QSize ClientArea(1021, 649);

QList<int> Range(int first, int last)
{
    QList<int> values;
    for (int v = first; v <= last; ++v)
        values.append(v);
    return values;
}

// A panel in a window-sized host, as the main window holds it.
struct PanelFixture {
    explicit PanelFixture(int panelNumber)
        : description(PanelDescriptions()[static_cast<size_t>(panelNumber - 1)]),
          host(std::make_unique<QWidget>()), panel(new RemotePanel(description, host.get()))
    {
        host->resize(ClientArea);
    }

    bool Show()
    {
        host->show();
        return QTest::qWaitForWindowExposed(host.get());
    }

    QList<int> Cells() const { return Range(description.firstCell, description.firstCell + description.cellCount - 1); }

    QList<int> Hidden() const
    {
        QList<int> hidden;
        for (const int cell : Cells()) {
            if (panel->cellWidget(cell)->isHidden())
                hidden.append(cell);
        }
        return hidden;
    }

    QList<int> Bordered() const
    {
        QList<int> bordered;
        for (const int cell : Cells()) {
            if (panel->cellWidget(cell)->property("bordered").toBool())
                bordered.append(cell);
        }
        return bordered;
    }

    const PanelDescription& description;
    std::unique_ptr<QWidget> host;
    RemotePanel* panel;
};

}  // namespace

class RemotePanelTest : public QObject {
    Q_OBJECT

private slots:
    void panelsInTheOrderOfTheRemoteList()
    {
        const auto panels = PanelDescriptions();
        QCOMPARE(panels.size(), size_t{4});
        QList<int> items;
        for (const PanelDescription& panel : panels)
            items.append(panel.remoteListItem);
        QCOMPARE(items, (QList<int>{0, 1, 2, 4}));
    }

    void cellsAndKeys_data()
    {
        QTest::addColumn<int>("panelNumber");
        QTest::addColumn<QString>("container");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("firstCellName");
        QTest::addColumn<QString>("lastCellName");
        QTest::addColumn<QList<int>>("offeredKeys");  // of the shown cells, in cell order

        QTest::newRow("panel 1") << 1 << "Picture4" << PxRect(4680, 0, 2070, 9735) << "Picture3(100)"
                                 << "Picture3(144)" << Range(1, 45);
        QTest::newRow("panel 2") << 2 << "Picture1" << PxRect(4200, 0, 2466, 11535) << "Picture2(100)"
                                 << "Picture2(150)" << Range(1, 51);
        QTest::newRow("panel 3") << 3 << "Picture6" << PxRect(4440, 0, 2600, 9690) << "Picture5(0)"
                                 << "Picture5(48)" << Range(1, 49);
        QTest::newRow("panel 4") << 4 << "Picture7" << PxRect(4320, 0, 2895, 9735) << "Picture8(0)"
                                 << "Picture8(44)" << Range(1, 22) + QList<int>{64, 24} + Range(27, 45);
    }

    void cellsAndKeys()
    {
        QFETCH(int, panelNumber);
        QFETCH(QString, container);
        QFETCH(QRect, geometry);
        QFETCH(QString, firstCellName);
        QFETCH(QString, lastCellName);
        QFETCH(QList<int>, offeredKeys);
        const PanelFixture f(panelNumber);
        const PanelDescription& d = f.description;

        QCOMPARE(f.panel->objectName(), container);
        QCOMPARE(f.panel->geometry(), geometry);
        QCOMPARE(f.panel->cellWidget(d.firstCell)->objectName(), firstCellName);
        QCOMPARE(f.panel->cellWidget(d.firstCell + d.cellCount - 1)->objectName(), lastCellName);
        QVERIFY(f.panel->cellWidget(d.firstCell - 1) == nullptr);
        QVERIFY(f.panel->cellWidget(d.firstCell + d.cellCount) == nullptr);
        QCOMPARE(f.panel->KeyOfCell(d.firstCell - 1), 0);
        QCOMPARE(f.panel->KeyOfCell(d.firstCell + d.cellCount), 0);

        QList<int> keys;
        for (const int cell : f.Cells()) {
            const QWidget* widget = f.panel->cellWidget(cell);
            QCOMPARE(widget->accessibleName(), QStringLiteral("键%1").arg(f.panel->KeyOfCell(cell)));
            QCOMPARE(widget->cursor().shape(), Qt::PointingHandCursor);
            if (!widget->isHidden())
                keys.append(f.panel->KeyOfCell(cell));
        }
        QCOMPARE(keys, offeredKeys);
        QCOMPARE(f.panel->findChildren<QWidget*>().size(), d.cellCount);
    }

    void cellsLieApartInsideTheVisibleWindow_data() { panels(); }

    void cellsLieApartInsideTheVisibleWindow()
    {
        QFETCH(int, panelNumber);
        const PanelFixture f(panelNumber);
        const QList<int> cells = f.Cells();
        for (const int cell : cells) {
            const QRect place = f.panel->cellWidget(cell)->geometry();
            QVERIFY2(!place.isEmpty() && f.panel->rect().contains(place), qPrintable(QString::number(cell)));
            // Panel 2 is taller than the window: its cells must all lie in the part that shows.
            QVERIFY2(f.panel->y() + place.bottom() < ClientArea.height(), qPrintable(QString::number(cell)));
            // A click lands on one cell only.
            for (const int other : cells) {
                if (other > cell)
                    QVERIFY2(!place.intersects(f.panel->cellWidget(other)->geometry()),
                             qPrintable(QStringLiteral("%1 and %2").arg(cell).arg(other)));
            }
        }
    }

    // Beneath each cell that can be chosen, the drawing has the same key pressed, in the same place.
    void everyOfferedKeyIsDrawnPressed_data() { panels(); }

    void everyOfferedKeyIsDrawnPressed()
    {
        QFETCH(int, panelNumber);
        const PanelFixture f(panelNumber);
        QSvgRenderer drawing(QString::fromLatin1(f.description.picture));
        QVERIFY(drawing.isValid());
        QCOMPARE(drawing.viewBox(), f.panel->rect());
        for (const int cell : f.Cells()) {
            const QString pressed = QStringLiteral("pressed-%1").arg(cell);
            if (f.panel->cellWidget(cell)->isHidden()) {
                QVERIFY2(!drawing.elementExists(pressed), qPrintable(pressed));
                continue;
            }
            QVERIFY2(drawing.elementExists(pressed), qPrintable(pressed));
            const QRectF key = drawing.boundsOnElement(QStringLiteral("key-%1").arg(cell));
            QVERIFY2(key.contains(drawing.boundsOnElement(pressed)), qPrintable(pressed));
        }
    }

    // Each cell draws its key raised, and hiding it shows something else: the key pressed.
    void hidingACellShowsItsKeyPressed_data() { panels(); }

    void hidingACellShowsItsKeyPressed()
    {
        QFETCH(int, panelNumber);
        PanelFixture f(panelNumber);
        QVERIFY(f.Show());
        f.panel->ResetHighlight();
        const QImage resting = f.panel->grab().toImage();
        for (const int cell : f.Cells()) {
            QWidget* widget = f.panel->cellWidget(cell);
            if (widget->isHidden())
                continue;
            const QRect place = widget->geometry();
            const QImage raised = resting.copy(place);
            widget->hide();
            const QImage pressed = f.panel->grab().toImage().copy(place);
            widget->show();
            QVERIFY2(pressed != raised, qPrintable(QStringLiteral("cell %1 looks the same pressed").arg(cell)));
        }
    }

    void panel4OffersKey64AndNeverCells24And25()
    {
        PanelFixture f(4);
        QCOMPARE(f.panel->KeyOfCell(21), 22);
        QCOMPARE(f.panel->KeyOfCell(22), 64);
        QCOMPARE(f.panel->KeyOfCell(23), 24);
        const QList<int> alwaysHidden{24, 25};
        QCOMPARE(f.Hidden(), alwaysHidden);
        f.panel->HighlightCell(22);
        QCOMPARE(f.Hidden(), (QList<int>{22, 24, 25}));
        f.panel->HighlightCell(23);
        QCOMPARE(f.Hidden(), (QList<int>{23, 24, 25}));
        f.panel->HighlightCell(24);
        QCOMPARE(f.Hidden(), alwaysHidden);
        f.panel->ResetHighlight();
        QCOMPARE(f.Hidden(), alwaysHidden);
    }

    void hidingPanelsHideOnlyTheLastChosenCell_data()
    {
        QTest::addColumn<int>("panelNumber");
        QTest::addColumn<QList<int>>("alwaysHidden");
        QTest::newRow("panel 1") << 1 << QList<int>{};
        QTest::newRow("panel 2") << 2 << QList<int>{};
        QTest::newRow("panel 4") << 4 << QList<int>{24, 25};
    }

    void hidingPanelsHideOnlyTheLastChosenCell()
    {
        QFETCH(int, panelNumber);
        QFETCH(QList<int>, alwaysHidden);
        PanelFixture f(panelNumber);
        const int first = f.description.firstCell;
        const int last = first + f.description.cellCount - 1;

        f.panel->HighlightCell(last);
        f.panel->HighlightCell(first);
        QCOMPARE(f.Hidden(), QList<int>{first} + alwaysHidden);
        QVERIFY(f.Bordered().isEmpty());

        f.panel->HighlightCell(last + 1);  // not a cell of this panel
        QCOMPARE(f.Hidden(), QList<int>{first} + alwaysHidden);

        f.panel->ResetHighlight();
        QCOMPARE(f.Hidden(), alwaysHidden);
    }

    void panel3FramesOneCellAtATime()
    {
        PanelFixture f(3);
        QVERIFY(f.Bordered().isEmpty());
        f.panel->HighlightCell(5);
        QCOMPARE(f.Bordered(), QList<int>{5});
        f.panel->HighlightCell(48);
        QCOMPARE(f.Bordered(), QList<int>{48});
        QVERIFY(f.Hidden().isEmpty());
        f.panel->ResetHighlight();
        QVERIFY(f.Bordered().isEmpty());
    }

    // The window decides whether a click selects anything; the panel only reports it, whether it
    // comes from the mouse or from assistive technology.
    void aPressOnlyReportsTheCell_data() { panels(); }

    void aPressOnlyReportsTheCell()
    {
        QFETCH(int, panelNumber);
        PanelFixture f(panelNumber);
        QVERIFY(f.Show());
        const int cell = f.description.firstCell + f.description.cellCount / 2;
        QWidget* widget = f.panel->cellWidget(cell);
        const QList<int> hiddenBefore = f.Hidden();
        QSignalSpy clicks(f.panel, &RemotePanel::cellClicked);

        QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QCOMPARE(clicks.size(), 1);
        QCOMPARE(clicks.at(0).at(0).toInt(), cell);

        // A press that is dragged off the cell before release is no click.
        QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
        QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().bottomRight() + QPoint(5, 5));
        QCOMPARE(clicks.size(), 1);

        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::Button);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("键%1").arg(f.panel->KeyOfCell(cell)));
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.at(1).at(0).toInt(), cell);

        QCOMPARE(f.Hidden(), hiddenBefore);
        QVERIFY(f.Bordered().isEmpty());
    }

private:
    static void panels()
    {
        QTest::addColumn<int>("panelNumber");
        for (int n = 1; n <= 4; ++n)
            QTest::newRow(qPrintable(QStringLiteral("panel %1").arg(n))) << n;
    }
};

QTEST_MAIN(RemotePanelTest)
#include "tst_remote_panel.moc"
