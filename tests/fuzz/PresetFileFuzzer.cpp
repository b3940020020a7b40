// Any bytes as a preset file and as a dump.
//
// Checks: a file is accepted exactly when it is a valid preset file (the size of a dump, every data
// byte below 0x80), and then the preset holds its data; a refused file changes nothing and
// announces nothing; a dump is applied exactly when it has a dump's size, and applied whatever
// its size it gives each data position its byte, or 0 where the dump is too short; a preset
// saved and loaded again gives the same dump.

#include "FuzzSupport.h"
#include "MidiManager.h"
#include "VirtualMidiPortSet.h"
#include "ZU49Engine.h"

namespace
{
    using fuzz::Bytes;
    using fuzz::check;
    using ZU49Product::dataLength;
    using ZU49Product::dumpSize;
    using ZU49Product::headerSize;

    // The preset every engine starts from: a pattern no input is likely to repeat.
    Bytes startingData()
    {
        Bytes data;
        for (int i = 0; i < dataLength; ++i)
            data.add ((juce::uint8) ((i * 7 + 3) % 128));
        return data;
    }

    struct Fixture
    {
        VirtualMidiPortSet ports;
        MidiManager manager { ports };
        juce::File folder = juce::File::getSpecialLocation (juce::File::tempDirectory)
                                .getChildFile ("zu-preset-fuzz-" + juce::String (juce::Random::getSystemRandom().nextInt64()));

        Fixture() { folder.createDirectory(); }
        ~Fixture() { folder.deleteRecursively(); }

        ZUEditorEngine::Ptr freshEngine()
        {
            auto engine = makeZU49Engine (manager);
            engine->applyPresetDump (fuzz::framed (startingData()));
            return engine;
        }
    };

    Fixture& fixture()
    {
        static Fixture f;   // one folder and one manager for the whole run
        return f;
    }

    bool isValidPresetFile (const Bytes& bytes)
    {
        if (bytes.size() != dumpSize)
            return false;

        for (int i = headerSize; i < headerSize + dataLength; ++i)
            if (bytes[i] >= 0x80)
                return false;

        return true;
    }

    Bytes dataOf (const Bytes& dump)
    {
        Bytes data;
        for (int a = 0; a < dataLength; ++a)
            data.add (headerSize + a < dump.size() - 1 ? dump[headerSize + a] : (juce::uint8) 0);
        return data;
    }

    Bytes fileBytes (const juce::File& file)
    {
        juce::MemoryBlock block;
        file.loadFileAsData (block);
        return Bytes ((const juce::uint8*) block.getData(), (int) block.getSize());
    }

    void saveThenLoad (ZUEditorEngine& engine)
    {
        const auto saved = fixture().folder.getChildFile ("saved.zu4");
        check (engine.savePresetFile (saved), "a preset could not be saved");
        check (fileBytes (saved) == engine.createPresetDump (0), "the saved file is not the preset's dump");

        auto other = fixture().freshEngine();
        check (other->loadPresetFile (saved), "a saved preset was refused");
        check (other->createPresetDump (0) == engine.createPresetDump (0), "save then load gave another dump");
    }

    void asFile (const Bytes& bytes)
    {
        const auto file = fixture().folder.getChildFile ("input.zu4");
        check (file.replaceWithData (bytes.getRawDataPointer(), (size_t) bytes.size()), "the input could not be written");

        auto engine = fixture().freshEngine();
        fuzz::Witness witness (*engine);
        const bool accepted = engine->loadPresetFile (file);

        check (accepted == isValidPresetFile (bytes), "a file was accepted or refused against its validity");

        if (accepted)
        {
            check (presetData (*engine) == dataOf (bytes), "a loaded file's data is not the preset");
            check (witness.heard > 0, "a loaded file was not announced");
            saveThenLoad (*engine);
        }
        else
        {
            check (presetData (*engine) == startingData(), "a refused file changed the preset");
            check (witness.heard == 0 && witness.failures == 0, "a refused file was announced");
        }
    }

    void asDump (const Bytes& bytes)
    {
        auto engine = fixture().freshEngine();

        {
            fuzz::Witness witness (*engine);
            engine->loadPresetData (bytes);

            if (bytes.size() == dumpSize)
            {
                check (presetData (*engine) == dataOf (bytes), "a dump of the right size was not applied");
                check (witness.heard > 0, "an applied dump was not announced");
            }
            else
            {
                check (presetData (*engine) == startingData(), "a dump of another size changed the preset");
                check (witness.heard == 0 && witness.failures == 0, "a dump of another size was announced");
            }
        }

        engine->applyPresetDump (bytes);
        const auto data = presetData (*engine);
        check (data == dataOf (bytes), "an applied dump's data is not the preset");

        // Only 7-bit presets make files that load again.
        if (std::all_of (data.begin(), data.end(), [] (juce::uint8 b) { return b < 0x80; }))
            saveThenLoad (*engine);
    }
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* data, size_t size)
{
    fuzz::initialise();
    const Bytes bytes (data, (int) size);
    asFile (bytes);
    asDump (bytes);
    return 0;
}
