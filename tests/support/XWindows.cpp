// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
#include "XWindows.h"

#include "XSession.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <optional>

namespace {

// Formats ids, pids and coordinates in decimal for the tools' arguments, so window 0x400001 is
// passed as 4194305.
QString number(qint64 value)
{
    return QString::number(value);
}

// Finds the first integer after the label, allowing spaces and a minus sign between them: for the
// line "Absolute upper-left X:  -12" and that label it gives -12. No match means the tool's text
// lacked the line, and the caller treats the whole answer as unknown.
std::optional<int> field(const QByteArray &text, const char *label)
{
    const QRegularExpression pattern(QStringLiteral("%1\\s*(-?\\d+)").arg(QLatin1String(label)));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

} // namespace

QList<WindowId> XWindows::ofProcess(qint64 pid, bool viewableOnly) const
{
    QStringList arguments = {QStringLiteral("search")};
    if (viewableOnly)
        arguments << QStringLiteral("--onlyvisible");
    arguments << QStringLiteral("--pid") << number(pid);
    // xdotool ends with 1 when nothing matched: that is an empty list.
    const auto answer = FSession.run(QStringLiteral("xdotool"), arguments);
    QList<WindowId> windows;
    if (!answer)
        return windows;
    // xdotool prints one decimal id per line; the final newline leaves an empty piece, which fails
    // toUInt and is skipped along with any other line that is not a number.
    for (const QByteArray &line : answer->split('\n')) {
        bool ok = false;
        const WindowId id = line.trimmed().toUInt(&ok);
        if (ok)
            windows << id;
    }
    return windows;
}

WindowState XWindows::state(WindowId window) const
{
    const auto answer =
        FSession.run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), number(window)});
    if (!answer)
        return {};
    const auto x = field(*answer, "Absolute upper-left X:");
    const auto y = field(*answer, "Absolute upper-left Y:");
    const auto width = field(*answer, "Width:");
    const auto height = field(*answer, "Height:");
    // If any of the four numbers is missing, the whole answer is unknown (null rect, not viewable)
    // rather than partly filled.
    if (!x || !y || !width || !height)
        return {};
    // Viewability comes from the Map State line, so a window that is mapped under an unmapped
    // parent reads as IsUnviewable and hence as not viewable.
    return WindowState{QRect(*x, *y, *width, *height), answer->contains("Map State: IsViewable")};
}

QRect XWindows::frame(WindowId window) const
{
    // A window whose state is unknown gives a null rect, and that is returned below without any
    // frame.
    const QRect inside = state(window).geometry;
    // xprop prints the extents after "= " in the order left, right, top, bottom, which is the
    // order of the four captures.
    const QRegularExpression pattern(QStringLiteral("= (\\d+), (\\d+), (\\d+), (\\d+)"));
    const QRegularExpressionMatch extents =
        pattern.match(QString::fromLatin1(property(window, QStringLiteral("_NET_FRAME_EXTENTS"))));
    // Otherwise the rect grows by each extent: inside (100, 50, 400 x 300) with extents 2, 2, 30,
    // 2 becomes (98, 20, 404 x 332).
    if (inside.isNull() || !extents.hasMatch())
        return inside;
    // left, right, top, bottom
    return inside.adjusted(-extents.captured(1).toInt(), -extents.captured(3).toInt(),
                           extents.captured(2).toInt(), extents.captured(4).toInt());
}

WindowId XWindows::activeWindow() const
{
    const auto answer =
        FSession.run(QStringLiteral("xdotool"), {QStringLiteral("getactivewindow")});
    // A failed run gives 0, and so does output that toUInt cannot read, since it returns 0 on
    // failure.
    return answer ? answer->trimmed().toUInt() : 0;
}

QList<WindowId> XWindows::stackingOrder() const
{
    QList<WindowId> order;
    const auto answer =
        FSession.run(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("-notype"),
                                               QStringLiteral("_NET_CLIENT_LIST_STACKING")});
    if (!answer)
        return order;
    // The property lists the ids in hexadecimal; each 0x token is one window, kept in xprop's
    // bottom-to-top order.
    const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    for (const auto &match : id.globalMatch(QString::fromLatin1(*answer)))
        order << match.captured().toUInt(nullptr, 16);
    return order;
}

WindowId XWindows::focusWindow() const
{
    const auto answer = FSession.run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
    return answer ? answer->trimmed().toUInt() : 0;
}

QList<WindowId> XWindows::ancestors(WindowId window) const
{
    // xwininfo -tree names the root and the parent of the window asked about; both lines must be
    // present or the walk stops.
    const QRegularExpression rootPattern(QStringLiteral("Root window id: (0x[0-9a-fA-F]+)"));
    const QRegularExpression parentPattern(QStringLiteral("Parent window id: (0x[0-9a-fA-F]+)"));
    QList<WindowId> chain;
    WindowId current = window;
    // X trees are shallow; the bound only guards against a tool gone wrong.
    for (int depth = 0; depth < 16; ++depth) {
        const auto answer =
            FSession.run(QStringLiteral("xwininfo"),
                         {QStringLiteral("-tree"), QStringLiteral("-id"), number(current)});
        if (!answer)
            break;
        const QString text = QString::fromLatin1(*answer);
        const QRegularExpressionMatch root = rootPattern.match(text);
        const QRegularExpressionMatch parent = parentPattern.match(text);
        if (!root.hasMatch() || !parent.hasMatch())
            break;
        const WindowId parentId = parent.captured(1).toUInt(nullptr, 16);
        // The root's own parent reads as 0x0, so a walk begun at the root returns an empty chain.
        if (parentId == 0)
            break;
        chain << parentId;
        // The root is included as the last entry and ends the walk, so a window directly under the
        // root gives a chain of just the root.
        if (parentId == root.captured(1).toUInt(nullptr, 16))
            break;
        // Each step asks about the parent just found, which keeps the chain ordered nearest first.
        current = parentId;
    }
    return chain;
}

