#!/bin/sh
# First use on a fresh copy of the sources: examples/run builds varnok alone,
# without the tests and without GoogleTest, writes the example's parser,
# compiles the example program with it and runs it; `cmake --install` then
# puts the binary and the documents under the prefix. Usage: first_use.sh SOURCE_DIR WORK_DIR
set -e
src=$1
work=$2
rm -rf "$work"
mkdir -p "$work/copy"
(cd "$src" && tar --exclude=./build --exclude=./.git -cf - .) | (cd "$work/copy" && tar -xf -)

out=$("$work/copy/examples/run")
printf '%s\n' "$out" | grep -qxF 'wrote build/example/cmdline.h and build/example/cmdline.c'
printf '%s\n' "$out" | grep -qxF 'Usage: copyfiles [OPTIONS]... SOURCE... DEST'
# The compiled example parsed its sample command line.
printf '%s\n' "$out" | grep -qxF 'mode: size'
printf '%s\n' "$out" | grep -qxF 'file: dest'
printf '%s\n' "$out" | grep -qxF 'pattern: *.txt'
test -s "$work/copy/build/example/cmdline.h"
test -s "$work/copy/build/example/cmdline.c"
# Nothing of the tests was configured, and the build is optimised.
test ! -d "$work/copy/build/run/tests"
grep -qxF 'CMAKE_BUILD_TYPE:STRING=Release' "$work/copy/build/run/CMakeCache.txt"

cmake --install "$work/copy/build/run" --prefix "$work/prefix" >/dev/null
"$work/prefix/bin/varnok" --version >/dev/null
# Installed stripped: no symbol table and no debug information.
if readelf -S "$work/prefix/bin/varnok" | grep -qE '\.symtab|\.debug_'; then
  echo "the installed varnok is not stripped" >&2
  exit 1
fi
cmp "$work/prefix/share/doc/varnok/README.md" "$src/README.md"
cmp "$work/prefix/share/doc/varnok/LICENSE" "$src/LICENSE"
cmp "$work/prefix/share/doc/varnok/docs/description.md" "$src/docs/description.md"
cmp "$work/prefix/share/doc/varnok/docs/generated-api.md" "$src/docs/generated-api.md"
rm -rf "$work"
echo "first use: ok"
