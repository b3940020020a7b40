#pragma once

#include "bindings/TransportControllerComboBox.h"
#include "bindings/TransportControllerNumberBox.h"

// The panel of one transport button: its function and its controller number. The panel holds
// no engine reference of its own; its two controllers hold theirs.
class TransportControlView : public juce::Component
{
public:
    // transportIndex is 0 to 5, Rewind to Record.
    TransportControlView (const ZUEditorEngine::Ptr& engine, const int& transportIndex, const juce::String& title);
    ~TransportControlView() override;

private:
    std::unique_ptr<juce::Label> titleLabel;
    std::unique_ptr<TransportControllerComboBox> functionSelector;
    std::unique_ptr<TransportControllerNumberBox> ccBox;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransportControlView)
};
