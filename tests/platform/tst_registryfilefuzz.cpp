// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Seeded malformed input for the registry file parser: it must never crash
// or hang, must give back every input byte for byte, and an edit must change
// what the edited value reads as and nothing else, also after a re-parse.
#include "RegistryFile.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

using horvane::RegistryFile;
using horvane::RegistryValue;

namespace {

// The second key is a subkey of the first, which tests that values stay apart between parent and
// child.
const QStringList keys = {QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX"),
                          QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX\\Sub"),
                          QStringLiteral("Other")};
const QStringList names = {QStringLiteral("A"), QStringLiteral("Transparency"), QString(),
                           QStringLiteral("q\"\\")};

// Pieces that make the parser take its less common paths.
const QList<QByteArray> fragments = {"[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]",
                                     "[hkey_local_machine\\software\\sandrix]",
                                     "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX\\Sub]",
                                     "[Other]",
                                     "[",
                                     "]",
                                     "\"A\"=",
                                     "\"a\"=",
                                     "\"Transparency\"=",
                                     "@=",
                                     "\"q\\\"\\\\\"=",
                                     "dword:",
                                     "dword:0000000",
                                     "dword:ffffffff",
                                     "hex:",
                                     "hex(2):",
                                     "qword:",
                                     "\"N100\"",
                                     "\"",
                                     "\\",
                                     "\\\\",
                                     "\\\"",
                                     ",\\\n  ",
                                     "\n",
                                     "\r\n",
                                     "\r",
                                     " ",
                                     "\t",
                                     "=",
                                     "-",
                                     ";",
                                     "Windows Registry Editor Version 5.00"};

// For each piece, a quarter of the time it adds one random byte, a quarter of the time the hex
// text of a random 32-bit number, and half the time one of the fragments.
QByteArray randomInput(QRandomGenerator &random, int pieces)
{
    QByteArray data;
    for (int i = 0; i < pieces; ++i) {
        switch (random.bounded(4)) {
        case 0:
            data += char(random.bounded(256));
            break;
        case 1:
            data += QByteArray::number(random.generate(), 16);
            break;
        default:
            data += fragments.at(random.bounded(qsizetype(fragments.size())));
            break;
        }
    }
    return data;
}

// Builds a document from 1 to 4 sections, each with 0 to 7 value lines.
QByteArray validDocument(QRandomGenerator &random)
{
    QByteArray data = "Windows Registry Editor Version 5.00\n\n";
    for (int section = random.bounded(1, 5); section > 0; --section) {
        data += '[' + keys.at(random.bounded(qsizetype(keys.size()))).toUtf8() + "]\n";
        for (int line = random.bounded(8); line > 0; --line) {
            const QString name = names.at(random.bounded(qsizetype(names.size())));
            // Each value line is written by RegistryFile itself, so names and strings get its
            // escaping. mid(4) cuts off the 4-byte "[K]\n".
            RegistryFile entry = RegistryFile::parse("[K]\n");
            if (random.bounded(2))
                entry.setDword("K", name, random.generate());
            else
                entry.setString("K", name, QString::number(random.generate(), 36));
            data += entry.serialize().mid(4);
            // About one line in four also adds a hex value wrapped over three lines.
            if (random.bounded(4) == 0)
                data += "\"Blob\"=hex:01,02,\\\n  03,\\\n  04\n";
        }
        data += '\n';
    }
    return data;
}

QByteArray mutated(QRandomGenerator &random, QByteArray data)
{
    // Makes 1 to 5 edits and stops early if the data becomes empty, since bounded(size) needs a
    // size above zero.
    for (int edits = random.bounded(1, 6); edits > 0 && !data.isEmpty(); --edits) {
        const qsizetype at = random.bounded(data.size());
        switch (random.bounded(4)) {
        case 0: // cut
            data.truncate(at);
            break;
        case 1: // flip a byte
            data[at] = char(random.bounded(256));
            break;
        case 2: // insert
            data.insert(at, randomInput(random, random.bounded(1, 4)));
            break;
        default: // drop a stretch
            data.remove(at, random.bounded(1, 20));
            break;
        }
    }
    return data;
}

using Reading = QList<std::optional<RegistryValue>>;

// The order is key-major, with names inside, so the entry for a key and name sits at keyIndex *
// names.size() + nameIndex.
Reading readAll(const RegistryFile &file)
{
    Reading reading;
    for (const QString &key : keys) {
        for (const QString &name : names)
            reading << file.value(key, name);
    }
    return reading;
}

// Every line of Before is in After, in order, except the lines of the value
// Name and the indented lines that may have wrapped it. A last line without
// a line end gets the file's, which may be CRLF.
bool keepsOtherLines(const QByteArray &before, const QByteArray &after, const QString &name)
{
    QByteArray escaped = name.toUtf8();
    escaped.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray prefix = (name.isEmpty() ? QByteArray("@") : '"' + escaped + '"') + '=';
    const QList<QByteArray> afterLines = after.split('\n');
    const QList<QByteArray> beforeLines = before.split('\n');
    qsizetype at = 0;
    for (const QByteArray &line : beforeLines) {
        // toLower works on bytes, so only ASCII case is ignored here. Indented lines are skipped
        // as possible continuations of the edited value.
        if (line.toLower().startsWith(prefix.toLower()) || line.startsWith(' ')
            || line.startsWith('\t'))
            continue;
        // Compares addresses to find the last element, the only line that may have gained a '\r'
        // from the file's line end.
        const bool last = &line == &beforeLines.last();
        // Scans forward for each kept line in turn, so After must hold them as a subsequence in
        // the same order.
        while (at < afterLines.size() && afterLines.at(at) != line
               && !(last && afterLines.at(at) == line + '\r'))
            ++at;
        if (at == afterLines.size())
            return false;
        ++at;
    }
    return true;
}

// Parses Data, checks the byte-for-byte round trip, makes one seeded edit,
// and checks that a re-parse of the result reads exactly as expected.
void checkInput(QRandomGenerator &random, const QByteArray &data)
{
    RegistryFile file = RegistryFile::parse(data);
    // The round trip must hold for every input before any edit is made.
    QCOMPARE(file.serialize(), data);

    Reading expected = readAll(file);
    const int keyIndex = random.bounded(int(keys.size()));
    const int nameIndex = random.bounded(int(names.size()));
    const QString &key = keys.at(keyIndex);
    const QString &name = names.at(nameIndex);
    // A reference into the snapshot, so after the edit only this one expected reading changes.
    std::optional<RegistryValue> &edited = expected[keyIndex * names.size() + nameIndex];
    switch (random.bounded(3)) {
    case 0: {
        const quint32 value = random.generate();
        QVERIFY(file.setDword(key, name, value));
        edited = RegistryValue::fromDword(value);
        break;
    }
    case 1: {
        // Line feeds are stripped because setString refuses them, which would fail the QVERIFY.
        const QString value = QString::fromUtf8(randomInput(random, 4)).remove(QLatin1Char('\n'));
        QVERIFY(file.setString(key, name, value));
        edited = RegistryValue::fromString(value);
        break;
    }
    default:
        file.removeValue(key, name);
        edited.reset();
        break;
    }
    // The edit has to show in the live object, not just after a re-parse.
    QCOMPARE(readAll(file), expected);

    const QByteArray saved = file.serialize();
    QVERIFY(keepsOtherLines(data, saved, name));
    const RegistryFile reparsed = RegistryFile::parse(saved);
    // The edited bytes must again round trip, and a fresh parse must agree with the live reading.
    QCOMPARE(reparsed.serialize(), saved);
    QCOMPARE(readAll(reparsed), expected);
}

} // namespace

