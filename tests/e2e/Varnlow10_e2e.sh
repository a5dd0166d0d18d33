#!/usr/bin/env bash
# Drives the real program under Wine and Xvfb: the main window and its menus, diagnostic mode
# without the library, Check For Errors, the single instance, the log file, and the window
# placement kept from one run to the next.
#   Varnlow10_e2e.sh PATH/Varnlow10.exe PATH/WndProbe.exe
# Runs in the prefix given by WINEPREFIX (the build tree's), with the wineserver already running
# or started by wine. Every wait is bounded; every program started here is killed at the end.
set -uo pipefail
Exe=$1
Probe=$2
Root=$(cd "$(dirname "$0")/../.." && pwd)
: "${WINEPREFIX:?WINEPREFIX must name the test prefix}"
export WINEDEBUG=${WINEDEBUG:--all} WINEDLLOVERRIDES="mscoree,mshtml="
SettingsKey='HKCU\Software\Brindlecote-4BFB2238\Varnlow-4BFB2238'
Work=$(mktemp -d)
Pids=()
XvfbPid=

fail() { echo "FAIL: $*" >&2; exit 1; }
note() { echo "-- $*"; }
cleanup() {
  for P in "${Pids[@]}"; do kill -9 "$P" 2>/dev/null; done
  [ -n "$XvfbPid" ] && kill "$XvfbPid" 2>/dev/null
  rm -rf "$Work"
}
trap cleanup EXIT

# A display: the caller's, or a private Xvfb.
if [ -z "${DISPLAY:-}" ]; then
  for N in $(seq 140 160); do
    [ -e "/tmp/.X11-unix/X$N" ] && continue
    Xvfb ":$N" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XvfbPid=$!
    export DISPLAY=":$N"
    break
  done
  for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
fi
"$Root/scripts/wine-prefix.sh" "$WINEPREFIX"

start_program() {  # start_program LOGFILE [WINEDEBUG]: starts the program in the background
  WINEDEBUG=${2:--all} wine "$Exe" >"$1" 2>&1 &
  LastPid=$!
  Pids+=("$LastPid")
}
# The visible windows titled exactly TITLE (X window ids), one a line.
windows_titled() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
wait_for_window() {  # wait_for_window TITLE SECONDS: prints the first window id
  local End=$((SECONDS + $2)) W
  while [ $SECONDS -lt $End ]; do
    W=$(windows_titled "$1" | head -1)
    [ -n "$W" ] && { echo "$W"; return 0; }
    sleep 0.2
  done
  return 1
}
wait_for_exit() {  # wait_for_exit PID SECONDS
  local End=$((SECONDS + $2))
  while kill -0 "$1" 2>/dev/null; do
    [ $SECONDS -ge $End ] && return 1
    sleep 0.2
  done
}
wait_for_grep() {  # wait_for_grep PATTERN FILE SECONDS
  local End=$((SECONDS + $3))
  until grep -q -- "$1" "$2" 2>/dev/null; do
    [ $SECONDS -ge $End ] && return 1
    sleep 0.2
  done
}
keys() {  # keys WINDOW KEY...: types into the window, one key at a time
  local W=$1; shift
  xdotool windowfocus "$W" 2>/dev/null
  sleep 0.3
  for K in "$@"; do xdotool key "$K"; sleep 0.4; done
}
visible() { xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }
close_box() {  # close_box WINDOW KEY SECONDS: presses KEY in the box until it goes
  local End=$((SECONDS + $3)) T
  # A box that has only just been mapped may not take keys yet: press again until it goes.
  sleep 0.5
  while visible "$1"; do
    [ $SECONDS -ge $End ] && return 1
    keys "$1" "$2"
    T=$((SECONDS + 2))
    while visible "$1" && [ $SECONDS -lt $T ]; do sleep 0.2; done
  done
}
setting() {  # a REG_DWORD setting as a signed decimal, or nothing when absent
  local Hex
  Hex=$(wine reg query "$SettingsKey" /v "$1" 2>/dev/null | tr -d '\r' | awk -v N="$1" '$1 == N && $2 == "REG_DWORD" { print $3 }')
  [ -n "$Hex" ] || return 0
  local V=$((Hex))
  [ $V -ge 2147483648 ] && V=$((V - 4294967296))
  echo $V
}
set_setting() { wine reg add "$SettingsKey" /v "$1" /t REG_DWORD /d "$2" /f >/dev/null 2>&1; }

# The log file's place: the user's local application data, maker's and product's folders.
LocalAppData=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
LogFile="$(winepath -u "$LocalAppData" 2>/dev/null)/Brindlecote_9EBA/Varnlow_9EBA/Varnlow.log"

wine reg delete "$SettingsKey" /f >/dev/null 2>&1

note "first start: the window and its menus"
start_program "$Work/first.log" +menu
First=$LastPid
Main=$(wait_for_window Varnlow 30) || fail "no window titled Varnlow"
[ "$(xdotool getwindowname "$Main")" = "Varnlow" ] || fail "title is not Varnlow"
# Wine keeps menus inside their process: its menu trace says what the menu bar holds.
wait_for_grep 'fType=pop, Text=L"&Options"' "$Work/first.log" 20 || fail "no Options menu was laid out"
Bar=$(grep -o 'calc_menu_bar_size item org=([0-9, ]*) { ID=[^}]*fType=pop, Text=L"[^"]*"' "$Work/first.log" | tail -3 |
      sed 's/.*Text=L"\(.*\)"/\1/' | tr '\n' ' ')
[ "$Bar" = "&File &Options &Help " ] || fail "menu bar is '$Bar'"
for _ in $(seq 50); do [ -f "$LogFile" ] && break; sleep 0.2; done
[ -f "$LogFile" ] || fail "no log file at $LogFile"

