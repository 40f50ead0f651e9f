#!/usr/bin/env bash
# Rebuilds every clip of the sound table under assets/Sound/ (see README.md).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
command -v sox >/dev/null || { echo "build_audio.sh: sox is missing (Debian sox, libsox-fmt-all)" >&2; exit 1; }
exec python3 "$here/build_audio.py" "$@"
