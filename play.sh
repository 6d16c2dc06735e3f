#!/usr/bin/env bash
# Installs what is missing, builds FarmDay, starts the local backend on loopback and opens the game.
# Extra arguments go to the game (for example ./play.sh --window 1600x900).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"

server_pid=""
if [[ -x build/farmday-server ]]; then
  data="${XDG_DATA_HOME:-$HOME/.local/share}/farmday-server"
  mkdir -p "$data"
  build/farmday-server --listen 127.0.0.1:8787 --data "$data" &
  server_pid=$!
  trap '[[ -n $server_pid ]] && kill "$server_pid" 2>/dev/null || true' EXIT
  set -- --backend-url http://127.0.0.1:8787 "$@"
fi

# The project's own ad configuration and campaign (made by the build), unless one is given.
if [[ " $* " != *" --ads-config-url "* ]]; then
  set -- --ads-config-url "file://$PWD/build/content/ads/ads-config.json" "$@"
fi

build/farmday "$@"
