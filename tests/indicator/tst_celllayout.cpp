// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "CellLayout.h"

#include <QElapsedTimer>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <climits>

using namespace Orvel;

using orvel::FrameParams;
using orvel::SignCell;

// Both types are used as data-table columns, so they must be registered with the meta-type system
// for QTest::addColumn and QFETCH to accept them.
Q_DECLARE_METATYPE(orvel::FrameParams)
Q_DECLARE_METATYPE(TOVIndicatorKind)

namespace {

// Cells written as in a display's caption: '_' for a blank, a '.' after the
// character when its decimal point is lit ("2." lit, "." the point glyph).
QString Describe(const std::vector<SignCell> &cells)
{
    QStringList parts;
    for (const SignCell &cell : cells) {
        // A blank cell is written as '_' so that it still shows once the parts are joined with
        // spaces. For example, the cells {' ', lit} and {'2', unlit} give "_. 2".
        QString part = cell.signChar == ' ' ? QStringLiteral("_") : QString(QChar(cell.signChar));
        if (cell.decimalPoint)
            part += QLatin1Char('.');
        parts << part;
    }
    return parts.join(QLatin1Char(' '));
}

// Sets only the frame fields that the rows vary; every other FrameParams field keeps its default.
FrameParams Params(int width, int height, int gap, int signs, TOVBevelKind outer,
                   TOVBevelKind inner, int outerWidth, int innerWidth)
{
    FrameParams params;
    params.indicatorWidth = width;
    params.indicatorHeight = height;
    params.indicatorGap = gap;
    params.signNumber = signs;
    params.outerBevel = outer;
    params.innerBevel = inner;
    params.outerBevelWidth = outerWidth;
    params.innerBevelWidth = innerWidth;
    return params;
}

} // namespace

class tst_CellLayout : public QObject
{
    Q_OBJECT

private slots:
    void computeFrame_data();
    void computeFrame();
    void segmentLayout_data();
    void segmentLayout();
    void matrixLayout_data();
    void matrixLayout();
    void cellCountIsCapped_data();
    void cellCountIsCapped();
    void longTextIsLinear();
    void appendPolygonList();
};

void tst_CellLayout::computeFrame_data()
{
    QTest::addColumn<FrameParams>("params");
    QTest::addColumn<int>("inset");
    QTest::addColumn<int>("cellWidth");
    QTest::addColumn<int>("cellHeight");

    QTest::newRow("defaults") << FrameParams() << 6 << 16 << 24;
    // The inset is gap plus both bevel widths: 2 + 1 + 1 = 4. The cell height is 29 - 2*4 = 21,
    // and the cell width is (153 - 2*4) / 8 = 145 / 8, rounded down to 18.
    QTest::newRow("main display") << Params(153, 29, 2, 8, bkUP, bkDown, 1, 1) << 4 << 18 << 21;
    // A negative gap gives an inset of -10 + 2 + 2 = -6, yet the cells are expected to take the
    // plain indicator: 172 / 10 = 17 wide and 36 high, not 48.
    QTest::newRow("gap -10") << Params(172, 36, -10, 10, bkUP, bkDown, 2, 2) << -6 << 17 << 36;
    QTest::newRow("no bevels") << Params(172, 36, 2, 10, bkNone, bkNone, 2, 2) << 2 << 16 << 32;
    // An absent inner bevel adds nothing, so its width of 5 is ignored. The inset is 2 + 3 = 5,
    // the height is 36 - 10 = 26, and the width is (172 - 10) / 10, rounded down to 16.
    QTest::newRow("outer bevel only")
        << Params(172, 36, 2, 10, bkDown, bkNone, 3, 5) << 5 << 16 << 26;
    // An inset of 104 leaves no room inside 172 x 36, so the cells fall back to the whole
    // indicator: 17 x 36.
    QTest::newRow("nothing left for cells")
        << Params(172, 36, 100, 10, bkUP, bkDown, 2, 2) << 104 << 17 << 36;
    // Here (172 - 12) / 200 rounds down to 0, so a width of zero is expected rather than a
    // fallback, while the height is still 36 - 12 = 24.
    QTest::newRow("more cells than pixels")
        << Params(172, 36, 2, 200, bkUP, bkDown, 2, 2) << 6 << 0 << 24;
    // INT_MAX plus two bevel widths is expected to stay at INT_MAX instead of wrapping round.
    QTest::newRow("largest gap") << Params(172, 36, INT_MAX, 10, bkUP, bkUP, INT_MAX, INT_MAX)
                                 << INT_MAX << 17 << 36;
    // INT_MIN + 1 + 1 does not overflow, so the inset is exact, and the cells again take the whole
    // indicator.
    QTest::newRow("lowest gap") << Params(172, 36, INT_MIN, 10, bkUP, bkDown, 1, 1) << INT_MIN + 2
                                << 17 << 36;
    QTest::newRow("no cells") << Params(172, 36, 2, 0, bkUP, bkDown, 2, 2) << 6 << 0 << 24;
}

