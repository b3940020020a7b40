/*
 * Loads the default preset into the rig's engine, then reads or replaces single bytes by data
 * position, an offset that starts after the header of a dump.
 */
#include "EngineTest.h"

#include "MessageLoop.h"

#include <gtest/gtest.h>

EngineTest::EngineTest()
{
    engine->loadPresetData (defaultPresetDump());
}

EngineTest::~EngineTest() = default;

juce::uint8 EngineTest::storedByte (int dataPosition)
{
    return engine->createPresetDump (0)[ZU49Product::headerSize + dataPosition];
}

void EngineTest::applyDefaultWith (int dataPosition, juce::uint8 value)
{
    auto dump = defaultPresetDump();
    dump.set (ZU49Product::headerSize + dataPosition, value);
    engine->loadPresetData (dump);
}

void EngineTest::pumpMessages()
{
    EXPECT_TRUE (runPostedMessages());
}
