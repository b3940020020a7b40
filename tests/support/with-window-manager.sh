#!/usr/bin/env bash
# Runs a command on the X server of $DISPLAY under a real window manager (Debian's openbox with
# its stock settings), started for the command and stopped after it: windows are framed, placed,
# stacked and focused by it as on a user's desktop. Gives the command's exit status.
#   with-window-manager.sh COMMAND [ARGUMENTS...]
set -uo pipefail

log=$(mktemp)
openbox --sm-disable > "$log" 2>&1 &
wm=$!
stop() {
    kill "$wm" 2> /dev/null
    wait "$wm" 2> /dev/null
    rm -f "$log"
}
trap stop EXIT

# Ready once it has claimed the screen: a managing window manager names its check window on the
# root window.
deadline=$((SECONDS + 60))
until xprop -root _NET_SUPPORTING_WM_CHECK 2> /dev/null | grep -q 'window id'; do
    if ! kill -0 "$wm" 2> /dev/null || [ $SECONDS -ge $deadline ]; then
        echo "with-window-manager.sh: openbox did not start" >&2
        cat "$log" >&2
        exit 1
    fi
    sleep 0.05
done

"$@"
