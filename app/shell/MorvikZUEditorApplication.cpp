#include "shell/MorvikZUEditorApplication.h"

#include "shell/ApplicationInfo.h"
#include "shell/CommandTable.h"
#include "platform/DocumentOpener.h"
#include "platform/SystemFilePanel.h"
#include "editor/EditorComponent.h"
#include "editor/TabSelectorButtons.h"

#include <cstdio>

namespace
{
    // Text that names no file: nothing, blanks, or an option.
    bool namesNoFile (const juce::String& text)
    {
        const auto trimmed = text.trim();
        return trimmed.isEmpty() || trimmed.startsWith ("-");
    }

    // The file a text names once its enclosing quotes are dropped; a relative name is taken
    // from the current folder.
    juce::File fileNamedBy (const juce::String& text)
    {
        const auto name = text.unquoted();
        return name.isEmpty() ? juce::File() : juce::File::getCurrentWorkingDirectory().getChildFile (name);
    }

    // Several files go over in one text, a line each: the running instance may have another
    // current folder, so each as its full path, quoted.
    juce::String handOverTextFor (const juce::StringArray& names)
    {
        juce::StringArray lines;

        for (const auto& name : names)
            lines.add (fileNamedBy (name).getFullPathName().quoted());

        return lines.joinIntoString ("\n");
    }

    juce::StringArray namesIn (const juce::String& text)
    {
        juce::StringArray names;
        names.addTokens (text, "\n", {});
        names.removeEmptyStrings (false);
        return names;
    }
}

MorvikZUEditorApplication::MorvikZUEditorApplication (juce::uint8 productIdToUse, int numKnobsToUse, int numPadsToUse,
                                                      int numSwitchesToUse, juce::uint8 numKeysToUse,
                                                      juce::uint8 maxOctaveToUse, const juce::String& wildcard)
    : productId (productIdToUse),
      numKnobs (numKnobsToUse),
      numPads (numPadsToUse),
      numSwitches (numSwitchesToUse),
      numKeys (numKeysToUse),
      maxOctave (maxOctaveToUse),
      presetFileWildcard (wildcard),
      filePanel (&SystemFilePanel::getInstance())
{
    juce::LookAndFeel::setDefaultLookAndFeel (&desktopLook);
}

MorvikZUEditorApplication::~MorvikZUEditorApplication()
{
    instanceGuard.reset();
    aboutWindow = nullptr;
    deviceManagerWindow = nullptr;
    menuModel.reset();
    commandManager.reset();
    windowManager.reset();
    juce::LookAndFeel::setDefaultLookAndFeel (nullptr);
}

const juce::String MorvikZUEditorApplication::getApplicationName()    { return ApplicationInfo::name; }
const juce::String MorvikZUEditorApplication::getApplicationVersion() { return ApplicationInfo::version; }

bool MorvikZUEditorApplication::moreThanOneInstanceAllowed()
{
   #if JUCE_LINUX || JUCE_BSD
    // JUCE's lock here is one file in /var/tmp for the whole machine, which would keep a second
    // user from starting the editor, and it never forwards a second launch's command line.
    // initialiseApp keeps one instance per user with SingleInstanceGuard instead.
    return true;
   #else
    return false;
   #endif
}

#if JUCE_LINUX || JUCE_BSD
bool MorvikZUEditorApplication::initialiseApp()
{
    instanceGuard = std::make_unique<SingleInstanceGuard> (SingleInstanceGuard::defaultFolder (getApplicationName()));

    const auto commandLine = getCommandLineParameters();
    const auto names = getCommandLineParameterArray();

    if (! namesNoFile (commandLine))
    {
        for (const auto& name : names)
        {
            if (name.containsAnyOf ("\r\n"))
            {
                std::fprintf (stderr, "%s: a file name with a line break cannot be opened: %s\n",
                              getApplicationName().toRawUTF8(), name.quoted().toRawUTF8());
                setApplicationReturnValue (1);
                return false;
            }
        }
    }

    const auto handed = namesNoFile (commandLine) ? commandLine : handOverTextFor (names);

    switch (instanceGuard->start (handed, *this))
    {
        case SingleInstanceGuard::Outcome::handedOver:
            warmUp.reset();
            return false;   // JUCE then shuts down with the return value 0

        case SingleInstanceGuard::Outcome::refused:
            warmUp.reset();
            // An editor runs already: a second one would fight it for the MIDI ports.
            std::fprintf (stderr, "%s: %s\n", getApplicationName().toRawUTF8(), instanceGuard->getProblem().toRawUTF8());
            setApplicationReturnValue (1);
            return false;

        case SingleInstanceGuard::Outcome::unavailable:
            std::fprintf (stderr, "%s: %s; starting without the single-instance check\n",
                          getApplicationName().toRawUTF8(), instanceGuard->getProblem().toRawUTF8());
            instanceGuard.reset();
            break;

        case SingleInstanceGuard::Outcome::firstInstance:
            break;
    }

    if (warmUp == nullptr)
        warmUp = std::make_unique<StartupWarmUp> (getFirstText());

    warmUp->lookIsSet();   // set in the constructor

    // What JUCEApplication's own override adds to this is for macOS only.
    return juce::JUCEApplicationBase::initialiseApp();
}

