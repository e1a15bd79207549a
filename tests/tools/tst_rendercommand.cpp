// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "EnumNames.h"
#include "FullDevice.h"
#include "HorvaneVersion.h"
#include "HostileMaterials.h"
#include "ProgramRun.h"
#include "TestFiles.h"

#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace orvel;

namespace {

// Every test runs the built horvane-render program with these arguments; ProgramRun carries its
// exit code, standard output and standard error.
ProgramRun render(const QStringList &arguments)
{
    return runProgram(QStringLiteral(HORVANE_RENDER), arguments, 30000);
}

// A drawing of size x size: the left half green, the right half blue, then
// `circles` faint circles.
QByteArray drawing(int size, int circles, const QByteArray &extra = {})
{
    // %1 is replaced first, then %2, so for size 3000 both rects are 3000 high and 1500 wide, the
    // blue one starting at x 1500.
    QByteArray text = QByteArray("<svg xmlns='http://www.w3.org/2000/svg' width='%1' height='%1'>"
                                 "<rect width='%2' height='%1' fill='#00ff00'/>"
                                 "<rect x='%2' width='%2' height='%1' fill='#0000ff'/>")
                          .replace("%1", QByteArray::number(size))
                          .replace("%2", QByteArray::number(size / 2));
    // Each circle adds drawing work while barely changing a colour: circle i sits at (7i mod size,
    // 13i mod size) with radius size/3, so circle 3 of a 600 drawing is at (21, 39) with radius
    // 200.
    for (int i = 0; i < circles; ++i)
        text += "<circle cx='" + QByteArray::number(i * 7 % size) + "' cy='"
                + QByteArray::number(i * 13 % size) + "' r='" + QByteArray::number(size / 3)
                + "' fill='#0000ff' fill-opacity='0.01'/>";
    // extra goes just before the closing tag, so any added elements land inside the svg element.
    return text + extra + "</svg>";
}

// A JPEG of width x height, green on the left half and blue on the right.
bool writeJpeg(const QString &path, int width, int height, bool progressive)
{
    // The whole image starts blue and the first width/2 pixels of each row are then painted green;
    // at width 3000 that is columns 0 to 1499.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(qRgb(0, 0, 255));
    for (int y = 0; y < height; ++y)
        std::fill_n(reinterpret_cast<QRgb *>(image.scanLine(y)), width / 2, qRgb(0, 255, 0));
    QImageWriter writer(path, "jpeg");
    // Both kinds are needed: a 2000-pixel progressive file must draw, while a 6000-pixel
    // progressive one is refused.
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image);
}

QStringList sets(std::initializer_list<const char *> assignments)
{
    // {"A=1", "B=2"} becomes --set A=1 --set B=2.
    QStringList arguments;
    for (const char *assignment : assignments)
        arguments << QStringLiteral("--set") << QString::fromUtf8(assignment);
    return arguments;
}

} // namespace

// Each slot runs the program as a separate process and checks only its exit code, its messages and
// the files it leaves.
class tst_RenderCommand : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // All tests write into this one folder, which lives as long as the test object, so files
        // made once, such as the refused materials, are reused by later rows.
        QVERIFY(dir.isValid());
        fullDevice = fullDevicePath(dir.path());
    }
    void writesTheTurnedDisplayWithItsOutline();
    void transparentModesLeaveTheBackgroundOut();
    void hoverUsesTheHoverColour();
    void materialsComeFromImageFiles();
    void scaleDrawsEveryLengthScaled();
    void fractionalScalesDraw_data();
    void fractionalScalesDraw();
    void largeMaterialsLandAsDrawn_data();
    void largeMaterialsLandAsDrawn();
    void badInputWritesNothing_data();
    void badInputWritesNothing();
    void refusalsSayWhatIsWrong_data();
    void refusalsSayWhatIsWrong();
    void dumpOntoThePictureIsRefused_data();
    void dumpOntoThePictureIsRefused();
    void hostileMaterialsAreDrawnOrRefused_data();
    void hostileMaterialsAreDrawnOrRefused();
    void helpListsEveryProperty();
    void manualListsTheValuesHelpLists();
    void versionNeedsNothingElse();
    void failedWriteIsAnError_data();
    void failedWriteIsAnError();
    void fullDiskKeepsTheOldFiles();
    void failedDumpKeepsThePicture_data();
    void failedDumpKeepsThePicture();

private:
    void writeRefusedMaterials();
    // The arguments with the refused materials' and the FIFO's full paths.
    QStringList withMaterialPaths(QStringList arguments);
    QString path(const char *name) const { return dir.filePath(QLatin1String(name)); }
    QTemporaryDir dir;
    // Set once in initTestCase and used as an output path by the write-failure rows.
    QString fullDevice;
};

