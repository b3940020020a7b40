#pragma once

#include "TransferClock.h"

#include <atomic>

// A clock that moves only when it is told to: a wait moves it straight to its deadline, and a test
// moves it on to let a time-out expire. Pauses thus cost nothing, and a gap between two messages
// is exactly what the engine waited for, however busy the machine is.
class VirtualClock final : public TransferClock
{
public:
    double now() override { return time.load(); }

    void waitUntil (double deadline) override
    {
        auto current = time.load();
        while (current < deadline && ! time.compare_exchange_weak (current, deadline)) {}
    }

    void advance (double ms) { waitUntil (now() + ms); }

private:
    std::atomic<double> time { 1000.0 };
};
