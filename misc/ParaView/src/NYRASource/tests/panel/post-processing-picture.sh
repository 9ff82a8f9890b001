#!/usr/bin/env bash
# Draws the POST-PROCESSING section of the setup panel with every list filled from
# fixtures/every-list.nyra into a PNG, for review by eye:
#   post-processing-picture.sh [build-directory] [picture.png]
# (defaults: build/ of the source tree and post-processing.png in the current directory).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../../../../../.." && pwd)
build=$(cd "${1:-$root/build}" && pwd)
picture=$(realpath -m "${2:-post-processing.png}")
tool=$build/bin/nyrasource_post_picture
if [ ! -x "$tool" ]; then
  echo "nyrasource_post_picture is not built in $build (cmake --build $build --target nyrasource_post_picture)" >&2
  exit 1
fi
rm -f "$picture"
NYRA_PANEL_PICTURE="$picture" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x1024x24" "$tool"
test -s "$picture"
echo "$picture"
