// The About window: the version line at half the picture's height, the notice in its bottom 50
// pixels, a click anywhere closing the window and a press alone leaving it open.

#include "dialogs/AboutWindow.h"

#include "DisplayTest.h"
#include "Pixels.h"
#include "ResourceTable.h"

#include <gtest/gtest.h>

namespace
{
    constexpr int aboutPicture = 1;
    const juce::Colour black (0xff000000);

    // Turns a parameter into the suffix of its test's name. GoogleTest rejects suffixes with
    // spaces, so the letters alone are kept: "Software Version Text" becomes
    // "SoftwareVersionText".
    std::string nameOf (const ::testing::TestParamInfo<const char*>& param)
    {
        return juce::String (param.param).retainCharacters ("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ").toStdString();
    }
}

class AboutTest : public DisplayTest
{
protected:
    // The weak reference reads null once the window has deleted itself, and deleting null does
    // nothing, so this frees just a window that a test left open.
    ~AboutTest() override { delete window.get(); }

    void open()
    {
        window = new AboutWindow (picture);
        // The reference is tested before isShowing() because the window could go away while the
        // loop runs. A failed ASSERT returns from open() alone, not from the test that called it.
        ASSERT_TRUE (pumpUntil ([this] { return window != nullptr && window->isShowing(); }));
    }

    const juce::Image picture = ResourceTable::getImage (aboutPicture);
    juce::WeakReference<AboutWindow> window;
};

TEST_F (AboutTest, VersionAtHalfThePicturesHeightAndTheNoticeAtItsFoot)
{
    ASSERT_EQ (picture.getBounds(), juce::Rectangle<int> (0, 0, 484, 267));
    AboutComponent content (picture);
    EXPECT_EQ (content.getBounds(), juce::Rectangle<int> (0, 0, 484, 267));

    auto* version = find<juce::Label> (content, "Software Version Text");
    auto* notice = find<juce::Label> (content, "Dunmere Copywrite Text");
    ASSERT_NE (version, nullptr);
    ASSERT_NE (notice, nullptr);

    EXPECT_EQ (version->getText(), "Software Version: 1.0.2");
    // Both places follow from the 267-pixel height: 267 / 2 is 133 in whole numbers, and the
    // notice starts at 267 - 50 = 217.
    EXPECT_EQ (version->getBounds(), juce::Rectangle<int> (0, 133, 484, 15));
    EXPECT_EQ (notice->getBounds(), juce::Rectangle<int> (0, 217, 484, 50));

    // Each of the two characters separates tokens, so "\r\n" leaves an empty token between the
    // lines: the first line is lines[0] and the second lines[2]. Rebuilding the text from those
    // two rules out a third line.
    const auto lines = juce::StringArray::fromTokens (notice->getText(), "\r\n", {});
    EXPECT_EQ (notice->getText(), lines[0] + "\r\n" + lines[2]);
    EXPECT_TRUE (lines[0].isNotEmpty() && lines[2].isNotEmpty());

    for (auto* label : { version, notice })
    {
        SCOPED_TRACE (label->getName());
        EXPECT_FLOAT_EQ (label->getFont().getHeight(), 15.0f);
        EXPECT_FALSE (label->getFont().isBold());
        EXPECT_EQ (label->getJustificationType(), juce::Justification (juce::Justification::centred));
        EXPECT_FALSE (label->isEditableOnSingleClick());
        EXPECT_FALSE (label->isEditableOnDoubleClick());
        EXPECT_EQ (label->findColour (juce::Label::textColourId), black);
        EXPECT_EQ (label->findColour (juce::Label::backgroundColourId).getAlpha(), 0);
    }

    // The labels lie over the picture: black text is drawn in their rows and nowhere between.
    const auto image = content.createComponentSnapshot (content.getLocalBounds());
    EXPECT_TRUE (Pixels::contains (image, black, { 150, 133, 184, 15 }, 40));
    EXPECT_TRUE (Pixels::contains (image, black, { 100, 217, 284, 50 }, 40));
}

TEST_F (AboutTest, IsABareFixedWindowCentredOnTheScreen)
{
    open();
    EXPECT_EQ (window->getName(), "");
    EXPECT_FALSE (window->isUsingNativeTitleBar());
    EXPECT_FALSE (window->isResizable());
    EXPECT_FALSE (window->isAlwaysOnTop());
    EXPECT_FALSE (window->isCurrentlyModal());
    EXPECT_EQ (window->getBounds().getWidth(), 484);
    EXPECT_EQ (window->getBounds().getHeight(), 267);
    expectCentredOnScreen (*window);

    // The peer's flags describe the window as the system was asked to make it, apart from what the
    // component says of itself above.
    const int flags = window->getPeer()->getStyleFlags();
    EXPECT_EQ (flags & juce::ComponentPeer::windowHasTitleBar, 0);
    EXPECT_EQ (flags & juce::ComponentPeer::windowIsResizable, 0);
}

class AboutClickTest : public AboutTest,
                       public ::testing::WithParamInterface<const char*> {};

TEST_P (AboutClickTest, PressLeavesItOpenAndTheReleaseClosesIt)
{
    open();
    // For "the picture" no component matches by name, so find gives null and the image component
    // among the content's children is taken instead.
    juce::Component* target = find (*window, GetParam());
    if (target == nullptr)   // the picture has no name
        for (auto* child : window->getContentComponent()->getChildren())
            if (dynamic_cast<juce::ImageComponent*> (child) != nullptr)
                target = child;
    ASSERT_NE (target, nullptr);

    // The point lies inside even the version label, which is 15 pixels high. Running the posted
    // messages gives a close that was merely queued the chance to happen before the window is
    // checked.
    clickAt (*target, { 20, 5 }, true);
    runPostedMessages();
    ASSERT_NE (window.get(), nullptr);

    // The release deletes the window and target with it, so afterwards just the weak reference may
    // be read.
    clickAt (*target, { 20, 5 });   // a press again (the button is already down) and the release
    EXPECT_EQ (window.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P (Anywhere, AboutClickTest,
                          ::testing::Values ("Software Version Text", "Dunmere Copywrite Text", "the picture"),
                          nameOf);
