#pragma once

#include "ArtworkFonts.h"

// Pictures for a person to look at, put together from the written PNG files: a sheet of every
// button state with the About picture and the device setup window, and the pictures of an
// earlier run beside these. The editor page itself comes from the program's own renders of it
// (the editor tests write one PNG per view), which the comparison shows when it is given them.
class ReviewSheet
{
public:
    // pageFolder may be a folder of page renders, "editor-page-VIEW-NAME.png", or none.
    ReviewSheet (const juce::File& pictureFolder, const juce::File& pageFolder, const ArtworkFonts& fonts);

    bool isComplete() const noexcept;

    juce::Image drawStates() const;
    // Before on the left, this sheet's pictures on the right: the product picture in each state,
    // then its small parts, the tab row, the arrows and the title band magnified, and the main
    // and keybed pages when both sides have their renders.
    juce::Image drawComparison (const ReviewSheet& before) const;

private:
    juce::Image picture (int index) const;
    void drawProduct (juce::Graphics& g, juce::Point<int> origin, int stateOffset, int markedView) const;
    void drawTabRow (juce::Graphics& g, juce::Point<int> origin, int forcedState, int markedView) const;
    juce::Image drawProductInState (int stateOffset) const;
    juce::Image drawTabRowInState (int forcedState) const;
    bool hasPages() const noexcept;

    const ArtworkFonts& fonts;
    juce::Array<juce::Image> pictures;
    juce::Image mainPage, keybedPage;   // rendered by the program
};
