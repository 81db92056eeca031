#!/usr/bin/env bash
# Runs the unit and GL suites of BUILD_DIR (default build) with a CPU clock
# that jumps 20 ms at every reading (tests/jumping_clock.c): a test whose
# outcome hangs on the CPU time its code gets fails here every time. With
# JUMPING_CLOCK_WALL=1 the wall clocks jump too. Further arguments go to
# ctest (e.g. -j4, -R name). Under Xvfb when there is no display. In an
# AddressSanitizer build the sanitizer's runtime comes after the clock, its
# interceptor passing the readings on to it.
set -euo pipefail
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 ${TIDELUME_TEST_SCREEN:-1280x800}x24" "$0" "$@"
fi
build=$(cd "${1:-build}" && pwd)
shift || true
shim=$build/libtidelume_jumping_clock.so
check=$build/tidelume_jumping_clock_check
[ -f "$shim" ] && [ -x "$check" ] || { echo "build $build first (no $shim or $check)" >&2; exit 2; }

if ldd "$build/tidelume_unit_tests" 2>/dev/null | grep -q libasan; then
  export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0
fi

# The clock must reach the readings, or every test here passes for nothing.
LD_PRELOAD=$shim "$check" || { echo "the jumping clock does not reach the readings" >&2; exit 2; }

# With the wall clocks jumping, a toolkit timer is due at every look, and a
# test that lets the toolkit run until it is idle may never see it idle:
# such a test is cut off, and reported, after two minutes.
limit=()
[ "${JUMPING_CLOCK_WALL:-}" != 1 ] || limit=(--timeout 120)
LD_PRELOAD=$shim JUMPING_CLOCK_EXCEPT=ctest \
  ctest --test-dir "$build" -L "unit|gl" --output-on-failure "${limit[@]}" "$@"
