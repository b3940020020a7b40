#pragma once

#include "BankProbe.h"
#include "EngineTest.h"
#include "MessageLoop.h"
#include "bindings/ControlToMidiControllerButton.h"
#include "bindings/DoubleParameterControllerComboBox.h"
#include "bindings/DoubleParamterControllerNumberBox.h"
#include "pages/GenericControlView.h"
#include "pages/KnobBank.h"
#include "pages/PadBank.h"
#include "pages/SwitchBank.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// The knob, pad and switch pages as the user should find them: each kind's modes, the rows of
// each mode's group with the byte of the control each row edits, and the page's MIDI-to-DIN
// switch.
namespace PageCases
{
    struct Row
    {
        const char* name;
        int byte;   // within the control's five bytes; "Mode" is byte 0

        int offset() const  { return juce::String (name) == "MIDI Channel" || juce::String (name) == "Curve" ? 1 : 0; }
        int maximum() const { return juce::String (name) == "MIDI Channel" ? 16 : juce::String (name) == "Curve" ? 8 : 127; }
    };

    struct Group
    {
        const char* name;
        std::vector<Row> rows;
    };

    struct Kind
    {
        const char* name;         // "Knob", "Pad" or "Switch"
        int count;                // views in the bank
        int firstByte;            // data position of the first element's five bytes
        std::vector<Group> groups;
        const char* midiToDinName;
        int midiToDinByte;
        juce::Point<int> midiToDinPlace;
        std::function<std::unique_ptr<juce::Component> (int, const ZUEditorEngine::Ptr&)> makeBank;

        int byteOf (int element, int byte) const { return firstByte + 5 * element + byte; }
    };

    template <typename BankType>
    std::unique_ptr<juce::Component> make (int count, const ZUEditorEngine::Ptr& engine)
    {
        return std::make_unique<BankType> (count, engine);
    }

    inline const Group ccToggle    { "CC Toggle", { { "MIDI Channel", 4 }, { "CC", 1 }, { "Toggle On", 2 }, { "Toggle Off", 3 } } };
    inline const Group ccMomentary { "CC Momentary", { { "MIDI Channel", 4 }, { "CC", 1 }, { "Pressed", 2 }, { "Released", 3 } } };
    inline const Group programChange { "Program Change", { { "MIDI Channel", 4 }, { "Bank LSB", 2 }, { "Bank MSB", 3 }, { "Program", 1 } } };

    inline const Kind knobPage { "Knob", ZU49Product::numKnobs, DataPosition::knob0,
                              { { "CC", { { "MIDI Channel", 4 }, { "CC", 1 }, { "Min", 2 }, { "Max", 3 } } },
                                { "Aftertouch", { { "MIDI Channel", 4 }, { "Min", 2 }, { "Max", 3 } } } },
                              "Knobs Midi To DIN", DataPosition::midiToDin + 7, { 140, 0 }, make<KnobBank> };

    inline const Kind padPage { "Pad", ZU49Product::numPads, DataPosition::pad0,
                             { { "Note", { { "MIDI Channel", 4 }, { "Note", 1 }, { "Fixed", 2 }, { "Curve", 3 } } },
                               ccToggle, ccMomentary, programChange },
                             "Pads Midi To DIN", DataPosition::midiToDin + 8, { 405, 0 }, make<PadBank> };

    inline const Kind switchPage { "Switch", ZU49Product::numSwitches, DataPosition::switch0,
                                 { ccToggle, ccMomentary, programChange },
                                 "Switches Midi To DIN", DataPosition::midiToDin + 9, { 272, 0 }, make<SwitchBank> };

    inline void PrintTo (const Kind* kind, std::ostream* os) { *os << kind->name; }

    //==========================================================================
    // What a control view holds, found the way the user sees it.
    struct ViewParts
    {
        juce::Label* title = nullptr;
        DoubleParameterControllerComboBox* mode = nullptr;
        std::vector<juce::Component*> groups;
        std::vector<std::vector<DoubleParamterControllerNumberBox*>> rows;   // per group
    };

