#!/bin/sh
# Fails when a tracked file differs from what its formatter asks:
# - .cpp and .h files from what .clang-format asks, as clang-format 14 (Debian 12's) formats
#   them; other versions format some constructs differently, so they are not used;
# - CMakeLists.txt and .cmake files from what .cmake-format.py asks, as cmake-format formats
#   them.
# A check whose formatter is missing is left out, and the test then reports itself skipped
# (exit 77) unless another check failed. Run from the top of the source tree.
status=0
skipped=0

clang_format=""
for candidate in clang-format-14 clang-format; do
  if command -v "$candidate" >/dev/null 2>&1 &&
     "$candidate" --version | grep -q 'version 14\.'; then
    clang_format=$candidate
    break
  fi
done

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  cxx_files=$(git ls-files '*.cpp' '*.h')
  cmake_files=$(git ls-files '*CMakeLists.txt' '*.cmake')
else
  cxx_files=$(find src tests bench tools -name '*.cpp' -o -name '*.h')
  cmake_files=$(find . -name CMakeLists.txt -o -name '*.cmake' | grep -v '/build')
fi

if [ -z "$clang_format" ]; then
  echo "C++ format check skipped: clang-format 14 is not installed (scripts/setup installs it)"
  skipped=1
else
  # One run over every file; its complaints name each file and line that differs.
  # shellcheck disable=SC2086
  if ! report=$("$clang_format" --dry-run -Werror $cxx_files 2>&1); then
    echo "$report" | sed -n 's/^\([^: ]*\):[0-9]*:[0-9]*: error: .*/\1/p' | sort -u |
      while read -r file; do echo "not formatted: $file (clang-format-14 -i $file)"; done
    status=1
  else
    echo "every C++ file is formatted"
  fi
fi

if ! command -v cmake-format >/dev/null 2>&1; then
  echo "CMake format check skipped: cmake-format is not installed (scripts/setup installs it)"
  skipped=1
else
  # One run over every file; it names each file that differs.
  # shellcheck disable=SC2086
  if ! report=$(cmake-format --check $cmake_files 2>&1); then
    echo "$report" | sed -n 's/.*Check failed: \(.*\)$/\1/p' |
      while read -r file; do echo "not formatted: $file (cmake-format -i $file)"; done
    status=1
  else
    echo "every CMake file is formatted"
  fi
fi

if [ "$status" -ne 0 ]; then exit "$status"; fi
if [ "$skipped" -ne 0 ]; then exit 77; fi
