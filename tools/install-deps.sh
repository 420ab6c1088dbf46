#!/bin/sh
# Installs the Debian 12 packages needed to build, run, test and package the program (clang and its
# runtime libraries build the fuzz targets; dpkg-dev and file let cpack find the package's dependencies;
# strace lets a test follow the syncs and renames of zel-batch call by call).
set -e
SUDO=""
[ "$(id -u)" = 0 ] || SUDO=sudo
PACKAGES="cmake g++ make qt6-base-dev libqt6sql6-sqlite libsqlite3-dev qt6-translations-l10n \
  libgl1-mesa-dev dpkg-dev file fonts-liberation2 fonts-dejavu-core xvfb xauth poppler-utils clang libclang-rt-14-dev strace"
missing=""
for p in $PACKAGES; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends $missing
fi
