// SPDX-FileCopyrightText: 2026 Horvane developers
// SPDX-License-Identifier: MIT
// Starts a program and watches the X screen until its window first shows
// a given colour in a given area; prints the milliseconds from the start.
//
//   first_frame --size WxH --area X,Y,W,H --colour RRGGBB --share PERCENT
//               [--timeout MS] -- PROGRAM [ARGUMENTS...]
//
// The window is the program's viewable client window of the given size
// (matched by _NET_WM_PID among the window manager's clients); the area is
// in its coordinates. The screen is read every 5 ms, as a user would see
// it, until at least PERCENT of the area's pixels have the colour. The
// program is then ended (SIGTERM). Exit code 0 with the time on standard
// output; 1 on a timeout or an early end of the program; 2 on bad usage.
#include <xcb/xcb.h>

#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The 5 ms poll interval, in nanoseconds, as nanosleep's tv_nsec takes it; it must stay below one
// second.
constexpr long kPollNanoseconds = 5'000'000;

// Required fields start at zero, so the final check in parseOptions rejects them if they are left
// unset. The timeout defaults to 10 s.
struct Options {
    int width = 0;
    int height = 0;
    int areaX = 0;
    int areaY = 0;
    int areaWidth = 0;
    int areaHeight = 0;
    uint32_t colour = 0;
    int sharePercent = 0;
    int timeoutMs = 10000;
    // Points into argv just after "--". argv[argc] is null by the C rules, so this list is
    // null-terminated, as execvp requires.
    char **command = nullptr;
};

// XCB returns its replies in malloc'ed memory for the caller to free. This ties each reply to
// std::free, and a null reply stays null.
template<typename T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template<typename T>
Reply<T> own(T *reply)
{
    return Reply<T>(reply, &std::free);
}

double nowMs()
{
    // CLOCK_MONOTONIC, so changes to the wall clock do not alter measured intervals. The result is
    // in milliseconds with a fraction.
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

bool parseOptions(int argc, char **argv, Options *options)
{
    // Each option takes the next argument as its value. "--" stops parsing, and everything after
    // it is the command.
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--") {
            if (i + 1 >= argc)
                return false;
            options->command = argv + i + 1;
            break;
        }
        // An option given without a value fails the parse.
        if (i + 1 >= argc)
            return false;
        const char *value = argv[++i];
        int parsed = 0;
        // Unknown option names leave parsed at 0, so they fail.
        if (name == "--size")
            parsed = std::sscanf(value, "%dx%d", &options->width, &options->height) == 2;
        else if (name == "--area")
            parsed = std::sscanf(value, "%d,%d,%d,%d", &options->areaX, &options->areaY,
                                 &options->areaWidth, &options->areaHeight)
                     == 4;
        else if (name == "--colour")
            parsed = std::sscanf(value, "%x", &options->colour) == 1;
        else if (name == "--share")
            parsed = std::sscanf(value, "%d", &options->sharePercent) == 1;
        else if (name == "--timeout")
            parsed = std::sscanf(value, "%d", &options->timeoutMs) == 1;
        if (!parsed)
            return false;
    }
    // Required: a command, a positive size and area size, a share from 1 to 100, and a positive
    // timeout. The area's offset may be any value, negative included.
    return options->command && options->width > 0 && options->height > 0 && options->areaWidth > 0
           && options->areaHeight > 0 && options->sharePercent > 0 && options->sharePercent <= 100
           && options->timeoutMs > 0;
}

xcb_atom_t atom(xcb_connection_t *connection, const char *name)
{
    // only_if_exists is 0, so the server creates the atom if needed. A failed request gives
    // XCB_ATOM_NONE.
    const auto reply = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

std::vector<xcb_window_t> windowList(xcb_connection_t *connection, xcb_window_t window,
                                     xcb_atom_t property, xcb_atom_t type)
{
    // long_length counts 4-byte units, so up to 4096 values are read. A missing property, or one
    // with another format or type, yields an empty list.
    const auto reply = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, property, type, 0, 4096), nullptr));
    if (!reply || reply->format != 32 || reply->type != type)
        return {};
    const auto *values = static_cast<const uint32_t *>(xcb_get_property_value(reply.get()));
    // For format 32, the byte length divided by 4 is the number of values.
    return std::vector<xcb_window_t>(values,
                                     values + xcb_get_property_value_length(reply.get()) / 4);
}

class Screen
{
public:
    Screen(xcb_connection_t *connection, pid_t program, const Options &options)
        : FConnection(connection), FProgram(program), FOptions(options)
    {
        // Uses the first screen's root, where the window manager publishes _NET_CLIENT_LIST.
        // _NET_WM_PID names the process that owns each client.
        FRoot = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        FClientList = atom(connection, "_NET_CLIENT_LIST");
        FPid = atom(connection, "_NET_WM_PID");
    }

    // Lets main choose its timeout message.
    bool windowFound() const { return FWindow != XCB_NONE; }

