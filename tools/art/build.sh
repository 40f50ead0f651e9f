#!/usr/bin/env bash
# Rebuilds the game's pictures under assets/ from the icon sets (see README.md).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# "build.sh ui" redraws only the UI kit, which needs Pillow alone.
if [[ "${1:-}" != ui ]]; then
    for tool in rsvg-convert npm; do
        command -v "$tool" >/dev/null || { echo "build.sh: $tool is missing (see tools/art/README.md)" >&2; exit 1; }
    done
    if [[ ! -f "$here/node_modules/@iconify-json/fluent-emoji-flat/icons.json" ||
          ! -f "$here/node_modules/@iconify-json/game-icons/icons.json" ]]; then
        (cd "$here" && npm install --no-audit --no-fund --no-save)
    fi
fi
# Pillow comes from Debian's python3-pil, which only the system interpreter sees.
python=python3
if ! "$python" -c "import PIL" 2>/dev/null && [[ -x /usr/bin/python3 ]]; then python=/usr/bin/python3; fi
exec "$python" "$here/build_art.py" "$@"
