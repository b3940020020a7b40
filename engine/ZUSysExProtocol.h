#pragma once

#include "ManufacturerId.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <array>
#include <optional>

// The controller's system-exclusive messages, built and parsed in one place: the header, the read
// request and its reply, the write of one data byte, the sync command, and the frame of a whole
// preset. Every message names a maker and a product; the controller takes only its own.
class ZUSysExProtocol
{
public:
    using Bytes = juce::Array<juce::uint8>;
    using Maker = std::array<juce::uint8, 3>;

    static constexpr juce::uint8 dumpCommand = 0x61, writeCommand = 0x64, readRequestCommand = 0x65,
                                 readReplyCommand = 0x66, syncCommand = 0x67;
    static constexpr int readRequestSize = 13, readReplySize = 13, writeSize = 14, syncSize = 12;

    explicit ZUSysExProtocol (juce::uint8 productId, Maker maker = { manufacturerId[0], manufacturerId[1], manufacturerId[2] });

    Bytes header (juce::uint8 command, juce::uint8 p1, juce::uint8 p2) const;

    // Addresses travel as two 7-bit bytes, high first; every byte but the frame's is cut to 7 bits,
    // so no message breaks on the wire.
    Bytes readRequest (int presetNumber, int address) const;
    Bytes write (int presetNumber, int address, juce::uint8 value) const;
    Bytes syncMode (bool external) const;
    // What the controller answers a read request with. The value goes as given.
    Bytes readReply (int address, juce::uint8 value) const;

    // A whole preset: the header, the preset number's low 8 bits, the data and the end byte.
    Bytes presetDump (int presetNumber, const Bytes& data) const;
    // The data of a dump: all but its first ten bytes and its last; nothing of them is examined.
    static Bytes presetData (const Bytes& dump);

    struct ReadReply { int address; juce::uint8 value; };
    // A read reply is system exclusive, 13 bytes long and carries the reply command; nothing else
    // of it is compared, not the maker, the product nor a preset number.
    static std::optional<ReadReply> parseReadReply (const juce::MidiMessage& message);

    // The controller's side: a message is its own when it carries this maker and product, the
    // command's parameters, the command's length and only 7-bit bytes inside its frame.
    struct ReadRequest { int presetNumber; int address; };
    struct Write { int presetNumber; int address; juce::uint8 value; };
    std::optional<ReadRequest> parseReadRequest (const juce::MidiMessage& message) const;
    std::optional<Write> parseWrite (const juce::MidiMessage& message) const;
    std::optional<bool> parseSyncMode (const juce::MidiMessage& message) const;   // true: external

private:
    bool isOwn (const juce::MidiMessage& message, juce::uint8 command, juce::uint8 p1, juce::uint8 p2, int size) const;

    juce::uint8 productId;
    Maker maker;
};
