#!/bin/sh
# Two desks on one network folder: starts pairs of zel-batch runs at the same moment on one
# program folder reached through two separate sshfs mounts of it (a share without shared native
# locks: each mount locks only for itself), and counts the pairs in which one run was refused
# because the other held the folder. Then checks the database whole and that it holds exactly
# the companies of the runs that ran.
#
#   tools/share-lock-race.sh [ZEL-BATCH] [PAIRS]
#
# ZEL-BATCH defaults to build/ZEL/zel-batch (its folder gives the delivered database), PAIRS to 100.
# Needs the Debian packages sshfs, openssh-server and sqlite3, and /dev/fuse. It runs a private
# sshd on 127.0.0.1 on a high port with host and user keys of its own in a temporary folder, for
# the user who runs it, and leaves nothing behind. Exit 0 when every pair had one run refused and
# the database is intact.
set -eu

batch="$(realpath "${1:-build/ZEL/zel-batch}")"
pairs="${2:-100}"
for tool in sshfs /usr/sbin/sshd ssh-keygen sqlite3 fusermount; do
  command -v "$tool" >/dev/null || { echo "missing $tool: apt-get install sshfs openssh-server sqlite3" >&2; exit 2; }
done
[ -x "$batch" ] || { echo "no zel-batch at $batch" >&2; exit 2; }
[ -e /dev/fuse ] || { echo "no /dev/fuse here: FUSE mounts are not possible" >&2; exit 2; }

work="$(mktemp -d /tmp/zel-share-race.XXXXXX)"
sshd_pid=""
cleanup() {
  for desk in a b; do fusermount -u -z "$work/desk-$desk" 2>/dev/null || true; done
  [ -n "$sshd_pid" ] && kill "$sshd_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT INT TERM

# The server: a private sshd that serves this user's files over SFTP with keys made here.
ssh-keygen -q -t ed25519 -N "" -f "$work/host_key"
ssh-keygen -q -t ed25519 -N "" -f "$work/user_key"
cp "$work/user_key.pub" "$work/authorized_keys"
chmod 600 "$work/authorized_keys"
port=$((40000 + $$ % 20000))
cat >"$work/sshd_config" <<EOF
ListenAddress 127.0.0.1
Port $port
HostKey $work/host_key
AuthorizedKeysFile $work/authorized_keys
PidFile $work/sshd.pid
PasswordAuthentication no
KbdInteractiveAuthentication no
PermitRootLogin prohibit-password
StrictModes no
UsePAM no
Subsystem sftp internal-sftp
EOF
# Run as root, sshd wants its privilege separation folder, which the system's service makes.
[ "$(id -u)" != 0 ] || [ -d /run/sshd ] || mkdir -m 755 /run/sshd
/usr/sbin/sshd -D -e -f "$work/sshd_config" 2>"$work/sshd.log" &
sshd_pid=$!

# The shared folder and the program folder in it, filled from the delivered files.
mkdir -p "$work/server/zel" "$work/desk-a" "$work/desk-b"
cp "$(dirname "$batch")/ZEL.mdb" "$(dirname "$batch")/Import.Mdb" "$work/server/zel/"

# Each desk mounts it on its own, with no caching that would hide the other desk's files.
mounted=0
for attempt in 1 2 3 4 5 6 7 8 9 10; do
  mounted=1
  for desk in a b; do
    mountpoint -q "$work/desk-$desk" && continue
    sshfs -p "$port" -o IdentityFile="$work/user_key" -o StrictHostKeyChecking=no \
      -o UserKnownHostsFile=/dev/null -o LogLevel=ERROR -o cache=no -o attr_timeout=0 \
      -o entry_timeout=0 -o negative_timeout=0 "$(id -un)@127.0.0.1:$work/server" "$work/desk-$desk" \
      2>>"$work/sshfs.log" || mounted=0
  done
  [ "$mounted" = 1 ] && break
  sleep 0.5
done
if [ "$mounted" != 1 ]; then
  echo "sshfs could not mount the share:" >&2
  cat "$work/sshfs.log" "$work/sshd.log" >&2
  exit 2
fi

# A run that writes: adds a company of its own code (and letters), so the database tells which
# runs ran.
run() { # desk code
  sigla="$(awk -v n="$2" 'BEGIN { printf "%c%c", 65 + int(n / 26) % 26, 65 + n % 26 }')"
  "$batch" --pasta "$work/desk-$1/zel" empresa incluir --codigo "$2" --convenio "$2" \
    --nome "EMPRESA $2" --sigla "$sigla" >"$work/out-$1" 2>&1
}

refused=0
both_ran=0
neither=0
expected="$(sqlite3 "$work/server/zel/ZEL.mdb" 'SELECT COUNT(*) FROM ZEL_Empresa')"
i=1
while [ "$i" -le "$pairs" ]; do
  rm -f "$work/go"
  mkfifo "$work/go"
  # Both wait on the same pipe and start when it opens.
  (read -r _ <"$work/go" || true; rc=0; run a $((2 * i)) || rc=$?; echo "$rc" >"$work/rc-a") &
  first=$!
  (read -r _ <"$work/go" || true; rc=0; run b $((2 * i + 1)) || rc=$?; echo "$rc" >"$work/rc-b") &
  second=$!
  sleep 0.2
  : >"$work/go"
  wait "$first" "$second" || true
  a="$(cat "$work/rc-a")"
  b="$(cat "$work/rc-b")"
  for rc in "$a" "$b"; do [ "$rc" != 0 ] || expected=$((expected + 1)); done
  if [ "$a" = 0 ] && [ "$b" = 0 ]; then
    both_ran=$((both_ran + 1))
  elif { [ "$a" = 0 ] && [ "$b" = 75 ]; } || { [ "$a" = 75 ] && [ "$b" = 0 ]; }; then
    refused=$((refused + 1))
  else
    neither=$((neither + 1))
    echo "pair $i: exit codes $a and $b" >&2
    cat "$work/out-a" "$work/out-b" >&2
  fi
  i=$((i + 1))
done

for desk in a b; do fusermount -u "$work/desk-$desk"; done
integrity="$(sqlite3 "$work/server/zel/ZEL.mdb" 'PRAGMA integrity_check' 2>&1 | tr '\n' ' ')"
companies="$(sqlite3 "$work/server/zel/ZEL.mdb" 'SELECT COUNT(*) FROM ZEL_Empresa' 2>&1)"
echo "$refused of $pairs pairs refused (one run refused while the other held the folder)"
echo "$both_ran pairs both ran, $neither pairs failed otherwise"
echo "integrity_check: $integrity"
echo "companies: $companies, expected from the runs that ran: $expected"
[ "$refused" = "$pairs" ] && [ "$integrity" = "ok " ] && [ "$companies" = "$expected" ]
