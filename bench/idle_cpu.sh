#!/usr/bin/env bash
# What waiting for a key at the main menu costs: the program in its window under Xvfb, the CPU
# time of all its threads over 10 s, as a share of one core.
#   bench/idle_cpu.sh [path/to/tabian] [seconds]
set -euo pipefail
binary=$(realpath "${1:-build/app/tabian}")
seconds=${2:-10}
top=$(cd "$(dirname "$0")/.." && pwd)
logo=$(dirname "$(dirname "$binary")")/LOGO.PIC
work=$(mktemp -d)
trap 'kill "$program" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$logo" "$work/LOGO.PIC"

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
read -r -t 10 display <&3
export DISPLAY=":$display" SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

(cd "$work" && exec "$binary") >/dev/null 2>&1 &
program=$!
# The opening screen and the tune come first; the menu then waits with its clock running.
sleep 25
ticks() { awk '{print $14 + $15}' "/proc/$program/stat"; }
before=$(ticks)
sleep "$seconds"
after=$(ticks)
hertz=$(getconf CLK_TCK)
awk -v t=$((after - before)) -v hz="$hertz" -v s="$seconds" \
  'BEGIN { printf "waiting at the menu: %.2f CPU seconds in %d s = %.1f%% of one core\n", t/hz, s, 100*t/hz/s }'
