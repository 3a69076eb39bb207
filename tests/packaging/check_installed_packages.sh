#!/usr/bin/env bash
# Installs the Debian packages into a throwaway root and uses them from there as a
# user and an author would: the tester opens, a user's registration shows, the example
# builds against the installed SDK with CMake and with pkg-config, and the installed
# conformance suite judges both builds.
#   check_installed_packages.sh PACKAGES_DIR
#
# The root is a folder with a dpkg database of its own, filled by `dpkg --root`: no
# chroot to bootstrap, no network, seconds instead of minutes, and the same as root
# on CI and as a developer (--force-not-root). The packages' dependencies (Qt, the C++
# runtime) are not in that root, so dpkg is told to go on without them; that they
# resolve on this system is checked first with apt-get's simulation of installing them.
set -euo pipefail
debs=$(cd "$1" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/tester-packages.XXXXXX")
trap 'rm -rf "$work"' EXIT
root=$work/root
step() { printf '\n== %s\n' "$*"; }
fail() { printf 'FAILED: %s\n' "$*" >&2; exit 1; }

shopt -s nullglob
packages=("$debs"/*.deb)
[ ${#packages[@]} -eq 3 ] || fail "expected three packages in $debs, found ${#packages[@]}"

step "apt-get resolves the packages' dependencies on this system"
apt-get install --simulate --no-install-recommends "${packages[@]}" > "$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get cannot install the packages"; }
grep -E '^(Inst|Conf) ' "$work/apt.log" || true

step "dpkg installs them into the throwaway root $root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: > "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "${packages[@]}" \
    > "$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log"; fail "dpkg could not install them"; }
dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${db:Status-Abbrev} ${Package} ${Version}\n'
[ "$(dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${db:Status-Abbrev}\n' | grep -c '^ii')" -eq 3 ] ||
    fail "not every package is installed"

bin=$root/usr/bin
modules=$root/usr/lib/tabstrip-tester/modules
mkdir -p "$work/runtime" && chmod 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=offscreen
# Registrations of the test's own, so that none of this machine's leaks in.
export XDG_DATA_HOME=$work/home XDG_DATA_DIRS=$work/system

# Runs the installed tester for a few seconds: it is still running then when its
# window opened, and has exited with 1 when a component could not be created.
run_tester() {
    local status=0
    timeout 4 "$bin/tabstrip-tester" 2> "$work/tester.err" || status=$?
    [ "$status" -eq 124 ] || { cat "$work/tester.err"; fail "the tester exited with $status"; }
}

step "the installed tester opens with its built-in modules, and says nothing"
run_tester
[ ! -s "$work/tester.err" ] || { cat "$work/tester.err"; fail "the tester printed on stderr"; }

step "the installed tester names a module a user's registration chose"
"$bin/tabhost-register" add zphTabStrip.TabControl "$modules/qtTabBarStrip.so"
run_tester
cat "$work/tester.err"
grep -qF "\"zphTabStrip.TabControl\" is served by \"$modules/qtTabBarStrip.so\", as the user registration" \
    "$work/tester.err" || fail "no line about the user's registration"
"$bin/tabhost-register" restore

step "the installed monkey drives the installed tester's window"
"$bin/monkey_run" 5 100 | tail -n 3

step "the example builds against the installed SDK with CMake"
cp -R "$root/usr/share/doc/hosting/example" "$work/example"
cmake -S "$work/example" -B "$work/example-cmake" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$root/usr" > "$work/cmake.log" || { cat "$work/cmake.log"; fail "configure"; }
found=$(sed -n 's/^Hosting_DIR:PATH=//p' "$work/example-cmake/CMakeCache.txt")
echo "Hosting_DIR: $found"
[ "$found" = "$root/usr/lib/cmake/Hosting" ] || fail "CMake found the SDK elsewhere"
cmake --build "$work/example-cmake" | tail -n 1

step "the example builds against the installed SDK with pkg-config"
export PKG_CONFIG_PATH=$root/usr/lib/pkgconfig
by_pc=$work/example-pkgconfig
mkdir -p "$by_pc"
echo "pkg-config --cflags --libs hosting: $(pkg-config --cflags --libs hosting)"
printf '{ "progIds": ["Example.ImageList"], "hostingVersion": %s }\n' \
    "$(pkg-config --variable=hosting_version hosting)" > "$by_pc/component_module.json"
moc="$(pkg-config --variable=libexecdir Qt6Core)/moc"
"$moc" -I"$by_pc" $(pkg-config --cflags-only-I hosting) "$work/example/image_list_module.h" \
    -o "$by_pc/moc_image_list_module.cpp"
# shellcheck disable=SC2046
c++ $(pkg-config --cflags hosting) -fPIC -fvisibility=hidden -I"$work/example" -shared \
    -Wl,--no-undefined "$work/example/image_list.cpp" "$work/example/image_list_module.cpp" \
    "$by_pc/moc_image_list_module.cpp" -o "$by_pc/example_image_list.so" $(pkg-config --libs hosting)
ls -l "$by_pc/example_image_list.so"

for module in "$work/example-cmake/example_image_list.so" "$by_pc/example_image_list.so"; do
    step "the installed suite judges $module"
    "$bin/tabhost-register" add Example.ImageList "$module"
    "$bin/conformance_suite" --progid=Example.ImageList --role=imagelist > "$work/suite.log" 2>&1 ||
        { cat "$work/suite.log"; fail "the suite failed the example"; }
    grep -E '^Totals:' "$work/suite.log"
    "$bin/tabhost-register" restore
done
echo
echo "The packages install and work from $root"
