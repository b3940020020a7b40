#include "ZUPresetFile.h"

#include "ZU49Product.h"

#include <sys/stat.h>

bool ZUPresetFile::save (const juce::File& file, const juce::Array<juce::uint8>& dump)
{
    // Refused at once: renaming a file over a folder fails only after JUCE's retries, and an
    // empty folder would be replaced.
    if (file.isDirectory())
        return false;

    // The rename below would replace a file the user may not write, and root may write any: a
    // file that nobody may write stays as it is too.
    struct stat existing {};
    const bool replacing = stat (file.getFullPathName().toRawUTF8(), &existing) == 0;

    if (replacing && (! file.hasWriteAccess() || (existing.st_mode & 0222) == 0))
        return false;

    // Written beside the target and renamed over it, so a failed save leaves an existing file as
    // it was. The flush is checked: a full disk shows only there.
    juce::TemporaryFile temporary (file, juce::TemporaryFile::useHiddenFile);

    {
        juce::FileOutputStream out (temporary.getFile());

        if (! out.openedOk())
            return false;

        // The replacement takes the old file's permissions before it holds anything.
        if (replacing && chmod (temporary.getFile().getFullPathName().toRawUTF8(), existing.st_mode & 0777) != 0)
            return false;

        if (! out.write (dump.getRawDataPointer(), (size_t) dump.size()))
            return false;

        out.flush();

        if (out.getStatus().failed())
            return false;
    }

    return temporary.overwriteTargetFileWithTemporary();
}

std::optional<juce::Array<juce::uint8>> ZUPresetFile::load (const juce::File& file, int dumpSize)
{
    if (! file.exists() || file.getSize() != dumpSize)
        return {};

    auto stream = file.createInputStream();

    if (stream == nullptr)
        return {};

    juce::Array<juce::uint8> dump;
    dump.resize (dumpSize);

    // A file that changed size since the test above is refused rather than half read.
    if (stream->read (dump.getRawDataPointer(), dumpSize) != dumpSize || ! stream->isExhausted())
        return {};

    // No controller and no save of this program gives a data byte of 0x80 or more, and a write
    // could not carry it.
    constexpr int headerSize = ZU49Product::PresetLayout::headerSize;

    for (int i = headerSize; i < dumpSize - 1; ++i)
        if (dump.getUnchecked (i) >= 0x80)
            return {};

    return dump;
}
