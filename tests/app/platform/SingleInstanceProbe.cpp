// A launch reduced to its single-instance guard on the default folder: prints whether it became
// the running instance or handed its command line ("probe") over. Lets a test act as another
// user in a process of its own.

#include "shell/ApplicationInfo.h"
#include "platform/SingleInstanceGuard.h"

#include <cstdio>

namespace
{
    struct IgnoringListener final : public SingleInstanceGuard::Listener
    {
        void commandLineReceived (const juce::String&) override {}
    };

    const char* describe (SingleInstanceGuard::Outcome outcome)
    {
        switch (outcome)
        {
            case SingleInstanceGuard::Outcome::firstInstance: return "firstInstance";
            case SingleInstanceGuard::Outcome::handedOver:    return "handedOver";
            case SingleInstanceGuard::Outcome::refused:       return "refused";
            case SingleInstanceGuard::Outcome::unavailable:   break;
        }

        return "unavailable";
    }
}

int main()
{
    juce::MessageManager::getInstance();
    IgnoringListener listener;
    int result = 0;
    {
        SingleInstanceGuard guard (SingleInstanceGuard::defaultFolder (ApplicationInfo::name));
        const auto outcome = guard.start ("probe", listener);
        std::printf ("%s\n", describe (outcome));

        if (outcome == SingleInstanceGuard::Outcome::unavailable || outcome == SingleInstanceGuard::Outcome::refused)
        {
            std::fprintf (stderr, "%s\n", guard.getProblem().toRawUTF8());
            result = 1;
        }
    }
    juce::DeletedAtShutdown::deleteAll();
    juce::MessageManager::deleteInstance();
    return result;
}