void tst_RenderCommand::writesTheTurnedDisplayWithItsOutline()
{
    // IndicatorAngle 300 turns the display, and both the picture and the dump then give the turned
    // size, 167 x 117.
    const ProgramRun run =
        render(sets({"Indicatorstring=12:34", "IndicatorKind=ik9segment", "IndicatorAngle=300"})
               << "--dump" << path("turned.json") << "-o" << path("turned.png"));
    QCOMPARE(run.exitCode, 0);
    const QImage picture(path("turned.png"));
    QCOMPARE(picture.size(), QSize(167, 117));
    QVERIFY(picture.hasAlphaChannel());
    // Outside the turned outline nothing is drawn; inside, all is opaque.
    QCOMPARE(qAlpha(picture.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(picture.pixel(166, 116)), 0);
    QCOMPARE(qAlpha(picture.pixel(83, 58)), 255);

    const QJsonObject dump = QJsonDocument::fromJson(contentsOf(path("turned.json"))).object();
    QCOMPARE(dump.value("width").toInt(), 167);
    QCOMPARE(dump.value("height").toInt(), 117);
    // The outline corners are not clamped to the picture: (150, -1) and (168, 30) lie just outside
    // 167 x 117.
    QCOMPARE(dump.value("outline").toArray(),
             QJsonArray({QJsonArray{1, 85}, QJsonArray{150, -1}, QJsonArray{168, 30},
                         QJsonArray{19, 116}}));
    // Ten cells of ten positions each, six vertices to a polygon.
    int polygons = 0;
    // Every position is in lit or in unlit, so counting polygons over both lists must give all
    // 100; points holds one entry per vertex, so its length equals the sum of the counts.
    for (const char *list : {"lit", "unlit"}) {
        const QJsonObject object = dump.value(QLatin1String(list)).toObject();
        int vertices = 0;
        for (const QJsonValue &count : object.value("counts").toArray()) {
            QCOMPARE(count.toInt(), 6);
            vertices += count.toInt();
            ++polygons;
        }
        QCOMPARE(object.value("points").toArray().size(), vertices);
    }
    QCOMPARE(polygons, 100);
    // 1, 2, the colon, 3 and 4 light 2 + 5 + 2 + 5 + 4 positions.
    QCOMPARE(dump.value("lit").toObject().value("counts").toArray().size(), 18);
}

void tst_RenderCommand::transparentModesLeaveTheBackgroundOut()
{
    // Both runs share the text and a green background and differ only in TransparentMode.
    const QStringList common = sets({"Indicatorstring=8", "BackColor=0x00FF00"});
    QCOMPARE(render(QStringList(common) << "-o" << path("none.png")).exitCode, 0);
    QCOMPARE(render(common + sets({"TransparentMode=tmAll"}) << "-o" << path("all.png")).exitCode,
             0);
    const QImage none(path("none.png"));
    const QImage all(path("all.png"));
    // (86, 4) lies in the background near the top edge: opaque green by default, fully transparent
    // under tmAll.
    const QPoint gap(86, 4);
    QCOMPARE(none.pixel(gap), qRgb(0, 255, 0));
    QCOMPARE(qAlpha(all.pixel(gap)), 0);
    // The bevels and the lit segments stay.
    QCOMPARE(all.pixel(86, 0), none.pixel(86, 0));
    // x = 6 + 9 * 16 + 8 = 158 at y 18 is a segment pixel; it keeps the colour that the still
    // picture in hoverUsesTheHoverColour shows there.
    QCOMPARE(all.pixel(6 + 9 * 16 + 8, 18), qRgb(0x36, 0x36, 0x36));
}

void tst_RenderCommand::hoverUsesTheHoverColour()
{
    const QStringList common =
        sets({"Indicatorstring=8", "MouseAction=maColor", "NumberForeColor1=0x0000FF"});
    // The two runs differ only in --hover; at (158, 18) the hovered picture is red and the still
    // one keeps its ordinary colour, so NumberForeColor1's blue shows in neither picture there.
    QCOMPARE(render(QStringList(common) << "--hover"
                                        << "-o" << path("hover.png"))
                 .exitCode,
             0);
    QCOMPARE(render(QStringList(common) << "-o" << path("still.png")).exitCode, 0);
    const QPoint middleBar(6 + 9 * 16 + 8, 18);
    QCOMPARE(QImage(path("hover.png")).pixel(middleBar), qRgb(255, 0, 0));
    QCOMPARE(QImage(path("still.png")).pixel(middleBar), qRgb(0x36, 0x36, 0x36));
}

void tst_RenderCommand::materialsComeFromImageFiles()
{
    // BMP keeps the colour exactly, so the background pixel can be compared with qRgb(10, 120,
    // 200) without tolerance.
    QImage texture(4, 4, QImage::Format_RGB32);
    texture.fill(qRgb(10, 120, 200));
    QVERIFY(texture.save(path("texture.bmp")));
    const ProgramRun run = render(
        QStringList{"--set", "BackMaterial=" + path("texture.bmp"), "-o", path("material.png")});
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(QImage(path("material.png")).pixel(86, 4), qRgb(10, 120, 200));
}

// At scale 2 the picture is the display drawn with every length doubled,
// while the dump keeps the control's own pixels and says the scale.
void tst_RenderCommand::scaleDrawsEveryLengthScaled()
{
    const QStringList common = sets({"Indicatorstring=12:34", "IndicatorKind=ik9segment",
                                     "TransparentMode=tmAll", "OuterBevelWidth=3"});
    const ProgramRun scaled = render(QStringList(common) << "--scale"
                                                         << "2"
                                                         << "--dump" << path("scaled.json") << "-o"
                                                         << path("scaled.png"));
    QCOMPARE(scaled.exitCode, 0);
    // The large run spells out every length at twice the plain run's: width 344 and height 72 for
    // 172 x 36, and OuterBevelWidth 6 for 3.
    const ProgramRun large =
        render(common
                   + sets({"IndicatorWidth=344", "IndicatorHeight=72", "IndicatorGap=4",
                           "InnerBevelWidth=4", "OuterBevelWidth=6"})
               << "-o" << path("large.png"));
    QCOMPARE(large.exitCode, 0);
    const ProgramRun plain =
        render(QStringList(common) << "--dump" << path("plain.json") << "-o" << path("plain.png"));
    QCOMPARE(plain.exitCode, 0);

    const QImage picture(path("scaled.png"));
    const QImage largePicture(path("large.png"));
    QCOMPARE(picture.size(), QSize(344, 72));
    // Only the clip differs: it keeps whole logical pixels, so the scaled
    // picture shows all the large one shows, and a few pixels around.
    int extra = 0;
    // Wherever the large picture is opaque the scaled one must match it exactly; elsewhere each
    // opaque scaled pixel counts as extra.
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(largePicture.pixel(x, y)) != 0)
                QCOMPARE(picture.pixel(x, y), largePicture.pixel(x, y));
            else
                extra += qAlpha(picture.pixel(x, y)) != 0;
        }
    // The extra pixels must stay under a twentieth of the picture: 344 * 72 / 20 = 1238.
    QVERIFY(extra < picture.width() * picture.height() / 20);

    const auto dumpOf = [this](const char *name) {
        return QJsonDocument::fromJson(contentsOf(path(name))).object();
    };
    QJsonObject scaledDump = dumpOf("scaled.json");
    QJsonObject plainDump = dumpOf("plain.json");
    // take() removes the scale from each dump, so the rest, width 172 included, must match between
    // the two dumps key for key.
    QCOMPARE(scaledDump.take("scale").toDouble(), 2.0);
    QCOMPARE(plainDump.take("scale").toDouble(), 1.0);
    QCOMPARE(scaledDump, plainDump);
    QCOMPARE(scaledDump.value("width").toInt(), 172);
}

