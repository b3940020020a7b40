// Where the program's windows end up under a window manager that frames a window before it
// places it, as openbox does and takes its time over when the machine is busy: the program sees
// its window at the screen's corner for a while. Whatever it paints meanwhile, it must not ask
// to stay there; the window goes where its hints said.

#include "dialogs/AboutWindow.h"
#include "dialogs/DeviceManagerWindow.h"
#include "dialogs/GetPresetWindow.h"
#include "dialogs/SendPresetWindow.h"
#include "LateWindowManager.h"
#include "ProgramDisplay.h"
#include "ResourceNumbers.h"
#include "WindowRig.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace
{
    enum class Kind { editorWindow, getDialog, sendDialog, deviceSetup, about };

    struct PlacementCase
    {
        const char* name;
        Kind kind;
    };

    const PlacementCase placementCases[] = {
        { "EditorWindow", Kind::editorWindow },
        { "GetDialog", Kind::getDialog },
        { "SendDialog", Kind::sendDialog },
        { "DeviceSetup", Kind::deviceSetup },
        { "About", Kind::about },
    };

    std::string nameOf (const ::testing::TestParamInfo<PlacementCase>& param) { return param.param.name; }

    void PrintTo (const PlacementCase& placementCase, std::ostream* out) { *out << placementCase.name; }
}

// Positions in failure messages.
void PrintTo (const LateWindowManager::Position& position, std::ostream* out);
void PrintTo (const LateWindowManager::Position& position, std::ostream* out)
{
    *out << position.x << " " << position.y;
}

class WindowPlacementTest : public WindowTest,
                            public ::testing::WithParamInterface<PlacementCase>
{
protected:
    ~WindowPlacementTest() override
    {
        delete dialog.getComponent();
    }

    juce::Component* open (Kind kind)
    {
        switch (kind)
        {
            case Kind::editorWindow: return openWindow();
            case Kind::getDialog:    dialog = new GetPresetWindow (makeZU49Engine (midi)); break;
            case Kind::sendDialog:   dialog = new SendPresetWindow (makeZU49Engine (midi)); break;
            case Kind::deviceSetup:  dialog = new DeviceManagerWindow ("MIDI Devices", midi); break;
            case Kind::about:        dialog = new AboutWindow (ResourceTable::getImage (ResourceNumbers::aboutPicture)); break;
        }

        return dialog.getComponent();
    }

    juce::Component::SafePointer<juce::Component> dialog;
};

TEST_P (WindowPlacementTest, PaintingWhileFramedAtTheCornerAsksForNoOtherPlace)
{
    LateWindowManager windowManager;
    ASSERT_TRUE (windowManager.isRunning());

    auto* window = open (GetParam().kind);
    ASSERT_NE (window, nullptr);
    const auto id = xWindowOf (*window);
    ProgramDisplay::sync();
    ASSERT_TRUE (windowManager.waitUntilFramed (id));
    const auto hinted = windowManager.hintedPosition (id);

    // The program learns that its window stands in a frame at the corner, and paints it then.
    const auto atCorner = juce::Point<int> (LateWindowManager::offsetInFrame.x, LateWindowManager::offsetInFrame.y);
    ASSERT_TRUE (pumpUntil ([&] { return window->getScreenPosition() == atCorner; }));
    window->repaint();
    window->getPeer()->performAnyPendingRepaintsNow();
    ProgramDisplay::sync();
    EXPECT_THAT (windowManager.moveRequests (id), ::testing::Each (hinted));

    // Placed, it stays where it was put.
    windowManager.place (id);
    const auto placed = juce::Point<int> (hinted.x, hinted.y) + atCorner;
    EXPECT_TRUE (pumpUntil ([&] { return window->getScreenPosition() == placed; }));
    runPostedMessages();
    window->repaint();
    window->getPeer()->performAnyPendingRepaintsNow();
    ProgramDisplay::sync();
    EXPECT_THAT (windowManager.moveRequests (id), ::testing::Each (hinted));
    EXPECT_EQ (window->getScreenPosition(), placed);
}

INSTANTIATE_TEST_SUITE_P (Windows, WindowPlacementTest, ::testing::ValuesIn (placementCases), nameOf);
