#!/bin/sh
# The title of each window as an X window manager reads it (_NET_WM_NAME),
# with nothing added to what the window sets: the main window, then the
# player profile, the options and the About box opened as a user does.
# Runs the real program on a virtual X server.
#   window_title_x11.sh MANAGER SIMULATOR
set -eu
manager=$1
simulate=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Started as on a first run, whatever the user's settings hold.
export XDG_CONFIG_HOME="$work/config"
"$simulate" --weeks 1 --seed 7 --out "$work" >/dev/null
week=$(ls "$work"/*.tms | head -n 1)

cat >"$work/check.sh" <<'INNER'
set -eu
"$1" "$2" &
pid=$!
failed=0
# Every wait is bounded and ends early when the program is gone, so a
# crash fails the check instead of hanging it. Generous: a loaded machine
# may take many seconds to start the window.
# (An ended program stays a zombie until waited for: that counts as gone.)
alive() {
    state=$(ps -o stat= -p "$pid" 2>/dev/null) || return 1
    [ "${state#Z}" = "$state" ]
}
# The _NET_WM_NAME of the first window whose name starts with $1, once it
# shows; "" when none does in time.
title_of() {
    for attempt in $(seq 600); do
        alive || return 0
        id=$(xwininfo -root -tree | awk -v start="\"$1" 'index($0, start) { print $1; exit }')
        if [ -n "$id" ]; then
            xprop -id "$id" _NET_WM_NAME | sed 's/^[^=]*= //'
            return
        fi
        sleep 0.1
    done
}
expect_title() {
    found=$(title_of "$1")
    if [ "$found" = "\"$1\"" ]; then
        echo "_NET_WM_NAME = $found"
    else
        echo "_NET_WM_NAME is ${found:-missing}, expected \"$1\"" >&2
        failed=1
    fi
}
# Closes the dialog with Escape and waits until it is gone, so the next
# click reaches the main window.
close_dialog() {
    xdotool key Escape
    for attempt in $(seq 600); do
        alive || return 0
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
}
expect_title "Grelt Stats Manager - Season 1 Week 0 (*.sta)"
# Once it shows, so the clicks below reach it.
main=""
for attempt in $(seq 600); do
    alive || break
    main=$(xdotool search --onlyvisible --name '^Grelt Stats Manager - Season' | head -n 1) || true
    [ -n "$main" ] && break
    sleep 0.1
done
if [ -z "$main" ]; then
    echo "the main window did not show (the program ended or took too long)" >&2
    kill "$pid" 2>/dev/null || true
    exit 1
fi
eval "$(xdotool getwindowgeometry --shell "$main")"
# Options and help buttons of the toolbar, then the first player row and Enter.
xdotool mousemove $((X + 483)) $((Y + 20)) click 1
expect_title "Grelt Stats Options"
close_dialog "Grelt Stats Options"
xdotool mousemove $((X + 521)) $((Y + 20)) click 1
expect_title "About Grelt Stats Man"
close_dialog "About Grelt Stats Man"
xdotool mousemove $((X + 200)) $((Y + 90)) click 1
xdotool key Return
expect_title "Player Profile"
if ! alive; then
    echo "the program ended before the check was done" >&2
    failed=1
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
exit $failed
INNER
# A server number of its own to start from, so checks run at once by other
# test runs do not race for the same display.
QT_QPA_PLATFORM=xcb xvfb-run -a -n $((100 + $$ % 800)) sh "$work/check.sh" "$manager" "$week"
