#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks what lands there the way a desktop
# sees it: the programs start and answer --version, the desktop entries and metainfo pass
# their validators, the icons are there, and Mecora's documents are known by their first
# bytes as Mecora's type, which opens with Mecora.
#   tests/install_check.sh <build-dir>
set -euo pipefail
build="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefix="$work/prefix"
share="$prefix/share"
failures=0
fail() { echo "install check: $*" >&2; failures=$((failures + 1)); }

for tool in desktop-file-validate appstreamcli update-mime-database xdg-mime mimetype; do
  command -v "$tool" >/dev/null || { echo "install check: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done

cmake --install "$build" --prefix "$prefix" >/dev/null

for name in Mecora Splinex Cogalloc Tripeg Keybear; do
  program="${name,,}"
  id="org.mechdesignsuite.$name"
  for file in "bin/$program" "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" \
      "share/icons/hicolor/scalable/apps/$id.svg"; do
    [ -f "$prefix/$file" ] || fail "missing $file"
  done
  for size in 16 24 32 48 64 128 256; do
    [ -f "$share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "missing the ${size}px icon of $program"
  done
  desktop-file-validate "$share/applications/$id.desktop" || fail "$id.desktop does not validate"
  version="$("$prefix/bin/$program" --version)" || fail "$program --version failed"
  [[ "$version" =~ ^$program\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "$program --version said: $version"
done
[ -f "$share/doc/mechanical-design-suite/guide.md" ] || fail "missing the user guide"
# Each program finds the installed guide (F1), names it in --help, and speaks English on asking.
guides="$share/doc/mechanical-design-suite"
[ -f "$guides/guide.en.md" ] || fail "missing the English user guide"
[ -f "$guides/images/keybear-en.png" ] || fail "missing the pictures of the English guide"
for program in mecora splinex cogalloc tripeg keybear; do
  "$prefix/bin/$program" --help | grep -qF "$guides/guide.md" || fail "$program --help does not name the installed guide"
done
for program in tripeg keybear; do
  "$prefix/bin/$program" --lang en --help | grep -qF "$guides/guide.en.md" || fail "$program --lang en is not English"
done
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >/dev/null || {
  appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml >&2
  fail "the metainfo does not validate"
}
grep -q '^MimeType=application/x-mecora-document;$' "$share/applications/org.mechdesignsuite.Mecora.desktop" ||
  fail "Mecora's entry does not open its documents"

# A key and a spring document as the installed workbench saves them.
docs="$work/documents"
mkdir -p "$docs"
"$prefix/bin/mecora" --design-key 5000 40 60 1 --power 10 --speed 1000 --save "$docs/key" >/dev/null ||
  fail "mecora --design-key failed"
"$prefix/bin/mecora" --design-spring material=8 F2=300 lambda2=40 --save "$docs/spring" >/dev/null ||
  fail "mecora --design-spring failed"
printf 'KMKey, but as text\n' >"$docs/text"

# The desktop's view: only the installed data, none of the user's.
[ -f "$share/mime/mime.cache" ] || update-mime-database "$share/mime"
export XDG_DATA_DIRS="$share:/usr/share" XDG_DATA_HOME="$work/home/data" XDG_CONFIG_HOME="$work/home/config"
export XDG_CONFIG_DIRS="$work/home/etc" XDG_CURRENT_DESKTOP=
for document in key spring; do
  type="$(xdg-mime query filetype "$docs/$document")"
  [ "$type" = application/x-mecora-document ] || fail "a $document document is $type"
done
type="$(xdg-mime query filetype "$docs/text")"
[ "$type" != application/x-mecora-document ] || fail "a text file is taken for a Mecora document"
handler="$(xdg-mime query default application/x-mecora-document)"
[ "$handler" = org.mechdesignsuite.Mecora.desktop ] || fail "Mecora's documents open with '$handler'"

# A saved spline job is Splinex's, by its extension and by its first line.
printf '# Splinex 花键计算\nformat = splinex-job\nversion = 1\n' >"$docs/spline.splx"
printf 'format = splinex-job\nversion = 1\n' >"$docs/spline-job"
for job in spline.splx spline-job; do
  type="$(xdg-mime query filetype "$docs/$job")"
  [ "$type" = application/x-splinex-job ] || fail "a spline job ($job) is $type"
done
handler="$(xdg-mime query default application/x-splinex-job)"
[ "$handler" = org.mechdesignsuite.Splinex.desktop ] || fail "Splinex's jobs open with '$handler'"

[ "$failures" -eq 0 ] || exit 1
echo "install check: all files in place and recognised"
