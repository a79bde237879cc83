#!/usr/bin/env bash
# Rebuilds the calendar tables birthchart/generated/{solar_terms,new_moons}.inc from astronomy,
# then checks them against Swiss Ephemeris (nwb_calendar_check). Run it only when the astronomy or
# the ΔT table changes; the program build never runs it.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
for pkg in liberfa-dev libnova-dev libswe-dev swe-data; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || {
        echo "Installing $pkg"
        apt-get install -y -qq "$pkg" >/dev/null
    }
done
cmake -S "$top/tools/calendar" -B "$top/build-caltool" -G Ninja >/dev/null
cmake --build "$top/build-caltool" -j 2
mkdir -p "$top/birthchart/generated"
"$top/build-caltool/nwb_calendar_gen" "$top/birthchart/generated" "$@"
if [ "$#" -eq 0 ]; then
    "$top/build-caltool/nwb_calendar_check" "$top/birthchart/generated"
fi
