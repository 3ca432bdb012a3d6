#!/usr/bin/env bash
# What apt needs for the Windows build: the i386 architecture (the NSIS installer's stub is a
# 32-bit program, which only wine32 runs) and source packages (Qt's source, by apt-get source).
# The source entries are the machine's own Debian entries, their deb stanzas of
# /etc/apt/sources.list.d/*.sources and deb lines of /etc/apt/sources.list copied as deb-src into
# a file of their own; apt's package lists are brought up to date when either was added.
set -euo pipefail
sudo=$([ "$(id -u)" = 0 ] || echo sudo)
changed=

if ! dpkg --print-foreign-architectures | grep -qx i386; then
    echo "Adding the i386 architecture for wine32"
    $sudo dpkg --add-architecture i386
    changed=1
fi

# Only Debian's own entries: those signed by Debian's archive keys or naming this release.
codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
stanzas=/etc/apt/sources.list.d/tarvo-deb-src.sources
lines=/etc/apt/sources.list.d/tarvo-deb-src.list
if [ ! -f "$stanzas" ] && [ ! -f "$lines" ]; then
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && [ "$f" != "$stanzas" ] || continue
        awk -v RS= -v ORS='\n\n' -v rel="$codename" '
            /(^|\n)Types:[^\n]*[ \t]deb([ \t]|\n|$)/ && ($0 ~ /debian-archive-keyring/ ||
                $0 ~ ("(^|\n)Suites:[^\n]*[ \t]" rel "([ \t]|-|\n|$)")) {
                sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print
            }' "$f"
    done >"$stanzas.new"
    if [ -f /etc/apt/sources.list ]; then
        grep -E "^[[:space:]]*deb[[:space:]].*[[:space:]]$codename([-[:space:]]|$)" /etc/apt/sources.list \
            | sed 's/^[[:space:]]*deb[[:space:]]/deb-src /' >"$lines.new" || true
    fi
    if [ ! -s "$stanzas.new" ] && [ ! -s "$lines.new" ]; then
        rm -f "$stanzas.new" "$lines.new"
        echo "apt-sources: no Debian entry in the apt sources to copy as deb-src" >&2
        exit 1
    fi
    for f in "$stanzas" "$lines"; do
        if [ -s "$f.new" ]; then
            echo "Adding deb-src entries for Debian's source packages: $f"
            $sudo mv "$f.new" "$f"
        else
            rm -f "$f.new"
        fi
    done
    changed=1
fi

if [ -n "$changed" ]; then
    $sudo apt-get update -qq
fi
