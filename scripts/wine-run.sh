#!/usr/bin/env bash
# Runs a Windows program under Wine in the given private prefix: wine-run.sh PREFIX PROGRAM ARGS...
set -euo pipefail
Prefix=$1; shift
export WINEPREFIX=$Prefix WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$Prefix/.korrin-ready" ] || "$(dirname "$0")/wine-prefix.sh" "$Prefix"
exec wine "$@"
