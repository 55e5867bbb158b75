#!/usr/bin/env bash
# Starts the program the way the README says on a machine without a display, and passes once its
# main window is mapped on the virtual display that run.sh starts for it, and once Ctrl+C has
# closed it again without leaving the display or a temporary folder behind. The build takes as
# long as it needs; only the start has a time limit, in seconds.
# Usage: scripts/check-run.sh [LIMIT]
set -euo pipefail
cd "$(dirname "$0")/.."

limit=${1:-20}
# What run.sh installs for itself, and what this check looks with: xwininfo and ps.
scripts/deps.sh xvfb xauth x11-utils procps

fail() {
    echo "check-run.sh: $*" >&2
    exit 1
}

# Its own session, so that Ctrl+C can be sent to everything it started, Xvfb included, as one
# group. A command started in the background ignores SIGINT, and a shell cannot take back an
# ignored signal, so env restores it before run.sh starts: Ctrl+C must reach it as on a terminal.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM --default-signal=INT setsid scripts/run.sh &
run=$!
trap stop_run EXIT

# A child that has exited stays as a zombie until it is waited for, and kill -0 still finds it.
is_alive() {
    local state
    state=$(ps -o stat= -p "$1") && [[ $state != Z* ]]
}
is_running() {
    is_alive "$run"
}

# On a failure everything goes at once.
stop_run() {
    if is_running; then
        kill -- "-$run"
    fi
    wait "$run" 2> /dev/null || true
}

# run.sh starts xvfb-run once the build is done, so the time limit starts there.
xvfb=""
until [ -n "$xvfb" ]; do
    is_running || fail "run.sh ended before the main window came up (its output is above)"
    sleep 1
    xvfb=$(pgrep -P "$run" -x xvfb-run || true)
done

deadline=$((SECONDS + limit))
program=""
until [ -n "$program" ]; do
    [ $SECONDS -lt $deadline ] || fail "xvfb-run did not start build/release/tarnwick in ${limit} s"
    is_running || fail "run.sh ended before the main window came up (its output is above)"
    sleep 1
    program=$(pgrep -P "$xvfb" -x tarnwick || true)
done

# The display and its key are chosen by xvfb-run, the temporary folder by run.sh; the program's
# own environment names them.
environment=$(tr '\0' '\n' < "/proc/$program/environ") \
    || fail "build/release/tarnwick exited before its display could be read"
mapfile -t x11 < <(grep -E '^(DISPLAY|XAUTHORITY)=' <<< "$environment")
scratch=$(sed -n 's/^TMPDIR=//p' <<< "$environment")
[ -n "$scratch" ] || fail "run.sh gave the program no temporary folder of its own"
server=$(pgrep -P "$xvfb" -x Xvfb) || fail "xvfb-run started no Xvfb"
until env "${x11[@]}" xwininfo -name Tarnwick 2> /dev/null | grep -q 'Map State: IsViewable'; do
    [ $SECONDS -lt $deadline ] || fail "no mapped Tarnwick window within ${limit} s"
    kill -0 "$program" 2> /dev/null || fail "build/release/tarnwick exited without a window"
    sleep 1
done
up=$((SECONDS + limit - deadline))

# Ctrl+C, as the README says: SIGINT to every process of the session at once.
kill -INT -- "-$run"
wait "$run" || true
display=$(printf '%s\n' "${x11[@]}" | sed -n 's/^DISPLAY=//p')
[ ! -e "$scratch" ] || fail "Ctrl+C left the temporary folder $scratch behind"
# The server may end just after run.sh has.
for _ in 1 2 3 4 5 6 7 8 9 10; do
    is_alive "$server" || break
    sleep 1
done
! is_alive "$server" || fail "Ctrl+C left the virtual display $display running"
echo "check-run.sh: the main window was up on virtual display $display ${up} s after the" \
    "build; Ctrl+C closed it and left nothing behind."
