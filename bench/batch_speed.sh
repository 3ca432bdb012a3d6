#!/usr/bin/env bash
# The batch end to end on one core: a schedule of ROWS (1,000,000) realistic sections, read,
# calculated and written by tarvo-cli --batch, beside the same batch as a bare program
# (barebatch, built from bench/barebatch.cpp), which must give the same bytes. Fails unless
# tarvo-cli does at least MIN_ROWS_PER_S (650,000) rows a second with a peak resident set of at
# most MAX_RSS_KB (19,531 KiB: 20 MB).
#
#   bench/batch_speed.sh [--code CODE] path/to/tarvo-cli path/to/barebatch [path/to/other/tarvo-cli]
#
# With --code, the batch with the design check to CODE: the rows carry a Mu column (20 to 320
# kN-m), ROWS is 100,000 and MIN_ROWS_PER_S 150,000 unless set, and the reference is tarvo-cli's
# plain batch of the same sections (what the check adds), the bare program having no check.
#
# With another tarvo-cli (a build from before a change), it runs on the same file too, and with
# a code the rows whose output differs from its output are counted and the first of them shown.
# The programs' runs take turns, RUNS (5) of each, so that a busy spell of a shared machine falls
# on all of them; each figure is given as the median of its runs and as the fastest, with the
# ratio of the medians to the reference's. The goal holds for the median; the memory for the
# largest resident set of all.
#
# BENCH_CPU (0) is the core it runs on. Needs taskset (util-linux) and GNU time.
set -euo pipefail

code=
if [ "${1:-}" = --code ]; then
    code=${2:?usage: $0 [--code CODE] path/to/tarvo-cli path/to/barebatch [path/to/other/tarvo-cli]}
    shift 2
fi
cli=${1:?usage: $0 [--code CODE] path/to/tarvo-cli path/to/barebatch [path/to/other/tarvo-cli]}
bare=${2:?usage: $0 [--code CODE] path/to/tarvo-cli path/to/barebatch [path/to/other/tarvo-cli]}
other=${3:-}
if [ -n "$code" ]; then
    rows=${ROWS:-100000}
    min_rate=${MIN_ROWS_PER_S:-150000}
    what="batch with --code $code"
else
    rows=${ROWS:-1000000}
    min_rate=${MIN_ROWS_PER_S:-650000}
    what="plain batch"
fi
runs=${RUNS:-5}
max_rss_kb=${MAX_RSS_KB:-19531}
cpu=${BENCH_CPU:-0}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Sections around the worked ones, both orientations: depths and areas in whole millimetres or
# to a tenth, the usual steel grades and concrete strengths; with a code, Mu to a hundredth. The
# same rows every run.
awk -v rows="$rows" -v mu="${code:+1}" 'BEGIN {
    srand(1)
    split("240 400 420 500", fy, " ")
    split("20 25 30 35 40", fc, " ")
    print "tipe,b,h,d'"'"',A'"'"'s,d,As,fy,fc" (mu ? ",Mu" : "")
    for (i = 0; i < rows; i++) {
        h = 400 + int(rand() * 500)
        printf "%d,%d,%d,%d,%.1f,%d,%.1f,%d,%d", 1 + int(rand() * 2), 300 + int(rand() * 300),
               h, 40 + int(rand() * 40), rand() * 800, h - 40 - int(rand() * 40),
               500 + rand() * 2500, fy[1 + int(rand() * 4)], fc[1 + int(rand() * 5)]
        if (mu)
            printf ",%.2f", 20 + rand() * 300
        printf "\n"
    }
}' > "$work/rows.csv"

# The programs of the runs, by name: the one measured, the reference and the other.
declare -A command
if [ -n "$code" ]; then
    cut -d , -f 1-9 "$work/rows.csv" > "$work/sections.csv"
    command[cli]="$cli --code $code --batch $work/rows.csv"
    command[reference]="$cli --batch $work/sections.csv"
    reference="plain batch of the same sections"
    [ -z "$other" ] || command[other]="$other --code $code --batch $work/rows.csv"
else
    command[cli]="$cli --batch $work/rows.csv"
    command[reference]="$bare $work/rows.csv"
    reference="bare program ($bare)"
    [ -z "$other" ] || command[other]="$other --batch $work/rows.csv"
fi

