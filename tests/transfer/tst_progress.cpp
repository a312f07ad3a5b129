// The arithmetic of the progress strips: rounding, the percentage-to-cells table of both strips,
// and when a bulk step paints.
#include <QtTest>

#include "transfer/progress.h"

using namespace starbridge::transfer;

class ProgressTest : public QObject {
    Q_OBJECT

private slots:
    // RoundHalfEven(n, d) rounds the fraction n / d, and an exact half goes to the even neighbour:
    // 1/2 gives 0, 3/2 and 5/2 both give 2.
    void roundsHalvesToEven_data()
    {
        QTest::addColumn<int>("numerator");
        QTest::addColumn<int>("denominator");
        QTest::addColumn<int>("rounded");
        QTest::newRow("a half below an even number") << 1 << 2 << 0;
        QTest::newRow("a half below an odd number") << 3 << 2 << 2;
        QTest::newRow("5/2") << 5 << 2 << 2;
        QTest::newRow("just under a half") << 49 << 100 << 0;
        QTest::newRow("just over a half") << 51 << 100 << 1;
        QTest::newRow("settings step 1: 100/128") << 100 << 128 << 1;
        QTest::newRow("settings step 2: 200/128, 1.5625") << 200 << 128 << 2;
        // 128 of a mode's 960 bytes: 12800 / 960 = 13.33, rounded to 13.
        QTest::newRow("mode function table done: 12800/960") << 12800 << 960 << 13;
        QTest::newRow("mode text area first: 13200/960, 13.75") << 13200 << 960 << 14;
        // 800200 / 8000 = 100.025 rounds to 100, so the last step never shows more than 100.
        QTest::newRow("all-modes export last: 800200/8000") << 800200 << 8000 << 100;
        QTest::newRow("62.5 goes to 62") << 500 << 8 << 62;
        QTest::newRow("63.5 goes to 64") << 508 << 8 << 64;
    }
    void roundsHalvesToEven()
    {
        QFETCH(int, numerator);
        QFETCH(int, denominator);
        QFETCH(int, rounded);
        QCOMPARE(RoundHalfEven(numerator, denominator), rounded);
    }

    void cellsForPercentage_data()
    {
        QTest::addColumn<int>("percentage");
        QTest::addColumn<int>("stripA");
        QTest::addColumn<int>("stripB");
        // The edges of every row, the row where the strips differ, and past the end.
        const int rows[][2] = {{0, 3},   {4, 8},   {9, 13},  {14, 17}, {18, 22}, {23, 26}, {27, 30}, {31, 34},
                               {35, 40}, {41, 44}, {45, 49}, {50, 54}, {55, 58}, {59, 63}, {64, 67}, {68, 72},
                               {73, 76}, {77, 81}, {82, 85}, {86, 90}, {91, 94}};
        // Each pair is an inclusive range of percentages that shows the same number of cells,
        // starting at 1 cell for 0..3 and rising by one per range up to 21 for 91..94; 95 and
        // above show the full 22.
        int cells = 1;
        for (const auto& row : rows) {
            for (int p : {row[0], row[1]}) {
                // The strips agree everywhere except at 13 percent, where A shows 3 cells and B
                // already shows 4, the value the mode-data test reads after a function table.
                const int onB = p == 13 ? cells + 1 : cells;
                QTest::addRow("%d%%", p) << p << cells << onB;
            }
            ++cells;
        }
        QTest::newRow("95%") << 95 << 22 << 22;
        QTest::newRow("98%, where clearing all keys ends") << 98 << 22 << 22;
        QTest::newRow("100%") << 100 << 22 << 22;
    }
    void cellsForPercentage()
    {
        QFETCH(int, percentage);
        QFETCH(int, stripA);
        QFETCH(int, stripB);
        QCOMPARE(CellsFor(Strip::A, percentage), stripA);
        QCOMPARE(CellsFor(Strip::B, percentage), stripB);
    }

    void cellsNeverGoOutDuringATransfer()
    {
        std::vector<ProgressUpdate> seen;
        StripProgress strip(Strip::B, [&](const ProgressUpdate& u) { seen.push_back(u); });
        // Clear(true) is the first update: no cells, with a repaint.
        strip.Clear(true);
        strip.Show(50, false);
        strip.Show(2, false);  // a later phase that starts again from a low percentage
        // The lower percentage of a later phase does not take cells away: the strip keeps the 12
        // cells reached at 50 percent.
        QCOMPARE(strip.cells(), 12);
        strip.Clear(false);
        QCOMPARE(strip.cells(), 0);
        // Four updates: the clear, two shows and the final clear, which is the only thing that
        // brings the cells back to 0.
        QCOMPARE(seen.size(), std::size_t(4));
        QVERIFY(seen[0].repaint && seen[0].cells == 0);
        QCOMPARE(seen[2].cells, 12);
    }

    // A bulk step paints at a multiple of 3 above the last percentage, whatever run set that.
    void bulkStepsPaintAtNewMultiplesOfThree_data()
    {
        QTest::addColumn<int>("lastBefore");
        QTest::addColumn<int>("percentage");
        QTest::addColumn<bool>("repaint");
        QTest::newRow("first multiple") << 2 << 3 << true;
        QTest::newRow("the same multiple again") << 3 << 3 << false;
        QTest::newRow("not a multiple") << 3 << 4 << false;
        // 0 is a multiple of 3 but is not above 0, so it does not paint.
        QTest::newRow("0 at the start of the program") << 0 << 0 << false;
        QTest::newRow("below what an earlier run reached") << 100 << 99 << false;
        QTest::newRow("a later run starting low again") << 50 << 51 << true;
    }
    void bulkStepsPaintAtNewMultiplesOfThree()
    {
        QFETCH(int, lastBefore);
        QFETCH(int, percentage);
        QFETCH(bool, repaint);
        std::vector<ProgressUpdate> seen;
        StripProgress strip(Strip::A, [&](const ProgressUpdate& u) { seen.push_back(u); });
        LastPercentage last{lastBefore};
        // ShowBulk stores the new percentage in last whether or not it painted, even when it goes
        // down: from 100 to 99 leaves 99.
        strip.ShowBulk(percentage, last);
        QCOMPARE(seen.back().repaint, repaint);
        QCOMPARE(last.value, percentage);
    }
};

QTEST_GUILESS_MAIN(ProgressTest)
#include "tst_progress.moc"
