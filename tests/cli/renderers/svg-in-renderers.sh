#!/usr/bin/env bash
# Draws orvex-cli's SVG export of a few scenes in two SVG renderers, a web browser (chromium,
# headless) and librsvg (rsvg-convert), and compares each rendering with orvex-cli's PNG of the
# same scene: shapes on the PNG's pixels, every label's text inside its box, where the PNG has it.
#
#   svg-in-renderers.sh ORVEX_CLI CHECKER FOLDER
#
# The pictures, and a difference picture for each rendering that disagrees, stay in FOLDER.
# Exit status 77 (skipped) when a renderer is not installed; scripts/install-deps.sh installs both.
set -euo pipefail
cli=$1
check=$2
folder=$3

missing=()
command -v chromium >/dev/null || missing+=("chromium")
command -v rsvg-convert >/dev/null || missing+=("rsvg-convert (librsvg2-bin)")
if [[ ${#missing[@]} -gt 0 ]]; then
  list=$(printf ', %s' "${missing[@]}")
  echo "SKIPPED: not installed: ${list:2} (scripts/install-deps.sh installs them)"
  exit 77
fi

rm -rf "$folder"
mkdir -p "$folder"
# Each scene: a name, then the arguments of orvex-cli render after the file.
scenes=(
  "render|sin(x)*cos(y)|--tilt -60 --turn 30 --color-sign"
  "wireframe|sin(x)*cos(y)|--mode scale --tilt -60 --turn 30 --size 640x480"
  "preset-xy|x*y|--mode center --view xy"
)

# orvex-cli's two pictures of every scene.
for scene in "${scenes[@]}"; do
  IFS='|' read -r name equation options <<<"$scene"
  read -ra args <<<"$options"
  "$cli" render "$equation" -o "$folder/$name.png" "${args[@]}"
  "$cli" render "$equation" -o "$folder/$name.svg" "${args[@]}"
done

# The size of an SVG picture, "W H", from its root element.
svg_size() {
  sed -n '1s/.* width="\([0-9]*\)" height="\([0-9]*\)".*/\1 \2/p' "$1"
}

# One browser page holds all pictures, one below the other at their own size, so that one
# start of the browser (seconds) serves every scene.
page=$folder/page.html
page_width=0
page_height=0
declare -A top
{
  echo '<!DOCTYPE html><html><body style="margin:0; overflow:hidden">'
  for scene in "${scenes[@]}"; do
    name=${scene%%|*}
    read -r w h <<<"$(svg_size "$folder/$name.svg")"
    top[$name]=$page_height
    echo "<img src=\"$name.svg\" width=\"$w\" height=\"$h\" style=\"position:absolute; left:0; top:${page_height}px\">"
    page_height=$((page_height + h))
    if ((w > page_width)); then page_width=$w; fi
  done
  echo '</body></html>'
} >"$page"

# A fresh profile and home, so nothing of an earlier run or of the user's browser takes part;
# one device pixel per CSS pixel, so the screenshot is the pictures' own size.
HOME=$folder/home timeout 120 chromium --headless --no-sandbox --disable-gpu \
  --disable-background-networking --disable-component-update --disable-sync --no-first-run \
  --user-data-dir="$folder/profile" --force-device-scale-factor=1 --hide-scrollbars \
  --window-size="$page_width,$page_height" --screenshot="$folder/page.chromium.png" \
  "file://$(realpath "$page")" >"$folder/chromium.log" 2>&1 ||
  { echo "chromium failed:" >&2; cat "$folder/chromium.log" >&2; exit 1; }

failed=0
for scene in "${scenes[@]}"; do
  name=${scene%%|*}
  rsvg-convert "$folder/$name.svg" -o "$folder/$name.rsvg.png"
  "$check" "$name in rsvg-convert" "$folder/$name.svg" "$folder/$name.png" \
    "$folder/$name.rsvg.png" --diff "$folder/$name.rsvg.diff.png" || failed=1
  read -r w h <<<"$(svg_size "$folder/$name.svg")"
  "$check" "$name in chromium" "$folder/$name.svg" "$folder/$name.png" \
    "$folder/page.chromium.png" --in-page "${page_width}x${page_height}+0+${top[$name]}" \
    --diff "$folder/$name.chromium.diff.png" || failed=1
done

# The check must catch what it is here for: text placed by the top of its box through
# dominant-baseline, which librsvg ignores and so draws a good part of a line too high.
top_anchored=$folder/top-anchored.svg
sed -E 's/(<g><rect x="-?[0-9]+" y="(-?[0-9]+)"[^>]*\/><text x="-?[0-9]+" y=")-?[0-9]+"/\1\2" dominant-baseline="text-before-edge"/' \
  "$folder/wireframe.svg" >"$top_anchored"
rsvg-convert "$top_anchored" -o "$folder/top-anchored.rsvg.png"
status=0
"$check" "top-anchored labels in rsvg-convert" "$top_anchored" "$folder/wireframe.png" \
  "$folder/top-anchored.rsvg.png" >"$folder/top-anchored.log" || status=$?
if [[ $status -eq 1 ]]; then
  echo "top-anchored labels in rsvg-convert: refused, as they must be"
else
  echo "top-anchored labels in rsvg-convert: the check gave $status, expected 1:" >&2
  cat "$folder/top-anchored.log" >&2
  failed=1
fi

rm -rf "$folder/profile" "$folder/home"
exit $failed
