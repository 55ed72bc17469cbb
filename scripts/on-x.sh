#!/usr/bin/env bash
# Runs one test program on the X platform (Qt's xcb) against a virtual X
# server (Xvfb) of its own, as CTest's X runs do:
#
#   scripts/on-x.sh [--desktop x|gnome|kde] program [arguments...]
#
# The desktop decides which key scheme and platform theme Qt picks on X:
# "x" (the default) is a plain X session with no desktop named, "gnome" a
# GNOME session and "kde" a Plasma session, each told to Qt by the variables
# that such a session sets. The program sees nothing of the machine's own
# desktop: it gets an empty home, empty XDG config, data and cache folders
# and a runtime folder of its own, no session bus, no session manager, no
# input method and none of Qt's style or scaling overrides, so every machine
# runs it alike.
#
# The server takes the first free display (-displayfd: no race with other
# runs over display numbers). Once it accepts a connection the program runs
# with QT_QPA_PLATFORM=xcb and DISPLAY set, and its exit status is this
# script's. The server is always stopped: at the end, when this script is
# interrupted (CTest's timeout), and, should this script be killed outright,
# by the kernel (parent-death signal), which also ends the program then.
# When the server cannot start (Xvfb missing, failing or too slow, within
# KESTRAVA_XVFB_TIMEOUT seconds, 30 by default) the run fails with a message
# that says so: an X test never passes or skips without having run on X.
set -uo pipefail

me="on-x.sh"
fail() {
  echo "$me: FAIL: $*" >&2
  exit 1
}

desktop=x
case "${1:-}" in
  --desktop) desktop="${2:-}"; shift 2 || fail "--desktop needs a value" ;;
  --desktop=*) desktop="${1#--desktop=}"; shift ;;
esac
case "$desktop" in
  x|gnome|kde) ;;
  *) fail "unknown desktop '$desktop' (x, gnome or kde)" ;;
