// The program's entry: checks for a display, starts reading the fonts, then hands control to
// JUCE, which creates the application through createApplication.

#include "platform/DisplayCheck.h"
#include "shell/MorvikZU49EditorApplication.h"

#include <cstdio>

namespace
{
    // Reads the fonts while JUCE connects to the display and the application decides whether it
    // is the instance that stays.
    std::unique_ptr<StartupWarmUp> earlyWarmUp;

    juce::JUCEApplicationBase* createApplication()
    {
        auto* application = new MorvikZU49EditorApplication();
        application->adoptWarmUp (std::move (earlyWarmUp));
        return application;
    }
}

int main (int argc, char* argv[])
{
    const auto problem = DisplayCheck::findProblem();

    if (problem.isNotEmpty())
    {
        std::fprintf (stderr, "morvik-zu49-editor: %s\n", problem.toRawUTF8());
        return 1;
    }

    earlyWarmUp = std::make_unique<StartupWarmUp> (MorvikZUEditorApplication::getFirstText());
    juce::JUCEApplicationBase::createInstance = &createApplication;
    const auto result = juce::JUCEApplicationBase::main (argc, const_cast<const char**> (argv));
    earlyWarmUp.reset();   // where JUCE made no application
    return result;
}
