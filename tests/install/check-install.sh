#!/usr/bin/env bash
# check-install.sh CMAKE BUILD_DIR DESKTOP_FILE_VALIDATE APPSTREAMCLI UPDATE_MIME_DATABASE
#                  XDG_MIME MIME_LOOKUP
# Runs `cmake --install` into a fresh temporary prefix and checks what landed there.
set -euo pipefail
cmake=$1 build=$2 desktop_file_validate=$3 appstreamcli=$4 update_mime_database=$5
xdg_mime=$6 mime_lookup=$7
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for program in kvo-map-editor kvo-map; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is not installed as a program"
done

desktop=$prefix/share/applications/org.example.KvoMapEditor.desktop
if [ -f "$desktop" ]; then
  # Not even a hint: a hint names a category that files the editor in the wrong menu.
  verdict=$("$desktop_file_validate" "$desktop" 2>&1) && [ -z "$verdict" ] ||
    fail "desktop-file-validate does not pass the menu entry cleanly: $verdict"
  grep -qxF "Exec=\"$prefix/bin/kvo-map-editor\" %f" "$desktop" ||
    fail "the menu entry does not start the installed editor: $(grep ^Exec= "$desktop")"
  grep -qx 'MimeType=application/x-kvo-map;' "$desktop" ||
    fail "the menu entry claims other file types: $(grep ^MimeType= "$desktop")"
  grep -qx 'Icon=kvo-map-editor' "$desktop" || fail "the menu entry names another icon"
  grep -qx 'Categories=Graphics;2DGraphics;' "$desktop" ||
    fail "the menu entry is filed elsewhere: $(grep ^Categories= "$desktop")"
else
  fail "no menu entry in share/applications"
fi

metainfo=$prefix/share/metainfo/org.example.KvoMapEditor.metainfo.xml
if [ -f "$metainfo" ]; then
  "$appstreamcli" validate --no-net "$metainfo" >/dev/null ||
    fail "appstreamcli rejects the metainfo: $("$appstreamcli" validate --no-net "$metainfo")"
  grep -q '<launchable type="desktop-id">org.example.KvoMapEditor.desktop</launchable>' \
    "$metainfo" || fail "the metainfo does not launch the menu entry"
else
  fail "no metainfo in share/metainfo"
fi

# The map file type as the desktops look files up once the database is built: GNOME through
# gio, the others through File::MimeInfo's mimetype, Qt programs through Qt's own lookup. A map
# is one, a plain text file is not, though both are named *.txt. The prefix is searched before
# /usr/share, as ~/.local/share and /usr/local/share are.
mime=$prefix/share/mime
if [ -f "$mime/packages/org.example.KvoMapEditor.xml" ]; then
  "$update_mime_database" "$mime"
  for _ in {1..10}; do printf '%050d*' 0; done >"$prefix/level1.txt"
  printf 'Lista de fases:\nlevel1.txt * level2.txt\n' >"$prefix/notes.txt"
  lookup() {
    XDG_CURRENT_DESKTOP=$1 XDG_DATA_DIRS="$prefix/share:/usr/share" XDG_DATA_HOME="$prefix/home" \
      XDG_CONFIG_HOME="$prefix/home" XDG_CACHE_HOME="$prefix/home" "${@:2}"
  }
  for desktop_name in GNOME X-Generic Qt; do
    for sample in level1.txt:application/x-kvo-map notes.txt:text/plain; do
      file=$prefix/${sample%%:*} expected=${sample#*:}
      if [ "$desktop_name" = Qt ]; then
        found=$(lookup "" "$mime_lookup" "$file") || true
      else
        found=$(lookup "$desktop_name" "$xdg_mime" query filetype "$file") || true
      fi
      [ "$found" = "$expected" ] ||
        fail "$desktop_name takes ${sample%%:*} for '$found', not $expected"
    done
  done
else
  fail "no map file type in share/mime/packages"
fi

# Every icon size in the hicolor theme, each a PNG of its own size (width and height are the
# big-endian words at bytes 16 and 20 of the header).
for size in 16 24 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kvo-map-editor.png
  if [ ! -f "$icon" ]; then
    fail "no ${size}x${size} icon"
    continue
  fi
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" | awk '{
    print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4, $5 * 16777216 + $6 * 65536 + $7 * 256 + $8
  }')
  [ "$width x $height" = "$size x $size" ] || fail "the ${size}x${size} icon is $width x $height"
done

for program in kvo-map-editor kvo-map; do
  [ -f "$prefix/share/man/man1/$program.1" ] || fail "the man page of $program is not installed"
done
[ -f "$prefix/share/bash-completion/completions/kvo-map" ] ||
  fail "the bash completion of kvo-map is not installed"

[ "$failures" -eq 0 ] || exit 1
echo "installed and valid"
