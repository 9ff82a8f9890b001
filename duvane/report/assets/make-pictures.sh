#!/usr/bin/env bash
# Draws the own report pictures (placeholders, the maker's pictures, the page template's overlays
# and photographs) with gnuplot and netpbm. Run by hand when a picture changes; the pictures are
# committed, the build only embeds them.
set -euo pipefail
cd "$(dirname "$0")"
font="Liberation Sans"

# A hatched picture of w x h with an optional centred bold text.
hatched() {
  local out=$1 w=$2 h=$3 text=$4 size=$5
  gnuplot <<GP
set terminal pngcairo size $w,$h font "$font,10" background rgb "white"
set output "$out"
unset border; unset tics; unset key
set margins 0,0,0,0
set xrange [0:$w]; set yrange [0:$h]
do for [i=-$h:$w:4] { set arrow from i,0 to i+$h,$h nohead lc rgb "#d3d3d3" lw 1 }
$( [ -n "$text" ] && echo "set label 1 \"$text\" at $w/2,$h/2 center font \"$font:Bold,$size\" tc rgb \"#555555\"" )
plot -1 notitle lc rgb "white"
GP
}

hatched images/placeholder.png 531 354 "Figure not yet available" 16
hatched images/placeholder-wide.png 1200 400 "Figure not yet available" 24

# Pictures with transparency, written directly (gnuplot's PNGs have no alpha channel).
rgba_png() {
  python3 - "$@" <<'PY'
import struct, sys, zlib
out, w, h, kind = sys.argv[1], int(sys.argv[2]), int(sys.argv[3]), sys.argv[4]
def pixel(x, y):
    if kind == "empty":
        return (0, 0, 0, 0)
    if kind == "lines-light":
        return (255, 255, 255, 24) if x % 4 == 0 else (0, 0, 0, 0)
    return (0, 0, 0, 32) if (x + y) % 8 == 0 else (0, 0, 0, 0)
rows = b"".join(b"\0" + bytes(c for x in range(w) for c in pixel(x, y)) for y in range(h))
def chunk(tag, data):
    return struct.pack(">I", len(data)) + tag + data + struct.pack(">I", zlib.crc32(tag + data) & 0xffffffff)
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
open(out, "wb").write(png)
PY
}
rgba_png images/empty.png 531 354 empty
rgba_png assets/css/images/overlay1.png 64 64 lines-light
rgba_png assets/css/images/overlay2.png 64 64 lines-dark

# The maker's logo and icon.
gnuplot <<GP
set terminal pngcairo size 360,96 background rgb "#1c2a3a"
set output "images/tarnwell-logo.png"
unset border; unset tics; unset key; set margins 0,0,0,0; set yrange [0:1]
set xrange [0:360]; set yrange [0:96]
set object 1 circle at 48,48 size 36 fc rgb "#2e6e9e" fs solid noborder
set object 2 polygon from 30,30 to 48,72 to 66,30 to 30,30 fc rgb "white" fs solid noborder
set label 1 "Tarnwell" at 100,48 left font "$font:Bold,30" tc rgb "#d6e2ee"
plot -1 notitle lc rgb "white"
GP
gnuplot <<GP
set terminal pngcairo size 64,64 transparent background rgb "white"
set output "images/tarnwell-icon-2.png"
unset border; unset tics; unset key; set margins 0,0,0,0; set yrange [0:1]
set xrange [0:64]; set yrange [0:64]
set object 1 circle at 32,32 size 30 fc rgb "#2e6e9e" fs solid noborder
set object 2 polygon from 18,18 to 32,50 to 46,18 to 18,18 fc rgb "white" fs solid noborder
plot -1 notitle lc rgb "white"
GP

# Photographs of the page template: colour gradients as JPEG.
photo() {
  local out=$1 w=$2 h=$3 from=$4 to=$5 tmp
  tmp=$(mktemp --suffix=.png)
  gnuplot <<GP
set terminal pngcairo size $w,$h background rgb "$from"
set output "$tmp"
unset border; unset tics; unset key
set lmargin at screen 0; set rmargin at screen 1; set tmargin at screen 1; set bmargin at screen 0
set xrange [0:1]; set yrange [0:1]
set palette defined (0 "$from", 1 "$to")
unset colorbox
set isosamples 60
set pm3d map
splot x*0.7+y*0.3 with pm3d notitle
GP
  pngtopnm "$tmp" | pnmtojpeg -quality 80 > "$out"
  rm -f "$tmp"
}
photo images/header.jpg 1600 600 "#1c2a3a" "#4a7aa8"
photo images/header2.jpg 1600 600 "#22313f" "#6a8fb5"
photo images/pic01.jpg 600 400 "#3a5a40" "#a3b18a"
photo images/pic02.jpg 300 200 "#6b4226" "#d9a066"
photo images/pic03.jpg 300 200 "#264653" "#2a9d8f"
photo images/pic04.jpg 300 200 "#5e548e" "#be95c4"
photo images/pic05.jpg 150 100 "#9a031e" "#fb8b24"
photo images/pic06.jpg 600 400 "#14213d" "#fca311"
