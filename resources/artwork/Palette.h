#pragma once

#include <juce_graphics/juce_graphics.h>

// The colours of the artwork. The first three are the program's own; the rest are the materials
// of the controller and the paper-like ground of the windows.
namespace Palette
{
    inline const juce::Colour blue      { 0xff0093d0 };
    inline const juce::Colour lightGrey { 0xffd0d2d3 };
    inline const juce::Colour white     { 0xffffffff };

    inline const juce::Colour ground      { 0xfff4f3ef };   // off-white field of the windows
    inline const juce::Colour groundLine  { 0xffdedcd6 };
    inline const juce::Colour ink         { 0xff2b2d31 };   // dark print on light ground
    inline const juce::Colour softInk     { 0xff4a4d53 };   // small text that stays readable on white

    inline const juce::Colour panelTop    { 0xff303236 };   // the controller's painted body
    inline const juce::Colour panelBottom { 0xff1f2023 };
    inline const juce::Colour panelEdge   { 0xff0e0f10 };
    inline const juce::Colour panelPrint  { 0xff9a9ea5 };   // silk-screen labels on the body
    inline const juce::Colour recess      { 0xff141517 };

    inline const juce::Colour rubber      { 0xff44474c };   // pads and buttons
    inline const juce::Colour rubberDark  { 0xff34363a };
    inline const juce::Colour rubberPrint { 0xffc4c7cc };
    inline const juce::Colour recordRed   { 0xffff4a3d };
    inline const juce::Colour secondFunction { 0xff5cc0eb };   // a button's second function, printed in blue

    inline const juce::Colour ivory       { 0xfff8f8f6 };   // white keys
    inline const juce::Colour ivoryShade  { 0xffd5d6d6 };
    inline const juce::Colour ebony       { 0xff121315 };   // black keys
    inline const juce::Colour ebonySheen  { 0xff3a3c40 };
    inline const juce::Colour felt        { 0xff8c2028 };
}
