#!/usr/bin/env bash
# Remakes the pictures of docs/guide.md (docs/images/) with the programs' own --grab, from
# the build in build/ (./test.sh or ./run.sh makes it). Run after a window changes.
#   scripts/make-screenshots.sh [build-dir]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
images="$root/docs/images"
mkdir -p "$images"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The workbench with the documents of the guide's worked examples.
"$build/mecora/mecora" --design-key 5000 40 60 1 --power 10 --speed 1000 --save "$work/key" >/dev/null
"$build/mecora/mecora" --design-spring material=8 F2=300 lambda2=40 --save "$work/spring" >/dev/null
"$build/mecora/mecora" --grab "$images/mecora.png" "$work/key"
"$build/mecora/mecora" --grab "$images/mecora-spring.png" "$work/spring"

# Steps of the key and spring wizards, as their own tests leave them (run the tests first).
wizard="$build/screenshots/KeyWizardRoad_AFlatKeyFromTheInputToTheReportInTheView_Dialog142.png"
if [ -f "$wizard" ]; then cp "$wizard" "$images/mecora-key-wizard.png"; fi
tuning="$build/screenshots/mecora_Dialog148_changed.png"
if [ -f "$tuning" ]; then cp "$tuning" "$images/mecora-spring-wizard.png"; fi
search="$build/screenshots/mecora_SpringSearchDialog_margin.png"
if [ -f "$search" ]; then cp "$search" "$images/mecora-spring-search.png"; fi

"$build/splinex/splinex" --grab "$images/splinex.png"
"$build/splinex/splinex" --grab "$images/splinex-parameters.png" shaft
"$build/splinex/splinex" --grab "$images/splinex-result.png" shaft 20 2 30 5 h 30
"$build/cogalloc/cogalloc" --grab "$images/cogalloc.png"
"$build/tripeg/tripeg" --grab "$images/tripeg.png"
"$build/keybear/keybear" --grab "$images/keybear.png"

# The English guide's pictures.
"$build/tripeg/tripeg" --lang en --grab "$images/tripeg-en.png"
"$build/keybear/keybear" --lang en --grab "$images/keybear-en.png"
"$build/splinex/splinex" --lang en --grab "$images/splinex-en.png"
"$build/splinex/splinex" --lang en --grab "$images/splinex-parameters-en.png" shaft
"$build/splinex/splinex" --lang en --grab "$images/splinex-result-en.png" shaft 20 2 30 5 h 30
"$build/mecora/mecora" --lang en --grab "$images/mecora-en.png" "$work/key"
"$build/mecora/mecora" --lang en --grab "$images/mecora-spring-en.png" "$work/spring"
for picture in cogalloc_results_en:cogalloc-en \
               mecora_Dialog142_en_flat:mecora-key-wizard-en mecora_Dialog148_en:mecora-spring-wizard-en \
               mecora_SpringSearchDialog_margin_en:mecora-spring-search-en; do
  shot="$build/screenshots/${picture%%:*}.png"
  if [ -f "$shot" ]; then cp "$shot" "$images/${picture#*:}.png"; fi
done
echo "pictures remade in $images"
