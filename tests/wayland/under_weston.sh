#!/usr/bin/env bash
# Runs a command as a native Wayland client (QT_QPA_PLATFORM=wayland) of a Weston of
# its own, which it starts first and stops afterwards.
#   under_weston.sh headless COMMAND [ARGS...]   Weston's headless backend
#   under_weston.sh x11 COMMAND [ARGS...]        Weston's X11 backend in an Xvfb
# The headless backend has no seat, so no window there ever gets the keyboard; the X11
# backend takes its seat from the X server, for what needs focus.
set -euo pipefail
backend=$1
shift
runtime=$(mktemp -d "${TMPDIR:-/tmp}/weston-runtime.XXXXXX")
chmod 700 "$runtime"
pids=()
cleanup() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ "$status" -ne 0 ] && [ -f "$runtime/weston.log" ]; then
        echo "--- weston's log" >&2
        tail -n 20 "$runtime/weston.log" >&2
    fi
    rm -rf "$runtime"
    exit "$status"
}
trap cleanup EXIT
export XDG_RUNTIME_DIR=$runtime
socket=wayland-test

case $backend in
headless)
    weston --backend=headless-backend.so --socket=$socket --idle-time=0 \
        --width=1600 --height=1200 > "$runtime/weston.log" 2>&1 &
    pids+=($!)
    ;;
x11)
    Xvfb -displayfd 3 -screen 0 1920x1440x24 -nolisten tcp 3> "$runtime/display" \
        > "$runtime/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -s "$runtime/display" ] && break; sleep 0.1; done
    [ -s "$runtime/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=:$(cat "$runtime/display") weston --backend=x11-backend.so --use-pixman \
        --socket=$socket --idle-time=0 --width=1600 --height=1200 \
        > "$runtime/weston.log" 2>&1 &
    pids+=($!)
    ;;
*)
    echo "usage: under_weston.sh headless|x11 COMMAND [ARGS...]" >&2
    exit 2
    ;;
esac

for _ in $(seq 100); do [ -S "$runtime/$socket" ] && break; sleep 0.1; done
[ -S "$runtime/$socket" ] || { echo "Weston did not open its socket" >&2; exit 1; }
echo "Weston ($backend backend) on $socket"
# Qt 6.4's Wayland client can free a proxy twice, on its event thread, while a window's
# buffers go or the client disconnects (a race fixed in later Qt); libwayland-client
# then aborts with this assertion.
qt_race="wl_proxy_unref: Assertion .proxy->refcount > 0' failed"
output=$runtime/client.log

# Runs the client once; sets status. No X display for it: it must speak Wayland or fail.
run_client() {
    status=0
    env -u DISPLAY WAYLAND_DISPLAY=$socket QT_QPA_PLATFORM=wayland "$@" 2>&1 | tee "$output" ||
        status=$?
    # That abort after a finished run with nothing failed keeps the run's verdict.
    if [ "$status" -eq 134 ] && grep -q "$qt_race" "$output" &&
        grep -q '^Totals: [0-9]* passed, 0 failed' "$output" &&
        grep -q '^\*\*\*\*\*\*\*\*\* Finished testing' "$output"; then
        echo "(the abort in libwayland-client at exit, after every case passed, is Qt's; ignored)"
        status=0
    fi
}

run_client "$@"
# The same abort in the middle of a run, before any case failed, cut the run short: it
# says nothing of the program under test, so the run is made again, up to five runs in
# all, a moment apart (on a loaded machine one run in four met the race, some runs in a
# row), and the last verdict stands. A run in which a case failed is never repeated.
for again in 2 3 4 5; do
    if [ "$status" -eq 134 ] && grep -q "$qt_race" "$output" && ! grep -q '^FAIL!' "$output"; then
        echo "(libwayland-client aborted in Qt's race before the run finished, no case failed; run $again)"
        sleep 1
        run_client "$@"
    fi
done
exit "$status"
