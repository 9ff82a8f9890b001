#!/usr/bin/env bash
# A setup loaded again while a case manager waits for its Apply, in a ParaView GUI started without
# a script under Xvfb: the example's setup file opened as a data file, Filters > Turbomachinery >
# NYRA Manager (not applied), the setup source chosen in the pipeline browser and its "Reload"
# clicked. The manager must stay pending (the Apply button still lit) and the layout whole (no
# views of the manager opened, nothing of the source in a chart). Screenshots go to the picture
# folder ("reloaded.png" the last): manager_pending_gui.sh <build dir> <picture folder>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
pictures=$(mkdir -p "$2" && cd "$2" && pwd)
work=$(mktemp -d)
trap 'cp "$work/paraview.log" "$pictures/" 2>/dev/null; rm -rf "$work"' EXIT
cp -r "$here/../../../../../../examples/axialFan" "$work/fan"
cp "$here/gui_steps.sh" "$work/"
export PV_PLUGIN_PATH="$build/lib/plugins" WM_PROJECT_DIR=${WM_PROJECT_DIR:-/usr/share/openfoam}
cat > "$work/drive.sh" <<'SH'
set -u
work=$1 pictures=$2
source "$work/gui_steps.sh"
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
xvfb-run -a -s "-screen 0 1600x1200x24" bash "$work/drive.sh" "$work" "$pictures"
