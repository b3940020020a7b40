#!/usr/bin/env bash
# The program on a desktop: under a window manager (openbox in the test run), with a stand-in
# file manager holding the focus, and with a stand-in zenity as the file panel. Files handed over
# by later launches, one and three at a time; a launch that cannot hand over; a second Ctrl+S, a
# closed window and Quit while zenity's panel is up; a close request to the window behind JUCE's
# own browser; closing the last window. Every wait is for an event, capped.
#   DesktopSession.sh EXECUTABLE PICTURE_FOLDER
set -euo pipefail

executable=$(realpath "$1")
pictures=$(realpath "$2")
cap=60                      # seconds, for any one awaited event
app="Morvik ZU49 Editor"

source "$(dirname "${BASH_SOURCE[0]}")/SessionHelpers.sh"

mkdir "$work/presets" "$work/bin"
for name in One A "B b" C; do head -c 396 /dev/zero > "$work/presets/$name.zu4"; done

# A stand-in zenity, first on PATH: each panel leaves its process id and arguments in
# zenity.N.started, and answers once the test writes zenity.N.answer (a path, or nothing for
# Cancel). A panel that is ended before that leaves no zenity.N.done; one whose session has gone
# gives up.
cat > "$work/bin/zenity" << 'STANDIN'
#!/bin/sh
n=$(ls "$ZU_PANELS"/zenity.*.started 2> /dev/null | wc -l)
n=$((n + 1))
{ echo $$; printf '%s\n' "$@"; } > "$ZU_PANELS/zenity.$n.part"
mv "$ZU_PANELS/zenity.$n.part" "$ZU_PANELS/zenity.$n.started"
while [ ! -e "$ZU_PANELS/zenity.$n.answer" ]; do [ -d "$ZU_PANELS" ] || exit 1; sleep 0.05; done
answer=$(cat "$ZU_PANELS/zenity.$n.answer")
touch "$ZU_PANELS/zenity.$n.done"
[ -n "$answer" ] || exit 1
printf '%s\n' "$answer"
STANDIN
chmod +x "$work/bin/zenity"
export ZU_PANELS="$work"