class tst_RegistryFileFuzz : public QObject
{
    Q_OBJECT

private slots:
    void malformedInput_data();
    void malformedInput();
    void longLines_data();
    void longLines();
    void hugeFile();
    void editsInARow();
};

// Kind 0 is random pieces, 1 is a valid document with random edits, and 2 is an untouched valid
// document.
void tst_RegistryFileFuzz::malformedInput_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("random bytes") << 0;
    QTest::newRow("cut and mutated documents") << 1;
    QTest::newRow("valid documents") << 2;
}

void tst_RegistryFileFuzz::malformedInput()
{
    QFETCH(int, kind);
    for (quint32 seed = 1; seed <= 3000; ++seed) {
        // seed * 3 + kind gives each kind its own seeds, which do not overlap across kinds.
        QRandomGenerator random(seed * 3 + quint32(kind));
        QByteArray data;
        switch (kind) {
        case 0:
            data = randomInput(random, random.bounded(200));
            break;
        case 1:
            data = mutated(random, validDocument(random));
            break;
        default:
            data = validDocument(random);
            break;
        }
        checkInput(random, data);
        // A failing QCOMPARE inside checkInput returns only from checkInput. This check stops the
        // loop and reports the seed needed to repeat the case.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

void tst_RegistryFileFuzz::longLines_data()
{
    QTest::addColumn<QByteArray>("data");
    // Each row is about 1 MiB (1024 * 1024 bytes) of one repeated pattern.
    const qsizetype size = 1024 * 1024;
    const QByteArray header = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n";
    QTest::newRow("long string") << header + "\"A\"=\"" + QByteArray(size, 'x') + "\"\n";
    QTest::newRow("long unterminated string") << header + "\"A\"=\"" + QByteArray(size, 'x');
    QTest::newRow("backslashes") << header + "\"A\"=\"" + QByteArray(size, '\\') + "\"\n";
    QTest::newRow("long name") << header + '"' + QByteArray(size, 'n') + "\"=dword:00000001\n";
    QTest::newRow("long key") << '[' + QByteArray(size, 'k') + "]\n\"A\"=dword:00000001\n";
    QTest::newRow("trailing spaces") << header + "\"A\"=dword:00000001" + QByteArray(size, ' ');
    QTest::newRow("brackets") << QByteArray(size, '[') + QByteArray(size, ']');
    QTest::newRow("quotes") << header + QByteArray(size, '"');
    QTest::newRow("long type name") << header + "\"A\"=" + QByteArray(size, 'h') + ':';
    QTest::newRow("line feeds") << QByteArray(size, '\n');
    QTest::newRow("CR only") << header + QByteArray(size, '\r');
    // The hex value runs over 200000 continuation lines, and B must still read after them.
    QByteArray wrapped = header + "\"A\"=hex:00,\\\n";
    for (int i = 0; i < 200000; ++i)
        wrapped += "  00,00,\\\n";
    QTest::newRow("many continuation lines") << wrapped + "  00\n\"B\"=dword:00000002\n";
}

void tst_RegistryFileFuzz::longLines()
{
    QFETCH(QByteArray, data);
    // A fixed seed makes the edit chosen for each row repeatable.
    QRandomGenerator random(7);
    checkInput(random, data);
}

void tst_RegistryFileFuzz::hugeFile()
{
    // About 16 MB of valid and broken lines: parsing must stay linear.
    QRandomGenerator random(11);
    QByteArray block;
    for (int i = 0; i < 500; ++i)
        block += mutated(random, validDocument(random));
    // Repeats the block 16 MiB / block.size() + 1 times, so the total is over 16 MiB. The leading
    // line feed ends any unfinished last line, so the final section stands on its own.
    const QByteArray data =
        block.repeated(16 * 1024 * 1024 / block.size() + 1)
        + "\n[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n\"Last\"=dword:0000002a\n";

    QElapsedTimer timer;
    timer.start();
    RegistryFile file = RegistryFile::parse(data);
    // 0x2a is 42, and the value written next reads back as 43.
    QCOMPARE(file.value(keys.first(), "Last"), RegistryValue::fromDword(42));
    QVERIFY(file.setDword(keys.first(), "Last", 43));
    const RegistryFile reparsed = RegistryFile::parse(file.serialize());
    QCOMPARE(reparsed.value(keys.first(), "Last"), RegistryValue::fromDword(43));
    // Generous: a quadratic pass over 16 MB would take hours, not seconds.
    QVERIFY2(timer.elapsed() < 30000, qPrintable(QString::number(timer.elapsed())));
}

void tst_RegistryFileFuzz::editsInARow()
{
    // Runs of edits on one file, without a read between them: what it reads
    // as must stay what its saved bytes read as.
    const QStringList spellings = names + QStringList{"a", "TRANSPARENCY"};
    const QStringList keySpellings = keys + QStringList{"hkey_local_machine\\software\\sandrix"};
    for (quint32 seed = 1; seed <= 500; ++seed) {
        QRandomGenerator random(seed);
        RegistryFile file = RegistryFile::parse(validDocument(random));
        for (int round = 0; round < 6; ++round) {
            for (int edit = random.bounded(1, 6); edit > 0; --edit) {
                const QString &key = keySpellings.at(random.bounded(keySpellings.size()));
                const QString &name = spellings.at(random.bounded(spellings.size()));
                switch (random.bounded(4)) {
                case 0:
                    QVERIFY(file.setDword(key, name, random.generate()));
                    break;
                case 1:
                    QVERIFY(file.setString(key, name, QString::number(random.generate())));
                    break;
                case 2:
                    file.removeValue(key, name);
                    break;
                default:
                    // addKey must succeed whether or not the subkey exists already.
                    QVERIFY(file.addKey(key + QLatin1String("\\New")));
                    break;
                }
            }
            // After each round, the live object and a re-parse of its bytes must agree on every
            // value and on which keys exist.
            const RegistryFile reparsed = RegistryFile::parse(file.serialize());
            QCOMPARE(readAll(file), readAll(reparsed));
            for (const QString &key : keySpellings)
                QCOMPARE(file.hasKey(key), reparsed.hasKey(key));
        }
        // The inner QCOMPAREs return only from the seed loop's current body, so this stops at the
        // first failure and names its seed.
        if (QTest::currentTestFailed())
            QFAIL(qPrintable(QStringLiteral("seed %1").arg(seed)));
    }
}

QTEST_GUILESS_MAIN(tst_RegistryFileFuzz)
#include "tst_registryfilefuzz.moc"
