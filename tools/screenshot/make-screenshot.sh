#!/usr/bin/env bash
# Makes docs/editor-screenshot.png and docs/playability-overlay.png: runs the built editor in a
# virtual X server (Xvfb), paints a small scene with real clicks and saves the main window; then
# opens docs/playability-level.txt in a window as wide as the map, turns "Verificar
# jogabilidade" on and saves the window again; last, under openbox, opens docs/whole-level.txt
# whole and makes docs/level-seam.png and docs/level-whole.png.
#   tools/screenshot/make-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)"
build="$(readlink -f "${1:-$root/build}")"
mkdir -p "$root/docs"
# For each picture a copy of the editor in a folder of its own, so that no settings file beside
# the build's editor, nor one the other run left, changes the picture.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/scene" "$scratch/check"
cp "$build/bin/kvo-map-editor" "$scratch/scene/"
cp "$build/bin/kvo-map-editor" "$scratch/check/"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bin/kvo-xshot" "$scratch/scene/kvo-map-editor" "$root/docs/editor-screenshot.png"
echo "wrote $root/docs/editor-screenshot.png"
# Wide enough for the widened window where the editor centred its designed one.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x1200x24" \
  "$build/bin/kvo-xshot" --check "$scratch/check/kvo-map-editor" \
  "$root/docs/playability-level.txt" "$root/docs/playability-overlay.png"
echo "wrote $root/docs/playability-overlay.png"
# The level's pictures show the window's frame and caption: openbox draws them. A copy of the
# editor of its own keeps its settings out of the build folder.
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
cp "$build/bin/kvo-map-editor" "$scratch/"
cp "$root/docs/whole-level.txt" "$scratch/nivel.txt"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1600x700x24" bash -c '
  openbox --sm-disable & wm=$!
  sleep 1
  "$1/bin/kvo-xshot" --level "$2/kvo-map-editor" "$2/nivel.txt" "$3/docs/level-seam.png" \
    "$3/docs/level-whole.png"
  status=$?
  kill $wm
  exit $status' _ "$build" "$scratch" "$root"
echo "wrote $root/docs/level-seam.png and $root/docs/level-whole.png"