    // True once the program's window shows the colour over the share asked for.
    bool showsColour()
    {
        // The window is searched for on each poll until it is found. After that it is kept and not
        // looked up again.
        if (FWindow == XCB_NONE)
            FWindow = findWindow();
        if (FWindow == XCB_NONE)
            return false;
        // The image is read from the root, so the window's position must be in root coordinates.
        // What is read is the screen as shown, including anything covering the window.
        const auto place = own(xcb_translate_coordinates_reply(
            FConnection, xcb_translate_coordinates(FConnection, FWindow, FRoot, 0, 0), nullptr));
        if (!place)
            return false;
        // The area's offset is added to the window's root position; a window at (100, 50) with the
        // area at 10,5 reads from (110, 55). The plane mask ~0u takes every plane.
        const auto image = own(xcb_get_image_reply(
            FConnection,
            xcb_get_image(FConnection, XCB_IMAGE_FORMAT_Z_PIXMAP, FRoot,
                          int16_t(place->dst_x + FOptions.areaX),
                          int16_t(place->dst_y + FOptions.areaY), uint16_t(FOptions.areaWidth),
                          uint16_t(FOptions.areaHeight), ~0u),
            nullptr));
        // 24-bit depth in 32-bit pixels: 0x00RRGGBB read as native words.
        if (!image || image->depth != 24
            || xcb_get_image_data_length(image.get())
                   < FOptions.areaWidth * FOptions.areaHeight * 4)
            return false;
        const uint8_t *data = xcb_get_image_data(image.get());
        const int pixels = FOptions.areaWidth * FOptions.areaHeight;
        int matching = 0;
        for (int i = 0; i < pixels; ++i) {
            uint32_t pixel = 0;
            // memcpy reads each pixel without assuming the data is aligned.
            std::memcpy(&pixel, data + 4 * i, 4);
            // Only the low 24 bits are compared, and they must match the colour exactly.
            matching += (pixel & 0xFFFFFF) == FOptions.colour;
        }
        // Compared in integers with no division. For example, a 30 × 20 area at 50% needs matching
        // × 100 ≥ 50 × 600, that is, at least 300 pixels.
        return matching * 100 >= FOptions.sharePercent * pixels;
    }

private:
    // The program's window, or XCB_NONE while it is not mapped.
    xcb_window_t findWindow()
    {
        for (xcb_window_t client : windowList(FConnection, FRoot, FClientList, XCB_ATOM_WINDOW)) {
            const auto pid = windowList(FConnection, client, FPid, XCB_ATOM_CARDINAL);
            // A client counts only if it has exactly one pid value and that value is the forked
            // child.
            if (pid.size() != 1 || pid_t(pid[0]) != FProgram)
                continue;
            const auto geometry = own(xcb_get_geometry_reply(
                FConnection, xcb_get_geometry(FConnection, client), nullptr));
            const auto attributes = own(xcb_get_window_attributes_reply(
                FConnection, xcb_get_window_attributes(FConnection, client), nullptr));
            // The size must match exactly and the window must be viewable. Another window of the
            // same program with a different size is skipped.
            if (geometry && attributes && geometry->width == FOptions.width
                && geometry->height == FOptions.height
                && attributes->map_state == XCB_MAP_STATE_VIEWABLE)
                return client;
        }
        return XCB_NONE;
    }

    xcb_connection_t *FConnection;
    pid_t FProgram;
    // Holds a reference to main's options, which outlive the Screen.
    const Options &FOptions;
    xcb_window_t FRoot = XCB_NONE;
    xcb_atom_t FClientList = XCB_ATOM_NONE;
    xcb_atom_t FPid = XCB_ATOM_NONE;
    xcb_window_t FWindow = XCB_NONE;
};

void endProgram(pid_t program)
{
    // SIGTERM, then a blocking wait that reaps the child.
    kill(program, SIGTERM);
    waitpid(program, nullptr, 0);
}

} // namespace

int main(int argc, char **argv)
{
    Options options;
    if (!parseOptions(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: %s --size WxH --area X,Y,W,H --colour RRGGBB --share PERCENT "
                     "[--timeout MS] -- PROGRAM [ARGUMENTS...]\n",
                     argv[0]);
        return 2;
    }
    // A null display name uses the DISPLAY environment variable. Failure shows through
    // xcb_connection_has_error, not a null pointer.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "first_frame: cannot connect to the X server\n");
        return 2;
    }

    // The start time is taken before fork, so the result includes process creation and exec.
    const double start = nowMs();
    const pid_t program = fork();
    if (program < 0) {
        std::perror("first_frame: fork");
        return 2;
    }
    if (program == 0) {
        // execvp searches PATH. If it fails, the child exits with 127, which the parent sees as an
        // early end of the program.
        execvp(options.command[0], options.command);
        std::perror("first_frame: exec");
        _exit(127);
    }

    Screen screen(connection, program, options);
    int result = 1;
    // The first poll comes right after fork. Each later one follows a 5 ms sleep, so the reported
    // time is at most about one interval late.
    while (nowMs() - start < options.timeoutMs) {
        if (screen.showsColour()) {
            std::printf("%.1f\n", nowMs() - start);
            result = 0;
            break;
        }
        // WNOHANG reaps an ended child without blocking. This path returns without endProgram,
        // because the child is already gone.
        if (waitpid(program, nullptr, WNOHANG) == program) {
            std::fprintf(stderr, "first_frame: %s ended before showing the colour\n",
                         options.command[0]);
            xcb_disconnect(connection);
            return 1;
        }
        const timespec pause{0, kPollNanoseconds};
        nanosleep(&pause, nullptr);
    }
    // Tells apart the two failures: no window of that size ever mapped, or the window appeared but
    // never reached the share.
    if (result != 0)
        std::fprintf(stderr, "first_frame: %s within %d ms\n",
                     screen.windowFound() ? "the window never showed the colour"
                                          : "no window of that size was mapped",
                     options.timeoutMs);
    // Reached on success and on timeout, so the program is always ended and reaped before exit.
    endProgram(program);
    xcb_disconnect(connection);
    return result;
}
