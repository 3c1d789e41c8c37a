#!/bin/sh
# The main window's title as an X window manager reads it (_NET_WM_NAME),
# with nothing added to what the window sets. Runs the real program on a
# virtual X server.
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
expected='"Grelt Stats Manager - Season 1 Week 0 (*.sta)"'
found=""
# Generous: a loaded machine may take many seconds to start the window.
for attempt in $(seq 600); do
    id=$(xwininfo -root -tree | awk '/"Grelt Stats Manager - Season/ {print $1; exit}')
    if [ -n "$id" ]; then
        found=$(xprop -id "$id" _NET_WM_NAME | sed 's/^[^=]*= //')
        [ "$found" = "$expected" ] && break
    fi
    sleep 0.1
done
kill "$pid"
wait "$pid" 2>/dev/null || true
if [ "$found" != "$expected" ]; then
    echo "_NET_WM_NAME is $found, expected $expected" >&2
    exit 1
fi
echo "_NET_WM_NAME = $found"
INNER
QT_QPA_PLATFORM=xcb xvfb-run -a sh "$work/check.sh" "$manager" "$week"
