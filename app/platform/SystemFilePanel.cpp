#include "platform/SystemFilePanel.h"

#include <cstdlib>
#include <optional>

namespace
{
    juce::File runPanel (int flags, const juce::String& title, const juce::File& start, const juce::String& pattern,
                         juce::Component* owner)
    {
        // zenity takes the window it is for from WINDOWID, so that it stands above that window
        // also when another program has the focus (JUCE would name the active window only).
        if (owner != nullptr && owner->getPeer() != nullptr)
            setenv ("WINDOWID", juce::String ((juce::uint64) (juce::pointer_sized_uint) owner->getWindowHandle()).toRawUTF8(), 1);

        juce::FileChooser chooser (title, start, pattern, juce::FileChooser::isPlatformDialogAvailable());
        juce::Component::SafePointer<juce::Component> watchedOwner (owner);
        std::optional<juce::File> answer;

        chooser.launchAsync (flags, [&answer] (const juce::FileChooser& answered) { answer = answered.getResult(); });

        // Not JUCE's own modal loop: that one waits for zenity's output whatever happens, so a
        // quit or the owner's deletion would hang on the panel until the user answered it.
        auto* messages = juce::MessageManager::getInstance();

        while (! answer.has_value() && (owner == nullptr || watchedOwner != nullptr))
            if (! messages->runDispatchLoopUntil (20))
                break;   // quitting

        const bool ownerGone = owner != nullptr && watchedOwner == nullptr;

        // Leaving ends a panel process still running and closes JUCE's browser.
        return answer.has_value() && ! ownerGone ? *answer : juce::File();
    }
}

juce::File SystemFilePanel::chooseFileToSave (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                              juce::Component* owner)
{
    return runPanel (juce::FileBrowserComponent::saveMode | juce::FileBrowserComponent::canSelectFiles
                       | juce::FileBrowserComponent::warnAboutOverwriting,
                     title, start, pattern, owner);
}

juce::File SystemFilePanel::chooseFileToOpen (const juce::String& title, const juce::File& start, const juce::String& pattern,
                                              juce::Component* owner)
{
    return runPanel (juce::FileBrowserComponent::openMode | juce::FileBrowserComponent::canSelectFiles,
                     title, start, pattern, owner);
}

SystemFilePanel& SystemFilePanel::getInstance()
{
    static SystemFilePanel panel;
    return panel;
}
