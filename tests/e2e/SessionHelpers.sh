# What the end-to-end sessions share: a work folder and a runtime folder of their own, checks
# that count failures, and waits for windows and for the program, each capped. Sourced by a
# session script that has set $app (the application name); $pid is the program's process.

work=$(mktemp -d)
pid=""
others=()                   # helper programs of a session, ended with it
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
    for other in "${others[@]}"; do kill "$other" 2> /dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
expect_equal() {   # what, expected, actual
    if [ "$2" = "$3" ]; then echo "ok: $1"; else fail "$1: expected '$2', got '$3'"; fi
}
die() {
    echo "FAILED: $*" >&2
    [ -f "$work/stderr" ] && { echo "--- program's stderr:" >&2; cat "$work/stderr" >&2; }
    exit 1
}

# The user's own runtime folder, so that the single-instance guard meets no other run.
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR="$work/runtime"

# xdotool reports the X errors of asking a bare server for a window manager's atoms: not ours.
xdotool() { command xdotool "$@" 2> /dev/null; }

# The id of a visible window whose whole title is the given one, once one shows within the
# (short) cap. xdotool's own --sync gives up at once when a window it looks at goes meanwhile
# (windows are made, retitled and closed while it searches), so the search is asked again.
find_window() {   # title
    local deadline=$((SECONDS + ${short_cap:-$cap})) id
    while :; do
        id=$(command xdotool search --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return 0; }
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}
window_named() {
    local id
    id=$(find_window "$1") || die "no window titled '$1' within ${cap} s"
    echo "$id"
}
window_appears() {
    find_window "$1" > /dev/null
}

program_ends() {
    timeout "${short_cap:-$cap}" tail --pid="$pid" -f /dev/null
}

# Polls until the command fails (the thing it looks for is gone), for at most the cap.
wait_until_gone() {
    local deadline=$((SECONDS + ${short_cap:-$cap}))
    while "$@" > /dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

# A window's own area on the screen: "X Y WIDTH HEIGHT". Under a window manager xdotool's counts
# the frame in; xwininfo's does not.
geometry() {   # window id
    xwininfo -id "$1" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}

screenshot() {
    import -window root "$work/$1.png"
}

# Ctrl+key, held as a user holds it until the key has had its effect (the command given waits
# for that). JUCE now and then drops the first key after it has taken the focus; a user then
# presses again, and so does this, a few times.
press_ctrl() {   # key, then the command that waits for its effect
    local key=$1 tries=0 status=0; shift
    while :; do
        xdotool keydown ctrl key "$key"
        status=0
        short_cap=5 "$@" || status=$?
        xdotool keyup ctrl
        tries=$((tries + 1))
        [ $status -ne 0 ] && [ $tries -lt 5 ] || return $status
    done
}

# Differing pixels between a region of a screenshot and a region of a picture, colours within 3%.
differing_pixels() {   # shot, shot-x, shot-y, picture, picture-x, picture-y, width, height
    convert "$work/$1.png" -crop "${7}x${8}+${2}+${3}" +repage "$work/a.png"
    convert "$4" -crop "${7}x${8}+${5}+${6}" +repage -background white -alpha remove "$work/b.png"
    compare -metric AE -fuzz 3% "$work/a.png" "$work/b.png" null: 2>&1 || true
}

# Waits until the page at (x, y) on the screen is painted: its background's title band shows.
# Leaves the screenshot under the given name; prints the band's differing pixels, 0 once it shows.
wait_for_page() {   # shot, page x, page y, background picture
    local deadline=$((SECONDS + cap)) band
    while :; do
        screenshot "$1"
        band=$(differing_pixels "$1" "$2" "$3" "$4" 0 0 1200 50)
        [ "$band" = "0" ] || [ $SECONDS -ge $deadline ] && break
        sleep 0.1
    done
    echo "$band"
}

# The x positions of the menu bar's titles: runs of columns holding text in the bar's row,
# separated by gaps wider than a blank between words. Prints "start end" per title.
menu_titles() {   # shot, window x, bar y, width, bar height
    local rows=$(($5 - 6))     # the bar's rows, less its edges; compared with its empty right end
    convert "$work/$1.png" -crop "${4}x${rows}+${2}+$(($3 + 3))" +repage -colorspace gray \
        \( +clone -crop "1x${rows}+$(($4 - 2))+0" +repage -scale "${4}x${rows}!" \) \
        -compose difference -composite -scale "${4}x1!" -threshold 2% txt:- |
    awk -F'[,:]' 'NR > 1 { x = $1; on = ($0 ~ /#FFFFFF|white|gray\(255\)/) }
         on { if (start < 0 || x - last > 12) { if (start >= 0) print start, last; start = x } last = x }
         BEGIN { start = -1 } END { if (start >= 0) print start, last }'
}

click_at() {   # screen x, y
    xdotool mousemove --sync "$1" "$2" click 1
}

# A menu item reacts to a click only once it is highlighted under the mouse (JUCE follows the
# mouse on a timer) and once the menu has been open for a quarter of a second: move there, wait
# until the spot changes, then click until the menu closes.
click_menu_item() {   # screen x, y
    screenshot item-before
    xdotool mousemove --sync "$1" "$2"
    local deadline=$((SECONDS + cap))
    while :; do
        screenshot item
        [ "$(differing_pixels item "$(($1 - 4))" "$(($2 - 2))" "$work/item-before.png" "$(($1 - 4))" "$(($2 - 2))" 8 4)" != "0" ] && break
        [ $SECONDS -lt $deadline ] || die "the menu item at ($1, $2) was never highlighted"
        sleep 0.05
    done
    local tries=0
    while :; do
        xdotool click 1
        short_cap=3 wait_until_gone xdotool search --onlyvisible --name '^menu$' && return 0
        tries=$((tries + 1))
        [ $tries -lt 10 ] || die "the menu stayed open after clicks on its item at ($1, $2)"
    done
}

# The pop-up menu the bar opened: JUCE names its window "menu".
popup_menu() {
    local id
    id=$(timeout "$cap" xdotool search --sync --onlyvisible --name '^menu$' 2> /dev/null | head -n 1) || true
    [ -n "$id" ] || die "no pop-up menu within ${cap} s"
    echo "$id"
}

# Waits until a window has painted its menu bar with its five titles; leaves their "start end"
# x positions in the array titles (the caller's own where it has one).
wait_for_menu_titles() {   # window x, y, width, bar height
    local deadline=$((SECONDS + cap))
    while :; do
        screenshot bar
        mapfile -t titles < <(menu_titles bar "$1" "$2" "$3" "$4")
        [ "${#titles[@]}" -eq 5 ] || [ $SECONDS -ge $deadline ] && break
        sleep 0.1
    done
    [ "${#titles[@]}" -eq 5 ] || die "expected 5 menu titles in the bar, found ${#titles[@]}: ${titles[*]}"
}
