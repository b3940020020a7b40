#pragma once

#include "bindings/DoubleParameterControllerComboBox.h"
#include "bindings/DoubleParamterControllerNumberBox.h"
#include "pages/GenericControlView.h"
#include "ZUEditorEngine.h"

// The panel of one switch, titled "Switch " and its number counted from 1, bound to the switch
// with element index switchIndex (counted from 0).
class SwitchControlView : public GenericControlView
{
public:
    SwitchControlView (const ZUEditorEngine::Ptr& engineToUse, int switchIndexToUse);
    ~SwitchControlView() override;

    void createControls() override;

private:
    ZUEditorEngine::Ptr engine;
    juce::OwnedArray<DoubleParamterControllerNumberBox> parameterBoxes;
    std::unique_ptr<DoubleParameterControllerComboBox> modeComboBox;
    int switchIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SwitchControlView)
};
