/*
 * Binds the shared editor application to one product: the constructor hands the base class the
 * product's id, control counts and preset file pattern, and the methods supply its image selector,
 * user guide name, picture and default preset.
 */
#include "shell/MorvikZU49EditorApplication.h"

#include "ResourceNumbers.h"
#include "ResourceTable.h"
#include "ZU49Product.h"
#include "editor/ZU49ProductProductImageViewSelector.h"

// The base constructor runs before userGuideFileName and aboutImage exist, so it must not depend
// on them.
MorvikZU49EditorApplication::MorvikZU49EditorApplication()
    : MorvikZUEditorApplication (ZU49Product::productId, ZU49Product::numKnobs, ZU49Product::numPads,
                                 ZU49Product::numSwitches, (juce::uint8) ZU49Product::numKeys, ZU49Product::maxOctave,
                                 ZU49Product::presetFileWildcard),
      userGuideFileName ("ZU49 Editor - User Guide - v1.1.pdf"),
      aboutImage (ResourceTable::getImage (ResourceNumbers::aboutPicture))
{
}

std::unique_ptr<ViewSelector> MorvikZU49EditorApplication::createProductImageSelector()
{
    return std::make_unique<ZU49ProductProductImageViewSelector>();
}

const juce::String& MorvikZU49EditorApplication::getUserGuideFileName() { return userGuideFileName; }
const juce::Image& MorvikZU49EditorApplication::getAboutImage()           { return aboutImage; }

// The size is the product's constant, not measured from the resource, so the two must agree.
const void* MorvikZU49EditorApplication::getDefaultPresetData()         { return ResourceTable::getData (ResourceTable::defaultPreset); }
int MorvikZU49EditorApplication::getDefaultPresetSize()                 { return ZU49Product::dumpSize; }
