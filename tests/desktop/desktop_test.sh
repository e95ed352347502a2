#!/usr/bin/env bash
# Runs the built program as its users see it: on an X server of its own (Xvfb) under a window
# manager that frames its windows (openbox), with a settings folder of its own. Reads back with
# xwininfo and xprop (_NET_FRAME_EXTENTS) where each window's frame stands, and drives the
# program with xdotool.
# Usage: desktop_test.sh path/to/rating-zul
# Exits 77, which CTest reports as skipped, when no X server can be started here.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/privatedesktop.sh"

program=${1:?usage: desktop_test.sh path/to/rating-zul}
main_title='Rating ZUL - Orvendal'
clock_title='Relógio ZUL - Orvendal'
about_title='Sobre Rating ZUL'
list_title='Lista de ratings FIDE - Rating ZUL'

skip() {
    echo "SKIPPED: $*"
    exit 77
}
fail() {
    echo "FAIL: $*"
    exit 1
}

require_desktop_tools
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d "${TMPDIR:-/tmp}/zul-desktop.XXXXXX")
xvfb_pid='' wm_pid='' app_pid=''
cleanup() { end_private_session "$app_pid" "$wm_pid" "$xvfb_pid"; }
trap cleanup EXIT

use_private_home
store="$XDG_CONFIG_HOME/Cálculo do Rating ZUL.ini"

start_private_desktop

# "x y width height" of the frame around a client window, from the client's place on the screen
# and the frame extents the window manager publishes; empty until the window is framed and shown.
frame_of() {
    local id=$1 info extents left right top bottom x y width height
    info=$(xwininfo -id "$id" 2>/dev/null) || return 1
    grep -q 'Map State: IsViewable' <<<"$info" || return 1
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,)
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    echo "$((x - left)) $((y - top)) $((width + left + right)) $((height + top + bottom))"
}

find_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}

# The frame of window $1 stands with its top-left at $2, $3.
frame_at() {
    local frame
    frame=$(frame_of "$1") || return 1
    read -r fx fy _ <<<"$frame"
    [ "$fx" -eq "$2" ] && [ "$fy" -eq "$3" ]
}

# The frame of window $1 is centred on the frame of window $2, to a pixel (odd sizes round).
centred_on() {
    local inner outer ix iy iw ih ox oy ow oh dx dy
    inner=$(frame_of "$1") || return 1
    outer=$(frame_of "$2") || return 1
    read -r ix iy iw ih <<<"$inner"
    read -r ox oy ow oh <<<"$outer"
    # Twice the centres' distance, so that half pixels stay whole.
    dx=$(((2 * ix + iw) - (2 * ox + ow)))
    dy=$(((2 * iy + ih) - (2 * oy + oh)))
    last_offset=$(awk -v dx="$dx" -v dy="$dy" 'BEGIN { printf "%.1f, %.1f", dx / 2, dy / 2 }')
    [ "${dx#-}" -le 2 ] && [ "${dy#-}" -le 2 ]
}

not_shown() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }

stored() { sed -n "s/^$1=//p" "$store" 2>/dev/null; }

start_program() {
    "$program" >"$work/program.log" 2>&1 &
    app_pid=$!
    main=$(find_window "$main_title")
    [ -n "$main" ] || fail "the main window did not appear: $(cat "$work/program.log")"
    poll 30 frame_of "$main" >/dev/null || fail "the main window was not framed"
}

# Closes window $1 as by its close box, with openbox's Alt+F4, until the condition that follows
# holds. About one Alt+F4 in sixty, sent as soon as the window is framed and has the focus, closes
# nothing on a loaded machine, while the next one does: so the key is sent again, at most five
# times.
close_by_window_manager() {
    local window=$1
    shift
    for _ in 1 2 3 4 5; do
        xdotool windowactivate --sync "$window" key --clearmodifiers alt+F4 2>/dev/null
        poll 6 "$@" && return 0
    done
    return 1
}

# Closes the main window as by its close box and waits for the program to end.
close_program() {
    local status
    close_by_window_manager "$main" app_ended || fail "the program did not end when its window was closed"
    wait "$app_pid"
    status=$?
    app_pid=''
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
}

expect_frame_at() {
    local what=$1 x=$2 y=$3
    poll 5 frame_at "$main" "$x" "$y" || fail "$what: the main window's frame is at $(frame_of "$main"), not at $x $y"
    echo "$what: main window frame $(frame_of "$main")"
}

