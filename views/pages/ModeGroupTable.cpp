#include "pages/ModeGroupTable.h"

namespace
{
    struct RowRange { int minimum, maximum, offset; };

    // Channels and curves are stored from 0 and shown from 1.
    RowRange rangeOf (const juce::String& name)
    {
        if (name == "MIDI Channel") return { 1, 16, 1 };
        if (name == "Curve")        return { 1, 8, 1 };
        return { 0, 127, 0 };
    }
}

std::unique_ptr<DoubleParameterControllerComboBox>
    ModeGroupTable::build (GenericControlView& view, std::initializer_list<Group> groups,
                           const ZUEditorEngine::Ptr& engine, int index, int type,
                           juce::OwnedArray<DoubleParamterControllerNumberBox>& boxes)
{
    auto modeList = std::make_unique<DoubleParameterControllerComboBox> (engine, "Mode", index, type,
                                                                         juce::StringArray(), nullptr);
    view.setModeSelector (modeList.get());

    for (const auto& group : groups)
    {
        juce::Array<juce::Component*> rows;
        for (const juce::String name : group.rows)
        {
            const auto range = rangeOf (name);
            rows.add (boxes.add (new DoubleParamterControllerNumberBox (engine, name, index, type, range.minimum,
                                                                        range.maximum, range.offset)));
        }

        view.addControlGroup (group.name, rows);
    }

    return modeList;
}
