#!/usr/bin/env bash
# Every benchmark of bench/, one after the other, and then the figures that hold a goal again,
# together, with the load of the machine: one nominal moment against the bare loop, the search
# for As,req by its trial areas and its time on hostile rows, the start-up against a bare window,
# the batch against the bare program and the batch with each design code against the plain
# batch (and each beside another tarvo-cli, where one is given). Fails when a figure misses its
# goal or a benchmark fails, after running all.
#
#   bench/run.sh build-folder [path/to/other/tarvo-cli]
set -uo pipefail

build=${1:?usage: $0 build-folder [path/to/other/tarvo-cli]}
other=${2:-}
here=$(dirname "$0")

log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
run() {
    echo "== $*"
    "$@" 2>&1 | tee -a "$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || status=1
}

run "$build/bench/onemoment_bench"
run "$build/bench/capacity_bench"
run "$build/bench/design_bench"
run "$build/bench/requiredarea_bench"
run "$build/bench/sheet_bench"
run "$build/bench/workingwindow_bench"
run "$build/bench/batch_bench"
run "$build/bench/startup_bench"
run "$here/batch_speed.sh" "$build/cli/tarvo-cli" "$build/bench/barebatch" $other
for code in sni2847-2019 aci318-19 sni2847-2002; do
    run "$here/batch_speed.sh" --code "$code" "$build/cli/tarvo-cli" "$build/bench/barebatch" $other
done

echo
echo "== figures with their goals, load average $(cut -d ' ' -f 1-3 /proc/loadavg) on $(nproc) cores"
# The lines that give a goal, and how many rows a batch with a code changes against the other
# tarvo-cli's, without the console's colours.
sed 's/\x1b\[[0-9;]*m//g' "$log" | grep -E 'goal (at most|at least)|rows differ from'
if [ "$status" -ne 0 ]; then
    echo "bench: a benchmark failed or a figure missed its goal" >&2
fi
exit $status
