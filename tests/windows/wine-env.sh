# What the wine runs of the Windows tests share, sourced by wine-run.sh, run.sh and
# installed_test.sh.

# The environment of a wine prefix: the prefix itself, a home folder of its own beside it (which
# the prefix's Documents, Desktop and so on stand for), no debugging output of wine's, no Mono,
# no Gecko and no menu entries on the Linux desktop for what a test installs, and none of the
# build machine's user's settings (the tests name a folder of their own).
#
# Usage: wine_environment PREFIX
wine_environment() {
    export WINEPREFIX=$1
    export HOME=$1.home
    mkdir -p "$HOME"
    export WINEDEBUG=${WINEDEBUG:--all}
    export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
    unset XDG_CONFIG_HOME
}

# Makes the wine prefix of wine_environment afresh, unless it is there already: a 64-bit
# Windows 10 (Debian's wine makes a Windows 7), the least the programs and their installer take;
# WINEARCH=win32 makes a 32-bit one.
make_wine_prefix() {
    [ -f "$WINEPREFIX/system.reg" ] && return 0
    echo "Making the wine prefix $WINEPREFIX"
    rm -rf "$WINEPREFIX"
    wineboot -i >/dev/null 2>&1
    wine winecfg /v win10 >/dev/null 2>&1
    wineserver -w
}

# Ends the test with a failure that says why.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
