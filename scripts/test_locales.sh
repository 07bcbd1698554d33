#!/bin/sh
# Generates the locales the tests run under into FOLDER (use with LOCPATH=FOLDER):
#   de_DE.UTF-8       a comma as the decimal mark;
#   de_DE.ISO-8859-1  an 8-bit character set, whose letter case covers bytes of UTF-8 text.
# Needs no root: the definitions come from Debian's package locales, the compiled locales
# stay in the build folder.
# Usage: scripts/test_locales.sh FOLDER
set -u
folder=$1
mkdir -p "$folder"
for locale in de_DE.UTF-8:UTF-8 de_DE.ISO-8859-1:ISO-8859-1; do
  name=${locale%%:*} charset=${locale#*:}
  # -c: a warning about the definition (there are some in every release) is no failure.
  localedef -c -i de_DE -f "$charset" "$folder/$name" >/dev/null 2>&1
  if [ ! -f "$folder/$name/LC_NUMERIC" ]; then
    echo "test_locales.sh: $name could not be generated (is the package locales installed?)" >&2
    exit 1
  fi
  touch "$folder/$name/LC_NUMERIC"
done
