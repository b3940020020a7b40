#pragma once

#include "bindings/DoubleParameterControllerComboBox.h"
#include "bindings/DoubleParamterControllerNumberBox.h"
#include "pages/GenericControlView.h"
#include "ZUEditorEngine.h"

// The panel of one pad, titled "Pad " and its number counted from 1, bound to the pad
// with element index padIndex (counted from 0).
class PadControlView : public GenericControlView
{
public:
    PadControlView (const ZUEditorEngine::Ptr& engineToUse, int padIndexToUse);
    ~PadControlView() override;

    void createControls() override;

private:
    ZUEditorEngine::Ptr engine;
    juce::OwnedArray<DoubleParamterControllerNumberBox> parameterBoxes;
    std::unique_ptr<DoubleParameterControllerComboBox> modeComboBox;
    int padIndex;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PadControlView)
};
