#!/usr/bin/env bash
# Builds both builds (native under ASan+UBSan and TSan, Windows with MinGW-w64) and runs every
# test: native ones directly, Windows ones under Wine with a private prefix. Ends with the
# summary lines of each ctest run; exits non-zero when anything failed.
set -uo pipefail
. "$(dirname "$0")/common.sh"
"$Root/scripts/deps.sh" || exit 1
set -e
build_native
build_tsan
build_win
set +e

ensure_display
"$Root/scripts/wine-prefix.sh" "$WINEPREFIX"
wineserver -p   # one persistent server: each test program then starts in a fraction of a second
# Start Wine's own services now, away from ctest: started by a test program they would inherit
# its output pipe and ctest would wait for ever for the pipe to close.
wine cmd /c exit >/dev/null 2>&1 </dev/null
trap 'wineserver -k 2>/dev/null; stop_display' EXIT

Logs=$Root/build/logs; mkdir -p "$Logs"
Failed=0
run_ctest() {  # NAME DIR [CTEST ARGS...]; WRAP, when set, is the command ctest runs under
  local Name=$1 Dir=$2; shift 2
  echo "== ctest: $Name"
  (cd "$Dir" && ${WRAP:-} ctest --output-on-failure -j "$Jobs" "$@") 2>&1 | tee "$Logs/$Name.log"
  [ "${PIPESTATUS[0]}" -eq 0 ] || Failed=1
}
run_ctest native "$Native"
# GCC's ThreadSanitizer cannot map its shadow memory with a fully randomised address space.
WRAP="setarch $(uname -m) -R" run_ctest tsan "$Tsan"
# Under load Wine now and then fails to start a program at all (no output, a tenth of a second);
# a test that fails that way gets one more run. The same tests run natively without a second try.
run_ctest windows "$Win" --repeat until-pass:2

echo
echo "== summary"
for Name in native tsan windows; do
  grep -E 'tests passed, [0-9]+ tests failed out of' "$Logs/$Name.log" | tail -1
done
exit $Failed
