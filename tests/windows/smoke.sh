#!/usr/bin/env bash
# vantor.exe as a player unpacks it from the zip, under Wine on a private X
# server, driven like the Linux end-to-end tests: the chooser, the titled
# board, a click on a post, the report on the Windows clipboard byte for byte
# (CR LF included), ミニ表示 with the styles Windows keeps for it, the exit
# confirmation, and pictures of the board, of ミニ表示 and of the confirmation.
#   smoke.sh VANTOR_EXE CLIPBOARD_HELPER_EXE OUTPUT_DIR
set -u
HERE=$(cd "$(dirname "$0")" && pwd)
TOP=$(cd "$HERE/../.." && pwd)
# shellcheck source-path=SCRIPTDIR/../..
# shellcheck source=tests/e2e/run_e2e.sh
. "$TOP/tests/e2e/run_e2e.sh"
# shellcheck source=scripts/windows-env
. "$TOP/scripts/windows-env"

[ $# -eq 3 ] || { echo "usage: $0 VANTOR_EXE CLIPBOARD_HELPER_EXE OUTPUT_DIR" >&2; exit 2; }
APP=$(realpath "$1")
HELPER=$(realpath "$2")
STYLES=$(dirname "$HELPER")/window_styles.exe
# shellcheck disable=SC2034 # read by the scenario steps
OUT=$3

windows_path() { printf 'Z:%s' "${1//\//\\}"; }

start_app() {
    [ -f "$APP" ] || fatal "no program at $APP (make windows builds it)"
    # The zip's own DLLs and qt.conf, nothing from the build machine.
    unset QT_QPA_PLATFORM QT_PLUGIN_PATH WINEPATH
    ensure_wine_prefix
    "$WINE" "$APP" >"$WORK/app.log" 2>&1 &
    # shellcheck disable=SC2034 # the shared steps wait on it
    APP_PID=$!
}

# Wine's bridge hands X clients the report with LF line ends, so the bytes are
# read from the Windows side.
mark_clipboard() { "$WINE" "$HELPER" mark - >/dev/null 2>&1 || fatal "could not mark the Windows clipboard"; }

read_clipboard() {
    local file=$1 _
    for _ in $(seq 30); do
        if "$WINE" "$HELPER" read "$(windows_path "$file")" >/dev/null 2>&1 &&
            [ "$(cat "$file")" != vantor-e2e-marker ]; then
            return 0
        fi
        sleep 0.2
    done
    return 1
}

# mini_styles_are WHAT STYLE...: the mini window has those extended styles.
mini_styles_are() {
    local what=$1 styles
    shift
    styles=$("$WINE" "$STYLES" "Vantor　ミニ表示" 2>/dev/null | tr -d '\r' | paste -sd ' ')
    if [ "$styles" = "$*" ]; then
        pass "$what: $styles"
    else
        fail "$what: the mini window's styles are \"$styles\", expected \"$*\""
    fi
}

# Top-most and without a taskbar button of its own; see-through and
# click-through as Windows makes a window so, by its layered and transparent
# styles; Ctrl+M twice gives it the mouse back.
mini_window_under_wine() {
    press "$BOARD" ctrl+m
    MINI=$(wait_window "$MINI_TITLE" 20)
    [ -n "$MINI" ] || { fail "Ctrl+M opens no window titled Vantor　ミニ表示"; return; }
    sleep 1
    pass "Ctrl+M opens Vantor　ミニ表示"
    mini_styles_are "on top, no taskbar button" WS_EX_TOPMOST WS_EX_TOOLWINDOW
    save_picture mini-wine.png root
    mini_menu Down Right Down Return # 不透明度 → 80%
    mini_styles_are "不透明度 80%" WS_EX_TOPMOST WS_EX_TOOLWINDOW WS_EX_LAYERED "alpha 204"
    mini_menu Down Down Return # クリックを透過
    mini_styles_are "クリックを透過" WS_EX_TOPMOST WS_EX_TOOLWINDOW WS_EX_LAYERED WS_EX_TRANSPARENT "alpha 204"
    press "$BOARD" ctrl+m
    sleep 0.5
    press "$BOARD" ctrl+m
    MINI=$(wait_window "$MINI_TITLE" 20)
    sleep 1
    mini_styles_are "Ctrl+M twice" WS_EX_TOPMOST WS_EX_TOOLWINDOW WS_EX_LAYERED "alpha 204"
}

scenario_wine_smoke() {
    WEST_FACTION=徳川家 EAST_FACTION=北条家
    # Wine's first start of a program, its prefix cold, takes a while.
    CHOOSER_WAIT=60
    await_chooser
    press "$CHOOSER" Return
    await_board "Vantor　徳川家×北条家　合戦状況"
    click_post "$BOARD" 0 "$STATUS_LABEL" 1
    step 0 1
    export_by_keys "left click on post 0"
    save_picture board-wine.png
    mini_window_under_wine

    open_exit_box || fatal "ファイル → 終了 shows no box titled 終了確認"
    # Its buttons read "OK" and "キャンセル" when the zip's Japanese Qt texts load.
    save_picture exit-box-wine.png "$EXIT_BOX"
    # Cancel is the default: OK is reached with Tab, as a player would.
    press "$EXIT_BOX" Tab space
    if wait_app_exit; then
        pass "終了 asks, and OK ends the program"
    else
        fail "the program still runs after OK in 終了確認"
    fi
}

run_scenario wine_smoke
