#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>

// The About picture with the software version at half its height and the maker's notice in its
// bottom 50 pixels. Releasing the mouse anywhere over it deletes its parent, the About window.
class AboutComponent : public juce::Component
{
public:
    explicit AboutComponent (const juce::Image& image);
    ~AboutComponent() override;

    // Deletes the parent, and with it this component: nothing of either is used afterwards.
    void mouseUp (const juce::MouseEvent& event) override;
    // Nothing: the picture covers the whole component.
    void paint (juce::Graphics& g) override;

private:
    std::unique_ptr<juce::ImageComponent> picture;
    std::unique_ptr<juce::Label> versionLabel;
    std::unique_ptr<juce::Label> noticeLabel;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (AboutComponent)
};
