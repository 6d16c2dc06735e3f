#!/bin/sh
# Runs a test binary on the current display, or on a private virtual one when there is none.
here=$(dirname "$0")
export LSAN_OPTIONS="suppressions=$here/lsan.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
if [ -n "$DISPLAY" ] || ! command -v xvfb-run >/dev/null 2>&1; then
  exec "$@"
fi
exec xvfb-run -a -s "-screen 0 1280x720x24" "$@"
