/*
 * Builds messages as byte arrays and turns received ones back into numbers. The builders start
 * from one nine-byte header and append a payload and the end byte 0xf7, so the parsers find the
 * payload from index 9 on. Requests, writes and sync commands pass isOwn before a payload byte is
 * read; the read reply has a looser check of its own. Only the product and maker are kept, so
 * calls do not depend on each other.
 */
#include "ZUSysExProtocol.h"

#include "ZU49Product.h"

namespace
{
    // Clears the top bit, since a byte of 0x80 or more inside the frame would be taken for a
    // status byte.
    juce::uint8 sevenBits (int value) { return (juce::uint8) (value & 0x7f); }

    // Undoes the split made by the builders: address 300 travels as 2 and 44, and 2 * 128 + 44
    // gives 300 again.
    int addressAt (const juce::uint8* data, int high) { return data[high] * 128 + data[high + 1]; }
}

ZUSysExProtocol::ZUSysExProtocol (juce::uint8 product, Maker makerId)
    : productId (product), maker (makerId)
{
}

ZUSysExProtocol::Bytes ZUSysExProtocol::header (juce::uint8 command, juce::uint8 p1, juce::uint8 p2) const
{
    return { 0xf0, maker[0], maker[1], maker[2], 0x00, sevenBits (productId), command, p1, p2 };
}

ZUSysExProtocol::Bytes ZUSysExProtocol::readRequest (int presetNumber, int address) const
{
    auto message = header (readRequestCommand, 0x00, 0x03);
    // Two 7-bit bytes reach address 16383; 16384 would wrap to 0.
    message.addArray ({ sevenBits (presetNumber), sevenBits (address >> 7), sevenBits (address), (juce::uint8) 0xf7 });
    return message;
}

ZUSysExProtocol::Bytes ZUSysExProtocol::write (int presetNumber, int address, juce::uint8 value) const
{
    auto message = header (writeCommand, 0x00, 0x04);
    message.addArray ({ sevenBits (presetNumber), sevenBits (address >> 7), sevenBits (address), sevenBits (value),
                        (juce::uint8) 0xf7 });
    return message;
}

ZUSysExProtocol::Bytes ZUSysExProtocol::syncMode (bool external) const
{
    auto message = header (syncCommand, 0x00, 0x01);
    message.addArray ({ (juce::uint8) 0x01, (juce::uint8) (external ? 0x01 : 0x00), (juce::uint8) 0xf7 });
    return message;
}

ZUSysExProtocol::Bytes ZUSysExProtocol::readReply (int address, juce::uint8 value) const
{
    auto message = header (readReplyCommand, 0x00, 0x03);
    message.addArray ({ sevenBits (address >> 7), sevenBits (address), value, (juce::uint8) 0xf7 });
    return message;
}

ZUSysExProtocol::Bytes ZUSysExProtocol::presetDump (int presetNumber, const Bytes& data) const
{
    auto dump = header (dumpCommand, 0x03, 0x51);
    dump.add ((juce::uint8) presetNumber);
    dump.addArray (data);
    dump.add (0xf7);
    return dump;
}

ZUSysExProtocol::Bytes ZUSysExProtocol::presetData (const Bytes& dump)
{
    // Works on a copy, so the caller's dump keeps its frame.
    Bytes data (dump);
    data.removeRange (0, ZU49Product::PresetLayout::headerSize);
    data.removeLast();
    return data;
}

std::optional<ZUSysExProtocol::ReadReply> ZUSysExProtocol::parseReadReply (const juce::MidiMessage& message)
{
    // The size test also keeps the fixed indices below within the message.
    if (! message.isSysEx() || message.getRawDataSize() != readReplySize)
        return {};

    const auto* data = message.getRawData();

    if (data[6] != readReplyCommand)
        return {};

    // A reply carries no preset number, so its address starts at index 9, one earlier than in a
    // request or write.
    return ReadReply { addressAt (data, 9), data[11] };
}

bool ZUSysExProtocol::isOwn (const juce::MidiMessage& message, juce::uint8 command, juce::uint8 p1, juce::uint8 p2,
                             int size) const
{
    const auto* data = message.getRawData();

    // The size is compared first, so the first and last byte are read only from a message of the
    // expected length.
    if (message.getRawDataSize() != size || data[0] != 0xf0 || data[size - 1] != 0xf7)
        return false;

    for (int i = 1; i < size - 1; ++i)
        if (data[i] >= 0x80)
            return false;

    return data[1] == maker[0] && data[2] == maker[1] && data[3] == maker[2] && data[4] == 0x00
        && data[5] == productId && data[6] == command && data[7] == p1 && data[8] == p2;
}

std::optional<ZUSysExProtocol::ReadRequest> ZUSysExProtocol::parseReadRequest (const juce::MidiMessage& message) const
{
    if (! isOwn (message, readRequestCommand, 0x00, 0x03, readRequestSize))
        return {};

    const auto* data = message.getRawData();
    return ReadRequest { data[9], addressAt (data, 10) };
}

std::optional<ZUSysExProtocol::Write> ZUSysExProtocol::parseWrite (const juce::MidiMessage& message) const
{
    if (! isOwn (message, writeCommand, 0x00, 0x04, writeSize))
        return {};

    const auto* data = message.getRawData();
    return Write { data[9], addressAt (data, 10), data[12] };
}

std::optional<bool> ZUSysExProtocol::parseSyncMode (const juce::MidiMessage& message) const
{
    if (! isOwn (message, syncCommand, 0x00, 0x01, syncSize))
        return {};

    const auto* data = message.getRawData();

    // Only 0 and 1 count as a mode. An empty result means no valid sync command, which callers
    // must tell apart from a contained false.
    if (data[9] != 0x01 || data[10] > 0x01)
        return {};

    return data[10] == 0x01;
}
