// Leaving the IDE as a new person does: tamrix-ide starts on an X server of the run's own
// with settings it has never seen, shows its main window with nothing open, and the window
// is closed as a window manager's close button closes it (WM_DELETE_WINDOW). The figure is
// the time from that request to the process's end, as its parent sees it.
#include "tests/support/XvfbServer.h"

#include <benchmark/benchmark.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;

// The IDE as a person starts it, with nothing to open.
std::unique_ptr<TRunningProgram> StartIde(const fs::path& settings)
{
    return std::make_unique<TRunningProgram>(TProgram{TAMRIX_IDE}
                                                 .WithEnvironment("TAMRIX_SETTINGS_DIR", settings.string())
                                                 .WithErrors(TErrorOutput::Discarded));
}

// The process's shown top-level window, found by the process id its windowing library
// puts on it; 0 while there is none.
Window ShownWindowOf(Display* display, pid_t pid)
{
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return 0;
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, left = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format, &items, &left,
                               &data) == Success &&
            data && items == 1 && format == 32 && pid_t(*reinterpret_cast<unsigned long*>(data)) == pid) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, children[i], &attributes) && attributes.map_state == IsViewable)
                found = children[i];
        }
        if (data)
            XFree(data);
    }
    if (children)
        XFree(children);
    return found;
}

void CloseAsWindowManager(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// A window that goes while it is looked at is no failure of the run.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

void CloseWithNothingOpen(benchmark::State& state)
{
    TXvfbServer server;
    if (!server.Running()) {
        state.SkipWithError(("no X server: " + server.Problem()).c_str());
        return;
    }
    std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(server.Display().c_str()), XCloseDisplay);
    if (!display) {
        state.SkipWithError("cannot talk to the X server");
        return;
    }
    XSetErrorHandler(IgnoreError);
    for (auto _ : state) {
        const fs::path settings = fs::temp_directory_path() / ("tamrix-exit-" + std::to_string(getpid()));
        fs::remove_all(settings);
        fs::create_directories(settings);
        const std::unique_ptr<TRunningProgram> ide = StartIde(settings);
        const pid_t pid = ide->Pid();
        Window window = 0;
        const auto deadline = Clock::now() + std::chrono::seconds(20);
        while (!(window = ShownWindowOf(display.get(), pid)) && Clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (!window) {
            state.SkipWithError(ide->Started() ? "the IDE's window did not show" : ide->Problem().c_str());
            break;
        }
        // Its first paint done and the person's hand on the mouse; the window first shown may
        // have made way for another meanwhile.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        window = ShownWindowOf(display.get(), pid);
        const auto start = Clock::now();
        CloseAsWindowManager(display.get(), window);
        const TProgramResult ended = ide->Wait();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        fs::remove_all(settings);
        if (!ended.Succeeded()) {
            state.SkipWithError("the IDE did not exit cleanly");
            break;
        }
    }
}
BENCHMARK(CloseWithNothingOpen)->UseManualTime()->Iterations(15)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
