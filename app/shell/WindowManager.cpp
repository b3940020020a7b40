/*
 * Builds, shows and deletes the editor windows, held in one owning array in creation order. A new
 * window gets its title, listens to its engine and is shown before it joins the array. Its close
 * comes back through windowClosed, which deletes it and reports when none is left. The windows
 * share one menu bar model, which must exist as long as they show it.
 */
#include "shell/WindowManager.h"

#include "platform/NativeWindowHints.h"

WindowManager::WindowManager (juce::ApplicationCommandManager* manager, juce::File* sharedLastDirectory)
    : lastDirectory (sharedLastDirectory), commandManager (manager)
{
}

WindowManager::~WindowManager()
{
    // Emptied here while menuBar still exists: declared after windows, it would otherwise be
    // destroyed before them.
    while (! windows.isEmpty())
        windows.removeLast();
}

EditorWindow* WindowManager::createWindow (std::unique_ptr<EditorComponent> editor, ZUEditorEngine::Ptr engine,
                                           const juce::String& name)
{
    juce::String title;

    // Numbers are not reused: after "Untitled 1" is closed, the next is "Untitled 2".
    if (name.isEmpty())
        title = EditorWindow::getApplicationName() + " - Untitled " + juce::String (++untitledCount);
    else
        title = EditorWindow::getApplicationName() + " - " + name;

    auto window = std::make_unique<EditorWindow> (title, std::move (editor), engine, lastDirectory, this);
    engine->addListener (window.get());
    showNewWindow (window.get());
    return windows.add (window.release());
}

void WindowManager::showNewWindow (EditorWindow* window)
{
    if (menuBar != nullptr)
        window->showMenuBar (menuBar.get());

    // Cascaded from the number of windows open now, the new one not among them yet.
    const int n = windows.size();
    // With two windows open, the third goes to (45, 90).
    window->setTopLeftPosition (15 + 15 * n, 60 + 15 * n);
    // One peer, made at the final size and place, mapped by setVisible.
    window->addToDesktop();
    NativeWindowHints::setIdentity (*window);
    NativeWindowHints::paintBeforeMapping (*window);
    window->setVisible (true);
    commandManager->registerAllCommandsForTarget (window);
    window->addKeyListener (commandManager->getKeyMappings());
    window->addCloseListener (this);
}

void WindowManager::windowClosed (juce::TopLevelWindow* window)
{
    const int index = windows.indexOf (dynamic_cast<EditorWindow*> (window));

    if (index < 0)
        return;

    // Deletes the window, so the pointer passed in must not be used after this.
    windows.remove (index);

    if (windows.isEmpty() && onLastWindowClosed != nullptr)
        onLastWindowClosed();
}

void WindowManager::minimiseActiveWindow()
{
    for (auto* window : windows)
    {
        if (window->isActiveWindow())
        {
            window->setMinimised (true);
            return;
        }
    }
}

void WindowManager::bringAllToFront()
{
    for (auto* window : windows)
    {
        window->setMinimised (false);
        window->toFront (true);
    }
}

EditorWindow* WindowManager::openFileInActiveWindow (const juce::File& file)
{
    EditorWindow* target = nullptr;

    for (auto* window : windows)
    {
        if (window->isActiveWindow())
        {
            target = window;
            break;
        }

        // The strict comparison with 0 passes over windows never activated: activation values 0,
        // 500 and 300 choose the second window.
        if (window->getLastActivation() > (target != nullptr ? target->getLastActivation() : 0))
            target = window;
    }

    if (target != nullptr)
    {
        target->loadFile (file);
        target->setMinimised (false);
        target->toFront (true);
    }

    return target;
}

int WindowManager::getNumWindows()
{
    return windows.size();
}

void WindowManager::setMainMenu (MainMenuModel* mainMenu)
{
   #if JUCE_MAC
    juce::ignoreUnused (mainMenu);
   #else
    auto newBar = mainMenu != nullptr
                    ? std::make_unique<ApplicationMenuBarModel> (*mainMenu, commandManager, EditorWindow::getApplicationName())
                    : nullptr;

    // Every window moves to the new bar, or to none, before the assignment below frees the old
    // one.
    for (auto* window : windows)
        window->showMenuBar (newBar.get());

    menuBar = std::move (newBar);
   #endif
}
