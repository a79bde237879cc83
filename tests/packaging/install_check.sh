#!/usr/bin/env bash
# Installs the build into a temporary prefix (or unpacks the .deb built from it) and checks what a
# desktop expects: a valid menu entry and metainfo, the icon, the poem library, and both programs
# starting from there with their data in the user's folder, never beside the installed program.
#
# Usage: install_check.sh BUILD_DIR prefix|deb
set -euo pipefail
build="$1"
mode="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

case "$mode" in
prefix)
    cmake --install "$build" --prefix "$work/root/usr" >/dev/null
    ;;
deb)
    (cd "$work" && cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >/dev/null)
    deb=$(ls "$work"/package/naming-workbench_*.deb)
    depends=$(dpkg-deb -f "$deb" Depends)
    echo "package: $(basename "$deb"), depends: $depends"
    for needed in libqt6widgets6 libsqlite3 fonts-noto-cjk libqt6svg6; do
        [[ "$depends" == *"$needed"* ]] || fail "the package does not depend on $needed"
    done
    dpkg-deb -x "$deb" "$work/root"
    ;;
*) fail "mode is prefix or deb" ;;
esac

usr="$work/root/usr"
app_id=org.namingworkbench.NamingWorkbench
for f in bin/nwb bin/naming-workbench share/applications/$app_id.desktop \
         share/metainfo/$app_id.metainfo.xml share/icons/hicolor/scalable/apps/naming-workbench.svg \
         share/naming-workbench/poems.db; do
    [ -e "$usr/$f" ] || fail "$f is not installed"
done
desktop-file-validate "$usr/share/applications/$app_id.desktop"
appstreamcli validate --no-net --explain "$usr/share/metainfo/$app_id.metainfo.xml" >/dev/null ||
    fail "appstreamcli rejects the metainfo"

# Both programs start from the prefix and keep their data under XDG_DATA_HOME.
export HOME="$work/home" XDG_DATA_HOME="$work/xdg" QT_QPA_PLATFORM=offscreen
unset NWB_DATA_DIR NWB_POEM_LIBRARY
mkdir -p "$HOME"
score=$("$usr/bin/nwb" score 王小明)
[[ "$score" == *王小明* ]] || fail "the installed nwb did not score: $score"
[ -f "$XDG_DATA_HOME/naming-workbench/data/data.dll" ] || fail "no database in the user's data folder"
[ ! -e "$usr/bin/data" ] || fail "the installed program wrote beside itself"
# The installed nwb finds the poem library that came with it.
found=$("$usr/bin/nwb" poems search 静夜思) || fail "the installed nwb cannot search the poem library"
[[ "$found" == *李白* ]] || fail "the installed poem library did not find 静夜思: $found"
shown=$(timeout 60 "$usr/bin/naming-workbench" --startup-report)
[[ "$shown" == "main window shown after"* ]] || fail "the installed window did not start: $shown"
echo "installed programs start ($mode)"
