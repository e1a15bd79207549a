// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "DrawingCost.h"

#include <QXmlStreamReader>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvel {

namespace {

// What a shape inherits from the elements around it: the properties that
// make its outline long.
struct Paint {
    double scale = 1; // picture pixels a user unit, at most
    bool filled = true;
    bool stroked = false;
    // These defaults are the root's; each element starts from a copy of its parent's paint.
    double strokeWidth = 1;
    double dashPeriod = 0; // 0: a solid stroke
    double miterLimit = 4;
    double fontSize = 16;
};

// The worst a style sheet may set on any element.
struct SheetWorst {
    // stroked and filled turn on when any declaration sets them to anything but none; the widths
    // and font size keep the largest value seen, and the dash period keeps the shortest non-zero
    // one, since a shorter dash means more pieces.
    bool stroked = false;
    bool filled = false;
    double strokeWidth = 0;
    double dashPeriod = 0;
    double miterLimit = 0;
    double fontSize = 0;
};

// The outline of one shape, in its own user units.
struct Outline {
    // length is in user units; segments and subpaths count the pieces at whose ends a stroke gets
    // caps or joins.
    double length = 0;
    double segments = 0;
    double subpaths = 0;
};

bool isSpace(char c)
{
    // A comma counts as a separator, so 1,2 and 1 2 scan alike.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == ',';
}

// Numbers in SVG's grammar, as path data and lists write them: "1.5.5"
// is 1.5 then .5, "1-2" is 1 then -2.
class NumberScanner
{
public:
    // The view is not copied: the scanned text must outlive the scanner.
    explicit NumberScanner(QByteArrayView text) : m_text(text) { }

