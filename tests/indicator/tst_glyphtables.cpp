// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "GlyphTables.h"

#include <QtTest>

using namespace orvel;

// Lets TOVIndicatorKind values be carried in a QTest data column.
Q_DECLARE_METATYPE(TOVIndicatorKind)

namespace {

// Joins a code's matrix rows with spaces, so each expected value reads as seven groups of five
// digits.
QString rowsOf(unsigned char sign)
{
    QStringList rows;
    for (const char *row : orvel::matrixRows(sign))
        rows << QString::fromLatin1(row);
    return rows.join(QLatin1Char(' '));
}

// Also true for an empty string, so the callers check the length separately.
bool onlyZerosAndOnes(const std::string &text)
{
    return text.find_first_not_of("01") == std::string::npos;
}

} // namespace

class tst_GlyphTables : public QObject
{
    Q_OBJECT

private slots:
    void segmentPattern_data();
    void segmentPattern();
    void segmentPatternHoldsForEveryCode();
    void matrixKindHasNoSegmentPattern();
    void matrixRows_data();
    void matrixRows();
    void matrixRowsHoldForEveryCode();
};

void tst_GlyphTables::segmentPattern_data()
{
    QTest::addColumn<TOVIndicatorKind>("kind");
    QTest::addColumn<char>("sign");
    QTest::addColumn<bool>("decimalPoint");
    QTest::addColumn<QString>("pattern");

    // Rows that catch slips in the table: digits, look-alike letters, case.
    QTest::newRow("7: 2") << ik7segment << '2' << false << "10110110";
    QTest::newRow("7: 4") << ik7segment << '4' << false << "01011010";
    QTest::newRow("7: 5") << ik7segment << '5' << false << "01101110";
    QTest::newRow("7: 7") << ik7segment << '7' << false << "00111000";
    QTest::newRow("7: 9") << ik7segment << '9' << true << "01111111";
    QTest::newRow("7: O as 0") << ik7segment << 'O' << false << "11111100";
    QTest::newRow("7: J") << ik7segment << 'J' << false << "10011100";
    QTest::newRow("7: P") << ik7segment << 'P' << false << "11110010";
    QTest::newRow("7: Y") << ik7segment << 'Y' << false << "01011110";
    QTest::newRow("7: d") << ik7segment << 'd' << false << "10011110";
    QTest::newRow("7: h") << ik7segment << 'h' << false << "11001010";
    QTest::newRow("7: _") << ik7segment << '_' << false << "00000100";
    QTest::newRow("9: 3") << ik9segment << '3' << false << "0011111000";
    QTest::newRow("9: 6") << ik9segment << '6' << true << "1110111001";
    QTest::newRow("9: -") << ik9segment << '-' << false << "0000001000";
    QTest::newRow("9: G") << ik9segment << 'G' << false << "1110110000";
    QTest::newRow("9: H") << ik9segment << 'H' << false << "1101101000";
    QTest::newRow("9: U") << ik9segment << 'U' << false << "1101110000";
    QTest::newRow("9: n") << ik9segment << 'n' << false << "1000101000";
    QTest::newRow("9: t") << ik9segment << 't' << false << "1100011000";
    QTest::newRow("9: u") << ik9segment << 'u' << false << "1000110000";

    // Digit 8 with the point flag lights every position.
    QTest::newRow("7: 8 with point lights all") << ik7segment << '8' << true << "11111111";
    QTest::newRow("7: space") << ik7segment << ' ' << false << "00000000";
    QTest::newRow("9: space with point") << ik9segment << ' ' << true << "0000000001";

    // A point or comma shows only the decimal point, whatever the flag.
    QTest::newRow("7: point") << ik7segment << '.' << false << "00000001";
    QTest::newRow("7: point, flag") << ik7segment << '.' << true << "00000001";
    QTest::newRow("7: comma") << ik7segment << ',' << false << "00000001";
    QTest::newRow("9: point") << ik9segment << '.' << false << "0000000001";
    QTest::newRow("9: comma, flag") << ik9segment << ',' << true << "0000000001";

    // In the 9-segment patterns, ':' lights the two positions before the point. The 7-segment kind
    // shows a colon only through the point flag.
    QTest::newRow("9: colon, flag") << ik9segment << ':' << true << "0000000111";
    QTest::newRow("9: colon") << ik9segment << ':' << false << "0000000110";
    QTest::newRow("7: colon, flag") << ik7segment << ':' << true << "00000001";
    QTest::newRow("7: colon") << ik7segment << ':' << false << "00000000";

    // Lookup is by exact code: upper and lower case are different entries.
    QTest::newRow("7: a blank") << ik7segment << 'a' << false << "00000000";
    QTest::newRow("9: a blank") << ik9segment << 'a' << false << "0000000000";
    QTest::newRow("7: A") << ik7segment << 'A' << false << "11111010";
    QTest::newRow("7: b") << ik7segment << 'b' << false << "11001110";
    QTest::newRow("7: B blank") << ik7segment << 'B' << false << "00000000";
    QTest::newRow("9: D blank") << ik9segment << 'D' << false << "0000000000";
    QTest::newRow("7: c") << ik7segment << 'c' << false << "10000110";
    QTest::newRow("7: C") << ik7segment << 'C' << false << "11100100";
    // A code above 0x7F with no entry gives a blank pattern.
    QTest::newRow("7: code 0xB0 blank") << ik7segment << char(0xB0) << false << "00000000";
}

