#pragma once

#include "DefaultPresetDump.h"
#include "DisplayTest.h"
#include "shell/EditorWindow.h"
#include "platform/FilePanel.h"
#include "ResourceTable.h"
#include "SimulatedController.h"
#include "shell/WindowManager.h"
#include "ZU49Engine.h"
#include "editor/TabSelectorButtons.h"
#include "editor/ZU49ProductProductImageViewSelector.h"

#include <cstdint>
#include <deque>
#include <map>
#include <unistd.h>

// Gives the window the keyboard focus, as a click on it would, and waits until the framework
// has marked it active. A bare X server gives the focus only to a window it has mapped, so
// the focus is asked for again until it holds.
inline bool activate (juce::TopLevelWindow& window)
{
    for (int attempt = 0; attempt < 40; ++attempt)
    {
        window.toFront (true);

        if (pumpUntil ([&] { return window.isActiveWindow(); }, 500))
            return true;
    }

    return false;
}

// The X id of a window on the desktop.
// A window that is no editor window and can take the focus: another of the program's own, such
// as the About window, or the file manager or terminal a file comes from.
struct FocusHolder final : juce::DocumentWindow
{
    FocusHolder() : juce::DocumentWindow ("Other", juce::Colours::black, 0, true)
    {
        setUsingNativeTitleBar (true);
        setBounds (1300, 100, 200, 100);
        setVisible (true);
    }
};

inline std::uintptr_t xWindowOf (juce::Component& window)
{
    return (std::uintptr_t) window.getPeer()->getNativeHandle();
}

// Stands in for the user at the file panels: hands the window the files a test chose, a null
// file for a cancelled panel, and keeps what each panel was opened with. whileOpen runs while a
// panel is up, as the user's other doings do while zenity's panel waits for an answer.
class ScriptedFilePanel final : public FilePanel
{
public:
    struct Request
    {
        bool save;
        juce::String title;
        juce::File start;
        juce::String pattern;
        juce::Component* owner;
    };

    juce::File chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                 juce::Component* owner) override
    {
        return answer ({ true, title, start, pattern, owner });
    }

    juce::File chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                 juce::Component* owner) override
    {
        return answer ({ false, title, start, pattern, owner });
    }

    std::deque<juce::File> answers;   // what the user picks next; none left: cancelled
    std::vector<Request> requests;
    std::function<void()> whileOpen;

private:
    juce::File answer (Request request)
    {
        requests.push_back (request);

        if (auto doings = std::exchange (whileOpen, nullptr))
            doings();

        if (answers.empty())
            return {};

        auto file = answers.front();
        answers.pop_front();
        return file;
    }
};

// Editor windows made as the application makes them, from a window manager whose engines talk to
// a simulated controller through virtual devices; file panels answered by the test, and a
// folder of the test's own for preset files.
class WindowTest : public DisplayTest
{
protected:
    WindowTest()
    {
        folder.createDirectory();
    }

    ~WindowTest() override
    {
        windows.reset();   // the windows and their engines before the MIDI manager
        folder.setReadOnly (false, true);
        folder.deleteRecursively();
    }

    static juce::Array<juce::uint8> defaultPreset()
    {
        return defaultPresetDump();
    }

    static std::unique_ptr<EditorComponent> makePage (ZUEditorEngine::Ptr engine)
    {
        return std::make_unique<EditorComponent> (new TabSelectorButtons(), new ZU49ProductProductImageViewSelector(),
                                                  engine, ZU49Product::numKnobs, ZU49Product::numPads, ZU49Product::numSwitches);
    }

    // A new window with the default preset, as the application opens one.
    EditorWindow* openWindow (const juce::String& name = {})
    {
        ZUEditorEngine::Ptr engine = makeZU49Engine (midi);
        // No pauses, and a time-out no read that the controller answers can reach: a test
        // that wants a read to fail sets a short one.
        engine->setPacing ({ 0, 0, 600000 });
        auto page = makePage (engine);
        engine->loadPresetData (defaultPreset());
        auto* window = windows->createWindow (std::move (page), engine, name);
        window->setFilePanel (&panel);
        engines[window] = engine.get();
        return window;
    }

