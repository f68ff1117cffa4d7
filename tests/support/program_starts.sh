#!/usr/bin/env bash
# The program creates its demo installation in an empty folder, opens it and ends.
set -euo pipefail
trap 'echo "program_starts: falló la orden de la línea $LINENO (código $?)" >&2' ERR
program="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"
"$program" --demo --salir
test -f ADMINBD.inf
test -f ADMIN.FDB
test -f "Datos QOR/EMPRESAQOR.FDB"
test -f "Datos QOR/EMPRESAQOR.LOG"
# a second start finds everything in place
"$program" --demo --salir
# the databases of a new installation, created once
"$program" --crear-bases "$dir/nueva"
test -f "$dir/nueva/ADMIN.FDB"
test -f "$dir/nueva/EMPRESA01.FDB"
test -f "$dir/nueva/EMPRESA01.LOG"
if "$program" --crear-bases "$dir/nueva" 2>/dev/null; then exit 1; fi
