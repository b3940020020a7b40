#pragma once

#include <juce_core/juce_core.h>

#include <string>

// A parameterised case's name from the words that describe it: "300 of 385" becomes "300Of385".
inline std::string caseName (const juce::String& words)
{
    juce::String name;
    bool startOfWord = true;

    for (auto c : words)
    {
        if (! juce::CharacterFunctions::isLetterOrDigit (c))
        {
            startOfWord = true;
            continue;
        }

        name << juce::String::charToString (startOfWord ? juce::CharacterFunctions::toUpperCase (c) : c);
        startOfWord = false;
    }

    return name.toStdString();
}
