#!/usr/bin/env bash
# A case calculated earlier, in a ParaView GUI started without a script under Xvfb: the case
# folder holds what a calculation leaves (the solver lines of logRun/all.log, the efficiency
# probe's table); the example's setup opened as a data file, Filters > Turbomachinery > NYRA
# Manager, the output path and the case's directory name typed and applied: both charts show that case's curves. Then another
# directory name applied, a case without results: both charts empty, with the ranges of a new
# chart. Screenshots go to the picture folder ("results-shown.png", the last "no-results.png"):
# manager_results_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_steps.sh"
gui_case "$1" "$2"
mkdir -p "$work/cases/nyracase0/logRun" "$work/cases/nyracase0/postProcessing/efficiency-0/0"
awk 'BEGIN {
  for (i = 1; i <= 30; i++) {
    printf "Time = %d\n\n", i
    printf "smoothSolver:  Solving for Ux, Initial residual = %g, Final residual = 1e-06, No Iterations 2\n", 1 / i
    printf "GAMG:  Solving for p, Initial residual = %g, Final residual = 1e-06, No Iterations 5\n\n", 0.5 / (i * i)
  }
}' > "$work/cases/nyracase0/logRun/all.log"
awk 'BEGIN {
  print "# time, efficiency[-], head[m]"
  for (i = 1; i <= 30; i++) printf "%d, %g, %g\n", i, 0.5 + 0.3 * sin(i / 4), 10 + i / 3
}' > "$work/cases/nyracase0/postProcessing/efficiency-0/0/efficiency.csv"
drive <<'SH'
start_paraview
create_manager
type_output_path
sleep 3
settle
alive || fail "ParaView ended at Apply"
shot fresh
apply_directory nyracase0 results-shown
curves=$(coloured results-shown 650 280 940 500)
quantities=$(coloured results-shown 370 640 720 850)
echo "coloured pixels of the residual chart: $curves, of the quantity chart: $quantities"
[ "$curves" -gt 20 ] && [ "$quantities" -gt 20 ] || fail "a chart does not show the curves of the case's files"
apply_directory elsewhere no-results
curves=$(coloured no-results 650 280 940 500)
quantities=$(coloured no-results 370 640 720 850)
echo "coloured pixels after the move, residual chart: $curves, quantity chart: $quantities"
[ "$curves" -lt 20 ] && [ "$quantities" -lt 20 ] || fail "a chart still shows the curves of the case before"
# The emptied residual chart's left axis labelled as a new chart's (0 to 6, beside its title), not
# with the log decades of the curves it drew last.
labels=$(dark no-results 630 210 700 510)
fresh=$(dark fresh 630 210 700 510)
echo "dark pixels of the residual chart's left axis, new chart: $fresh, emptied: $labels"
[ "$labels" -le $((fresh + 200)) ] || fail "the emptied residual chart keeps the ranges of the case before"
kill "$pv"
SH
