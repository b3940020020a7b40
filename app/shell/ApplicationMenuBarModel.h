#pragma once

#include "shell/MainMenuModel.h"

// The bar an editor window shows where the system has no global menu bar: first an application
// menu titled with the application name (About, a separator, Quit), standing in for the one the
// system would give, then the main menus unchanged.
class ApplicationMenuBarModel : public juce::MenuBarModel
{
public:
    // Neither the main menus nor the command manager are owned; both must outlive this model.
    ApplicationMenuBarModel (MainMenuModel& mainMenu, juce::ApplicationCommandManager* commandManager,
                             const juce::String& applicationName);

    juce::StringArray getMenuBarNames() override;
    juce::PopupMenu getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName) override;
    void menuItemSelected (int menuItemID, int topLevelMenuIndex) override;

private:
    MainMenuModel& mainMenu;
    juce::ApplicationCommandManager* commandManager;
    juce::String applicationName;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ApplicationMenuBarModel)
};
