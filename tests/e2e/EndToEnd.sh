#!/usr/bin/env bash
# A new user's first session with the real program on the X server of $DISPLAY (Xvfb in the test
# run, with no window manager), driven with xdotool and checked on screenshots: the first window
# and its page, Ctrl+N, a preset file handed over by a second launch, the About and device setup
# windows opened from the menu bar by clicks, and Ctrl+Q. Every wait is for an event, capped.
#   EndToEnd.sh EXECUTABLE PICTURE_FOLDER
set -euo pipefail

executable=$(realpath "$1")
pictures=$(realpath "$2")
cap=60                      # seconds, for any one awaited event
app="Morvik ZU49 Editor"

source "$(dirname "${BASH_SOURCE[0]}")/SessionHelpers.sh"






# --- 1. Start: one untitled window with the page at its place -------------------------------
"$executable" > "$work/stdout" 2> "$work/stderr" &
pid=$!

first=$(window_named "$app - Untitled 1")
expect_equal "first window's title" "$app - Untitled 1" "$(xdotool getwindowname "$first")"
read -r x1 y1 w1 h1 <<< "$(geometry "$first")"
expect_equal "first window's top-left corner" "15 60" "$x1 $y1"
expect_equal "first window's width" "1200" "$w1"
bar=$((h1 - 700))               # the window's own menu bar above the 1200x700 page
[ "$bar" -gt 0 ] || fail "no menu bar above the page (window height $h1)"
page_y=$((y1 + bar))

# The page is painted once its background's title band shows; then the product picture.
expect_equal "background's title band, differing pixels" "0" \
    "$(wait_for_page first "$x1" "$page_y" "$pictures/resource29.png")"
expect_equal "background's blue band above the tabs, differing pixels" "0" \
    "$(differing_pixels first "$x1" $((page_y + 448)) "$pictures/resource29.png" 0 448 1200 2)"
read -r pw ph <<< "$(identify -format '%w %h' "$pictures/resource02.png")"
picture_diff=$(differing_pixels first $((x1 + (1200 - pw) / 2)) $((page_y + 50)) "$pictures/resource02.png" 0 0 "$pw" "$ph")
[ "$picture_diff" -lt $((pw * ph / 100)) ] && echo "ok: product picture at ($(((1200 - pw) / 2)), 50)" \
    || fail "product picture at ($(((1200 - pw) / 2)), 50): $picture_diff of $((pw * ph)) pixels differ"

# --- 2. Ctrl+N: "Untitled 2", cascaded ------------------------------------------------------
xdotool windowfocus --sync "$first"
press_ctrl n window_appears "$app - Untitled 2" || die "no window titled '$app - Untitled 2' after Ctrl+N"
second=$(window_named "$app - Untitled 2")
read -r x2 y2 w2 h2 <<< "$(geometry "$second")"
expect_equal "second window's top-left corner" "30 75" "$x2 $y2"

# --- 3. The About window from the application menu, the first title of the bar --------------
wait_for_menu_titles "$x2" "$y2" "$w2" "$bar"
read -r s e <<< "${titles[0]}"
click_at $((x2 + (s + e) / 2)) $((y2 + bar / 2))
menu=$(popup_menu)
read -r mx my mw mh <<< "$(geometry "$menu")"
click_menu_item $((mx + mw / 2)) $((my + 10))   # the first item: About

# The About window has no title: the program's one untitled window.
about=$(timeout "$cap" xdotool search --sync --all --onlyvisible --pid "$pid" --name '^$' 2> /dev/null | head -n 1) || true
[ -n "$about" ] || die "no About window within ${cap} s"
read -r ax ay aw ah <<< "$(geometry "$about")"
expect_equal "About window's size" "484 267" "$aw $ah"
screenshot about
# JUCE's window without a title bar keeps a 1-pixel border inside, so the picture starts there.
about_diff=$(differing_pixels about $((ax + 1)) $((ay + 1)) "$pictures/resource01.png" 0 0 480 100)
[ "$about_diff" -lt 480 ] && echo "ok: About picture shown" || fail "About picture: $about_diff pixels differ at its top"
click_at $((ax + 40)) $((ay + 40))              # a click anywhere closes it
wait_until_gone xdotool getwindowgeometry "$about" || fail "the About window stayed open after a click"
xdotool search --onlyvisible --pid "$pid" > /dev/null

# --- 4. Device setup from the Options menu, the third title -----------------------------------
read -r s e <<< "${titles[2]}"
click_at $((x2 + (s + e) / 2)) $((y2 + bar / 2))
menu=$(popup_menu)
read -r mx my mw mh <<< "$(geometry "$menu")"
click_menu_item $((mx + mw / 2)) $((my + mh / 2))   # its one item: Device Setup
devices=$(window_named "ZU49 Editor Device Manager")
read -r dx dy dw dh <<< "$(geometry "$devices")"
expect_equal "device setup window's size" "360 425" "$dw $dh"
click_at $((dx + 120 + 44)) $((dy + 381 + 15))  # "Cancel"
wait_until_gone xdotool search --onlyvisible --name '^ZU49 Editor Device Manager$' \
    || fail "the device setup window stayed open after Cancel"

# --- 5. A preset file handed over by a second launch, named relative to its own folder --------
mkdir "$work/presets"
head -c 396 /dev/zero > "$work/presets/My Preset.zu4"
xdotool windowfocus --sync "$second"
status=0
(cd "$work/presets" && timeout "$cap" "$executable" "My Preset.zu4" > "$work/second.out" 2> "$work/second.err") || status=$?
expect_equal "second launch's exit status" "0" "$status"
window_named "$app - My Preset" > /dev/null
echo "ok: the preset file opened in the active window"

# --- 6. Ctrl+Q ends the program cleanly -------------------------------------------------------
xdotool windowfocus --sync "$second"
if press_ctrl q program_ends; then
    status=0
    wait "$pid" || status=$?
    pid=""
    expect_equal "exit status after Ctrl+Q" "0" "$status"
else
    fail "the program did not end within ${cap} s of Ctrl+Q"
fi

# Nothing on stderr but JUCE's ALSA line (no MIDI devices here); in debug builds also JUCE's
# banner and its reports of the atoms a bare server without a window manager lacks.
unexpected=$(grep -v -E '^ALSA lib .*/dev/snd/seq|^JUCE v[0-9.]+$|^ERROR: X returned BadAtom ' "$work/stderr" || true)
expect_equal "anything else on stderr" "" "$unexpected"

[ "$failures" -eq 0 ] || exit 1
echo "End to end: all checks passed"