    void skipSpace()
    {
        while (m_at < m_text.size() && isSpace(m_text[m_at]))
            ++m_at;
    }
    bool atEnd()
    {
        skipSpace();
        return m_at >= m_text.size();
    }
    char peek()
    {
        skipSpace();
        return m_at < m_text.size() ? m_text[m_at] : '\0';
    }
    // Steps one byte without skipping blanks; callers peek first, and peek does skip them.
    void skip() { ++m_at; }
    // A sign or point alone passes here, though number may still find no digits after it.
    bool startsNumber()
    {
        const char c = peek();
        return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.';
    }
    // The next number; false, consuming nothing, when none starts here.
    bool number(double &value)
    {
        skipSpace();
        // Scanning works on a local position, so a failure leaves m_at unmoved. With 1.5.5 there
        // is no sign, the digits give 1, the point and digits 5 give 1.5, and the second point is
        // left to start .5 on the next call.
        const qsizetype start = m_at;
        qsizetype at = m_at;
        const auto digits = [&] {
            const qsizetype from = at;
            while (at < m_text.size() && m_text[at] >= '0' && m_text[at] <= '9')
                ++at;
            return at > from;
        };
        if (at < m_text.size() && (m_text[at] == '-' || m_text[at] == '+'))
            ++at;
        bool any = digits();
        if (at < m_text.size() && m_text[at] == '.') {
            ++at;
            any = digits() || any;
        }
        // A lone sign or point is no number.
        if (!any)
            return false;
        // The exponent is taken only when a digit follows the e and its sign: in 2e the e stays
        // behind, where unit() then reads it.
        if (at < m_text.size() && (m_text[at] == 'e' || m_text[at] == 'E')) {
            qsizetype exponent = at + 1;
            if (exponent < m_text.size() && (m_text[exponent] == '-' || m_text[exponent] == '+'))
                ++exponent;
            if (exponent < m_text.size() && m_text[exponent] >= '0' && m_text[exponent] <= '9') {
                at = exponent;
                digits();
            }
        }
        bool ok = false;
        // An overflowing or unreadable number becomes HUGE_VAL, so it counts as the worst case
        // instead of failing.
        value = QByteArray(m_text.data() + start, at - start).toDouble(&ok);
        m_at = at;
        if (!ok || !std::isfinite(value))
            value = HUGE_VAL;
        return true;
    }
    // An arc's flag: one digit, which may touch the next number.
    bool flag()
    {
        // peek skips blanks; each flag takes one character, so 11 gives two flags.
        const char c = peek();
        if (c != '0' && c != '1')
            return false;
        ++m_at;
        return true;
    }
    // The letters after a number: its unit.
    QByteArrayView unit()
    {
        const qsizetype start = m_at;
        // Read straight after the number, with no blanks skipped: 5 px gives no unit and counts as
        // user units.
        while (m_at < m_text.size() && (std::isalpha(uchar(m_text[m_at])) || m_text[m_at] == '%'))
            ++m_at;
        return m_text.sliced(start, m_at - start);
    }

private:
    QByteArrayView m_text;
    qsizetype m_at = 0;
};

double distance(double x0, double y0, double x1, double y1)
{
    return std::hypot(x1 - x0, y1 - y0);
}

// User units a unit stands for; an unknown one counts as the largest.
double unitFactor(QByteArrayView unit, double percentBase, double fontSize)
{
    // Sizes follow 96 user units an inch: pt is 4/3, pc 16, mm about 3.78, cm about 37.8; % is of
    // percentBase, and em and ex are of the font size.
    if (unit.isEmpty() || unit == "px")
        return 1;
    if (unit == "%")
        return percentBase / 100;
    if (unit == "em")
        return fontSize;
    if (unit == "ex")
        return fontSize / 2;
    if (unit == "pt")
        return 4.0 / 3;
    if (unit == "pc")
        return 16;
    if (unit == "mm")
        return 96 / 25.4;
    if (unit == "cm")
        return 96 / 2.54;
    return 96; // "in", and anything else
}

// A length's size in user units; fallback when the text holds none.
double lengthOf(QByteArrayView text, double percentBase, double fontSize, double fallback)
{
    // Only the first number counts and its sign is dropped: 2mm gives about 7.56.
    NumberScanner scanner(text);
    double value = 0;
    if (!scanner.number(value))
        return fallback;
    return std::abs(value) * unitFactor(scanner.unit(), percentBase, fontSize);
}

// A dash pattern's period in user units: 0 for none or a solid line. An odd
// list repeats to make an even one.
double dashPeriodOf(QByteArrayView text, double percentBase, double fontSize)
{
    NumberScanner scanner(text);
    double sum = 0;
    int count = 0;
    double value = 0;
    while (scanner.number(value)) {
        sum += std::abs(value) * unitFactor(scanner.unit(), percentBase, fontSize);
        ++count;
    }
    // An odd list counts twice: 5 3 2 sums to 10 and gives 20, while 4 4 gives 8. A sum of 0
    // stands for solid.
    return count % 2 ? 2 * sum : sum;
}

// How much a transform list stretches lengths, at most: the product of each
// part's Frobenius norm, which is never below its largest stretch.
double transformStretch(QByteArrayView text)
{
    double stretch = 1;
    qsizetype at = 0;
    while (at < text.size()) {
        // Each part is name(arguments); the loop stops at the first part without a closing
        // bracket.
        const qsizetype open = text.indexOf('(', at);
        const qsizetype close = open < 0 ? -1 : text.indexOf(')', open);
        if (close < 0)
            break;
        // The name is everything between the previous closing bracket and this opening one.
        const QByteArray name = text.sliced(at, open - at).toByteArray().trimmed();
        std::vector<double> values;
        NumberScanner scanner(text.sliced(open + 1, close - open - 1));
        double value = 0;
        while (scanner.number(value))
            values.push_back(value);
        // Missing arguments take the identity's values.
        const auto at0 = [&values](size_t i, double fallback) {
            return i < values.size() ? values[i] : fallback;
        };
        // Dropping up to the last comma removes a separator: in translate(1,2), scale(3) the
        // second name, a comma and scale, becomes scale.
        const QByteArray bare = name.mid(name.lastIndexOf(',') + 1).trimmed();
        // For matrix(a,b,c,d,e,f) this is the norm of a to d, since e and f only translate;
        // matrix(2,0,0,2,0,0) gives about 2.83, above its true stretch of 2. scale takes the
        // larger factor, the second defaulting to the first; skewX or skewY by t gives sqrt(2 +
        // tan² t), sqrt(3) at 45 degrees; translate and rotate change nothing; any other name
        // multiplies by each argument larger than 1 in size.
        if (bare == "matrix")
            stretch *=
                std::hypot(std::hypot(at0(0, 1), at0(1, 0)), std::hypot(at0(2, 0), at0(3, 1)));
        else if (bare == "scale")
            stretch *= std::max(std::abs(at0(0, 1)), std::abs(at0(1, at0(0, 1))));
        else if (bare == "skewX" || bare == "skewY")
            stretch *= std::sqrt(2 + std::pow(std::tan(qDegreesToRadians(at0(0, 0))), 2));
        else if (bare != "translate" && bare != "rotate")
            for (double v : values)
                stretch *= std::max(1.0, std::abs(v));
        at = close + 1;
    }
    // An overflow to infinity, or a NaN, counts as the largest stretch.
    return std::isfinite(stretch) ? stretch : HUGE_VAL;
}

// The outline of path data: the control polygon of every curve, which is
// never shorter than the curve, and a bound of every arc.
Outline pathOutline(QByteArrayView data)
{
    Outline outline;
    NumberScanner scanner(data);
    // The current point, the subpath's start for Z, and the last control point for reflections by
    // S and T.
    double x = 0, y = 0, startX = 0, startY = 0, controlX = 0, controlY = 0;
    char command = 0;
    char previous = 0;
    // A letter sets the command, and numbers that follow without a letter repeat it; numbers
    // before any command end the scan.
    while (!scanner.atEnd()) {
        if (!scanner.startsNumber()) {
            command = scanner.peek();
            scanner.skip();
            // Closing draws back to the subpath's start and counts a segment; it takes no numbers.
            if (command == 'Z' || command == 'z') {
                outline.length += distance(x, y, startX, startY);
                outline.segments += 1;
                x = startX;
                y = startY;
                previous = command;
                continue;
            }
        } else if (command == 0) {
            break;
        }
        // Lowercase commands are relative to the current point.
        const bool relative = command >= 'a' && command <= 'z';
        const double baseX = relative ? x : 0, baseY = relative ? y : 0;
        double v[6] = {};
        const auto numbers = [&](int count) {
            for (int i = 0; i < count; ++i) {
                if (!scanner.number(v[i]))
                    return false;
            }
            return true;
        };
        const char upper = char(std::toupper(uchar(command)));
        double nextX = x, nextY = y;
        switch (upper) {
        case 'M':
            if (!numbers(2))
                return outline;
            nextX = baseX + v[0];
            nextY = baseY + v[1];
            startX = nextX;
            startY = nextY;
            outline.subpaths += 1;
            command = relative ? 'l' : 'L'; // pairs after a move are lines
            break;
        case 'L':
        case 'T':
            if (!numbers(2))
                return outline;
            nextX = baseX + v[0];
            nextY = baseY + v[1];
            // T's control point is reflected only after a Q or T; otherwise it is the current
            // point and the piece is a straight run.
            if (upper == 'T') {
                // The reflected control point: as far from here as the last.
                const bool smooth =
                    std::toupper(uchar(previous)) == 'Q' || std::toupper(uchar(previous)) == 'T';
                const double cx = smooth ? 2 * x - controlX : x;
                const double cy = smooth ? 2 * y - controlY : y;
                outline.length += distance(x, y, cx, cy) + distance(cx, cy, nextX, nextY);
                controlX = cx;
                controlY = cy;
            } else {
                outline.length += distance(x, y, nextX, nextY);
            }
            break;
        case 'H':
        case 'V':
            // H and V take one number and change only one coordinate.
            if (!numbers(1))
                return outline;
            (upper == 'H' ? nextX : nextY) = (upper == 'H' ? baseX : baseY) + v[0];
            outline.length += distance(x, y, nextX, nextY);
            break;
        case 'C':
        case 'S':
        case 'Q': {
            // C takes two control points and an end; S and Q take one given point and an end. For
            // S the given point is the second control, the first being reflected from a previous C
            // or S; for Q it is the only control. The length is the control polygon's: C from 0,0
            // with 0 10 10 10 10 0 adds 10 + 10 + 10 = 30.
            const int count = upper == 'C' ? 6 : 4;
            if (!numbers(count))
                return outline;
            double cx = baseX + v[0], cy = baseY + v[1];
            double length = 0;
            if (upper == 'S') {
                const bool smooth =
                    std::toupper(uchar(previous)) == 'C' || std::toupper(uchar(previous)) == 'S';
                const double rx = smooth ? 2 * x - controlX : x;
                const double ry = smooth ? 2 * y - controlY : y;
                length += distance(x, y, rx, ry) + distance(rx, ry, cx, cy);
            } else {
                length += distance(x, y, cx, cy);
            }
            if (upper == 'C') {
                const double dx = baseX + v[2], dy = baseY + v[3];
                length += distance(cx, cy, dx, dy);
                cx = dx;
                cy = dy;
            }
            nextX = baseX + v[count - 2];
            nextY = baseY + v[count - 1];
            outline.length += length + distance(cx, cy, nextX, nextY);
            // A curve is cut into several pieces where it is stroked.
            outline.segments += 3;
            // The last control point is kept for a following S or T.
            controlX = cx;
            controlY = cy;
            break;
        }
        case 'A': {
            // Radii and the rotation, two flags that may touch, then the end; a circle of the
            // largest radius bounds the arc whatever the rotation.
            if (!numbers(3) || !scanner.flag() || !scanner.flag() || !scanner.number(v[3])
                || !scanner.number(v[4]))
                return outline;
            nextX = baseX + v[3];
            nextY = baseY + v[4];
            // Radii too small for the chord grow until it fits (by at most
            // the chord over the smaller radius): the whole ellipse bounds
            // the arc.
            double rx = std::abs(v[0]), ry = std::abs(v[1]);
            const double chord = distance(x, y, nextX, nextY);
            const double smaller = std::min(rx, ry);
            // With rx and ry both 1 and a chord of 10, grow is 5 and the bound is 2π × 5, about
            // 31.4.
            if (smaller > 0 && chord / 2 > smaller) {
                const double grow = chord / 2 / smaller;
                rx *= grow;
                ry *= grow;
            }
            // A zero radius draws the chord straight.
            outline.length += smaller > 0 ? 2 * M_PI * std::max({rx, ry, chord / 2}) : chord;
            outline.segments += 4;
            break;
        }
        default:
            // QtSvg stops at what it does not know; so does the count.
            return outline;
        }
        // Every command adds one segment, so each curve counts 4 and each arc 5.
        outline.segments += 1;
        x = nextX;
        y = nextY;
        // After a move, previous holds the line command the move became, so an S or T right after
        // M reflects nothing.
        previous = command;
    }
    return outline;
}

// The outline of a list of points, closed for a polygon.
Outline pointsOutline(QByteArrayView points, bool closed)
{
    Outline outline;
    NumberScanner scanner(points);
    double x0 = 0, y0 = 0, x = 0, y = 0, nx = 0, ny = 0;
    bool first = true;
    // Numbers are taken in pairs; an odd last number is left out.
    while (scanner.number(nx) && scanner.number(ny)) {
        if (first) {
            x0 = nx;
            y0 = ny;
            first = false;
        } else {
            outline.length += distance(x, y, nx, ny);
            outline.segments += 1;
        }
        x = nx;
        y = ny;
    }
    // With no points the closing segment has length 0 but still counts.
    if (closed) {
        outline.length += distance(x, y, x0, y0);
        outline.segments += 1;
    }
    // Always one subpath, even for an empty list.
    outline.subpaths = 1;
    return outline;
}

// Walks the SVG once with a stack of inherited paints and totals each shape's outline and stroke
// cost in picture pixels; style sheets are read first, so that their worst settings apply to every
// element.
class Estimator
{
public:
    Estimator(const QByteArray &text, const QSizeF &viewBox, double scale)
        : m_text(text), m_percentBase(std::hypot(viewBox.width(), viewBox.height()))
    {
        m_paints.push_back(Paint());
        // The root paint carries the picture's scale, and transforms multiply into it down the
        // tree.
        m_paints.back().scale = scale;
    }

