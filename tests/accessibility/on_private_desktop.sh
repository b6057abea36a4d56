#!/bin/sh
# Runs a command on a desktop of its own, as a screen reader's user has it: an
# X display (Xvfb), a session bus and, started by the bus when the program asks
# for it, the accessibility bus with its registry (at-spi2-core). Qt's bridge
# to that bus lives in its X11 platform and is switched on as when a screen
# reader runs. Everything started here ends with the command.
set -e
for tool in Xvfb dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
  if ! command -v "$tool" >/dev/null; then
    echo "$tool is not installed: run scripts/setup.sh" >&2
    exit 1
  fi
done

scratch=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

# Xvfb picks a free display itself and writes its number once it takes
# clients: no guessing and no waiting for a lock file.
mkfifo "$scratch/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$scratch/display" \
  2>"$scratch/xvfb.log" &
xvfb=$!
read -r display <"$scratch/display" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi

# libxkbcommon-x11, with which Qt's X11 platform sets up the keyboard, copies
# key names with strndup() from buffers that hold no NUL after them, within
# their bounds; AddressSanitizer's strict_string_checks (the sanitizer run of
# the suite) takes that for an overflow. That one check is off here, the others
# stay on.
if [ -n "$ASAN_OPTIONS" ]; then
  export ASAN_OPTIONS="$ASAN_OPTIONS:strict_string_checks=0"
fi

# The accessibility bus is up before the command starts, as in a desktop
# session, where it starts with the session: asking for its address starts it.
# Not exec'd: the trap stops Xvfb when the command is done.
DISPLAY=":$display" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
  dbus-run-session -- sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus \
    /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null && exec "$@"' sh "$@"
