// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "CellLayout.h"

#include "Saturating.h"

#include <algorithm>
#include <cstddef>

namespace orvel {

namespace {

bool IsPoint(unsigned char c)
{
    return c == '.' || c == ',';
}

// The text behind a run of leading blanks, without building the run: the
// run can be as long as the cell count.
class PaddedText
{
public:
    PaddedText(std::int64_t blanks, const std::string &text) : m_blanks(blanks), m_text(text) {}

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
std::int64_t CountSegmentCells(const std::string &text, std::int64_t signNumber)
{
    const std::int64_t length = std::int64_t(text.size());
    unsigned char pending = '.';
    std::int64_t k = 1;
    for (std::int64_t i = 1; i <= length && k <= signNumber; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[std::size_t(i - 1)]);
        if (i == 1 && IsPoint(c)) {
            ++k;
        } else if (IsPoint(pending)) {
            pending = c;
            if (i == length || IsPoint(pending))
                ++k;
        } else if (IsPoint(c)) {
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
std::vector<SignCell> LayoutSegmentText(const std::string &text, std::int64_t signNumber,
                                        std::int64_t skip, std::int64_t cellLimit)
{
    const std::int64_t next = CountSegmentCells(text, signNumber);
    const std::int64_t leadingPointBlank = !text.empty() && IsPoint(text.front()) ? 1 : 0;
    const std::int64_t blanks
            = leadingPointBlank + std::max<std::int64_t>(signNumber - next + 1, 0);
    const PaddedText padded(blanks, text);

    std::vector<SignCell> cells;
    cells.reserve(std::size_t(cellLimit));
    const auto full = [&] { return std::int64_t(cells.size()) >= cellLimit; };
    std::int64_t skipped = 0;
    const auto emit = [&](unsigned char c, bool decimalPoint) {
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
        if (IsPoint(pending)) {
            pending = c;
            if (i == length || IsPoint(pending))
                emit(pending, false);
        } else if (IsPoint(c)) {
            emit(pending, true);
            pending = ',';
        } else {
            emit(pending, false);
            pending = c;
            if (full())
                break;
            if (i == length)
                emit(pending, false);
        }
    }
    return cells;
}

// Points are characters of the font here: one character per cell.
std::vector<SignCell> LayoutMatrixText(const std::string &text, std::int64_t signNumber,
                                       std::int64_t skip, std::int64_t cellLimit)
{
    const std::int64_t length = std::int64_t(text.size());
    const std::int64_t blanks = std::max<std::int64_t>(signNumber - length, 0);
    std::vector<SignCell> cells;
    cells.reserve(std::size_t(cellLimit));
    for (std::int64_t k = skip + 1; k <= skip + cellLimit; ++k) {
        const unsigned char c
                = k <= blanks ? ' ' : static_cast<unsigned char>(text[std::size_t(k - blanks - 1)]);
        cells.push_back(SignCell{c, false});
    }
    return cells;
}

template<typename T> void AppendVector(std::vector<T> &dst, const std::vector<T> &src)
{
    // Resize first and copy by position, so that appending a list to itself
    // reads only the elements that were there before.
    const std::size_t count = src.size();
    dst.resize(dst.size() + count);
    std::copy_n(src.begin(), count, dst.end() - std::ptrdiff_t(count));
}

} // namespace

FrameMetrics ComputeFrame(const FrameParams &params)
{
    std::int64_t inset = params.IndicatorGap;
    if (params.OuterBevel != bkNone)
        inset += params.OuterBevelWidth;
    if (params.InnerBevel != bkNone)
        inset += params.InnerBevelWidth;

    FrameMetrics metrics;
    metrics.inset = SaturateToInt32(inset);

    std::int64_t cellHeight = params.IndicatorHeight - 2 * inset;
    if (cellHeight <= 0 || cellHeight > params.IndicatorHeight)
        cellHeight = params.IndicatorHeight;
    metrics.cellHeight = int(cellHeight);

    // Without a cell to divide by there is no cell width.
    if (params.SignNumber < 1)
        return metrics;
    const std::int64_t evenShare = params.IndicatorWidth / params.SignNumber;
    std::int64_t cellWidth = (params.IndicatorWidth - 2 * inset) / params.SignNumber;
    if (cellWidth <= 0 || cellWidth > evenShare)
        cellWidth = evenShare;
    metrics.cellWidth = int(cellWidth);
    return metrics;
}

int FirstLaidOutSign(int SignNumber)
{
    return std::max(SignNumber - kMaxLaidOutSigns, 0);
}

std::vector<SignCell> LayoutText(const std::string &text, int SignNumber, TOVIndicatorKind kind)
{
    if (SignNumber < 1)
        return {};
    const std::int64_t cellLimit = std::min(SignNumber, kMaxLaidOutSigns);
    const std::int64_t skip = FirstLaidOutSign(SignNumber);
    if (kind == ik5x7matrix)
        return LayoutMatrixText(text, SignNumber, skip, cellLimit);
    return LayoutSegmentText(text, SignNumber, skip, cellLimit);
}

void AppendPolygonList(Tpoints &DstPoints, const Tpoints &SrcPoints, Tintegers &DstCounts,
                       const Tintegers &SrcCounts, std::int32_t &DstNumber, std::int32_t SrcNumber)
{
    AppendVector(DstPoints, SrcPoints);
    AppendVector(DstCounts, SrcCounts);
    DstNumber = SaturatingAdd(DstNumber, SrcNumber);
}

} // namespace orvel
