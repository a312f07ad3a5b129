// The pictured remotes: which cells each panel has, which keys they select, where they lie, and
// how a panel marks the chosen cell.
#include <QtTest>

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QFile>
#include <QPushButton>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <memory>

#include "colour_contrast.h"
#include "ui/focus_mark_style.h"

#include "ui/remote_panel.h"
#include "ui/twips.h"

using starbridge::ui::PanelDescription;
using starbridge::ui::PanelDescriptions;
using starbridge::ui::PxRect;
using starbridge::ui::RemotePanel;
using starbridge::ui::SpokenName;
using starbridge::test::Contrast;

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

// The text each key group "key-N" of a drawing prints on its key, by cell; keys that show only
// a symbol are left out.
QMap<int, QString> PrintedTexts(const QString& picture)
{
    QFile file(picture);
    QMap<int, QString> texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    int cell = -1;
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString id = xml.attributes().value("id").toString();
            if (xml.name() == QLatin1String("g") && id.startsWith("key-")) {
                cell = id.mid(4).toInt();
                depth = 0;
            } else if (cell >= 0 && xml.name() == QLatin1String("text")) {
                texts[cell] += xml.readElementText(QXmlStreamReader::IncludeChildElements);
                continue;
            }
            if (cell >= 0)
                ++depth;
        } else if (xml.isEndElement() && cell >= 0) {
            if (depth == 0)
                cell = -1;
            else
                --depth;
        }
    }
    return texts;
}

