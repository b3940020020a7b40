/*
 * Gives the keybed's fourteen values their names and upper limits. The names come in one list, and
 * a caller's name is looked up there for its index. Two limits are handed in at construction; the
 * others are fixed here.
 */
#include "ZUKeybed.h"

ZUKeybed::ZUKeybed (int offsetInPreset, juce::uint8 highestSplitPoint, juce::uint8 highestOctave)
    : Control (14, offsetInPreset), maxSplitPoint (highestSplitPoint), maxOctave (highestOctave)
{
    parameterNames.addArray ({ "Keybed Transpose", "Keybed Octave", "Keybed MIDI Channel", "Keybed Curve",
                               "Split Mode", "Split Point",
                               "Lower Keybed Transpose", "Lower Keybed Octave", "Lower Keybed MIDI Channel", "Lower Keybed Curve",
                               "Upper Keybed Transpose", "Upper Keybed Octave", "Upper Keybed MIDI Channel", "Upper Keybed Curve" });
}

juce::uint8 ZUKeybed::getMaxValue (const juce::String& name)
{
    // First match wins; unlisted names get a maximum too.
    if (name == "Split Mode")             return 1;
    if (name == "Split Point")            return maxSplitPoint;
    // Matching on part of the name covers the whole keybed and both zones: "Upper Keybed
    // Transpose" and "Keybed Transpose" both give 24.
    if (name.contains ("Transpose"))      return 24;
    if (name.contains ("Octave"))         return maxOctave;
    if (name.contains ("Curve"))          return 8;
    if (name.contains ("MIDI Channel"))   return 15;

    return 0;
}

int ZUKeybed::getParameterIndex (const juce::String& name)
{
    return findParameterName (name);
}
