#!/usr/bin/env bash
# Runs scripts/check-layers on small throw-away source trees: a tree whose includes all run
# one way passes, and the same tree with one wrong-way include planted in it fails and names
# the file and the include.
#
#   check_layers_test.sh <path to scripts/check-layers>
set -uo pipefail

check="${1:?usage: check_layers_test.sh <path to scripts/check-layers>}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
fail() {
    echo "FAIL: $1"
    [ -n "${2:-}" ] && sed 's/^/    | /' <<<"$2"
    failures=$((failures + 1))
}

# put FILE LINE...: writes the lines to FILE, creating its folder
put() {
    local file="$1"
    shift
    mkdir -p "$(dirname "$file")"
    printf '%s\n' "$@" >"$file"
}

# A tree where every include runs the right way, with the ways of writing an include the
# check must read: spaces around '#', a CRLF file, angle brackets, commented-out lines and
# files included by bare name from beside them.
clean_tree() {
    local s="$1"
    put "$s/platform/text.h" '#pragma once' '#include "platform/clock.h"' '#include <QString>'
    put "$s/platform/clock.h" '#pragma once'
    put "$s/platform/clock.cpp" '#include "clock.h"' '#include "moc_clock.cpp"'
    put "$s/core/money.h" '#pragma once' '#include "platform/text.h"' '#include "core/period.h"' \
        '// #include "app/main_window.h" once held the rounding'
    printf '#pragma once\r\n#include "platform/clock.h"\r\n#include "money.h"\r\n' >"$s/core/period.h"
    put "$s/core/period.cpp" '  #  include "core/period.h"' '#include	"platform/text.h"'
    put "$s/accounting/ledger.h" '#pragma once' '#include "core/money.h"' '#include "accounting/api/y.h"'
    put "$s/accounting/ledger.cpp" '#include "accounting/ledger.h"' '#include "ledger.h"' \
        '#include "core/period.h"' '#include "platform/text.h"' '#include "invoicing/api/x.h"' \
        '#include "moc_ledger.cpp"'
    put "$s/accounting/api/y.h" '#pragma once' '#include "core/money.h"' '#include "platform/clock.h"' \
        '#include "accounting/api/z.h"'
    put "$s/accounting/api/z.h" '#pragma once'
    put "$s/invoicing/global_f.h" '#pragma once' '#include "invoicing/api/x.h"'
    put "$s/invoicing/api/x.h" '#pragma once' '#include "core/money.h"' '#include "accounting/api/y.h"' \
        '#include "x_types.h"'
    put "$s/invoicing/api/x_types.h" '#pragma once'
    put "$s/app/main_window.h" '#pragma once'
    put "$s/app/main_window.cpp" '#include "app/main_window.h"' '#include "platform/text.h"' \
        '#include "core/money.h"' '#include "accounting/ledger.h"' '#include "accounting/api/y.h"' \
        '#include "invoicing/api/global_f.h"' '#include "invoicing/api/x.h"' '#include "moc_main_window.cpp"'
}

clean="$work/clean/src"
clean_tree "$clean"

out="$(bash "$check" "$clean" 2>&1)"
rc=$?
[ $rc -eq 0 ] || fail "the tree that runs one way gives exit $rc, not 0" "$out"
# the folder named with a final slash is the same folder
out="$(bash "$check" "$clean/" 2>&1)"
rc=$?
[ $rc -eq 0 ] || fail "the tree named with a final slash gives exit $rc, not 0" "$out"

# One wrong-way include per row, planted in a copy of the clean tree:
#   file (under src) | include
planted=(
    'core/money.h|app/main_window.h'
    'core/money.h|accounting/ledger.h'
    'core/money.h|invoicing/api/x.h'
    'platform/text.h|core/money.h'
    'accounting/ledger.cpp|app/main_window.h'
    'accounting/ledger.cpp|invoicing/global_f.h'
    'accounting/ledger.cpp|tools/helper.h'
    'accounting/api/y.h|accounting/ledger.h'
    'invoicing/api/x.h|accounting/ledger.h'
    'invoicing/api/x.h|app/main_window.h'
    'core/sub folder/odd name.h|app/main_window.h'
)
n=0
for row in "${planted[@]}"; do
    file="${row%%|*}"
    inc="${row#*|}"
    n=$((n + 1))
    tree="$work/planted$n/src"
    mkdir -p "$(dirname "$tree")"
    cp -R "$clean" "$tree"
    mkdir -p "$(dirname "$tree/$file")"
    printf '#include "%s"\n' "$inc" >>"$tree/$file"

    out="$(bash "$check" "$tree" 2>&1)"
    rc=$?
    [ $rc -eq 1 ] || fail "$file including \"$inc\" gives exit $rc, not 1" "$out"
    grep -F "$file" <<<"$out" | grep -qF "\"$inc\"" ||
        fail "$file including \"$inc\": the output does not name the file and the include" "$out"
done

# The same wrong way written as it is found in real files: '#' apart from 'include', indented,
# a tab before the quote, CRLF endings.
tree="$work/written/src"
mkdir -p "$(dirname "$tree")"
cp -R "$clean" "$tree"
printf '  #  include\t"app/main_window.h"\r\n' >>"$tree/core/money.h"
out="$(bash "$check" "$tree" 2>&1)"
rc=$?
[ $rc -eq 1 ] || fail "an include written '  #  include<TAB>\"...\"' with CRLF gives exit $rc, not 1" "$out"
grep -F "core/money.h" <<<"$out" | grep -qF '"app/main_window.h"' ||
    fail "an include written '  #  include<TAB>\"...\"' with CRLF is not named as it is written" "$out"

# With no argument it checks the src/ beside its own scripts/ folder.
mkdir -p "$work/beside/scripts"
cp "$check" "$work/beside/scripts/check-layers"
put "$work/beside/src/core/money.h" '#include "app/main_window.h"'
out="$(bash "$work/beside/scripts/check-layers" 2>&1)"
rc=$?
[ $rc -eq 1 ] || fail "with no argument, the src/ beside the script is not the one checked (exit $rc)" "$out"

out="$(bash "$check" "$work/no such folder" 2>&1)"
rc=$?
[ $rc -eq 2 ] || fail "a folder that does not exist gives exit $rc, not 2" "$out"

if [ $failures -ne 0 ]; then
    echo "check_layers_test: $failures failure(s)"
    exit 1
fi
echo "check_layers_test: the clean tree passes, ${#planted[@]} planted includes and the written forms fail, a missing folder gives 2"
