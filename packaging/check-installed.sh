#!/bin/sh
# Installs the Debian package with apt-get as a user would, starts the installed window headless
# as its menu entry does, then removes the package and checks that none of its files is left.
#   packaging/check-installed.sh [PACKAGE.deb]    (default: the one `make package` built)
# Runs apt-get through sudo when not run as root.
set -eu
cd "$(dirname "$0")/.."

if [ $# -gt 0 ]; then
    deb=$1
else
    set -- build/*.deb
    if [ $# -ne 1 ] || [ ! -f "$1" ]; then
        echo "Not one package in build/: run make package" >&2
        exit 1
    fi
    deb=$1
fi
case $deb in
    /*) ;;
    *) deb=./$deb ;;
esac
name=$(dpkg-deb --field "$deb" Package)
sudo=
[ "$(id -u)" = 0 ] || sudo=sudo
apt_get() {
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@" </dev/null
}

if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed"; then
    echo "$name is installed already; remove it first" >&2
    exit 1
fi
apt_get update -qq
apt_get install "$deb"
files=$(mktemp)
trap 'rm -f "$files"' EXIT
dpkg -L "$name" >"$files"

status=0
entry=$(grep '^/usr/share/applications/.*\.desktop$' "$files")
sh tests/packaging/start_test.sh /usr "$(basename "$entry" .desktop)" || status=1

apt_get remove "$name"
if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q "ok installed"; then
    echo "FAIL: $name is still installed" >&2
    status=1
fi
# The package's files, and the folders only it had, are gone; folders others share stay.
while read -r path; do
    if [ -e "$path" ] && ! [ -d "$path" ]; then
        echo "FAIL: $path is left" >&2
        status=1
    fi
done <"$files"
if [ -e "/usr/share/doc/$name" ]; then
    echo "FAIL: /usr/share/doc/$name is left" >&2
    status=1
fi
[ $status -eq 0 ] && echo "$name installs, starts in the home folder and leaves nothing behind."
exit $status
