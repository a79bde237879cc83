#!/usr/bin/env bash
# Rebuilds the calendar tables birthchart/generated/{solar_terms,new_moons}.inc from astronomy.
# Run it only when the astronomy or the ΔT table changes; the program build never runs it.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
for pkg in liberfa-dev libnova-dev; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || {
        echo "Installing $pkg"
        apt-get install -y -qq "$pkg" >/dev/null
    }
done
cmake -S "$top/tools/calendar" -B "$top/build-caltool" -G Ninja >/dev/null
cmake --build "$top/build-caltool" -j 2
mkdir -p "$top/birthchart/generated"
"$top/build-caltool/nwb_calendar_gen" "$top/birthchart/generated" "$@"
