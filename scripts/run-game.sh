#!/usr/bin/env bash
# Opens the window when a display is there, otherwise plays headless.
set -euo pipefail
exe=$1; shift
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    exec "$exe" "$@"
fi
echo "no display found: running headless"
exec "$exe" --headless --minutes 1 "$@"