void tst_CellLayout::computeFrame()
{
    QFETCH(FrameParams, params);
    QFETCH(int, inset);
    QFETCH(int, cellWidth);
    QFETCH(int, cellHeight);

    const orvel::FrameMetrics metrics = orvel::computeFrame(params);
    QCOMPARE(metrics.inset, inset);
    QCOMPARE(metrics.cellWidth, cellWidth);
    QCOMPARE(metrics.cellHeight, cellHeight);
}

void tst_CellLayout::segmentLayout_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("signs");
    QTest::addColumn<QString>("cells");

    // A decimal point joins the character before it, so "12.5" fills three cells and is
    // right-aligned behind five blanks.
    QTest::newRow("12.5") << QByteArray("12.5") << 8 << "_ _ _ _ _ 1 2. 5";
    QTest::newRow("-1.5") << QByteArray("-1.5") << 8 << "_ _ _ _ _ - 1. 5";
    // Colons take cells of their own, which makes exactly eight cells.
    QTest::newRow("12:34:56") << QByteArray("12:34:56") << 8 << "1 2 : 3 4 : 5 6";
    // Nine digits do not fit in eight cells; the start is kept and the final 9 is dropped.
    QTest::newRow("1.23456789") << QByteArray("1.23456789") << 8 << "1. 2 3 4 5 6 7 8";
    QTest::newRow("empty") << QByteArray() << 4 << "_ _ _ _";
    QTest::newRow(".5") << QByteArray(".5") << 4 << "_ _ _. 5";
    // The second point has no character of its own to join, so it becomes a cell holding the point
    // glyph.
    QTest::newRow("1..2") << QByteArray("1..2") << 4 << "_ 1. . 2";
    QTest::newRow("1.2.3.4") << QByteArray("1.2.3.4") << 3 << "1. 2. 3.";
    // A leading point lights a blank cell, and the trailing point joins the X.
    QTest::newRow(".s-DRIX.") << QByteArray(".s-DRIX.") << 8 << "_ _. s - D R I X.";
    QTest::newRow("comma is a point") << QByteArray("3,14") << 4 << "_ 3. 1 4";
    QTest::newRow("one cell") << QByteArray("5") << 1 << "5";
    QTest::newRow("lone point") << QByteArray(".") << 1 << "_.";
    QTest::newRow("cut to one cell") << QByteArray("12") << 1 << "1";
    // The first point lights a blank; the two after it each become a point-glyph cell.
    QTest::newRow("points only") << QByteArray("...") << 4 << "_ _. . .";
    // A byte above 127 lays out as one cell of that Latin-1 character; it is not dropped or split.
    QTest::newRow("8-bit characters")
        << QByteArray::fromHex("b043") << 3 << QString::fromLatin1("_ \xb0 C");
}

void tst_CellLayout::segmentLayout()
{
    QFETCH(QByteArray, text);
    QFETCH(int, signs);
    QFETCH(QString, cells);

    // Seven and nine segments share the layout.
    for (TOVIndicatorKind kind : {ik7segment, ik9segment}) {
        const auto laidOut = orvel::layoutText(text.toStdString(), signs, kind);
        QCOMPARE(Describe(laidOut), cells);
    }
}

void tst_CellLayout::matrixLayout_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("signs");
    QTest::addColumn<QString>("cells");

    // The 5x7 matrix never lights a decimal point; every point takes a cell of its own.
    QTest::newRow("1.5") << QByteArray("1.5") << 4 << "_ 1 . 5";
    QTest::newRow("long text shows its start") << QByteArray("123456") << 4 << "1 2 3 4";
    QTest::newRow("exact fit") << QByteArray("1.2.") << 4 << "1 . 2 .";
    QTest::newRow("empty") << QByteArray() << 3 << "_ _ _";
}

void tst_CellLayout::matrixLayout()
{
    QFETCH(QByteArray, text);
    QFETCH(int, signs);
    QFETCH(QString, cells);

    QCOMPARE(Describe(orvel::layoutText(text.toStdString(), signs, ik5x7matrix)), cells);
}

void tst_CellLayout::cellCountIsCapped_data()
{
    QTest::addColumn<TOVIndicatorKind>("kind");
    QTest::addColumn<QString>("tail");
    QTest::newRow("7 segments") << ik7segment << "1 2. 5";
    QTest::newRow("9 segments") << ik9segment << "1 2. 5";
    QTest::newRow("5x7") << ik5x7matrix << "1 2 . 5";
}

