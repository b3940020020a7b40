# What the end-to-end sessions share: a work folder and a runtime folder of their own, checks
# that count failures, and waits for windows and for the program, each capped. Sourced by a
# session script that has set $app (the application name); $pid is the program's process.

work=$(mktemp -d)
pid=""
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then kill -9 "$pid"; fi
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

# Waits for a visible window whose whole title is the given one; prints its id.
window_named() {
    local id
    id=$(timeout "$cap" xdotool search --sync --onlyvisible --name "^$1\$" 2> /dev/null | head -n 1) || true
    [ -n "$id" ] || die "no window titled '$1' within ${cap} s"
    echo "$id"
}

# Whether a visible window of the given whole title appears within the (short) cap.
window_appears() {
    timeout "${short_cap:-$cap}" xdotool search --sync --onlyvisible --name "^$1\$" > /dev/null 2>&1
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

geometry() {   # window id -> "X Y WIDTH HEIGHT"
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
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

