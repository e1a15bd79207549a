// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "TextEncoding.h"

#include <QString>

namespace horvane {

namespace {

// The UTF-16 byte-order marks, two bytes each: decodeText() looks for one at the start and
// encodeText() writes one ahead of the text.
const QByteArray littleEndianMark("\xFF\xFE", 2);
const QByteArray bigEndianMark("\xFE\xFF", 2);

} // namespace

std::optional<DecodedText> decodeText(const QByteArray &bytes)
{
    TextEncoding encoding = TextEncoding::Utf8;
    if (bytes.startsWith(littleEndianMark))
        encoding = TextEncoding::Utf16LittleEndian;
    else if (bytes.startsWith(bigEndianMark))
        encoding = TextEncoding::Utf16BigEndian;
    else
        return DecodedText{TextEncoding::Utf8, bytes};
    // The mark takes two bytes, so an odd total leaves half a code unit: 7 bytes are the mark, two
    // units and one stray byte.
    if (bytes.size() % 2 != 0)
        return std::nullopt;
    const bool littleEndian = encoding == TextEncoding::Utf16LittleEndian;
    // One unit per byte pair, minus one for the mark: 6 bytes give 2 units, filled in place
    // through the pointer below.
    QString text(bytes.size() / 2 - 1, Qt::Uninitialized);
    char16_t *unit = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype at = 2; at < bytes.size(); at += 2) {
        const auto first = uchar(bytes[at]);
        const auto second = uchar(bytes[at + 1]);
        *unit++ = littleEndian ? char16_t(second << 8 | first) : char16_t(first << 8 | second);
    }
    // A lone surrogate would turn into a replacement character in toUtf8(), and encoding back
    // would then not give the same bytes.
    if (!QStringView(text).isValidUtf16())
        return std::nullopt;
    return DecodedText{encoding, text.toUtf8()};
}

QByteArray encodeText(const QByteArray &utf8, TextEncoding encoding)
{
    // UTF-8 gets no mark: the bytes go back exactly as decodeText() took them.
    if (encoding == TextEncoding::Utf8)
        return utf8;
    const bool littleEndian = encoding == TextEncoding::Utf16LittleEndian;
    const QString text = QString::fromUtf8(utf8);
    QByteArray bytes = littleEndian ? littleEndianMark : bigEndianMark;
    bytes.reserve(2 + text.size() * 2);
    // A surrogate pair is already two units in the QString, so it comes out as two byte pairs with
    // no extra step.
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        const char high = char(unit >> 8);
        const char low = char(unit & 0xFF);
        bytes.append(littleEndian ? low : high);
        bytes.append(littleEndian ? high : low);
    }
    return bytes;
}

} // namespace horvane
