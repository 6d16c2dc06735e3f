#!/bin/sh
# Remakes the README's screenshots of the front end: the game in a window under Xvfb, driven to
# the main menu, level selection and the loading screen, at 1280x720 and 800x480.
#   docs/screenshots/make.sh [build dir]
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../../build}
for size in 1280x720 800x480; do
  settings=$(mktemp -d)
  "$here/../../tests/engine/render/with_display.sh" "$build/farmday" --drive --window "$size" \
    --settings "$settings" --pref 'GameData={"PlayerName":"Ann","SetPlayerName":true,"LevelCompleted":4}' \
    >/dev/null 2>&1 <<COMMANDS
{"cmd":"advance","seconds":1.5}
{"cmd":"screenshot","path":"$here/menu-$size.png"}
{"cmd":"click","name":"PlayBtn"}
{"cmd":"until","scene":"LevelSelection","seconds":5}
{"cmd":"advance","seconds":0.5}
{"cmd":"screenshot","path":"$here/level-selection-$size.png"}
{"cmd":"click","name":"LevelBtn2"}
{"cmd":"until","scene":"Loading","seconds":5}
{"cmd":"advance","seconds":1.0}
{"cmd":"frames","count":2}
{"cmd":"screenshot","path":"$here/loading-$size.png"}
{"cmd":"quit"}
COMMANDS
  rm -rf "$settings"
done
