// The application's window commands under a real window manager, which minimises, stacks and
// focuses the windows as on a user's desktop (on a bare X server nothing is ever minimised).

#include "ApplicationRig.h"
#include "WindowStack.h"
#include "shell/CommandTable.h"

#include <gtest/gtest.h>

namespace
{
    void perform (juce::ApplicationCommandTarget& target, juce::CommandID command)
    {
        EXPECT_TRUE (target.perform (juce::ApplicationCommandTarget::InvocationInfo (command)));
    }
}

class ApplicationUnderWindowManager : public ApplicationTest
{
protected:
    WindowStack stack;
};

TEST_F (ApplicationUnderWindowManager, MinimizeOnTwoWindowsThenBringAllToFrontShowsBothInFront)
{
    start ("");
    perform (*application, newWindowCommand);
    runPostedMessages();
    const auto editors = shownWindows<EditorWindow>();
    ASSERT_EQ (editors.size(), 2);
    auto* first = editors[0];
    auto* second = editors[1];
    ASSERT_EQ (first->getName(), titleFor ("Untitled 1"));

    for (auto* window : { first, second })
    {
        ASSERT_TRUE (activate (*window));
        perform (*application, minimizeCommand);
        ASSERT_TRUE (pumpUntil ([&] { return window->isMinimised(); })) << window->getName();
        EXPECT_FALSE (stack.isShown (xWindowOf (*window)));
    }

    // Another of the program's windows in front when the command comes.
    application->showDeviceManagerWindow();
    auto* other = shownWindows<DeviceManagerWindow>().getFirst();
    ASSERT_NE (other, nullptr);
    ASSERT_TRUE (activate (*other));

    perform (*application, bringAllToFrontCommand);

    const auto inFront = [&]
    {
        const auto shown = stack.shownFromTheFront();
        return shown.size() >= 3 && shown[0] == stack.topLevelOf (xWindowOf (*second))
                && shown[1] == stack.topLevelOf (xWindowOf (*first));
    };

    EXPECT_TRUE (pumpUntil (inFront));

    for (auto* window : { first, second })
    {
        EXPECT_FALSE (window->isMinimised()) << window->getName();
        EXPECT_TRUE (window->isShowing()) << window->getName();
        EXPECT_TRUE (stack.isShown (xWindowOf (*window))) << window->getName();
    }

    delete other;
}
