// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "RegistryFile.h"

#include <QTest>

using horvane::RegistryFile;
using horvane::RegistryValue;

// Lets std::optional<RegistryValue> serve as a QTest data column type, which valueLine_data needs.
Q_DECLARE_METATYPE(std::optional<RegistryValue>)

namespace {

const QString sandrix = QStringLiteral("HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX");

// Everything the store must keep although it reads none of it: a comment,
// other value types (one wrapped over lines), a value line that does not
// parse, another key, a CRLF line, odd bytes, and no line feed at the end.
const QByteArray mixedFile = "Windows Registry Editor Version 5.00\n"
                             "\n"
                             "; written by hand\n"
                             "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                             "\"BackGroundColor\"=dword:00800000\n"
                             "\"Blob\"=hex:01,02,03,\\\n"
                             "  04,05\n"
                             "\"Path\"=hex(2):25,00,00,00\n"
                             "\"Broken\"=dword:80\n"
                             "garbage \xff\xfe\x01 line\n"
                             "\"Transparency\"=\"N100\"\r\n"
                             "\n"
                             "[HKEY_CURRENT_USER\\Software\\Other]\n"
                             "\"PosLeft\"=dword:00000001\n"
                             "\"Tail\"=\"no line feed\"";

// Reads one value under the SandRIX key from freshly parsed bytes, so each row starts without
// state from another row.
std::optional<RegistryValue> readOf(const QByteArray &file, const QString &name)
{
    return RegistryFile::parse(file).value(sandrix, name);
}

} // namespace

class tst_RegistryFile : public QObject
{
    Q_OBJECT

private slots:
    void serializeGivesBackTheInput();
    void utf16GivesBackItsBytes_data();
    void utf16GivesBackItsBytes();
    void valueLine_data();
    void valueLine();
    void keysAndNames();
    void replacingAValueTouchesOnlyItsLine();
    void replacingAWrappedValueDropsItsContinuation();
    void addingValuesAndKeys();
    void addingToAFileWithoutLineFeedAtTheEnd();
    void removeValue();
    void stringEscapesRoundTrip_data();
    void stringEscapesRoundTrip();
    void lineBreaksAreRefused();
};

// Parsing and then serializing must give back every input byte, the empty input included.
void tst_RegistryFile::serializeGivesBackTheInput()
{
    QCOMPARE(RegistryFile::parse(mixedFile).serialize(), mixedFile);
    QCOMPARE(RegistryFile::parse(QByteArray()).serialize(), QByteArray());

    const RegistryFile file = RegistryFile::parse(mixedFile);
    QCOMPARE(file.value(sandrix, "BackGroundColor"), RegistryValue::fromDword(0x800000));
    QCOMPARE(file.value(sandrix, "Transparency"), RegistryValue::fromString("N100"));
    // Hex and hex(2) values are kept with type Other rather than read as a dword or a string.
    QCOMPARE(file.value(sandrix, "Blob")->type, RegistryValue::Type::Other);
    QCOMPARE(file.value(sandrix, "Path")->type, RegistryValue::Type::Other);
    // "dword:80" has too few digits, so it does not parse and reads as missing, yet its line is
    // still kept.
    QCOMPARE(file.value(sandrix, "Broken"), std::nullopt);
    // PosLeft sits under a different key, so it cannot be found under SandRIX.
    QCOMPARE(file.value(sandrix, "PosLeft"), std::nullopt);
    QCOMPARE(file.value("HKEY_CURRENT_USER\\Software\\Other", "Tail"),
             RegistryValue::fromString("no line feed"));
}

// Each row holds UTF-16 bytes that start with a byte order mark. The explicit lengths keep the
// embedded NUL bytes in the array.
void tst_RegistryFile::utf16GivesBackItsBytes_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // A second mark after the first is a character of the text (a
    // zero-width no-break space), and so is a NUL.
    QTest::newRow("little-endian, a second mark")
        << QByteArray("\xFF\xFE\xFF\xFE[\0a\0]\0\n\0", 12);
    QTest::newRow("big-endian, a second mark") << QByteArray("\xFE\xFF\xFE\xFF\0[\0a\0]\0\n", 12);
    QTest::newRow("big-endian, a NUL") << QByteArray("\xFE\xFF\0\0\0x", 6);
}

