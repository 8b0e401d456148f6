#!/usr/bin/env bash
# CTest's emulator for the Windows test programs: runs one under Wine.
#
#   run_suite.sh <settings file> <program.exe> [arguments...]
#
# Qt Test's own output does not always reach CTest through Wine, so the suite
# writes its result into a file, which is shown afterwards: a failure says
# why. The settings file (written by tests/CMakeLists.txt) names the folders
# of the DLLs and of Qt's plugins. WINEPREFIX comes from the caller
# (scripts/build-windows.sh test).
set -uo pipefail
settings=$1 program=$2
shift 2
# shellcheck source=/dev/null
. "$settings"

export WINEDEBUG=${WINEDEBUG:--all}
# The DLLs the program needs are found beside Qt's and MinGW's, where the
# build took them from.
export WINEPATH="$windows_dll_path"
# Wine keeps the host's QT_* variables from Windows programs (they would
# belong to the host's Qt); it passes WINEQT_* on as QT_*. So the test's own
# settings (the offscreen platform, a scale factor) are handed on that way.
export QT_PLUGIN_PATH="$windows_plugin_path"
while IFS='=' read -r name _; do
    [[ $name == QT_* ]] && export "WINE$name=${!name}"
done < <(env)

result_dir=$(mktemp -d)
trap 'rm -rf "$result_dir"' EXIT
result=$result_dir/result.txt
name=$(basename "$program" .exe)
output=$(wine "$program" -o "$(winepath -w "$result" 2>/dev/null),txt" -o -,txt "$@" 2>&1)
code=$?
if [ -s "$result" ]; then
    tr -d '\r' <"$result"
else
    echo "$name wrote no result (exit code $code); its output under Wine:"
    printf '%s\n' "$output" | tail -n 40
fi
# The suite's own exit code counts its failures; Wine's start errors are >= 128 or negative.
exit "$code"
