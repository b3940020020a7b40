#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// A page of the editor that cuts its control views into pages of a fixed size and shows one of
// them at a time, with two arrows that step to the next and the previous page (no wrap-around).
// The bank owns its views and its pages; only the page shown is a child. Message thread only.
class BankView : public virtual juce::Component,
                 public virtual juce::Button::Listener
{
public:
    // One page: a plain component that lays its views out in a row, 40 pixels in from the left.
    // The views stay owned by the bank.
    class Bank : public juce::Component
    {
    public:
        explicit Bank (const juce::Array<juce::Component*>& views);
        ~Bank() override;

        // Keeps the places the constructor gave the views.
        void resized() override;

    private:
        juce::Array<juce::Component*> items;

        JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Bank)
    };

    // Without arrows the bank cannot change its page.
    BankView (const juce::String& name, bool withArrows);
    ~BankView() override;

    void buttonClicked (juce::Button* button) override;
    void resized() override;

    // Takes ownership of the views, appending them in their order, and builds the pages again.
    void setControls (const juce::Array<juce::Component*>& views);
    // Builds the pages again with this many views to a page; 0 builds none.
    void setControlsPerBank (int viewsPerBank);

private:
    void rebuildBanks();
    // Whether the bank is a showing child already where adding it again would put it.
    bool isShownOnTop (const juce::Component& bank) const;

    int currentBank = 0;
    int numBanks = 0;
    int controlsPerBank = 0;
    // The right-hand arrow, pointing right: the next page.
    std::unique_ptr<juce::ImageButton> leftBankArrow;
    // The left-hand arrow, pointing left: the previous page.
    std::unique_ptr<juce::ImageButton> rightBankArrow;
    juce::OwnedArray<juce::Component> controls;
    juce::OwnedArray<Bank> banks;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (BankView)
};
