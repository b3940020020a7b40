#pragma once

#include "dialogs/FileErrorAlertWindow.h"
#include "platform/FilePanel.h"
#include "dialogs/GetPresetWindow.h"
#include "dialogs/MidiErrorAlertWindow.h"
#include "dialogs/SendPresetWindow.h"
#include "shell/WindowCloseListener.h"
#include "editor/EditorComponent.h"

#include "ZUEditorEngine.h"

#include <optional>

// The window of one open preset: its editor page and engine, the seven window commands, the
// main page's four buttons, preset files, the get and send dialogs and the error boxes. The
// WindowManager places, shows and deletes it; the window never deletes itself.
class EditorWindow : public juce::DocumentWindow,
                     public juce::ApplicationCommandTarget,
                     public juce::Button::Listener,
                     public ZUEditorEngine::Listener
{
public:
    // Takes the page (the caller's handle is empty afterwards) and a count on the engine.
    // lastDirectory is the application's shared starting folder of the file panels and must
    // outlive the window; closeListener may be null.
    EditorWindow (const juce::String& title, std::unique_ptr<EditorComponent> editor, ZUEditorEngine::Ptr engine,
                  juce::File* lastDirectory, WindowCloseListener* closeListener);
    ~EditorWindow() override;

    void closeButtonPressed() override;

    juce::ApplicationCommandTarget* getNextCommandTarget() override;
    // True for every id, also for one the window does not list.
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;
    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;

    void midiCommunicationFailed (const juce::String& message) override;
    void presetFileError (const juce::String& fileName) override;

    void buttonClicked (juce::Button* button) override;

    // Null and a listener already present are ignored.
    void addCloseListener (WindowCloseListener* listener);

    // Loads a preset file into this window's engine; a refused file shows the "File Error" box.
    bool loadFile (const juce::File& file);

    // Each true when a file was written, chosen or loaded.
    bool save();
    bool saveAs();
    bool chooseSaveFile();
    bool loadFromFileChooser();
    void updateTitle();
    void showGetPresetWindow();
    void showSendPresetWindow();

    // Where the window asks for files: the system's panels unless a test hands in its own
    // (not owned; it must outlive the window or be replaced).
    void setFilePanel (FilePanel* panel);

    // Shows the menu bar inside the window (null removes it), keeping the page's size.
    void showMenuBar (juce::MenuBarModel* model);

    // When this window last became the active one, counted over all editor windows; 0: never.
    juce::uint32 getLastActivation() const noexcept { return lastActivation; }

    // The running application's name, or the program's own when no application object exists.
    static juce::String getApplicationName();

protected:
    void activeWindowStatusChanged() override;

private:
    // The file chosen in this window's panel; nothing when the user cancelled, when a panel of
    // this window is up already, or when the window was deleted while its panel was up.
    std::optional<juce::File> askFilePanel (bool save, const juce::String& title);
    void showFileError (const juce::String& message);
    // A write that fails shows the "File Error" box.
    bool writePresetFile (const juce::File& file);

    ZUEditorEngine::Ptr engine;
    juce::File* lastDirectory;
    juce::ListenerList<WindowCloseListener> closeListeners;
    juce::String presetTitle;
    juce::File presetFile;
    juce::WeakReference<SendPresetWindow> sendPresetWindow;
    juce::WeakReference<GetPresetWindow> getPresetWindow;
    juce::WeakReference<MidiErrorAlertWindow> midiErrorAlert;
    juce::WeakReference<FileErrorAlertWindow> fileErrorAlert;
    FilePanel* filePanel;
    bool filePanelOpen = false;
    juce::uint32 lastActivation = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (EditorWindow)
};
