#pragma once

#include <juce_core/juce_core.h>

#include <optional>

// A preset file: exactly one preset dump and nothing else.
class ZUPresetFile
{
public:
    // True when the whole dump was written; a failed save leaves an existing file as it was. A
    // file saved over keeps its permission bits; one the user may not write, or that has no write
    // bit at all, and a folder are never replaced.
    static bool save (const juce::File& file, const juce::Array<juce::uint8>& dump);

    // The file's bytes when it is a dump of dumpSize bytes whose data bytes are all below 0x80;
    // nothing for a missing file, one of another size or one that cannot be read.
    static std::optional<juce::Array<juce::uint8>> load (const juce::File& file, int dumpSize);

    ZUPresetFile() = delete;
};
