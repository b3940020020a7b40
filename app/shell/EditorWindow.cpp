#include "shell/EditorWindow.h"

#include "shell/ApplicationInfo.h"
#include "shell/CommandTable.h"
#include "platform/NativeWindowHints.h"
#include "platform/SystemFilePanel.h"

EditorWindow::EditorWindow (const juce::String& title, std::unique_ptr<EditorComponent> editor,
                            ZUEditorEngine::Ptr editorEngine, juce::File* sharedLastDirectory,
                            WindowCloseListener* closeListener)
    : juce::DocumentWindow (title, juce::Colours::grey,
                            juce::DocumentWindow::minimiseButton | juce::DocumentWindow::closeButton,
                            // Off the desktop until its menu bar and place are final
                            // (WindowManager::showNewWindow): JUCE maps a window whose peer is
                            // recreated at once, and a peer's first geometry, reported late by a
                            // window manager, overwrites any bounds set meanwhile and is sent back.
                            // Made here, its X window would also cost the first window's start a
                            // series of round trips for nothing.
                            false),
      engine (std::move (editorEngine)),
      lastDirectory (sharedLastDirectory),
      filePanel (&SystemFilePanel::getInstance())
{
    editor->addMainSectionButtonListener (this);
    centreWithSize (editor->getWidth(), editor->getHeight());
    setContentOwned (editor.release(), false);
    setUsingNativeTitleBar (true);
    addCloseListener (closeListener);
}

EditorWindow::~EditorWindow()
{
    // The dialogs go with the window; a pending box belongs to the framework and stays up.
    delete sendPresetWindow.get();
    delete getPresetWindow.get();
    midiErrorAlert = nullptr;
    fileErrorAlert = nullptr;

    // The page while the window is whole: deleting a focused button moves the focus to another,
    // which tells its listener, this window.
    clearContentComponent();

    engine->removeListener (this);
    engine = nullptr;
}

//==============================================================================
void EditorWindow::closeButtonPressed()
{
    // The listener that deletes the window ends the round: nothing of it may be touched then.
    const auto listeners = closeListeners.getListeners();
    juce::Component::SafePointer<EditorWindow> self (this);

    for (int i = listeners.size(); --i >= 0;)
    {
        listeners.getUnchecked (i)->windowClosed (this);

        if (self == nullptr)
            return;
    }
}

void EditorWindow::activeWindowStatusChanged()
{
    juce::DocumentWindow::activeWindowStatusChanged();

    // Message thread only, as every window's activation.
    static juce::uint32 activations = 0;

    if (isActiveWindow())
        lastActivation = ++activations;
}

void EditorWindow::addCloseListener (WindowCloseListener* listener)
{
    if (listener != nullptr)
        closeListeners.add (listener);
}

//==============================================================================
juce::ApplicationCommandTarget* EditorWindow::getNextCommandTarget()
{
    return findFirstTargetParentComponent();
}

bool EditorWindow::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    switch (info.commandID)
    {
        case closeWindowCommand:      userTriedToCloseWindow(); break;   // may delete this window
        case saveCommand:             save(); break;
        case saveAsCommand:           saveAs(); break;
        case getPresetCommand:        showGetPresetWindow(); break;
        case sendPresetCommand:       showSendPresetWindow(); break;
        case setInternalSyncCommand:  engine->sendSyncMode (false); break;
        case setExternalSyncCommand:  engine->sendSyncMode (true); break;
        default: break;
    }

    return true;
}

void EditorWindow::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    if (CommandTable::getEditorWindowCommands().contains (commandID))
        CommandTable::getCommandInfo (commandID, result);
}

void EditorWindow::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.addArray (CommandTable::getEditorWindowCommands());
}

//==============================================================================
void EditorWindow::buttonClicked (juce::Button* button)
{
    const auto name = button->getName();

    if (name == "Send To Hardware")
        showSendPresetWindow();

    if (name == "Get From Hardware")
        showGetPresetWindow();

    if (name == "Save To File")
        saveAs();

    if (name == "Load From File")
        loadFromFileChooser();
}

//==============================================================================
void EditorWindow::midiCommunicationFailed (const juce::String&)
{
    if (midiErrorAlert == nullptr)
        midiErrorAlert = new MidiErrorAlertWindow();
}

