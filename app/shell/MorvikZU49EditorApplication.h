#pragma once

#include "shell/MorvikZUEditorApplication.h"

// The 49-key model: the ZU49's constants, its product picture, user guide, About picture and
// default preset.
class MorvikZU49EditorApplication : public MorvikZUEditorApplication
{
public:
    MorvikZU49EditorApplication();

    std::unique_ptr<ViewSelector> createProductImageSelector() override;
    const juce::String& getUserGuideFileName() override;
    const juce::Image& getAboutImage() override;
    const void* getDefaultPresetData() override;
    int getDefaultPresetSize() override;

private:
    juce::String userGuideFileName;
    juce::Image aboutImage;   // its pixels are decoded when the About window first draws it

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (MorvikZU49EditorApplication)
};
