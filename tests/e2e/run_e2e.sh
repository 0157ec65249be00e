#!/usr/bin/env bash
# Drives the real vantor binary on its own Xvfb the way a player would and
# checks what it shows and what it puts on the clipboard.
#   run_e2e.sh SCENARIO PROGRAM OUTPUT_DIR
# SCENARIO: house_board, great_battle, resized_board, exit_confirmation,
# notice_keeps_the_clock, notice_leaves_the_game_its_keys, mini_window or dark_theme.
# Exits 0 when every check passed, 1 when one failed, 77 when no X server starts.
set -u

HERE=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=e2e_lib.sh
. "$HERE/e2e_lib.sh"
# shellcheck source=e2e_report.sh
. "$HERE/e2e_report.sh"

readonly BOARD_TITLE='合戦状況$'
readonly CHOOSER_TITLE='^勢力選択$'
readonly EXIT_TITLE='^終了確認$'
readonly NOTICE_TITLE='^武将配置のお知らせ$'

# step SLOT DELTA: the status ring the test expects the program to follow.
step() { STATUS[$1]=$(((STATUS[$1] + $2 + 6) % 6)); }

format_minutes() { printf '%02d:%02d' $(($1 / 60)) $(($1 % 60)); }

# Every elapsed time from 00:00 up to the minutes since the board was built.
note_export_time() {
    NOW_CHOICES=("$1" "$(hhmm_now)")
    local most=$((($(minute_of_day) - START_MINUTE + 1440) % 1440)) m
    ELAPSED_CHOICES=()
    for m in $(seq 0 "$most"); do ELAPSED_CHOICES+=("$(format_minutes "$m")"); done
}

# A click that opens a placement schedule: one hour after the click.
click_scheduling() {
    NEXT_CHOICES+=("$(hhmm_next_hour)")
    click_post "$@"
    NEXT_CHOICES+=("$(hhmm_next_hour)")
}

# copy_by_keys WHAT: Ctrl+C on the board, the report in $WORK/clipboard.txt.
copy_by_keys() {
    mark_clipboard
    press "$BOARD" ctrl+c
    read_clipboard "$WORK/clipboard.txt" || { fail "$1: Ctrl+C put nothing on the clipboard"; return 1; }
}

export_by_keys() {
    local what=$1 before
    before=$(hhmm_now)
    copy_by_keys "$what" || return
    note_export_time "$before"
    check_report "$what (Ctrl+C)" "$WORK/clipboard.txt"
}

export_by_button() {
    local what=$1 file=$WORK/clipboard.txt before
    mark_clipboard
    before=$(hhmm_now)
    click_at "$BOARD" "$(bx 9787)" "$((CLIENT_TOP + $(bx 7087)))" 1
    if ! read_clipboard "$file"; then
        fail "$what: the export button put nothing on the clipboard"
        return
    fi
    note_export_time "$before"
    check_report "$what (export button)" "$file"
}

await_chooser() {
    CHOOSER=$(wait_window "$CHOOSER_TITLE" "${CHOOSER_WAIT:-15}")
    [ -n "$CHOOSER" ] || fatal "the chooser 勢力選択 did not appear (log: $(cat "$WORK/app.log"))"
    if [ -n "$(visible_window "$BOARD_TITLE")" ]; then
        fail "the board is visible before the chooser was answered"
    else
        pass "the chooser 勢力選択 appears first, alone"
    fi
    START_MINUTE=$(minute_of_day)
}

await_board() {
    local title=$1 shown
    BOARD=$(wait_window "$BOARD_TITLE")
    [ -n "$BOARD" ] || fatal "no board window after the chooser (log: $(cat "$WORK/app.log"))"
    shown=$(xdotool getwindowname "$BOARD")
    if [ "$shown" = "$title" ]; then
        pass "board titled \"$title\""
    else
        fail "board title is \"$shown\", expected \"$title\""
    fi
    wait_window_gone "$CHOOSER_TITLE" || fail "the chooser stays open after ＯＫ"
    find_client_top "$BOARD"
}

