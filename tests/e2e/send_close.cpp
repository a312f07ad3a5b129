// Asks an X11 window to close as a window manager does: a WM_DELETE_WINDOW client message of
// the WM_PROTOCOLS kind, sent through the X server to the window's owner.
//
//   send_close WINDOW-ID
//
// Exit status: 0 once the server has taken the message, 2 on bad usage, 1 when the display
// cannot be opened or the window is gone.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>

namespace {

int badWindow = 0;

int NoteError(Display*, XErrorEvent*)
{
    badWindow = 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: send_close WINDOW-ID\n");
        return 2;
    }
    char* end = nullptr;
    const Window window = std::strtoul(argv[1], &end, 0);
    if (end == argv[1] || *end != '\0') {
        std::fprintf(stderr, "send_close: not a window id: %s\n", argv[1]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "send_close: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(NoteError);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);  // the server has it, or has said the window is gone
    XCloseDisplay(display);
    return badWindow;
}
