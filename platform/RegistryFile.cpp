#include "RegistryFile.h"

#include <QByteArrayView>

#include <algorithm>

namespace horvane {

namespace {

struct ParsedEntry {
    QString name;
    RegistryValue value;
};

bool isTrailingSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\r';
}

QByteArrayView trimmedRight(QByteArrayView text)
{
    qsizetype size = text.size();
    while (size > 0 && isTrailingSpace(text[size - 1]))
        --size;
    return text.first(size);
}

// The first physical line of Bytes, without its line feed.
QByteArrayView firstLine(const QByteArray &bytes)
{
    const qsizetype end = bytes.indexOf('\n');
    return QByteArrayView(bytes).first(end < 0 ? bytes.size() : end);
}

QByteArray lineBreakOf(const QByteArray &bytes)
{
    if (bytes.endsWith("\r\n"))
        return QByteArrayLiteral("\r\n");
    if (bytes.endsWith('\n'))
        return QByteArrayLiteral("\n");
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

// A double-quoted text starting at Pos, with \\ and \" escapes; Pos ends
// after the closing quote.
std::optional<QString> parseQuoted(QByteArrayView text, qsizetype &pos)
{
    if (pos >= text.size() || text[pos] != '"')
        return std::nullopt;
    QByteArray decoded;
    qsizetype runStart = pos + 1;
    for (qsizetype i = runStart; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            decoded.append(text.sliced(runStart, i - runStart));
            pos = i + 1;
            return QString::fromUtf8(decoded);
        }
        if (c == '\\') {
            if (i + 1 >= text.size() || (text[i + 1] != '\\' && text[i + 1] != '"'))
                return std::nullopt;
            decoded.append(text.sliced(runStart, i - runStart));
            runStart = ++i; // the escaped character starts the next run
        }
    }
    return std::nullopt;
}

// A value type the store keeps without reading it: hex:, hex(2):, qword:, ...
bool startsWithOtherType(QByteArrayView text)
{
    qsizetype i = 0;
    if (text.isEmpty() || !isLetter(text[0]))
        return false;
    while (i < text.size() && (isLetter(text[i]) || (text[i] >= '0' && text[i] <= '9')))
        ++i;
    if (i < text.size() && text[i] == '(') {
        const qsizetype open = i++;
        while (i < text.size() && isHexDigit(text[i]))
            ++i;
        if (i == open + 1 || i >= text.size() || text[i] != ')')
            return false;
        ++i;
    }
    return i < text.size() && text[i] == ':';
}

std::optional<RegistryValue> parseValue(QByteArrayView text)
{
    if (text.startsWith('"')) {
        qsizetype pos = 0;
        const std::optional<QString> string = parseQuoted(text, pos);
        if (!string || pos != text.size())
            return std::nullopt;
        return RegistryValue::fromString(*string);
    }
    if (text.startsWith("dword:")) {
        const QByteArrayView digits = text.sliced(6);
        if (digits.size() != 8 || !std::all_of(digits.begin(), digits.end(), isHexDigit))
            return std::nullopt;
        quint32 value = 0;
        for (const char c : digits)
            value = value << 4 | quint32(hexValue(c));
        return RegistryValue::fromDword(value);
    }
    if (startsWithOtherType(text))
        return RegistryValue(); // Type::Other
    return std::nullopt;
}

// "name"=value or @=value (the default value, whose name is empty).
std::optional<ParsedEntry> parseEntry(QByteArrayView line)
{
    const QByteArrayView text = trimmedRight(line);
    ParsedEntry entry;
    qsizetype pos = 0;
    if (text.startsWith('@')) {
        pos = 1;
    } else {
        std::optional<QString> name = parseQuoted(text, pos);
        if (!name)
            return std::nullopt;
        entry.name = std::move(*name);
    }
    if (pos >= text.size() || text[pos] != '=')
        return std::nullopt;
    std::optional<RegistryValue> value = parseValue(text.sliced(pos + 1));
    if (!value)
        return std::nullopt;
    entry.value = std::move(*value);
    return entry;
}

std::optional<QString> parseSectionKey(QByteArrayView line)
{
    const QByteArrayView text = trimmedRight(line);
    if (text.size() < 2 || !text.startsWith('[') || !text.endsWith(']'))
        return std::nullopt;
    return QString::fromUtf8(text.sliced(1, text.size() - 2));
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

bool isSameOrBelow(const QString &section, const QString &key)
{
    return sameName(section, key)
           || (section.size() > key.size() && section.at(key.size()) == QLatin1Char('\\')
               && sameName(section.left(key.size()), key));
}

bool sectionHasKey(const QByteArray &bytes, const QString &key)
{
    const std::optional<QString> sectionKey = parseSectionKey(firstLine(bytes));
    return sectionKey && sameName(*sectionKey, key);
}

bool entryHasName(const QByteArray &bytes, const QString &name)
{
    const std::optional<ParsedEntry> entry = parseEntry(firstLine(bytes));
    return entry && sameName(entry->name, name);
}

QByteArray quoted(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\\', "\\\\").replace('"', "\\\"");
    return '"' + bytes + '"';
}

} // namespace

