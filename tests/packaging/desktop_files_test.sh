#!/bin/sh
# The desktop entry and the AppStream metainfo pass Debian's validators, name the same
# application, show screenshots that exist in the repository and list the current version as
# the newest release.
#
#   desktop_files_test.sh DESKTOP METAINFO VERSION SOURCE_DIR
set -eu
desktop=$1 metainfo=$2 version=$3 source=$4
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

desktop-file-validate "$desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate"

id=$(basename "$desktop" .desktop)
grep -q "^Icon=$id\$" "$desktop" || fail "the icon is not named $id"
grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches another entry"
for key in GenericName Comment Keywords; do
    for lang in ja zh_CN; do
        grep -q "^$key\[$lang\]=." "$desktop" || fail "no $key[$lang]"
    done
done

newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "newest release $newest is not the program's version $version"

shots=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|<image>[^<]*/main/||; s|</image>||')
[ -n "$shots" ] || fail "no screenshots"
for shot in $shots; do
    [ -f "$source/$shot" ] || fail "screenshot $shot is not in the repository"
done

[ "$failures" -eq 0 ] && echo "desktop entry and metainfo: ok"
exit "$failures"
