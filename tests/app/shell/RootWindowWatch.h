#pragma once

#include <cstdint>
#include <vector>

// Watches the X server's root window, on a connection of its own, for the requests a window
// manager would act on. A bare X server has no window manager, so a window that asks to be
// minimised stays as it is: the request is what a test can see.
class RootWindowWatch
{
public:
    RootWindowWatch();
    ~RootWindowWatch();

    // The windows (X ids) that have asked to be minimised since the watch began, oldest first.
    std::vector<std::uintptr_t> minimiseRequests();

private:
    void* display = nullptr;
    unsigned long changeStateAtom = 0;
    std::vector<std::uintptr_t> requests;
};
