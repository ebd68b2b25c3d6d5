#!/usr/bin/env bash
# check-package.sh DEB
# Checks the Debian package as Debian's own tools do: lintian (no error and no warning that is not
# overridden with its reason), appstreamcli and desktop-file-validate on the files as installed;
# then that every file is where Debian looks for it and the relations hold what no program shows.
set -euo pipefail
deb=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

echo "== lintian $(basename "$deb")"
lintian --fail-on error,warning --display-info --show-overrides "$deb" || fail "lintian"

dpkg-deb -x "$deb" "$root"
share=$root/usr/share
echo "== appstreamcli validate --no-net"
appstreamcli validate --no-net "$share/metainfo/org.example.KvoMapEditor.metainfo.xml" ||
  fail "appstreamcli"
echo "== desktop-file-validate"
verdict=$(desktop-file-validate "$share/applications/org.example.KvoMapEditor.desktop" 2>&1) &&
  [ -z "$verdict" ] || fail "desktop-file-validate: $verdict"
echo "${verdict:-passed}"

for file in usr/bin/kvo-map-editor usr/bin/kvo-map \
  usr/share/applications/org.example.KvoMapEditor.desktop \
  usr/share/mime/packages/org.example.KvoMapEditor.xml \
  usr/share/metainfo/org.example.KvoMapEditor.metainfo.xml \
  usr/share/icons/hicolor/{16x16,24x24,32x32,48x48,64x64,128x128,256x256}/apps/kvo-map-editor.png \
  usr/share/man/man1/kvo-map-editor.1.gz usr/share/man/man1/kvo-map.1.gz \
  usr/share/bash-completion/completions/kvo-map \
  usr/share/doc/kvo-map-editor/copyright usr/share/doc/kvo-map-editor/changelog.gz; do
  [ -f "$root/$file" ] || fail "no /$file in the package"
done
grep -qxF 'Exec="/usr/bin/kvo-map-editor" %f' "$share/applications/org.example.KvoMapEditor.desktop" ||
  fail "the menu entry does not start /usr/bin/kvo-map-editor"

depends=$(dpkg-deb -f "$deb" Depends) recommends=$(dpkg-deb -f "$deb" Recommends)
echo "== Depends: $depends"
echo "== Recommends: $recommends"
for needed in fonts-liberation2 libqt6widgets6 libqt6svg6 libjpeg62-turbo libwmflite-0.2-7 \
  libemf2svg1 libc6; do
  grep -qE "(^|, )$needed( |,|$)" <<<"$depends" || fail "Depends lacks $needed"
done
[ "$recommends" = "qt6-translations-l10n, xdg-utils" ] || fail "Recommends: $recommends"

[ "$failures" -eq 0 ] || exit 1
echo "package checked"
