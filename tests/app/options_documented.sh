#!/usr/bin/env bash
# options_documented.sh PROGRAM MAN_PAGE MANUAL: every option the program's --help lists has an
# entry in the man page's OPTIONS section and a row in the user's manual's option table, and the man page's
# SYNOPSIS and the manual's usage lines show the same commands.
set -euo pipefail
program=$1
man_page=$2
manual=$3
source "$(dirname "$0")/../support/sealed.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
seal_folders "$scratch"

help=$("$program" --help)
# The files are matched byte by byte, whatever the caller's locale.
export LC_ALL=C

# The options' names, one a line: the help's option lines are "  -h, --help  Description" or
# "  --hex <RRGGBB>  Description".
options=$(sed -n 's/^  \(-[^ ].*\)/\1/p' <<<"$help" | sed 's/  .*//; s/ <[^>]*>//g; s/, /\n/g')
[[ -n $options ]] || {
    echo "FAIL: found no option lines in the --help output:" >&2
    echo "$help" >&2
    exit 1
}

# The man page's tags after .TP in OPTIONS, where a dash is written \-.
man_tags=$(sed -n '/^\.SH OPTIONS/,/^\.SH /{/^\.TP/{n;p}}' "$man_page")
# The manual's option table: its first column.
manual_names=$(sed -n '/^| Option | Effect |$/,/^$/p' "$manual" | cut -d'|' -f2)

missing=0
while read -r option; do
    groff=${option//-/\\-}
    # A whole name: -h must not be found inside --help.
    grep -qE "(^|[ \"])${groff//\\/\\\\}([^[:alnum:]-]|$)" <<<"$man_tags" || {
        echo "FAIL: $option is not in the OPTIONS section of $man_page" >&2
        missing=1
    }
    grep -qE "\`${option}[\` ]" <<<"$manual_names" || {
        echo "FAIL: $option is not in the option table of $manual" >&2
        missing=1
    }
done <<<"$options"
# The commands one a line, blanks squeezed: the man page as groff lays it out on a line wide
# enough for each, the manual's usage block with its continuation lines joined.
man_synopsis=$(groff -man -Tascii -rLL=300n -P-cbou "$man_page" 2>/dev/null |
    sed -n '/^SYNOPSIS$/,/^[A-Z]/{/^ /p}' | tr -s ' ' | sed 's/^ //')
manual_usage=$(sed -n '/^## Command line$/,/^| Option | Effect |$/{/^    /p}' "$manual" |
    sed -e ':a' -e '$!N' -e 's/\n      *\[/ [/' -e 'ta' -e 'P;D' | tr -s ' ' | sed 's/^ //')
[[ -n $man_synopsis && $man_synopsis == "$manual_usage" ]] || {
    echo "FAIL: the SYNOPSIS of $man_page and the usage lines of $manual differ:" >&2
    diff <(echo "$man_synopsis") <(echo "$manual_usage") >&2 || true
    missing=1
}
((missing == 0)) || exit 1
echo "documented: $(paste -sd ' ' <<<"$options")"
