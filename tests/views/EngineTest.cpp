/*
 * Builds an engine from literal numbers, applies the built-in preset, and lets tests read or
 * change one data byte through whole dumps.
 */
#include "EngineTest.h"

#include "MessageLoop.h"
#include "ResourceTable.h"

#include <gtest/gtest.h>

juce::Array<juce::uint8> defaultPresetDump()
{
    return juce::Array<juce::uint8> (static_cast<const juce::uint8*> (ResourceTable::getData (ResourceTable::defaultPreset)),
                                     ResourceTable::getSize (ResourceTable::defaultPreset));
}

EngineTest::EngineTest()
    : engine (new ZUEditorEngine (0x3F, manager, "*.zu4", 48, 8, 12, 16, 36))
{
    engine->loadPresetData (defaultPresetDump());
}

EngineTest::~EngineTest() = default;

juce::uint8 EngineTest::storedByte (int dataPosition)
{
    // Ten bytes precede the data, so position 16 (keybed) is byte 26 of the dump.
    return engine->createPresetDump (0)[10 + dataPosition];
}

void EngineTest::applyDefaultWith (int dataPosition, juce::uint8 value)
{
    auto dump = defaultPresetDump();
    // Only this local copy changes; the engine sees the byte when the dump is loaded.
    dump.set (10 + dataPosition, value);
    engine->loadPresetData (dump);
}

void EngineTest::pumpMessages()
{
    EXPECT_TRUE (runPostedMessages());
}
