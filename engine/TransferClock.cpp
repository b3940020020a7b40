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
            // sleep short of the deadline and watch the clock for the last stretch.
            constexpr double watchedStretchMs = 1.0;

            for (;;)
            {
                const auto remaining = deadline - now();

                if (remaining <= 0)
                    return;

                if (remaining > watchedStretchMs)
                    std::this_thread::sleep_for (std::chrono::duration<double, std::milli> (remaining - watchedStretchMs));
            }
        }
    };
}

TransferClock& TransferClock::system()
{
    static SystemClock clock;
    return clock;
}
