/*
 * Passes itself to JUCE as the callback of an asynchronous box tied to no component, and ignores
 * the result.
 */
#include "dialogs/FileErrorAlertWindow.h"

const char* const FileErrorAlertWindow::title = "File Error";

FileErrorAlertWindow::FileErrorAlertWindow (const juce::String& message)
{
    juce::AlertWindow::showMessageBoxAsync (juce::MessageBoxIconType::NoIcon, title, message, "OK", nullptr, this);
}

FileErrorAlertWindow::~FileErrorAlertWindow()
{
    masterReference.clear();
}

void FileErrorAlertWindow::modalStateFinished (int)
{
}
