#!/usr/bin/env bash
# in-debian.sh PHASE DEB, as root inside the fresh Debian that install-and-use.sh made:
#   install  apt installs the package, which must bring every library its programs and Qt's
#            platform plugin load; then a normal user, and a display with a window manager
#   use      the user works with the editor (as-designer.sh) and asks the file type lookup
#   remove   apt removes the package, which must leave nothing behind but the user's settings
set -euo pipefail
phase=$1 deb=$2
user=designer home=/home/designer
export DEBIAN_FRONTEND=noninteractive
failures=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
check() { # check WHAT COMMAND...: ok or FAIL by the command's exit status
  local what=$1
  shift
  if "$@"; then ok "$what"; else fail "$what"; fi
}
as_user() { runuser -u "$user" -- env HOME="$home" USER="$user" LOGNAME="$user" PATH=/usr/bin:/bin "$@"; }
installed() { dpkg-query -W -f='${db:Status-Status}' "$1" 2>/dev/null | grep -qx installed; }
packages() { dpkg-query -W -f='${Package}\n' | sort; }

# Ten rows of 50 tiles, each ended by '*', with water (B) in the cells (1 to 500) named.
map_text() {
  local cell text=''
  for cell in $(seq 1 500); do
    if [[ " $* " == *" $cell "* ]]; then text+=B; else text+=0; fi
    ((cell % 50)) || text+='*'
  done
  printf '%s' "$text"
}

install_phase() {
  echo "== apt install ./$(basename "$deb") into Debian $(cat /etc/debian_version)"
  apt-get update -qq
  packages >/tmp/packages-before
  apt-get install -y -q "$deb" >/tmp/apt-install.log
  packages >/tmp/packages-after
  echo "apt brought $(comm -13 /tmp/packages-before /tmp/packages-after | wc -l) packages:" \
    "$(comm -13 /tmp/packages-before /tmp/packages-after | tr '\n' ' ')"
  for package in kvo-map-editor fonts-liberation2 qt6-translations-l10n xdg-utils; do
    check "$package is installed" installed "$package"
  done
  local plugin=/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/libqxcb.so
  for binary in /usr/bin/kvo-map-editor /usr/bin/kvo-map "$plugin"; do
    check "every library of $binary is there" bash -c "ldd '$binary' | { ! grep 'not found'; }"
  done

  useradd --create-home --shell /bin/bash "$user"
  map_text 53 >"$home/mapa1.txt"
  printf 'Lista de fases:\nlevel1.txt * level2.txt\n' >"$home/notes.txt"
  chown "$user:" "$home"/*.txt
  check "kvo-map works for the user from /usr/bin" \
    bash -c "[ \"\$(runuser -u $user -- bash -lc 'command -v kvo-map')\" = /usr/bin/kvo-map ] &&
             runuser -u $user -- kvo-map check $home/mapa1.txt"

  # A display and a window manager for the user, and what drives the editor from outside.
  apt-get install -y -q --no-install-recommends xvfb xauth openbox xdotool x11-utils \
    >/tmp/apt-display.log
}

use_phase() {
  echo "== the user $user uses the editor on a virtual display under openbox"
  as_user xvfb-run -a -s "-screen 0 1280x1024x24" bash /tmp/as-designer.sh || failures=$((failures + 1))
  local settings=$home/.config/kvo-map-editor/config
  check "the settings are in ~/.config/kvo-map-editor/config" test -f "$settings"
  check "the recent list there names the maps saved and opened" \
    grep -qF $'[RECENTES]\r\n0='"$home"$'/mapa2.txt\r\n1='"$home"$'/mapa1.txt\r\n' <(cat "$settings")
  check "nothing was written beside the program" test ! -e /usr/bin/config
  check "Salvar como wrote the map" cmp -s "$home/mapa1.txt" "$home/mapa2.txt"

  echo "== the desktop's file type lookup"
  local type
  for sample in mapa1.txt:application/x-kvo-map notes.txt:text/plain; do
    type=$(as_user xdg-mime query filetype "$home/${sample%%:*}")
    check "xdg-mime query filetype ${sample%%:*}: $type" test "$type" = "${sample#*:}"
  done
  type=$(as_user xdg-mime query default application/x-kvo-map)
  check "xdg-mime query default application/x-kvo-map: $type" \
    test "$type" = org.example.KvoMapEditor.desktop
}

remove_phase() {
  echo "== apt remove kvo-map-editor"
  dpkg-query -L kvo-map-editor >/tmp/package-files
  apt-get remove -y -q kvo-map-editor >/tmp/apt-remove.log
  check "dpkg has forgotten the package" \
    bash -c '! dpkg-query -W -f="\${db:Status-Status}" kvo-map-editor 2>/dev/null | grep -qv not-installed'
  local left
  left=$(while read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then echo "$path"; fi
  done </tmp/package-files)
  check "none of its files is left${left:+: $left}" test -z "$left"
  left=$(find / -xdev \( -path /proc -o -path /tmp -o -path /home -o -path /var/cache/apt \) -prune \
    -o \( -iname '*kvo*' -o -iname '*KvoMapEditor*' \) -print)
  check "nothing named after it is left${left:+: $left}" test -z "$left"
  left=$(grep -rl -e x-kvo-map -e KvoMapEditor -e kvo-map-editor /usr/share/mime \
    /usr/share/applications /usr/share/icons /var/lib/dpkg/status /var/lib/dpkg/info /etc \
    2>/dev/null || true)
  check "no cache or database names it${left:+: $left}" test -z "$left"
  check "the user's settings are the user's" test -f "$home/.config/kvo-map-editor/config"
}

"${phase}_phase"
[ "$failures" -eq 0 ] || { echo "$phase: $failures failed"; exit 1; }