void tst_RenderCommand::fractionalScalesDraw_data()
{
    QTest::addColumn<double>("scale");
    // Most of these scales are not multiples of 1/65536, and 0.3 is below 1.
    for (double scale : {1.1, 1.2, 1.3, 2.2, 0.3})
        QTest::newRow(qPrintable(QString::number(scale))) << scale;
}

// A screen's scale is held to 1/65536, as Qt holds it; the picture covers
// the display's pixels at that scale, rounded as a window's size is.
void tst_RenderCommand::fractionalScalesDraw()
{
    QFETCH(double, scale);
    // The 'g' format with 17 digits passes the double in full, so the program sees the same value
    // the test rounds.
    const ProgramRun run = render({"--scale", QString::number(scale, 'g', 17), "--dump",
                                   path("fraction.json"), "-o", path("fraction.png")});
    QCOMPARE(run.exitCode, 0);
    // For 1.1: 1.1 * 65536 = 72089.6 rounds to 72090, so held is 72090 / 65536, about 1.1000061.
    const double held = std::round(scale * 65536) / 65536;
    const QImage picture(path("fraction.png"));
    // Sizes round half up: 172 * 1.1000061 is about 189.2 and gives 189, and 36 * 1.1000061 is
    // about 39.6 and gives 40; at 0.3, held is about 0.300003 and gives 52 x 11.
    QCOMPARE(picture.size(),
             QSize(int(std::floor(172 * held + 0.5)), int(std::floor(36 * held + 0.5))));
    const QJsonObject dump = QJsonDocument::fromJson(contentsOf(path("fraction.json"))).object();
    QCOMPARE(dump.value("scale").toDouble(), held);
}

void tst_RenderCommand::largeMaterialsLandAsDrawn_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("rightIsGreen");
    // rightIsGreen is true only for tiled rows, where the right-hand sample still falls in the
    // first tile's green half.
    QTest::newRow("drawing, stretched") << "large.svg"
                                        << "mmStretch" << false;
    QTest::newRow("drawing, tiled") << "large.svg"
                                    << "mmTile" << true;
    QTest::newRow("JPEG, stretched") << "large.jpg"
                                     << "mmStretch" << false;
    QTest::newRow("JPEG, tiled") << "large.jpg"
                                 << "mmTile" << true;
    QTest::newRow("progressive JPEG, stretched") << "progressive.jpg"
                                                 << "mmStretch" << false;
}

