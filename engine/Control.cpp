/*
 * Keeps one slice of the preset and turns parameter names into reads and writes of its bytes. A
 * single change goes through setParameter, which tests the limits; a whole preset comes in through
 * loadFromDump, which cuts the slice out for setBytes, which in turn announces it name by name
 * through setParameter. Subclasses fill parameterNames and supply the index of a name's byte.
 */
#include "Control.h"

Control::Control (int numBytes, int offsetInPreset)
    : offset (offsetInPreset)
{
    bytes.insertMultiple (0, 0, numBytes);
}

void Control::setParameter (const juce::String& name, juce::uint8 value, bool notify)
{
    const auto maximum = getMaxValue (name);
    const auto minimum = getMinValue (name);

    if (minimum <= value && value <= maximum)
    {
        // An unknown name has a maximum of 0 here, so the value 0 still passes the limit test; the
        // index test then keeps a -1 out of the array.
        const auto index = getParameterIndex (name);

        if (juce::isPositiveAndBelow (index, bytes.size()))
            bytes.set (index, value);
    }

    if (notify)
        listeners.call ([&] (Listener& l) { l.parameterChanged (name, value); });
}

juce::uint8 Control::getParameter (const juce::String& name)
{
    const auto index = getParameterIndex (name);
    return juce::isPositiveAndBelow (index, bytes.size()) ? bytes.getUnchecked (index) : (juce::uint8) 0;
}

juce::Array<juce::uint8> Control::getBytes()
{
    return bytes;
}

void Control::setBytes (const juce::Array<juce::uint8>& newBytes)
{
    // The new bytes are all in place before the first announcement, so a listener that reads
    // another parameter finds the new preset's value.
    for (int i = 0; i < bytes.size() && i < newBytes.size(); ++i)
        bytes.set (i, newBytes.getUnchecked (i));

    // A listener may write back from inside the announcement, so each name's byte is read afresh.
    for (const auto& name : parameterNames)
        setParameter (name, getParameter (name), true);
}

void Control::loadFromDump (const juce::Array<juce::uint8>& data)
{
    juce::Array<juce::uint8> slice;

    for (int i = 0; i < bytes.size(); ++i)
        slice.add (data[offset + i]);   // Array's operator[] answers 0 past the end

    setBytes (slice);
}

juce::uint8 Control::getMinValue (const juce::String&)
{
    return 0;
}

juce::uint8 Control::getMaxValue (const juce::String& name)
{
    if (! parameterNames.contains (name))
        return 0;

    return name == "MIDI Channel" ? 15 : 127;
}

void Control::addListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.add (listener);   // ListenerList adds nobody twice
}

void Control::removeListener (Listener* listener)
{
    if (listener != nullptr)
        listeners.remove (listener);
}

int Control::findParameterName (const juce::String& name)
{
    return parameterNames.indexOf (name);
}
