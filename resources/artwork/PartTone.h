#pragma once

#include <juce_graphics/juce_graphics.h>

// How one part of the controller picture is lit: as it is, highlighted under the mouse, or lit
// in blue while its page is shown.
class PartTone
{
public:
    enum class State { normal, over, down };

    explicit PartTone (State s = State::normal) noexcept : state (s) {}

    // A colour of the part's material as it looks in this state. Over lightens dark materials
    // and tints light ones blue; down turns every material blue, dark stays dark and light
    // stays light.
    juce::Colour operator() (juce::Colour colour) const;

    // A legend printed in colour on the part's dark rubber, as it looks in this state: it
    // brightens with the rubber under it so that it stays as readable, and turns near white
    // on the blue of a lit part.
    juce::Colour print (juce::Colour colour) const;

    State getState() const noexcept { return state; }

private:
    State state;
};
