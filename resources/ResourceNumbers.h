#pragma once

// The numbers of the program's built-in resources: 0 is the default preset, firstPicture to
// lastPicture are PNG pictures. The views, the application and the artwork program name them here, and the build
// reads lastPicture from this file, so it stays a plain line "... lastPicture = N;".
namespace ResourceNumbers
{
    // The pictures of one image button by number. A button of two pictures shows its normal
    // picture also while pressed.
    struct ButtonPictures
    {
        int normal, over, down;
    };

    // The order in which each kind of button's pictures follow one another from its first number.
    constexpr ButtonPictures overNormalDown (int first) { return { first + 1, first, first + 2 }; }
    constexpr ButtonPictures normalDownOver (int first) { return { first, first + 2, first + 1 }; }
    constexpr ButtonPictures normalOver (int first)     { return { first, first + 1, first }; }

    inline constexpr int defaultPreset = 0;
    inline constexpr int firstPicture = 1;
    inline constexpr int aboutPicture = 1;
    inline constexpr int productPicture = 2;

    // The clickable parts of the product picture.
    inline constexpr ButtonPictures padsPart      = overNormalDown (3);
    inline constexpr ButtonPictures switchesPart  = overNormalDown (6);
    inline constexpr ButtonPictures keybedPart    = overNormalDown (9);
    inline constexpr ButtonPictures knobsPart     = overNormalDown (12);
    inline constexpr ButtonPictures wheelsPart    = overNormalDown (15);
    inline constexpr ButtonPictures octavePart    = overNormalDown (18);
    inline constexpr ButtonPictures rollPart      = overNormalDown (21);
    inline constexpr ButtonPictures transportPart = overNormalDown (24);

    inline constexpr int deviceSetupBackground = 27;
    inline constexpr int deviceListPanel = 28;
    inline constexpr int editorBackground = 29;   // the only picture without an alpha channel

    // The bank arrows by the way they point.
    inline constexpr ButtonPictures leftPointingArrow  = normalDownOver (30);
    inline constexpr ButtonPictures rightPointingArrow = normalDownOver (33);

    inline constexpr int keybedDivider = 36;

    // The tabs, in the order of their button names.
    inline constexpr ButtonPictures drumPadsTab  = normalDownOver (37);
    inline constexpr ButtonPictures keybedTab    = normalDownOver (40);
    inline constexpr ButtonPictures knobsTab     = normalDownOver (43);
    inline constexpr ButtonPictures mainTab      = normalDownOver (46);
    inline constexpr ButtonPictures modPitchTab  = normalDownOver (49);
    inline constexpr ButtonPictures rollModeTab  = normalDownOver (52);
    inline constexpr ButtonPictures sustainTab   = normalDownOver (55);
    inline constexpr ButtonPictures switchesTab  = normalDownOver (58);
    inline constexpr ButtonPictures transportTab = normalDownOver (61);

    // The main page's buttons.
    inline constexpr ButtonPictures getButton  = normalOver (64);
    inline constexpr ButtonPictures loadButton = normalOver (66);
    inline constexpr ButtonPictures saveButton = normalOver (68);
    inline constexpr ButtonPictures sendButton = normalOver (70);

    inline constexpr int lastPicture = 71;
    inline constexpr int numResources = lastPicture + 1;

    static_assert (sendButton.over == lastPicture);
}
