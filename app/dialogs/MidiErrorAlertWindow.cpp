/*
 * Requests a box with a fixed title and text and serves as its callback, ignoring the result.
 */
#include "dialogs/MidiErrorAlertWindow.h"

const char* const MidiErrorAlertWindow::title = "MIDI Error";
const char* const MidiErrorAlertWindow::message = "MIDI Communication Unsuccessful."
                                                  "\r\n"
                                                  "Verify MIDI Connection and Device Settings."
                                                  "\r\n"
                                                  "Verify no other applications are using the MIDI Port.";

MidiErrorAlertWindow::MidiErrorAlertWindow()
{
    // Passing this hands ownership to JUCE, so the object must come from new.
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, title, message, "OK", nullptr, this);
}

MidiErrorAlertWindow::~MidiErrorAlertWindow()
{
    // Weak references read null before the rest of the object is destroyed.
    masterReference.clear();
}

void MidiErrorAlertWindow::modalStateFinished (int)
{
}
