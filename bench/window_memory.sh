#!/usr/bin/env bash
# Compares the resident memory (VmRSS) of the input form with that of a bare Qt window with a
# Japanese label, in one run on this machine, each in a process of its own, and shows after
# which step of the start-up the form's memory comes. Two more windows split the difference:
# the bare window at the form's size (the pixels of any window that size), and a window of
# that size holding the kinds and numbers of Qt widgets the form holds, with none of the
# program's code (what Qt itself needs for such a window). Without a display it runs under
# Xvfb, as a desktop shows the windows (the offscreen platform keeps less). Run after a
# build with -DTARVELO_BUILD_BENCH=ON:
#   bench/window_memory.sh [build folder]
set -euo pipefail
build=$(realpath "${1:-build}")
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$build"
fi
export LANG=C.UTF-8
unset QT_QPA_PLATFORM
bare=$("$build/bench/bare_window" 2>/dev/null)
# The input form's window is 788 x 519 pixels.
sized=$("$build/bench/bare_window" 788 519 2>/dev/null)
widgets=$("$build/bench/bare_window" 788 519 widgets 2>/dev/null)
form=$("$build/bench/window_memory" 2>/dev/null)
echo "after the step (kB)             VmRSS  RssAnon  RssFile RssShmem"
echo "$bare"
echo "$sized"
echo "$widgets"
echo "$form"
# The last line of each is the window on the screen, VmRSS its fourth figure from the end.
last() { echo "$1" | awk 'END { print $(NF - 3) }'; }
awk -v b="$(last "$bare")" -v s="$(last "$sized")" -v w="$(last "$widgets")" \
  -v f="$(last "$form")" 'BEGIN {
  printf "bare Qt window with a Japanese label:      %5.1f MB\n", b / 1024
  printf "the same at the input form'"'"'s size:         %5.1f MB\n", s / 1024
  printf "that size with the form'"'"'s Qt widgets:      %5.1f MB\n", w / 1024
  printf "input form:                                %5.1f MB (%.1f MB more than the first)\n", f / 1024, (f - b) / 1024
  printf "  of which the window'"'"'s pixels %.1f MB, Qt'"'"'s widgets %.1f MB, the program %.1f MB\n", (s - b) / 1024, (w - s) / 1024, (f - w) / 1024
}'