# save_picture FILE [WINDOW]: the board unless another window is named.
save_picture() {
    if import -silent -window "${2:-$BOARD}" "$OUT/$1"; then
        log "picture: $OUT/$1"
    else
        fail "could not save $OUT/$1"
    fi
}

open_exit_box() {
    press "$BOARD" alt+f
    sleep 0.3
    press "$BOARD" Up Return
    EXIT_BOX=$(wait_window "$EXIT_TITLE" 10)
    [ -n "$EXIT_BOX" ]
}

scenario_house_board() {
    WEST_FACTION=徳川家 EAST_FACTION=北条家
    await_chooser
    press "$CHOOSER" Return
    await_board "Vantor　徳川家×北条家　合戦状況"
    export_by_keys "fresh board"

    click_post "$BOARD" 0 "$STATUS_LABEL" 1
    step 0 1
    export_by_keys "left click on post 0"

    click_post "$BOARD" 0 "$MAIN_LABEL" 1 2
    step 0 2
    export_by_keys "left double click on the main general of post 0"

    click_post "$BOARD" 4 "$BARE_FRAME" 3 2
    step 4 -2
    export_by_keys "right double click on the frame of post 4"

    # On the status label the second half of a double click always steps forward.
    click_post "$BOARD" 13 "$STATUS_LABEL" 3 2
    click_post "$BOARD" 15 "$MAIN_LABEL" 2
    step 15 1
    export_by_button "right double click on the status of post 13, middle click on post 15"

    # The house rosters are the program's own data, so the name is left open.
    click_scheduling "$BOARD" 8 "$MAIN_LABEL" 3
    step 8 -1
    export_by_keys "right click on post 8"
    click_post "$BOARD" 8 "$MAIN_LABEL" 3
    step 8 -1
    export_by_button "second right click on post 8"

    # A text box with the keyboard focus must not swallow the menu's Ctrl+C.
    click_at "$BOARD" "$(bx 6067)" "$((CLIENT_TOP + $(bx 540)))" 1
    export_by_keys "typing cursor in the elapsed-time box"

    save_picture board.png
}

# In the great battle the generals are named by their role, so every line of
# the schedule is known to the byte.
great_battle_names() {
    local slot caption
    for slot in $(seq 0 17); do
        caption=${CAPTIONS[$slot]}
        if [ "$slot" -lt 9 ]; then
            WEST_MAIN[slot]=西軍${caption:0:1}${caption:2:2}将
            EAST_MAIN[slot]=東軍${caption:0:1}${caption:2:2}守
        else
            WEST_MAIN[slot]=西軍${caption:0:1}${caption:2:2}守
            EAST_MAIN[slot]=東軍${caption:0:1}${caption:2:2}将
        fi
    done
}

scenario_great_battle() {
    WEST_FACTION=西軍 EAST_FACTION=東軍
    great_battle_names
    await_chooser
    # The battle entry is the last of each list.
    click_at "$CHOOSER" "$(px 1200)" "$(px 1200)" 1
    press "$CHOOSER" End
    click_at "$CHOOSER" "$(px 4560)" "$(px 1200)" 1
    press "$CHOOSER" End
    click_at "$CHOOSER" "$(px 5587)" "$(px 4807)" 1
    await_board "Vantor　西軍×東軍　合戦状況"
    export_by_button "fresh great battle"

    click_scheduling "$BOARD" 16 "$STATUS_LABEL" 3
    step 16 -1
    click_scheduling "$BOARD" 10 "$MAIN_LABEL" 1 2
    step 10 2
    click_post "$BOARD" 5 "$STATUS_LABEL" 1
    step 5 1
    click_scheduling "$BOARD" 7 "$STATUS_LABEL" 1 2
    step 7 2
    click_scheduling "$BOARD" 0 "$BARE_FRAME" 3
    step 0 -1
    export_by_keys "great battle with four posts changed"
    export_by_button "the same board once more"

    save_picture great_battle.png
}

