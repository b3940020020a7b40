#pragma once

#include "ArtworkFonts.h"

// Pictures for a person to look at, put together from the written PNG files the way the
// program shows them: the editor page as it opens, and a sheet of every button state with the
// About picture and the device setup window.
class ReviewSheet
{
public:
    ReviewSheet (const juce::File& pictureFolder, const ArtworkFonts& fonts);

    bool isComplete() const noexcept;

    // viewId 0 marks the Main tab; 6 the keybed tab and the keybed and octave parts.
    juce::Image drawEditor (int viewId) const;
    juce::Image drawStates() const;

private:
    juce::Image picture (int index) const;
    void drawProduct (juce::Graphics& g, juce::Point<int> origin, int stateOffset, int markedView) const;
    void drawTabRow (juce::Graphics& g, juce::Point<int> origin, int forcedState, int markedView) const;

    const ArtworkFonts& fonts;
    juce::Array<juce::Image> pictures;
};