note "About box and File Status"
keys "$Main" alt+slash
About=$(wait_for_window "About Varnlow" 20) || fail "Alt+/ showed no About box"
wine "$Probe" windows "About Varnlow" >"$Work/about.txt" 2>/dev/null
grep -q "Varnlow, Version 1.0.3.0" "$Work/about.txt" || fail "About box: $(cat "$Work/about.txt")"
close_box "$About" Return 20 || fail "the About box did not close"
keys "$Main" alt+o f
Status=$(wait_for_window "Varnlow : File Status" 20) || fail "File Status showed no box"
wine "$Probe" windows "Varnlow : File Status" >"$Work/status.txt" 2>/dev/null
grep -q "Using folder : .*Varnlow_9EBA" "$Work/status.txt" || fail "File Status box: $(cat "$Work/status.txt")"
if grep -q "log exists" "$Work/status.txt"; then Key=n; else Key=Return; fi
close_box "$Status" $Key 20 || fail "the File Status box did not close"

note "diagnostic mode without the library, then Check For Errors"
keys "$Main" alt+o e d
kill -0 "$First" 2>/dev/null || fail "the program ended when diagnostic mode was switched on"
[ -n "$(windows_titled Varnlow)" ] || fail "the window went away in diagnostic mode"
[ "$(xdotool getwindowname "$Main")" = "Varnlow" ] || fail "the rebuild did not set the title back"
# In diagnostic mode the title follows the pointer, in device units and in millimetres measured up
# from the client area's bottom edge: a point inside gives no negative millimetres.
# A pointer already resting on the target point makes no move: step between two points.
End=$((SECONDS + 10))
Step=0
until [[ "$(xdotool getwindowname "$Main")" =~ ^Varnlow\ \ \[device\ [0-9]+,\ [0-9]+\]\ \[mm\ [0-9]+,\ [0-9]+\]$ ]]; do
  [ $SECONDS -ge $End ] && fail "diagnostic title is '$(xdotool getwindowname "$Main")'"
  xdotool mousemove --window "$Main" $((200 + Step % 2 * 20)) 150
  Step=$((Step + 1))
  sleep 0.2
done
keys "$Main" alt+d c
Box=$(wait_for_window "Varnlow : Errors" 20) || fail "Check For Errors showed no error box"
wine "$Probe" windows "Varnlow : Errors" >"$Work/errors.txt" 2>/dev/null
grep -q "Diagnostic.dll not found or corrupt" "$Work/errors.txt" || fail "error box: $(cat "$Work/errors.txt")"
close_box "$Box" n 20 || fail "the error box did not close"
wait_for_grep "ERROR Diagnostic.dll not found or corrupt" "$LogFile" 20 || fail "the error did not reach the log file"

note "second start: refused, without a window, and the log kept"
start_program "$Work/second.log"
Second=$LastPid
End=$((SECONDS + 30))
while :; do
  wine "$Probe" windows Varnlow >"$Work/second.txt" 2>/dev/null
  grep -q "Varnlow application is already running" "$Work/second.txt" && break
  [ $SECONDS -ge $End ] && fail "no 'already running' box: $(cat "$Work/second.txt")"
  sleep 0.3
done
[ "$(grep -c '^WINDOW' "$Work/second.txt")" = 2 ] || fail "the second start showed a window: $(cat "$Work/second.txt")"
# The box becomes an X window a little after its text exists.
Refusal=
End=$((SECONDS + 20))
while [ -z "$Refusal" ] && [ $SECONDS -lt $End ]; do
  Refusal=$(windows_titled Varnlow | grep -v -x "$Main" | head -1)
  sleep 0.2
done
[ -n "$Refusal" ] || fail "the 'already running' box never showed on the display"
close_box "$Refusal" Return 20 || fail "the 'already running' box did not close"
wait_for_exit "$Second" 20 || fail "the second start did not end"
grep -q "ERROR Diagnostic.dll not found or corrupt" "$LogFile" || fail "the second start emptied the log file"

note "exit: the placement is kept"
keys "$Main" alt+f x
wait_for_exit "$First" 30 || fail "Exit did not end the program"
for V in WndPlacementLeft WndPlacementRight WndPlacementTop WndPlacementBtm WndScreenLeft WndScreenRight WndScreenTop WndScreenBtm WndMax; do
  [ -n "$(setting $V)" ] || fail "setting $V was not saved"
done
[ "$(setting WndPlacementRight)" -gt "$(setting WndPlacementLeft)" ] || fail "saved placement is empty"

note "next start: the stored placement is restored"
# Larger than the smallest window the program allows (195 x 100 mm), or it would be grown.
for V in WndPlacementLeft WndScreenLeft; do set_setting $V 120; done
for V in WndPlacementTop WndScreenTop; do set_setting $V 90; done
for V in WndPlacementRight WndScreenRight; do set_setting $V 1020; done
for V in WndPlacementBtm WndScreenBtm; do set_setting $V 690; done
set_setting WndMax 0
start_program "$Work/third.log"
Third=$LastPid
Main=$(wait_for_window Varnlow 30) || fail "no window on the third start"
sleep 1
keys "$Main" alt+f x
wait_for_exit "$Third" 30 || fail "Exit did not end the third start"
Got="$(setting WndPlacementLeft) $(setting WndPlacementTop) $(setting WndPlacementRight) $(setting WndPlacementBtm)"
[ "$Got" = "120 90 1020 690" ] || fail "restored placement saved back as '$Got'"
Got="$(setting WndScreenLeft) $(setting WndScreenTop) $(setting WndScreenRight) $(setting WndScreenBtm)"
[ "$Got" = "120 90 1020 690" ] || fail "restored screen rectangle saved back as '$Got'"

echo "PASS"
