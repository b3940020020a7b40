#!/usr/bin/env bash
# The real program under a real window manager (openbox, started by with-window-manager.sh on the
# X server of $DISPLAY), driven with xdotool: the get and send dialogs opened many times, each from
# a fresh editor window, each time read back at their size, centred on the screen and transient
# for their editor window; closed by their "Cancel" and by the window manager's close request;
# the device setup and About windows centred and closed by the window manager; every window's
# WM_CLASS and icon. Also with the focus held by another program. Every wait is for an event.
#   WindowManagerSession.sh EXECUTABLE [ROUNDS]
set -euo pipefail

executable=$(realpath "$1")
rounds=${2:-12}
cap=60
app="Morvik ZU49 Editor"
wm_class='"Morvik ZU49 Editor", "Morvik ZU49 Editor"'

source "$(dirname "${BASH_SOURCE[0]}")/SessionHelpers.sh"

read -r screen_w screen_h <<< "$(xwininfo -root | awk '/Width:/ { w = $NF } /Height:/ { h = $NF } END { print w, h }')"

is_viewable() { xwininfo -id "$1" 2> /dev/null | grep -q 'IsViewable'; }

# Icon and class of a window, as a task bar reads them.
check_identity() {   # what, window id
    expect_equal "$1: WM_CLASS" "$wm_class" "$(xprop -id "$2" WM_CLASS | sed 's/^WM_CLASS(STRING) = //')"
    # xprop draws the icon it finds; its heading gives the size. Read whole first: a reader that
    # stops early ends xprop by SIGPIPE, which pipefail takes for a failure.
    local icon
    icon=$(xprop -id "$2" _NET_WM_ICON 2> /dev/null) || true
    if grep -q 'Icon (64 x 64)' <<< "$icon"; then
        echo "ok: $1: 64x64 icon"
    else
        fail "$1: no 64x64 _NET_WM_ICON"
    fi
}

# A small window at its size, centred on the screen (a half pixel rounded up, as JUCE centres),
# transient for the given window (or none).
check_placed() {   # what, window id, width, height, owner id or ""
    local x y w h centred
    read -r x y w h <<< "$(geometry "$2")"
    centred="$(((screen_w - $3 + 1) / 2)) $(((screen_h - $4 + 1) / 2))"
    expect_equal "$1: size" "$3 $4" "$w $h"
    expect_equal "$1: place" "$centred" "$x $y"
    if [ -n "$5" ]; then
        expect_equal "$1: transient for its editor window" "$(printf '0x%x' "$5")" \
            "$(xprop -id "$2" WM_TRANSIENT_FOR | sed -n 's/.*window id # //p')"
    fi
    [ "$x $y $w $h" = "$centred $3 $4" ] || misplaced=$((misplaced + 1))
    openings=$((openings + 1))
}

# Through the window manager, as its close button does: _NET_CLOSE_WINDOW to the root window,
# which the window manager turns into WM_DELETE_WINDOW.
close_by_window_manager() { wmctrl -i -c "$1"; }

# What the window manager and the X server say of a window, for a failure's report.
describe_window() {
    { xwininfo -id "$1" | grep -E 'Absolute|Width|Height|Map State'
      xprop -id "$1" WM_STATE _NET_WM_STATE WM_PROTOCOLS _NET_FRAME_EXTENTS WM_TRANSIENT_FOR; } >&2 || true
}

click_in() {   # window id, x, y inside it
    local x y w h
    read -r x y w h <<< "$(geometry "$1")"
    xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
}

# The page's buttons: the main page lies under the menu bar, its buttons at (5, 495) and below.
page_button() {   # editor id, index (0 "Get From Hardware", 1 "Send To Hardware")
    local x y w h
    read -r x y w h <<< "$(geometry "$1")"
    xdotool windowactivate --sync "$1"
    click_in "$1" 130 $((h - 700 + 512 + 45 * $2))
}

open_dialog() {   # editor id, button index, title; prints the dialog's id
    local tries=0 id=""
    while [ -z "$id" ] && [ $tries -lt 5 ]; do
        page_button "$1" "$2"
        id=$(timeout 10 xdotool search --sync --onlyvisible --name "^$3\$" | head -n 1) || true
        tries=$((tries + 1))
    done
    [ -n "$id" ] || die "no dialog '$3' after clicks on its button"
    echo "$id"
}