RegistryFile RegistryFile::parse(const QByteArray &data)
{
    RegistryFile file;
    std::vector<Chunk> &chunks = file.m_chunks;
    bool inSection = false;
    bool continuing = false;
    qsizetype start = 0;
    while (start < data.size()) {
        const qsizetype lineFeed = data.indexOf('\n', start);
        const qsizetype end = lineFeed < 0 ? data.size() : lineFeed + 1;
        const QByteArrayView bytes(data.constData() + start, end - start);
        const QByteArrayView line = bytes.first(lineFeed < 0 ? bytes.size() : bytes.size() - 1);
        start = end;

        if (continuing && isContinuationLine(line)) {
            chunks.back().bytes.append(bytes);
            continuing = continuesOnNextLine(line);
            continue;
        }
        continuing = false;
        if (parseSectionKey(line)) {
            chunks.push_back({Chunk::Kind::Section, bytes.toByteArray()});
            inSection = true;
            continue;
        }
        if (inSection) {
            if (const std::optional<ParsedEntry> entry = parseEntry(line)) {
                chunks.push_back({Chunk::Kind::Entry, bytes.toByteArray()});
                continuing = entry->value.type == RegistryValue::Type::Other
                             && continuesOnNextLine(line);
                continue;
            }
        }
        if (chunks.empty() || chunks.back().kind != Chunk::Kind::Other)
            chunks.push_back({Chunk::Kind::Other, {}});
        chunks.back().bytes.append(bytes);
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
    for (const Chunk &chunk : m_chunks)
        data += chunk.bytes;
    return data;
}

bool RegistryFile::hasKey(const QString &key) const
{
    return std::any_of(m_chunks.begin(), m_chunks.end(), [&key](const Chunk &chunk) {
        if (chunk.kind != Chunk::Kind::Section)
            return false;
        const std::optional<QString> sectionKey = parseSectionKey(firstLine(chunk.bytes));
        return sectionKey && isSameOrBelow(*sectionKey, key);
    });
}

bool RegistryFile::addKey(const QString &key)
{
    if (key.contains(QLatin1Char('\n')))
        return false;
    for (const Chunk &chunk : m_chunks) {
        if (chunk.kind == Chunk::Kind::Section && sectionHasKey(chunk.bytes, key))
            return true;
    }
    if (m_chunks.empty()) {
        m_chunks.push_back({Chunk::Kind::Other, "Windows Registry Editor Version 5.00\n\n"});
    } else {
        terminateLastLine();
        const QByteArray &last = m_chunks.back().bytes;
        const bool blankLineAtEnd = last == "\n" || last == "\r\n" || last.endsWith("\n\n")
                                    || last.endsWith("\n\r\n");
        if (!blankLineAtEnd)
            m_chunks.push_back({Chunk::Kind::Other, "\n"});
    }
    m_chunks.push_back({Chunk::Kind::Section, '[' + key.toUtf8() + "]\n"});
    return true;
}

std::optional<RegistryValue> RegistryFile::value(const QString &key, const QString &name) const
{
    std::optional<RegistryValue> found;
    bool inKey = false;
    for (const Chunk &chunk : m_chunks) {
        if (chunk.kind == Chunk::Kind::Section) {
            inKey = sectionHasKey(chunk.bytes, key);
        } else if (chunk.kind == Chunk::Kind::Entry && inKey) {
            std::optional<ParsedEntry> entry = parseEntry(firstLine(chunk.bytes));
            if (entry && sameName(entry->name, name))
                found = std::move(entry->value);
        }
    }
    return found;
}

bool RegistryFile::setDword(const QString &key, const QString &name, quint32 value)
{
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
    if (key.contains(QLatin1Char('\n')) || name.contains(QLatin1Char('\n')))
        return false;
    auto entryText = [&valueText](const QString &entryName) {
        return (entryName.isEmpty() ? QByteArray("@") : quoted(entryName)) + '=' + valueText;
    };

    qsizetype lastMatch = -1;
    QString storedName;
    qsizetype lastOfKey = -1;
    bool inKey = false;
    for (qsizetype i = 0; i < qsizetype(m_chunks.size()); ++i) {
        const Chunk &chunk = m_chunks[i];
        if (chunk.kind == Chunk::Kind::Section) {
            inKey = sectionHasKey(chunk.bytes, key);
            if (inKey)
                lastOfKey = i;
        } else if (chunk.kind == Chunk::Kind::Entry && inKey) {
            lastOfKey = i;
            const std::optional<ParsedEntry> entry = parseEntry(firstLine(chunk.bytes));
            if (entry && sameName(entry->name, name)) {
                lastMatch = i;
                storedName = entry->name;
            }
        }
    }
    if (lastMatch >= 0) {
        // Keeps the stored spelling of the name, as the registry does.
        Chunk &chunk = m_chunks[lastMatch];
        chunk.bytes = entryText(storedName) + lineBreakOf(chunk.bytes);
        return true;
    }
    if (lastOfKey < 0) {
        addKey(key);
        lastOfKey = qsizetype(m_chunks.size()) - 1;
    }
    if (!m_chunks[lastOfKey].bytes.endsWith('\n'))
        m_chunks[lastOfKey].bytes += '\n';
    m_chunks.insert(m_chunks.begin() + lastOfKey + 1, {Chunk::Kind::Entry, entryText(name) + '\n'});
    return true;
}

void RegistryFile::removeValue(const QString &key, const QString &name)
{
    std::vector<Chunk> kept;
    kept.reserve(m_chunks.size());
    bool inKey = false;
    for (Chunk &chunk : m_chunks) {
        if (chunk.kind == Chunk::Kind::Section)
            inKey = sectionHasKey(chunk.bytes, key);
        const bool removed
                = chunk.kind == Chunk::Kind::Entry && inKey && entryHasName(chunk.bytes, name);
        if (!removed)
            kept.push_back(std::move(chunk));
    }
    m_chunks = std::move(kept);
}

void RegistryFile::terminateLastLine()
{
    if (!m_chunks.empty() && !m_chunks.back().bytes.endsWith('\n'))
        m_chunks.back().bytes += '\n';
}

} // namespace horvane
