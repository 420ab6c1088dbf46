#!/bin/sh
# Checks the Debian package as a user meets it, in a clean Debian 12 root made with debootstrap
# from the Debian mirror this machine's apt uses (with --here: on this machine itself):
#   - installing it with apt-get brings every dependency it needs;
#   - a user who is not root gets a filled data folder from `zel-batch verificar`, and the main
#     window from `zel` under Xvfb (its start-up questions answered with No);
#   - a second install of the same package, and its removal, keep that user's database;
#   - desktop-file-validate passes on its desktop entry and lintian reports no error;
#   - the guide and the example script are in its documentation, and `systemd-analyze verify`
#     passes on its systemd user units, whose timer no install enables.
# Usage, as root: tools/check-package.sh [--here] [PACKAGE.deb]   (default: build/zel_*.deb)
# The root is kept in $ZEL_CHECK_DIR (default /var/tmp/zel-check) with a screenshot of the main
# window; the debootstrapped base is reused by later runs, each of which starts from a fresh copy.
set -eu

here=""
if [ "${1:-}" = "--here" ]; then
  here=yes
  shift
fi
deb="${1:-$(ls "$(dirname "$0")"/../build/zel_*.deb 2>/dev/null | tail -n 1)}"
[ -f "$deb" ] || { echo "usage: $0 [--here] PACKAGE.deb (no package found)" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "$0: run it as root (it installs packages and makes a root)" >&2; exit 2; }
deb="$(realpath "$deb")"
work="${ZEL_CHECK_DIR:-/var/tmp/zel-check}"
user=zelcheck
home="/home/$user"
data="$home/.local/share/zel"
tools="xvfb xauth xdotool x11-apps desktop-file-utils lintian systemd man-db"
passed=0
failed=0

ok() { echo "ok: $*"; passed=$((passed + 1)); }
fail() { echo "FAIL: $*"; failed=$((failed + 1)); }
check() { # check DESCRIPTION COMMAND...: passes when the command succeeds; its output goes to a log
  what="$1"
  shift
  if "$@" >"$work/step.log" 2>&1; then
    ok "$what"
  else
    fail "$what"
    tail -n 20 "$work/step.log" | sed 's/^/   /'
  fi
}

if [ -n "$here" ]; then
  root=""
  run() { "$@"; }
else
  root="$work/root"
  run() { chroot "$root" "$@"; }
fi
as_user() { run runuser -u "$user" -- env -i HOME="$home" PATH=/usr/bin:/bin LANG=C.UTF-8 "$@"; }
apt_install() { run env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "$@"; }

# The Debian mirror of this machine's apt, and the suites of Debian 12 it serves.
debian_sources() {
  apt-get indextargets --format '$(REPO_URI) $(CODENAME) $(LABEL)' 2>/dev/null | sort -u |
    awk '$2 ~ /^bookworm/ && ($3 == "Debian" || $3 == "Debian-Security") { print "deb " $1 " " $2 " main" }'
}

unmount() {
  [ -n "$root" ] || return 0
  umount "$root/proc" 2>/dev/null || true
  umount -R "$root/dev" 2>/dev/null || true
}

make_root() {
  mirror="$(debian_sources | awk '$3 == "bookworm" { print $2; exit }')"
  [ -n "$mirror" ] || { echo "$0: this machine's apt names no Debian 12 mirror" >&2; exit 2; }
  if [ ! -x "$work/base/bin/sh" ]; then
    command -v debootstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q debootstrap
    rm -rf "$work/base"
    mkdir -p "$work"
    echo "Making a Debian 12 base root from $mirror..."
    debootstrap --variant=minbase bookworm "$work/base" "$mirror" >"$work/debootstrap.log" 2>&1 ||
      { tail -n 20 "$work/debootstrap.log"; exit 2; }
  fi
  rm -rf "$root"
  cp -a "$work/base" "$root"
  debian_sources >"$root/etc/apt/sources.list"
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  mount -t proc proc "$root/proc"
  mount --rbind /dev "$root/dev"
  mount --make-rslave "$root/dev"
}

# Starts zel under Xvfb as the user, answers each start-up question (the compaction offer, the
# first-run notice) with its No button through Esc, and waits for the main window.
gui_script='
zel >/tmp/zel-gui.log 2>&1 &
pid=$!
shown=""
for i in $(seq 120); do
  sleep 0.25
  kill -0 "$pid" 2>/dev/null || break
  if xdotool search --onlyvisible --name "BITO AUTOM" >/dev/null 2>&1; then shown=yes; break; fi
  for w in $(xdotool search --onlyvisible --name "^(Compactação do Banco de Dados|Mensagem)$" 2>/dev/null); do
    echo "answered No: $(xdotool getwindowname "$w")"
    xdotool windowfocus --sync "$w" key Escape 2>/dev/null || true
  done
