#pragma once

#include "shell/ApplicationInfo.h"
#include "shell/MorvikZU49EditorApplication.h"
#include "WindowRig.h"

// The shown top-level windows of that type, in the desktop's order (the front one last).
template <typename WindowType>
juce::Array<WindowType*> shownWindows()
{
    juce::Array<WindowType*> found;
    auto& desktop = juce::Desktop::getInstance();

    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* window = dynamic_cast<WindowType*> (desktop.getComponent (i)))
            if (window->isVisible())
                found.add (window);

    return found;
}

// An application as JUCE makes it, given its command line; quit and deleted after the test.
class ApplicationTest : public DisplayTest
{
protected:
    ApplicationTest()
    {
        folder.createDirectory();
        juce::JUCEApplicationBase::createInstance = &noFactory;
        application = std::make_unique<MorvikZU49EditorApplication>();
        application->setFilePanel (&panel);
    }

    ~ApplicationTest() override
    {
        application->shutdown();
        application.reset();
        juce::JUCEApplicationBase::createInstance = nullptr;
        folder.deleteRecursively();
    }

    void start (const juce::String& commandLine)
    {
        application->initialise (commandLine);
        runPostedMessages();
    }

    juce::File presetFile (const juce::String& name, int size = 396)
    {
        auto file = folder.getChildFile (name);
        juce::MemoryBlock data ((size_t) size, true);
        file.replaceWithData (data.getData(), data.getSize());
        return file;
    }

    static juce::String titleFor (const juce::String& presetName)
    {
        return juce::String (ApplicationInfo::name) + " - " + presetName;
    }

    const juce::File folder { juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getChildFile ("zu-application-" + juce::String (getpid())) };
    ScriptedFilePanel panel;
    std::unique_ptr<MorvikZU49EditorApplication> application;

private:
    // JUCE allows an application object only where a factory is set, as main() sets it.
    static juce::JUCEApplicationBase* noFactory() { return nullptr; }
};