void tst_RegistryFile::utf16GivesBackItsBytes()
{
    QFETCH(QByteArray, bytes);
    const RegistryFile file = RegistryFile::parse(bytes);
    // A UTF-16 file must still accept edits, and it must be written back in its own encoding, byte
    // for byte.
    QVERIFY(file.acceptsEdits());
    QCOMPARE(file.serialize(), bytes);
}

// Each line is placed under the SandRIX header and read back as value "A". A missing result means
// the line does not parse; a default RegistryValue stands for a type that is kept but not decoded,
// such as hex, hex(2) and qword.
void tst_RegistryFile::valueLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<std::optional<RegistryValue>>("expected");

    const std::optional<RegistryValue> missing;
    const std::optional<RegistryValue> other = RegistryValue();
    auto dword = [](quint32 v) {
        return std::optional<RegistryValue>(RegistryValue::fromDword(v));
    };
    auto string = [](const QString &s) {
        return std::optional<RegistryValue>(RegistryValue::fromString(s));
    };

    QTest::newRow("dword") << QByteArray("\"A\"=dword:00800000") << dword(0x800000);
    // A dword needs exactly 8 hex digits, in either case, and no sign: the 6-digit, 9-digit, "g"
    // and "-" rows all read as missing.
    QTest::newRow("dword upper-case digits")
        << QByteArray("\"A\"=dword:FFFFFFFE") << dword(0xfffffffe);
    QTest::newRow("dword, 6 digits") << QByteArray("\"A\"=dword:800000") << missing;
    QTest::newRow("dword, 9 digits") << QByteArray("\"A\"=dword:008000000") << missing;
    QTest::newRow("dword, no hex") << QByteArray("\"A\"=dword:0080000g") << missing;
    QTest::newRow("dword, sign") << QByteArray("\"A\"=dword:-0000001") << missing;
    // Trailing blanks and a CR after the digits are allowed, so 00000010 reads as 16.
    QTest::newRow("dword, trailing spaces and CR")
        << QByteArray("\"A\"=dword:00000010 \t\r") << dword(16);
    QTest::newRow("string") << QByteArray("\"A\"=\"N100\"") << string("N100");
    QTest::newRow("empty string") << QByteArray("\"A\"=\"\"") << string("");
    QTest::newRow("string escapes")
        << QByteArray(R"("A"="a \"q\" b\\c\\")") << string(R"(a "q" b\c\)");
    QTest::newRow("UTF-8 string") << QByteArray("\"A\"=\"\xc3\xa9t\xc3\xa9\"")
                                  << string(QStringLiteral("\u00e9t\u00e9"));
    QTest::newRow("unknown escape") << QByteArray(R"("A"="a\n")") << missing;
    QTest::newRow("unterminated string") << QByteArray("\"A\"=\"N100") << missing;
    QTest::newRow("text after string") << QByteArray("\"A\"=\"N100\" x") << missing;
    QTest::newRow("escaped closing quote") << QByteArray(R"("A"="N100\")") << missing;
    QTest::newRow("hex") << QByteArray("\"A\"=hex:01,02") << other;
    QTest::newRow("hex(2)") << QByteArray("\"A\"=hex(2):41,00") << other;
    QTest::newRow("qword") << QByteArray("\"A\"=qword:0000000000000001") << other;
    // The type word is case-sensitive, so DWORD counts as an undecoded type and not as a dword.
    QTest::newRow("upper-case DWORD is another type")
        << QByteArray("\"A\"=DWORD:00000001") << other;
    QTest::newRow("hex() without digits") << QByteArray("\"A\"=hex():00") << missing;
    QTest::newRow("deletion mark") << QByteArray("\"A\"=-") << missing;
    QTest::newRow("nothing after =") << QByteArray("\"A\"=") << missing;
    // No blanks are allowed around "=", no unquoted name and no indentation.
    QTest::newRow("spaces around =") << QByteArray("\"A\" = \"x\"") << missing;
    QTest::newRow("unquoted name") << QByteArray("A=dword:00000001") << missing;
    QTest::newRow("indented") << QByteArray(" \"A\"=dword:00000001") << missing;
    // Names match without regard to case, but "AB" is not a prefix match for "A".
    QTest::newRow("name differs in case") << QByteArray("\"a\"=dword:00000002") << dword(2);
    QTest::newRow("other name") << QByteArray("\"AB\"=dword:00000002") << missing;
    // NUL and 0x01 inside quotes are read as the characters themselves. The explicit length keeps
    // the NUL in the array.
    QTest::newRow("binary") << (QByteArray("\"A\"=\"") + QByteArray("\0\1", 2) + '"')
                            << string(QString::fromUtf8("\x00\x01", 2));
}

