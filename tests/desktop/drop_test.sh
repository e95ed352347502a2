#!/usr/bin/env bash
# Files dropped on the program's windows by a real drag, as from a file manager: a helper window
# on the same X server (dragsource) drags a file by the X drag-and-drop protocol while xdotool
# holds the pointer's button down, moves it onto the window and lets go. A tournament report
# dropped on the main window opens the tournament window; another one dropped on that window
# replaces its report (the settings' recent files say which is shown); a rating list dropped on
# the main window opens the list's window, which asks whether to import it.
# Usage: drop_test.sh path/to/rating-zul path/to/dragsource fixtures-folder
# Exits 77, which CTest reports as skipped, when no X server can be started here.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/privatedesktop.sh"

program=${1:?usage: drop_test.sh rating-zul dragsource fixtures}
source_program=${2:?usage: drop_test.sh rating-zul dragsource fixtures}
fixtures=${3:?usage: drop_test.sh rating-zul dragsource fixtures}

skip() {
    echo "SKIPPED: $*"
    exit 77
}
# ZUL_DESKTOP_SHOTS names a folder where a failure leaves its screen, to be looked at.
fail() {
    echo "FAIL: $*"
    if [ -n "${ZUL_DESKTOP_SHOTS:-}" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        mkdir -p "$ZUL_DESKTOP_SHOTS" && import -window root "$ZUL_DESKTOP_SHOTS/drop-failure.png"
        cp "$work/program.log" "$ZUL_DESKTOP_SHOTS/" 2>/dev/null
    fi
    exit 1
}
require_desktop_tools

work=$(mktemp -d "${TMPDIR:-/tmp}/zul-drop.XXXXXX")
xvfb_pid='' wm_pid='' app_pid='' source_pid=''
cleanup() { end_private_session "$source_pid" "$app_pid" "$wm_pid" "$xvfb_pid"; }
trap cleanup EXIT

use_private_home
mkdir -p "$work/files"
store="$XDG_CONFIG_HOME/Cálculo do Rating ZUL.ini"
cp "$fixtures/tournament/fixtures/hand_checked.trf" "$fixtures/tournament/fixtures/utf8_bom.trf" "$work/files/"
cp "$fixtures/ratinglist/fixtures/players_list_foa.txt" "$work/files/"

start_private_desktop

# The first shown window of that title, looked for again and again: a search can fail at once
# on a window that closes while it looks (the drag's own windows do).
find_window() {
    local deadline=$((SECONDS + ${2:-30})) found
    while [ $SECONDS -lt $deadline ]; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.1
    done
    return 1
}
shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
# The centre of a window on the screen, "x y".
centre_of() {
    local info x y width height
    info=$(xwininfo -id "$1") || return 1
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    echo "$((x + width / 2)) $((y + height / 2))"
}
stored() { sed -n "s/^$1=//p" "$store" 2>/dev/null; }
# The settings name the file as the one last opened.
opened_last() { [ "$(stored RecentTrf1)" = "$1" ]; }

# Drags the file from a new source window onto the middle of window $1 (or onto the point $2 $3
# of the screen) and lets go; the source says whether the drop was taken.
drag_onto() {
    local target=$1 file=$2 tx ty sx sy source step
    read -r tx ty <<<"$(centre_of "$target")"
    "$source_program" "Fonte de arrasto" "$file" >"$work/source.log" 2>&1 &
    source_pid=$!
    source=$(find_window "Fonte de arrasto")
    [ -n "$source" ] || fail "the drag source did not appear: $(cat "$work/source.log")"
    xdotool windowmove --sync "$source" 1000 800
    poll 5 shown "$source" || fail "the drag source is not shown"
    read -r sx sy <<<"$(centre_of "$source")"
    xdotool mousemove --sync "$sx" "$sy"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    # In steps, as a hand moves: the protocol's messages follow the pointer.
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $((sx + (tx - sx) * step / 10)) $((sy + (ty - sy) * step / 10))
        sleep 0.1
    done
    sleep 0.3
    xdotool mouseup 1
    wait "$source_pid"
    local status=$?
    source_pid=''
    echo "drag of $(basename "$file"): $(cat "$work/source.log")"
    return $status
}

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
main=$(find_window 'Rating ZUL - Orvendal')
[ -n "$main" ] || fail "the main window did not appear: $(cat "$work/program.log")"
poll 10 shown "$main" || fail "the main window is not shown"

# A report dropped on the main window opens the tournament window with it.
drag_onto "$main" "$work/files/hand_checked.trf" || fail "the main window did not take the report"
tournament=$(find_window 'Torneio - Rating ZUL')
[ -n "$tournament" ] || fail "the dropped report did not open the tournament window"
poll 10 opened_last "$work/files/hand_checked.trf" \
    || fail "the report opened is not the recent one: RecentTrf1=$(stored RecentTrf1)"
echo "the tournament window opened with hand_checked.trf"

# Another report dropped on the tournament window takes the place of the first.
drag_onto "$tournament" "$work/files/utf8_bom.trf" || fail "the tournament window did not take the report"
poll 10 opened_last "$work/files/utf8_bom.trf" \
    || fail "the report dropped on the tournament window was not opened: RecentTrf1=$(stored RecentTrf1)"
# The desktop's list is written just after the settings: it is waited for as they are.
poll 10 grep -q "utf8_bom.trf" "$XDG_DATA_HOME/recently-used.xbel" 2>/dev/null \
    || fail "the desktop's recent files do not have the report"
echo "the tournament window opened utf8_bom.trf in its place, and the desktop's recent files have it"
xdotool windowactivate --sync "$tournament" key --clearmodifiers Escape
poll 10 bash -c "! xwininfo -id $tournament 2>/dev/null | grep -q IsViewable" || fail "the tournament window did not close"

# A rating list dropped on the main window opens the list's window, which asks first.
drag_onto "$main" "$work/files/players_list_foa.txt" || fail "the main window did not take the list"
list=$(find_window 'Lista de ratings FIDE - Rating ZUL')
[ -n "$list" ] || fail "the dropped list did not open the list's window"
question=$(find_window 'Cálculo do Rating ZUL' 10)
[ -n "$question" ] || fail "the list's window did not ask whether to import the list"
echo "the list's window opened and asks whether to import players_list_foa.txt"
xdotool windowactivate --sync "$question" key --clearmodifiers Escape
poll 10 bash -c "! xwininfo -id $question 2>/dev/null | grep -q IsViewable" || fail "the question did not close"
echo "PASS"
