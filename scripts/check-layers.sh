#!/usr/bin/env bash
# Checks that the layers point one way, against the order declared once in
# CMake (kestrava_layers in the top CMakeLists.txt; cmake/KestravaLayers.cmake
# says how it is written):
#
#   scripts/check-layers.sh [--self-test] PLAN
#
# PLAN is the file kestrava_layers writes into the build folder: the declared
# layers, what each is above, and what each target links and is built from.
# Three rules, each against the declared order, never against the link graph
# being checked:
#
#  - links: every layer that a layer links (LINK_LIBRARIES, PUBLIC, PRIVATE
#    or INTERFACE) is below it, so a cyclic link fails;
#  - includes: every C++ file under the root folder is a source of exactly
#    one layer, and includes (by "..." or <...>, found in its own folder or
#    the root folder) only files of its own layer or of layers below it. This
#    is per library, not per folder: a folder may hold several layers (a
#    logic library beside the widgets of its area), and a header belongs to
#    the library that lists it. It catches what symbols cannot show: a lower
#    layer that uses an inline member or a template of a higher class has
#    that code in its own objects, but had to include the higher header;
#  - symbols: no static library leaves undefined a symbol that only layers
#    above it or beside it define (and neither it nor a layer below it), as
#    nm reads the built libraries. Symbols of Qt and the system pass.
#
# Prints one line per rule and library that passes and one per fault, and
# exits 1 when there is any fault (2 when it cannot check). NM names the nm
# to use (nm by default).
#
# --self-test first builds two tiny static libraries, a low and a high one,
# in a temporary folder with CMake ($CMAKE, the generator in $CMAKE_GENERATOR
# and the compiler in $CXX as CMake reads them), in four pairs: a clean pair,
# which must pass, and a cyclic link, an upward include of an inline member
# and an upward call, each of which must fail this check; and it shows that
# GLOBAL_DEPENDS_NO_CYCLES makes CMake refuse the cyclic pair. Then it checks
# PLAN.
set -euo pipefail
export LC_ALL=C

