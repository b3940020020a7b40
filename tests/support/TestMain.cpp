// Test entry: JUCE is set up once for the whole run (the calling thread becomes the message
// thread), and any JUCE assertion, including the leak detector's at exit, fails the run.

#include <gtest/gtest.h>

#include <juce_events/juce_events.h>
#if JUCE_MODULE_AVAILABLE_juce_gui_basics
 #include <juce_gui_basics/juce_gui_basics.h>
#endif

#include <atomic>
#include <cstdio>
#include <cstdlib>

#if JUCE_MODULE_AVAILABLE_juce_gui_basics
 #include "XErrorsIgnored.h"
#endif

namespace
{
    std::atomic<bool> testsFinished { false };

    class AssertionLogger final : public juce::Logger
    {
        void logMessage (const juce::String& message) override
        {
            std::fprintf (stderr, "%s\n", message.toRawUTF8());

            if (! message.startsWith ("JUCE Assertion failure"))
                return;

            if (testsFinished)
                std::_Exit (1);   // the leak detector reports at static destruction

            ADD_FAILURE() << message;
        }
    };

    class JuceEnvironment final : public ::testing::Environment
    {
    public:
        void SetUp() override
        {
           #if JUCE_MODULE_AVAILABLE_juce_gui_basics
            ignoreXErrors();
            juceInitialiser = std::make_unique<juce::ScopedJuceInitialiser_GUI>();
           #else
            juce::MessageManager::getInstance();
           #endif
        }

        void TearDown() override
        {
           #if JUCE_MODULE_AVAILABLE_juce_gui_basics
            juce::ModalComponentManager::getInstance()->cancelAllModalComponents();
            juceInitialiser.reset();
           #else
            juce::DeletedAtShutdown::deleteAll();
            juce::MessageManager::deleteInstance();
           #endif
        }

    private:
       #if JUCE_MODULE_AVAILABLE_juce_gui_basics
        std::unique_ptr<juce::ScopedJuceInitialiser_GUI> juceInitialiser;
       #endif
    };
}

int main (int argc, char** argv)
{
    // Never deleted: it must outlive the leak detector's report.
    juce::Logger::setCurrentLogger (new AssertionLogger());

    ::testing::InitGoogleTest (&argc, argv);
    ::testing::AddGlobalTestEnvironment (new JuceEnvironment());
    const int result = RUN_ALL_TESTS();
    testsFinished = true;
    return result;
}