# resize_board PERMILLE: sizes the window for the board at that scale, 次の配置
# beside it, the way a dragged window edge would, and checks the X window took
# the size.
resize_board() {
    SCALE=$1
    local width height shown
    width=$(bx 13440)
    height=$((CLIENT_TOP + $(bx 7560)))
    xdotool windowsize --sync "$BOARD" "$width" "$height"
    sleep 0.5
    shown=$(xdotool getwindowgeometry "$BOARD" | awk '/Geometry/ { print $2 }')
    if [ "$shown" = "${width}x$height" ]; then
        pass "window resized to $shown for the board at $SCALE ‰"
    else
        fail "window is $shown after resizing to ${width}x$height"
    fi
    find_client_top "$BOARD"
}

scenario_resized_board() {
    WEST_FACTION=徳川家 EAST_FACTION=北条家
    await_chooser
    press "$CHOOSER" Return
    await_board "Vantor　徳川家×北条家　合戦状況"

    # Post 0 keeps its colour: find_client_top looks for it.
    resize_board 600
    click_post "$BOARD" 3 "$STATUS_LABEL" 1
    step 3 1
    click_scheduling "$BOARD" 16 "$MAIN_LABEL" 3
    step 16 -1
    export_by_keys "two posts clicked on the board at 60 %"
    export_by_button "the same board at 60 %"
    save_picture board-60.png

    resize_board 1500
    click_post "$BOARD" 13 "$STATUS_LABEL" 1
    step 13 1
    click_scheduling "$BOARD" 8 "$MAIN_LABEL" 3
    step 8 -1
    export_by_keys "two more posts clicked at 150 %"
    export_by_button "the same board at 150 %"
    save_picture board-150.png
}

scenario_exit_confirmation() {
    WEST_FACTION=徳川家 EAST_FACTION=北条家
    await_chooser
    press "$CHOOSER" Return
    await_board "Vantor　徳川家×北条家　合戦状況"
    click_post "$BOARD" 3 "$STATUS_LABEL" 1
    step 3 1

    open_exit_box || fatal "ファイル → 終了 shows no box titled 終了確認"
    pass "ファイル → 終了 asks 終了確認"
    press "$EXIT_BOX" Escape
    if wait_window_gone "$EXIT_TITLE" && app_running && [ -n "$(visible_window "$BOARD_TITLE")" ]; then
        pass "Escape (Cancel) keeps the program and its board"
    else
        fail "Escape in 終了確認 did not leave the program running with its board"
    fi
    export_by_keys "board after a cancelled exit"

    # Cancel is the default: a reflexive Return must not end the battle.
    open_exit_box || fatal "the second ファイル → 終了 shows no box titled 終了確認"
    press "$EXIT_BOX" Return
    if wait_window_gone "$EXIT_TITLE" && app_running && [ -n "$(visible_window "$BOARD_TITLE")" ]; then
        pass "Return (Cancel, the default) keeps the program and its board"
    else
        fail "Return in 終了確認 did not leave the program running with its board"
    fi

    open_exit_box || fatal "the third ファイル → 終了 shows no box titled 終了確認"
    press "$EXIT_BOX" Tab space
    if wait_app_exit; then
        pass "OK, chosen with Tab and Space, ends the program"
    else
        fail "the program still runs after OK in 終了確認"
    fi
}

# The colour that fills most of a part of a window (X Y WIDTH HEIGHT in
# pixels), and the grey level 0..255 of its darkest pixel.
ground_of() {
    import -silent -window "$1" "$WORK/part.png" &&
        convert "$WORK/part.png" -crop "${4}x${5}+${2}+${3}" +repage -format %c histogram:info:- |
        sort -rn | head -n 1 | grep -o '#[0-9A-F]\{6\}' | head -n 1
}
darkest_of() {
    import -silent -window "$1" "$WORK/part.png" &&
        convert "$WORK/part.png" -crop "${4}x${5}+${2}+${3}" +repage -colorspace Gray \
            -format '%[fx:int(255*minima)]' info:
}

