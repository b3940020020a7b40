/*
 * Plays a small X11 window manager on a connection of its own: it puts windows that ask to be
 * mapped into unmapped frames, and shows a frame only when place() is called. The constructor
 * claims the root window's redirection, and without it no events are handled. There is no thread:
 * requests are worked through on the caller's thread, inside waitUntilFramed, moveRequests and
 * place. What they bring is kept in clients, by window: the frame, the hinted position and the
 * moves asked for since. The destructor hands the windows back to the root.
 */
#include "LateWindowManager.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <poll.h>

namespace
{
    // At file level because an Xlib error handler receives no user data; the constructor resets it
    // before each attempt.
    bool redirectRefused = false;

    int noteRefusal (Display*, XErrorEvent* event)
    {
        if (event->error_code == BadAccess)
            redirectRefused = true;

        return 0;
    }

    // Errors about windows the program destroyed meanwhile are expected.
    int ignoreErrors (Display*, XErrorEvent*)   { return 0; }
}

LateWindowManager::LateWindowManager()
{
    auto* x = XOpenDisplay (nullptr);
    display = x;

    if (x == nullptr)
        return;

    // Only one client may redirect the root window's children: the others get BadAccess.
    redirectRefused = false;
    // The handler is process-wide, so the previous one is put back right after the attempt. Xlib's
    // default handler would end the process on BadAccess.
    auto* previous = XSetErrorHandler (noteRefusal);
    XSelectInput (x, DefaultRootWindow (x), SubstructureRedirectMask | SubstructureNotifyMask);
    // XSelectInput only queues the request. Waiting for the server here makes a refusal arrive
    // while noteRefusal is still installed.
    XSync (x, False);
    XSetErrorHandler (previous);
    running = ! redirectRefused;
}

LateWindowManager::~LateWindowManager()
{
    auto* x = static_cast<Display*> (display);

    if (x == nullptr)
        return;

    // The windows back on the root where they stand, before their frames go.
    auto* previous = XSetErrorHandler (ignoreErrors);

    for (auto& [window, client] : clients)
    {
        int frameX = 0, frameY = 0;
        Window child;
        // Gives the frame's corner in root coordinates. With a frame at 100, 50 and an offset of
        // 4, 20, the window goes back to 104, 70 and does not move on the screen.
        XTranslateCoordinates (x, (Window) client.frame, DefaultRootWindow (x), 0, 0, &frameX, &frameY, &child);
        XReparentWindow (x, (Window) window, DefaultRootWindow (x),
                         frameX + offsetInFrame.x, frameY + offsetInFrame.y);
        // Only after the reparenting: destroying a frame destroys the windows still inside it.
        XDestroyWindow (x, (Window) client.frame);
    }

    XSync (x, False);
    XSetErrorHandler (previous);
    XCloseDisplay (x);
}

bool LateWindowManager::waitUntilFramed (std::uintptr_t window, int capMs)
{
    auto* x = static_cast<Display*> (display);

    if (! running)
        return false;

    // Fixed once, so events about other windows wake the loop without extending the wait.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds (capMs);

    for (;;)
    {
        handlePendingEvents();

        if (clients.count (window) > 0)
            return true;

        const auto left = std::chrono::duration_cast<std::chrono::milliseconds> (end - std::chrono::steady_clock::now());

        if (left.count() <= 0)
            return false;

        // Sleeps until the server sends something or the time is up. handlePendingEvents has
        // emptied Xlib's own queue by now; an event left there would not make the connection
        // readable.
        pollfd connection { ConnectionNumber (x), POLLIN, 0 };
        poll (&connection, 1, (int) left.count());
    }
}

// Handles no events itself, so the window has to be framed already, for example through
// waitUntilFramed. An unknown window gives a default Position.
LateWindowManager::Position LateWindowManager::hintedPosition (std::uintptr_t window) const
{
    const auto found = clients.find (window);
    return found != clients.end() ? found->second.hinted : Position();
}

// Returns a copy of the requests gathered since framing; reading does not clear them.
std::vector<LateWindowManager::Position> LateWindowManager::moveRequests (std::uintptr_t window)
{
    handlePendingEvents();
    const auto found = clients.find (window);
    return found != clients.end() ? found->second.moves : std::vector<Position>();
}

