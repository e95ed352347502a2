#!/usr/bin/env bash
# An event run from its first player to its last round in the real program, by the keyboard as an
# arbiter runs it: on an X server of its own (Xvfb) under openbox, with a home of its own. Ctrl+T
# opens the tournament window, "Novo torneio..." creates a three-round Swiss, five players are
# typed in, each round is paired with Alt+P and its results typed on the boards with xdotool (1 = 0
# + -, Delete, the arrows and Enter; one result changed), one player asks for a bye. After every key
# the file on disk must hold what the key means; at the end the program is closed, the file holds
# the games and the 142 record, --standings gives the points typed, and the program opens the file
# again as its own: a result cleared and typed again there writes the same bytes back.
# Usage: event_test.sh path/to/rating-zul
# ZUL_DESKTOP_SHOTS names a folder where screenshots of a few steps, and of a failure, are left.
# Exits 77, which CTest reports as skipped, when no X server can be started here.
set -uo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/privatedesktop.sh"

program=${1:?usage: event_test.sh path/to/rating-zul}
main_title='Rating ZUL - Orvendal'
window_title='Torneio - Rating ZUL'

skip() {
    echo "SKIPPED: $*"
    exit 77
}
shot() {
    if [ -n "${ZUL_DESKTOP_SHOTS:-}" ] && [ -n "${DISPLAY:-}" ] && command -v import >/dev/null; then
        mkdir -p "$ZUL_DESKTOP_SHOTS" && import -window root "$ZUL_DESKTOP_SHOTS/event-$1.png"
    fi
}
fail() {
    echo "FAIL: $*"
    shot failure
    if [ -n "${ZUL_DESKTOP_SHOTS:-}" ]; then
        cp "$work/program.log" "$ZUL_DESKTOP_SHOTS/event-program.log" 2>/dev/null
        cp "$file" "$ZUL_DESKTOP_SHOTS/event-failure.trf" 2>/dev/null
    fi
    exit 1
}
require_desktop_tools
[ -x "$program" ] || fail "no program at $program"

work=$(mktemp -d "${TMPDIR:-/tmp}/zul-event.XXXXXX")
xvfb_pid='' wm_pid='' app_pid=''
cleanup() { end_private_session "$app_pid" "$wm_pid" "$xvfb_pid"; }
trap cleanup EXIT

use_private_home
# Where the save dialog puts a new event by default: the home folder, under the event's name.
file="$HOME/Aberto de Teste.trf"

start_private_desktop

find_window() {
    timeout "${2:-30}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
# Sends the keys to window $1 until a window titled $2 is shown, at most five times: a key sent
# as soon as a window is shown is now and then lost on a loaded machine, and these keys only
# open a window (or bring it to the front) that is not there yet.
open_by_keys() {
    local window=$1 title=$2 found
    shift 2
    for _ in 1 2 3 4 5; do
        xdotool windowactivate --sync "$window" key --clearmodifiers "$@" 2>/dev/null
        found=$(find_window "$title" 6)
        [ -n "$found" ] && { echo "$found"; return 0; }
    done
    return 1
}
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# Keys go where the focus is: each window is waited for until it has it.
wait_active() { poll 10 is_active "$1" || fail "$2 did not take the focus"; }
app_ended() { ! kill -0 "$app_pid" 2>/dev/null; }
key() { xdotool key --clearmodifiers "$@"; }

# Ctrl+Q ends the program; it ends with status 0.
quit_program() {
    xdotool windowactivate --sync "$1" key --clearmodifiers ctrl+q 2>/dev/null
    poll 15 app_ended || fail "Ctrl+Q did not end the program"
    wait "$app_pid"
    local status=$?
    app_pid=''
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $(cat "$work/program.log")"
}

# The games of a round as the file holds them, one a line by the white player's number:
# "white black result", the result "?" while the game is to be played.
games() {
    awk -v round="$1" '/^001 / {
        sub(/\r$/, "")
        entry = substr($0, 92 + (round - 1) * 10, 8)
        if (substr(entry, 6, 1) != "w") next
        result = substr(entry, 8, 1)
        print substr($0, 5, 4) + 0, substr(entry, 1, 4) + 0, (result == "" || result == " ") ? "?" : result
    }' "$file" 2>/dev/null
}
# Player $1's entry for round $2 as written, trailing blanks cut: "   3 w 1", "0000 - U", "".
entry() {
    awk -v rank="$1" -v round="$2" '/^001 / {
        sub(/\r$/, "")
        if (substr($0, 5, 4) + 0 == rank) { entry = substr($0, 92 + (round - 1) * 10, 8); sub(/ +$/, "", entry); print entry }
    }' "$file" 2>/dev/null
}
players_in_file() { grep -c '^001 ' "$file" 2>/dev/null; }
has_players() { [ "$(players_in_file)" = "$1" ]; }
# Every player has an entry for the round: a board or a bye.
paired() {
    local rank
    for rank in 1 2 3 4 5; do
        [ -n "$(entry "$rank" "$1")" ] || return 1
    done
}
changed_from() { [ "$(games "$1")" != "$2" ]; }

