#!/bin/sh
# Generates the German locale (a comma as the decimal mark) into FOLDER, for the tests that
# run again under it: LOCPATH=FOLDER LC_ALL=de_DE.UTF-8. Needs no root: the definitions come
# from Debian's package locales, the compiled locale stays in the build folder.
# Usage: scripts/comma_locale.sh FOLDER
set -u
folder=$1
mkdir -p "$folder"
# -c: a warning about the definition (there are some in every release) is no failure.
localedef -c -i de_DE -f UTF-8 "$folder/de_DE.UTF-8" >/dev/null 2>&1
if [ ! -f "$folder/de_DE.UTF-8/LC_NUMERIC" ]; then
  echo "comma_locale.sh: de_DE.UTF-8 could not be generated (is the package locales installed?)" >&2
  exit 1
fi
touch "$folder/de_DE.UTF-8/LC_NUMERIC"