panels_started() { ls "$work"/zenity.*.started 2> /dev/null | wc -l; }
panel_starts() {   # number: whether that panel starts within the (short) cap
    local deadline=$((SECONDS + ${short_cap:-$cap}))
    until [ -e "$work/zenity.$1.started" ]; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
# Ctrl+key in the window, pressed again as a user would while it has no effect, until panel
# number starts.
open_panel() {   # window id, key, panel number
    activate "$1"
    press_ctrl "$2" panel_starts "$3" || die "zenity's panel $3 never started after Ctrl+$2"
}
# A panel ended by the program stays a zombie until the program ends (JUCE does not reap it).
panel_runs() {   # process id
    local state
    state=$(ps -o stat= -p "$1" 2> /dev/null) || return 1
    [ "${state:0:1}" != "Z" ]
}
panel_process_gone() {   # number
    wait_until_gone panel_runs "$(head -n 1 "$work/zenity.$1.started")"
}

# The active window as the window manager reports it.
active_window() { xdotool getactivewindow 2> /dev/null || true; }

# Gives the focus to a window through the window manager, as a click on it would.
activate() {   # window id
    xdotool windowactivate --sync "$1" > /dev/null 2>&1 || true
    local deadline=$((SECONDS + cap))
    until [ "$(active_window)" = "$1" ]; do
        [ $SECONDS -lt $deadline ] || die "window $1 never became active"
        xdotool windowactivate "$1" > /dev/null 2>&1 || true
        sleep 0.05
    done
}

launch() {   # arguments...: a later launch, waited for; prints its exit status
    local status=0
    timeout "$cap" "$executable" "$@" > "$work/launch.out" 2> "$work/launch.err" || status=$?
    echo "$status"
}

editor_windows() { xdotool search --all --onlyvisible --pid "$pid" --name "^$app - " 2> /dev/null | wc -l; }

# --- 1. The editor, then a file manager that takes the focus --------------------------------
PATH="$work/bin:$PATH" "$executable" > "$work/stdout" 2> "$work/stderr" &
pid=$!
first=$(window_named "$app - Untitled 1")
# The program learns that its window is active when it reads the window manager's focus event,
# and only if the window still has the focus then: a program still busy with its first window
# (slow under the sanitizers) would read it after the file manager below has taken the focus,
# as it would for a user who switched away at once. The focus is given once the page shows.
read -r x1 y1 w1 h1 <<< "$(geometry "$first")"
[ "$(wait_for_page first "$x1" $((y1 + h1 - 700)) "$pictures/resource29.png")" = "0" ] \
    || die "the first window never showed its page"
activate "$first"

xmessage -name "Files" -title "Files" "the file manager" > /dev/null 2>&1 &
others+=($!)
files=$(window_named "Files")
activate "$files"

# --- 2. A file opened from the file manager: into the window last active, which comes up ------
expect_equal "launch with one file, exit status" "0" "$(launch "$work/presets/One.zu4")"
window_named "$app - One" > /dev/null
expect_equal "the window that took the file is active" "$first" "$(active_window)"
expect_equal "editor windows after one file" "1" "$(editor_windows)"

# --- 3. Three files at once (%F): the first there, each further one in a new window ----------
activate "$files"
(cd "$work/presets" && expect_equal "launch with three files, exit status" "0" "$(launch A.zu4 "B b.zu4" C.zu4)")
for name in A "B b" C; do window_named "$app - $name" > /dev/null; done
expect_equal "editor windows after three files" "3" "$(editor_windows)"
expect_equal "the first of them went into the window last active" "$first" \
    "$(xdotool search --onlyvisible --pid "$pid" --name "^$app - A\$" | head -n 1)"

# --- 4. A launch that cannot hand over says why and starts no second editor -------------------
long=()
for i in $(seq 40); do long+=("$work/presets/$(printf '%0400d' "$i").zu4"); done
status=$(launch "${long[@]}")
[ "$status" != "0" ] && echo "ok: a launch whose files are too many to hand over exits $status" \
    || fail "a launch whose files are too many to hand over exited 0"
grep -q "too long" "$work/launch.err" && echo "ok: it says why" || fail "its stderr: $(cat "$work/launch.err")"
expect_equal "editor windows after the refused launch" "3" "$(editor_windows)"
expect_equal "editor processes" "1" "$(pgrep -c -f "^$executable" || true)"

# --- 5. Ctrl+S twice while zenity's panel is up: one panel, then the file saved ----------------
window_a=$(window_named "$app - A")
window_c=$(window_named "$app - C")
open_panel "$window_c" s 1              # C has no file of its own yet: the save panel
activate "$window_c"
xdotool key --clearmodifiers ctrl+s
# Ctrl+N after it: once its window shows, the second Ctrl+S has been handled too. (Untitled 2
# and 3 were the windows opened for "B b" and C.)
press_ctrl n window_appears "$app - Untitled 4" || die "no window after Ctrl+N while the panel was up"
expect_equal "panels after a second Ctrl+S" "1" "$(panels_started)"
grep -qx -- "--save" "$work/zenity.1.started" && echo "ok: it is a save panel" || fail "panel 1: $(cat "$work/zenity.1.started")"
echo "$work/presets/Saved.zu4" > "$work/zenity.1.answer"
window_named "$app - Saved" > /dev/null
expect_equal "saved file's size" "396" "$(stat -c %s "$work/presets/Saved.zu4")"

# --- 6. The window closed while its panel is up: the panel ends, its answer is never used -------
open_panel "$window_a" s 2
# Once, not again and again: a second Ctrl+W would close the next window. The window has the
# focus since Ctrl+S, so JUCE keeps this key.
activate "$window_a"
xdotool key --clearmodifiers ctrl+w
wait_until_gone xdotool getwindowgeometry "$window_a" || fail "window A stayed open after Ctrl+W"
panel_process_gone 2 && echo "ok: its panel ended with it" || fail "panel 2 still runs after its window closed"

untitled2=$(window_named "$app - Untitled 4")
open_panel "$untitled2" s 3
wmctrl -i -c "$untitled2"                 # the window manager's close button
wait_until_gone xdotool getwindowgeometry "$untitled2" || fail "the window stayed open after the window manager closed it"
panel_process_gone 3 && echo "ok: its panel ended with it" || fail "panel 3 still runs after its window closed"
echo "$work/presets/Late.zu4" > "$work/zenity.2.answer"
echo "$work/presets/Late.zu4" > "$work/zenity.3.answer"
kill -0 "$pid" && echo "ok: the program runs on" || die "the program ended"
[ ! -e "$work/presets/Late.zu4" ] && echo "ok: nothing written for a window that is gone" || fail "Late.zu4 was written"

# --- 7. Quit while a panel is up ends the program and its panel --------------------------------
saved=$(window_named "$app - Saved")
open_panel "$saved" o 4
activate "$saved"
if press_ctrl q program_ends; then
    status=0; wait "$pid" || status=$?; pid=""
    expect_equal "exit status after Ctrl+Q with a panel up" "0" "$status"
else
    fail "the program did not end within ${cap} s of Ctrl+Q with a panel up"
fi
panel_process_gone 4 && echo "ok: the panel ended with the program" || fail "panel 4 outlived the program"

# Starts the program with the stderr file given, waits for its window, gives it the focus and
# presses Ctrl+key, then expects the program to end with status 0 once it has done what is given.
expect_ending() {   # what, stderr file, key, command that waits for the key's effect first ("" for none)
    "$executable" > /dev/null 2> "$2" &
    pid=$!
    local only
    only=$(window_named "$app - Untitled 1")
    activate "$only"
    if [ -n "$4" ]; then
        press_ctrl "$3" window_appears "$4" || die "nothing after Ctrl+$3"
        wmctrl -i -c "$only"
    else
        press_ctrl "$3" program_ends || true
    fi
    if program_ends; then
        local status=0; wait "$pid" || status=$?; pid=""
        expect_equal "exit status after $1" "0" "$status"
    else
        fail "the program did not end after $1"
    fi
}

# --- 8. JUCE's own browser (no zenity): a close request to the window behind it; it is the last
# window, so the program ends.
expect_ending "closing the window behind the browser" "$work/stderr2" s "Select Filename to save"

# --- 9. Closing the last window quits -----------------------------------------------------------
expect_ending "closing the last window" "$work/stderr3" w ""

# Nothing on stderr but JUCE's ALSA line and, in debug builds, its banner and X error reports.
unexpected=$(cat "$work/stderr" "$work/stderr2" "$work/stderr3" \
             | grep -v -E '^ALSA lib .*/dev/snd/seq|^JUCE v[0-9.]+$|^ERROR: X returned ' || true)
expect_equal "anything else on stderr" "" "$unexpected"

[ "$failures" -eq 0 ] || exit 1
echo "Desktop session: all checks passed"
