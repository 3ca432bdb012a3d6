#!/usr/bin/env bash
# make windows-test, once the Windows build with its tests is made: every test of that build run
# under wine by CTest, with a count of what ran and what was skipped (and why), then the
# installer's own test (installed_test.sh).
#
# Usage: run.sh WINDOWS_BUILD LINUX_BUILD
set -euo pipefail

windows_build=$(cd "$1" && pwd)
linux_build=$(cd "$2" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
jobs=${JOBS:-$(nproc)}
log=$windows_build/windows-tests.log

# The tests' wine prefix, kept running meanwhile: its services started first, away from the
# tests' output, which CTest would otherwise read until they end.
. "$here/wine-env.sh"
wine_environment "$windows_build/wine"
wineserver -p 2>/dev/null || true # (or it runs already)
wine wineboot >/dev/null 2>&1 </dev/null
status=0
# Now and then wine loses the end of a program a test starts (QProcess then sees no normal
# exit): a test that fails runs again, up to three times in all, and is named below.
ctest --test-dir "$windows_build" -j "$jobs" --repeat until-pass:3 --output-on-failure -V \
    >"$log" 2>&1 || status=$?
wineserver -k 2>/dev/null || true
# Only the failures' output and the summary: the whole of it is in the log.
sed -n '/The following tests FAILED/,$p; /tests passed, /p' "$log" | sort -u | grep -v '^$' || true
if [ "$status" != 0 ]; then
    grep -E '^[0-9]+: (FAIL!|.*Failure|\[  FAILED  \])' "$log" | head -40 || true
    echo "The Windows tests failed under wine: $log"
    exit "$status"
fi

sed -nE 's/^ *Start +[0-9]+: ([^ ]+)$/\1/p' "$log" | sort | uniq -c \
    | awk '$1 > 1 { print "  ran " $1 " times under wine: " $2 }'

# What ran: CTest's tests, GoogleTest's cases among them, and the test functions (each row of
# their data) of the Qt Test programs, with every skip and its reason. A test run again counts
# once, by its last run (its lines carry its number).
awk '
    /^[0-9]+: Totals: / {
        for (i = 1; i <= NF; i++) {
            if ($(i + 1) ~ /^passed/) passedOf[$1] = $i
            if ($(i + 1) ~ /^skipped/) skippedOf[$1] = $i
        }
    }
    /^[0-9]+: \[==========\] Running / { gtestOf[$1] = 0; gtestSkippedOf[$1] = 0 }
    /^[0-9]+: \[       OK \]/ { gtestOf[$1]++ }
    /^[0-9]+: \[  SKIPPED \]/ { gtestSkippedOf[$1]++ }
    END {
        for (t in passedOf) { programs++; passed += passedOf[t]; skipped += skippedOf[t] }
        for (t in gtestOf) { gtest += gtestOf[t]; gtestSkipped += gtestSkippedOf[t] }
        printf "Under wine: %d Qt Test programs, %d test functions passed and %d skipped; %d GoogleTest cases passed, %d skipped\n",
               programs, passed, skipped, gtest, gtestSkipped
    }' "$log"
# Each skipped function once, with the number of its rows and the reason.
grep -E '^[0-9]+: SKIP +:' "$log" | sed -E 's/^[0-9]+: SKIP +: //' | sort -u \
    | sed -E 's/^([A-Za-z_:]+)\((.*)\) ((needs|runs) .*)$/\1() \3/' | sort | uniq -c \
    | sed -E 's/^ *([0-9]+) (.*)$/  skipped (\1): \2/' || true
grep -A1 -E '^[0-9]+: \[  SKIPPED \]' "$log" | sed -E 's/^[0-9]+: //' | sort -u || true

"$here/installed_test.sh" "$windows_build" "$linux_build/cli/tarvo-cli"