nm_tool=${NM:-nm}
script=$(cd "$(dirname "$0")" && pwd)/$(basename "$0")
usage() {
    echo "usage: $0 [--self-test] PLAN" >&2
    exit 2
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The links and includes, from the plan and the files under its root.
check_links_and_includes() {
    local plan=$1 root
    root=$(awk -F'\t' '$1 == "root" { print $2; exit }' "$plan")
    [ -n "$root" ] && [ -d "$root" ] || { echo "$plan names no root folder" >&2; return 2; }
    find "$root" -type f \( -name '*.h' -o -name '*.hh' -o -name '*.hpp' -o -name '*.inl' \
        -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' -o -name '*.cxx' \) | sort >"$work/files"
    : >"$work/includes"
    if [ -s "$work/files" ]; then
        # One line per include: path:line:text.
        tr '\n' '\0' <"$work/files" | xargs -0 grep -H -n -E \
            '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^>"]+[>"]' >"$work/includes" || true
    fi
    awk -F'\t' '
        function norm(path,   n, i, k, part, kept, result) {
            n = split(path, part, "/")
            k = 0
            for (i = 1; i <= n; i++) {
                if (part[i] == "" || part[i] == ".")
                    continue
                if (part[i] == "..") {
                    if (k > 0)
                        k--
                    continue
                }
                kept[++k] = part[i]
            }
            result = ""
            for (i = 1; i <= k; i++)
                result = result "/" kept[i]
            return result
        }
        function shown(path) { return substr(path, length(root) + 2) }
        function fault(text) { faults++; print text }
        FILENAME == ARGV[1] {
            if ($1 == "root")
                root = norm($2)
            else if ($1 == "layer")
                layers[++nlayers] = $2
            else if ($1 == "below") {
                for (i = 3; i <= NF; i++)
                    if ($i != "")
                        below[$2, $i] = 1
            } else if ($1 == "link") {
                nlinks++
                linker[nlinks] = $2
                linked[nlinks] = $3
            } else if ($1 == "source") {
                path = norm($3)
                if (path in owner && owner[path] != $2)
                    second[path] = $2
                else
                    owner[path] = $2
            }
            next
        }
        FILENAME == ARGV[2] { file[++nfiles] = norm($0); present[norm($0)] = 1; next }
        {
            # path:line:#include "name" (or <name>)
            colon = index($0, ":")
            path = norm(substr($0, 1, colon - 1))
            rest = substr($0, colon + 1)
            colon = index(rest, ":")
            line = substr(rest, 1, colon - 1)
            text = substr(rest, colon + 1)
            match(text, /[<"][^>"]+[>"]/)
            name = substr(text, RSTART + 1, RLENGTH - 2)
            header = ""
            if (substr(text, RSTART, 1) == "\"") {
                dir = path
                sub(/\/[^\/]*$/, "", dir)
                if (norm(dir "/" name) in present)
                    header = norm(dir "/" name)
            }
            if (header == "" && norm(root "/" name) in present)
                header = norm(root "/" name)
            if (header == "")
                next   # Qt, the system or a file the build makes
            nincludes++
            if (!(path in owner) || !(header in owner))
                next   # reported below as a file of no layer
            from = owner[path]
            to = owner[header]
            if (from != to && !((from, to) in below))
                fault("include: " shown(path) ":" line " (" from ") includes " shown(header) \
                      " (" to "), which is above it or beside it")
        }
        END {
            for (i = 1; i <= nlinks; i++)
                if (!((linker[i], linked[i]) in below))
                    fault("link: " linker[i] " links " linked[i] ", which is above it or beside it")
            for (i = 1; i <= nfiles; i++) {
                if (!(file[i] in owner))
                    fault("file: " shown(file[i]) " is a source of no layer")
                else if (file[i] in second)
                    fault("file: " shown(file[i]) " is a source of two layers, " owner[file[i]] \
                          " and " second[file[i]])
            }
            if (!faults)
                printf "links and includes: %d links and %d includes of %d files in %d layers " \
                       "point downward\n", nlinks, nincludes, nfiles, nlayers
            exit (faults > 0 ? 1 : 0)
        }
    ' "$plan" "$work/files" "$work/includes"
}

# The symbols of the static libraries: one run of nm for what they define and
# one for what they use without defining. The POSIX output has one symbol a
# line ("name type [value size]") after a line "archive[member]:" for each
# member of an archive.
check_symbols() {
    local plan=$1 archives=()
    mapfile -t archives < <(awk -F'\t' '$1 == "layer" && $3 != "-" { print $3 }' "$plan")
    [ ${#archives[@]} -gt 0 ] || return 0
    for archive in "${archives[@]}"; do
        [ -f "$archive" ] || { echo "$archive is not built" >&2; return 2; }
    done
    {
        "$nm_tool" --defined-only --format=posix "${archives[@]}"
        echo "--undefined--"
        "$nm_tool" --undefined-only --format=posix "${archives[@]}"
    } >"$work/symbols"
    awk '
        FILENAME == ARGV[1] {
            split($0, part, "\t")
            if (part[1] == "layer" && part[3] != "-") {
                count++
                library[count] = part[2]
                file[count] = part[3]
            } else if (part[1] == "below") {
                n = split($0, part, "\t")
                for (i = 3; i <= n; i++)
                    below[part[2], part[i]] = 1
            }
            next
        }
        $0 == "--undefined--" { undefinedPart = 1; next }
        /\]:$/ { archive = $0; sub(/\[[^][]*\]:$/, "", archive); next }
        NF >= 2 {
            if (!undefinedPart)
                defined[archive, $1] = 1
            else if (!((archive, $1) in used)) {
                used[archive, $1] = 1
                uses[archive] = uses[archive] "\n" $1
            }
        }
        END {
            failed = 0
            for (c = 1; c <= count; c++) {
                lib = library[c]
                m = split(substr(uses[file[c]], 2), symbol, "\n")
                nbelow = 0
                for (f = 1; f <= count; f++)
                    if ((lib, library[f]) in below)
                        nbelow++
                report = ""
                for (s = 1; s <= m; s++) {
                    sym = symbol[s]
                    if ((file[c], sym) in defined)
                        continue
                    own = 0
                    owners = ""
                    for (f = 1; f <= count; f++) {
                        if (f == c || !((file[f], sym) in defined))
                            continue
                        if ((lib, library[f]) in below)
                            own = 1
                        else
                            owners = owners " " library[f]
                    }
                    if (!own && owners != "")
                        report = report "\n  " sym "   (defined in" owners ")"
                }
                if (report == "") {
                    printf "symbols: %s: none of its %d undefined symbols is defined only above it " \
                           "or beside it (%d static libraries below, %d above or beside)\n",
                           lib, m, nbelow, count - nbelow - 1
                } else {
                    failed = 1
                    printf "symbols: %s uses symbols that only libraries above it or beside it define:%s\n",
                           lib, report
                }
            }
            exit failed
        }
    ' "$plan" "$work/symbols"
}

check_plan() {
    local plan=$1 status=0
    [ -f "$plan" ] || { echo "$plan does not exist (configure and build first)" >&2; return 2; }
    check_links_and_includes "$plan" || status=$?
    if command -v c++filt >/dev/null; then
        check_symbols "$plan" | c++filt || { s=$?; [ $status -ne 0 ] || status=$s; }
    else
        check_symbols "$plan" || { s=$?; [ $status -ne 0 ] || status=$s; }
    fi
    return $status
}

# The tiny libraries of the self-test: in each pair, low/low.h declares
# lowValue(), high/high.h a class High with the inline member twice() and
# highValue(); high links low. Each pair is declared as low, then high on low.
write_pair() {
    local dir=$1 pair=$2
    mkdir -p "$dir/$pair/src/low" "$dir/$pair/src/high"
    printf '#pragma once\nint lowValue();\n' >"$dir/$pair/src/low/low.h"
    printf '#include "low/low.h"\nint lowValue() { return 1; }\n' >"$dir/$pair/src/low/low.cpp"
    printf '#pragma once\n#include "low/low.h"\nstruct High { int twice() const { return 2 * lowValue(); } };\nint highValue();\n' \
        >"$dir/$pair/src/high/high.h"
    printf '#include "high/high.h"\nint highValue() { return High().twice(); }\n' >"$dir/$pair/src/high/high.cpp"
    local extra=""
    case $pair in
    cyclic_link)
        extra="target_link_libraries(${pair}_low PUBLIC ${pair}_high)"
        ;;
    upward_include)
        printf '#include "high/high.h"\nint lowTwice() { return High().twice(); }\n' >>"$dir/$pair/src/low/low.cpp"
        ;;
    upward_call)
        printf 'int highValue();\nint lowCallsUp() { return highValue(); }\n' >>"$dir/$pair/src/low/low.cpp"
        ;;
    esac
    cat >"$dir/$pair/CMakeLists.txt" <<EOF
add_library(${pair}_low STATIC src/low/low.cpp src/low/low.h)
add_library(${pair}_high STATIC src/high/high.cpp src/high/high.h)
target_include_directories(${pair}_low PUBLIC src)
target_include_directories(${pair}_high PUBLIC src)
target_link_libraries(${pair}_high PUBLIC ${pair}_low)
$extra
kestrava_layers(PLAN \${CMAKE_CURRENT_BINARY_DIR}/layers.plan ROOT src
  LAYER ${pair}_low
  LAYER ${pair}_high ON ${pair}_low)
EOF
}

self_test() {
    local cmake=${CMAKE:-cmake} dir=$work/selftest pairs="clean cyclic_link upward_include upward_call"
    local module
    module=$(dirname "$(dirname "$script")")/cmake/KestravaLayers.cmake
    mkdir -p "$dir"
    cat >"$dir/CMakeLists.txt" <<EOF
cmake_minimum_required(VERSION 3.25)
project(layers_self_test LANGUAGES CXX)
include("$module")
option(NO_CYCLES "Refuse every cyclic dependency" OFF)
set_property(GLOBAL PROPERTY GLOBAL_DEPENDS_NO_CYCLES \${NO_CYCLES})
foreach(pair $pairs)
  add_subdirectory(\${pair})
endforeach()
EOF
    for pair in $pairs; do
        write_pair "$dir" "$pair"
    done
    if ! "$cmake" -S "$dir" -B "$dir/build" >"$work/selftest.log" 2>&1 ||
        ! "$cmake" --build "$dir/build" --parallel 4 >>"$work/selftest.log" 2>&1; then
        cat "$work/selftest.log"
        echo "self-test: the tiny libraries do not build"
        return 2
    fi

    # pair, expected status, a line the output must have, a line it must not
    local failed=0 pair expected must mustnot output status
    while IFS='|' read -r pair expected must mustnot; do
        status=0
        output=$(bash "$script" "$dir/build/$pair/layers.plan" 2>&1) || status=$?
        if [ "$status" -ne "$expected" ] ||
            { [ -n "$must" ] && ! grep -q -E "$must" <<<"$output"; } ||
            { [ -n "$mustnot" ] && grep -q -E "$mustnot" <<<"$output"; }; then
            printf '%s\n' "$output"
            echo "self-test: $pair: expected status $expected${must:+ and a line /$must/}${mustnot:+ and no line /$mustnot/}, got status $status"
            failed=1
        else
            echo "self-test: $pair: status $status, as expected"
        fi
    done <<'EOF'
clean|0||
cyclic_link|1|^link: cyclic_link_low links cyclic_link_high,|
upward_include|1|^include: low/low.cpp:3 \(upward_include_low\) includes high/high.h|^symbols: .* uses symbols
upward_call|1|^symbols: upward_call_low uses symbols .*:$|^(link|include):
EOF
    # The same pairs with GLOBAL_DEPENDS_NO_CYCLES: CMake refuses the cyclic link.
    if "$cmake" -DNO_CYCLES=ON "$dir/build" >"$work/selftest.log" 2>&1 ||
        ! grep -q GLOBAL_DEPENDS_NO_CYCLES "$work/selftest.log"; then
        cat "$work/selftest.log"
        echo "self-test: with GLOBAL_DEPENDS_NO_CYCLES, CMake did not refuse the cyclic link"
        failed=1
    else
        echo "self-test: with GLOBAL_DEPENDS_NO_CYCLES, CMake refuses the cyclic link, as expected"
    fi
    return $failed
}

selftest=false
plan=""
for arg in "$@"; do
    case $arg in
    --self-test) selftest=true ;;
    -*) usage ;;
    *) [ -z "$plan" ] || usage; plan=$arg ;;
    esac
done
[ -n "$plan" ] || usage

status=0
if $selftest; then
    self_test || status=$?
fi
check_plan "$plan" || { s=$?; [ $status -ne 0 ] || status=$s; }
exit $status
