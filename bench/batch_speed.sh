#!/usr/bin/env bash
# The batch end to end on one core: a schedule of ROWS (1,000,000) realistic sections, read,
# calculated and written by tarvo-cli --batch. Fails unless it does at least MIN_ROWS_PER_S
# (500,000) rows a second with a peak resident set of at most MAX_RSS_KB (19,531 KiB: 20 MB).
#
#   bench/batch_speed.sh path/to/tarvo-cli [path/to/other/tarvo-cli]
#
# With another tarvo-cli (a build from before a change), both run on the same file, their runs
# taking turns, and both figures are given; the limits hold for the first.
#
# BENCH_CPU (0) is the core it runs on. Needs taskset (util-linux) and GNU time.
set -euo pipefail

cli=${1:?usage: $0 path/to/tarvo-cli [path/to/other/tarvo-cli]}
other=${2:-}
rows=${ROWS:-1000000}
min_rate=${MIN_ROWS_PER_S:-500000}
max_rss_kb=${MAX_RSS_KB:-19531}
cpu=${BENCH_CPU:-0}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sections around the worked ones, both orientations: depths and areas in whole millimetres or
# to a tenth, the usual steel grades and concrete strengths. The same rows every run.
awk -v rows="$rows" 'BEGIN {
    srand(1)
    split("240 400 420 500", fy, " ")
    split("20 25 30 35 40", fc, " ")
    print "tipe,b,h,d'"'"',A'"'"'s,d,As,fy,fc"
    for (i = 0; i < rows; i++) {
        h = 400 + int(rand() * 500)
        printf "%d,%d,%d,%d,%.1f,%d,%.1f,%d,%d\n", 1 + int(rand() * 2), 300 + int(rand() * 300),
               h, 40 + int(rand() * 40), rand() * 800, h - 40 - int(rand() * 40),
               500 + rand() * 2500, fy[1 + int(rand() * 4)], fc[1 + int(rand() * 5)]
    }
}' > "$work/rows.csv"

# Every row must give a result, or the run measured something else.
for each in "$cli" $other; do
    lines=$("$each" --batch "$work/rows.csv" | wc -l)
    if [ "$lines" -ne $((rows + 1)) ]; then
        echo "batch_speed: $each: $lines output lines for $rows rows" >&2
        exit 1
    fi
done

declare -A best peak_kb
for run in 1 2 3; do
    for each in "$cli" $other; do
        start=$(date +%s%N)
        /usr/bin/time -f '%M' -o "$work/time" taskset -c "$cpu" "$each" --batch "$work/rows.csv" \
            > /dev/null
        end=$(date +%s%N)
        ns=$((end - start))
        rss_kb=$(tail -n 1 "$work/time")
        rate=$((rows * 1000000000 / ns))
        echo "run $run, $each: $rows rows in $((ns / 1000000)) ms: $rate rows/s, peak RSS $rss_kb KiB"
        # The fastest run: a busy machine only ever adds time. The largest resident set of all.
        if [ -z "${best[$each]:-}" ] || [ "$rate" -gt "${best[$each]}" ]; then
            best[$each]=$rate
        fi
        if [ -z "${peak_kb[$each]:-}" ] || [ "$rss_kb" -gt "${peak_kb[$each]}" ]; then
            peak_kb[$each]=$rss_kb
        fi
    done
done

if [ -n "$other" ]; then
    echo "batch, $other: ${best[$other]} rows/s, peak RSS ${peak_kb[$other]} KiB"
fi
echo "batch: ${best[$cli]} rows/s (at least $min_rate), peak RSS ${peak_kb[$cli]} KiB (at most $max_rss_kb)"
status=0
if [ "${best[$cli]}" -lt "$min_rate" ]; then
    echo "batch_speed: too slow" >&2
    status=1
fi
if [ "${peak_kb[$cli]}" -gt "$max_rss_kb" ]; then
    echo "batch_speed: too much memory" >&2
    status=1
fi
exit $status