# check_look WHAT WINDOW X Y WIDTH HEIGHT GROUND: the part is filled with the
# colour designed for it and its text stands dark on it.
check_look() {
    local what=$1 ground dark
    ground=$(ground_of "${@:2:5}")
    dark=$(darkest_of "${@:2:5}")
    if [ "$ground" = "$7" ] && [ "${dark:-255}" -lt 64 ]; then
        pass "$what: dark text on $ground"
    else
        fail "$what: text as dark as $dark on $ground, expected dark text on $7"
    fi
}

# Under GTK's dark Adwaita theme, which Qt's gtk3 theme hands to the program
# as a dark palette, everything keeps the light colours it was designed in.
scenario_dark_theme() {
    await_chooser
    check_look "the chooser's West list" "$CHOOSER" "$(px 540)" "$(px 1020)" "$(px 2655)" "$(px 2640)" '#FFFFFF'
    check_look "the chooser's ＯＫ" "$CHOOSER" "$(px 4740)" "$(px 4620)" "$(px 1695)" "$(px 375)" '#EFEFEF'
    check_look "the chooser's 陣営色設定" "$CHOOSER" "$(px 300)" "$(px 4140)" "$(px 3855)" "$(px 975)" '#E0E0E0'
    save_picture dark-theme-chooser.png "$CHOOSER"
    press "$CHOOSER" Return
    await_board "Vantor　徳川家×北条家　合戦状況"
    check_look "経過時間's box" "$BOARD" "$(bx 5580)" "$((CLIENT_TOP + $(bx 420)))" "$(bx 975)" "$(bx 240)" '#FFFFFF'
    check_look "the title 「現在の時刻」" "$BOARD" "$(bx 4080)" "$((CLIENT_TOP + $(bx 120)))" "$(bx 1095)" "$(bx 180)" '#E0E0E0'
    check_look "初期化" "$BOARD" "$(bx 1740)" "$((CLIENT_TOP + $(bx 6900)))" "$(bx 1935)" "$(bx 375)" '#EFEFEF'
    save_picture dark-theme-board.png
}

# set_clock "YYYY-MM-DD HH:MM:SS": the program's wall clock, standing still at
# that time until it is set again (the waits of its timers run on as ever).
set_clock() { printf '%s\n' "$1" >"$WORK/clock"; }

# A placement notice waits for the player while the board goes on: the clock
# moves three minutes with the notice open, and the report taken right after
# OK already counts them.
scenario_notice_keeps_the_clock() {
    WEST_FACTION=徳川家 EAST_FACTION=北条家
    await_chooser
    press "$CHOOSER" Return
    await_board "Vantor　徳川家×北条家　合戦状況"

    # Post 4 awaits its general, who is due at once once the typed time is read.
    click_post "$BOARD" 4 "$MAIN_LABEL" 3
    click_post "$BOARD" 4 "$TIME_BOX" 1
    press "$BOARD" ctrl+a 1 0 colon 0 0
    NOTICE=$(wait_window "$NOTICE_TITLE" 60)
    [ -n "$NOTICE" ] || fatal "no placement notice within a minute of typing a due time"
    pass "the typed time is read back and the notice 武将配置のお知らせ comes"

    set_clock "2026-12-09 10:03:30"
    sleep 11 # at least one tick while the notice is open
    # The pointer rests on the game, off the board, as the notice is closed.
    xdotool mousemove 1279 1023
    press "$NOTICE" Return
    wait_window_gone "$NOTICE_TITLE" || fail "the notice stays open after OK"
    STATUS[4]=0
    # There is no window manager: the program itself hands the keyboard back to
    # the post whose time was being typed. A plain Space, sent to whatever has
    # the keyboard, steps it.
    xdotool key space
    step 4 1
    NOW_CHOICES=(10:03)
    ELAPSED_CHOICES=(00:03)
    copy_by_keys "after the notice" &&
        check_report "right after OK on the notice, three minutes on, and Space on the post (Ctrl+C)" "$WORK/clipboard.txt"
}

