#!/usr/bin/env bash
# Builds the Debian package the way the README tells a user to, in a build folder of its own, and
# checks it as a distribution would: lintian finds no error, and the package lists every file at
# the place the README and the manual pages name, and nothing of the test suites.
#
# Usage: scripts/check-package.sh
set -euo pipefail
cd "$(dirname "$0")/.."
fail() { echo "check-package: $*" >&2; exit 1; }

scripts/install-deps.sh lintian

# The README's own configure line, with its build folder moved to this check's.
section=$(sed -n '/^## Installing as a package/,/^## [^I]/p' README.md)
configure=$(grep -m 1 '^cmake -S \. -B build ' <<<"$section") ||
  fail "the README shows no configure line for the package"
grep -q -- '-DORVEX_BUILD_TESTS=OFF' <<<"$configure" ||
  fail "the README's package build also builds the tests: $configure"
grep -q '/usr/lib/orvex/' README.md || fail "the README does not name /usr/lib/orvex/"

build=$PWD/build-package
rm -rf "$build"
trap 'rm -rf "$build"' EXIT
if command -v ccache >/dev/null; then
  export CMAKE_CXX_COMPILER_LAUNCHER=ccache CCACHE_BASEDIR=$PWD CCACHE_NOHASHDIR=1
fi
eval "${configure/ -B build / -B \"\$build\" }" >"$build.log" 2>&1 ||
  { cat "$build.log" >&2; fail "configuring failed"; }
cmake --build "$build" -j"$(nproc)" >>"$build.log" 2>&1 ||
  { tail -n 40 "$build.log" >&2; fail "the build failed"; }
(cd "$build" && cpack -G DEB) >>"$build.log" 2>&1 || { tail -n 40 "$build.log" >&2; fail "cpack failed"; }
rm -f "$build.log"
debs=("$build"/*.deb)
[[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || fail "expected one package, found: ${debs[*]}"
deb=${debs[0]}
[[ ! -e $build/tests ]] || fail "the package build built the tests"

report=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -v 'running with root privileges') || true
errors=$(grep '^E:' <<<"$report") || true
[[ -z $errors ]] || fail "lintian reports errors:"$'\n'"$errors"

listed=$(dpkg -c "$deb" | awk '{print $6}')
for file in usr/bin/orvex usr/bin/orvex-cli usr/lib/orvex/orvex-cli-pictures.so \
            usr/share/doc/orvex/copyright usr/share/doc/orvex/changelog.gz \
            usr/share/man/man1/orvex.1.gz usr/share/man/man1/orvex-cli.1.gz \
            usr/share/applications/orvex.desktop; do
  grep -qx "\./$file" <<<"$listed" || fail "dpkg -c does not list /$file"
done
! grep -qi 'test' <<<"$listed" || fail "the package holds test files: $(grep -i test <<<"$listed")"
echo "package $(basename "$deb"): no lintian error${report:+; lintian says:}"
[[ -z $report ]] || echo "$report"
