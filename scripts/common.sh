# Shared by the build and run scripts: build folders, configuring and building the trees.
Root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
Jobs=$(nproc)
Native=$Root/build/native
Tsan=$Root/build/tsan
Win=$Root/build/win
export WINEPREFIX=$Win/wineprefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

build_native() {
  cmake -S "$Root" -B "$Native" -DCMAKE_BUILD_TYPE=Debug -DKORRIN_SANITIZE=address >/dev/null
  cmake --build "$Native" -j "$Jobs"
}
build_tsan() {
  cmake -S "$Root" -B "$Tsan" -DCMAKE_BUILD_TYPE=Debug -DKORRIN_SANITIZE=thread >/dev/null
  cmake --build "$Tsan" -j "$Jobs"
}
build_win() {
  cmake -S "$Root" -B "$Win" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$Root/cmake/mingw-w64-posix.cmake" >/dev/null
  cmake --build "$Win" -j "$Jobs"
}

# A display for Wine's windows: the caller's, or a private Xvfb stopped on exit.
ensure_display() {
  if [ -z "${DISPLAY:-}" ]; then
    local N=$((90 + RANDOM % 100))
    Xvfb ":$N" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    XvfbPid=$!
    export DISPLAY=":$N"
    for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  fi
}
stop_display() { [ -n "${XvfbPid:-}" ] && kill "$XvfbPid" 2>/dev/null; XvfbPid=; }
