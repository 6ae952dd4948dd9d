# Shared by the end-to-end scripts tests/e2e_*.sh, which source it. They set `pid` to the
# program they start.

fail() {
    echo "FAIL: $*"
    kill -9 "${pid:-}" 2>/dev/null
    exit 1
}

require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || fail "$tool is missing"
    done
}

# Outside a screen, runs the calling script again, with its arguments, on a fresh Xvfb screen
# of 1280 x 1024 pixels and exits with its status; inside, returns at once.
inside_xvfb() {
    [ -n "${E2E_INSIDE_XVFB:-}" ] && return
    E2E_INSIDE_XVFB=1 timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" "$@"
    local status=$?
    [ "$status" -eq 124 ] && echo "FAIL: timed out after 90 s"
    exit "$status"
}

# Presses Esc and expects the program to end within 5 s with exit code 0.
escape_ends_with_0() {
    xdotool key Escape
    for _ in $(seq 1 50); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.1
    done
    kill -0 "$pid" 2>/dev/null && fail "the program still runs 5 s after Esc"
    wait "$pid"
    local status=$?
    [ "$status" -eq 0 ] || fail "exit code $status after Esc"
}