    DrawingCost run()
    {
        // A text without the word style has no style element, so the extra parse is skipped.
        if (m_text.contains("style"))
            readStyleSheets();
        QXmlStreamReader reader(m_text);
        int textDepth = 0;
        // The walk ends at the first refusal, and the counts so far come back with it.
        while (!reader.atEnd() && m_cost.refusal.isEmpty()) {
            switch (reader.readNext()) {
            case QXmlStreamReader::StartElement: {
                ++m_cost.elements;
                const QStringView name = reader.name();
                if (name == u"use" || name == u"image") {
                    m_cost.refusal = QStringLiteral("drawings with <%1> elements are not taken "
                                                    "as materials")
                                         .arg(name);
                    break;
                }
                // The element's paint is pushed before its shape is costed, so the shape's own
                // attributes count; its end element pops it.
                m_paints.push_back(inherit(reader.attributes()));
                shape(name, reader.attributes());
                if (name == u"text" || name == u"tspan" || name == u"textArea")
                    ++textDepth;
                break;
            }
            case QXmlStreamReader::EndElement: {
                const QStringView name = reader.name();
                if (textDepth > 0 && (name == u"text" || name == u"tspan" || name == u"textArea"))
                    --textDepth;
                // The root paint is never popped.
                if (m_paints.size() > 1)
                    m_paints.pop_back();
                break;
            }
            case QXmlStreamReader::Characters:
                // Only text inside text elements counts, by its length in UTF-16 units.
                if (textDepth > 0)
                    glyphs(reader.text().size());
                break;
            default:
                break;
            }
        }
        return m_cost;
    }

private:
    // The declarations of every <style> element, at their worst.
    void readStyleSheets()
    {
        QXmlStreamReader reader(m_text);
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement || reader.name() != u"style")
                continue;
            const QByteArray sheet =
                reader.readElementText(QXmlStreamReader::IncludeChildElements).toUtf8();
            qsizetype at = 0;
            // Each brace block of declarations; a block left open runs to the sheet's end and ends
            // the scan.
            while ((at = sheet.indexOf('{', at)) >= 0) {
                const qsizetype end = sheet.indexOf('}', at);
                const QByteArray block = sheet.mid(at + 1, end < 0 ? -1 : end - at - 1);
                declarations(block, [this](QByteArrayView name, QByteArrayView value) {
                    // Each declaration is applied alone to the root paint with widths and font
                    // size zeroed, so only what it sets can raise the maxima: stroke-width:3
                    // raises strokeWidth to 3.
                    Paint worst = m_paints.front();
                    worst.strokeWidth = 0;
                    worst.miterLimit = 0;
                    worst.fontSize = 0;
                    apply(worst, name, value);
                    m_sheet.stroked |= name == "stroke" && value.trimmed() != "none";
                    m_sheet.filled |= name == "fill" && value.trimmed() != "none";
                    m_sheet.strokeWidth = std::max(m_sheet.strokeWidth, worst.strokeWidth);
                    m_sheet.miterLimit = std::max(m_sheet.miterLimit, worst.miterLimit);
                    m_sheet.fontSize = std::max(m_sheet.fontSize, worst.fontSize);
                    if (worst.dashPeriod > 0)
                        m_sheet.dashPeriod = m_sheet.dashPeriod > 0
                                                 ? std::min(m_sheet.dashPeriod, worst.dashPeriod)
                                                 : worst.dashPeriod;
                });
                if (end < 0)
                    break;
                at = end + 1;
            }
        }
    }

    template<typename Visit>
    static void declarations(QByteArrayView block, Visit visit)
    {
        for (QByteArrayView declaration : QByteArray(block.data(), block.size()).split(';')) {
            // A declaration with no name before its colon is ignored.
            const qsizetype colon = declaration.indexOf(':');
            if (colon > 0)
                visit(declaration.first(colon).trimmed(), declaration.sliced(colon + 1).trimmed());
        }
    }

    // A miter limit is a plain number: it is read with a percent base of 100 and a font size of 1,
    // so % and em leave it as written.
    void apply(Paint &paint, QByteArrayView name, QByteArrayView value) const
    {
        // Properties not named here change nothing; a later attribute overrides an earlier one on
        // the same element.
        if (name == "stroke")
            paint.stroked = value != "none";
        else if (name == "fill")
            paint.filled = value != "none";
        else if (name == "stroke-width")
            paint.strokeWidth = lengthOf(value, m_percentBase, paint.fontSize, paint.strokeWidth);
        else if (name == "stroke-dasharray")
            paint.dashPeriod =
                value == "none" ? 0 : dashPeriodOf(value, m_percentBase, paint.fontSize);
        else if (name == "stroke-miterlimit")
            paint.miterLimit = lengthOf(value, 100, 1, paint.miterLimit);
        else if (name == "font-size" || name == "font")
            paint.fontSize = fontSizeOf(value, paint.fontSize);
        else if (name == "transform")
            paint.scale *= transformStretch(value);
    }

    // A font's size: the largest length its text names.
    double fontSizeOf(QByteArrayView value, double inherited) const
    {
        NumberScanner scanner(value);
        // Every number in the value counts, and other characters are stepped over one by one: bold
        // 12px/20px serif gives 20. Percentages and em are of the inherited size, so 150% of 16 is
        // 24.
        double largest = -1;
        while (!scanner.atEnd()) {
            double number = 0;
            if (scanner.number(number)) {
                largest =
                    std::max(largest, std::abs(number)
                                          * unitFactor(scanner.unit(), inherited * 100, inherited));
            } else {
                scanner.skip();
            }
        }
        // A value with no number keeps the inherited size.
        return largest < 0 ? inherited : largest;
    }

    Paint inherit(const QXmlStreamAttributes &attributes) const
    {
        // Starts from the parent's paint; attributes and the style attribute's declarations apply
        // in their order.
        Paint paint = m_paints.back();
        for (const QXmlStreamAttribute &attribute : attributes) {
            const QByteArray name = attribute.name().toUtf8();
            const QByteArray value = attribute.value().toUtf8().trimmed();
            if (name == "style")
                declarations(value,
                             [&](QByteArrayView n, QByteArrayView v) { apply(paint, n, v); });
            else
                apply(paint, name, value);
        }
        // A style sheet may set any of these on any element.
        paint.stroked |= m_sheet.stroked;
        paint.filled |= m_sheet.filled;
        paint.strokeWidth = std::max(paint.strokeWidth, m_sheet.strokeWidth);
        paint.miterLimit = std::max(paint.miterLimit, m_sheet.miterLimit);
        paint.fontSize = std::max(paint.fontSize, m_sheet.fontSize);
        if (m_sheet.dashPeriod > 0)
            paint.dashPeriod = paint.dashPeriod > 0 ? std::min(paint.dashPeriod, m_sheet.dashPeriod)
                                                    : m_sheet.dashPeriod;
        return paint;
    }

    double length(const QXmlStreamAttributes &attributes, const char *name) const
    {
        // A missing attribute reads as empty and gives 0.
        return lengthOf(attributes.value(QLatin1String(name)).toUtf8(), m_percentBase,
                        m_paints.back().fontSize, 0);
    }

    void shape(QStringView name, const QXmlStreamAttributes &attributes)
    {
        Outline outline;
        if (name == u"path") {
            outline = pathOutline(attributes.value(QLatin1String("d")).toLatin1());
        } else if (name == u"polyline" || name == u"polygon") {
            outline = pointsOutline(attributes.value(QLatin1String("points")).toLatin1(),
                                    name == u"polygon");
        } else if (name == u"line") {
            outline.length = std::hypot(length(attributes, "x2") + length(attributes, "x1"),
                                        length(attributes, "y2") + length(attributes, "y1"));
            outline.segments = outline.subpaths = 1;
        } else if (name == u"rect") {
            // The perimeter: a 10 by 10 rect gives 40.
            outline.length = 2 * (length(attributes, "width") + length(attributes, "height"));
            outline.segments = 8;
            outline.subpaths = 1;
        } else if (name == u"circle" || name == u"ellipse") {
            // The circumference of the largest of r, rx and ry bounds either shape.
            outline.length = 2 * M_PI
                             * std::max({length(attributes, "r"), length(attributes, "rx"),
                                         length(attributes, "ry")});
            outline.segments = 4 * 3;
            outline.subpaths = 1;
        } else {
            // Elements that draw no outline, such as groups, add nothing here, though their paint
            // still passes to their children.
            return;
        }
        add(outline);
    }

    // Each character a glyph of about ten times its size in outline.
    void glyphs(qsizetype characters)
    {
        Outline outline;
        // Five characters at font size 16 give a length of 800, 150 segments and 15 subpaths.
        outline.length = double(characters) * 10 * m_paints.back().fontSize;
        outline.segments = double(characters) * 30;
        outline.subpaths = double(characters) * 3;
        add(outline);
    }

    void add(const Outline &outline)
    {
        const Paint &paint = m_paints.back();
        const double pixels = outline.length * paint.scale;
        // A fill costs its outline once; a stroke adds both of its sides.
        if (paint.filled)
            m_cost.outlinePixels += pixels;
        if (!paint.stroked)
            return;
        // The two sides of the stroke, then a cap or join at the ends of
        // every piece: up to the miter's length on each side.
        double pieces = outline.segments + outline.subpaths;
        if (paint.dashPeriod > 0)
            pieces += outline.length / paint.dashPeriod + outline.subpaths;
        // A stroke costs at least one pixel of width, however thin.
        const double width = std::max(1.0, paint.strokeWidth * paint.scale);
        m_cost.outlinePixels += 2 * pixels + pieces * width * (2 + std::max(4.0, paint.miterLimit));
        m_cost.strokePieces += pieces;
    }

    // A reference: the text must outlive the estimator.
    const QByteArray &m_text;
    const double m_percentBase;
    // Filled by readStyleSheets before the main walk reads it in inherit.
    SheetWorst m_sheet;
    // A stack of paints, one per open element; the front is the root.
    std::vector<Paint> m_paints;
    DrawingCost m_cost;
};

