#!/usr/bin/env bash
# Installs what is missing, builds FarmDay, starts the local backend on loopback and opens the game.
# Extra arguments go to the game (for example ./play.sh --window 1600x900).
set -euo pipefail
cd "$(dirname "$0")"

./scripts/install-deps
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"

# The backend: farmday-server on a free loopback port, its SQLite store in the user's data folder.
data="${XDG_DATA_HOME:-$HOME/.local/share}/farmday-server"
mkdir -p "$data"
announce="$data/listening.txt"
: >"$announce"
build/farmday-server --data "$data" --port 0 >"$announce" 2>>"$data/server.log" &
server_pid=$!
stop_server() {
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
}
trap stop_server EXIT

url=""
for _ in $(seq 200); do
  line=$(head -n 1 "$announce")
  if [[ $line == "farmday-server listening on "* ]]; then
    url=${line#farmday-server listening on }
    break
  fi
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.05
done
if [[ -n $url ]]; then
  set -- --backend-url "$url" "$@"
else
  echo "play.sh: farmday-server did not start (see $data/server.log); playing offline" >&2
  set -- --offline "$@"
fi

# The project's own ad configuration and campaign (made by the build), unless one is given:
# served by the backend from its data folder, or read from the build when playing offline. The
# document is written anew each run because it names the picture by this run's port.
if [[ " $* " != *" --ads-config-url "* ]]; then
  if [[ -n $url ]]; then
    sed "s|@FARMDAY_CAMPAIGN_PICTURE_URL@|$url/v1/ads/campaign-picture|" \
      content/ads/ads-config.json.in >"$data/ads-config.json"
    [[ -e $data/campaign.png ]] || cp build/content/ads/campaign.png "$data/campaign.png"
    set -- --ads-config-url "$url/v1/ads/config" "$@"
  else
    set -- --ads-config-url "file://$PWD/build/content/ads/ads-config.json" "$@"
  fi
fi

build/farmday "$@"
