#!/usr/bin/env bash
# Makes docs/editor-screenshot.png and docs/playability-overlay.png: runs the built editor in a
# virtual X server (Xvfb), paints a small scene with real clicks and saves the main window; then
# opens docs/playability-level.txt in a window as wide as the map, turns "Verificar
# jogabilidade" on and saves the window again.
#   tools/screenshot/make-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)"
build="$(readlink -f "${1:-$root/build}")"
mkdir -p "$root/docs"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bin/kvo-xshot" "$build/bin/kvo-map-editor" "$root/docs/editor-screenshot.png"
echo "wrote $root/docs/editor-screenshot.png"
# Wide enough for the widened window where the editor centred its designed one.
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 2560x1200x24" \
  "$build/bin/kvo-xshot" --check "$build/bin/kvo-map-editor" \
  "$root/docs/playability-level.txt" "$root/docs/playability-overlay.png"
echo "wrote $root/docs/playability-overlay.png"
