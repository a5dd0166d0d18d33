#!/usr/bin/env bash
# Installs, with apt-get, whatever the two builds and their tests need and this machine lacks.
set -euo pipefail
Pkgs=(cmake g++ make googletest libbenchmark-dev g++-mingw-w64-x86-64-posix wine64 wine xvfb xdotool imagemagick x11-utils)
Missing=()
for P in "${Pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$P" 2>/dev/null | grep -q 'install ok installed' || Missing+=("$P")
done
[ ${#Missing[@]} -eq 0 ] && exit 0
echo "Installing: ${Missing[*]}"
Sudo=; [ "$(id -u)" -eq 0 ] || Sudo=sudo
$Sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $Sudo apt-get install -y -qq --no-install-recommends "${Missing[@]}" \
  fonts-liberation2 >/dev/null
