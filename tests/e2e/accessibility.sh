#!/usr/bin/env bash
# What a screen reader hears of the real vantor binary, on its own Xvfb and a
# private session bus with the AT-SPI bus running.
#   accessibility.sh PROGRAM OUTPUT_DIR          the board read and played through
#                                                AT-SPI (accessibility.py) and with
#                                                the mouse and keys (xdotool)
#   accessibility.sh PROGRAM OUTPUT_DIR orca     Orca itself listening on a window
#                                                manager while the board is played
#                                                from the keyboard (screen_reader.py)
# Exits 0 when every check passed, 1 when one failed, 77 when Xvfb,
# dbus-run-session, the AT-SPI bus (at-spi2-core), pyatspi or, for the second,
# Orca is missing.
set -u

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e_lib.sh
. "$HERE/e2e_lib.sh"

readonly BOARD_TITLE='合戦状況$'
readonly CHOOSER_TITLE='^勢力選択$'

skip() { log "SKIP: $*"; exit "$SKIP"; }

# The Python that has pyatspi: the system's, which a version manager's
# python3 earlier on PATH may hide.
find_python() {
    local candidate
    for candidate in /usr/bin/python3 "$(command -v python3)"; do
        [ -n "$candidate" ] && "$candidate" -c 'import pyatspi' 2>/dev/null && { echo "$candidate"; return; }
    done
}

# Orca as a player starts it, before the program; its debug log records what
# it says. Returns once it listens to the AT-SPI bus.
start_orca() {
    local settings=$WORK/orca-settings _
    mkdir -p "$settings"
    ORCA_LOG=$OUT/orca-debug.log
    # Orca's own words (role names, "selected") in English whatever the machine's
    # language; Vantor's are Japanese regardless.
    LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE= "$PYTHON" "$HERE/orca_run.py" "$settings" "$ORCA_LOG" \
        >"$WORK/orca.out" 2>&1 &
    ORCA_PID=$!
    for _ in $(seq 300); do
        grep -q "ORCA: Starting ATSPI registry" "$ORCA_LOG" 2>/dev/null && return 0
        kill -0 "$ORCA_PID" 2>/dev/null || break
        sleep 0.1
    done
    fatal "Orca did not start: $(tail -n 20 "$WORK/orca.out")"
}

# Runs inside the private session bus, on the X server the outer half started.
# The checks speak on descriptor 3; the buses' daemons keep to the log.
in_session() {
    exec >&3 3>&-
    # The session bus starts the AT-SPI bus on demand, as a desktop does at
    # login; the program connects to it as it starts.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 ||
        skip "the session bus cannot start the AT-SPI bus (at-spi2-core is not installed)"
    # What a screen reader sets when it starts.
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set \
        string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1

    ORCA_PID="" WM_PID=""
    trap 'for pid in "$APP_PID" "$ORCA_PID" "$WM_PID"; do [ -n "$pid" ] && kill "$pid" 2>/dev/null; done; wait' EXIT
    if [ "$READER" = orca ]; then
        # A desktop as the players who use a reader have one: its window manager
        # hands the keys to the board or to a notice over it.
        start_wm
        start_orca
    fi
    start_app
    local chooser board
    # A reader, its buses and a window manager starting beside the program
    # slow a busy machine: the chooser gets twice the usual wait.
    chooser=$(wait_window "$CHOOSER_TITLE" 30)
    [ -n "$chooser" ] || fatal "the chooser 勢力選択 did not appear (log: $(cat "$WORK/app.log"))"
    press "$chooser" Return
    board=$(wait_window "$BOARD_TITLE" 30)
    [ -n "$board" ] || fatal "no board window after the chooser (log: $(cat "$WORK/app.log"))"
    pass "the board \"$(xdotool getwindowname "$board")\" is up"
    if [ "$READER" = orca ]; then
        "$PYTHON" "$HERE/screen_reader.py" "$ORCA_LOG" "$board"
    else
        "$PYTHON" "$HERE/accessibility.py" "$APP_PID" "$board" "$OUT/accessibility-tree.txt"
    fi
}

if [ "${1:-}" = --in-session ]; then
    shift
    APP=$1 OUT=$2 WORK=$3 PYTHON=$4 READER=$5
    in_session
    exit
fi

[ $# -eq 2 ] || { [ $# -eq 3 ] && [ "$3" = orca ]; } || { echo "usage: $0 PROGRAM OUTPUT_DIR [orca]" >&2; exit 2; }
APP=$1
OUT=$2
READER=${3:-at-spi}
command -v dbus-run-session >/dev/null || skip "dbus-run-session is not installed (package dbus-daemon)"
command -v dbus-send >/dev/null || skip "dbus-send is not installed (package dbus-bin)"
command -v xdotool >/dev/null || fatal "xdotool is missing (scripts/install-deps installs it)"
PYTHON=$(find_python)
[ -n "$PYTHON" ] || skip "no python3 with pyatspi (package python3-pyatspi)"
if [ "$READER" = orca ]; then
    "$PYTHON" -c 'import importlib.util, sys; sys.exit(importlib.util.find_spec("orca") is None)' ||
        skip "Orca is not installed (package orca)"
    command -v openbox >/dev/null || skip "no window manager (package openbox)"
fi
mkdir -p "$OUT"
trap cleanup EXIT
start_x
# The buses' own messages go to a log, shown only when something went wrong.
dbus-run-session -- bash "${BASH_SOURCE[0]}" --in-session "$APP" "$OUT" "$WORK" "$PYTHON" "$READER" \
    3>&1 >"$WORK/session.log" 2>&1
verdict=$?
if [ "$verdict" -eq 0 ]; then
    log "accessibility ($READER): all checks passed"
elif [ "$verdict" -ne "$SKIP" ]; then
    log "accessibility ($READER): a check failed; the session's messages:"
    grep -v 'Failed to set fd limit' "$WORK/session.log"
    [ "$READER" = orca ] && log "what Orca did and said: $OUT/orca-debug.log"
    verdict=1
fi
exit "$verdict"
