#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The menu bar: "File", "Options", "Window" and "Help", every item a command of the command
// manager, shown disabled while no command target answers it. On macOS the application installs
// it as the system's main menu with createAppleMenu as the application menu's extra items; on
// other systems each editor window shows it in its own bar behind an application menu
// (ApplicationMenuBarModel).
class MainMenuModel : public juce::MenuBarModel
{
public:
    // The command manager is not owned and must outlive the model.
    explicit MainMenuModel (juce::ApplicationCommandManager* commandManager);

    juce::StringArray getMenuBarNames() override;
    // The bar's titles, as getMenuBarNames gives them.
    static juce::StringArray getBarNames();
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    // Every item is a command item, which the command manager performs.
    void menuItemSelected (int menuItemID, int topLevelMenuIndex) override;

    // An empty menu for a name that is not one of the bar's.
    juce::PopupMenu createMenuForName (const juce::String& menuName);
    juce::PopupMenu createFileMenu();
    juce::PopupMenu createWindowMenu();

    // The application menu's extra items: About.
    static juce::PopupMenu createAppleMenu (juce::ApplicationCommandManager* commandManager);

private:
    juce::OptionalScopedPointer<juce::ApplicationCommandManager> commandManager;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MainMenuModel)
};