# Presses a key on the boards of the round and waits for the file to take it: exactly one game
# changes, to the result given. Its white and black player are left in $hit and $hit_black.
typed() {
    local round=$1 name=$2 result=$3 before changed
    before=$(games "$round")
    key "$name"
    poll 10 changed_from "$round" "$before" || fail "round $round: the key $name changed no game in the file"
    changed=$(diff <(echo "$before") <(games "$round") | sed -n 's/^> //p')
    [ "$(wc -l <<<"$changed")" -eq 1 ] || fail "round $round: the key $name changed more than one game: $changed"
    read -r hit hit_black hit_result <<<"$changed"
    [ "$hit_result" = "$result" ] \
        || fail "round $round: the key $name wrote $hit_result on the game $hit - $hit_black, not $result"
    echo "round $round: $name on the game $hit - $hit_black, white's result $result"
}

# Alt+P pairs the next round, on a thread of its own: the round is there once every player has
# an entry for it.
pair() {
    key alt+p
    poll 30 paired "$1" || fail "Alt+P did not pair round $1: $(cat "$work/program.log")"
    echo "round $1 paired: $(games "$1" | tr '\n' ';')"
}

# The pairing's bye of a round: one player, at no board, with the point.
bye_of() {
    local rank found=''
    for rank in 1 2 3 4 5; do
        [ "$(entry "$rank" "$1")" = '0000 - U' ] && found="$found$rank"
    done
    echo "$found"
}

"$program" >"$work/program.log" 2>&1 &
app_pid=$!
main=$(find_window "$main_title")
[ -n "$main" ] || fail "the main window did not appear: $(cat "$work/program.log")"

# Ctrl+T with no event yet: the tournament window, empty; Alt+T its "Novo torneio...".
tournament=$(open_by_keys "$main" "$window_title" ctrl+t) || fail "Ctrl+T did not open the tournament window"
wait_active "$tournament" "the tournament window"
form=$(open_by_keys "$tournament" 'Novo torneio' alt+t) || fail "Alt+T did not open \"Novo torneio\""
wait_active "$form" "the form \"Novo torneio\""
xdotool type --delay 20 'Aberto de Teste'
key alt+l
xdotool type --delay 20 'Pelotas'
key alt+o ctrl+a
xdotool type 3
shot form
key Return
saving=$(find_window 'Salvar o torneio')
[ -n "$saving" ] || fail "Enter in the form did not ask where to save the event"
wait_active "$saving" "the save dialog"
# Enter again only while the dialog is still there: once it is gone, Enter would add a player.
saved() { [ -s "$file" ]; }
for _ in 1 2 3 4 5; do
    xdotool windowactivate --sync "$saving" key --clearmodifiers Return 2>/dev/null
    poll 6 saved && break
    xwininfo -id "$saving" 2>/dev/null | grep -q 'Map State: IsViewable' || break
done
poll 10 saved || fail "the event was not written to $file"
wait_active "$tournament" "the tournament window, after the save dialog,"
echo "event created: $file"

