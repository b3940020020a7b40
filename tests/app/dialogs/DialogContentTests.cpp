// The contents of the get- and send-preset dialogs without a window: where the list and the
// buttons lie, the accent-blue field, and the slot that follows the list.

#include "dialogs/GetPresetComponent.h"
#include "dialogs/SendPresetComponent.h"

#include "DisplayTest.h"
#include "Pixels.h"

#include <gtest/gtest.h>

namespace
{
    // One row of the parameter table. The create function hides the concrete class behind
    // juce::Component, so each test body runs unchanged for both dialogs.
    struct ContentKind
    {
        const char* name;
        std::function<std::unique_ptr<juce::Component> (juce::Button::Listener*)> create;
        const char* actionButton;
    };

    template <typename Content>
    ContentKind kindOf (const char* name, const char* actionButton)
    {
        return { name, [] (juce::Button::Listener* l) { return std::make_unique<Content> (l); }, actionButton };
    }

    // The two contents are told apart by their run-time type. The pointer cast gives null for the
    // send content, which then falls through to the reference cast; any third type would throw
    // std::bad_cast there.
    juce::uint8 selectedSlot (juce::Component& content)
    {
        if (auto* get = dynamic_cast<GetPresetComponent*> (&content))
            return get->getSelectedSlot();
        return dynamic_cast<SendPresetComponent&> (content).getSelectedSlot();
    }

    struct ClickedNames final : juce::Button::Listener
    {
        void buttonClicked (juce::Button* b) override { names.add (b->getName()); }
        juce::StringArray names;
    };

    std::string nameOf (const ::testing::TestParamInfo<ContentKind>& param) { return param.param.name; }
}

class DialogContentTest : public ::testing::TestWithParam<ContentKind>
{
protected:
    // Must stay declared before content: its address goes into the content's constructor, and
    // reverse destruction order removes the content while its listener still exists.
    ClickedNames window;
    std::unique_ptr<juce::Component> content = GetParam().create (&window);
};

TEST_P (DialogContentTest, ListAndButtonsLieWhereTheDialogPutsThem)
{
    EXPECT_EQ (content->getBounds(), juce::Rectangle<int> (0, 0, 300, 100));

    auto* list = DisplayTest::find<juce::ComboBox> (*content, "Preset Slot:");
    ASSERT_NE (list, nullptr);
    // Converting into the content's coordinates makes the check independent of how deeply the list
    // is nested.
    EXPECT_EQ (content->getLocalArea (list, list->getLocalBounds()), juce::Rectangle<int> (150, 25, 100, 18));
    EXPECT_EQ (list->getNumItems(), 24);
    // Item indexes count from 0 and the texts from 1, so index 23 must read "24".
    for (int id = 1; id <= 24; ++id)
        EXPECT_EQ (list->getItemText (id - 1), juce::String (id));

    const struct { const char* button; juce::Rectangle<int> bounds; } buttons[] = {
        { GetParam().actionButton, { 50, 65, 75, 25 } },
        { "Cancel",                { 175, 65, 75, 25 } },
    };
    for (const auto& b : buttons)
    {
        auto* button = DisplayTest::find<juce::TextButton> (*content, b.button);
        ASSERT_NE (button, nullptr) << b.button;
        EXPECT_EQ (button->getBounds(), b.bounds) << b.button;
        EXPECT_EQ (button->getButtonText(), b.button);
        // triggerClick only posts the click. The listener hears of it once messages are pumped,
        // hence the wait after the loop.
        button->triggerClick();
    }
    pumpUntil ([this] { return window.names.size() == 2; });
    EXPECT_EQ (window.names, juce::StringArray (GetParam().actionButton, "Cancel"));
}

TEST_P (DialogContentTest, FieldIsAccentBlueAroundTheControls)
{
    const auto image = content->createComponentSnapshot (content->getLocalBounds());
    // Two points near opposite corners, one to the right of the list, which ends at x = 250, and
    // one in the gap between the list's bottom at 43 and the buttons' top at 65.
    for (auto at : { juce::Point<int> (5, 5), juce::Point<int> (295, 95), juce::Point<int> (270, 30), juce::Point<int> (150, 55) })
        EXPECT_EQ (image.getPixelAt (at.x, at.y), Pixels::accent) << at.toString();
}

TEST_P (DialogContentTest, SlotStartsAtOneAndFollowsTheList)
{
    EXPECT_EQ (selectedSlot (*content), 1);
    auto* list = DisplayTest::find<juce::ComboBox> (*content, "Preset Slot:");
    ASSERT_NE (list, nullptr);

    // Each value differs from the one before (1, then 24, 2, 1), so each step is a real change
    // that the list reports. The report is asynchronous, so the slot is polled rather than read at
    // once.
    for (int slot : { 24, 2, 1 })
    {
        list->setSelectedId (slot);
        EXPECT_TRUE (pumpUntil ([&] { return selectedSlot (*content) == slot; })) << slot;
    }
}

INSTANTIATE_TEST_SUITE_P (Contents, DialogContentTest,
                          ::testing::Values (kindOf<GetPresetComponent> ("Get", "Get"),
                                             kindOf<SendPresetComponent> ("Send", "Send")),
                          nameOf);
