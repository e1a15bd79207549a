// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// A text file's encoding, told by its byte-order mark: UTF-8 without one,
// or UTF-16 in either byte order, as the registry editor exports its files.
#pragma once

#include <QByteArray>

#include <optional>

namespace horvane {

enum class TextEncoding { Utf8, Utf16LittleEndian, Utf16BigEndian };

struct DecodedText {
    TextEncoding encoding = TextEncoding::Utf8;
    QByteArray utf8; // the text, without the mark
};

// Bytes without a UTF-16 mark are taken as they are, as UTF-8. No value for
// bytes with a UTF-16 mark that are no UTF-16 text (an odd length, a lone
// surrogate): they would not convert back unchanged.
std::optional<DecodedText> decodeText(const QByteArray &bytes);

// UTF-8 text, as decodeText() gives it or as Qt writes it, back in the
// encoding, with its mark for UTF-16.
QByteArray encodeText(const QByteArray &utf8, TextEncoding encoding);

} // namespace horvane
