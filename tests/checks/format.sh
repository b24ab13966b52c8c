#!/bin/sh
# Fails when a tracked .cpp or .h file differs from what .clang-format asks, as clang-format
# 14 (Debian 12's) formats it; other versions format some constructs differently, so the
# check is skipped without version 14. Run from the top of the source tree.
# Exit 77 tells CTest the test was skipped.
tool=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 &&
     "$candidate" --version | grep -q 'version 14\.'; then
    tool=$candidate
    break
  fi
done
if [ -z "$tool" ]; then
  echo "format check skipped: clang-format 14 is not installed (scripts/setup installs it)"
  exit 77
fi
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  files=$(git ls-files '*.cpp' '*.h')
else
  files=$(find src tests bench tools -name '*.cpp' -o -name '*.h')
fi
# One run over every file; its complaints name each file and line that differs.
# shellcheck disable=SC2086
if ! report=$("$tool" --dry-run -Werror $files 2>&1); then
  echo "$report" | sed -n 's/^\([^: ]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u |
    while read -r file; do echo "not formatted: $file (clang-format -i $file)"; done
  exit 1
fi
echo "every C++ file is formatted"
