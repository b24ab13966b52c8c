#!/bin/sh
# Installs the build into a temporary DESTDIR with prefix /usr and compares the files it
# put in place with the expected list.
#   install_listing.sh <build-dir> <expected-list>
set -eu
build=$1
expected=$2
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT
DESTDIR="$dest" cmake --install "$build" --prefix /usr >/dev/null
actual=$(cd "$dest" && find . -type f -o -type l | sed 's|^\./|/|' | LC_ALL=C sort)
wanted=$(grep -v '^#' "$expected" | grep -v '^$' | LC_ALL=C sort)
if [ "$actual" != "$wanted" ]; then
  echo "installed files differ from $expected:"
  printf '%s\n' "$wanted" > "$dest.wanted"
  printf '%s\n' "$actual" > "$dest.actual"
  diff -u "$dest.wanted" "$dest.actual" || true
  rm -f "$dest.wanted" "$dest.actual"
  exit 1
fi
# The installed program finds its installed help pages.
test -f "$dest/usr/share/tarvelo/help/index.html"
echo "$(printf '%s\n' "$actual" | wc -l) files installed as expected"