# The players: the name, Alt+R to the rating, Enter adds and goes back to the name.
count=0
for player in 'Alves, Bia:2210' 'Bento, Caio:2105' 'Costa, Davi:1990' 'Dias, Eva:1880' 'Eloi, Fabio:1770'; do
    xdotool type --delay 20 "${player%%:*}"
    key alt+r
    xdotool type --delay 20 "${player##*:}"
    key Return
    count=$((count + 1))
    poll 10 has_players "$count" || fail "the player ${player%%:*} was not added: the file has $(players_in_file)"
done
echo "5 players typed in"

# Round 1. Everyone on no points: board 1 is number 1's. The board typed first is changed after,
# from the arrows.
pair 1
[ -n "$(bye_of 1)" ] || fail "round 1 gave no one the pairing's bye"
typed 1 1 1
first=$hit
[ "$hit" = 1 ] || [ "$hit_black" = 1 ] || fail "round 1: the first board is $hit - $hit_black, not number 1's"
typed 1 equal =
[ "$hit" != "$first" ] || fail "round 1: the second key landed on the first board again"
key alt+u Up
typed 1 0 0
[ "$hit" = "$first" ] || fail "round 1: Up and 0 changed the game of $hit, not the first board's ($first)"
shot round1

# Round 2: forfeits, one cleared with Delete and typed again.
pair 2
[ -n "$(bye_of 2)" ] || fail "round 2 gave no one the pairing's bye"
[ "$(bye_of 2)" != "$(bye_of 1)" ] || fail "number $(bye_of 1) had the pairing's bye twice"
typed 2 plus +
first=$hit
typed 2 minus -
[ "$hit" != "$first" ] || fail "round 2: the second key landed on the first board again"
key alt+u Up
typed 2 Delete '?'
[ "$hit" = "$first" ] || fail "round 2: Delete cleared the game of $hit, not the first board's ($first)"
key Up
typed 2 equal =
[ "$hit" = "$first" ] || fail "round 2: the result typed again went to the game of $hit, not $first"

# Number 2 asks for a half-point bye in round 3, the next one and the one offered beside the
# button: Alt+J to the players, the second row, Alt+B. The file keeps it in a 240 record until
# the round is paired.
key alt+j ctrl+Home Down alt+b
bye_asked() {
    tr -d '\r' <"$file" | awk '$1 == "240" && $2 == "H" && $3 == 3 { for (at = 4; at <= NF; ++at) if ($at == 2) found = 1 }
        END { exit !found }'
}
poll 10 bye_asked || fail "Alt+B did not ask a half-point bye for number 2 in round 3: $(grep '^240' "$file")"
echo "number 2 asked for a half-point bye in round 3: $(grep '^240' "$file" | tr -d '\r')"

# Round 3, the last: four at two boards. Enter passes over the first board to the second.
pair 3
[ "$(entry 2 3)" = '0000 - H' ] || fail "round 3 paired without the bye number 2 asked for: \"$(entry 2 3)\""
[ -z "$(bye_of 3)" ] || fail "round 3 gave the pairing's bye to $(bye_of 3) with four players to pair"
typed 3 1 1
first=$hit
key alt+u Up Return
typed 3 0 0
[ "$hit" != "$first" ] || fail "round 3: after Enter the key landed on the first board again"
shot round3
cp "$file" "$work/played.trf"

quit_program "$tournament"
cmp -s "$file" "$work/played.trf" || fail "closing the program changed the event file"
echo "closed"

# The file: the event's records, five players with three rounds each, no game left to play, and
# each game written alike from both sides.
grep -qx $'012 Aberto de Teste\r' "$file" || fail "no 012 record with the name typed"
grep -qx $'022 Pelotas\r' "$file" || fail "no 022 record with the venue typed"
grep -qx $'142 3\r' "$file" || fail "the 142 record does not say 3 rounds: $(grep '^142' "$file")"
[ "$(grep -c $'\r$' "$file")" = "$(wc -l <"$file")" ] || fail "not every line ends in CR LF"
for player in 'Alves, Bia:2210' 'Bento, Caio:2105' 'Costa, Davi:1990' 'Dias, Eva:1880' 'Eloi, Fabio:1770'; do
    grep -q "^001 .*${player%%:*} .* ${player##*:} " "$file" || fail "no 001 line for ${player%%:*}, ${player##*:}"
