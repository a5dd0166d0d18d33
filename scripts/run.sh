#!/usr/bin/env bash
# Builds the Windows program and starts it under Wine (under Xvfb when there is no display).
set -euo pipefail
. "$(dirname "$0")/common.sh"
"$Root/scripts/deps.sh"
build_win
Exe=$Win/Varnlow10.exe
if [ ! -f "$Exe" ]; then
  echo "Built everything; the program Varnlow10.exe does not exist yet."
  exit 0
fi
ensure_display
trap stop_display EXIT
"$Root/scripts/wine-prefix.sh" "$WINEPREFIX"
wine "$Exe"
