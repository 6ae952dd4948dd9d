# Sourced by the end-to-end scripts. A tool that is missing skips the test (exit code 77,
# which CTest counts as skipped) rather than failing it.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null || {
            echo "SKIP: $tool is missing"
            exit 77
        }
    done
}