void MorvikZUEditorApplication::commandLineReceived (const juce::String& commandLine)
{
    // Before initialise has made the window manager, the files wait for it.
    if (windowManager == nullptr)
        handOversBeforeStart.add (commandLine);
    else
        anotherInstanceStarted (commandLine);
}
#endif

void MorvikZUEditorApplication::adoptWarmUp (std::unique_ptr<StartupWarmUp> started)
{
    warmUp = std::move (started);
}

juce::String MorvikZUEditorApplication::getFirstText()
{
    return juce::String (ApplicationInfo::name) + MainMenuModel::getBarNames().joinIntoString ({});
}

void MorvikZUEditorApplication::initialise (const juce::String& commandLine)
{
    eventQueueWatch = std::make_unique<XEventQueueWatch>();
    commandManager = std::make_unique<juce::ApplicationCommandManager>();
    menuModel = std::make_unique<MainMenuModel> (commandManager.get());
    commandManager->registerAllCommandsForTarget (this);
    windowManager = std::make_unique<WindowManager> (commandManager.get(), &lastDirectory);
    extraAppleMenuItems = MainMenuModel::createAppleMenu (commandManager.get());

   #if JUCE_MAC
    juce::MenuBarModel::setMacMainMenu (menuModel.get(), &extraAppleMenuItems, {});
   #else
    // No global menu bar: every editor window shows the menus in a bar of its own.
    windowManager->setMainMenu (menuModel.get());
   #endif

    // Without a menu bar outside the editor windows, a process without one could not be reached.
    windowManager->onLastWindowClosed = [this] { systemRequestedQuit(); };

    // The program's own launch gives its files one by one; a command line from elsewhere is
    // one name.
    if (namesNoFile (commandLine))
        newWindow();
    else if (commandLine == getCommandLineParameters())
        openFiles (getCommandLineParameterArray());
    else
        anotherInstanceStarted (commandLine);

    juce::LookAndFeel::getDefaultLookAndFeel().setUsingNativeAlertWindows (true);

    for (const auto& handedOver : std::exchange (handOversBeforeStart, {}))
        anotherInstanceStarted (handedOver);
}

void MorvikZUEditorApplication::shutdown()
{
   #if JUCE_MAC
    juce::MenuBarModel::setMacMainMenu (nullptr, nullptr, {});
   #else
    if (windowManager != nullptr)
        windowManager->setMainMenu (nullptr);
   #endif

    menuModel.reset();
    warmUp.reset();
    eventQueueWatch.reset();
}

void MorvikZUEditorApplication::anotherInstanceStarted (const juce::String& commandLine)
{
    if (windowManager == nullptr)
        return;

    // A bare second launch asks for the editor, not for a file.
    if (namesNoFile (commandLine))
    {
        if (windowManager->getNumWindows() == 0)
            newWindow();
        else
            windowManager->bringAllToFront();

        return;
    }

    openFiles (namesIn (commandLine));
}

void MorvikZUEditorApplication::openFiles (const juce::StringArray& names)
{
    for (int i = 0; i < names.size(); ++i)
    {
        const auto file = fileNamedBy (names[i]);

        // The first goes where a single file goes; each further one into a new window, as Open does.
        if (i > 0 || windowManager->openFileInActiveWindow (file) == nullptr)
            newWindowWithFile (file);
    }
}

void MorvikZUEditorApplication::systemRequestedQuit()
{
    delete aboutWindow.get();
    delete deviceManagerWindow.get();
    quit();
}

