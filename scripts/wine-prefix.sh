#!/usr/bin/env bash
# Makes the private Wine prefix that tests and the run script use (once; later calls return at once).
set -euo pipefail
Prefix=$1
mkdir -p "$(dirname "$Prefix")"
exec 9>"$Prefix.lock"
flock 9
[ -f "$Prefix/.korrin-ready" ] && exit 0
export WINEPREFIX=$Prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot -i >/dev/null 2>&1 || true
# Wine has no Arial, "Microsoft Sans Serif" or "Segoe UI"; without replacements GDI+ finds no
# family by those names and its generic sans-serif family fails too.
for Face in "Arial" "Microsoft Sans Serif" "Segoe UI"; do
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$Face" /t REG_SZ /d "Liberation Sans" /f >/dev/null 2>&1
done
timeout 60 wineserver -w || true  # saves the registry; bounded, as a persistent server never ends
touch "$Prefix/.korrin-ready"