esac
[ $# -ge 1 ] || fail "usage: $me [--desktop x|gnome|kde] program [arguments...]"

command -v Xvfb >/dev/null || fail "Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it): cannot run on X"
command -v xdpyinfo >/dev/null || fail "xdpyinfo is not installed (Debian package x11-utils; scripts/setup.sh installs it): cannot check that the X server is up"

# Children get a signal when this shell dies, even by SIGKILL, so that
# neither the server nor the program outlives the run. setpriv comes with
# util-linux, which every Debian system has.
orphan_guard=()
if command -v setpriv >/dev/null; then
  orphan_guard=(setpriv --pdeathsig TERM)
fi

# The run's folder is named for this shell's process id. A run killed
# outright (CTest kills a test that passes its timeout) cannot remove its
# own, so each run removes those of runs that are gone.
tmp="${TMPDIR:-/tmp}"
for old in "$tmp"/kestrava-x.*.*; do
  pid="${old#"$tmp"/kestrava-x.}"
  pid="${pid%%.*}"
  [ -d "$old" ] && [[ "$pid" =~ ^[0-9]+$ ]] && ! kill -0 "$pid" 2>/dev/null && rm -rf "$old"
done
work="$(mktemp -d "$tmp/kestrava-x.$$.XXXXXX")" || fail "cannot make a temporary folder"
server=""
program=""

stop() {
  local pid="$1" i
  kill -TERM "$pid" 2>/dev/null || return 0
  for ((i = 0; i < 250; i++)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.02
  done
  kill -KILL "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
}
cleanup() {
  [ -n "$program" ] && stop "$program"
  [ -n "$server" ] && stop "$server"
  rm -rf "$work"
}
trap cleanup EXIT
trap 'echo "$me: interrupted" >&2; exit 143' TERM
trap 'echo "$me: interrupted" >&2; exit 130' INT
trap 'echo "$me: interrupted" >&2; exit 129' HUP

# The server writes its display number to fd 3, a pipe that this shell keeps
# open at both ends, so that opening it waits for nobody.
mkfifo "$work/displayfd" || fail "cannot make a pipe in $work"
exec 3<>"$work/displayfd"
"${orphan_guard[@]}" Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset \
  >"$work/xvfb.log" 2>&1 </dev/null &
server=$!

server_log() {
  if [ -s "$work/xvfb.log" ]; then
    echo "--- Xvfb said:" >&2
    tail -n 20 "$work/xvfb.log" >&2
  fi
}
timeout="${KESTRAVA_XVFB_TIMEOUT:-30}"
deadline=$((SECONDS + timeout + 1))  # SECONDS counts whole seconds
display=""
# A read that times out loses what it had read of the line, so only read
# once the pipe has data: the server writes its line at once.
until read -r -t 0 -u 3 && read -r -u 3 display; do
  if ! kill -0 "$server" 2>/dev/null; then
    wait "$server"
    status=$?
    server=""
    server_log
    fail "the X server (Xvfb) exited with status $status before it was ready: cannot run on X"
  fi
  if ((SECONDS >= deadline)); then
    server_log
    fail "the X server (Xvfb) gave no display within ${timeout} s: cannot run on X"
  fi
  sleep 0.02
done
[[ "$display" =~ ^[0-9]+$ ]] || fail "the X server (Xvfb) gave '$display' for its display: cannot run on X"
exec 3<&-

# Xvfb names its display once it listens; a real connection shows that it
# also answers.
until xdpyinfo -display ":$display" >/dev/null 2>&1; do
  if ! kill -0 "$server" 2>/dev/null || ((SECONDS >= deadline)); then
    server_log
    fail "the X server (Xvfb) on display :$display accepts no connection: cannot run on X"
  fi
  sleep 0.1
done

# Nothing of the machine's desktop session reaches the program.
unset SESSION_MANAGER WAYLAND_DISPLAY XAUTHORITY \
  XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION GNOME_DESKTOP_SESSION_ID \
  KDE_FULL_SESSION KDE_SESSION_VERSION KDE_SESSION_UID \
  QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS \
  QT_AUTO_SCREEN_SCALE_FACTOR QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI QT_IM_MODULE \
  QT_ACCESSIBILITY QT_LINUX_ACCESSIBILITY_ALWAYS_ON QT_XCB_GL_INTEGRATION \
  XMODIFIERS GTK_IM_MODULE GTK_THEME GTK2_RC_FILES XCURSOR_THEME XCURSOR_SIZE
{ mkdir -p "$work/home/.config" "$work/home/.local/share" "$work/home/.cache" &&
    mkdir -m 700 "$work/runtime"; } || fail "cannot make the program's folders in $work"
export HOME="$work/home"
export XDG_CONFIG_HOME="$work/home/.config"
export XDG_DATA_HOME="$work/home/.local/share"
export XDG_CACHE_HOME="$work/home/.cache"
export XDG_RUNTIME_DIR="$work/runtime"
export XDG_SESSION_TYPE=x11
# No session bus: an address where none listens. With no address at all,
# D-Bus would try to start a bus for the display (dbus-launch, where
# installed: a daemon that outlives the run; where not, libdbus leaks the
# buffer of that failed attempt, which fails the sanitizer build).
export DBUS_SESSION_BUS_ADDRESS="unix:path=$XDG_RUNTIME_DIR/bus"
# GTK's accessibility bridge (loaded with GNOME's platform theme) has no
# accessibility bus to talk to here, and leaks two strings when it finds none.
export NO_AT_BRIDGE=1
export DISPLAY=":$display"
export QT_QPA_PLATFORM=xcb
case "$desktop" in
  gnome)
    export XDG_CURRENT_DESKTOP=GNOME
    ;;
  kde)
    # Plasma 5 sets both; Qt takes the desktop for KDE only with the
    # session's version.
    export XDG_CURRENT_DESKTOP=KDE
    export KDE_SESSION_VERSION=5
    ;;
esac

# In the background, so that a signal (CTest's timeout) is handled at once.
"${orphan_guard[@]}" "$@" &
program=$!
wait "$program"
status=$?
program=""
if ((status > 128)); then
  echo "$me: the program ended on signal $((status - 128))" >&2
fi
exit "$status"