//==============================================================================
void MorvikZUEditorApplication::getCommandInfo (juce::CommandID commandID, juce::ApplicationCommandInfo& result)
{
    if (CommandTable::getApplicationCommands().contains (commandID))
        CommandTable::getCommandInfo (commandID, result);
}

void MorvikZUEditorApplication::getAllCommands (juce::Array<juce::CommandID>& commands)
{
    commands.addArray (CommandTable::getApplicationCommands());
}

bool MorvikZUEditorApplication::perform (const juce::ApplicationCommandTarget::InvocationInfo& info)
{
    switch (info.commandID)
    {
        case newWindowCommand:        newWindow(); break;
        case openCommand:             openFile(); break;
        case quitCommand:             systemRequestedQuit(); break;
        case aboutCommand:            showAboutWindow(); break;
        case deviceSetupCommand:      showDeviceManagerWindow(); break;
        case openUserGuideCommand:    openUserGuide(); break;

        case minimizeCommand:
            if (windowManager != nullptr)
                windowManager->minimiseActiveWindow();
            break;

        case bringAllToFrontCommand:
            if (windowManager != nullptr)
                windowManager->bringAllToFront();
            break;

        default:   // Close Window reaches the application only when no editor window has the focus
            break;
    }

    return true;
}

//==============================================================================
EditorWindow* MorvikZUEditorApplication::newWindow()
{
    if (windowManager == nullptr)
        return nullptr;

    ZUEditorEngine::Ptr engine = new ZUEditorEngine (productId, midiManager, presetFileWildcard,
                                                     (juce::uint8) (numKeys - 1), maxOctave,
                                                     numKnobs, numPads, numSwitches);
    // The page takes ownership of both selectors.
    auto editor = std::make_unique<EditorComponent> (new TabSelectorButtons(), createProductImageSelector().release(),
                                                     engine, numKnobs, numPads, numSwitches);

    // After the page is built, so that its controllers, already listening, hear every value.
    juce::Array<juce::uint8> dump (static_cast<const juce::uint8*> (getDefaultPresetData()), getDefaultPresetSize());
    engine->loadPresetData (dump);

    // The page keeps its fonts without measuring any text; the window's menu bar is the first.
    if (warmUp != nullptr)
    {
        warmUp->decodePicturesShownBy (*editor);
        warmUp->waitForFonts();
    }

    return windowManager->createWindow (std::move (editor), engine, {});
}

EditorWindow* MorvikZUEditorApplication::newWindowWithFile (const juce::File& file)
{
    auto* window = newWindow();

    if (window != nullptr)
    {
        window->loadFile (file);
        window->toFront (true);   // also when another program has the focus
    }

    return window;
}

void MorvikZUEditorApplication::openFile()
{
    // The message loop goes on while the panel is up: a second Open would stack a second panel.
    if (openPanelUp)
        return;

    openPanelUp = true;
    const auto chosen = filePanel->chooseFileToOpen ("Select Filename to open", lastDirectory, presetFileWildcard, nullptr);
    openPanelUp = false;

    if (chosen != juce::File() && ! juce::MessageManager::getInstance()->hasStopMessageBeenSent())
        newWindowWithFile (chosen);
}

void MorvikZUEditorApplication::setFilePanel (FilePanel* panel)
{
    filePanel = panel != nullptr ? panel : &SystemFilePanel::getInstance();
}

juce::File MorvikZUEditorApplication::getUserGuideFile()
{
    return juce::File ("/Documents/" + juce::String ("Morvik/ZU") + juce::String ((int) numKeys) + " Editor/"
                       + getUserGuideFileName());
}

void MorvikZUEditorApplication::openUserGuide()
{
    const auto guide = getUserGuideFile();

    // Opened, never run: JUCE's startAsProcess would run a guide that has its execute bit.
    if (guide.exists())
        DocumentOpener::openWithDefaultViewer (guide);
    else
        juce::NativeMessageBox::showMessageBox (juce::MessageBoxIconType::NoIcon, getApplicationName(),
                                                "Unable to find User Guide: \r\n" + guide.getFullPathName());
}

void MorvikZUEditorApplication::showAboutWindow()
{
    if (aboutWindow == nullptr)
        aboutWindow = new AboutWindow (getAboutImage());
}

void MorvikZUEditorApplication::showDeviceManagerWindow()
{
    if (deviceManagerWindow == nullptr)
        deviceManagerWindow = new DeviceManagerWindow ("ZU" + juce::String ((int) numKeys) + " Editor Device Manager",
                                                       midiManager);
}