# With a window manager and another program active, as the player has the
# game: a post coming due calls for attention without taking the keyboard, and
# the placement notice comes up under the game, where no key typed into the
# game can close it unread. Back in the board, the notice is the player's.
scenario_notice_leaves_the_game_its_keys() {
    WEST_FACTION=徳川家 EAST_FACTION=北条家
    await_chooser
    xdotool windowactivate --sync "$CHOOSER" key Return
    await_board "Vantor　徳川家×北条家　合戦状況"

    click_post "$BOARD" 4 "$MAIN_LABEL" 3 # due at 11:00
    local board_at
    board_at=$(xdotool getwindowgeometry "$BOARD" | awk '/Position/ { print $2 }')
    start_game "900x700+${board_at%,*}+${board_at#*,}" # right over the board
    xdotool windowactivate --sync "$GAME"
    [ "$(active_window)" = "$GAME" ] || fatal "the stand-in for the game is not the active window"

    set_clock "2026-12-09 10:56:30" # four minutes before: inside the warning
    local _ warned=""
    for _ in $(seq 150); do
        xprop -id "$BOARD" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION && { warned=1; break; }
        sleep 0.1
    done
    if [ -n "$warned" ] && [ "$(active_window)" = "$GAME" ]; then
        pass "a post coming due calls for attention and the game keeps the keyboard"
    else
        fail "coming due: attention called ${warned:-never}, active window $(active_window) (game $GAME)"
    fi

    set_clock "2026-12-09 11:00:30"
    NOTICE=$(wait_window "$NOTICE_TITLE" 30)
    [ -n "$NOTICE" ] || fatal "no placement notice at the due time"
    sleep 1 # the window manager has placed it
    if [ "$(active_window)" = "$GAME" ] && [ "$(xdotool getwindowfocus)" = "$GAME" ]; then
        pass "the notice comes up and the game stays active, with the keyboard"
    else
        fail "with the notice up the active window is $(active_window), the focus $(xdotool getwindowfocus) (game $GAME)"
    fi
    if stacked_under "$NOTICE" "$GAME"; then
        pass "the notice stays under the game"
    else
        fail "the notice rose above the game: $(xprop -root _NET_CLIENT_LIST_STACKING)"
    fi

    xdotool key --delay 60 Return space Return
    sleep 1
    if [ -n "$(visible_window "$NOTICE_TITLE")" ] && [ "$(active_window)" = "$GAME" ]; then
        pass "keys typed into the game leave the notice open"
    else
        fail "after keys typed into the game: notice $(visible_window "$NOTICE_TITLE"), active $(active_window)"
    fi
    if [ "$(grep -c 'keycode 36 (keysym 0xff0d, Return)' "$WORK/game.log")" -ge 2 ]; then
        pass "the game had its keys"
    else
        fail "the game did not get its Return keys: $(grep -c KeyPress "$WORK/game.log") key presses"
    fi

    xdotool windowactivate --sync "$BOARD"
    xdotool windowactivate --sync "$NOTICE" key Return
    wait_window_gone "$NOTICE_TITLE" || fail "the notice stays open after Return in it, back in the board"
    STATUS[4]=0
    NOW_CHOICES=(11:00)
    ELAPSED_CHOICES=(01:00)
    copy_by_keys "after the notice" &&
        check_report "the general placed at 11:00, the notice read (Ctrl+C)" "$WORK/clipboard.txt"
}

readonly MINI_TITLE='^Vantor　ミニ表示$'

# The place and size of a window: "X Y WIDTH HEIGHT".
window_box() {
    xdotool getwindowgeometry --shell "$1" | awk -F= '
        $1 == "X" { x = $2 } $1 == "Y" { y = $2 } $1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 }
        END { print x, y, w, h }'
}

has_state() { xprop -id "$1" _NET_WM_STATE | grep -q "$2"; }

button_presses() { grep -c ButtonPress "$WORK/game.log"; }

# mini_menu KEYS...: the mini window's context menu, and keys in it.
mini_menu() {
    click_at "$MINI" 20 8 3
    xdotool key --delay 150 "$@"
    sleep 0.5
}

