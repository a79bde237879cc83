#!/usr/bin/env bash
# Installs what is missing, builds, and opens the Naming Workbench window.
set -euo pipefail
top="$(cd "$(dirname "$0")" && pwd)"
source "$top/scripts/setup.sh"

if [ -x "$top/build/naming-workbench" ] && [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$top/build/naming-workbench" "$@"
fi
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    echo "No display found, so the window cannot open here. The command-line tool works without one:"
fi
"$top/build/nwb" --help
echo
echo "Example: build/nwb score 王小明"
"$top/build/nwb" score 王小明
