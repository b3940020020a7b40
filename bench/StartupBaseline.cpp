// The start-up benchmark's baseline: the least a JUCE application does to show what the editor
// shows first, one 1200x700 window holding one picture (the editor's background).

#include "ResourceTable.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace
{
    class BaselineApplication final : public juce::JUCEApplication
    {
    public:
        const juce::String getApplicationName() override { return "Startup Baseline"; }
        const juce::String getApplicationVersion() override { return "1"; }
        // Each launch opens a window of its own instead of handing its command line to a running
        // instance.
        bool moreThanOneInstanceAllowed() override { return true; }

        void initialise (const juce::String&) override
        {
            window = std::make_unique<juce::DocumentWindow> ("Startup Baseline", juce::Colours::grey, 0);
            window->setUsingNativeTitleBar (true);
            picture.setImage (ResourceTable::getImage (29));
            // Sized before it becomes the content, because the window fits itself to the picture's
            // size at that moment.
            picture.setSize (1200, 700);
            window->setContentNonOwned (&picture, true);
            window->setTopLeftPosition (15, 60);
            window->setVisible (true);
        }

        // The window goes while JUCE's GUI is still up, and before the picture, which it shows but
        // does not own.
        void shutdown() override { window.reset(); }
        void systemRequestedQuit() override { quit(); }
        void anotherInstanceStarted (const juce::String&) override {}

    private:
        juce::ImageComponent picture;
        std::unique_ptr<juce::DocumentWindow> window;
    };

    juce::JUCEApplicationBase* createApplication() { return new BaselineApplication(); }
}

int main (int argc, char* argv[])
{
    // JUCE's main calls through this pointer to make the application object, so it has to be set
    // first.
    juce::JUCEApplicationBase::createInstance = &createApplication;
    return juce::JUCEApplicationBase::main (argc, const_cast<const char**> (argv));
}
