# Shared by the end-to-end scripts tests/e2e_*.sh, which source it. They set `pid` to the
# program they start.

# A tool that is missing skips the test (exit code 77, which CTest counts as skipped)
# rather than failing it.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "SKIP: $tool is missing"
            exit 77
        }
    done
}

# The accessibility bus and Python's bindings to it, for scripts that read the window through
# its accessibility tree; without them the test is skipped.
require_accessibility() {
    bus_launcher=/usr/libexec/at-spi-bus-launcher
    [ -x "$bus_launcher" ] || {
        echo "SKIP: $bus_launcher is missing (at-spi2-core)"
        exit 77
    }
    /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null || {
        echo "SKIP: Python's AT-SPI bindings are missing (python3-gi, gir1.2-atspi-2.0)"
        exit 77
    }
}

# Starts the accessibility bus of the session, its process id in `bus`, and has Qt programs
# started from here join it.
start_accessibility_bus() {
    "$bus_launcher" --launch-immediately >/dev/null 2>&1 &
    bus=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# Runs the calling script again on a fresh Xvfb screen and exits with its status; in that
# run it returns at once. The screen is E2E_SCREEN pixels (e.g. 2560x1600), 1280x1024 unless
# set. Arguments: the time limit in seconds, then the command that runs the script (e.g.
# bash "$0" ARGS, behind dbus-run-session --). The server picks a free display number itself
# and tells it (-displayfd), so tests started side by side never race for one.
run_inside_xvfb() {
    [ -n "${E2E_INSIDE_XVFB:-}" ] && return 0
    local limit=$1 status number server
    shift
    number=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1280x1024}x24" 3>"$number" 2>/dev/null &
    server=$!
    wait_until 10 test -s "$number" || {
        echo "FAIL: Xvfb did not start"
        exit 1
    }
    DISPLAY=":$(head -n 1 "$number")" E2E_INSIDE_XVFB=1 timeout "$limit" "$@"
    status=$?
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    rm -f "$number"
    [ "$status" -eq 124 ] && echo "FAIL: timed out after $limit s"
    exit "$status"
}

# Fails the test and ends the program under test, whose process id is in `pid`.
fail() {
    echo "FAIL: $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

# The main window's title as a pattern, for the version CTest passes in VELMORAQ_VERSION.
main_window_title() {
    local version=${VELMORAQ_VERSION:?VELMORAQ_VERSION is not set (CTest sets it)}
    printf '^Velmoraq Version %s$' "${version//./\\.}"
}

# Runs the command every 0.1 s until it succeeds; returns 1 if it has not within the seconds
# given. The scripts wait so for the state they expect next, never a fixed time.
wait_until() {
    local deadline=$((SECONDS + $1))
    shift
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# True when two shots of a window (the one under test, `window`, unless given), 0.2 s apart,
# are the same: it is drawn and nothing in it moves.
window_is_still() {
    local id=${1:-$window} first second
    first=$(import -window "$id" rgb:- 2>/dev/null | md5sum; exit "${PIPESTATUS[0]}") ||
        return 1
    sleep 0.2
    second=$(import -window "$id" rgb:- 2>/dev/null | md5sum; exit "${PIPESTATUS[0]}") ||
        return 1
    [ "$first" = "$second" ]
}

# The tops of the highlighted listing rows in a shot of the window: yellow runs in a
# one-pixel strip at the left edge of the code column, below the element row.
highlighted_rows() {
    convert "$1" -crop 1x600+72+130 +repage -fill black +opaque "#FFFF00" \
        -fill white -opaque "#FFFF00" txt:- |
        awk -F'[,:]' '/#FFFFFF/ { y = $2; if (y != last + 1) printf "%d ", y + 130; last = y }'
}

# True when a window whose name matches the pattern is visible.
window_shown() {
    xdotool search --onlyvisible --name "$1" >/dev/null 2>&1
}
window_gone() {
    ! window_shown "$1"
}

# True when a menu of the program under test is open: its popup is one more visible window of
# the program's class than `windows_before`.
menu_is_open() {
    [ "$(xdotool search --onlyvisible --class velmoraq 2>/dev/null | wc -l)" -gt "$windows_before" ]
}

# The whole text of a label of the program that shows and begins with the text given, or
# nothing; read through the accessibility tree (needs start_accessibility_bus).
label_starting() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessible.py" starting Velmoraq "$1" \
        2>/dev/null
}
shows_label() {
    [ "$(label_starting "$1")" = "$1" ]
}

# Presses the keys that open a menu (e.g. alt+p) and waits until it is open. On a loaded
# machine the program now and then misses the first Alt+Ü after its start while it takes
# Alt+B; a press that has opened nothing after 5 s is repeated once.
open_menu() {
    windows_before=$(xdotool search --onlyvisible --class velmoraq 2>/dev/null | wc -l)
    local attempt
    for attempt in 1 2; do
        xdotool key "$1"
        wait_until 5 menu_is_open && return 0
        echo "$1 opened no menu after try $attempt"
    done
    fail "$1 opened no menu"
}

# Prints the id of the first visible window whose name matches the pattern, once there is
# one; nothing if none appears within the seconds given (20 unless given).
wait_for_window() {
    timeout "${2:-20}" xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# Starts the command in the background as the program under test (`pid`), waits for its main
# window (`window`, within the seconds given after `--within`, else 20) and gives it the
# keyboard.
start_program() {
    local seconds=20
    if [ "$1" = --within ]; then
        seconds=$2
        shift 2
    fi
    "$@" &
    pid=$!
    window=$(wait_for_window "$(main_window_title)" "$seconds")
    [ -n "$window" ] || fail "the window did not appear within $seconds s"
    timeout 10 xdotool windowfocus --sync "$window" || fail "the window did not take the focus"
}

# Expects the program (process `pid`) to end within 10 s with exit code 0, after what the
# argument names.
expect_clean_end() {
    for _ in $(seq 1 100); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs 10 s after $1"
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit code $status after $1"
}

# Presses Esc and expects the program to end with exit code 0.
escape_ends_program() {
    xdotool key Escape
    expect_clean_end Esc
}

# The usual case of run_inside_xvfb: the calling script with its arguments, within 90 s.
inside_xvfb() {
    run_inside_xvfb 90 bash "$0" "$@"
}
