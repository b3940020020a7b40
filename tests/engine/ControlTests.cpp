#include "ZUKeybed.h"
#include "ZUPad.h"
#include "ZUSustain.h"

#include <gtest/gtest.h>

namespace
{
    struct Announcement
    {
        juce::String name;
        int value;
        bool operator== (const Announcement& other) const { return name == other.name && value == other.value; }
    };

    struct RecordingListener final : Control::Listener
    {
        void parameterChanged (juce::String parameterName, int value) override { heard.push_back ({ parameterName, value }); }
        std::vector<Announcement> heard;
    };
}

TEST (Control, SetParameterOutsideLimitsStoresNothingButStillNotifies)
{
    ZUKeybed keybed (16, 48, 8);
    RecordingListener listener;
    keybed.addListener (&listener);

    keybed.setParameter ("Split Point", 49, true);

    EXPECT_EQ (keybed.getParameter ("Split Point"), 0);
    ASSERT_EQ (listener.heard.size(), 1u);
    EXPECT_EQ (listener.heard[0], (Announcement { "Split Point", 49 }));
}
