// The program's entry: checks for a display, then hands control to JUCE, which creates the
// application through createApplication.

#include "platform/DisplayCheck.h"
#include "shell/MorvikZU49EditorApplication.h"

#include <cstdio>

namespace
{
    juce::JUCEApplicationBase* createApplication()
    {
        return new MorvikZU49EditorApplication();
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

    juce::JUCEApplicationBase::createInstance = &createApplication;
    return juce::JUCEApplicationBase::main (argc, const_cast<const char**> (argv));
}