# Every row must give a result, or the run measured something else (with a code, a design
# check); and the bare program must do the same work, row for row.
${command[cli]} > "$work/cli.csv" || [ -n "$code" ]
lines=$(wc -l < "$work/cli.csv")
if [ "$lines" -ne $((rows + 1)) ]; then
    echo "batch_speed: $cli: $lines output lines for $rows rows" >&2
    exit 1
fi
if [ -z "$code" ] && ! ${command[reference]} | cmp -s - "$work/cli.csv"; then
    echo "batch_speed: $bare and $cli differ" >&2
    exit 1
fi
if [ -n "$other" ]; then
    ${command[other]} > "$work/other.csv" || [ -n "$code" ]
    lines=$(wc -l < "$work/other.csv")
    if [ "$lines" -ne $((rows + 1)) ]; then
        echo "batch_speed: $other: $lines output lines for $rows rows" >&2
        exit 1
    fi
    if [ -n "$code" ]; then
        # The rows whose output the change alters, each as the input row, then the two outputs.
        differing=$(paste -d '\n' "$work/other.csv" "$work/cli.csv" \
                    | awk 'NR % 2 { before = $0; next } $0 != before { n++ } END { print n + 0 }')
        echo "$what: $differing of $rows rows differ from the other tarvo-cli's output"
        paste -d '|' "$work/rows.csv" "$work/other.csv" "$work/cli.csv" \
            | awk -F '|' '$2 != $3 && shown++ < 10 { print "  row " NR - 1 ": " $1 "\n    before: " $2 "\n    now:    " $3 }'
    fi
fi

# Runs one program on the rows on the core: "rows/s peak-KiB".
measure() {
    local start end
    start=$(date +%s%N)
    # A row without a result makes tarvo-cli fail, after the whole batch.
    /usr/bin/time -f '%M' -o "$work/time" taskset -c "$cpu" "$@" > /dev/null || [ -n "$code" ]
    end=$(date +%s%N)
    echo "$((rows * 1000000000 / (end - start))) $(tail -n 1 "$work/time")"
}

declare -A rates peak_kb
for ((run = 1; run <= runs; run++)); do
    for each in cli reference ${other:+other}; do
        read -r rate rss_kb <<< "$(measure ${command[$each]})"
        echo "run $run, $each: $rate rows/s, peak RSS $rss_kb KiB"
        rates[$each]="${rates[$each]:-} $rate"
        if [ -z "${peak_kb[$each]:-}" ] || [ "$rss_kb" -gt "${peak_kb[$each]}" ]; then
            peak_kb[$each]=$rss_kb
        fi
    done
done

median() { tr ' ' '\n' | grep . | sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
fastest() { tr ' ' '\n' | grep . | sort -n | tail -n 1; }
declare -A med best
for each in cli reference ${other:+other}; do
    med[$each]=$(median <<< "${rates[$each]}")
    best[$each]=$(fastest <<< "${rates[$each]}")
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.3f", a / b }'; }

load=$(cut -d ' ' -f 1-3 /proc/loadavg)
echo "$what of $rows rows on core $cpu, load average $load, $runs runs each:"
echo "  $reference: median ${med[reference]} rows/s, fastest ${best[reference]}"
if [ -n "$other" ]; then
    echo "  other tarvo-cli ($other): median ${med[other]} rows/s, fastest ${best[other]}," \
         "peak RSS ${peak_kb[other]} KiB: $(ratio "${med[other]}" "${med[reference]}")x the" \
         "$reference"
fi
versus="$(ratio "${med[cli]}" "${med[reference]}")x the $reference"
if [ -n "$other" ]; then
    versus="$versus, $(ratio "${med[cli]}" "${med[other]}")x the other tarvo-cli"
fi
echo "$what: median ${med[cli]} rows/s, fastest ${best[cli]} (goal at least $min_rate): $versus"
echo "$what memory: peak RSS ${peak_kb[cli]} KiB (goal at most $max_rss_kb)"
status=0
if [ "${med[cli]}" -lt "$min_rate" ]; then
    echo "batch_speed: $what too slow: MISSED" >&2
    status=1
fi
if [ "${peak_kb[cli]}" -gt "$max_rss_kb" ]; then
    echo "batch_speed: $what: too much memory: MISSED" >&2
    status=1
fi
exit $status