// Drawings and JPEGs are decoded only as large as they land: stretched,
// the whole material shows (green left, blue right); tiled, only its
// top-left corner, green.
void tst_RenderCommand::largeMaterialsLandAsDrawn()
{
    QFETCH(QString, file);
    QFETCH(QString, mode);
    QFETCH(bool, rightIsGreen);
    // Each material is written by the first row that needs it and reused by later rows, since dir
    // outlives each row.
    QVERIFY(QFile::exists(path("large.svg")) || writeFile(path("large.svg"), drawing(3000, 10)));
    QVERIFY(QFile::exists(path("large.jpg")) || writeJpeg(path("large.jpg"), 3000, 3000, false));
    QVERIFY(QFile::exists(path("progressive.jpg"))
            || writeJpeg(path("progressive.jpg"), 2000, 2000, true));
    const ProgramRun run = render(QStringList{
        "--set", "BackMaterial=" + path(qPrintable(file)), "--set", "MaterialMode=" + mode, "--set",
        "MaterialShadowMode=msmNone", "-o", path("landed.png")});
    QCOMPARE(run.exitCode, 0);
    const QImage picture(path("landed.png"));
    // The thresholds leave room for JPEG's colour error: a sample counts as green when green is
    // above 200 and red and blue are under 60.
    const auto isGreen = [](QRgb pixel) {
        return qGreen(pixel) > 200 && qBlue(pixel) < 60 && qRed(pixel) < 60;
    };
    const auto isBlue = [](QRgb pixel) {
        return qBlue(pixel) > 200 && qGreen(pixel) < 60 && qRed(pixel) < 60;
    };
    // The background between the bevels and the cells, at both ends.
    QVERIFY(isGreen(picture.pixel(10, 4)));
    // x 160 is near the right end of the 172-pixel display; tiled at full size, a 3000-wide
    // material's green half covers x 0 to 1499, so that sample stays green, while stretched it
    // shows the material's right half, which is blue.
    const QRgb right = picture.pixel(160, 4);
    QVERIFY2(rightIsGreen ? isGreen(right) : isBlue(right), qPrintable(QString::number(right, 16)));
}

void tst_RenderCommand::badInputWritesNothing_data()
{
    // Each row gives the arguments and a text that the program's one message must contain; FIFO
    // and bare file names become paths in withMaterialPaths.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    QTest::newRow("unknown property") << sets({"Bogus=1"}) << "Bogus";
    QTest::newRow("not a widget property") << sets({"enabled=1"}) << "enabled";
    QTest::newRow("bad enumeration") << sets({"IndicatorKind=ik10segment"}) << "IndicatorKind";
    QTest::newRow("enumeration out of range") << sets({"IndicatorStyle=3"}) << "IndicatorStyle";
    QTest::newRow("not a number") << sets({"SignNumber=12x"}) << "SignNumber";
    // 2147483648 is one more than the largest 32-bit int, so the value cannot fit an int property.
    QTest::newRow("too large") << sets({"IndicatorGap=2147483648"}) << "IndicatorGap";
    QTest::newRow("negative colour") << sets({"BackColor=-1"}) << "BackColor";
    QTest::newRow("unreadable image")
        << sets({"ForeMaterial=/nonexistent/texture.png"}) << "ForeMaterial";
    QTest::newRow("material is a FIFO") << sets({"BackMaterial=FIFO"}) << "BackMaterial";
    QTest::newRow("material is a folder") << sets({"ForeMaterial=/"}) << "ForeMaterial";
    QTest::newRow("no equals sign") << sets({"SignNumber"}) << "SignNumber";
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << "frobnicate";
    // Zero, negative, non-numeric and infinite scales are refused by name; 1e-9 parses as a number
    // but rounds to zero at 1/65536.
    QTest::newRow("scale of zero") << QStringList{"--scale", "0"} << "--scale";
    QTest::newRow("negative scale") << QStringList{"--scale", "-2"} << "--scale";
    QTest::newRow("scale not a number") << QStringList{"--scale", "2x"} << "--scale";
    QTest::newRow("infinite scale") << QStringList{"--scale", "inf"} << "--scale";
    // Here the message must also repeat the value, as "--scale 40".
    QTest::newRow("scale too large to draw") << QStringList{"--scale", "40"} << "--scale 40";
    QTest::newRow("scale too large for a widget") << QStringList{"--scale", "32768"} << "--scale";
    QTest::newRow("scale too large for an integer") << QStringList{"--scale", "1e300"} << "--scale";
    QTest::newRow("scale that rounds to nothing") << QStringList{"--scale", "1e-9"} << "--scale";
    QTest::newRow("drawing that repeats elements")
        << sets({"BackMaterial=use.svg"}) << "BackMaterial";
    QTest::newRow("drawing that reads a file")
        << sets({"ForeMaterial=image.svg"}) << "ForeMaterial";
    QTest::newRow("compressed drawing") << sets({"BackMaterial=packed.svgz"}) << "BackMaterial";
    // circles.svg holds 1000 faint circles; at 1920 x 1080 it is refused, while large.svg, with 10
    // circles, draws in largeMaterialsLandAsDrawn.
    QTest::newRow("drawing too costly for the display")
        << sets({"BackMaterial=circles.svg", "IndicatorWidth=1920", "IndicatorHeight=1080"})
        << "BackMaterial";
    QTest::newRow("progressive JPEG too large to decode")
        << sets({"BackMaterial=progressive6000.jpg"}) << "BackMaterial";
    QTest::newRow("JPEG of too many pixels") << sets({"ForeMaterial=huge.jpg"}) << "ForeMaterial";
}

