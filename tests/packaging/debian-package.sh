#!/usr/bin/env bash
# Makes the Debian package of this build, unpacks it into a temporary folder as dpkg would
# install it, and checks what it holds: both programs, which run from there, the desktop entry,
# the icons, a manual page for each program that reads without warnings, the completion of
# orvex-cli, and dependencies on the libraries the programs link against.
#
#   debian-package.sh CPACK_COMMAND CPACK_CONFIG
set -euo pipefail
cpack=$1
config=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "$*" >&2; exit 1; }

"$cpack" -G DEB --config "$config" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/out/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}

[[ $(dpkg-deb -f "$deb" Package) == orvex ]] || fail "package name: $(dpkg-deb -f "$deb" Package)"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libc6 libqt6core6 libqt6gui6 libqt6widgets6; do
  grep -qE "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
for file in usr/bin/orvex usr/bin/orvex-cli \
            usr/share/applications/orvex.desktop \
            usr/share/icons/hicolor/scalable/apps/orvex.svg usr/share/pixmaps/orvex.xpm \
            usr/share/man/man1/orvex.1.gz usr/share/man/man1/orvex-cli.1.gz \
            usr/share/bash-completion/completions/orvex-cli \
            usr/share/doc/orvex/copyright usr/share/doc/orvex/changelog.gz; do
  [[ -f $root/$file ]] || fail "the package lacks /$file"
done
grep -qx 'Exec=orvex' "$root/usr/share/applications/orvex.desktop" ||
  fail "the desktop entry does not start orvex"

# The programs run from where the package put them; neither needs a display for this.
[[ $("$root/usr/bin/orvex-cli" prepare x) == $'code=0\ntext=+x' ]] ||
  fail "unpacked orvex-cli prepare x: $("$root/usr/bin/orvex-cli" prepare x 2>&1)"
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/orvex" --help |
  grep -q '^usage: orvex ' || fail "unpacked orvex --help printed no usage"

for page in orvex orvex-cli; do
  warnings=$(zcat "$root/usr/share/man/man1/$page.1.gz" |
    LC_ALL=C.UTF-8 groff -man -ww -z -Tutf8 2>&1)
  [[ -z $warnings ]] || fail "$page(1) reads with warnings: $warnings"
done

# complete WORD... : what the completion offers for the last word of the command line.
complete_line() {
  bash -c 'source "$1"; shift; COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _orvex_cli
           echo "${COMPREPLY[*]}"' _ "$root/usr/share/bash-completion/completions/orvex-cli" "$@"
}
[[ $(complete_line orvex-cli re) == render ]] || fail "completes 're' to '$(complete_line orvex-cli re)'"
[[ $(complete_line orvex-cli render x --mo) == --mode ]] || fail "no --mode for render"
[[ $(complete_line orvex-cli render x --mode '') == 'render scale center' ]] ||
  fail "--mode offers '$(complete_line orvex-cli render x --mode '')'"
[[ $(complete_line orvex-cli prepare --mo) == '' ]] || fail "prepare takes no options"
echo "package: $(basename "$deb"), depends: $depends"
