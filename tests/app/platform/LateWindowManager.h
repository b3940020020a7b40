#pragma once

#include <cstdint>
#include <map>
#include <vector>

// A window manager, on a connection of its own, that is slow the way a real one is under load:
// it puts each window that asks to be mapped into a frame at the screen's corner first, as
// openbox does before it has worked out a place, and moves the frame to the place the window's
// hints ask for only when told. Between the two a program sees its window at the corner; what
// it asks for then is what a test looks at. Only one window manager can run on a display.
class LateWindowManager
{
public:
    struct Position
    {
        int x = 0, y = 0;
        bool operator== (const Position& other) const   { return x == other.x && y == other.y; }
    };

    // Where a framed window stands in its frame: a border and a title bar.
    static constexpr Position offsetInFrame { 1, 20 };

    LateWindowManager();
    ~LateWindowManager();

    // False when the display could not be reached or another window manager runs on it.
    bool isRunning() const noexcept   { return running; }

    // Waits until the window has asked to be mapped and has been put in its frame at the corner;
    // false if that did not happen within capMs. Needs no message loop of the program: call it
    // once the program's requests have reached the server (ProgramDisplay::sync).
    bool waitUntilFramed (std::uintptr_t window, int capMs = 20000);

    // The frame's corner that the window's WM_NORMAL_HINTS asked for when it was mapped.
    Position hintedPosition (std::uintptr_t window) const;

    // The positions the window has asked to be moved to since it was framed, oldest first.
    std::vector<Position> moveRequests (std::uintptr_t window);

    // Moves the window's frame to its hinted position and shows it, telling the window where it
    // now is, as ICCCM asks.
    void place (std::uintptr_t window);

private:
    struct Client
    {
        unsigned long frame = 0;
        Position hinted;
        std::vector<Position> moves;
    };

    void handlePendingEvents();
    void frame (unsigned long window);

    void* display = nullptr;
    bool running = false;
    std::map<std::uintptr_t, Client> clients;
};
