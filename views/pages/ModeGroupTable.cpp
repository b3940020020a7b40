/*
 * Turns a table of modes into controls: it creates the mode list, gives it to the view, then makes
 * a number box for each row and adds the boxes to the view as one group per mode.
 */
#include "pages/ModeGroupTable.h"

#include "pages/ShownRange.h"

namespace
{
    // Channels and curves are stored from 0 and shown from 1.
    int displayOffsetOf (const juce::String& name)
    {
        // The match is exact: a stored "Curve" of 0 shows as 1, while "CC" shows unchanged.
        return name == "MIDI Channel" || name == "Curve" ? 1 : 0;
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
            const ShownRange range (*engine, type, name, displayOffsetOf (name));
            // add returns the pointer it was given, so boxes owns the box and rows only borrows
            // it.
            rows.add (boxes.add (new DoubleParamterControllerNumberBox (engine, name, index, type, range.minimum,
                                                                        range.maximum, range.offset)));
        }

        view.addControlGroup (group.name, rows);
    }

    // The view already holds a plain pointer to this list, so the caller has to keep the result.
    return modeList;
}
