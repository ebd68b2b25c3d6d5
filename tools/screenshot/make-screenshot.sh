#!/usr/bin/env bash
# Makes docs/editor-screenshot.png: runs the built editor in a virtual X server (Xvfb),
# paints a small scene with real clicks and saves the main window.
#   tools/screenshot/make-screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "$(readlink -f "$0")")/../.." && pwd)"
build="$(readlink -f "${1:-$root/build}")"
mkdir -p "$root/docs"
# A copy of the editor in a folder of its own, so that no settings file beside the build's editor
# changes the picture or is changed by it.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$build/bin/kvo-map-editor" "$scratch/"
QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1024x768x24" \
  "$build/bin/kvo-xshot" "$scratch/kvo-map-editor" "$root/docs/editor-screenshot.png"
echo "wrote $root/docs/editor-screenshot.png"