done
sleep 1
for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do echo "window: $(xdotool getwindowname "$w")"; done
xwd -root -silent >/tmp/zel-main.xwd
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
[ -n "$shown" ]
'

trap unmount EXIT INT TERM
mkdir -p "$work"
[ -n "$here" ] || make_root
if [ -n "$here" ]; then
  echo "Checking $(basename "$deb") on this machine"
else
  echo "Checking $(basename "$deb") in a clean Debian 12 root at $root"
fi
run apt-get update -q >/dev/null

cp "$deb" "$root/tmp/zel.deb"
before="$(run dpkg-query -W -f '${Package}\n' | wc -l)"
check "apt-get install ./zel.deb" apt_install /tmp/zel.deb
echo "   it installed $(($(run dpkg-query -W -f '${Package}\n' | wc -l) - before)) packages"
for dependency in $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g'); do
  check "dependency $dependency installed" run dpkg-query -W -f '${Status}' "$dependency"
done
check "every library of zel and zel-batch found" \
  test -z "$(run ldd /usr/bin/zel /usr/bin/zel-batch | grep 'not found')"
check "the SQLite driver plugin and qtbase_pt_BR installed" run test -f /usr/lib/x86_64-linux-gnu/qt6/plugins/sqldrivers/libqsqlite.so -a -f /usr/share/qt6/translations/qtbase_pt_BR.qm
check "zel and zel-batch on the PATH" run sh -c 'command -v zel && command -v zel-batch'

run id -u "$user" >/dev/null 2>&1 || run useradd -m -s /bin/sh "$user"
run rm -rf "$data"
output="$(as_user zel-batch verificar)" && status=0 || status=$?
echo "$output" | sed 's/^/   zel-batch: /'
check "zel-batch verificar exits 0 as $user" test "$status" = 0
check "zel-batch verificar names the data folder" test "$(echo "$output" | head -n 1)" = "Pasta do programa: $data"
for file in ZEL.mdb Import.Mdb Logovel.gif Hand2.cur; do
  check "the data folder holds $file, owned by $user" \
    run sh -c "test -f '$data/$file' && test \"\$(stat -c %U '$data/$file')\" = '$user'"
done
check "the data folder holds the work folders" run test -d "$data/Remessas" -a -d "$data/Retornos" -a -d "$data/Ret_Proc"
check "the first start (zel-batch verificar) left Init.log in the data folder" run test -f "$data/Init.log"

apt_install $tools >/dev/null 2>&1 || fail "installing the check's own tools ($tools)"
echo "$gui_script" >"$root/tmp/zel-gui-check.sh"
gui="$(as_user xvfb-run -a -s '-screen 0 1280x1024x24' sh /tmp/zel-gui-check.sh 2>&1)" && status=0 || status=$?
echo "$gui" | sed 's/^/   zel: /'
check "xvfb-run zel shows the main window" test "$status" = 0
if command -v convert >/dev/null; then
  convert "$root/tmp/zel-main.xwd" "$work/zel-main.png" && echo "   screenshot: $work/zel-main.png"
fi
check "desktop-file-validate zel.desktop" run desktop-file-validate /usr/share/applications/zel.desktop
check "the clerk's guide is in the package" run test -s /usr/share/doc/zel/guia.md -a -s /usr/share/doc/zel/lot.png
check "the example month script is in the package" run test -x /usr/share/doc/zel/examples/mes.sh
units="/usr/lib/systemd/user/zel-retornos.service /usr/lib/systemd/user/zel-retornos.timer"
# The user manager's check needs a runtime folder of its own; it is removed afterwards.
verify_units='runtime="$(mktemp -d)"; XDG_RUNTIME_DIR="$runtime" systemd-analyze --user verify '"$units"'; status=$?; rm -rf "$runtime"; exit $status'
check "systemd-analyze verify on the user units" as_user sh -c "$verify_units"
check "no install enabled the timer" run sh -c '! ls /etc/systemd/user/*/zel-retornos.timer 2>/dev/null'

sum="$(run md5sum "$data/ZEL.mdb")"
check "a second install of the package" run env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --reinstall /tmp/zel.deb
check "the user's database is as it was after the second install" test "$(run md5sum "$data/ZEL.mdb")" = "$sum"
output="$(as_user zel-batch verificar)" || true
check "zel-batch verificar still uses the data folder" test "$(echo "$output" | head -n 1)" = "Pasta do programa: $data"
check "apt-get remove zel" run env DEBIAN_FRONTEND=noninteractive apt-get remove -y -q zel
check "zel and zel-batch are gone from the PATH" run sh -c '! command -v zel && ! command -v zel-batch'
check "the user's database is as it was after the removal" test "$(run md5sum "$data/ZEL.mdb")" = "$sum"

lintian_output="$(as_user lintian --fail-on error --display-level '>=info' /tmp/zel.deb 2>&1)" && status=0 || status=$?
echo "$lintian_output" | sed 's/^/   lintian: /'
check "lintian reports no error" test "$status" = 0

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
