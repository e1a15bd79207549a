// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "Shades.h"

#include <QStringList>
#include <QTest>

#include <climits>
#include <cstdint>
#include <vector>

using orvel::BevelSide;
using orvel::LightBand;
using orvel::Point;
using orvel::PointList;

// QTest::addColumn and QFETCH need these types registered with the meta-type system, or the
// data-driven rows below do not compile.
Q_DECLARE_METATYPE(orvel::LightBand)
Q_DECLARE_METATYPE(orvel::PointList)

namespace orvel {
// QTest finds this overload by argument-dependent lookup in orvel, so a failing QCOMPARE on two
// Points prints them as (x, y); QTest::toString hands back a heap buffer that the test framework
// frees.
char *toString(const Point &p)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y));
}
} // namespace orvel

using Bytes = std::vector<std::uint8_t>;
// Bytes is only an alias of std::vector, so the registration is made for the vector type and
// carries the byte columns of shiftBytes_data.
Q_DECLARE_METATYPE(Bytes)

class tst_Shades : public QObject
{
    Q_OBJECT

private slots:
    void shades_data();
    void shades();
    void lightBand_data();
    void lightBand();
    void bevelFramePoints_data();
    void bevelFramePoints();
    void shiftBytes_data();
    void shiftBytes();
};

// Each channel moves by 32 and is clamped on its own: 14540253 is 0xDDDDDD, so lighter is 0xDD +
// 0x20 = 0xFD per channel and darker is 0xDD - 0x20 = 0xBD. White cannot get lighter and black
// cannot get darker.
void tst_Shades::shades_data()
{
    QTest::addColumn<uint>("colour");
    QTest::addColumn<uint>("lighter");
    QTest::addColumn<uint>("darker");

    QTest::newRow("default bevel $DDDDDD") << 14540253u << 16645629u << 12434877u;
    QTest::newRow("navy") << 0x800000u << 0xA02020u << 0x600000u;
    QTest::newRow("white") << 0xFFFFFFu << 0xFFFFFFu << 0xDFDFDFu;
    QTest::newRow("black") << 0x000000u << 0x202020u << 0x000000u;
    // 0xF01008 checks the clamps channel by channel: lighter gives 0xF0 + 0x20 clamped to 0xFF,
    // then 0x30 and 0x28; darker gives 0xD0, while 0x10 and 0x08 both stop at 0.
    QTest::newRow("each channel on its own") << 0xF01008u << 0xFF3028u << 0xD00000u;
}

void tst_Shades::shades()
{
    QFETCH(uint, colour);
    QFETCH(uint, lighter);
    QFETCH(uint, darker);

    QCOMPARE(uint(orvel::lighterColor(colour)), lighter);
    QCOMPARE(uint(orvel::darkerColor(colour)), darker);
}

// Angles reduce modulo 3600 into 0 to 3599 and fall into four bands whose edges the rows pin from
// both sides: B is 450 to 1350 inclusive, C 1351 to 2249, D 2250 to 3150, and A is the rest,
// wrapping through 0.
void tst_Shades::lightBand_data()
{
    QTest::addColumn<int>("angle");
    QTest::addColumn<LightBand>("band");
    QTest::addColumn<QString>("sides");

    // Drawing order: two light sides of a raised frame, then two dark ones.
    const QString a = QStringLiteral("top left bottom right");
    const QString b = QStringLiteral("top right left bottom");
    const QString c = QStringLiteral("bottom right top left");
    const QString d = QStringLiteral("left bottom right top");
    const auto row = [](int angle, LightBand band, const QString &sides) {
        QTest::newRow(qPrintable(QString::number(angle))) << angle << band << sides;
    };
    row(0, LightBand::A, a);
    row(449, LightBand::A, a);
    row(450, LightBand::B, b);
    row(1350, LightBand::B, b);
    row(1351, LightBand::C, c);
    row(2249, LightBand::C, c);
    row(2250, LightBand::D, d);
    row(3150, LightBand::D, d);
    row(3151, LightBand::A, a);
    row(3599, LightBand::A, a);
    row(3600, LightBand::A, a);
    row(4050, LightBand::B, b);
    // Negative angles count back from a whole turn: -450 becomes 3150 (D), -2249 becomes 1351 (C)
    // and -2250 becomes 1350 (B).
    row(-1, LightBand::A, a);
    row(-450, LightBand::D, d);
    row(-2249, LightBand::C, c);
    row(-2250, LightBand::B, b);
    // The extremes check that the reduction holds at the ends of int: 2147483647 - 596523 * 3600
    // and -2147483648 + 596524 * 3600.
    row(INT_MAX, LightBand::B, b); // 847 after whole turns
    row(INT_MIN, LightBand::D, d); // 2752 after whole turns
}

void tst_Shades::lightBand()
{
    QFETCH(int, angle);
    QFETCH(LightBand, band);
    QFETCH(QString, sides);

    QCOMPARE(orvel::lightBandForAngle(angle), band);

    // The table is indexed by the BevelSide value, so it assumes top, left, bottom and right are 0
    // to 3 in that order.
    static const char *const names[] = {"top", "left", "bottom", "right"};
    QStringList order;
    for (BevelSide side : orvel::bevelSideOrder(band))
        order << QLatin1String(names[side]);
    QCOMPARE(order.join(QLatin1Char(' ')), sides);
}