void tst_CellLayout::cellCountIsCapped()
{
    QFETCH(TOVIndicatorKind, kind);
    QFETCH(QString, tail);
    const std::size_t cap = std::size_t(orvel::kMaxLaidOutSigns);
    const SignCell blank;

    // Right-aligned text in more cells than are laid out: the laid-out cells
    // are the rightmost ones of the full layout, so the text still shows.
    for (int signs : {orvel::kMaxLaidOutSigns + 1, 5000, INT_MAX}) {
        const auto laidOut = orvel::layoutText("12.5", signs, kind);
        // The number of cells in the tail is its spaces plus one. For "1 2. 5" that is 3 cells,
        // and for "1 2 . 5" it is 4, counted back from the end.
        const auto tailStart = laidOut.end() - tail.count(QLatin1Char(' ')) - 1;
        QCOMPARE(laidOut.size(), cap);
        QCOMPARE(Describe({tailStart, laidOut.end()}), tail);
        // Every laid-out cell before the tail must equal a default-built SignCell, which means
        // blank and unlit.
        QVERIFY(
            std::all_of(laidOut.begin(), tailStart, [&](const SignCell &c) { return c == blank; }));
        // This is the index, in the full display, of the first laid-out cell. For kMaxLaidOutSigns
        // + 1 cells it is 1, and the subtraction cannot overflow, even for INT_MAX.
        QCOMPARE(orvel::firstLaidOutSign(signs), signs - orvel::kMaxLaidOutSigns);
    }
    QCOMPARE(orvel::firstLaidOutSign(orvel::kMaxLaidOutSigns), 0);

    // A text longer than the display shows its start, also past the cap.
    const std::string longText(cap + 100, '7');
    // The display has cap + 50 cells. Its start shows the first cap + 50 characters, all of them
    // sevens, so the trailing "12" falls outside it and the last laid-out cell is a 7.
    const auto cut = orvel::layoutText(longText + "12", orvel::kMaxLaidOutSigns + 50, kind);
    QCOMPARE(cut.size(), cap);
    QCOMPARE(cut.back(), (SignCell{'7', false}));

    // Exactly as many cells as the cap: the text reaches the last one.
    const std::string digits(cap + 100, '7');
    const auto full = orvel::layoutText(digits, orvel::kMaxLaidOutSigns, kind);
    QCOMPARE(full.size(), cap);
    QCOMPARE(full.back(), (SignCell{'7', false}));

    // A single character is right-aligned into the last cell of a capped-size display, with a
    // blank before it.
    const auto padded = orvel::layoutText("9", orvel::kMaxLaidOutSigns, kind);
    QCOMPARE(padded.size(), cap);
    QCOMPARE(padded.back(), (SignCell{'9', false}));
    QCOMPARE(padded[cap - 2], blank);

    // A zero or negative cell count gives no cells at all rather than an error.
    QVERIFY(orvel::layoutText("1", 0, kind).empty());
    QVERIFY(orvel::layoutText("1", INT_MIN, kind).empty());
}

void tst_CellLayout::longTextIsLinear()
{
    std::string text;
    // Each third character is a point and the rest are digits: "01.34.67.9...", about 2 MiB in
    // all.
    for (int i = 0; i < 2 * 1024 * 1024; ++i)
        text += i % 3 == 2 ? '.' : char('0' + i % 10);

    QElapsedTimer timer;
    timer.start();
    for (int signs : {8, orvel::kMaxLaidOutSigns, INT_MAX}) {
        const auto segments = orvel::layoutText(text, signs, ik7segment);
        // Cell count 8 gives 8 cells; the cap and INT_MAX both give kMaxLaidOutSigns, so the
        // length of the text never raises the count.
        QCOMPARE(segments.size(), std::size_t(std::min(signs, orvel::kMaxLaidOutSigns)));
        const auto matrix = orvel::layoutText(text, signs, ik5x7matrix);
        QCOMPARE(matrix.size(), segments.size());
    }
    const auto start = orvel::layoutText(text, 4, ik7segment);
    // Four cells show the start of the text: 0, 1 with its point, 3, and 4 with its point.
    QCOMPARE(Describe(start), QStringLiteral("0 1. 3 4."));
    // Linear passes over 2 MB take milliseconds; anything quadratic would not.
    QVERIFY2(timer.elapsed() < 2000, qPrintable(QString::number(timer.elapsed())));
}

void tst_CellLayout::appendPolygonList()
{
    orvel::PointList points{{1, 1}};
    orvel::IntegerList counts{1};
    std::int32_t number = 1;

    const orvel::PointList srcPoints{{2, 2}, {3, 3}, {4, 4}};
    const orvel::IntegerList srcCounts{3};
    // Points and counts are appended, and number grows by the last argument, so it goes from 1 to
    // 2. The source lists are left as they were.
    orvel::appendPolygonList(points, srcPoints, counts, srcCounts, number, 1);
    QVERIFY(points == (orvel::PointList{{1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    QVERIFY(counts == (orvel::IntegerList{1, 3}));
    QCOMPARE(number, 2);
    QCOMPARE(srcPoints.size(), std::size_t(3));

    // Appending empty lists with a count of 0 changes nothing.
    orvel::appendPolygonList(points, {}, counts, {}, number, 0);
    QCOMPARE(points.size(), std::size_t(4));
    QCOMPARE(number, 2);

    // A list appended to itself doubles.
    orvel::appendPolygonList(points, points, counts, counts, number, number);
    QVERIFY(points
            == (orvel::PointList{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {1, 1}, {2, 2}, {3, 3}, {4, 4}}));
    QVERIFY(counts == (orvel::IntegerList{1, 3, 1, 3}));
    QCOMPARE(number, 4);
}

QTEST_APPLESS_MAIN(tst_CellLayout)
#include "tst_celllayout.moc"