// The materials the refusals above name, made once.
void tst_RenderCommand::writeRefusedMaterials()
{
    // huge.jpg is written last, so finding it means every earlier file was written; a row that
    // failed midway leaves it missing, and the next row starts over.
    if (QFile::exists(path("huge.jpg")))
        return;
    // The 600-pixel drawing with 1000 circles serves as circles.svg and as the body of
    // packed.svgz.
    const QByteArray circles = drawing(600, 1000);
    QVERIFY(writeFile(path("circles.svg"), circles));
    QVERIFY(writeFile(path("use.svg"),
                      drawing(60, 1,
                              "<g id='a'/><use xmlns:xlink='http://www.w3.org/1999/xlink' "
                              "xlink:href='#a'/>")));
    // The image element names a file outside the drawing, /dev/zero, and the row using image.svg
    // expects a refusal.
    QVERIFY(writeFile(path("image.svg"), drawing(60, 1, "<image href='/dev/zero'/>")));
    // packed.svgz is the plain drawing with four bytes in front and the .svgz name; its row
    // expects a refusal.
    QVERIFY(writeFile(path("packed.svgz"), QByteArray("\x1f\x8b\x08\x00", 4) + circles));
    QVERIFY(writeJpeg(path("progressive6000.jpg"), 6000, 6000, true));
    // A small JPEG whose frame header says 20000 x 20000.
    QVERIFY(writeJpeg(path("huge.jpg"), 16, 16, false));
    QFile jpeg(path("huge.jpg"));
    QVERIFY(jpeg.open(QIODevice::ReadWrite));
    QByteArray bytes = jpeg.readAll();
    const qsizetype frame = bytes.indexOf("\xff\xc0");
    // indexOf gives -1 when the marker is missing, which fails the check here.
    QVERIFY(frame > 0);
    // After the frame marker come a two-byte length and a one-byte precision, so bytes 5 and 6
    // hold the height and bytes 7 and 8 the width, high byte first; 20000 is 0x4E20, split into
    // 0x4E and 0x20.
    bytes[frame + 5] = char(20000 >> 8);
    bytes[frame + 6] = char(20000 & 0xff);
    bytes[frame + 7] = char(20000 >> 8);
    bytes[frame + 8] = char(20000 & 0xff);
    // The file keeps its length, so writing over it from offset 0 replaces it whole.
    QVERIFY(jpeg.seek(0) && jpeg.write(bytes) == bytes.size());
}

QStringList tst_RenderCommand::withMaterialPaths(QStringList arguments)
{
    // Nothing ever writes to it: reading it would wait for ever.
    const QString fifo = path("material.fifo");
    // A FIFO left by an earlier row is reused; if mkfifo fails otherwise, the row fails.
    if (!QFile::exists(fifo) && ::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        QTest::qFail("cannot make a FIFO", __FILE__, __LINE__);
    // Only the "=FIFO" text is replaced, so BackMaterial=FIFO becomes BackMaterial= followed by
    // the FIFO's path.
    arguments.replaceInStrings(QStringLiteral("=FIFO"), QLatin1Char('=') + fifo);
    // The materials are made before the loop so that the existence check below finds them.
    writeRefusedMaterials();
    // Arguments whose value names a file in dir, such as BackMaterial=use.svg, get that file's
    // full path; "--set", option names and values not found in dir stay as written.
    for (QString &argument : arguments) {
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        if (equals > 0 && QFile::exists(path(qPrintable(argument.mid(equals + 1)))))
            argument = argument.left(equals + 1) + path(qPrintable(argument.mid(equals + 1)));
    }
    return arguments;
}

void tst_RenderCommand::badInputWritesNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const QString output = path("bad.png");
    // Removing the output first lets the last check prove that this run wrote nothing.
    QFile::remove(output);
    arguments = withMaterialPaths(arguments);
    // A row whose setup failed ends here without running the program.
    if (QTest::currentTestFailed())
        return;
    const ProgramRun run = render(arguments << "-o" << output);
    // Exit code 2 marks a refusal, and the message must be a single line that names the culprit.
    QCOMPARE(run.exitCode, 2);
    const QByteArrayList messages = ownLines(run.err, "horvane-render");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(named.toUtf8()), messages.first().constData());
    QVERIFY(!QFile::exists(output));
}

