#!/usr/bin/env bash
# Starts each program from a folder holding a broken file under the name of every
# library it needs, and checks each module's RUNPATH: a program or module whose library
# search takes in the current folder would load what lies there.
#   check_library_search.sh PROGRAM... -- MODULE...
set -uo pipefail
decoys=$(mktemp -d "${TMPDIR:-/tmp}/library-decoys.XXXXXX")
trap 'rm -rf "$decoys"' EXIT
failed=0
fail() { printf 'FAILED: %s\n' "$*" >&2; failed=1; }
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
runpath() { readelf -d "$1" | sed -nE 's/.*\((RUNPATH|RPATH)\).*\[(.*)\]/\2/p'; }

programs=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do programs+=("$1"); shift; done
[ $# -gt 0 ] && shift

for file in "${programs[@]}" "$@"; do
    [ -f "$file" ] || fail "no file $file"
done
[ "$failed" -eq 0 ] || exit 1

for program in "${programs[@]}"; do
    for library in $(needed "$program"); do
        echo 'not a library' > "$decoys/$library"
    done
done
for program in "${programs[@]}"; do
    # The loader fails before main; a program that got past it may go on running (the
    # tester opens its window), so it is stopped after a while.
    output=$(cd "$decoys" && QT_QPA_PLATFORM=offscreen timeout 3 "$program" --help 2>&1)
    if grep -q 'error while loading shared libraries' <<< "$output"; then
        fail "$(basename "$program") looks for its libraries in the current folder: $output"
    else
        echo "ok: $(basename "$program") started from a folder of decoys"
    fi
done

for module in "$@"; do
    path=$(runpath "$module")
    # An empty entry, at either end or between two colons, is the current folder; no
    # RUNPATH at all searches only the system's folders.
    if [ -n "$path" ] && [[ ":$path:" == *::* ]]; then
        fail "$(basename "$module") has an empty entry in its RUNPATH \"$path\""
    else
        echo "ok: $(basename "$module") RUNPATH \"$path\""
    fi
done
exit $failed
