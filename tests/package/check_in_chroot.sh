#!/usr/bin/env bash
# The Debian package checked as a new user meets it, in bare Debian 12 systems made
# with debootstrap --variant=minbase under build-chroot/ (packages from Debian's
# archive only): a clean clone of this tree builds the package with
# scripts/build-deb.sh in one system; a second, fresh one installs the .deb and
# shows which packages it pulled; a user there searches with the companion from /,
# reads its help and man page, starts the program from ~ on Xvfb (Genesis 1:1 and
# the Devotional menu), writes a note, finds it after a restart in
# ~/.local/share/quillmere, and keeps it after apt-get remove.
# Needs root (debootstrap, chroot, mount) and takes about ten minutes; not a part
# of ./test.sh.
#   tests/package/check_in_chroot.sh [--keep]    (--keep: leave build-chroot/)
set -euo pipefail
top=$(cd "$(dirname "$0")/../.." && pwd)
area="$top/build-chroot"
keep=${1:-}
[ "$(id -u)" = 0 ] || { echo "check_in_chroot.sh: needs root (debootstrap, chroot, mount)" >&2; exit 2; }
command -v debootstrap > /dev/null || { echo "check_in_chroot.sh: debootstrap is missing" >&2; exit 2; }

begin=$(date +%s)
step() { printf '\n[%4ds] %s\n' $(($(date +%s) - begin)) "$*"; }
fail() { echo "FAIL: $*" >&2; exit 1; }