void LateWindowManager::place (std::uintptr_t window)
{
    auto* x = static_cast<Display*> (display);
    handlePendingEvents();
    const auto found = clients.find (window);

    if (x == nullptr || found == clients.end())
        return;

    const auto& client = found->second;
    XMoveWindow (x, (Window) client.frame, client.hinted.x, client.hinted.y);
    // The window was mapped inside its frame earlier, so mapping the frame is what brings both
    // onto the screen.
    XMapWindow (x, (Window) client.frame);

    XWindowAttributes attributes;
    XGetWindowAttributes (x, (Window) window, &attributes);

    // Moving the frame leaves the window's position within its parent unchanged, so the server
    // tells the client nothing. This synthetic event gives it its position on the root: the hinted
    // position plus the offset in the frame.
    XEvent notify {};
    notify.xconfigure.type = ConfigureNotify;
    notify.xconfigure.event = (Window) window;
    notify.xconfigure.window = (Window) window;
    notify.xconfigure.x = client.hinted.x + offsetInFrame.x;
    notify.xconfigure.y = client.hinted.y + offsetInFrame.y;
    notify.xconfigure.width = attributes.width;
    notify.xconfigure.height = attributes.height;
    XSendEvent (x, (Window) window, False, StructureNotifyMask, &notify);
    XSync (x, False);
}

void LateWindowManager::handlePendingEvents()
{
    auto* x = static_cast<Display*> (display);

    if (! running)
        return;

    // Brings in the events for requests the server has already processed, so that XPending sees
    // them.
    XSync (x, False);

    while (XPending (x) > 0)
    {
        XEvent event;
        XNextEvent (x, &event);

        if (event.type == MapRequest)
        {
            // A window that already has an entry gets no second frame.
            if (clients.count (event.xmaprequest.window) == 0)
                frame (event.xmaprequest.window);
        }
        else if (event.type == ConfigureRequest)
        {
            const auto& request = event.xconfigurerequest;
            const auto found = clients.find (request.window);

            if (found != clients.end())
            {
                // A framed window's moves are noted, not carried out: where it goes is the
                // window manager's to say.
                if ((request.value_mask & (CWX | CWY)) != 0)
                    found->second.moves.push_back ({ request.x, request.y });

                if ((request.value_mask & (CWWidth | CWHeight)) != 0)
                    XResizeWindow (x, request.window, (unsigned int) request.width, (unsigned int) request.height);
            }
            else
            {
                // Redirection keeps the server from carrying out the request, so for an unframed
                // window it is passed on as asked. The value mask selects which of these fields
                // count.
                XWindowChanges changes {};
                changes.x = request.x;
                changes.y = request.y;
                changes.width = request.width;
                changes.height = request.height;
                changes.border_width = request.border_width;
                changes.sibling = request.above;
                changes.stack_mode = request.detail;
                XConfigureWindow (x, request.window, (unsigned int) request.value_mask, &changes);
            }
        }
    }
}

void LateWindowManager::frame (unsigned long window)
{
    auto* x = static_cast<Display*> (display);

    XWindowAttributes attributes;
    if (! XGetWindowAttributes (x, (Window) window, &attributes))
        return;

    Client client;
    XSizeHints hints {};
    long supplied = 0;

    // The hint's coordinates count only if the client flagged a position, whether chosen by the
    // user or by the program.
    if (XGetWMNormalHints (x, (Window) window, &hints, &supplied) && (hints.flags & (USPosition | PPosition)) != 0)
        client.hinted = { hints.x, hints.y };

    // The side offset serves for left, right and bottom, and the vertical one for the top. With an
    // offset of 4, 20, a 300 by 100 window gets a 308 by 124 frame.
    client.frame = XCreateSimpleWindow (x, DefaultRootWindow (x), 0, 0,
                                        (unsigned int) (attributes.width + 2 * offsetInFrame.x),
                                        (unsigned int) (attributes.height + offsetInFrame.y + offsetInFrame.x),
                                        0, 0, 0);
    // Once reparented, the window is no longer a child of the root, so its later requests reach
    // this connection only through redirection on the frame.
    XSelectInput (x, (Window) client.frame, SubstructureRedirectMask | SubstructureNotifyMask);
    // If this connection ends early, the server moves the window back to the root instead of
    // destroying it with the frame.
    XAddToSaveSet (x, (Window) window);
    XReparentWindow (x, (Window) window, (Window) client.frame, offsetInFrame.x, offsetInFrame.y);
    // Mapped in a frame that is not: not on the screen until placed.
    XMapWindow (x, (Window) window);
    XSync (x, False);
    clients[window] = client;
}