// The 16 expected points are four quadrilaterals (top, left, bottom, right), each running from the
// outer edge at offset o to the inner edge w further in. For the inner frame the top one is (o,o),
// (W-o,o), (W-o-w,o+w), (o+w,o+w) = (1,1), (152,1), (151,2), (2,2).
void tst_Shades::bevelFramePoints_data()
{
    QTest::addColumn<int>("W");
    QTest::addColumn<int>("H");
    QTest::addColumn<int>("o");
    QTest::addColumn<int>("w");
    QTest::addColumn<PointList>("expected");

    QTest::newRow("outer frame") << 172 << 36 << 0 << 2
                                 << PointList{{0, 0},    {172, 0},  {170, 2},  {2, 2},
                                              {0, 0},    {0, 36},   {2, 34},   {2, 2},
                                              {0, 36},   {2, 34},   {170, 34}, {172, 36},
                                              {172, 36}, {170, 34}, {170, 2},  {172, 0}};
    QTest::newRow("inner frame") << 153 << 29 << 1 << 1
                                 << PointList{{1, 1},    {152, 1},  {151, 2},  {2, 2},
                                              {1, 1},    {1, 28},   {2, 27},   {2, 2},
                                              {1, 28},   {2, 27},   {151, 27}, {152, 28},
                                              {152, 28}, {151, 27}, {151, 2},  {152, 1}};
    // With W = H = INT_MAX, o = -2 and w = INT_MAX, W - o would be INT_MAX + 2 and is expected
    // clamped to INT_MAX. Values that fit exactly, such as o + w = INT_MAX - 2 and W - o - w = 2,
    // come out unchanged.
    const int m = INT_MAX;
    // clang-format off
    QTest::newRow("range ends saturate")
            << m << m << -2 << m
            << PointList{{-2, -2}, {m, -2},    {2, m - 2}, {m - 2, m - 2},
                       {-2, -2}, {-2, m},    {m - 2, 2}, {m - 2, m - 2},
                       {-2, m},  {m - 2, 2}, {2, 2},     {m, m},
                       {m, m},   {2, 2},     {2, m - 2}, {m, -2}};
    // clang-format on
}

void tst_Shades::bevelFramePoints()
{
    QFETCH(int, W);
    QFETCH(int, H);
    QFETCH(int, o);
    QFETCH(int, w);
    QFETCH(PointList, expected);

    const PointList points = orvel::bevelFramePoints(W, H, o, w);
    // The size is checked first so that a short result fails here instead of the loop reading past
    // its end.
    QCOMPARE(points.size(), std::size_t(16));
    for (std::size_t i = 0; i < 16; ++i)
        QCOMPARE(points[i], expected[i]);
}

// darken subtracts amount and lighten adds it, each byte clamped to 0 to 255: 100 - 64 = 36, 50 -
// 64 stops at 0, and 230 + 64 stops at 255. A negative amount works the other way, so INT_MIN
// darkens every byte to 255 and lightens every byte to 0.
void tst_Shades::shiftBytes_data()
{
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<int>("amount");
    QTest::addColumn<Bytes>("darkened");
    QTest::addColumn<Bytes>("lightened");

    QTest::newRow("by 64") << Bytes{50, 100, 230} << 64 << Bytes{0, 36, 166}
                           << Bytes{114, 164, 255};
    QTest::newRow("by 32") << Bytes{50, 100, 230} << 32 << Bytes{18, 68, 198}
                           << Bytes{82, 132, 255};
    QTest::newRow("around the limits")
        << Bytes{0, 63, 64, 65, 190, 191, 192, 255} << 64 << Bytes{0, 0, 0, 1, 126, 127, 128, 191}
        << Bytes{64, 127, 128, 129, 254, 255, 255, 255};
    QTest::newRow("by 0") << Bytes{0, 7, 255} << 0 << Bytes{0, 7, 255} << Bytes{0, 7, 255};
    // data() of an empty vector may be null, so this row also passes a possibly null pointer with
    // size 0.
    QTest::newRow("nothing to change") << Bytes{} << 64 << Bytes{} << Bytes{};
    QTest::newRow("largest amount")
        << Bytes{0, 128, 255} << INT_MAX << Bytes{0, 0, 0} << Bytes{255, 255, 255};
    QTest::newRow("lowest amount")
        << Bytes{0, 128, 255} << INT_MIN << Bytes{255, 255, 255} << Bytes{0, 0, 0};
}

void tst_Shades::shiftBytes()
{
    QFETCH(Bytes, bytes);
    QFETCH(int, amount);
    QFETCH(Bytes, darkened);
    QFETCH(Bytes, lightened);

    // Each direction works on its own copy of the input, since both functions change the bytes in
    // place.
    Bytes dark = bytes;
    orvel::darkenBytes(dark.data(), dark.size(), amount);
    QVERIFY(dark == darkened);

    Bytes light = bytes;
    orvel::lightenBytes(light.data(), light.size(), amount);
    QVERIFY(light == lightened);
}

// The appless main creates no QApplication; the colour and geometry functions under test work on
// plain values.
QTEST_APPLESS_MAIN(tst_Shades)
#include "tst_shades.moc"
