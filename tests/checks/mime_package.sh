#!/bin/sh
# The MIME package is well-formed XML, and the desktop's MIME database built from it
# knows both file types by their extensions, with their Japanese comments.
#   mime_package.sh <package.xml>
set -eu
package=$1
xmllint --noout "$package"
mime=$(mktemp -d)
trap 'rm -rf "$mime"' EXIT
mkdir -p "$mime/packages"
cp "$package" "$mime/packages/"
# The database is built outside the desktop's search path on purpose: it only has to be read.
XDG_DATA_DIRS=$(dirname "$mime") update-mime-database "$mime" 2>"$mime/errors"
if [ -s "$mime/errors" ]; then cat "$mime/errors"; exit 1; fi
grep -qx '50:application/x-tarvelo-input:\*\.ipw' "$mime/globs2"
grep -qx '50:application/x-tarvelo-result:\*\.rdw' "$mime/globs2"
grep -q 'Tarvelo 2005 入力データ' "$mime/application/x-tarvelo-input.xml"
grep -q 'Tarvelo 2005 解析結果データ' "$mime/application/x-tarvelo-result.xml"
echo "both file types are known"
