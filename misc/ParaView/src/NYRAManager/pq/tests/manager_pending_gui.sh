#!/usr/bin/env bash
# A setup loaded again while a case manager waits for its Apply, in a ParaView GUI started without
# a script under Xvfb: the example's setup file opened as a data file, Filters > Turbomachinery >
# NYRA Manager (not applied), the setup source chosen in the pipeline browser and its "Reload"
# clicked. The manager must stay pending (the Apply button still lit) and the layout whole (no
# views of the manager opened, nothing of the source in a chart). Screenshots go to the picture
# folder ("reloaded.png" the last): manager_pending_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/gui_steps.sh"
gui_case "$1" "$2"
drive <<'SH'
start_paraview
create_manager
shot manager-pending
# The setup source in the pipeline browser, then its "Reload".
click 92 196
shot source-chosen
click 199 732
sleep 5
settle
alive || fail "ParaView ended at the reload"
shot reloaded
read -r r g b <<< "$(pixel reloaded 82 572)"
echo "Apply button: $r $g $b"
[ "$g" -gt $((r + 30)) ] || fail "the Apply button is no longer lit: the pending manager was applied"
read -r r g b <<< "$(pixel reloaded 1500 400)"
echo "render view at (1500, 400): $r $g $b"
[ "$b" -gt $((r + 15)) ] || fail "the render view no longer fills the layout: views were opened"
echo "the manager is still pending, the layout whole"
kill "$pv"
SH
