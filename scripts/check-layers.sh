#!/usr/bin/env bash
# Checks on built static libraries that none of them calls up its layers.
#
#   scripts/check-layers.sh --check LIBRARY [BELOW...] [--check LIBRARY [BELOW...]]... [--others LIBRARY...]
#
# Each --check names a library's file and the files of the libraries it
# links (directly or through them). The libraries above it or beside it are
# all the other files named: those of the other --check groups and those
# after --others. A symbol that LIBRARY uses but leaves undefined, that one
# of the libraries above it defines and that neither LIBRARY nor any library
# below it defines is a call up a layer: it links only where a library above
# happens to be on the same command line. Inline functions and template
# instances, which every library that uses them defines, pass.
#
# Prints one line for each library checked and, for a library that calls up,
# each such symbol with the libraries that define it; exits 1 when there is
# any. NM names the nm to use (nm by default).
set -euo pipefail
export LC_ALL=C

nm_tool=${NM:-nm}
usage() {
    echo "usage: $0 --check LIBRARY [BELOW...] [--check LIBRARY [BELOW...]]... [--others LIBRARY...]" >&2
    exit 2
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The arguments as lines of a plan: "check<TAB>library<TAB>below..." for
# each --check, "other<TAB>library" for each library after --others.
files=()
declare -A named
line=""
others=false
flush() {
    if [ -n "$line" ]; then
        printf '%s\n' "$line" >>"$work/plan"
    fi
    line=""
}
: >"$work/plan"
for arg in "$@"; do
    case $arg in
    --check)
        flush
        others=false
        line=check
        ;;
    --others)
        flush
        others=true
        ;;
    *)
        if $others; then
            printf 'other\t%s\n' "$arg" >>"$work/plan"
        elif [ -z "$line" ]; then
            usage
        else
            line+=$'\t'"$arg"
        fi
        if [ -z "${named[$arg]:-}" ]; then
            named[$arg]=1
            files+=("$arg")
        fi
        ;;
    esac
done
flush
grep -q '^check	[^	]' "$work/plan" || usage

# The symbols of every library, from one run of nm for what they define and
# one for what they use without defining. The POSIX output has one symbol a
# line ("name type [value size]") after a line "archive[member]:" for each
# member of an archive.
{
    "$nm_tool" --defined-only --format=posix "${files[@]}"
    echo "--undefined--"
    "$nm_tool" --undefined-only --format=posix "${files[@]}"
} >"$work/symbols"

check() {
    awk '
        function base(path) { sub(/.*\//, "", path); return path }
        FNR == NR {
            n = split($0, part, "\t")
            if (part[1] == "check") {
                checks++
                library[checks] = part[2]
                for (i = 3; i <= n; i++)
                    below[checks, part[i]] = 1
            }
            if (!(part[2] in known)) {
                known[part[2]] = 1
                count++
                file[count] = part[2]
            }
            for (i = 3; i <= n; i++)
                if (!(part[i] in known)) {
                    known[part[i]] = 1
                    count++
                    file[count] = part[i]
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
            for (c = 1; c <= checks; c++) {
                lib = library[c]
                m = split(substr(uses[lib], 2), symbol, "\n")
                nbelow = 0
                for (f = 1; f <= count; f++)
                    if ((c, file[f]) in below)
                        nbelow++
                report = ""
                for (s = 1; s <= m; s++) {
                    sym = symbol[s]
                    if ((lib, sym) in defined)
                        continue
                    own = 0
                    owners = ""
                    for (f = 1; f <= count; f++) {
                        if (!((file[f], sym) in defined))
                            continue
                        if ((c, file[f]) in below)
                            own = 1
                        else if (file[f] != lib)
                            owners = owners " " base(file[f])
                    }
                    if (!own && owners != "")
                        report = report "\n  " sym "   (defined in" owners ")"
                }
                if (report == "") {
                    printf "%s: none of its %d undefined symbols is defined only above it " \
                           "(%d libraries below, %d above or beside)\n", base(lib), m, nbelow, count - nbelow - 1
                } else {
                    failed = 1
                    printf "%s uses symbols that only libraries above it define:%s\n", base(lib), report
                }
            }
            exit failed
        }
    ' "$work/plan" "$work/symbols"
}

if command -v c++filt >/dev/null; then
    check | c++filt
else
    check
fi
