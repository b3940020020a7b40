#pragma once

#include <cstdint>
#include <vector>

// The X server's stacking of its top-level windows, read on a connection of its own. Under a
// window manager each window of the program sits inside a frame of the manager's, and the frames
// are what the server stacks.
class WindowStack
{
public:
    WindowStack();
    ~WindowStack();

    // The child of the root window that holds the window: its frame, or the window itself on a
    // server without a window manager. 0 when there is none.
    std::uintptr_t topLevelOf (std::uintptr_t window);

    // The shown top-level windows that a window manager may manage, the front one first:
    // override-redirect ones (menus, tooltips, the manager's own) are left out.
    std::vector<std::uintptr_t> shownFromTheFront();

    // Whether the window and everything holding it are mapped.
    bool isShown (std::uintptr_t window);

private:
    void* display = nullptr;
};
