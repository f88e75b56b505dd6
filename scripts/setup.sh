# Sourced by run.sh and test.sh: installs the Debian packages the suite needs when some are
# missing, then configures (once) and builds the given build folder with the given options.
#   suite_setup <build-dir> [cmake options...]
# With SUITE_BUILD_TARGETS set (a list separated by spaces), only those targets are built.

SUITE_PACKAGES=(
  cmake ninja-build g++ clang-format ccache lld python3 libpng-dev
  qt6-base-dev qt6-qpa-plugins qt6-translations-l10n
  qt6-charts-dev qt6-svg-dev qt6-tools-dev qt6-l10n-tools libdime-dev
  libqt6opengl6-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth fonts-noto-cjk fonts-wqy-microhei
  desktop-file-utils appstream shared-mime-info xdg-utils libfile-mimeinfo-perl
  python3-ezdxf python3-pytest
)

# Only for ./test.sh --fuzz: libFuzzer comes with clang.
SUITE_FUZZ_PACKAGES=(clang libfuzzer-14-dev)

suite_install_missing() {
  local missing=() p
  for p in "${SUITE_PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq &&
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# The compiler cache is shared by every clone on this machine: paths under the source folder
# are hashed relative to it, so a fresh clone elsewhere finds what another clone compiled.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$SUITE_ROOT}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-8G}"

# True when <build-dir> is configured and its cache holds every -DNAME=VALUE given.
suite_configured() {
  local build="$1" option name value
  shift
  [ -f "$build/build.ninja" ] || return 1
  declare -A wanted=()
  for option in "$@"; do
    [[ "$option" == -D*=* ]] || continue
    option="${option#-D}"
    wanted["${option%%=*}"]="${option#*=}"
  done
  for name in "${!wanted[@]}"; do
    value="$(sed -n "s/^${name}:[A-Z]*=//p" "$build/CMakeCache.txt")"
    [ "$value" = "${wanted[$name]}" ] || return 1
  done
}

suite_setup() {
  local build="$1"
  shift
  suite_install_missing || { echo "could not install the packages the suite needs" >&2; return 1; }
  # Our own builds treat warnings as errors (a plain CMake build does not). Line tables only
  # (-g1): backtraces and profiles keep their file and line, and the compile takes about a
  # quarter less time than with full debug information. A build folder configured by hand
  # with other options is configured again; later options win over these defaults.
  local options=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"
                 -DSUITE_WERROR=ON "$@")
  if ! suite_configured "$build" "${options[@]}"; then
    cmake -S "$SUITE_ROOT" -B "$build" "${options[@]}" || return 1
  fi
  # shellcheck disable=SC2086 # the targets are words
  cmake --build "$build" ${SUITE_BUILD_TARGETS:+--target $SUITE_BUILD_TARGETS} || return 1
}