QByteArray XWindows::property(WindowId window, const QString &name) const
{
    // A failed run gives an empty array, so callers such as frame() cannot tell failure from a
    // property that prints nothing.
    return FSession.run(QStringLiteral("xprop"), {QStringLiteral("-id"), number(window), name})
        .value_or(QByteArray());
}

QImage XWindows::grab(WindowId window) const
{
    // The temporary folder and the file in it are removed when grab returns; the QImage is read
    // from the file before that.
    QTemporaryDir folder;
    if (!folder.isValid())
        return {};
    const QString file = folder.filePath(QStringLiteral("window.png"));
    // The "png:" prefix gives import the output format independently of the file name; a failed
    // run leaves a null image.
    if (!FSession.run(QStringLiteral("import"),
                      {QStringLiteral("-window"), number(window), QStringLiteral("png:") + file}))
        return {};
    // Converting to RGB32 drops any alpha, so the pixels compare as opaque colours.
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

bool XWindows::click(WindowId window, QPoint at, int button) const
{
    // --window makes the coordinates relative to the window, and --sync waits until the pointer
    // has arrived before the click is sent. True means only that xdotool exited successfully.
    return FSession
        .run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                         QStringLiteral("--window"), number(window), number(at.x()),
                                         number(at.y()), QStringLiteral("click"), number(button)})
        .has_value();
}

bool XWindows::doubleClick(WindowId window, QPoint at) const
{
    // Two clicks of button 1, 80 ms apart, after the same synchronised move into the window as
    // click() makes.
    return FSession
        .run(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QStringLiteral("--sync"), QStringLiteral("--window"),
              number(window), number(at.x()), number(at.y()), QStringLiteral("click"),
              QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
              QStringLiteral("80"), QStringLiteral("1")})
        .has_value();
}

bool XWindows::activate(WindowId window) const
{
    // --sync makes xdotool wait until the window is active, so a check made right after sees the
    // result.
    return FSession
        .run(QStringLiteral("xdotool"),
             {QStringLiteral("windowactivate"), QStringLiteral("--sync"), number(window)})
        .has_value();
}

bool XWindows::minimize(WindowId window) const
{
    return FSession
        .run(QStringLiteral("xdotool"),
             {QStringLiteral("windowminimize"), QStringLiteral("--sync"), number(window)})
        .has_value();
}

bool XWindows::drag(WindowId window, QPoint from, QPoint offset) const
{
    // The whole drag is one xdotool command chain, so press, moves and release run in one process
    // without the gaps of starting the tool again.
    constexpr int kSteps = 10;
    QStringList arguments = {QStringLiteral("mousemove"),
                             QStringLiteral("--sync"),
                             QStringLiteral("--window"),
                             number(window),
                             number(from.x()),
                             number(from.y()),
                             QStringLiteral("mousedown"),
                             QStringLiteral("1"),
                             QStringLiteral("sleep"),
                             QStringLiteral("0.2")};
    // moved holds where the previous step ended, so each relative move is the new rounded target
    // minus that, and the steps add up to offset exactly with no rounding drift.
    QPoint moved;
    for (int step = 1; step <= kSteps; ++step) {
        // QPoint division rounds: for offset (25, 0) the targets run 3, 5, 8, 10, 13 and on to 25,
        // giving moves of 3, 2, 3, 2 and so on.
        const QPoint target = offset * step / kSteps;
        // The "--" stops xdotool from reading a negative delta such as -3 as an option.
        arguments << QStringLiteral("mousemove_relative") << QStringLiteral("--sync")
                  << QStringLiteral("--") << number(target.x() - moved.x())
                  << number(target.y() - moved.y()) << QStringLiteral("sleep")
                  << QStringLiteral("0.03");
        moved = target;
    }
    // Pauses 0.1 s after the last move before releasing button 1.
    arguments << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
              << QStringLiteral("1");
    return FSession.run(QStringLiteral("xdotool"), arguments).has_value();
}

bool XWindows::keys(const QStringList &names) const
{
    // Each name is one xdotool key argument, sent with 40 ms between keys; a chord such as
    // "ctrl+a" is a single name.
    return FSession
        .run(QStringLiteral("xdotool"),
             QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")}
                 + names)
        .has_value();
}

std::optional<QPoint> XWindows::pointer() const
{
    // --shell prints lines such as X=640 and Y=480, among others that are ignored here.
    const auto answer = FSession.run(
        QStringLiteral("xdotool"), {QStringLiteral("getmouselocation"), QStringLiteral("--shell")});
    if (!answer)
        return std::nullopt;
    // A coordinate whose line is missing stays 0.
    QPoint at;
    for (const QByteArray &line : answer->split('\n')) {
        if (line.startsWith("X="))
            at.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            at.setY(line.mid(2).toInt());
    }
    return at;
}

bool XWindows::movePointer(QPoint screenPoint) const
{
    // --sync waits for the pointer to move, which it never does when it is
    // already there.
    if (pointer() == screenPoint)
        return true;
    // A pointer that cannot be read compares unequal to any point, so the move is still tried.
    return FSession
        .run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("--sync"),
                                         number(screenPoint.x()), number(screenPoint.y())})
        .has_value();
}