# Opens the menu of the bar's title number index of an editor window, clicks its item at the
# given height in the menu (a fraction in percent).
choose_from_menu() {   # editor id, title index, item height percent
    local x y w h bar titles s e menu mx my mw mh
    read -r x y w h <<< "$(geometry "$1")"
    bar=$((h - 700))
    xdotool windowactivate --sync "$1"
    wait_for_menu_titles "$x" "$y" "$w" "$bar"
    read -r s e <<< "${titles[$2]}"
    xdotool mousemove --sync $((x + (s + e) / 2)) $((y + bar / 2)) click 1
    menu=$(timeout "$cap" xdotool search --sync --onlyvisible --name '^menu$' | head -n 1) || die "no pop-up menu"
    read -r mx my mw mh <<< "$(geometry "$menu")"
    click_menu_item $((mx + mw / 2)) $((my + mh * $3 / 100))
}

"$executable" > "$work/stdout" 2> "$work/stderr" &
pid=$!
first=$(window_named "$app - Untitled 1")
check_identity "editor window" "$first"

openings=0
misplaced=0
untitled=1
for round in $(seq "$rounds"); do
    # A fresh window for each round, so that every dialog is its window's first.
    editor=$(xdotool search --onlyvisible --name "^$app - Untitled $untitled\$" | head -n 1)
    xdotool windowactivate --sync "$editor"
    press_ctrl n window_appears "$app - Untitled $((untitled + 1))" || die "no new window after Ctrl+N"
    untitled=$((untitled + 1))
    editor=$(window_named "$app - Untitled $untitled")

    for kind in 0 1; do
        if [ $kind -eq 0 ]; then title="Get Preset From Hardware"; else title="Send Preset To Hardware"; fi
        dialog=$(open_dialog "$editor" "$kind" "$title")
        check_placed "round $round, $title" "$dialog" 300 100 "$editor"
        [ "$round" -eq 1 ] && check_identity "$title" "$dialog"
        if [ $((round % 2)) -eq 0 ]; then
            close_by_window_manager "$dialog"
            how="the window manager's close request"
        else
            click_in "$dialog" 212 77          # "Cancel"
            how="Cancel"
        fi
        if ! wait_until_gone is_viewable "$dialog"; then
            fail "round $round: $title stayed open after $how"
            describe_window "$dialog"
        fi
    done
done
echo "dialogs opened: $openings, misplaced: $misplaced"
expect_equal "misplaced dialogs" "0" "$misplaced"

# The device setup window (Options, its one item) and the About window (the application menu's
# first item): centred at their size, closed by the window manager's close request.
editor=$(window_named "$app - Untitled $untitled")
choose_from_menu "$editor" 2 50
devices=$(window_named "ZU49 Editor Device Manager")
check_placed "device setup window" "$devices" 360 425 ""
check_identity "device setup window" "$devices"
close_by_window_manager "$devices"
wait_until_gone is_viewable "$devices" || fail "the device setup window stayed open after the close request"

choose_from_menu "$editor" 0 8
about=$(timeout "$cap" xdotool search --sync --all --onlyvisible --pid "$pid" --name '^$' | head -n 1) || true
[ -n "$about" ] || die "no About window"
# Without a title bar JUCE insets its content by a 1-pixel border: the window is the picture's size.
check_placed "About window" "$about" 484 267 ""
check_identity "About window" "$about"
close_by_window_manager "$about"
wait_until_gone is_viewable "$about" || fail "the About window stayed open after the close request"

# With the focus held by another program: a dialog still opens centred, above its window.
xmessage -name standin -center "stand-in file manager" &
others+=($!)
standin=$(timeout "$cap" xdotool search --sync --onlyvisible --classname '^standin$' | head -n 1) || die "no stand-in window"
xdotool windowactivate --sync "$standin"
editor=$(window_named "$app - Untitled $untitled")
page_button "$editor" 0
dialog=$(window_named "Get Preset From Hardware")
check_placed "Get dialog opened while another program had the focus" "$dialog" 300 100 "$editor"
xdotool windowactivate --sync "$standin"
close_by_window_manager "$dialog"
wait_until_gone is_viewable "$dialog" || fail "the Get dialog stayed open after the close request, focus elsewhere"

# The program is still whole: no assertion ended it.
kill -0 "$pid" 2> /dev/null || die "the program ended during the session"

# Ctrl+Q ends it.
xdotool windowactivate --sync "$editor"
press_ctrl q wait_until_gone kill -0 "$pid" || fail "the program did not end after Ctrl+Q"
status=0
wait "$pid" || status=$?
pid=""
expect_equal "exit status" "0" "$status"
if grep -q 'JUCE Assertion' "$work/stderr"; then fail "JUCE assertions: $(grep 'JUCE Assertion' "$work/stderr" | head -3)"; fi

[ "$failures" -eq 0 ] || { echo "--- program's stderr:" >&2; grep -v "^ALSA lib" "$work/stderr" | head -60 >&2; exit 1; }
echo "Window manager session: all checks passed"
