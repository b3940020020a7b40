#pragma once

#include <juce_core/juce_core.h>

// The time a transfer with the controller keeps: the pauses between its messages and the read
// time-out. The program uses the system's steady clock; tests put a clock of their own behind
// the engine, so that pauses cost nothing and a time-out expires only when the test says.
class TransferClock
{
public:
    virtual ~TransferClock() = default;

    // Milliseconds on a counter that never goes back.
    virtual double now() = 0;
    // Returns only once now() has reached the deadline. Called on the message thread, which it
    // blocks meanwhile.
    virtual void waitUntil (double deadline) = 0;

    // The system's clock, for the whole run.
    static TransferClock& system();
};
