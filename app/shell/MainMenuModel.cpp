/*
 * Builds each menu afresh from command ids when it is asked for, choosing it by title and not by
 * index. The command manager supplies the items' text, keys and enabled state and performs them. A
 * title changed in getBarNames must change in createMenuForName too, or its menu comes up empty.
 */
#include "shell/MainMenuModel.h"

#include "shell/CommandTable.h"

// The false keeps the manager borrowed: the scoped pointer will not delete it.
MainMenuModel::MainMenuModel (juce::ApplicationCommandManager* managerToWatch)
    : commandManager (managerToWatch, false)
{
    setApplicationCommandManagerToWatch (managerToWatch);
}

juce::StringArray MainMenuModel::getMenuBarNames()
{
    return getBarNames();
}

juce::StringArray MainMenuModel::getBarNames()
{
    return { "File", "Options", "Window", "Help" };
}

juce::PopupMenu MainMenuModel::getMenuForIndex (int, const juce::String& menuName)
{
    return createMenuForName (menuName);
}

void MainMenuModel::menuItemSelected (int, int)
{
}

juce::PopupMenu MainMenuModel::createMenuForName (const juce::String& menuName)
{
    if (menuName == "File")
        return createFileMenu();

    if (menuName == "Window")
        return createWindowMenu();

    juce::PopupMenu menu;

    if (menuName == "Options")
        menu.addCommandItem (commandManager.get(), deviceSetupCommand);
    else if (menuName == "Help")
        menu.addCommandItem (commandManager.get(), openUserGuideCommand);

    return menu;
}

juce::PopupMenu MainMenuModel::createFileMenu()
{
    juce::PopupMenu menu;

    // JUCE adds no item for an id that is not registered with the manager, so the commands must be
    // registered before the menu is built.
    for (auto id : { newWindowCommand, openCommand, closeWindowCommand, saveCommand, saveAsCommand })
        menu.addCommandItem (commandManager.get(), id);

    juce::PopupMenu hardware;
    hardware.addCommandItem (commandManager.get(), getPresetCommand);
    hardware.addCommandItem (commandManager.get(), sendPresetCommand);
    hardware.addSeparator();
    hardware.addCommandItem (commandManager.get(), setInternalSyncCommand);
    hardware.addCommandItem (commandManager.get(), setExternalSyncCommand);

    // The submenu is passed by value, so it is added only once filled; later items would not
    // appear.
    menu.addSubMenu ("Hardware", hardware, true);
    return menu;
}

juce::PopupMenu MainMenuModel::createWindowMenu()
{
    juce::PopupMenu menu;
    menu.addCommandItem (commandManager.get(), minimizeCommand);
    menu.addCommandItem (commandManager.get(), bringAllToFrontCommand);
    menu.addSeparator();
    return menu;
}

juce::PopupMenu MainMenuModel::createAppleMenu (juce::ApplicationCommandManager* manager)
{
    juce::PopupMenu menu;
    menu.addCommandItem (manager, aboutCommand);
    return menu;
}
