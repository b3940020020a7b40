#pragma once

#include "bindings/DoubleParameterControllerComboBox.h"
#include "bindings/DoubleParamterControllerNumberBox.h"
#include "pages/GenericControlView.h"

#include <initializer_list>

// The modes of a knob, pad or switch view, in the order of their "Mode" values, and the rows
// of number boxes each mode's group shows, top to bottom. Every row is named after its
// parameter; the name alone gives the row's range and display offset.
struct ModeGroupTable
{
    struct Group
    {
        const char* name;
        std::initializer_list<const char*> rows;
    };

    // Builds the "Mode" list and every group of the table into view, bound to the element of
    // the kind type at index. The boxes go to boxes, group by group, top row first.
    static std::unique_ptr<DoubleParameterControllerComboBox>
        build (GenericControlView& view, std::initializer_list<Group> groups, const ZUEditorEngine::Ptr& engine,
               int index, int type, juce::OwnedArray<DoubleParamterControllerNumberBox>& boxes);
};