// The cell whose key prints `name`.
int CellNamed(const PanelDescription& d, const QString& name)
{
    for (int cell = d.firstCell; cell < d.firstCell + d.cellCount; ++cell)
        if (starbridge::ui::PrintedName(d, cell) == name)
            return cell;
    return -1;
}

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
            QCOMPARE(widget->accessibleName(), starbridge::ui::SpokenName(d, cell));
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

    // The places the panel keeps for the body and the keys are where the drawing draws them: an
    // edited drawing with stale places would put cells beside their keys.
    void keptPlacesAreTheDrawingsOwn_data() { panels(); }

    void keptPlacesAreTheDrawingsOwn()
    {
        QFETCH(int, panelNumber);
        const PanelFixture f(panelNumber);
        QSvgRenderer drawing(QString::fromLatin1(f.description.picture));
        QVERIFY(drawing.isValid());
        const auto drawn = [&drawing](const QString& element) {
            return drawing.transformForElement(element).mapRect(drawing.boundsOnElement(element));
        };
        const auto near = [](const QRectF& a, const QRectF& b) {
            constexpr qreal Slack = 0.01;  // the drawing's arcs come back as curves, a hair off
            return std::abs(a.left() - b.left()) < Slack && std::abs(a.top() - b.top()) < Slack &&
                   std::abs(a.right() - b.right()) < Slack && std::abs(a.bottom() - b.bottom()) < Slack;
        };
        QVERIFY(near(f.description.body, drawn(QStringLiteral("background"))));
        for (int cell = f.description.firstCell; cell < f.description.firstCell + f.description.cellCount; ++cell) {
            const QRectF kept = f.description.keyPlaces[static_cast<std::size_t>(cell - f.description.firstCell)];
            const QRectF key = drawn(QStringLiteral("key-%1").arg(cell));
            QVERIFY2(near(kept, key), qPrintable(QStringLiteral("cell %1: kept %2,%3 %4x%5, drawn %6,%7 %8x%9")
                                                     .arg(cell).arg(kept.x()).arg(kept.y()).arg(kept.width())
                                                     .arg(kept.height()).arg(key.x()).arg(key.y()).arg(key.width())
                                                     .arg(key.height())));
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

    // Each panel's rule for the chosen cell: panels 1, 2 and 4 hide it, panel 3 frames it, and
    // panel 4 never shows cells 24 and 25. A later choice moves the mark, a cell the panel does
    // not have changes nothing, and the reset brings the resting state back. A panel that another
    // remote replaced lets its drawing go and shows the mark again when it comes back.
    void highlightRules_data()
    {
        QTest::addColumn<int>("panelNumber");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<QList<int>>("hidden");
        QTest::addColumn<QList<int>>("bordered");
        QTest::addColumn<QList<int>>("resting");  // hidden at rest
        QTest::newRow("panel 1") << 1 << 144 << 100 << QList<int>{100} << QList<int>{} << QList<int>{};
        QTest::newRow("panel 2") << 2 << 150 << 100 << QList<int>{100} << QList<int>{} << QList<int>{};
        QTest::newRow("panel 3") << 3 << 5 << 48 << QList<int>{} << QList<int>{48} << QList<int>{};
        QTest::newRow("panel 4") << 4 << 44 << 0 << QList<int>{0, 24, 25} << QList<int>{} << QList<int>{24, 25};
        QTest::newRow("panel 4, key 64") << 4 << 0 << 22 << QList<int>{22, 24, 25} << QList<int>{} << QList<int>{24, 25};
        QTest::newRow("panel 4, never offered") << 4 << 23 << 24 << QList<int>{24, 25} << QList<int>{}
                                                << QList<int>{24, 25};
    }
    void highlightRules()
    {
        QFETCH(int, panelNumber);
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(QList<int>, hidden);
        QFETCH(QList<int>, bordered);
        QFETCH(QList<int>, resting);
        PanelFixture f(panelNumber);
        QCOMPARE(f.Hidden(), resting);
        QVERIFY(f.Bordered().isEmpty());
        f.panel->HighlightCell(first);
        f.panel->HighlightCell(second);
        QCOMPARE(f.Hidden(), hidden);
        QCOMPARE(f.Bordered(), bordered);
        f.panel->HighlightCell(f.description.firstCell + f.description.cellCount);  // not a cell of this panel
        QCOMPARE(f.Hidden(), hidden);
        QCOMPARE(f.Bordered(), bordered);
        QVERIFY(f.Show());
        f.panel->hide();
        QTRY_VERIFY(f.panel->findChildren<QWidget*>().isEmpty());
        f.panel->show();
        QCOMPARE(f.Hidden(), hidden);
        QCOMPARE(f.Bordered(), bordered);
        f.panel->ResetHighlight();
        QCOMPARE(f.Hidden(), resting);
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
        QCOMPARE(accessible->text(QAccessible::Name), widget->accessibleName());
        QAccessibleActionInterface* actions = accessible->actionInterface();
        QVERIFY(actions != nullptr);
        QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(clicks.at(1).at(0).toInt(), cell);

        QCOMPARE(f.Hidden(), hiddenBefore);
        QVERIFY(f.Bordered().isEmpty());
    }

    // Named by what the drawing prints on the key and the key it selects; the text a drawing
    // prints is the name's start ("VOL" with a plus sign drawn is "VOL+").
    void everyKeyIsNamedByWhatItShows_data() { panels(); }
    void everyKeyIsNamedByWhatItShows()
    {
        QFETCH(int, panelNumber);
        const PanelFixture f(panelNumber);
        const PanelDescription& d = f.description;
        const QMap<int, QString> printed = PrintedTexts(QString::fromLatin1(d.picture));
        QVERIFY(printed.size() > 10);
        QSet<QString> names;
        for (const int cell : f.Cells()) {
            const QString name = starbridge::ui::PrintedName(d, cell);
            QVERIFY2(!name.isEmpty(), qPrintable(QString::number(cell)));
            QCOMPARE(SpokenName(d, cell), QStringLiteral("%1，键%2").arg(name).arg(f.panel->KeyOfCell(cell)));
            if (printed.contains(cell))
                QVERIFY2(name.startsWith(printed[cell]), qPrintable(name + " / " + printed[cell]));
            names.insert(SpokenName(d, cell));
        }
        QCOMPARE(names.size(), d.cellCount);
    }

    void namesOfTheFirstRemote()
    {
        const PanelDescription& d = PanelDescriptions()[0];
        QCOMPARE(SpokenName(d, 100), QStringLiteral("电源，键1"));
        QCOMPARE(SpokenName(d, 129), QStringLiteral("5，键30"));
        QCOMPARE(SpokenName(d, 119), QStringLiteral("VOL+，键20"));
        QCOMPARE(SpokenName(d, 99), QString());
    }

    // From the key that prints `from`, one arrow reaches the nearest key in its direction; at the
    // remote's edge the ring stays.
    void arrowsMoveToTheNearestKey_data()
    {
        QTest::addColumn<int>("panelNumber");
        QTest::addColumn<QString>("from");
        QTest::addColumn<int>("arrow");
        QTest::addColumn<QString>("to");
        QTest::newRow("5 up") << 1 << "5" << int(Qt::Key_Up) << "2";
        QTest::newRow("5 down") << 1 << "5" << int(Qt::Key_Down) << "8";
        QTest::newRow("5 left") << 1 << "5" << int(Qt::Key_Left) << "4";
        QTest::newRow("5 right") << 1 << "5" << int(Qt::Key_Right) << "6";
        QTest::newRow("OK up") << 1 << "OK" << int(Qt::Key_Up) << "向上";
        QTest::newRow("OK left") << 1 << "OK" << int(Qt::Key_Left) << "向左";
        QTest::newRow("OK right") << 1 << "OK" << int(Qt::Key_Right) << "向右";
        QTest::newRow("OK down") << 1 << "OK" << int(Qt::Key_Down) << "向下";
        QTest::newRow("power up: edge") << 1 << "电源" << int(Qt::Key_Up) << "电源";
        QTest::newRow("power down") << 1 << "电源" << int(Qt::Key_Down) << "录制";
        QTest::newRow("panel 2: 3 right") << 2 << "3" << int(Qt::Key_Right) << "CLEAR";
        QTest::newRow("panel 3: 1 right") << 3 << "1" << int(Qt::Key_Right) << "2";
        QTest::newRow("panel 4: EPG right") << 4 << "EPG" << int(Qt::Key_Right) << "START";
    }
    void arrowsMoveToTheNearestKey()
    {
        QFETCH(int, panelNumber);
        QFETCH(QString, from);
        QFETCH(int, arrow);
        QFETCH(QString, to);
        PanelFixture f(panelNumber);
        QVERIFY(f.Show());
        QWidget* start = f.panel->cellWidget(CellNamed(f.description, from));
        QVERIFY(start != nullptr);
        QTest::mouseClick(start, Qt::LeftButton, Qt::NoModifier, start->rect().center());
        QCOMPARE(f.panel->currentCell(), CellNamed(f.description, from));
        QTest::keyClick(f.panel, static_cast<Qt::Key>(arrow));
        QCOMPARE(starbridge::ui::PrintedName(f.description, f.panel->currentCell()), to);
    }

    // The arrows reach every offered key and never one that is not offered.
    void arrowsReachEveryOfferedKey_data() { panels(); }
    void arrowsReachEveryOfferedKey()
    {
        QFETCH(int, panelNumber);
        PanelFixture f(panelNumber);
        QVERIFY(f.Show());
        QSet<int> reached{f.panel->currentCell()};
        QList<int> frontier{f.panel->currentCell()};
        while (!frontier.isEmpty()) {
            const int cell = frontier.takeFirst();
            for (const Qt::Key arrow : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
                QWidget* widget = f.panel->cellWidget(cell);
                QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
                QTest::keyClick(f.panel, arrow);
                const int next = f.panel->currentCell();
                if (!reached.contains(next)) {
                    reached.insert(next);
                    frontier.append(next);
                }
            }
        }
        QSet<int> offered;
        for (const int cell : f.Cells())
            if (std::ranges::count(f.description.alwaysHidden, cell) == 0)
                offered.insert(cell);
        QCOMPARE(reached, offered);
    }

    // Tab stops at the panel once; Space and Enter press the key the ring is on, as a click.
    void tabThenSpaceOrEnterPresses()
    {
        PanelFixture f(1);
        auto* before = new QPushButton("before", f.host.get());
        before->move(0, 0);
        QVERIFY(f.Show());
        before->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(f.panel, &RemotePanel::cellClicked);
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(f.panel->hasFocus());
        QTest::keyClick(f.panel, Qt::Key_Down);
        QTest::keyClick(f.panel, Qt::Key_Space);
        QTest::keyClick(f.panel, Qt::Key_Right);
        QTest::keyClick(f.panel, Qt::Key_Return);
        QTest::keyClick(f.panel, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(clicks.size(), 3);
        QCOMPARE(clicks.at(0).at(0).toInt(), CellNamed(f.description, "录制"));
        QCOMPARE(clicks.at(1).at(0).toInt(), CellNamed(f.description, "停止"));
        QCOMPARE(clicks.at(2).at(0).toInt(), CellNamed(f.description, "停止"));

        // Screen readers hear which key has the focus and which one is chosen.
        f.panel->HighlightCell(CellNamed(f.description, "停止"));
        QAccessibleInterface* stop = QAccessible::queryAccessibleInterface(f.panel->cellWidget(f.panel->currentCell()));
        QVERIFY(stop->state().focused);
        QVERIFY(stop->state().checked);
        QVERIFY(!stop->state().invisible);  // hidden to show its key pressed, but still there
        QAccessibleInterface* power = QAccessible::queryAccessibleInterface(f.panel->cellWidget(100));
        QVERIFY(!power->state().focused && !power->state().checked);
    }

    // The ring around the current key stands out from the remote around it, at 3:1 or more.
    void focusRingIsSeen_data() { panels(); }
    void focusRingIsSeen()
    {
        QFETCH(int, panelNumber);
        PanelFixture f(panelNumber);
        auto* before = new QPushButton("before", f.host.get());
        before->move(0, 0);
        QVERIFY(f.Show());
        before->setFocus(Qt::TabFocusReason);
        const QImage plain = f.panel->grab().toImage();
        QTest::keyClick(before, Qt::Key_Tab);
        QTest::keyClick(f.panel, Qt::Key_Down);
        QTest::keyClick(f.panel, Qt::Key_Right);
        const QImage marked = f.panel->grab().toImage();
        const QRect ring = f.panel->focusRing();
        QVERIFY(f.panel->rect().contains(ring));
        // Each side, at its middle: the ring's two bands, dark outside and light inside; one of
        // them stands out from what was there before.
        const QList<QPair<QPoint, QPoint>> sides{
            {{ring.center().x(), ring.top()}, {0, 1}},
            {{ring.center().x(), ring.bottom()}, {0, -1}},
            {{ring.left(), ring.center().y()}, {1, 0}},
            {{ring.right(), ring.center().y()}, {-1, 0}},
        };
        for (const auto& [edge, inward] : sides) {
            double best = 0;
            for (int step = 0; step < 2 * starbridge::ui::FocusMarkWidth; ++step) {
                const QPoint at = edge + inward * step;
                best = std::max(best, Contrast(marked.pixelColor(at), plain.pixelColor(at)));
            }
            QVERIFY2(best >= 3.0, qPrintable(QStringLiteral("contrast %1 at %2,%3").arg(best).arg(edge.x()).arg(edge.y())));
        }
        before->setFocus(Qt::TabFocusReason);
        QCOMPARE(f.panel->grab().toImage(), plain);  // no ring without focus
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
