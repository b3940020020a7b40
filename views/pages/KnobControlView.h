#pragma once

#include "bindings/DoubleParameterControllerComboBox.h"
#include "bindings/DoubleParamterControllerNumberBox.h"
#include "pages/GenericControlView.h"
#include "ZUEditorEngine.h"

// The panel of one knob, titled "Knob " and its number counted from 1, bound to the knob
// with element index knobIndex (counted from 0).
class KnobControlView : public GenericControlView
{
public:
    KnobControlView (const ZUEditorEngine::Ptr& engineToUse, int knobIndexToUse);
    ~KnobControlView() override;

    void createControls() override;

private:
    ZUEditorEngine::Ptr engine;
    juce::OwnedArray<DoubleParamterControllerNumberBox> parameterBoxes;
    std::unique_ptr<DoubleParameterControllerComboBox> modeComboBox;
    int knobIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (KnobControlView)
};
