#!/bin/sh
# Runs a command under xvfb-run (argument 1: the xvfb-run program). A display that refuses the
# connection, seen while the whole suite runs, gets a fresh server; any other outcome stands.
xvfb=$1
shift
for attempt in 1 2 3 4; do
  out=$("$xvfb" -a -s "-screen 0 1600x1200x24" "$@" 2>&1)
  rc=$?
  printf '%s\n' "$out"
  case "$out" in
    *"bad X server connection"*) echo "retrying on a fresh X server ($attempt)" ;;
    *) exit $rc ;;
  esac
done
exit 1
