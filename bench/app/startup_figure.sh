#!/bin/sh
# The start-up figure: process start to the first frame on screen, the bare SDL2 + GL window and
# the game's main menu side by side in one Xvfb session, with the machine's sound setup and with
# SDL's dummy sound driver. Prints each timer line and the ratio of the medians.
#   bench/app/startup_figure.sh [build dir] [runs]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../../build}" && pwd)
runs=${2:-10}
exec "$here/../../tests/engine/render/with_display.sh" sh -c '
  build=$1; runs=$2
  settings=$(mktemp -d)
  trap "rm -rf \"$settings\"" EXIT
  median() { sed -n "s/.*median \([0-9.]*\) ms.*/\1/p"; }
  for sound in default dummy; do
    if [ "$sound" = dummy ]; then export SDL_AUDIODRIVER=dummy; else unset SDL_AUDIODRIVER; fi
    bare=$("$build/bench/first_frame_timer" --runs "$runs" -- "$build/bench/bare_window")
    game=$(FARMDAY_REPORT_FIRST_FRAME=1 "$build/bench/first_frame_timer" --runs "$runs" -- \
           "$build/farmday" --settings "$settings" 2>/dev/null)
    echo "sound: $sound"
    echo "  $bare"
    echo "  $game"
    echo "$bare $game" | awk -v b="$(echo "$bare" | median)" -v g="$(echo "$game" | median)" \
      "{ printf \"  farmday / bare window (medians): %.2fx\n\", g / b }"
  done
' startup "$build" "$runs"
