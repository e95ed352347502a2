# Sourced by the desktop tests: a session of their own on an X server of their own, under openbox.
# The test defines skip() and fail() and sets $work (a fresh folder) first; starting the desktop
# sets xvfb_pid and wm_pid, which its cleanup ends.

# Ends the processes given (an empty one is none) and removes $work: each test's cleanup.
end_private_session() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}

# Runs the command every 50 ms until it succeeds or the seconds have passed.
poll() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.05
    done
}

require_desktop_tools() {
    local tool
    for tool in Xvfb openbox xdotool xprop xwininfo "$@"; do
        command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/install-deps installs it)"
    done
}

# Nothing of the user's own is read or written: settings, data, caches, runtime folder, session
# bus; the Portuguese windows, whatever language the calling desktop speaks.
use_private_home() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache"
    export XDG_DATA_HOME="$work/home/.local/share"
    export XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus"
    export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8 LANGUAGE=pt_BR
    unset XAUTHORITY WAYLAND_DISPLAY
    mkdir -p "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
}

# Xvfb picks a free display itself and writes its number once it takes connections; openbox is
# up once it names itself on the root window.
start_private_desktop() {
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display_ready() { [ -s "$work/display" ] || { kill -0 "$xvfb_pid" 2>/dev/null || return 0; return 1; }; }
    poll 10 display_ready
    [ -s "$work/display" ] || skip "no X server could be started here: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
    export DISPLAY=":$(head -n 1 "$work/display")"
    echo "X server on $DISPLAY"

    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id #'; }
    poll 10 wm_ready || fail "openbox did not start: $(cat "$work/openbox.log"); the X server's log: $(cat "$work/xvfb.log")"
}