# ミニ表示 over the game, on a window manager: Ctrl+M opens it at the top
# right, small, on top, leaving the keyboard where it was; a warning shows in
# it; it is dragged and stays on the screen; its menu makes it see-through and
# lets the mouse through to the game, which Ctrl+M twice takes back; it stays
# up with the board minimised, and a double click on its first row brings the
# board back with the keyboard on that post.
scenario_mini_window() {
    WEST_FACTION=徳川家 EAST_FACTION=北条家
    await_chooser
    xdotool windowactivate --sync "$CHOOSER" key Return
    await_board "Vantor　徳川家×北条家　合戦状況"
    click_post "$BOARD" 4 "$MAIN_LABEL" 3 # due at 11:00
    set_clock "2026-12-09 10:20:30"
    click_post "$BOARD" 13 "$MAIN_LABEL" 3 # due at 11:20
    STATUS[4]=5 STATUS[13]=5

    xdotool windowactivate --sync "$BOARD" key ctrl+m
    MINI=$(wait_window "$MINI_TITLE" 10)
    [ -n "$MINI" ] || fatal "Ctrl+M opens no window titled Vantor　ミニ表示"
    sleep 0.5 # the window manager has placed it
    pass "Ctrl+M opens Vantor　ミニ表示"
    if [ "$(active_window)" = "$BOARD" ]; then
        pass "the board keeps the keyboard"
    else
        fail "the mini window took the keyboard: active window $(active_window)"
    fi
    local x y w h bx_ by_ bw bh
    read -r x y w h <<<"$(window_box "$MINI")"
    read -r bx_ by_ bw bh <<<"$(window_box "$BOARD")"
    if [ $((4 * w * h)) -le $((bw * bh)) ] && [ $((x + w)) -eq 1280 ] && [ "$y" -eq 0 ]; then
        pass "compact (${w}x$h against the board's ${bw}x$bh) at the top right of the screen"
    else
        fail "the mini window is ${w}x$h at $x,$y; the board ${bw}x$bh"
    fi

    start_game "1280x1024+0+0"
    xdotool windowactivate --sync "$GAME"
    sleep 0.5
    if has_state "$MINI" _NET_WM_STATE_ABOVE && stacked_under "$GAME" "$MINI"; then
        pass "with the game active the mini window keeps _NET_WM_STATE_ABOVE and stays over it"
    else
        fail "mini window state: $(xprop -id "$MINI" _NET_WM_STATE); stacking $(xprop -root _NET_CLIENT_LIST_STACKING)"
    fi
    set_clock "2026-12-09 10:56:30" # post 4 inside the warning
    sleep 11
    save_picture mini-over-game.png root

    click_at "$MINI" 60 8 1
    if [ "$(active_window)" = "$GAME" ]; then
        pass "a click on the mini window leaves the game active"
    else
        fail "a click on the mini window activated $(active_window), not the game"
    fi

    xdotool mousemove 1200 8 mousedown 1 mousemove 1100 100 mousemove 900 300 mouseup 1
    sleep 0.5
    read -r x y w h <<<"$(window_box "$MINI")"
    [ $((x + w)) -eq 980 ] && [ "$y" -eq 292 ] && pass "dragged by a row, the mini window follows the pointer" ||
        fail "dragged 300 px left and down, the mini window is at $x,$y"
    xdotool mousemove $((x + 5)) $((y + h - 3)) mousedown 1 mousemove 1300 1100 mousemove 1500 1200 mouseup 1
    sleep 0.5
    read -r x y w h <<<"$(window_box "$MINI")"
    [ $((x + w)) -eq 1280 ] && [ $((y + h)) -eq 1024 ] && pass "dragged off the screen, it stays whole on it" ||
        fail "dragged past the bottom right corner, the mini window is ${w}x$h at $x,$y"

    mini_menu Down Right Down Return # 不透明度 → 80%
    if xprop -id "$MINI" _NET_WM_WINDOW_OPACITY | grep -q '= 3435973836$'; then
        pass "不透明度 80% asks the window manager to show it at 80 %"
    else
        fail "after 不透明度 80%: $(xprop -id "$MINI" _NET_WM_WINDOW_OPACITY)"
    fi
    mini_menu Down Down Return # クリックを透過
    local presses
    presses=$(button_presses)
    click_at "$MINI" 60 20 1
    if [ "$(button_presses)" -gt "$presses" ]; then
        pass "クリックを透過 lets a click through to the game"
    else
        fail "with クリックを透過 the game got no click"
    fi
    xdotool windowactivate --sync "$BOARD" key ctrl+m
    sleep 0.5
    xdotool key ctrl+m
    MINI=$(wait_window "$MINI_TITLE" 10)
    [ -n "$MINI" ] || fatal "Ctrl+M twice left no mini window"
    sleep 0.5
    presses=$(button_presses)
    click_at "$MINI" 60 20 1
    if [ "$(button_presses)" -eq "$presses" ]; then
        pass "Ctrl+M twice gives the mouse back to the mini window"
    else
        fail "after Ctrl+M twice clicks still pass through the mini window"
    fi

    xdotool windowminimize --sync "$BOARD"
    sleep 0.5
    if has_state "$BOARD" _NET_WM_STATE_HIDDEN && xwininfo -id "$MINI" | grep -q IsViewable; then
        pass "the mini window stays up while the board is minimised"
    else
        fail "with the board minimised: $(xwininfo -id "$MINI" | grep 'Map State')"
    fi
    click_at "$MINI" 60 8 1 2
    if [ "$(active_window)" = "$BOARD" ] && ! has_state "$BOARD" _NET_WM_STATE_HIDDEN; then
        pass "a double click on a row brings the board back, active"
    else
        fail "after a double click on a row the active window is $(active_window) (board $BOARD)"
    fi
    xdotool key space # on the post of that row
    STATUS[4]=0
    NOW_CHOICES=(10:56 10:57)
    ELAPSED_CHOICES=(00:56 00:57)
    NEXT_CHOICES=(11:20)
    copy_by_keys "after the double click" &&
        check_report "Space after the double click on the row of post 4 places its general (Ctrl+C)" "$WORK/clipboard.txt"
}

