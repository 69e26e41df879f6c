#include "tests/support/XvfbServer.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs a program and waits for it; its exit status, or -1 when it could not run.
int Run(const std::vector<std::string>& argv)
{
    pid_t pid = fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        std::vector<char*> args;
        for (const std::string& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        execvp(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace

TXvfbServer::TXvfbServer(int width, int height)
{
    int fds[2];
    if (pipe(fds) != 0) {
        FProblem = "cannot make a pipe";
        return;
    }
    // Xvfb picks a free display number and writes it to -displayfd.
    std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    pid_t pid = fork();
    if (pid < 0) {
        FProblem = "cannot fork";
        close(fds[0]);
        close(fds[1]);
        return;
    }
    if (pid == 0) {
        close(fds[0]);
        int devnull = open("/dev/null", O_WRONLY);
        if (devnull >= 0) {
            dup2(devnull, STDOUT_FILENO);
            dup2(devnull, STDERR_FILENO);
        }
        std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd wait{fds[0], POLLIN, 0};
    char c = 0;
    while (poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(fds[0]);
    if (number.empty()) {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 127)
            FProblem = "Xvfb is not installed (scripts/setup installs it)";
        else
            FProblem = "Xvfb did not start";
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
        return;
    }
    FPid = pid;
    FDisplay = ":" + number;
    if (const char* old = std::getenv("DISPLAY")) {
        FHadDisplay = true;
        FOldDisplay = old;
    }
    setenv("DISPLAY", FDisplay.c_str(), 1);
}

TXvfbServer::~TXvfbServer()
{
    if (FPid <= 0)
        return;
    if (FHadDisplay)
        setenv("DISPLAY", FOldDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
    kill(FPid, SIGTERM);
    waitpid(FPid, nullptr, 0);
}

bool TXvfbServer::XdoTool(const std::vector<std::string>& args) const
{
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Run(argv) == 0;
}

std::string TXvfbServer::FocusedWindowTitle() const
{
    ::Display* display = XOpenDisplay(FDisplay.c_str());
    if (!display)
        return {};
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    std::string title;
    char* name = nullptr;
    if (focus != None && focus != PointerRoot && XFetchName(display, focus, &name) && name) {
        title = name;
        XFree(name);
    }
    XCloseDisplay(display);
    return title;
}

std::vector<uint32_t> TXvfbServer::Screenshot(const TRect& rect) const
{
    std::vector<uint32_t> pixels;
    ::Display* display = XOpenDisplay(FDisplay.c_str());
    if (!display)
        return pixels;
    XImage* image = XGetImage(display, DefaultRootWindow(display), rect.Left, rect.Top, rect.Width(), rect.Height(),
                              AllPlanes, ZPixmap);
    if (image) {
        for (int y = 0; y < rect.Height(); ++y)
            for (int x = 0; x < rect.Width(); ++x) {
                unsigned long p = XGetPixel(image, x, y); // 24-bit TrueColor: red high
                pixels.push_back(uint32_t(((p >> 16) & 0xFF) | (p & 0xFF00) | ((p & 0xFF) << 16)));
            }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
    return pixels;
}

// SDL loads the X11 and D-Bus libraries at run time and unloads them again; what those
// libraries keep for the process cannot be told apart from a leak once they are gone, so
// this binary (the real-window tests only) runs without the leak checker.
extern "C" const char* __lsan_default_options()
{
    return "detect_leaks=0";
}
