#!/usr/bin/env bash
# Times `tarvelo-cli analyse --json` (summary included) over 10,000 input files in one call,
# five times, and prints each run's wall-clock and processor time and the output's size.
# Run by hand after a build, on a machine that is otherwise idle:
#   bench/cli_batch.sh [path/to/tarvelo-cli] [files] [runs]
set -euo pipefail
cli=$(realpath "${1:-build/src/cli/tarvelo-cli}")
count=${2:-10000}
runs=${3:-5}
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
sample="$(dirname "$0")/../tests/data/complete.ipw"
for i in $(seq 1 "$count"); do cp "$sample" "$dir/car$i.ipw"; done
cd "$dir"
# The first run also brings the files into the page cache.
"$cli" analyse --json car*.ipw >/dev/null
for run in $(seq 1 "$runs"); do
  /usr/bin/time -f "%e %U %S" -o time.txt "$cli" analyse --json car*.ipw >out.json
  read -r wall user sys <time.txt
  awk -v n="$count" -v w="$wall" -v u="$user" -v s="$sys" -v b="$(stat -c %s out.json)" \
    'BEGIN { printf "%d files: %.2f s wall, %.2f s processor (user %.2f + system %.2f), %.1f MB\n", n, w, u + s, u, s, b / 1e6 }'
done