# run_scenario NAME: one scenario on a fresh X server, and the verdict.
run_scenario() {
    SCENARIO=$1
    mkdir -p "$OUT"
    require_tools
    trap cleanup EXIT
    start_x
    if [ "$SCENARIO" = notice_keeps_the_clock ]; then
        set_clock "2026-12-09 10:00:30"
        start_app_at_clock "$WORK/clock"
    elif [ "$SCENARIO" = notice_leaves_the_game_its_keys ] || [ "$SCENARIO" = mini_window ]; then
        # The window manager shares the machine with the program as it starts.
        CHOOSER_WAIT=${CHOOSER_WAIT:-30}
        start_wm
        set_clock "2026-12-09 10:00:30"
        start_app_at_clock "$WORK/clock"
    elif [ "$SCENARIO" = dark_theme ]; then
        [ -f /usr/lib/x86_64-linux-gnu/qt6/plugins/platformthemes/libqgtk3.so ] ||
            { log "SKIP: Qt's gtk3 theme is not installed (qt6-gtk-platformtheme)"; exit $SKIP; }
        QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark start_app
    else
        start_app
    fi
    "scenario_$SCENARIO"
    if [ "$FAILURES" -gt 0 ]; then
        log "$SCENARIO: $FAILURES check(s) failed"
        exit 1
    fi
    log "$SCENARIO: all checks passed"
}

# The Windows smoke test sources this file for its scenarios and steps.
if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    [ $# -eq 3 ] || { echo "usage: $0 SCENARIO PROGRAM OUTPUT_DIR" >&2; exit 2; }
    APP=$2
    OUT=$3
    case $1 in
    house_board | great_battle | resized_board | exit_confirmation | notice_keeps_the_clock | \
        notice_leaves_the_game_its_keys | mini_window | dark_theme) run_scenario "$1" ;;
    *) fatal "unknown scenario $1" ;;
    esac
fi
