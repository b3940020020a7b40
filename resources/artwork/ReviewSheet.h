#pragma once

#include "ArtworkFonts.h"

// Pictures for a person to look at, put together from the written PNG files the way the
// program shows them: the editor page as it opens, a sheet of every button state with the
// About picture and the device setup window, and the pictures of an earlier run beside these.
class ReviewSheet
{
public:
    ReviewSheet (const juce::File& pictureFolder, const ArtworkFonts& fonts);

    bool isComplete() const noexcept;

    // viewId 0 marks the Main tab; 6 the keybed tab and the keybed and octave parts.
    juce::Image drawEditor (int viewId) const;
    juce::Image drawStates() const;
    // Before on the left, this sheet's pictures on the right: the product picture in each state,
    // then its small parts, the tab row, the arrows and the title band magnified.
    juce::Image drawComparison (const ReviewSheet& before) const;

private:
    juce::Image picture (int index) const;
    void drawProduct (juce::Graphics& g, juce::Point<int> origin, int stateOffset, int markedView) const;
    void drawTabRow (juce::Graphics& g, juce::Point<int> origin, int forcedState, int markedView) const;
    juce::Image drawProductInState (int stateOffset) const;
    juce::Image drawTabRowInState (int forcedState) const;

    const ArtworkFonts& fonts;
    juce::Array<juce::Image> pictures;
};
