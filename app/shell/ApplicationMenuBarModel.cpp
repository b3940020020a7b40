/*
 * Puts one extra menu in front of another model's bar by shifting indices: index 0 is answered
 * here, and a higher one goes to the main menus less one, so 1 reaches their 0.
 */
#include "shell/ApplicationMenuBarModel.h"

#include "shell/CommandTable.h"

ApplicationMenuBarModel::ApplicationMenuBarModel (MainMenuModel& menus, juce::ApplicationCommandManager* managerToWatch,
                                                  const juce::String& name)
    : mainMenu (menus), commandManager (managerToWatch), applicationName (name)
{
    // The bar shows this model, not the wrapped one, so this model has to hear of command changes
    // itself.
    setApplicationCommandManagerToWatch (managerToWatch);
}

juce::StringArray ApplicationMenuBarModel::getMenuBarNames()
{
    auto names = mainMenu.getMenuBarNames();
    names.insert (0, applicationName);
    return names;
}

juce::PopupMenu ApplicationMenuBarModel::getMenuForIndex (int topLevelMenuIndex, const juce::String& menuName)
{
    if (topLevelMenuIndex > 0)
        return mainMenu.getMenuForIndex (topLevelMenuIndex - 1, menuName);

    auto menu = MainMenuModel::createAppleMenu (commandManager);
    menu.addSeparator();
    menu.addCommandItem (commandManager, quitCommand);
    return menu;
}

void ApplicationMenuBarModel::menuItemSelected (int menuItemID, int topLevelMenuIndex)
{
    if (topLevelMenuIndex > 0)
        mainMenu.menuItemSelected (menuItemID, topLevelMenuIndex - 1);
}
