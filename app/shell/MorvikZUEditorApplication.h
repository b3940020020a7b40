#pragma once

#include "dialogs/AboutWindow.h"
#include "dialogs/DeviceManagerWindow.h"
#include "shell/EditorWindow.h"
#include "platform/DesktopLook.h"
#include "shell/StartupWarmUp.h"
#include "platform/FilePanel.h"
#include "shell/MainMenuModel.h"
#include "platform/SingleInstanceGuard.h"
#include "platform/XEventQueueWatch.h"
#include "shell/WindowManager.h"
#include "editor/ViewSelector.h"

#include "MidiManager.h"

// The application of the controller family: the product's constants, the one MIDI manager, the
// commands and menus, the editor windows, preset files, the user guide, and the About and device
// setup windows (at most one of each). A model's application passes its constants and answers
// the five pure operations. Everything runs on the message thread.
class MorvikZUEditorApplication : public juce::JUCEApplication
                                 #if JUCE_LINUX || JUCE_BSD
                                  , private SingleInstanceGuard::Listener
                                 #endif
{
public:
    MorvikZUEditorApplication (juce::uint8 productId, int numKnobs, int numPads, int numSwitches,
                               juce::uint8 numKeys, juce::uint8 maxOctave, const juce::String& presetFileWildcard);
    ~MorvikZUEditorApplication() override;

    const juce::String getApplicationName() override;
    const juce::String getApplicationVersion() override;
    bool moreThanOneInstanceAllowed() override;
    void initialise (const juce::String& commandLine) override;
    void shutdown() override;
    // A second launch's command line or a file the system asks to open. Text that is empty,
    // blank or begins with "-" names no file: it opens an untitled window when none is open and
    // brings the editor windows to the front otherwise. Otherwise each line names a file: the
    // first goes into the active editor window, else the one last active, else a new one; each
    // further one into a new window.
    void anotherInstanceStarted (const juce::String& commandLine) override;
    void systemRequestedQuit() override;

    void getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result) override;
    void getAllCommands (juce::Array<juce::CommandID>& commands) override;
    // True for every id.
    bool perform (const juce::ApplicationCommandTarget::InvocationInfo& info) override;

    virtual std::unique_ptr<ViewSelector> createProductImageSelector() = 0;
    virtual const juce::String& getUserGuideFileName() = 0;
    virtual const juce::Image& getAboutImage() = 0;
    virtual const void* getDefaultPresetData() = 0;
    virtual int getDefaultPresetSize() = 0;

    virtual void openUserGuide();
    virtual void showAboutWindow();
    virtual void showDeviceManagerWindow();

    // A new untitled window with the default preset; the window manager owns it.
    EditorWindow* newWindow();
    // The Open command: a file chosen in the open panel, in a new window.
    void openFile();

    // The user guide's place: an absolute path from the root of the file system.
    juce::File getUserGuideFile();

    // Where Open asks for a file: the system's panel unless a test hands in its own (not owned;
    // it must outlive the application or be replaced).
    void setFilePanel (FilePanel* panel);

    // A warm-up that main started before JUCE connected to the display, reading the fonts
    // meanwhile; the application keeps it only if it is the instance that stays.
    void adoptWarmUp (std::unique_ptr<StartupWarmUp> started);

    // What the first window writes first: the application's name and the menu bar's titles.
    static juce::String getFirstText();

private:
   #if JUCE_LINUX || JUCE_BSD
    // Where JUCE would take its machine-wide lock: this user's single-instance guard instead.
    bool initialiseApp() override;
    void commandLineReceived (const juce::String& commandLine) override;
   #endif

    EditorWindow* newWindowWithFile (const juce::File& file);
    void openFiles (const juce::StringArray& names);

    // First, so that it outlives every window that draws with it.
    DesktopLook desktopLook;
    juce::PopupMenu extraAppleMenuItems;
    juce::uint8 productId;
    juce::File lastDirectory;
    MidiManager midiManager;
    std::unique_ptr<WindowManager> windowManager;
    std::unique_ptr<juce::ApplicationCommandManager> commandManager;
    std::unique_ptr<MainMenuModel> menuModel;
    int numKnobs;
    int numPads;
    int numSwitches;
    juce::uint8 numKeys;
    juce::uint8 maxOctave;
    juce::WeakReference<AboutWindow> aboutWindow;
    juce::WeakReference<DeviceManagerWindow> deviceManagerWindow;
    juce::String presetFileWildcard;

    FilePanel* filePanel;
    bool openPanelUp = false;
    juce::StringArray handOversBeforeStart;
    // Reading the fonts from main on (adoptWarmUp), kept once this is the instance that stays;
    // the first window waits for its fonts.
    std::unique_ptr<StartupWarmUp> warmUp;
    // From the start to the end of the message loop: no click or close request left unread.
    std::unique_ptr<XEventQueueWatch> eventQueueWatch;
    // Declared last so that it stops listening before anything else of the application goes.
    std::unique_ptr<SingleInstanceGuard> instanceGuard;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorvikZUEditorApplication)
};