void tst_RegistryFile::valueLine()
{
    QFETCH(QByteArray, line);
    QFETCH(std::optional<RegistryValue>, expected);

    // Every row also checks that its line serializes unchanged, even when it does not parse.
    const QByteArray file = "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n" + line + '\n';
    QCOMPARE(readOf(file, "A"), expected);
    QCOMPARE(RegistryFile::parse(file).serialize(), file);
}

// A value line before any header belongs to no key. Headers match without regard to case, and "@"
// is the default value, looked up by an empty name.
void tst_RegistryFile::keysAndNames()
{
    const QByteArray data = "\"A\"=dword:00000001\n" // before any key: belongs to none
                            "[hkey_local_machine\\software\\sandrix]\n"
                            "@=\"default\"\n"
                            "\"A\"=dword:00000002\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX\\Sub]\n"
                            "\"B\"=dword:00000003\n"
                            "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                            "\"A\"=dword:00000004\n";
    const RegistryFile file = RegistryFile::parse(data);
    // SandRIX appears in two sections, and the value from the later section is the one read: 4,
    // not 2.
    QCOMPARE(file.value(sandrix, "A"), RegistryValue::fromDword(4)); // the last one wins
    QCOMPARE(file.value(sandrix, ""), RegistryValue::fromString("default"));
    QCOMPARE(file.value(sandrix, "B"), std::nullopt);
    // A subkey's values are kept apart from its parent's in both directions.
    QCOMPARE(file.value(sandrix + "\\Sub", "B"), RegistryValue::fromDword(3));
    QCOMPARE(file.value(sandrix + "\\Sub", "A"), std::nullopt);

    QVERIFY(file.hasKey(sandrix));
    // Every ancestor of a header counts as a key, even though it never appears as a header itself.
    // A mere text prefix ("Sand") does not count, and neither does a deeper path.
    QVERIFY(file.hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE"));
    QVERIFY(file.hasKey(sandrix + "\\SUB"));
    QVERIFY(!file.hasKey("HKEY_LOCAL_MACHINE\\SOFTWARE\\Sand"));
    QVERIFY(!file.hasKey(sandrix + "\\Sub\\Deeper"));

    // Names compare by Unicode case folding, escapes decoded.
    RegistryFile folded = RegistryFile::parse(u8"[K]\n\"\u00c4rger\"=dword:00000001\n"
                                              u8"\"k\"=dword:00000002\n"
                                              "\"q\\\"\\\\\"=dword:00000003\n");
    QCOMPARE(folded.value("K", u"\u00e4RGER"_qs), RegistryValue::fromDword(1));
    // Full Unicode folding makes the Kelvin sign match "k", which a plain ASCII lowercase
    // comparison would not.
    QCOMPARE(folded.value("K", u"\u212a"_qs), RegistryValue::fromDword(2)); // Kelvin sign
    QCOMPARE(folded.value("K", "Q\"\\"), RegistryValue::fromDword(3));
    // Setting by another spelling replaces the existing line. A single "rger" in the output shows
    // that no second line was added.
    QVERIFY(folded.setDword("K", u"\u00c4RGER"_qs, 4));
    QCOMPARE(folded.serialize().count("rger"), 1);
    QCOMPARE(folded.value("K", u"\u00e4rger"_qs), RegistryValue::fromDword(4));
}

// An edit rewrites only the matching line. It keeps the file's spelling of the name and the line's
// CRLF, and writes a dword as 8 lowercase hex digits, so 0xABCDEF becomes 00abcdef.
void tst_RegistryFile::replacingAValueTouchesOnlyItsLine()
{
    RegistryFile file = RegistryFile::parse(mixedFile);
    QVERIFY(file.setDword(sandrix, "backgroundcolor", 0xABCDEF));
    QVERIFY(file.setString(sandrix, "Transparency", "N75"));
    // A value of an undecoded type can be replaced by one of another type.
    QVERIFY(file.setString(sandrix, "Path", "now a string"));

    QByteArray expected = mixedFile;
    expected.replace("\"BackGroundColor\"=dword:00800000", "\"BackGroundColor\"=dword:00abcdef");
    expected.replace("\"Transparency\"=\"N100\"\r\n", "\"Transparency\"=\"N75\"\r\n");
    expected.replace("\"Path\"=hex(2):25,00,00,00", "\"Path\"=\"now a string\"");
    QCOMPARE(file.serialize(), expected);

    // Repeated values: the one that is read is the one written.
    file = RegistryFile::parse("[K]\n\"A\"=dword:00000001\n\"A\"=dword:00000002\n");
    QVERIFY(file.setDword("K", "A", 3));
    QCOMPARE(file.serialize(), QByteArray("[K]\n\"A\"=dword:00000001\n\"A\"=dword:00000003\n"));
    QCOMPARE(file.value("K", "A"), RegistryValue::fromDword(3));
}

void tst_RegistryFile::replacingAWrappedValueDropsItsContinuation()
{
    RegistryFile file = RegistryFile::parse(mixedFile);
    // The replaced hex value spanned two lines. Its indented continuation is removed along with
    // it, so it cannot attach to the new dword line.
    QVERIFY(file.setDword(sandrix, "Blob", 7));
    QByteArray expected = mixedFile;
    expected.replace("\"Blob\"=hex:01,02,03,\\\n  04,05\n", "\"Blob\"=dword:00000007\n");
    QCOMPARE(file.serialize(), expected);
}

void tst_RegistryFile::addingValuesAndKeys()
{
    // A new file starts with the format's header line.
    RegistryFile file = RegistryFile::parse({});
    QVERIFY(!file.hasKey(sandrix));
    QVERIFY(file.setDword(sandrix, "BackGroundColor", 0x800000));
    QVERIFY(file.setString(sandrix, "Transparency", "N100"));
    QVERIFY(file.setDword(sandrix, "", 1));
    QCOMPARE(file.serialize(), QByteArray("Windows Registry Editor Version 5.00\n"
                                          "\n"
                                          "[HKEY_LOCAL_MACHINE\\SOFTWARE\\SandRIX]\n"
                                          "\"BackGroundColor\"=dword:00800000\n"
                                          "\"Transparency\"=\"N100\"\n"
                                          "@=dword:00000001\n"));

    // A new value goes after the last value of the key's last section, before
    // what follows it; a new key goes at the end after a blank line.
    file = RegistryFile::parse("[K]\n\"A\"=dword:00000001\n; note\n\n[L]\n\"B\"=\"x\"\n");
    QVERIFY(file.setDword("K", "C", 2));
    QVERIFY(file.setString("M", "D", "y"));
    // addKey on an existing key returns true and adds nothing, while a new key gets a blank line
    // and a bare header.
    QVERIFY(file.addKey("L"));
    QVERIFY(file.addKey("N"));
    QCOMPARE(file.serialize(),
             QByteArray("[K]\n\"A\"=dword:00000001\n\"C\"=dword:00000002\n; note\n\n"
                        "[L]\n\"B\"=\"x\"\n"
                        "\n[M]\n\"D\"=\"y\"\n"
                        "\n[N]\n"));
    QVERIFY(file.hasKey("N"));
    // A key made only by addKey can take values right away.
    QVERIFY(file.setDword("N", "E", 3));
    QCOMPARE(file.value("N", "E"), RegistryValue::fromDword(3));
}

void tst_RegistryFile::addingToAFileWithoutLineFeedAtTheEnd()
{
    // A line feed is added before the new line, and the new line gets its own line feed.
    RegistryFile file = RegistryFile::parse("[K]\n\"A\"=dword:00000001");
    QVERIFY(file.setDword("K", "B", 2));
    QCOMPARE(file.serialize(), QByteArray("[K]\n\"A\"=dword:00000001\n\"B\"=dword:00000002\n"));

    // Only the line it follows gets a line feed, not the file's last line.
    file = RegistryFile::parse("[K]\n\"A\"=dword:00000001\n[L]\n\"B\"=\"x\"");
    QVERIFY(file.setDword("K", "C", 2));
    QCOMPARE(file.serialize(),
             QByteArray("[K]\n\"A\"=dword:00000001\n\"C\"=dword:00000002\n[L]\n\"B\"=\"x\""));

    // A file with no key gets a line feed, a blank line and then the new section.
    file = RegistryFile::parse("; only a comment");
    QVERIFY(file.setDword("K", "B", 2));
    QCOMPARE(file.serialize(), QByteArray("; only a comment\n\n[K]\n\"B\"=dword:00000002\n"));

    // A wrapped value left open at the end must not swallow what is added.
    file = RegistryFile::parse("[K]\n\"A\"=hex:01,\\");
    QVERIFY(file.setDword("K", "B", 2));
    QVERIFY(file.setDword("L", "C", 3));
    const RegistryFile reread = RegistryFile::parse(file.serialize());
    QCOMPARE(reread.value("K", "B"), RegistryValue::fromDword(2));
    QCOMPARE(reread.value("L", "C"), RegistryValue::fromDword(3));
    QCOMPARE(reread.value("K", "A")->type, RegistryValue::Type::Other);
}

// removeValue drops every line of the name in every section of the key, whatever the case ("a" as
// well), and also drops B's continuation line.
void tst_RegistryFile::removeValue()
{
    RegistryFile file = RegistryFile::parse("[K]\n\"A\"=dword:00000001\n\"B\"=hex:01,\\\n  02\n"
                                            "[L]\n\"A\"=\"kept\"\n"
                                            "[K]\n\"a\"=\"again\"\n\"A\"=bad\n");
    file.removeValue("K", "A");
    file.removeValue("K", "B");
    file.removeValue("K", "Missing");
    file.removeValue("Missing", "A");
    // The unparsable "A"=bad line and both K headers stay. Removing from a missing name or a
    // missing key changes nothing.
    QCOMPARE(file.serialize(), QByteArray("[K]\n[L]\n\"A\"=\"kept\"\n[K]\n\"A\"=bad\n"));
    QCOMPARE(file.value("K", "A"), std::nullopt);
    QVERIFY(file.hasKey("K"));
}

// On writing, only the quote and the backslash are escaped. Tab, CR and non-ASCII text are written
// raw, the latter as UTF-8, so escape-like text gains one backslash for each one it holds.
void tst_RegistryFile::stringEscapesRoundTrip_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("line");

    QTest::newRow("plain") << "N100" << QByteArray(R"("V"="N100")");
    QTest::newRow("empty") << "" << QByteArray(R"("V"="")");
    QTest::newRow("quoted path") << R"("C:\Program Files\Horvane\horvane.exe")"
                                 << QByteArray(
                                        R"("V"="\"C:\\Program Files\\Horvane\\horvane.exe\"")");
    QTest::newRow("trailing backslash") << R"(dir\)" << QByteArray(R"("V"="dir\\")");
    QTest::newRow("escape-like text") << R"(\" \\" \n)" << QByteArray(R"("V"="\\\" \\\\\" \\n")");
    QTest::newRow("only quotes") << R"("""")" << QByteArray(R"("V"="\"\"\"\"")");
    QTest::newRow("brackets and =")
        << "[x]=dword:00000001" << QByteArray(R"("V"="[x]=dword:00000001")");
    QTest::newRow("tab and CR") << "a\tb\rc" << QByteArray("\"V\"=\"a\tb\rc\"");
    QTest::newRow("unicode")
        << QStringLiteral("\u00c5\u4e2d\U0001F600")
        << QString(R"("V"="%1")").arg(QStringLiteral("\u00c5\u4e2d\U0001F600")).toUtf8();
}

void tst_RegistryFile::stringEscapesRoundTrip()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, line);

    RegistryFile file = RegistryFile::parse("[K]\n");
    QVERIFY(file.setString("K", "V", text));
    QCOMPARE(file.serialize(), "[K]\n" + line + '\n');
    QCOMPARE(RegistryFile::parse(file.serialize()).value("K", "V"),
             RegistryValue::fromString(text));

    // The same escapes hold for value names.
    QVERIFY(file.setDword("K", text, 5));
    QCOMPARE(RegistryFile::parse(file.serialize()).value("K", text), RegistryValue::fromDword(5));
}

// A line feed in a value, a name or a key would split the line. Every such call returns false and
// leaves the bytes untouched.
void tst_RegistryFile::lineBreaksAreRefused()
{
    const QByteArray original = "[K]\n\"A\"=\"old\"\n";
    RegistryFile file = RegistryFile::parse(original);
    QVERIFY(!file.setString("K", "A", "two\nlines"));
    QVERIFY(!file.setString("K", "new\nname", "x"));
    QVERIFY(!file.setDword("K\nL", "A", 1));
    QVERIFY(!file.addKey("K\nL"));
    QCOMPARE(file.serialize(), original);
}

QTEST_GUILESS_MAIN(tst_RegistryFile)
#include "tst_registryfile.moc"
