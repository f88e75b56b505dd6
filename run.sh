#!/usr/bin/env bash
# Installs what is missing, builds, and starts one program of the suite:
#   ./run.sh [mecora|splinex|cogalloc|tripeg|keybear] [arguments...]
set -euo pipefail
SUITE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source "$SUITE_ROOT/scripts/setup.sh"

program="${1:-mecora}"
[ $# -gt 0 ] && shift
case "$program" in
  mecora|splinex|cogalloc|tripeg|keybear) ;;
  *) echo "unknown program: $program (mecora, splinex, cogalloc, tripeg or keybear)" >&2; exit 2 ;;
esac

suite_setup "$SUITE_ROOT/build" >/dev/null
binary="$SUITE_ROOT/build/$program/$program"
[ -x "$binary" ] || { echo "$program is not built yet" >&2; exit 1; }

# Without a display (a server, a CI machine) the window opens on a virtual one.
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a "$binary" "$@"
fi
exec "$binary" "$@"
