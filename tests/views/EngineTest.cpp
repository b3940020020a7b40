#include "TestPreset.h"

#include "ManufacturerId.h"

juce::Array<juce::uint8> defaultPresetDump()
{
    juce::Array<juce::uint8> d { 0xF0, manufacturerId[0], manufacturerId[1], manufacturerId[2],
                                 0x00, 0x3F, 0x63, 0x02, 0x7F, 0x14 };
    const auto add = [&d] (std::initializer_list<int> bytes) { for (auto b : bytes) d.add ((juce::uint8) b); };

    for (int i = 0; i < 15; ++i)
        d.add (0x30);
    d.add (0x4B);

    add ({ 12, 3, 0, 4, 1, 0, 12, 3, 0, 4, 12, 3, 0, 4 });   // keybed
    add ({ 0, 0, 49, 0 });                                     // roll mode

    for (int cc : { 116, 117, 118, 119, 115, 114 })           // transport
        add ({ 0, cc });

    add ({ 0, 0, 1, 0, 127 });                                 // wheels
    add ({ 64, 127, 0, 0 });                                   // sustain

    for (int i = 0; i < 12; ++i)
        add ({ 0, 20 + i, 0, 127, 0 });

    for (int i = 0; i < 16; ++i)
        add ({ 0, 48 - 4 * (i / 4) + i % 4, 0, 0, 0 });

    for (int i = 0; i < 36; ++i)
        add ({ 0, 48 + 16 * (i / 12) + i % 12, 127, 0, 0 });

    for (int i = 0; i < 10; ++i)
        d.add (1);

    d.add (0xF7);
    jassert (d.size() == 396);
    return d;
}

EngineTest::EngineTest()
    : engine (new ZUEditorEngine (0x3F, manager, "*.zu4", 48, 8, 12, 16, 36))
{
    engine->loadPresetData (defaultPresetDump());
}

EngineTest::~EngineTest() = default;

juce::uint8 EngineTest::storedByte (int dataPosition)
{
    return engine->createPresetDump (0)[10 + dataPosition];
}

void EngineTest::applyDefaultWith (int dataPosition, juce::uint8 value)
{
    auto dump = defaultPresetDump();
    dump.set (10 + dataPosition, value);
    engine->loadPresetData (dump);
}

void EngineTest::pumpMessages (int milliseconds)
{
    juce::MessageManager::getInstance()->runDispatchLoopUntil (milliseconds);
}
