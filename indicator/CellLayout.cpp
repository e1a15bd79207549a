// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "CellLayout.h"

#include "Saturating.h"

#include <algorithm>
#include <cstddef>

namespace orvel {

namespace {

bool isPoint(unsigned char c)
{
    return c == '.' || c == ',';
}

// The text behind a run of leading blanks, without building the run: the
// run can be as long as the cell count.
class PaddedText
{
public:
    PaddedText(std::int64_t blanks, const std::string &text) : m_blanks(blanks), m_text(text) { }

    std::int64_t length() const { return m_blanks + std::int64_t(m_text.size()); }

    // Indexed from 1.
    unsigned char at(std::int64_t i) const
    {
        return i <= m_blanks ? ' '
                             : static_cast<unsigned char>(m_text[std::size_t(i - m_blanks - 1)]);
    }

private:
    std::int64_t m_blanks;
    const std::string &m_text;
};

// The number of the cell after the last one the text needs in a segment kind
// (a point folds into the cell before it), at most SignNumber + 1.
std::int64_t countSegmentCells(const std::string &text, std::int64_t signNumber)
{
    const std::int64_t length = std::int64_t(text.size());
    unsigned char pending = '.';
    std::int64_t k = 1;
    for (std::int64_t i = 1; i <= length && k <= signNumber; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[std::size_t(i - 1)]);
        if (i == 1 && isPoint(c)) {
            ++k;
        } else if (isPoint(pending)) {
            pending = c;
            if (i == length || isPoint(pending))
                ++k;
        } else if (isPoint(c)) {
            ++k;
            pending = ',';
        } else {
            ++k;
            pending = c;
            if (k > signNumber)
                break;
            if (i == length)
                ++k;
        }
    }
    return k;
}

// Lays out cells skip + 1..skip + cellLimit of the full layout.
std::vector<SignCell> layoutSegmentText(const std::string &text, std::int64_t signNumber,
                                        std::int64_t skip, std::int64_t cellLimit)
{
    const std::int64_t next = countSegmentCells(text, signNumber);
    const std::int64_t leadingPointBlank = !text.empty() && isPoint(text.front()) ? 1 : 0;
    const std::int64_t blanks =
        leadingPointBlank + std::max<std::int64_t>(signNumber - next + 1, 0);
    const PaddedText padded(blanks, text);

    std::vector<SignCell> cells;
    cells.reserve(std::size_t(cellLimit));
    const auto full = [&] { return std::int64_t(cells.size()) >= cellLimit; };
    std::int64_t skipped = 0;
    const auto place = [&](unsigned char c, bool decimalPoint) {
        if (skipped < skip)
            ++skipped;
        else
            cells.push_back(SignCell{c, decimalPoint});
    };

    // Blank i > 1 of the padding emits one blank cell and leaves a blank
    // pending: the run of blanks to skip is stepped over, not walked.
    const std::int64_t length = padded.length();
    unsigned char pending = '.';
    std::int64_t i = 1;
    if (skip > 0 && blanks > 1) {
        skipped = std::min(skip, blanks - 1);
        pending = ' ';
        i = skipped + 2;
    }
    for (; i <= length && !full(); ++i) {
        const unsigned char c = padded.at(i);
        if (isPoint(pending)) {
            pending = c;
            if (i == length || isPoint(pending))
                place(pending, false);
        } else if (isPoint(c)) {
            place(pending, true);
            pending = ',';
        } else {
            place(pending, false);
            pending = c;
            if (full())
                break;
            if (i == length)
                place(pending, false);
        }
    }
    return cells;
}

// Points are characters of the font here: one character per cell.
std::vector<SignCell> layoutMatrixText(const std::string &text, std::int64_t signNumber,
                                       std::int64_t skip, std::int64_t cellLimit)
{
    const std::int64_t length = std::int64_t(text.size());
    const std::int64_t blanks = std::max<std::int64_t>(signNumber - length, 0);
    std::vector<SignCell> cells;
    cells.reserve(std::size_t(cellLimit));
    for (std::int64_t k = skip + 1; k <= skip + cellLimit; ++k) {
        const unsigned char c =
            k <= blanks ? ' ' : static_cast<unsigned char>(text[std::size_t(k - blanks - 1)]);
        cells.push_back(SignCell{c, false});
    }
    return cells;
}

template<typename T>
void appendVector(std::vector<T> &dst, const std::vector<T> &src)
{
    // Resize first and copy by position, so that appending a list to itself
    // reads only the elements that were there before.
    const std::size_t count = src.size();
    dst.resize(dst.size() + count);
    std::copy_n(src.begin(), count, dst.end() - std::ptrdiff_t(count));
}

} // namespace

FrameMetrics computeFrame(const FrameParams &params)
{
    std::int64_t inset = params.indicatorGap;
    if (params.outerBevel != bkNone)
        inset += params.outerBevelWidth;
    if (params.innerBevel != bkNone)
        inset += params.innerBevelWidth;

    FrameMetrics metrics;
    metrics.inset = saturateToInt32(inset);

    std::int64_t cellHeight = params.indicatorHeight - 2 * inset;
    if (cellHeight <= 0 || cellHeight > params.indicatorHeight)
        cellHeight = params.indicatorHeight;
    metrics.cellHeight = int(cellHeight);

    // Without a cell to divide by there is no cell width.
    if (params.signNumber < 1)
        return metrics;
    const std::int64_t evenShare = params.indicatorWidth / params.signNumber;
    std::int64_t cellWidth = (params.indicatorWidth - 2 * inset) / params.signNumber;
    if (cellWidth <= 0 || cellWidth > evenShare)
        cellWidth = evenShare;
    metrics.cellWidth = int(cellWidth);
    return metrics;
}

int firstLaidOutSign(int SignNumber)
{
    return std::max(SignNumber - kMaxLaidOutSigns, 0);
}

std::vector<SignCell> layoutText(const std::string &text, int SignNumber, TOVIndicatorKind kind)
{
    if (SignNumber < 1)
        return {};
    const std::int64_t cellLimit = std::min(SignNumber, kMaxLaidOutSigns);
    const std::int64_t skip = firstLaidOutSign(SignNumber);
    if (kind == ik5x7matrix)
        return layoutMatrixText(text, SignNumber, skip, cellLimit);
    return layoutSegmentText(text, SignNumber, skip, cellLimit);
}

void appendPolygonList(PointList &DstPoints, const PointList &SrcPoints, IntegerList &DstCounts,
                       const IntegerList &SrcCounts, std::int32_t &DstNumber,
                       std::int32_t SrcNumber)
{
    appendVector(DstPoints, SrcPoints);
    appendVector(DstCounts, SrcCounts);
    DstNumber = saturatingAdd(DstNumber, SrcNumber);
}

} // namespace orvel
