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

# Every pixel transparent.
gnuplot <<GP
set terminal pngcairo size 531,354 transparent background rgb "white"
set output "images/empty.png"
unset border; unset tics; unset key; set margins 0,0,0,0; set yrange [0:1]
plot -1 notitle lc rgb "white"
GP

# The maker's logo and icon.
gnuplot <<GP
set terminal pngcairo size 360,96 transparent background rgb "white"
set output "images/tarnwell-logo.png"
unset border; unset tics; unset key; set margins 0,0,0,0; set yrange [0:1]
set xrange [0:360]; set yrange [0:96]
set object 1 circle at 48,48 size 36 fc rgb "#2e6e9e" fs solid noborder
set object 2 polygon from 30,30 to 48,72 to 66,30 to 30,30 fc rgb "white" fs solid noborder
set label 1 "Tarnwell" at 100,48 left font "$font:Bold,30" tc rgb "#2e6e9e"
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

# Overlays of the page template: faint dot and line patterns.
overlay() {
  local out=$1 step=$2 colour=$3
  gnuplot <<GP
set terminal pngcairo size 64,64 transparent background rgb "white"
set output "$out"
unset border; unset tics; unset key; set margins 0,0,0,0; set yrange [0:1]
set xrange [0:64]; set yrange [0:64]
do for [i=0:64:$step] { set arrow from i,0 to i,64 nohead lc rgb "$colour" lw 1 }
plot -1 notitle lc rgb "white"
GP
}
overlay assets/css/images/overlay1.png 4 "#20ffffff"
overlay assets/css/images/overlay2.png 8 "#30000000"

# Photographs of the page template: colour gradients as JPEG.
photo() {
  local out=$1 w=$2 h=$3 from=$4 to=$5 tmp
  tmp=$(mktemp --suffix=.png)
  gnuplot <<GP
set terminal pngcairo size $w,$h background rgb "$from"
set output "$tmp"
unset border; unset tics; unset key; set margins 0,0,0,0; set yrange [0:1]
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
