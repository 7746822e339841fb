#!/usr/bin/env bash
# What waiting for a key costs: the program in its window under Xvfb, left waiting at one screen,
# the CPU time of all its threads over 20 s as a share of one core, and how often its threads woke.
#   bench/idle_cpu.sh [path/to/tabian] [seconds] [screen]
# The screen: menu (the default), form (item 1, at the first name), help (F1), year (item 4, at
# the stem) or certificate (item 2, the certificate dialog of a record); a key script takes the
# program there, then it waits on the window's keyboard. SDL_AUDIODRIVER picks the sound driver
# (default: dummy, which has no card to find).
set -euo pipefail
binary=$(realpath "${1:-build/app/tabian}")
seconds=${2:-20}
screen=${3:-menu}
logo=$(dirname "$(dirname "$binary")")/LOGO.PIC
work=$(mktemp -d)
trap 'kill "$program" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$logo" "$work/LOGO.PIC"
case "$screen" in
  menu) keys="" ;;
  form) keys="Space Enter" ;;
  help) keys="Space F1" ;;
  year) keys="Space Right Right Right Enter" ;;
  # One record of empty fields to print from.
  certificate)
    head -c 174 /dev/zero > "$work/M3Y2540.DTA"
    head -c 52 /dev/zero > "$work/M3Y2540.IDX"
    keys="Space Right Enter Ctrl-P" ;;
  *) echo "idle_cpu.sh: no screen $screen (menu, form, help, year, certificate)" >&2; exit 2 ;;
esac
arguments=()
if [ -n "$keys" ]; then
  echo "$keys" > "$work/keys.txt"
  arguments=(--keys keys.txt)
fi

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <&3
export DISPLAY=":$display" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

(cd "$work" && exec "$binary" "${arguments[@]}") >/dev/null 2>&1 &
program=$!
# The opening screen and the tune come first (the keys of the script after them); the screen then
# waits, and the sound card is let go after its silence.
sleep 25
# Nanoseconds on the processor, summed over the threads alive (a thread that ended is left out,
# so the sound card's thread is seen only while it runs); the clock ticks of /proc/PID/stat are
# too coarse for a program that barely runs.
runtime() { cat /proc/"$program"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f\n", n }'; }
# Every sleep a thread ends, and every time it is put off the processor, counts as a switch.
switches() {
  cat /proc/"$program"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { printf "%.0f\n", n }'
}
threads() { ls /proc/"$program"/task | wc -l; }
before=$(runtime)
switched=$(switches)
sleep "$seconds"
after=$(runtime)
switchedAfter=$(switches)
awk -v screen="$screen" -v t=$((after - before)) -v s="$seconds" -v w=$((switchedAfter - switched)) -v n="$(threads)" \
  'BEGIN { printf "waiting at the %s: %.3f CPU seconds in %d s = %.3f%% of one core, " \
                  "%.1f wake-ups a second, %d threads\n", screen, t/1e9, s, 100*t/1e9/s, w/s, n }'
