/*
 * Checks the menus that the two menu bar models build, with item texts, order and enabled state
 * spelled out as expected strings. A fixture fills a real command manager from the command table
 * and makes a recording application its first target, so the menus meet commands that have a
 * target and commands that have none. One helper flattens a menu into strings for comparison,
 * another checks that its items belong to that manager. The commands must be registered before a
 * menu is built, because the items are compared with the registered commands.
 */
#include "shell/ApplicationMenuBarModel.h"
#include "shell/CommandTable.h"
#include "shell/MainMenuModel.h"
#include "StandInApplication.h"

#include <gtest/gtest.h>

namespace
{
    // One line per item: its text, and "(off)" when disabled; "---" for a separator; a submenu
    // as its text followed by its own items in brackets.
    std::vector<std::string> describe (const juce::PopupMenu& menu)
    {
        std::vector<std::string> lines;

        // The iterator stays on this level, since the recursion below handles submenus; a
        // recursive one would list their items a second time.
        for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        {
            const auto& item = it.getItem();

            if (item.isSeparator)
            {
                lines.push_back ("---");
                continue;
            }

            // The brackets make stray spaces in a text visible, as the trailing one in "[New
            // Window ]".
            auto line = "[" + item.text.toStdString() + "]" + (item.isEnabled ? "" : " (off)");

            if (item.subMenu != nullptr)
            {
                line += " {";
                // A submenu stays on one line: items A and a disabled B under Sub give "[Sub] {
                // [A] [B] (off) }".
                for (const auto& sub : describe (*item.subMenu))
                    line += " " + sub;
                line += " }";
            }

            lines.push_back (line);
        }

        return lines;
    }

    // Every item is a command item of the given manager, and carries its command's id.
    void expectCommandItems (const juce::PopupMenu& menu, juce::ApplicationCommandManager& manager)
    {
        // Recursive here, so the items inside a submenu such as "Hardware" are checked too.
        for (juce::PopupMenu::MenuItemIterator it (menu, true); it.next();)
        {
            const auto& item = it.getItem();

            // Separators and submenu headings stand for no command, so they have no id to look up.
            if (item.isSeparator || item.subMenu != nullptr)
                continue;

            EXPECT_EQ (item.commandManager, &manager) << item.text;
            // Must be an ASSERT: the next line dereferences the result. It leaves only this
            // helper, and the calling test goes on.
            ASSERT_NE (manager.getCommandForID (item.itemID), nullptr) << item.text;
            EXPECT_EQ (manager.getCommandForID (item.itemID)->shortName, item.text);
        }
    }

    // The commands as they stand with no editor window open: every command registered (a
    // window's stay registered after it closes), the application reached for each.
    struct NoEditorWindow : public ::testing::Test
    {
        NoEditorWindow()
        {
            manager.registerAllCommandsForTarget (&application);

            // No window exists to register these, so their info comes straight from the table.
            // They are known to the manager but have no target, which is what turns them off in
            // the menus.
            for (auto id : CommandTable::getEditorWindowCommands())
            {
                juce::ApplicationCommandInfo info (id);
                CommandTable::getCommandInfo (id, info);
                manager.registerCommand (info);
            }

            manager.setFirstCommandTarget (&application);
        }

        // The order matters: the manager keeps a pointer to the application and the menus are
        // given the manager, so each must be destroyed before what it refers to.
        StandInApplication application;
        juce::ApplicationCommandManager manager;
        MainMenuModel menus { &manager };
    };

    struct MenuCase
    {
        const char* name;
        std::vector<std::string> items;
    };

    // Rows follow the order of the menu bar, and the tests below rely on that by using rows 0 and
    // 2 directly and by deriving bar indexes from row numbers.
    const MenuCase menuCases[] = {
        { "File", { "[New Window ]", "[Open]", "[Close Window]", "[Save] (off)", "[Save As] (off)",
                    "[Hardware] { [Get Preset] (off) [Send Preset] (off) --- [Set Internal Sync] (off) [Set External Sync] (off) }" } },
        { "Options", { "[Device Setup]" } },
        { "Window",  { "[Minimize]", "[Bring All to Front]", "---" } },
        { "Help",    { "[Open User Guide]" } },
    };
}

TEST_F (NoEditorWindow, BarNamesItsFourMenus)
{
    EXPECT_EQ (menus.getMenuBarNames(), juce::StringArray ({ "File", "Options", "Window", "Help" }));
}

TEST_F (NoEditorWindow, EachMenuHasExactlyItsItemsWithTheWindowsCommandsDisabled)
{
    for (const auto& c : menuCases)
    {
        SCOPED_TRACE (c.name);
        const auto menu = menus.createMenuForName (c.name);
        EXPECT_EQ (describe (menu), c.items);
        expectCommandItems (menu, manager);

        // The index is not looked at.
        for (int index : { 0, 3, 7 })
            EXPECT_EQ (describe (menus.getMenuForIndex (index, c.name)), c.items);
    }

    EXPECT_EQ (describe (menus.createFileMenu()), menuCases[0].items);
    EXPECT_EQ (describe (menus.createWindowMenu()), menuCases[2].items);
}

TEST_F (NoEditorWindow, AnyOtherNameGivesAnEmptyMenu)
{
    // Near misses: the match is exact in case and spaces, a submenu's name is not a menu name, and
    // the application's name is known only to the window bar's model.
    for (auto name : { "", "file", "File ", "Hardware", "Edit", "Morvik ZU49 Editor" })
    {
        EXPECT_TRUE (menus.createMenuForName (name).getNumItems() == 0) << name;
        EXPECT_TRUE (menus.getMenuForIndex (0, name).getNumItems() == 0) << name;
    }
}

TEST_F (NoEditorWindow, ApplicationMenuHoldsAbout)
{
    const auto menu = MainMenuModel::createAppleMenu (&manager);
    EXPECT_EQ (describe (menu), std::vector<std::string> ({ "[About]" }));
    expectCommandItems (menu, manager);
}

TEST_F (NoEditorWindow, WindowBarPutsAnApplicationMenuBeforeTheFourMenus)
{
    ApplicationMenuBarModel bar (menus, &manager, "Morvik ZU49 Editor");

    EXPECT_EQ (bar.getMenuBarNames(), juce::StringArray ({ "Morvik ZU49 Editor", "File", "Options", "Window", "Help" }));

    const auto applicationMenu = bar.getMenuForIndex (0, "Morvik ZU49 Editor");
    EXPECT_EQ (describe (applicationMenu), std::vector<std::string> ({ "[About]", "---", "[Quit]" }));
    expectCommandItems (applicationMenu, manager);

    // The application menu takes index 0 and shifts the others by one: row 0, "File", is asked for
    // at 1 and row 3, "Help", at 4.
    for (int i = 0; i < (int) std::size (menuCases); ++i)
        EXPECT_EQ (describe (bar.getMenuForIndex (i + 1, menuCases[i].name)), menuCases[i].items) << menuCases[i].name;
}

TEST_F (NoEditorWindow, ChoosingAnItemPerformsItsCommandThroughTheManager)
{
    // The model itself does nothing with a chosen item; the manager invokes the command.
    menus.menuItemSelected (aboutCommand, 0);
    EXPECT_TRUE (application.performed.empty());

    // The second argument is false for a synchronous call, so the record can be read on the next
    // line.
    EXPECT_TRUE (manager.invokeDirectly (aboutCommand, false));
    EXPECT_EQ (application.performed, std::vector<juce::CommandID> ({ aboutCommand }));

    // No target answers a window command.
    EXPECT_FALSE (manager.invokeDirectly (saveCommand, false));
}
