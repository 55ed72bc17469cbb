#!/usr/bin/env bash
# Checks what the X runs rely on in scripts/on-x.sh: the program's exit
# status is the run's; a server that is missing, fails or never answers
# fails the run with a message (never a pass); and a run killed outright
# leaves neither its server nor its program behind.
#
#   scripts/check-on-x.sh
#
# Prints one line per check and exits 1 when any fails.
set -uo pipefail
launcher="$(cd "$(dirname "$0")" && pwd)/on-x.sh"
work="$(mktemp -d "${TMPDIR:-/tmp}/kestrava-check-on-x.XXXXXX")" || exit 2
trap 'rm -rf "$work"' EXIT
faults=0

pass() { echo "ok: $1"; }
fault() {
  echo "FAULT: $1" >&2
  faults=$((faults + 1))
}

# check <name> <status> <text> <command...>: the command ends with <status>
# and prints <text> (a grep pattern; empty: anything).
check() {
  local name="$1" want="$2" text="$3" got
  shift 3
  "$@" >"$work/out" 2>&1
  got=$?
  if [ "$got" -ne "$want" ]; then
    fault "$name: status $got, not $want"
    sed 's/^/  | /' "$work/out" >&2
  elif [ -n "$text" ] && ! grep -q -- "$text" "$work/out"; then
    fault "$name: no \"$text\" in what it printed"
    sed 's/^/  | /' "$work/out" >&2
  else
    pass "$name"
  fi
}

check "the program runs on X and its status is the run's" 3 "" \
  "$BASH" "$launcher" sh -c 'test "$QT_QPA_PLATFORM" = xcb && xdpyinfo >/dev/null && exit 3'

# A folder of the commands on-x.sh uses, with an Xvfb of our own or none.
fake_path() {
  local dir="$work/$1" c
  mkdir -p "$dir"
  for c in mktemp mkfifo setpriv sleep rm mkdir tail xdpyinfo sh; do
    ln -sf "$(command -v "$c")" "$dir/$c"
  done
  echo "$dir"
}
missing="$(fake_path missing)"
failing="$(fake_path failing)"
printf '#!/bin/sh\necho "no screens" >&2\nexit 1\n' >"$failing/Xvfb"
silent="$(fake_path silent)"
printf '#!/bin/sh\nexec sleep 31\n' >"$silent/Xvfb"
chmod +x "$failing/Xvfb" "$silent/Xvfb"

check "no Xvfb fails the run" 1 "Xvfb is not installed" \
  env PATH="$missing" "$BASH" "$launcher" sh -c 'exit 0'
check "an Xvfb that exits fails the run" 1 "exited with status 1 before it was ready" \
  env PATH="$failing" "$BASH" "$launcher" sh -c 'exit 0'
check "an Xvfb that never answers fails the run" 1 "gave no display within 1 s" \
  env PATH="$silent" KESTRAVA_XVFB_TIMEOUT=1 "$BASH" "$launcher" sh -c 'exit 0'
if pgrep -f "^sleep 31$" >/dev/null; then
  fault "the Xvfb that never answered is still running"
fi

# Killed outright (as CTest does when a test passes its timeout): the
# server and the program go with it.
"$BASH" "$launcher" sleep 32 >/dev/null 2>&1 &
run=$!
for ((i = 0; i < 200; i++)); do
  pgrep -P "$run" -f '^sleep 32$' >/dev/null && break
  sleep 0.05
done
children="$(pgrep -P "$run" | tr '\n' ' ')"
if ! pgrep -P "$run" -f '^sleep 32$' >/dev/null || ! pgrep -P "$run" -f '^Xvfb ' >/dev/null; then
  fault "a run did not start its server and program (children: $children)"
  kill -KILL "$run" 2>/dev/null
else
  kill -KILL "$run"
  wait "$run" 2>/dev/null
  left=""
  for ((i = 0; i < 100; i++)); do
    left=""
    for c in $children; do
      kill -0 "$c" 2>/dev/null && left+="$c "
    done
    [ -z "$left" ] && break
    sleep 0.05
  done
  if [ -n "$left" ]; then
    fault "a run killed outright left processes behind: $(ps -o pid=,args= -p "$(echo $left | tr ' ' ',')" | tr '\n' ';')"
    # shellcheck disable=SC2086
    kill -KILL $left 2>/dev/null
  else
    pass "a run killed outright leaves no server and no program"
  fi
fi

[ "$faults" -eq 0 ] || exit 1
