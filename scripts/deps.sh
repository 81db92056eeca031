# Sourced by scripts/run and scripts/test: installs what a fresh Debian 12
# machine lacks to build, run and test the program, and nothing when all is there.
TIDELUME_PACKAGES=(
  g++ cmake make pkg-config
  libwxgtk3.2-dev libglew-dev libglu1-mesa-dev libsoil-dev libsdl2-mixer-dev libmpg123-dev
  libftgl-dev libfontconfig-dev zlib1g-dev libjpeg62-turbo-dev libpng-dev fonts-dejavu-core
  googletest libgtest-dev
  xvfb xauth xdotool locales libgl1-mesa-dri
  openbox x11-utils wmctrl procps
  clang libclang-rt-14-dev
)

tidelume_install_missing() {
  local missing=()
  for pkg in "${TIDELUME_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$pkg")
  done
  if [ ${#missing[@]} -eq 0 ]; then
    return 0
  fi
  echo "Installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    sudo=(sudo)
  fi
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq \
    "${missing[@]}"
}

tidelume_build() {
  cmake -S . -B build -DCMAKE_BUILD_TYPE="${TIDELUME_BUILD_TYPE:-Release}" >/dev/null
  cmake --build build -j "$(nproc)"
}

# The same program and tests with AddressSanitizer and UBSan, in build-asan.
# Leak reports are off: the GL driver and the toolkit keep memory until exit.
tidelume_build_asan() {
  export ASAN_OPTIONS=detect_leaks=0
  cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTIDELUME_ASAN=ON >/dev/null
  cmake --build build-asan -j "$(nproc)"
}