void tst_RenderCommand::refusalsSayWhatIsWrong_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("ending"); // of the one message
    // The endings quote the display's unscaled size, 172 x 36.
    QTest::newRow("scale too small to draw")
        << QStringList{"--scale", "0.00001"}
        << QByteArray(": the display (172 x 36) is less than a pixel wide or high at --scale "
                      "0.00001");
    // 1e-9 * 65536 is about 0.00007 and rounds to 0; 0.00001 * 65536 is about 0.66 and rounds to
    // 1/65536, which still leaves 172 x 36 under a pixel.
    QTest::newRow("scale that rounds to nothing")
        << QStringList{"--scale", "1e-9"}
        << QByteArray(": the display (172 x 36) is less than a pixel wide or high at --scale 1e-9");
    // 0.01 keeps a width of 1.72 but a height of only 0.36, less than a row.
    QTest::newRow("scale leaving no row")
        << QStringList{"--scale", "0.01"}
        << QByteArray(": the display (172 x 36) is less than a pixel wide or high at --scale 0.01");
    QTest::newRow("scale too large to draw")
        << QStringList{"--scale", "40"}
        << QByteArray(": the display is too large to draw at --scale 40 (172 x 36)");
    // Only the ending is fixed; the number of megabytes that comes before it is not checked.
    QTest::newRow("progressive JPEG too large to decode")
        << sets({"BackMaterial=progressive6000.jpg"})
        << QByteArray(" MB to decode, more than the 32 MB allowed");
}

void tst_RenderCommand::refusalsSayWhatIsWrong()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, ending);
    arguments = withMaterialPaths(arguments);
    if (QTest::currentTestFailed())
        return;
    const ProgramRun run = render(arguments << "-o" << path("refused.png"));
    QCOMPARE(run.exitCode, 2);
    const QByteArrayList messages = ownLines(run.err, "horvane-render");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().endsWith(ending), messages.first().constData());
}

void tst_RenderCommand::dumpOntoThePictureIsRefused_data()
{
    // The setUp words are tested with contains(): "file" makes x holding "old", "link" adds a
    // symbolic link to x, and "hard" adds a second hard link.
    QTest::addColumn<QString>("setUp"); // what the folder <d> holds besides sub/ and alias/
    QTest::addColumn<QString>("dump");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<bool>("refused");
    QTest::newRow("one path") << ""
                              << "<d>/x"
                              << "<d>/x" << true;
    QTest::newRow("one path to a file") << "file"
                                        << "<d>/x"
                                        << "<d>/x" << true;
    QTest::newRow("dot spelling") << ""
                                  << "<d>/./x"
                                  << "<d>/x" << true;
    QTest::newRow("dot spelling of a file") << "file"
                                            << "<d>/./x"
                                            << "<d>/x" << true;
    QTest::newRow("parent spelling of a file") << "file"
                                               << "<d>/sub/../x"
                                               << "<d>/x" << true;
    QTest::newRow("through a linked folder") << ""
                                             << "<d>/alias/x"
                                             << "<d>/x" << true;
    QTest::newRow("symbolic link to the file") << "file link"
                                               << "<d>/link"
                                               << "<d>/x" << true;
    QTest::newRow("second name of the file") << "file hard"
                                             << "<d>/hard"
                                             << "<d>/x" << true;
    // x.json and x are different files, and /dev/null written twice loses nothing, so both of
    // these runs succeed.
    QTest::newRow("two files") << "file"
                               << "<d>/x.json"
                               << "<d>/x" << false;
    // Written in turn; nothing is replaced.
    QTest::newRow("one device") << ""
                                << "/dev/null"
                                << "/dev/null" << false;
}

// The picture and the dump would replace each other: one or the other lost.
void tst_RenderCommand::dumpOntoThePictureIsRefused()
{
    QFETCH(QString, setUp);
    QFETCH(QString, dump);
    QFETCH(QString, picture);
    QFETCH(bool, refused);
    // Each row gets its own folder under dir, so links and files from one row never reach the
    // next.
    const QTemporaryDir folder(path("same-XXXXXX"));
    QVERIFY(folder.isValid());
    const QString x = folder.filePath("x");
    QVERIFY(QDir().mkpath(folder.filePath("sub")));
    // alias is a symbolic link to the folder itself, so <d>/alias/x names x.
    QVERIFY(QFile::link(folder.path(), folder.filePath("alias")));
    if (setUp.contains("file"))
        QVERIFY(writeFile(x, "old"));
    if (setUp.contains("link"))
        QVERIFY(QFile::link(x, folder.filePath("link")));
    if (setUp.contains("hard"))
        QVERIFY(::link(QFile::encodeName(x).constData(),
                       QFile::encodeName(folder.filePath("hard")).constData())
                == 0);
    // The <d> in the row's paths becomes this row's folder.
    dump.replace("<d>", folder.path());
    picture.replace("<d>", folder.path());
    const QDir::Filters everything =
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    // On refusal this listing must match the one taken afterwards, so no temporary file is left
    // behind.
    const QStringList before = QDir(folder.path()).entryList(everything);

    const ProgramRun run = render({"--dump", dump, "-o", picture});
    const QByteArrayList messages = ownLines(run.err, "horvane-render");
    if (!refused) {
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(messages, QByteArrayList());
        return;
    }
    QCOMPARE(run.exitCode, 2);
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains("name the same file"), messages.first().constData());
    QCOMPARE(QDir(folder.path()).entryList(everything), before);
    // A refused run leaves x as it was: "old" where the row made it, and otherwise the empty
    // contents expected when there is no file.
    QCOMPARE(contentsOf(x), QByteArray(setUp.contains("file") ? "old" : ""));
}

