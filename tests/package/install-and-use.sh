#!/usr/bin/env bash
# install-and-use.sh DEB FOLDER
# Tries the Debian package as a user of a fresh Debian 12 would: debootstraps a minimal bookworm
# into FOLDER (anew each run; the downloaded packages are kept beside it), installs the package
# there with apt, uses the editor as a normal user on a virtual display under openbox, asks the
# desktop's file type lookup about a map, and removes the package again (in-debian.sh, inside).
# Needs root. The mirror is the one this machine's apt uses. Everything in the Debian runs in a
# mount and process namespace of its own, so that nothing stays mounted and no process outlives
# the test; the part with the display also in a network namespace of its own, so that its X
# server meets no other on this machine.
set -euo pipefail
deb=$(readlink -f "$1")
target=$(readlink -f "$2")
here=$(dirname "$(readlink -f "$0")")
[ "$(id -u)" -eq 0 ] || { echo "install-and-use.sh needs root (debootstrap, chroot)" >&2; exit 1; }

# The first Debian mirror of this machine's apt sources, in either format.
host_mirror() {
  local file sources=()
  for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
    [ -f "$file" ] && sources+=("$file")
  done
  awk '$1 == "deb" { print ($2 ~ /^\[/ ? $3 : $2) } $1 == "URIs:" { print $2 }' "${sources[@]}" |
    grep -v -e security | head -n 1
}

mirror=$(host_mirror)
[ -n "$mirror" ] || { echo "no Debian mirror in this machine's apt sources" >&2; exit 1; }
downloads=$target.debootstrap.tgz
echo "== a fresh Debian 12 in $target"
rm -rf "$target"
if [ ! -f "$downloads" ]; then
  debootstrap --variant=minbase --make-tarball="$downloads" bookworm "$target.download" "$mirror" \
    >"$target.debootstrap.log"
  rm -rf "$target.download"
fi
debootstrap --variant=minbase --unpack-tarball="$downloads" bookworm "$target" "$mirror" \
  >>"$target.debootstrap.log"
# What this machine's apt needs to reach its mirror (a proxy, an index past its date).
apt-config dump | grep -E '^Acquire::(Check-Valid-Until|Check-Date|https?::Proxy|Retries) ' \
  >"$target/etc/apt/apt.conf.d/00this-machine" || true
cp /etc/resolv.conf "$target/etc/resolv.conf"
cp "$deb" "$here/in-debian.sh" "$here/as-designer.sh" "$target/tmp/"

# in_debian [unshare options] PHASE: in-debian.sh PHASE as root inside the Debian.
in_debian() {
  local phase=${*: -1}
  unshare --mount --pid --fork "${@:1:$#-1}" bash -c '
    set -e
    root=$1
    mount --make-rprivate /
    mount -t proc proc "$root/proc"
    mount -t tmpfs -o mode=1777 tmpfs "$root/dev/shm"
    mount -t devpts -o newinstance,ptmxmode=0666 devpts "$root/dev/pts"
    exec chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin LC_ALL=C.UTF-8 \
      bash /tmp/in-debian.sh "$2" "$3"' - "$target" "$phase" "/tmp/$(basename "$deb")"
}

in_debian install
in_debian --net use
in_debian remove
echo "== the package installed, used and removed in a fresh Debian 12"
