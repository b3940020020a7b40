#pragma once

#include "shell/ApplicationMenuBarModel.h"
#include "shell/EditorWindow.h"

// Owns the open editor windows: titles, builds, cascades and shows each new one, makes it a
// command target with the application's keys, and deletes it when its close button is pressed.
// Carries out the application's commands on the windows. Message thread only.
class WindowManager : public WindowCloseListener
{
public:
    // Neither is owned; both must outlive the manager.
    WindowManager (juce::ApplicationCommandManager* commandManager, juce::File* lastDirectory);
    // Deletes the windows still open, the most recently created first.
    ~WindowManager() override;

    // An empty name makes the next "Untitled n". Returns the new window, which the manager owns,
    // so that a caller can load a file into it before it is the active one.
    EditorWindow* createWindow (std::unique_ptr<EditorComponent> editor, ZUEditorEngine::Ptr engine,
                                const juce::String& name);
    void showNewWindow (EditorWindow* window);

    // Anything that is not one of the manager's windows is ignored.
    void windowClosed (juce::TopLevelWindow* window) override;

    void minimiseActiveWindow();
    void bringAllToFront();
    // The file goes to the first active window, else to the one last active, which comes to the
    // front: when a file comes from the file manager or a terminal, no editor window is active.
    // Gives that window, or null when no window was ever active (the file is not loaded then).
    EditorWindow* openFileInActiveWindow (const juce::File& file);
    int getNumWindows();

    // Where the system has no global menu bar, every editor window shows the main menus in its
    // own bar, behind an application menu. Null takes the bars away again: call it before the
    // main menus are deleted. The model is not owned. Does nothing on macOS, where the
    // application installs the main menu itself.
    void setMainMenu (MainMenuModel* mainMenu);

    // Called once the last open window has been closed and deleted (not by the destructor).
    std::function<void()> onLastWindowClosed;

private:
    juce::OwnedArray<EditorWindow> windows;
    juce::File* lastDirectory;
    juce::ApplicationCommandManager* commandManager;
    juce::uint32 untitledCount = 0;
    std::unique_ptr<ApplicationMenuBarModel> menuBar;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WindowManager)
};