// The root element's view box, or none.
QSizeF viewBoxOf(const QByteArray &text)
{
    // Only the first start element, the root, is looked at.
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QByteArray viewBox = reader.attributes().value(QLatin1String("viewBox")).toLatin1();
        NumberScanner scanner(viewBox);
        double box[4] = {};
        // All four numbers must be there, else there is no box; width and height are the third and
        // fourth.
        for (double &value : box) {
            if (!scanner.number(value))
                return {};
        }
        return QSizeF(box[2], box[3]);
    }
    return {};
}

} // namespace

DrawingCost estimateDrawingCost(const QByteArray &text, const QSizeF &natural, const QSizeF &drawn)
{
    QSizeF box = viewBoxOf(text);
    // Without a usable view box the natural size is used.
    if (!(box.width() > 0 && box.height() > 0))
        box = natural;
    // The larger ratio, so the estimate takes the worse direction: a 100 by 50 box drawn at 200 by
    // 200 gives 4.
    double scale = std::max(drawn.width() / box.width(), drawn.height() / box.height());
    // A zero box makes the ratio infinite or NaN, and a zero drawn size makes it 0: both count as
    // the largest scale.
    if (!std::isfinite(scale) || scale <= 0)
        scale = HUGE_VAL;
    DrawingCost cost = Estimator(text, box, scale).run();
    // Any overflow in the totals is reported as HUGE_VAL.
    if (!std::isfinite(cost.outlinePixels))
        cost.outlinePixels = HUGE_VAL;
    return cost;
}

} // namespace orvel