    inline ViewParts partsOf (juce::Component& view)
    {
        ViewParts parts;
        for (auto* c : view.getChildren())
        {
            if (auto* list = dynamic_cast<DoubleParameterControllerComboBox*> (c))
                parts.mode = list;
            else if (auto* group = dynamic_cast<GenericControlView::GenericControlViewControlGroup*> (c))
            {
                parts.groups.push_back (group);
                parts.rows.emplace_back();
                for (auto* row : group->getChildren())
                    parts.rows.back().push_back (dynamic_cast<DoubleParamterControllerNumberBox*> (row));
            }
            else if (auto* label = dynamic_cast<juce::Label*> (c))
                parts.title = label;
        }

        return parts;
    }

    inline ControlToMidiControllerButton* midiToDinSwitch (juce::Component& bank)
    {
        for (auto* c : bank.getChildren())
            if (auto* s = dynamic_cast<ControlToMidiControllerButton*> (c))
                return s;

        return nullptr;
    }

    inline int shownValue (DoubleParamterControllerNumberBox& row) { return (int) row.numberBox->getValue(); }

    // The data bytes of a dump, without its header and end byte, as numbers that read well in
    // a failure.
    inline std::vector<int> dataBytes (const juce::Array<juce::uint8>& dump)
    {
        return std::vector<int> (dump.begin() + 10, dump.end() - 1);
    }

    inline std::vector<int> dataOf (ZUEditorEngine& engine) { return dataBytes (engine.createPresetDump (0)); }
    inline std::vector<int> defaultData()                   { return dataBytes (defaultPresetDump()); }

    // Pages of four views holding the kind's count, visited with the arrows from the first.
    inline void expectViewsOnPages (const juce::Array<juce::Array<juce::Component*>>& pages, const Kind& kind)
    {
        int views = 0;
        for (const auto& page : pages)
            views += page.size();

        EXPECT_EQ (pages.size(), (kind.count + 3) / 4) << kind.name;
        EXPECT_EQ (views, kind.count) << kind.name;
    }

    // What the user reads on every view of the bank's pages and on its MIDI-to-DIN switch: each
    // element's title, its mode and the rows of the mode's group, all from the preset data.
    inline void expectBankShows (juce::Component& bank, const Kind& kind, const std::vector<int>& data)
    {
        const auto pages = BankProbe::everyPage (bank);
        expectViewsOnPages (pages, kind);

        for (int element = 0; element < kind.count && element / 4 < pages.size(); ++element)
        {
            if (element % 4 >= pages[element / 4].size())
                break;

            SCOPED_TRACE (std::string (kind.name) + " " + std::to_string (element));
            const auto parts = partsOf (*pages[element / 4][element % 4]);
            ASSERT_NE (parts.title, nullptr);
            EXPECT_EQ (parts.title->getText(), juce::String (kind.name) + " " + juce::String (element + 1));

            const int mode = data[(size_t) kind.byteOf (element, 0)];
            ASSERT_NE (parts.mode, nullptr);
            ASSERT_TRUE (juce::isPositiveAndBelow (mode, (int) kind.groups.size()));
            EXPECT_EQ (parts.mode->comboBox->getSelectedId(), mode + 1);
            EXPECT_EQ (parts.mode->comboBox->getText(), juce::String (kind.groups[(size_t) mode].name));

            ASSERT_EQ (parts.groups.size(), kind.groups.size());
            for (size_t g = 0; g < kind.groups.size(); ++g)
            {
                EXPECT_EQ (parts.groups[g]->isVisible(), (int) g == mode) << kind.groups[g].name;
                const auto& rows = kind.groups[g].rows;
                ASSERT_EQ (parts.rows[g].size(), rows.size());

                for (size_t r = 0; r < rows.size(); ++r)
                {
                    ASSERT_NE (parts.rows[g][r], nullptr);
                    EXPECT_EQ (shownValue (*parts.rows[g][r]), data[(size_t) kind.byteOf (element, rows[r].byte)] + rows[r].offset())
                        << kind.groups[g].name << " / " << rows[r].name;
                }
            }
        }

        auto* midiToDin = midiToDinSwitch (bank);
        ASSERT_NE (midiToDin, nullptr);
        EXPECT_EQ (midiToDin->button->getName(), juce::String (kind.midiToDinName));
        EXPECT_EQ (midiToDin->button->getButtonText(), juce::String (data[(size_t) kind.midiToDinByte] != 0 ? "ON" : "OFF"));
    }

    // Delivers what the lists and the menus have posted, including what their deliveries post.
    inline void settle() { runPostedMessages(); }
}