void EditorWindow::presetFileError (const juce::String& fileName)
{
    showFileError ("Error Opening " + fileName + "\r\n" + " Invalid Preset Data");
}

void EditorWindow::showFileError (const juce::String& message)
{
    if (fileErrorAlert == nullptr)
        fileErrorAlert = new FileErrorAlertWindow (message);
}

void EditorWindow::showGetPresetWindow()
{
    const NativeWindowHints::ScopedOwner owner (*this);   // the dialog stays above this window

    if (getPresetWindow == nullptr)
        getPresetWindow = new GetPresetWindow (engine);
}

void EditorWindow::showSendPresetWindow()
{
    const NativeWindowHints::ScopedOwner owner (*this);

    if (sendPresetWindow == nullptr)
        sendPresetWindow = new SendPresetWindow (engine);
}

//==============================================================================
bool EditorWindow::save()
{
    if (! presetFile.existsAsFile())
        return saveAs();

    if (! writePresetFile (presetFile))
        return false;

    updateTitle();
    return true;
}

bool EditorWindow::saveAs()
{
    // A save that fails changes nothing: the window keeps its file, its title and the shared
    // folder, and the file on disk is as it was.
    const auto previousFile = presetFile;
    const auto previousTitle = presetTitle;
    const auto previousDirectory = *lastDirectory;

    if (! chooseSaveFile())
        return false;

    if (! writePresetFile (presetFile))
    {
        presetFile = previousFile;
        presetTitle = previousTitle;
        *lastDirectory = previousDirectory;
        return false;
    }

    updateTitle();
    return true;
}

bool EditorWindow::writePresetFile (const juce::File& file)
{
    if (engine->savePresetFile (file))
        return true;

    showFileError ("Error Saving " + file.getFileName() + "\r\n" + " File Could Not Be Saved");
    return false;
}

bool EditorWindow::chooseSaveFile()
{
    const auto chosen = askFilePanel (true, "Select Filename to save");

    if (! chosen.has_value())
        return false;   // this window may be gone: touch nothing

    presetFile = *chosen;
    presetTitle = chosen->getFileNameWithoutExtension();
    *lastDirectory = chosen->getParentDirectory();
    return true;
}

bool EditorWindow::loadFromFileChooser()
{
    const auto chosen = askFilePanel (false, "Select Filename to open");

    if (! chosen.has_value())
        return false;   // this window may be gone: touch nothing

    return loadFile (*chosen);
}

std::optional<juce::File> EditorWindow::askFilePanel (bool save, const juce::String& title)
{
    // The message loop goes on while the panel is up: its keys would open a second one.
    if (filePanelOpen)
        return std::nullopt;

    juce::Component::SafePointer<EditorWindow> self (this);
    const auto start = *lastDirectory;
    const auto pattern = engine->getPresetFileWildcard();
    auto* panel = filePanel;

    filePanelOpen = true;
    const auto chosen = save ? panel->chooseFileToSave (title, start, pattern, this)
                             : panel->chooseFileToOpen (title, start, pattern, this);

    // Closed while its panel was up: the answer is for a window that is gone.
    if (self == nullptr)
        return std::nullopt;

    filePanelOpen = false;

    if (chosen == juce::File())
        return std::nullopt;

    return chosen;
}

bool EditorWindow::loadFile (const juce::File& file)
{
    if (! engine->loadPresetFile (file))
    {
        presetFileError (file.getFileName());
        return false;
    }

    setName (getApplicationName() + " - " + file.getFileNameWithoutExtension());
    return true;
}

void EditorWindow::updateTitle()
{
    setName (getApplicationName() + " - " + presetTitle);
}

//==============================================================================
void EditorWindow::setFilePanel (FilePanel* panel)
{
    filePanel = panel != nullptr ? panel : &SystemFilePanel::getInstance();
}

void EditorWindow::showMenuBar (juce::MenuBarModel* model)
{
    auto* page = getContentComponent();
    const auto pageWidth = page->getWidth(), pageHeight = page->getHeight();

    setMenuBar (model);
    setContentComponentSize (pageWidth, pageHeight);
}

juce::String EditorWindow::getApplicationName()
{
    if (auto* application = juce::JUCEApplicationBase::getInstance())
        return application->getApplicationName();

    return ApplicationInfo::name;
}
