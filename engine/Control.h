#pragma once

#include <juce_core/juce_core.h>

// One slice of the preset data: its bytes, the names of the parameters stored in them, their
// limits and the listeners told of their values. The kinds differ only in their names, how a
// name maps to a byte, and their maxima.
class Control
{
public:
    class Listener
    {
    public:
        virtual ~Listener() = default;
        // value is the stored byte, 0 to 255
        virtual void parameterChanged (juce::String parameterName, int value) = 0;
    };

    Control (int numBytes, int offset);

    // Stores value when it lies within the name's limits; with notify, every listener is told
    // the given value whether or not it was stored.
    virtual void setParameter (const juce::String& name, juce::uint8 value, bool notify);
    virtual juce::uint8 getParameter (const juce::String& name);
    virtual juce::Array<juce::uint8> getBytes();
    // Takes every byte without a limit test, then announces every name with its stored byte.
    virtual void setBytes (const juce::Array<juce::uint8>& newBytes);
    // data is the whole preset data; the control takes its own slice, 0 for what data lacks.
    virtual void loadFromDump (const juce::Array<juce::uint8>& data);
    virtual ~Control() = default;
    virtual juce::uint8 getMinValue (const juce::String& name);
    virtual juce::uint8 getMaxValue (const juce::String& name);
    virtual int getParameterIndex (const juce::String& name) = 0;

    void addListener (Listener* listener);
    void removeListener (Listener* listener);
    int findParameterName (const juce::String& name);

protected:
    juce::Array<juce::uint8> bytes;
    juce::StringArray parameterNames;
    juce::ListenerList<Listener> listeners;
    int offset;

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Control)
};
