#!/bin/sh
# The manual pages format without groff warnings, have a NAME line that whatis can index, and
# quillaby-cli(1) documents every command and option that the tool's own --help lists.
#
#   manual_pages_test.sh MAN_DIR QUILLABY_CLI
set -eu
dir=$1 cli=$2
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

for page in quillaby.1 quillaby-cli.1; do
    warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$dir/$page.gz" 2>&1 >/dev/null) || fail "$page does not format"
    [ -z "$warnings" ] || fail "$page: $warnings"
    lexgrog "$dir/$page.gz" || fail "$page: no NAME line"
done

text=$(LC_ALL=C.UTF-8 MANWIDTH=200 man -E UTF-8 -l "$dir/quillaby-cli.1.gz" 2>/dev/null)
commands=$("$cli" --help | sed -n '/^Subcommands:/,$p' | awk 'NR > 1 && NF { print $1 }')
[ -n "$commands" ] || fail "no commands in quillaby-cli --help"
for command in $commands; do
    echo "$text" | grep -q "^ *$command\$\|^ *$command " || fail "command $command is not described"
    for option in $("$cli" "$command" --help | grep -o -- '--[a-z][a-z-]*' | sort -u); do
        [ "$option" = --help ] && continue
        echo "$text" | grep -q -- "$option\\b" || fail "$command $option is not described"
    done
done

[ "$failures" -eq 0 ] && echo "manual pages: ok"
exit "$failures"