# The system folders a chroot needs, mounted over its own and taken down at the end.
mounts=()
enter() {
  local root=$1
  mount -t proc proc "$root/proc" && mounts+=("$root/proc")
  mount --bind /dev "$root/dev" && mounts+=("$root/dev")
  mount -t devpts devpts "$root/dev/pts" && mounts+=("$root/dev/pts")
  mount -t tmpfs tmpfs "$root/dev/shm" && mounts+=("$root/dev/shm")
}
leave() {
  local i
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do umount "${mounts[i]}" || umount -l "${mounts[i]}"; done
  mounts=()
  if [ "$keep" != --keep ]; then rm -rf "$area"; fi
}
trap leave EXIT
in_root() { local root=$1; shift; chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin \
  HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"; }

step "debootstrap --variant=minbase bookworm"
rm -rf "$area"
mkdir -p "$area"
debootstrap --variant=minbase bookworm "$area/build" > "$area/debootstrap.log" 2>&1 ||
  fail "debootstrap failed: $(tail -5 "$area/debootstrap.log")"
# debootstrap may leave its own /proc mounted
umount "$area/build/proc" 2> /dev/null || true
cp -a "$area/build" "$area/user"
echo "$(in_root "$area/build" dpkg-query -W | wc -l) packages in the bare system"

step "scripts/build-deb.sh in a clean clone"
git clone -q "$top" "$area/build/root/quillmere"
enter "$area/build"
in_root "$area/build" apt-get update -qq
in_root "$area/build" bash -c 'cd /root/quillmere && scripts/build-deb.sh' | tail -3
deb=$(ls "$area"/build/root/quillmere/build-deb/quillmere_*.deb)
ls -l "$deb"

step "the sizes a user would install, on the fresh system"
enter "$area/user"
in_root "$area/user" apt-get update -qq
cp "$deb" "$area/user/root/"
name=$(basename "$deb")
for what in "./$name" xiphos bibletime; do
  for how in "" --no-install-recommends; do
    echo "== apt-get install $how $what"
    (in_root "$area/user" bash -c "cd /root && apt-get install --assume-no $how $what" 2> /dev/null |
      grep -E 'newly installed|After this operation') || true
  done
done

step "apt-get install ./$name"
in_root "$area/user" bash -c "cd /root && apt-get install -y ./$name" > "$area/install.log" 2>&1 ||
  fail "the install failed: $(tail -5 "$area/install.log")"
sed -n '/NEW packages will be installed/,/newly installed/p' "$area/install.log"
for p in cmake g++ gcc libsword-dev libsword1.9.0 sword-text-kjv sword-comm-mhcc qt6-base-dev debhelper; do
  if in_root "$area/user" dpkg-query -W -f='${Status}' "$p" 2> /dev/null | grep -q "ok installed"; then
    fail "the install pulled the build dependency $p"
  fi
done
echo "no build dependency pulled; installed size: $(in_root "$area/user" dpkg-query -W -f='${Installed-Size}' quillmere) KiB"

step "the companion from /"
in_root "$area/user" useradd -m -s /bin/bash reader
as_reader() { in_root "$area/user" runuser -u reader -- env HOME=/home/reader "$@"; }
out=$(as_reader bash -c 'cd / && quillmere-cli search faith')
echo "$out" | head -2
echo "..."
echo "$out" | tail -1
[ "$(echo "$out" | tail -1)" = "231 verses, 247 occurrences" ] || fail "the summary line"
[ "$(echo "$out" | wc -l)" = 232 ] || fail "231 verses and the summary"
as_reader quillmere-cli --help | head -4
as_reader quillmere --version

step "man quillmere-cli (man-db, which a bare system lacks)"
in_root "$area/user" apt-get install -y -qq --no-install-recommends man-db > /dev/null 2>&1
as_reader man -P cat quillmere-cli 2> /dev/null | head -6
as_reader man -w quillmere > /dev/null || fail "no man page for quillmere"

step "the program from ~ on Xvfb (the checker's tools: Xvfb, the accessibility bus, xdotool)"
in_root "$area/user" apt-get install -y -qq --no-install-recommends xvfb xauth dbus-daemon \
  at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool > /dev/null 2>&1
mkdir -p "$area/user/opt/check" "$area/user/tmp/.X11-unix"
chmod 1777 "$area/user/tmp/.X11-unix"
cp "$top/tests/e2e/gui_session.sh" "$top/tests/e2e/atspi.py" "$area/user/opt/check/"
cat > "$area/user/opt/check/as_user.sh" << 'SCRIPT'
set -uo pipefail
. /opt/check/gui_session.sh
A=/opt/check/atspi.py
gui_session_start 899 1280x1024x24 || exit 1
start() {
  cd ~ && gui_session_app quillmere && pid=$GUI_SESSION_APP_PID
  "$A" wait frame Quillmere97 30 > /dev/null || { echo "no main window"; cat "$GUI_SESSION_DIR/app.log"; exit 1; }
}
quit() {
  "$A" menu 'File>Exit' --click > /dev/null 2>&1
  for _ in $(seq 100); do kill -0 "$pid" 2> /dev/null || break; sleep 0.1; done
}
start
echo "passage: $("$A" text text Passage | tr '\n' ' ' | head -c 60)"
"$A" menu 'Devotional>This Morning' > /dev/null && echo "the Devotional menu has This Morning"
"$A" key alt+e
"$A" wait text 'Note editor' 10 > /dev/null || { echo "no note editor"; exit 1; }
"$A" type 'Written in the chroot'
"$A" click button Save > /dev/null
quit
start
echo "after a restart, the note of Genesis 1:1: $("$A" text text Note)"
quit
gui_session_stop
SCRIPT
as_reader bash /opt/check/as_user.sh
in_root "$area/user" ls -l /home/reader/.local/share/quillmere/
grep -q "Written in the chroot" "$area/user/home/reader/.local/share/quillmere/My Notes.nmd" ||
  fail "the note is not in ~/.local/share/quillmere/My Notes.nmd"

step "apt-get remove quillmere"
in_root "$area/user" apt-get remove -y -qq quillmere > /dev/null 2>&1
[ ! -e "$area/user/usr/bin/quillmere" ] || fail "the program is still installed"
[ ! -e "$area/user/usr/share/quillmere" ] || fail "share/quillmere is still there"
grep -q "Written in the chroot" "$area/user/home/reader/.local/share/quillmere/My Notes.nmd" ||
  fail "the user's notes went with the package"
echo "the program is gone; the user's notes stay in ~/.local/share/quillmere"

step "done: every check passed"
