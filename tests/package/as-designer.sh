#!/usr/bin/env bash
# as-designer.sh, as the user on the virtual display that in-debian.sh gave them: starts openbox,
# then the editor from the menu's command (/usr/bin), and drives it with xdotool through its
# menus, Qt's file dialogs and its message boxes as a hand would: Abrir opens ~/mapa1.txt,
# Salvar como writes ~/mapa2.txt, both named without a folder (their dialogs start in the home
# folder), Sair; a second start reopens mapa1.txt from the recent list.
set -euo pipefail
cd "$HOME"
main_title='KVO - Map Editor 1.0     Editor de mapas 2D'
message_title='KVO - Map Editor 1.0'
failures=0
ok() { echo "ok: $*"; }
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The visible window titled exactly TITLE (a regular expression), waited for up to 30 s.
window() {
  local id
  for _ in $(seq 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  return 1
}
gone() {
  for _ in $(seq 300); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}
quoted() { sed 's/[.[\*^$]/\\&/g' <<<"$1"; }
file_title() { quoted "Map Editor   Arquivo atual: $1"; }

# Opens "Arquivo" with a click on its title in the menu bar, then presses KEYS and Return.
in_file_menu() {
  local before
  before=$(xdotool search --onlyvisible --class kvo-map-editor | wc -l)
  xdotool mousemove --window "$main" 20 10 click 1
  for _ in $(seq 100); do
    [ "$(xdotool search --onlyvisible --class kvo-map-editor | wc -l)" -gt "$before" ] && break
    sleep 0.1
  done
  for key in "$@" Return; do
    xdotool key "$key"
    sleep 0.2
  done
}
# Answers the box or dialog titled TITLE: types TEXT (if any) and presses Return.
answer() {
  local id
  id=$(window "$1") || { fail "no window \"$1\""; return 1; }
  xdotool windowactivate --sync "$id" 2>/dev/null || true
  [ -z "${2:-}" ] || xdotool type --delay 30 "$2"
  xdotool key Return
  gone "$1" || { fail "\"$1\" stays open"; return 1; }
}
start_editor() {
  kvo-map-editor >>editor.log 2>&1 &
  editor=$!
  main=$(window "$(quoted "$main_title")") || { fail "no main window"; return 1; }
  sleep 0.5
}
quit_editor() {
  in_file_menu Up # "Sair"
  for _ in $(seq 300); do
    kill -0 "$editor" 2>/dev/null || { wait "$editor" || true; return 0; }
    sleep 0.1
  done
  fail "the editor is still running after Sair"
  kill "$editor"
}

openbox --sm-disable >openbox.log 2>&1 &
for _ in $(seq 300); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done

[ "$(command -v kvo-map-editor)" = /usr/bin/kvo-map-editor ] && ok "the editor is /usr/bin's" ||
  fail "the editor found is $(command -v kvo-map-editor)"
start_editor && ok "the editor started: \"$main_title\""

in_file_menu Down Down Down # "Abrir", after "Novo" and "Novo nível…"
answer Abrir mapa1.txt
window "$(file_title "$HOME/mapa1.txt")" >/dev/null && ok "Abrir opened ~/mapa1.txt" ||
  fail "Abrir did not open ~/mapa1.txt"

in_file_menu Up Up Up Up Up # "Salvar como"
answer "$message_title" # I M P O R T A N T E: an existing file is replaced
answer "Salvar como" mapa2
answer "$message_title" # written
window "$(file_title "$HOME/mapa2.txt")" >/dev/null && [ -f mapa2.txt ] &&
  ok "Salvar como wrote ~/mapa2.txt" || fail "Salvar como did not write ~/mapa2.txt"
quit_editor

start_editor && ok "the editor started again"
in_file_menu Up Up Right Down # "Arquivos recentes", its second entry
window "$(file_title "$HOME/mapa1.txt")" >/dev/null &&
  ok "the recent list survived the restart: its second entry reopened ~/mapa1.txt" ||
  fail "the recent list did not reopen ~/mapa1.txt"
quit_editor
[ "$failures" -eq 0 ]