done
answers=$(awk '/^001 / {
    sub(/\r$/, "")
    rank = substr($0, 5, 4) + 0
    for (round = 1; round <= 3; ++round) {
        entry = substr($0, 92 + (round - 1) * 10, 8)
        opponent[rank, round] = substr(entry, 1, 4) + 0
        colour[rank, round] = substr(entry, 6, 1)
        result[rank, round] = substr(entry, 8, 1)
    }
    ranks[rank] = 1
}
END {
    reply["1"] = "0"; reply["0"] = "1"; reply["="] = "="; reply["+"] = "-"; reply["-"] = "+"
    for (rank in ranks) for (round = 1; round <= 3; ++round) {
        other = opponent[rank, round]
        if (result[rank, round] == "" || result[rank, round] == " ") print "number " rank " has no result in round " round
        else if (other > 0 && (opponent[other, round] != rank || result[other, round] != reply[result[rank, round]] \
                 || colour[other, round] == colour[rank, round]))
            print "round " round ": the game of " rank " and " other " is written differently on their lines"
    }
}' "$file")
[ -z "$answers" ] || fail "$answers"
echo "the file holds the event: 012, 022, 142 3, five players, every game on both lines"

# The points as typed: each game's, the pairing's byes a point, the bye asked half.
expected=$(for round in 1 2 3; do games "$round"; done | awk -v byes="$(bye_of 1) $(bye_of 2)" '
    { points[$1] += ($3 == "1" || $3 == "+") ? 2 : ($3 == "=") ? 1 : 0
      points[$2] += ($3 == "0" || $3 == "-") ? 2 : ($3 == "=") ? 1 : 0 }
    END { split(byes, bye, " "); points[bye[1]] += 2; points[bye[2]] += 2; points[2] += 1
          for (rank = 1; rank <= 5; ++rank) printf "%d %g\n", rank, points[rank] / 2 }')
standings=$("$program" --standings "$file" 2>"$work/standings.err") || fail "--standings failed: $(cat "$work/standings.err")"
shown=$(awk -F '\t' 'NR > 1 { print $2, $4 }' <<<"$standings" | sort -n)
[ "$shown" = "$expected" ] || fail "--standings gives the points
$shown
and not those typed
$expected"
echo "--standings: the points typed ($(tr '\n' ',' <<<"$expected"))"

# Opened again, the event is the program's own: a result cleared and typed again on the last
# round's first board asks nothing and writes the very bytes it had.
"$program" "$file" >"$work/program.log" 2>&1 &
app_pid=$!
tournament=$(find_window "$window_title")
[ -n "$tournament" ] || fail "the program did not open the event file: $(cat "$work/program.log")"
xdotool windowactivate --sync "$tournament"
wait_active "$tournament" "the tournament window opened with the file"
# Placed by the main window's real frame: its own frame, title bar and all, on the screen.
client_top=$(xwininfo -id "$tournament" | awk '/Absolute upper-left Y/ { print $NF }')
title_bar=$(xprop -id "$tournament" _NET_FRAME_EXTENTS | awk -F '[=,]' '{ print $4 + 0 }')
[ "${client_top:-0}" -ge "${title_bar:-1}" ] \
    || fail "the window opened with the file has its title bar off the screen: client at y=$client_top, title bar $title_bar high"
key alt+o alt+u ctrl+Home
typed 3 Delete '?'
[ "$hit" = "$first" ] || fail "opened again, the last round's first board is the game of $hit, not $first"
key Up
typed 3 1 1
shot reopened
cmp -s "$file" "$work/played.trf" || fail "the result typed again did not write the same file"
echo "opened again: the last round's first board cleared and typed again, the same bytes written"
quit_program "$tournament"
echo "PASS"
