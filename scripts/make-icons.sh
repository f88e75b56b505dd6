#!/usr/bin/env bash
# Renders the programs' icons (data/icons/hicolor/scalable/apps/*.svg, the drawings we keep)
# into the PNG sizes that desktops and the windows' title bars use. Run after changing a
# drawing; the PNGs are kept in the tree so that building needs no SVG renderer.
# Needs rsvg-convert (Debian package librsvg2-bin).
set -euo pipefail
icons="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/data/icons/hicolor"
command -v rsvg-convert >/dev/null || { echo "rsvg-convert is missing: apt-get install librsvg2-bin" >&2; exit 1; }
for svg in "$icons"/scalable/apps/*.svg; do
  for size in 16 24 32 48 64 128 256; do
    mkdir -p "$icons/${size}x${size}/apps"
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$icons/${size}x${size}/apps/$(basename "$svg" .svg).png"
  done
done
