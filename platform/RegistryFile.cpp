// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "RegistryFile.h"

#include <QByteArrayView>

#include <algorithm>

namespace horvane {

namespace {

bool isTrailingSpace(char c)
{
    // '\n' is absent because lines are handed over without their line feed; '\r' is trimmed so
    // CRLF lines read like LF ones.
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArrayView trimmedRight(QByteArrayView text)
{
    qsizetype size = text.size();
    while (size > 0 && isTrailingSpace(text[size - 1]))
        --size;
    // A line of nothing but spaces gives an empty view.
    return text.first(size);
}

// The first physical line of Bytes, without its line feed.
QByteArrayView firstLine(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    return QByteArrayView(bytes).first(end < 0 ? bytes.size() : end);
}

// How the first line ends; LF when there is no line break.
QByteArray firstLineBreak(const QByteArray &text)
{
    const qsizetype lineFeed = text.indexOf('\n');
    // The lineFeed > 0 test keeps a line feed at position 0 from reading before the start; only
    // the first line break decides the file's style.
    if (lineFeed > 0 && text[lineFeed - 1] == '\r')
        return QByteArrayLiteral("\r\n");
    return QByteArrayLiteral("\n");
}

QByteArray lineBreakOf(const QByteArray &bytes)
{
    if (bytes.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    if (bytes.endsWith('\n'))
        return QByteArrayLiteral("\n");
    // Empty for a last line that has no line break, so a rewritten entry there keeps ending
    // without one.
    return {};
}

// The digit's value, or -1 when C is no hex digit.
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool isHexDigit(char c)
{
    return hexValue(c) >= 0;
}

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Where the double-quoted text starting at Pos ends, after its closing
// quote; -1 when there is none. The escapes are \\ and \".
qsizetype quotedEnd(QByteArrayView text, qsizetype pos)
{
    if (pos >= text.size() || text[pos] != '"')
        return -1;
    for (qsizetype i = pos + 1; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            return i + 1;
        if (c == '\\') {
            if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"'))
                return -1;
            // Skips the escaped character so that \" does not close the string: for "a\"b"=1 the
            // scan skips index 3 and returns 6, just past the quote at 5.
            ++i;
        }
    }
    return -1;
}

// The text of a quoted run that quotedEnd() accepted, without its quotes and escapes.
QString unquoted(QByteArrayView quoted)
{
    QByteArray decoded;
    // end is the closing quote and runStart 1 skips the opening one, so only the text between them
    // is copied.
    const qsizetype end = quoted.size() - 1;
    qsizetype runStart = 1;
    for (qsizetype i = runStart; i < end; ++i) {
        if (quoted[i] == '\\') {
            decoded.append(quoted.sliced(runStart, i - runStart));
            // Dropping the backslash and keeping the next character as the start of a run turns
            // "a\\b" into a\b.
            runStart = ++i; // the escaped character starts the next run
        }
    }
    decoded.append(quoted.sliced(runStart, end - runStart));
    return QString::fromUtf8(decoded);
}

// A value type the store keeps without reading it: hex:, hex(2):, qword:, ...
bool startsWithOtherType(QByteArrayView text)
{
    qsizetype i = 0;
    if (text.isEmpty() || !isLetter(text[0]))
        return false;
    // A type name starts with a letter and then takes letters and digits.
    while (i < text.size() && (isLetter(text[i]) || (text[i] >= '0' && text[i] <= '9')))
        ++i;
    if (i < text.size() && text[i] == '(') {
        const qsizetype open = i++;
        while (i < text.size() && isHexDigit(text[i]))
            ++i;
        // An optional parenthesised part must hold at least one hex digit: "hex(2):" is accepted,
        // "hex():" and "hex(2:" are not.
        if (i == open + 1 || i >= text.size() || text[i] != ')')
            return false;
        ++i;
    }
    return i < text.size() && text[i] == ':';
}

// The type of a value text, without decoding it; none when it does not parse.
std::optional<RegistryValue::Type> valueType(QByteArrayView text)
{
    if (text.startsWith('"')) {
        // The closing quote must be the last character, so anything after the string makes the
        // value unparsable.
        if (quotedEnd(text, 0) != text.size())
            return std::nullopt;
        return RegistryValue::Type::String;
    }
    if (text.startsWith("dword:")) {
        const QByteArrayView digits = text.sliced(6);
        // Exactly eight hex digits; since this branch returns, a malformed "dword:1" is not taken
        // for a value of another type.
        if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
            return std::nullopt;
        return RegistryValue::Type::Dword;
    }
    if (startsWithOtherType(text))
        return RegistryValue::Type::Other;
    return std::nullopt;
}

RegistryValue decodedValue(QByteArrayView text, RegistryValue::Type type)
{
    switch (type) {
    case RegistryValue::Type::String:
        return RegistryValue::fromString(unquoted(text));
    case RegistryValue::Type::Dword: {
        quint32 value = 0;
        for (const char c : text.sliced(6))
            value = value << 4 | quint32(hexValue(c));
        return RegistryValue::fromDword(value);
    }
    case RegistryValue::Type::Other:
        // Values of other types are kept as text only, so a default RegistryValue comes back for
        // them.
        break;
    }
    return {};
}

// "name"=value or @=value (the default value, whose name is empty): where
// the equals sign is and the value's type, found without copying anything.
struct EntryLayout {
    qsizetype equals;
    RegistryValue::Type type;
};

std::optional<EntryLayout> scanEntry(QByteArrayView line)
{
    const QByteArrayView text = trimmedRight(line);
    // For @ the equals sign must follow directly at position 1; for a quoted name it must come
    // right after the closing quote, as in "Opacity"=, where it sits at index 9.
    const qsizetype pos = text.startsWith('@') ? 1 : quotedEnd(text, 0);
    // Also rejects a line that ends right after the name, such as a bare "name".
    if (pos < 0 || pos >= text.size() || text[pos] != '=')
        return std::nullopt;
    // The value is read from the right-trimmed text, so trailing spaces and a '\r' do not spoil
    // it.
    const std::optional<RegistryValue::Type> type = valueType(text.sliced(pos + 1));
    if (!type)
        return std::nullopt;
    return EntryLayout{pos, *type};
}

// FNV-1a over the UTF-16 units of a case-folded name.
class FoldedNameHash
{
public:
    // The 64-bit FNV prime; on a 32-bit size_t value() keeps only the low bits.
    void add(char16_t unit) { m_value = (m_value ^ unit) * 1099511628211u; }
    size_t value() const { return size_t(m_value); }

private:
    quint64 m_value = 14695981039346656037u;
};

size_t foldedNameHash(const QString &name)
{
    FoldedNameHash hash;
    // Case folding before hashing gives names that differ only in case the same hash; equality is
    // still confirmed with sameName.
    for (const QChar c : name.toCaseFolded())
        hash.add(c.unicode());
    return hash.value();
}

// The same from a stored name: ASCII, the common case, without a copy.
size_t foldedNameHash(QByteArrayView line, const EntryLayout &layout)
{
    if (line.startsWith('@'))
        return foldedNameHash(QString());
    const QByteArrayView quoted = line.first(layout.equals);
    if (!std::all_of(quoted.begin(), quoted.end(), [](char c) { return uchar(c) < 0x80; }))
        return foldedNameHash(unquoted(quoted));
    FoldedNameHash hash;
    // Skips both quotes; on a backslash the escaped character is hashed instead, so the stored
    // "a\\b" hashes like the name a\b.
    for (qsizetype i = 1; i < quoted.size() - 1; ++i) {
        if (quoted[i] == '\\')
            ++i;
        const char c = quoted[i];
        // For ASCII, lowering A to Z matches case folding, so both overloads agree.
        hash.add(char16_t(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c));
    }
    return hash.value();
}

bool isSectionLine(QByteArrayView line)
{
    const QByteArrayView text = trimmedRight(line);
    // Leading spaces are not trimmed, so an indented "[Key]" is not a section, while "[Key] \r"
    // is.
    return text.size() >= 2 && text.startsWith('[') && text.endsWith(']');
}

// The key of a section chunk and the name and value of an entry chunk: the
// parse put only lines that have them into such chunks.
QString sectionKeyOf(const QByteArray &bytes)
{
    const QByteArrayView text = trimmedRight(firstLine(bytes));
    // Strips the brackets; "[]" gives the empty key.
    return QString::fromUtf8(text.sliced(1, text.size() - 2));
}

QString entryNameOf(const QByteArray &bytes)
{
    const QByteArrayView line = firstLine(bytes);
    const std::optional<EntryLayout> layout = scanEntry(line);
    // Both the default value and an unparsable line give the empty name.
    if (!layout || line.startsWith('@'))
        return {};
    return unquoted(line.first(layout->equals));
}

RegistryValue entryValueOf(const QByteArray &bytes)
{
    const QByteArrayView text = trimmedRight(firstLine(bytes));
    const std::optional<EntryLayout> layout = scanEntry(text);
    if (!layout)
        return {};
    // Only the first line is decoded; continuation lines belong to values of other types, which
    // are not decoded anyway.
    return decodedValue(text.sliced(layout->equals + 1), layout->type);
}

// An entry of another type continues on the next line when its line ends
// with a backslash and the next one is indented, as exports wrap hex data.
bool continuesOnNextLine(QByteArrayView line)
{
    return trimmedRight(line).endsWith('\\');
}

bool isContinuationLine(QByteArrayView line)
{
    return line.startsWith(' ') || line.startsWith('\t');
}

bool sameName(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

bool isBelow(const QString &section, const QString &key)
{
    // The character right after the key's length must be a backslash: "a\b\c" is below "A\B", but
    // "A\Bc" is not.
    return section.size() > key.size() && section.at(key.size()) == QLatin1Char('\\')
           && sameName(section.left(key.size()), key);
}

QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    // Backslashes are doubled first, so the backslashes added for quotes are not doubled again.
    bytes.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + bytes + '"';
}

} // namespace

RegistryFile RegistryFile::parse(const QByteArray &bytes)
{
    RegistryFile file;
    const std::optional<DecodedText> text = decodeText(bytes);
    file.m_data = text ? text->utf8 : bytes;
    file.m_encoding = text ? text->encoding : TextEncoding::Utf8;
    // When decoding fails the raw bytes are kept and serialize() still returns them, but every
    // edit is refused.
    file.m_acceptsEdits = text.has_value();
    const QByteArray &data = file.m_data;
    // New lines take the first line's break style, so a CRLF file stays CRLF.
    file.m_lineBreak = firstLineBreak(data);
    // Chunks borrow m_data's buffer through fromRawData without copying, so that buffer must stay
    // unchanged while any chunk refers to it.
    const char *const base = file.m_data.constData();
    std::vector<Chunk> &chunks = file.m_chunks;
    // Chunks point into the kept bytes; each line continues the last chunk or
    // starts one where the last ends.
    const auto startChunk = [&chunks, base](Chunk::Kind kind, qsizetype start, qsizetype size) {
        chunks.push_back({kind, QByteArray::fromRawData(base + start, size)});
    };
    const auto extendLastChunk = [&chunks](qsizetype size) {
        QByteArray &bytes = chunks.back().bytes;
        // Growing in place works because the next line starts exactly where the last chunk ends.
        bytes = QByteArray::fromRawData(bytes.constData(), bytes.size() + size);
    };
    bool inSection = false;
    bool continuing = false;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype lineFeed = data.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? data.size() : lineFeed + 1;
        const qsizetype size = end - start;
        // The view leaves out the line feed for parsing, while size keeps it, so every chunk
        // carries its own line end.
        const QByteArrayView line(base + start, lineFeed < 0 ? size : size - 1);
        const qsizetype lineStart = start;
        start = end;

        // A line is glued to the previous entry only while that entry ended with a backslash and
        // this line is indented; otherwise it is parsed afresh.
        if (continuing && isContinuationLine(line)) {
            extendLastChunk(size);
            continuing = continuesOnNextLine(line);
            continue;
        }
        continuing = false;
        if (isSectionLine(line)) {
            startChunk(Chunk::Kind::Section, lineStart, size);
            inSection = true;
            continue;
        }
        // Entries count only after a section header, so the header line of an export and anything
        // before the first section become Other.
        if (inSection) {
            if (const std::optional<EntryLayout> entry = scanEntry(line)) {
                startChunk(Chunk::Kind::Entry, lineStart, size);
                // Only values of other types may wrap; strings end with a quote and dwords with a
                // digit, so they never end with a backslash.
                continuing = entry->type == RegistryValue::Type::Other && continuesOnNextLine(line);
                continue;
            }
        }
        // Runs of comment, blank or unparsable lines merge into one Other chunk.
        if (chunks.empty() || chunks.back().kind != Chunk::Kind::Other)
            startChunk(Chunk::Kind::Other, lineStart, size);
        else
            extendLastChunk(size);
    }
    return file;
}

QByteArray RegistryFile::serialize() const
{
    qsizetype size = 0;
    for (const Chunk &chunk : m_chunks)
        size += chunk.bytes.size();
    QByteArray data;
    data.reserve(size);
    // Unchanged chunks lie side by side in the parsed bytes: copied in runs.
    const char *run = nullptr;
    qsizetype runSize = 0;
    for (const Chunk &chunk : m_chunks) {
        // A chunk that starts where the run ends extends it; edited chunks hold their own bytes,
        // break the run and start a new one.
        if (run && chunk.bytes.constData() == run + runSize) {
            runSize += chunk.bytes.size();
            continue;
        }
        // On the first chunk run is null and runSize zero, so nothing is appended.
        data.append(run, runSize);
        run = chunk.bytes.constData();
        runSize = chunk.bytes.size();
    }
    data.append(run, runSize);
    // Written back in the encoding found by parse().
    return encodeText(data, m_encoding);
}

const RegistryFile::KeyIndex &RegistryFile::indexOf(const QString &key) const
{
    // Only one key is cached, and it is compared case-sensitively, so another spelling of the same
    // key rebuilds the index.
    if (m_index.valid && m_index.key == key)
        return m_index;
    KeyIndex index;
    index.key = key;
    index.valid = true;
    bool inKey = false;
    for (qsizetype i = 0; i < qsizetype(m_chunks.size()); ++i) {
        const Chunk &chunk = m_chunks[i];
        if (chunk.kind == Chunk::Kind::Section) {
            const QString sectionKey = sectionKeyOf(chunk.bytes);
            // Every header resets inKey, so a key split over several sections of the same name is
            // indexed in full, and last ends on the last chunk of the last such section.
            inKey = sameName(sectionKey, key);
            if (inKey)
                index.last = i;
            // A key also exists when only a subkey is present, as with "[A\B]" for key A, although
            // last stays -1 then.
            index.exists = index.exists || inKey || isBelow(sectionKey, key);
        } else if (chunk.kind == Chunk::Kind::Entry && inKey) {
            index.last = i;
            const QByteArrayView line = firstLine(chunk.bytes);
            if (const std::optional<EntryLayout> layout = scanEntry(line))
                index.entries.push_back({foldedNameHash(line, *layout), i});
        }
    }
    m_index = std::move(index);
    return m_index;
}

std::vector<qsizetype> RegistryFile::entriesNamed(const QString &key, const QString &name) const
{
    const size_t hash = foldedNameHash(name);
    std::vector<qsizetype> found;
    for (const NamedEntry &entry : indexOf(key).entries) {
        // The hash only narrows the search; sameName confirms each candidate because hashes can
        // collide.
        if (entry.nameHash == hash && sameName(entryNameOf(m_chunks[entry.chunk].bytes), name))
            found.push_back(entry.chunk);
    }
    return found;
}

bool RegistryFile::hasKey(const QString &key) const
{
    return indexOf(key).exists;
}

bool RegistryFile::addKey(const QString &key)
{
    if (!m_acceptsEdits || key.contains(QLatin1Char('\n')))
        return false;
    // last is set only by a section of exactly this name, so a key that exists only through
    // subkeys still gets its own section.
    if (indexOf(key).last >= 0)
        return true;
    if (m_chunks.empty()) {
        // An empty file first gets the export header and a blank line, kept as an Other chunk.
        m_chunks.push_back({Chunk::Kind::Other,
                            "Windows Registry Editor Version 5.00" + m_lineBreak + m_lineBreak});
    } else {
        terminateLastLine();
        const QByteArray &last = m_chunks.back().bytes;
        // A new section is added only after a blank line, so the added line break supplies one
        // when the file does not end with it.
        const bool blankLineAtEnd =
            last == "\n" || last == "\r\n" || last.endsWith("\n\n") || last.endsWith("\n\r\n");
        if (!blankLineAtEnd)
            m_chunks.push_back({Chunk::Kind::Other, m_lineBreak});
    }
    m_chunks.push_back({Chunk::Kind::Section, '[' + key.toUtf8() + ']' + m_lineBreak});
    // indexOf(key) above left the cache on this key, so it is updated in place: the new header is
    // the key's last chunk and it has no entries.
    m_index.exists = true;
    m_index.last = qsizetype(m_chunks.size()) - 1;
    return true;
}

std::optional<RegistryValue> RegistryFile::value(const QString &key, const QString &name) const
{
    const std::vector<qsizetype> found = entriesNamed(key, name);
    if (found.empty())
        return std::nullopt;
    // With duplicate names the last entry wins, the same one setEntry rewrites.
    return entryValueOf(m_chunks[found.back()].bytes);
}

bool RegistryFile::setDword(const QString &key, const QString &name, quint32 value)
{
    // For 31 this writes dword:0000001f.
    return setEntry(key, name, "dword:" + QByteArray::number(value, 16).rightJustified(8, '0'));
}

bool RegistryFile::setString(const QString &key, const QString &name, const QString &value)
{
    if (value.contains(QLatin1Char('\n')))
        return false;
    return setEntry(key, name, quoted(value));
}

bool RegistryFile::setEntry(const QString &key, const QString &name, const QByteArray &valueText)
{
    if (!m_acceptsEdits || key.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\n')))
        return false;
    auto entryText = [&valueText](const QString &entryName) {
        return (entryName.isEmpty() ? QByteArray("@") : quoted(entryName)) + '=' + valueText;
    };

    const std::vector<qsizetype> found = entriesNamed(key, name);
    if (!found.empty()) {
        // Keeps the stored spelling of the name, as the registry does.
        Chunk &chunk = m_chunks[found.back()];
        // Only the last of any duplicates is rewritten, with its old line end; continuation lines
        // of a wrapped value are replaced by the single new line.
        chunk.bytes = entryText(entryNameOf(chunk.bytes)) + lineBreakOf(chunk.bytes);
        return true;
    }
    // The checks above have already passed and indexOf(key) has left the cache on this key, so
    // addKey succeeds and sets m_index.last.
    if (m_index.last < 0)
        addKey(key);
    // Everything of the key lies at or before its last chunk, so no index moves.
    const qsizetype at = m_index.last + 1;
    // A last line of the file may lack a line end; it needs one before the new entry follows it.
    if (!m_chunks[at - 1].bytes.endsWith('\n'))
        m_chunks[at - 1].bytes += m_lineBreak;
    m_chunks.insert(m_chunks.begin() + at, {Chunk::Kind::Entry, entryText(name) + m_lineBreak});
    m_index.last = at;
    m_index.entries.push_back({foldedNameHash(name), at});
    return true;
}

void RegistryFile::removeValue(const QString &key, const QString &name)
{
    const std::vector<qsizetype> removed =
        m_acceptsEdits ? entriesNamed(key, name) : std::vector<qsizetype>();
    if (removed.empty())
        return;
    std::vector<Chunk> kept;
    kept.reserve(m_chunks.size() - removed.size());
    auto next = removed.begin();
    for (qsizetype i = 0; i < qsizetype(m_chunks.size()); ++i) {
        // removed is in ascending chunk order, because the index lists entries in the order it
        // meets them, so one pass removes them all, continuation lines included.
        if (next != removed.end() && *next == i)
            ++next;
        else
            kept.push_back(std::move(m_chunks[i]));
    }
    m_chunks = std::move(kept);
    // Removal shifts chunk positions, so the cached index is dropped and rebuilt on the next
    // lookup.
    m_index = KeyIndex(); // chunks moved
}

void RegistryFile::terminateLastLine()
{
    // Called before appending, so that new text never joins an unterminated last line.
    if (!m_chunks.empty() && !m_chunks.back().bytes.endsWith('\n'))
        m_chunks.back().bytes += m_lineBreak;
}

} // namespace horvane
