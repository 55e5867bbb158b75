#!/usr/bin/env bash
# Starts the program the way the README says on a machine without a display, and passes once its
# main window is mapped on the virtual display that run.sh starts for it. The build takes as long
# as it needs; only the start has a time limit, in seconds.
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

# Its own session, so that a failure can end everything it started, Xvfb included, as one group.
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM setsid scripts/run.sh &
run=$!
trap stop_run EXIT

# A child that has exited stays as a zombie until it is waited for, and kill -0 still finds it.
is_running() {
    local state
    state=$(ps -o stat= -p "$run") && [[ $state != Z* ]]
}

# On a failure everything goes at once, which can leave xvfb-run's temporary folder behind.
stop_run() {
    if is_running; then
        kill -- "-$run"
    fi
    wait "$run" 2> /dev/null || true
}

# run.sh replaces itself with xvfb-run once the build is done, so the time limit starts there.
until [ "$(ps -o comm= -p "$run")" = xvfb-run ]; do
    is_running || fail "run.sh ended before the main window came up (its output is above)"
    sleep 1
done

deadline=$((SECONDS + limit))
program=""
until [ -n "$program" ]; do
    [ $SECONDS -lt $deadline ] || fail "xvfb-run did not start build/release/tarnwick in ${limit} s"
    is_running || fail "run.sh ended before the main window came up (its output is above)"
    sleep 1
    program=$(pgrep -P "$run" -x tarnwick || true)
done

# The display and its key are chosen by xvfb-run; the program's own environment names them.
environment=$(tr '\0' '\n' < "/proc/$program/environ") \
    || fail "build/release/tarnwick exited before its display could be read"
mapfile -t x11 < <(grep -E '^(DISPLAY|XAUTHORITY)=' <<< "$environment")
until env "${x11[@]}" xwininfo -name Tarnwick 2> /dev/null | grep -q 'Map State: IsViewable'; do
    [ $SECONDS -lt $deadline ] || fail "no mapped Tarnwick window within ${limit} s"
    kill -0 "$program" 2> /dev/null || fail "build/release/tarnwick exited without a window"
    sleep 1
done
up=$((SECONDS + limit - deadline))

# Ending the program alone lets xvfb-run stop its server and remove its files; its shell reports
# the end as "Terminated".
kill "$program"
wait "$run" || true
display=$(printf '%s\n' "${x11[@]}" | sed -n 's/^DISPLAY=//p')
echo "check-run.sh: the main window was up on virtual display $display ${up} s after the" \
    "build, and is closed again."
