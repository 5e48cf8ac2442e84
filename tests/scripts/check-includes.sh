#!/usr/bin/env bash
# Runs scripts/check-includes on a small tree of two layers and checks that it passes on the tree as it is and
# fails on each way of breaking the order: an include going up (written from src/, relative to the file, or in angle
# brackets), a cycle of layers, headers that include each other, a file in no layer, a program of the wire alone
# that includes more.
#   tests/scripts/check-includes.sh <path of scripts/check-includes>
set -uo pipefail
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

tree() {
    rm -rf "$work/t"
    mkdir -p "$work/t/scripts" "$work/t/src/low" "$work/t/src/high" "$work/t/tools/testgateway" \
        "$work/t/tools/testmediaserver" "$work/t/tools/testchat" "$work/t/tests/fuzz"
    cp "$script" "$work/t/scripts/check-includes"
    printf 'layer wire\nlayer high wire\nplace wire low/\nplace high high/\n' >"$work/t/src/layers.txt"
    printf '#pragma once\n#include <vector>\n' >"$work/t/src/low/A.h"
    printf '#include "low/A.h"\n#include "A.h"\n' >"$work/t/src/low/A.cpp"
    printf '#pragma once\n#include "low/A.h"\n' >"$work/t/src/high/B.h"
    printf '#include "high/B.h"\n#include <low/A.h>\n#include "../low/A.h"\n' >"$work/t/src/high/B.cpp"
}

expect() { # passes|fails, what
    local want=$1 what=$2 output status
    output=$("$work/t/scripts/check-includes" 2>&1)
    status=$?
    if { [ "$want" = passes ] && [ $status -ne 0 ]; } || { [ "$want" = fails ] && [ $status -eq 0 ]; }; then
        echo "FAIL: expected the check to $want on $what; it said:"
        echo "$output"
        failures=$((failures + 1))
    else
        echo "ok: $want on $what"
    fi
}

tree
expect passes "a tree in order"

tree
echo '#include "high/B.h"' >>"$work/t/src/low/A.cpp"
expect fails "an include going up"

tree
echo '#include "../high/B.h"' >>"$work/t/src/low/A.cpp"
expect fails "an include going up by a relative path"

tree
echo '#include <high/B.h>' >>"$work/t/src/low/A.cpp"
expect fails "an include going up in angle brackets"

tree
printf 'layer wire high\nlayer high wire\nplace wire low/\nplace high high/\n' >"$work/t/src/layers.txt"
expect fails "layers that stand on each other"

tree
printf '#pragma once\n#include "low/C.h"\n' >"$work/t/src/low/D.h"
printf '#pragma once\n#include "D.h"\n' >"$work/t/src/low/C.h"
expect fails "headers that include each other"

tree
mkdir -p "$work/t/src/other"
echo '#include "low/A.h"' >"$work/t/src/other/E.cpp"
expect fails "a file in no layer"

tree
printf '#include "low/A.h"\n' >"$work/t/tools/testgateway/Ok.cpp"
expect passes "the local gateway including the wire"
printf '#include "high/B.h"\n' >"$work/t/tools/testgateway/Bad.cpp"
expect fails "the local gateway including more than the wire"

[ $failures -eq 0 ]