void tst_RenderCommand::hostileMaterialsAreDrawnOrRefused_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("drawable");
    // The rows come from the shared list of hostile files, written into dir; drawable says which
    // must be drawn and which refused.
    const QList<HostileMaterial> family = writeHostileMaterials(dir.path());
    QVERIFY(!family.isEmpty());
    for (const HostileMaterial &material : family)
        QTest::newRow(material.name) << material.fileName << material.drawable;
}

// Small files that describe costly work: each is drawn, or refused on one
// line before any of that work is done.
void tst_RenderCommand::hostileMaterialsAreDrawnOrRefused()
{
    QFETCH(QString, file);
    QFETCH(bool, drawable);
    const QString output = path("hostile.png");
    QFile::remove(output);
    const ProgramRun run = render({"--set", "BackMaterial=" + file, "-o", output});
    const QByteArrayList messages = ownLines(run.err, "horvane-render");
    if (drawable) {
        QVERIFY2(run.exitCode == 0, run.err.constData());
        QVERIFY(messages.isEmpty());
        // The stroke shows: red where the background was plain.
        const QImage picture(output);
        QVERIFY(!picture.isNull());
        // Row 4 crosses the background; any pixel there with red above 200 and green under 60
        // counts as the stroke.
        bool red = false;
        for (int x = 0; x < picture.width() && !red; ++x)
            red = qRed(picture.pixel(x, 4)) > 200 && qGreen(picture.pixel(x, 4)) < 60;
        QVERIFY(red);
    } else {
        QCOMPARE(run.exitCode, 2);
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains("BackMaterial"), messages.first().constData());
        // A refused file writes no picture, and the output was removed before the run.
        QVERIFY(!QFile::exists(output));
    }
}

void tst_RenderCommand::helpListsEveryProperty()
{
    const ProgramRun run = render({"--help"});
    QCOMPARE(run.exitCode, 0);
    // Each property name must appear somewhere in the help text.
    for (const char *name :
         {"ColorScheme",     "SignNumber",     "IndicatorWidth",     "IndicatorHeight",
          "IndicatorAngle",  "IndicatorGap",   "Indicatorstring",    "IndicatorKind",
          "InnerBevel",      "OuterBevel",     "InnerBevelWidth",    "OuterBevelWidth",
          "BevelColor",      "BackColor",      "NumberForeColor",    "NumberForeColor1",
          "NumberBackColor", "IndicatorStyle", "MouseAction",        "TransparentMode",
          "BackMaterial",    "ForeMaterial",   "MaterialShadowMode", "MaterialMode",
          "ForeMaterialMode"})
        QVERIFY2(run.out.contains(name), name);
    // For each enumeration type, its names in EnumNames row order, joined with " | ", must appear
    // as one string, so the help lists every value in that order.
    forEachEnumeration([&run](auto value) {
        QByteArrayList names;
        for (const auto &row : EnumNames<decltype(value)>::rows)
            names << row.name;
        QVERIFY2(run.out.contains(names.join(" | ")), names.join(" | ").constData());
    });
    QVERIFY(run.out.contains("--scale <N>"));
}

// The manual page gives each enumerated property the values the help gives.
void tst_RenderCommand::manualListsTheValuesHelpLists()
{
    const ProgramRun run = render({"--help"});
    QCOMPARE(run.exitCode, 0);
    const QString manual = QString::fromUtf8(contentsOf(QStringLiteral(HORVANE_RENDER_MANUAL)));
    QVERIFY(!manual.isEmpty());
    // A help line is two spaces, a property, spaces, "= " and at least two values separated by " |
    // ", as in "  Name = a | b | c".
    static const QRegularExpression helpLine(QStringLiteral("^  (\\w+) += (\\w+( \\| \\w+)+)$"),
                                             QRegularExpression::MultilineOption);
    int enumerated = 0;
    // enumerated counts the matched help lines, one for each enumerated property.
    for (auto line = helpLine.globalMatch(QString::fromUtf8(run.out)); line.hasNext();
         ++enumerated) {
        const QRegularExpressionMatch property = line.next();
        QString values = property.captured(2);
        // Values "a | b" become a \" | \" b, so the manual must contain ".B Name" followed by ".BR
        // a \" | \" b" on the next line.
        values.replace(QLatin1String(" | "), QLatin1String(" \" | \" "));
        const QString entry = QStringLiteral(".B %1\n.BR %2\n").arg(property.captured(1), values);
        QVERIFY2(manual.contains(entry), qPrintable(entry));
    }
    // Each enumeration is some property's.
    QVERIFY(enumerated >= int(std::tuple_size_v<IndicatorEnums>));
}

void tst_RenderCommand::versionNeedsNothingElse()
{
    // No output file, no properties: the version alone, and nothing written.
    const ProgramRun run = render({"--version"});
    QCOMPARE(run.exitCode, 0);
    // The output must be exactly one line naming the program and HORVANE_VERSION.
    QCOMPARE(run.out, QByteArray("horvane-render " HORVANE_VERSION "\n"));
    QCOMPARE(ownLines(run.err, "horvane-render"), QByteArrayList());
}