void tst_GlyphTables::segmentPattern()
{
    QFETCH(TOVIndicatorKind, kind);
    QFETCH(char, sign);
    QFETCH(bool, decimalPoint);
    QFETCH(QString, pattern);

    // Casting through unsigned char keeps codes such as 0xB0 in the range 0 to 255 rather than
    // negative.
    const std::string actual =
        orvel::segmentPattern(kind, static_cast<unsigned char>(sign), decimalPoint);
    QCOMPARE(QString::fromStdString(actual), pattern);
}

void tst_GlyphTables::segmentPatternHoldsForEveryCode()
{
    // Checks all 256 codes with the point flag both off and on.
    for (int code = 0; code < 256; ++code) {
        const auto sign = static_cast<unsigned char>(code);
        const bool pointOrComma = sign == '.' || sign == ',';
        for (const bool decimalPoint : {false, true}) {
            const std::string seven = orvel::segmentPattern(ik7segment, sign, decimalPoint);
            const std::string nine = orvel::segmentPattern(ik9segment, sign, decimalPoint);
            const QByteArray where =
                "code " + QByteArray::number(code) + " point " + QByteArray::number(decimalPoint);

            QVERIFY2(seven.size() == 8 && onlyZerosAndOnes(seven), where);
            QVERIFY2(nine.size() == 10 && onlyZerosAndOnes(nine), where);

            // The last position is the decimal point and follows the flag.
            const char point = (decimalPoint || pointOrComma) ? '1' : '0';
            QVERIFY2(seven.back() == point && nine.back() == point, where);

            // The colon dots are lit by ':' alone; the segments are shared.
            if (sign != ':') {
                // Except for ':', the first seven 9-segment positions equal the 7-segment ones,
                // and positions 7 and 8 stay off.
                QVERIFY2(nine.substr(0, 9) == seven.substr(0, 7) + "00", where);
            }
        }
    }
}

void tst_GlyphTables::matrixKindHasNoSegmentPattern()
{
    // The matrix kind has no segment pattern, even for '8' with the point flag.
    QVERIFY(orvel::segmentPattern(ik5x7matrix, '8', true).empty());
}

void tst_GlyphTables::matrixRows_data()
{
    QTest::addColumn<char>("sign");
    QTest::addColumn<QString>("rows");

    // Each value is seven rows of five digits, top row first.
    QTest::newRow("point") << '.' << "00000 00000 00000 00000 00000 00110 00110";
    QTest::newRow("comma") << ',' << "00000 00000 00000 00000 00110 00110 00010";
    QTest::newRow("colon") << ':' << "00000 00110 00110 00000 00110 00110 00000";
    QTest::newRow("1") << '1' << "00010 00110 00010 00010 00010 00010 00111";
    QTest::newRow("4") << '4' << "10001 10001 10001 01111 00001 00001 00001";
    QTest::newRow("7") << '7' << "11111 00001 00001 00010 00010 00010 00010";
    QTest::newRow("@") << '@' << "01110 10011 10101 10111 10000 10001 01110";
    QTest::newRow("N") << 'N' << "10001 11001 11001 10101 10111 10011 10001";
    QTest::newRow("P") << 'P' << "01110 10001 10001 11110 10000 10000 10000";
    QTest::newRow("Q") << 'Q' << "01110 10001 10001 10001 10101 10011 01111";
    QTest::newRow("backslash") << '\\' << "00000 10000 01000 00100 00010 00001 00000";
    QTest::newRow("a") << 'a' << "00000 00000 01110 00001 01111 10001 01111";
    QTest::newRow("l") << 'l' << "00000 00100 01100 00100 00100 00100 01110";
    QTest::newRow("t") << 't' << "10000 10000 11100 10000 10000 10001 01110";
    QTest::newRow("u") << 'u' << "00000 00000 10001 10001 10001 10011 01101";
    QTest::newRow("{") << '{' << "00110 01000 01000 10000 01000 01000 00110";
    QTest::newRow("space") << ' ' << "00000 00000 00000 00000 00000 00000 00000";
    // The grave accent and DEL lie at or beyond the edges of the lit range below, so they must
    // come out blank.
    QTest::newRow("grave accent") << '`' << "00000 00000 00000 00000 00000 00000 00000";
    QTest::newRow("DEL") << char(0x7F) << "00000 00000 00000 00000 00000 00000 00000";
}

void tst_GlyphTables::matrixRows()
{
    QFETCH(char, sign);
    QFETCH(QString, rows);

    QCOMPARE(rowsOf(static_cast<unsigned char>(sign)), rows);
}

void tst_GlyphTables::matrixRowsHoldForEveryCode()
{
    for (int code = 0; code < 256; ++code) {
        const auto sign = static_cast<unsigned char>(code);
        const QByteArray where = "code " + QByteArray::number(code);
        bool anyLit = false;
        // Every code, even one with no glyph, must yield rows that can be read: none null, each
        // five characters of 0 and 1.
        for (const char *row : orvel::matrixRows(sign)) {
            QVERIFY2(row != nullptr, where);
            const std::string text(row);
            QVERIFY2(text.size() == 5 && onlyZerosAndOnes(text), where);
            anyLit = anyLit || text.find('1') != std::string::npos;
        }
        // Exactly the printable characters but the grave accent have a glyph.
        const bool hasGlyph = code >= 0x21 && code <= 0x7E && code != 0x60;
        QVERIFY2(anyLit == hasGlyph, where);
    }

    // '~' must draw the same rows as '"'.
    QCOMPARE(rowsOf('~'), rowsOf('"'));
}

QTEST_APPLESS_MAIN(tst_GlyphTables)
#include "tst_glyphtables.moc"
