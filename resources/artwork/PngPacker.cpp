/*
 * Re-encodes a picture so that its PNG file comes out at a given length. JUCE's encoder writes it
 * once in memory, readChunks takes that apart, the image data is inflated and deflated again, and
 * writeChunk puts the pieces back with new lengths and checksums. Padding goes in last, just
 * before the end chunk, because its size depends on everything written before it.
 */
#include "PngPacker.h"

#include <array>

namespace
{
    const juce::uint8 signature[] = { 0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a };

    // length, type and CRC around a chunk's data
    constexpr int chunkOverhead = 12;

    // Lower-case first and second letters: ancillary and private, so decoders pass over it.
    constexpr const char* fillerType = "zuPd";

    juce::uint32 readBigEndian (const juce::uint8* p)
    {
        return ((juce::uint32) p[0] << 24) | ((juce::uint32) p[1] << 16) | ((juce::uint32) p[2] << 8) | p[3];
    }
}

juce::MemoryBlock PngPacker::pack (const juce::Image& image, int length, juce::String& error)
{
    juce::MemoryOutputStream written;

    if (! image.isValid() || ! juce::PNGImageFormat().writeImageToStream (image, written))
    {
        error = "cannot encode the picture";
        return {};
    }

    // JUCE's writer puts its header chunks first, then the image data, then the end.
    juce::Array<Chunk> header;
    // Image data split over several IDAT chunks is one zlib stream, so the pieces are joined in
    // order before inflating.
    juce::MemoryBlock deflatedRows;

    for (const auto& chunk : readChunks (written.getMemoryBlock()))
    {
        if (chunk.type == "IDAT")
            deflatedRows.append (chunk.data.getData(), chunk.data.getSize());
        else if (chunk.type != "IEND")
            header.add (chunk);
    }

    // The filtered rows as the writer chose their filters, deflated again at the highest level.
    juce::MemoryBlock rows;
    {
        juce::MemoryInputStream source (deflatedRows, false);
        juce::GZIPDecompressorInputStream inflater (source);
        inflater.readIntoMemoryBlock (rows);
    }

    juce::MemoryOutputStream imageData;
    {
        // The inner scope matters: the deflater writes its last bytes when destroyed, so imageData
        // is complete only after the brace.
        juce::GZIPCompressorOutputStream deflater (imageData, 9);
        deflater.write (rows.getData(), rows.getSize());
    }

    juce::MemoryOutputStream out;
    out.write (signature, sizeof (signature));

    for (const auto& chunk : header)
        writeChunk (out, chunk.type.toRawUTF8(), chunk.data);

    writeChunk (out, "IDAT", imageData.getMemoryBlock());

    const auto room = length - (int) out.getDataSize() - chunkOverhead;   // the end chunk still to come

    if (room < 0)
    {
        error = juce::String (-room) + " bytes over its length of " + juce::String (length);
        return {};
    }

    if (room > 0 && room < chunkOverhead)
    {
        error = juce::String (room) + " bytes under its length of " + juce::String (length)
              + ", too few for a filler chunk";
        return {};
    }

    // The filler's own 12 bytes count toward the room: with a length of 1000 and 900 bytes
    // written, room is 88, the filler holds 76 zero bytes, and the end chunk takes the last 12.
    // Room of exactly 12 gives an empty filler.
    if (room > 0)
        writeChunk (out, fillerType, juce::MemoryBlock ((size_t) (room - chunkOverhead), true));

    writeChunk (out, "IEND", {});
    jassert ((int) out.getDataSize() == length);
    return out.getMemoryBlock();
}

juce::Array<PngPacker::Chunk> PngPacker::readChunks (const juce::MemoryBlock& png)
{
    juce::Array<Chunk> chunks;
    const auto* bytes = static_cast<const juce::uint8*> (png.getData());
    auto at = sizeof (signature);

    while (at + chunkOverhead <= png.getSize())
    {
        const auto size = readBigEndian (bytes + at);

        // A chunk whose stated size runs past the end of the block stops the reading, and the
        // chunks found so far are returned.
        if (at + chunkOverhead + size > png.getSize())
            break;

        chunks.add ({ juce::String (reinterpret_cast<const char*> (bytes + at + 4), 4),
                      juce::MemoryBlock (bytes + at + 8, size) });
        at += chunkOverhead + size;
    }

    return chunks;
}

// The length counts the data alone, while the CRC also covers the type.
void PngPacker::writeChunk (juce::MemoryOutputStream& out, const char* type, const juce::MemoryBlock& data)
{
    out.writeIntBigEndian ((int) data.getSize());
    out.write (type, 4);
    out.write (data.getData(), data.getSize());
    out.writeIntBigEndian ((int) crc (type, data));
}

juce::uint32 PngPacker::crc (const char* type, const juce::MemoryBlock& data)
{
    // the CRC-32 that PNG files carry, over a chunk's type and data
    static const auto table = []
    {
        std::array<juce::uint32, 256> t {};

        for (juce::uint32 n = 0; n < 256; ++n)
        {
            auto c = n;

            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xedb88320u ^ (c >> 1) : c >> 1;

            t[n] = c;
        }

        return t;
    }();

    // c carries over between the two calls of add, so type and data are summed as one run of
    // bytes; an empty IEND chunk gives 0xae426082.
    juce::uint32 c = 0xffffffffu;
    const auto add = [&c] (const void* p, size_t n)
    {
        for (size_t i = 0; i < n; ++i)
            c = table[(c ^ static_cast<const juce::uint8*> (p)[i]) & 0xff] ^ (c >> 8);
    };

    add (type, 4);
    add (data.getData(), data.getSize());
    return c ^ 0xffffffffu;
}