void tst_RenderCommand::failedWriteIsAnError_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("named");
    // Each row's message must name the path that could not be written.
    QTest::newRow("picture to a full device") << QStringList{"-o", fullDevice} << fullDevice;
    QTest::newRow("dump to a full device")
        << QStringList{"--dump", fullDevice, "-o", path("dumped.png")} << fullDevice;
    QTest::newRow("picture into a missing folder")
        << QStringList{"-o", path("missing/out.png")} << path("missing/out.png");
    QTest::newRow("picture onto a folder") << QStringList{"-o", dir.path()} << dir.path();
}

void tst_RenderCommand::failedWriteIsAnError()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, named);
    const ProgramRun run = render(arguments);
    QCOMPARE(run.exitCode, 2);
    const QByteArrayList messages = ownLines(run.err, "horvane-render");
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().contains(named.toUtf8()), messages.first().constData());
    // For the full device, the path must still not be a regular file afterwards, so the program
    // did not put a file in the device's place.
    if (named == fullDevice)
        QVERIFY2(!QFileInfo(fullDevice).isFile(), "the device was replaced by a file");
}

void tst_RenderCommand::fullDiskKeepsTheOldFiles()
{
    const QString volume = path("volume");
    QVERIFY(QDir().mkpath(volume));
    const QByteArray where = QFile::encodeName(volume);
    // A 256 KiB tmpfs fills quickly; mounting it needs privileges, and a runner without them skips
    // rather than fails.
    if (::mount("tmpfs", where.constData(), "tmpfs", 0, "size=256k") != 0) {
        if (errno == EPERM)
            QSKIP("mounting a small tmpfs needs CAP_SYS_ADMIN, which this runner lacks");
        QFAIL(std::strerror(errno));
    }
    // The guard detaches the mount however the test ends, including the early returns of failed
    // checks.
    const auto unmount = qScopeGuard([&where] { ::umount2(where.constData(), MNT_DETACH); });

    const QString picture = volume + QLatin1String("/clock.png");
    const QString dump = volume + QLatin1String("/clock.json");
    // This first render succeeds and leaves the old files whose bytes the failed run must keep.
    QCOMPARE(render({"--dump", dump, "-o", picture}).exitCode, 0);
    const QByteArray oldPicture = contentsOf(picture);
    const QByteArray oldDump = contentsOf(dump);
    QVERIFY(!oldPicture.isEmpty() && !oldDump.isEmpty());
    // Fills the volume to the last block.
    {
        QFile filler(volume + QLatin1String("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // Unbuffered 4096-byte writes go on until one comes up short, which happens once the
        // volume has no room left.
        while (filler.write(block) == block.size()) {
        }
    }

    // A different text and kind make the new files differ from the old ones, so unchanged bytes
    // show that nothing was written over them.
    const ProgramRun run = render(sets({"Indicatorstring=88:88", "IndicatorKind=ik5x7matrix"})
                                  << "--dump" << dump << "-o" << picture);
    QCOMPARE(run.exitCode, 2);
    const QByteArrayList messages = ownLines(run.err, "horvane-render");
    QCOMPARE(messages.size(), 1);
    // The single message must name the picture's path.
    QVERIFY2(messages.first().contains(QFile::encodeName(picture)), messages.first().constData());
    QCOMPARE(contentsOf(picture), oldPicture);
    QCOMPARE(contentsOf(dump), oldDump);
    // The sorted listing must hold exactly the two old files and the filler, so nothing partly
    // written was left behind.
    QCOMPARE(QDir(volume).entryList(QDir::Files | QDir::Hidden),
             QStringList({"clock.json", "clock.png", "filler"}));
}

void tst_RenderCommand::failedDumpKeepsThePicture_data()
{
    QTest::addColumn<QString>("dump");
    QTest::newRow("dump into a missing folder") << path("missing/clock.json");
    QTest::newRow("dump onto a folder") << dir.path();
    QTest::newRow("dump to a full device") << fullDevice;
}

// The picture is replaced only when the dump can be written too.
void tst_RenderCommand::failedDumpKeepsThePicture()
{
    QFETCH(QString, dump);
    const QString picture = path("kept.png");
    // This first run writes kept.png; its bytes and the folder's file list are the baseline.
    QCOMPARE(render({"-o", picture}).exitCode, 0);
    const QByteArray oldPicture = contentsOf(picture);
    const QStringList before = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Only the dump path is unwritable in each row; the picture path is the one written before.
    const ProgramRun run =
        render(sets({"Indicatorstring=88:88"}) << "--dump" << dump << "-o" << picture);
    QCOMPARE(run.exitCode, 2);
    const QByteArrayList messages = ownLines(run.err, "horvane-render");
    QCOMPARE(messages.size(), 1);
    // The message names the dump path, and the picture and the listing must still match the
    // baseline.
    QVERIFY2(messages.first().contains(QFile::encodeName(dump)), messages.first().constData());
    QCOMPARE(contentsOf(picture), oldPicture);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), before);
}

// Runs the tests under a QCoreApplication, since no window is shown.
QTEST_GUILESS_MAIN(tst_RenderCommand)
#include "tst_rendercommand.moc"
