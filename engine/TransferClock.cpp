#include "TransferClock.h"

#include <chrono>
#include <thread>

namespace
{
    class SystemClock final : public TransferClock
    {
    public:
        double now() override { return juce::Time::getMillisecondCounterHiRes(); }

        void waitUntil (double deadline) override
        {
            // A sleep overshoots by the scheduler's slack, and a transfer makes hundreds of them:
            // sleep short of the deadline and yield for the last stretch.
            constexpr double yieldStretchMs = 0.4;

            for (;;)
            {
                const auto remaining = deadline - now();

                if (remaining <= 0)
                    return;

                if (remaining > yieldStretchMs)
                    std::this_thread::sleep_for (std::chrono::duration<double, std::milli> (remaining - yieldStretchMs));
                else
                    std::this_thread::yield();
            }
        }
    };
}

TransferClock& TransferClock::system()
{
    static SystemClock clock;
    return clock;
}