    // The engine of a window that openWindow opened; it lives as long as the window.
    ZUEditorEngine& engineOf (EditorWindow& window) { return *engines.at (&window); }

    void connectController()
    {
        midi.setInputDevice ("ZU49");
        midi.setOutputDevice ("ZU49");
    }

    juce::File file (const juce::String& name) const { return folder.getChildFile (name); }

    static void write (const juce::File& target, int numBytes, juce::uint8 fill = 0x11)
    {
        const std::vector<juce::uint8> bytes ((size_t) numBytes, fill);
        ASSERT_TRUE (target.replaceWithData (bytes.data(), bytes.size()));
    }

    static std::vector<juce::uint8> contents (const juce::File& source)
    {
        juce::MemoryBlock bytes;
        source.loadFileAsData (bytes);
        return { bytes.begin(), bytes.end() };
    }

    // The preset data of a 396-byte file, without its header and end byte.
    static std::vector<juce::uint8> dataOf (const juce::File& source)
    {
        auto bytes = contents (source);
        return bytes.size() == 396 ? std::vector<juce::uint8> (bytes.begin() + 10, bytes.end() - 1) : bytes;
    }

    // The top-level windows and boxes on the desktop with this title.
    template <typename WindowType = juce::TopLevelWindow>
    static std::vector<WindowType*> shownTitled (const juce::String& title)
    {
        std::vector<WindowType*> found;
        auto& desktop = juce::Desktop::getInstance();

        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* window = dynamic_cast<WindowType*> (desktop.getComponent (i)))
                if (window->isVisible() && window->getName() == title)
                    found.push_back (window);

        return found;
    }

    // Boxes are shown on a later turn of the message loop: waits for the given number of this
    // title, then lets the loop run a little so that a further one would show as well.
    static std::vector<juce::AlertWindow*> waitForBoxes (const juce::String& title, size_t expected = 1)
    {
        pumpUntil ([&] { return shownTitled<juce::AlertWindow> (title).size() >= expected; });
        runPostedMessages();
        return shownTitled<juce::AlertWindow> (title);
    }

    static juce::String messageOf (juce::AlertWindow& box)
    {
        return box.getDescription().fromFirstOccurrenceOf (box.getName() + ". ", false, false);
    }

    // Presses the box's "OK" as the user would, and waits until the box has gone.
    static void dismiss (juce::AlertWindow& box)
    {
        juce::Component::SafePointer<juce::AlertWindow> watched (&box);

        for (auto* child : box.getChildren())
            if (auto* button = dynamic_cast<juce::TextButton*> (child))
                if (button->getButtonText() == "OK")
                    button->triggerClick();

        ASSERT_TRUE (pumpUntil ([&] { return watched == nullptr || ! watched->isVisible(); }));
    }

    // A click at the centre of target through its window, which is brought to the front first
    // (the X server gives a click to the window on top there); then the messages it posted are
    // handled.
    static void click (juce::Component& target)
    {
        press (target);
        runPostedMessages();
    }

    // The same without running the message loop, for use inside a callback of it.
    static void press (juce::Component& target)
    {
        target.getTopLevelComponent()->toFront (false);
        DisplayTest::click (target);
    }

    // Types the text key by key into whatever has the keyboard focus in target's window.
    static void type (juce::Component& target, const juce::String& text)
    {
        for (auto c : text)
            target.getTopLevelComponent()->getPeer()->handleKeyPress (juce::KeyPress ((int) c, {}, c));
    }

    const juce::String appName { "Morvik ZU49 Editor" };
    const juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                  .getNonexistentChildFile ("zu49-window-test-" + juce::String (getpid()), {}, false);

    VirtualMidiPortSet ports;
    SimulatedController controller { ports };
    MidiManager midi { ports };
    juce::ApplicationCommandManager commands;
    juce::File lastDirectory;
    ScriptedFilePanel panel;
    std::unique_ptr<WindowManager> windows = std::make_unique<WindowManager> (&commands, &lastDirectory);
    std::map<EditorWindow*, ZUEditorEngine*> engines;
};