expect_stored() {
    local what=$1 left=$2 top=$3
    [ "$(stored MainLeft)" = "$left" ] && [ "$(stored MainTop)" = "$top" ] \
        || fail "$what: stored MainLeft=$(stored MainLeft) MainTop=$(stored MainTop), not $left and $top"
    echo "$what: stored MainLeft=$left MainTop=$top"
}

# An empty store: the default place, 100 twips from the corner, is 7 pixels; each close stores
# the frame's place and each start puts the frame there again.
for run in 1 2 3; do
    start_program
    expect_frame_at "run $run with the default place" 7 7
    close_program
    expect_stored "after run $run" 105 105
done

# A stored place: the frame stands there on the first run; the clock and About windows open
# centred on the main window, frame on frame.
printf '[Settings]\nMainLeft=6000\nMainTop=6000\nMainWidth=5835\nMainHeight=4200\n' >"$store"
start_program
expect_frame_at "first run with a stored place" 400 400

xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
clock=$(find_window "$clock_title")
[ -n "$clock" ] || fail "Ctrl+R did not open the clock window"
poll 5 centred_on "$clock" "$main" || fail "the clock's frame $(frame_of "$clock") is off the main window's centre by $last_offset"
echo "clock window frame $(frame_of "$clock"), off the main window's centre by $last_offset"
close_by_window_manager "$clock" not_shown "$clock" || fail "the clock window did not close"

xdotool windowactivate --sync "$main" key --clearmodifiers alt+o s
about=$(find_window "$about_title")
[ -n "$about" ] || fail "the menu's \"&Sobre\" did not open the About window"
poll 5 centred_on "$about" "$main" || fail "the About window's frame $(frame_of "$about") is off the main window's centre by $last_offset"
echo "About window frame $(frame_of "$about"), off the main window's centre by $last_offset"
xdotool key --clearmodifiers Escape
poll 5 not_shown "$about" || fail "Escape did not close the About window"

close_program
expect_stored "after the run with a stored place" 6000 6000

# The rating list's window stands beside the main window, not kept above it: the main window comes
# to the front and opens the clock while the list is up, and Ctrl+Q in the list ends the program as
# the main window's close does, its place stored.
start_program
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+l
list=$(find_window "$list_title")
[ -n "$list" ] || fail "Ctrl+L did not open the rating list's window"
xprop -id "$list" WM_TRANSIENT_FOR | grep -q 'window id' && fail "the list's window is kept above the main window"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+r
clock=$(find_window "$clock_title")
[ -n "$clock" ] || fail "with the list's window up, Ctrl+R in the main window did not open the clock"
echo "list window $list beside the main window; the clock opened from the main window meanwhile"
close_by_window_manager "$clock" not_shown "$clock" || fail "the clock window did not close"
xdotool windowactivate --sync "$list" key --clearmodifiers ctrl+q
poll 10 app_ended || fail "Ctrl+Q in the list's window did not end the program"
wait "$app_pid" || fail "the program ended with status $? after Ctrl+Q in the list's window"
app_pid=''
expect_stored "after Ctrl+Q in the list's window" 6000 6000

# Under an English desktop: the windows speak English, the window's class is the plain ASCII one
# that the desktop entry names, F1 opens the guide and Ctrl+Q quits.
LANGUAGE=en start_program
class=$(xprop -id "$main" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = \(.*\)$/\1/p')
[ "$class" = '"rating-zul", "RatingZul"' ] || fail "the window's class is $class"
entry_class=$(sed -n 's/^StartupWMClass=//p' "$(dirname "$0")/../../data/br.ratingzul.RatingZul.desktop")
[ "$entry_class" = RatingZul ] || fail "the desktop entry names the class $entry_class"
echo "window class $class"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+h a
about=$(find_window "About Rating ZUL")
[ -n "$about" ] || fail "under LANGUAGE=en, Help > About did not open \"About Rating ZUL\""
echo "English: About window $about"
xdotool key --clearmodifiers Escape
poll 5 not_shown "$about" || fail "Escape did not close the About window"
xdotool windowactivate --sync "$main" key --clearmodifiers F1
manual=$(find_window "Manual - Rating ZUL")
[ -n "$manual" ] || fail "F1 did not open the manual"
echo "F1: manual window $manual"
xdotool key --clearmodifiers Escape
poll 5 not_shown "$manual" || fail "Escape did not close the manual"
xdotool windowactivate --sync "$main" key --clearmodifiers ctrl+q
poll 10 app_ended || fail "Ctrl+Q did not end the program"
wait "$app_pid" || fail "the program ended with status $? after Ctrl+Q"
app_pid=''
echo "Ctrl+Q: the program ended"
echo "PASS"
