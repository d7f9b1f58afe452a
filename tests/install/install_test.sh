#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks it as a family would get
# it: the program starts from its own folder with no missing file, the menu
# entry, icons, metainfo and man page are in place and valid, and a missing
# pack is one clear line and a failure.
#   install_test.sh BUILD_DIR APP_ID
set -uo pipefail
build=$1
app=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$prefix/install.log" || { cat "$prefix/install.log"; exit 1; }

share=$prefix/share
for file in bin/handclinic share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
            share/man/man6/handclinic.6 share/handclinic/assets/Main_bg.png; do
  [ -s "$prefix/$file" ] || fail "nothing installed at $file"
done
for size in 16 32 48 64 128 256; do
  [ -s "$share/icons/hicolor/${size}x${size}/apps/$app.png" ] || fail "no ${size}x${size} icon"
done
[ -e "$share/handclinic/assets/.stamps" ] && fail "the generator's stamps were installed"

desktop-file-validate "$share/applications/$app.desktop" || fail "desktop-file-validate"
grep -q '^Categories=.*Game;.*KidsGame;' "$share/applications/$app.desktop" || fail "categories"
appstreamcli validate --no-net "$share/metainfo/$app.metainfo.xml" || fail "appstreamcli validate"
grep -q '<content_rating type="oars-1' "$share/metainfo/$app.metainfo.xml" || fail "no OARS rating"
groff -man -Tutf8 -ww -z "$share/man/man6/handclinic.6" 2>"$prefix/man.log" && [ ! -s "$prefix/man.log" ] ||
  { cat "$prefix/man.log"; fail "man page warnings"; }

# Leaks reported at exit come from the GL driver, not from the game.
export ASAN_OPTIONS=detect_leaks=0
unset HANDCLINIC_ASSETS HANDCLINIC_VERBOSE
# Run from elsewhere, so nothing is found through the current folder.
cd "$prefix"
"$prefix/bin/handclinic" --frames 30 --screenshot "$prefix/shot.png" >"$prefix/run.log" 2>&1
status=$?
cat "$prefix/run.log"
[ $status -eq 0 ] || fail "the installed program exited $status"
grep -q "Cannot load" "$prefix/run.log" && fail "a file was missing"
grep -q "No window icon" "$prefix/run.log" && fail "the window icon was not found"
[ -s "$prefix/shot.png" ] || fail "no frame was saved"

"$prefix/bin/handclinic" --version | grep -q '^handclinic [0-9]' || fail "--version"

# The pack moved away: one line naming the folder tried, and a failure.
mv "$share/handclinic/assets" "$share/handclinic/moved"
"$prefix/bin/handclinic" --frames 1 >"$prefix/nopack.log" 2>&1
status=$?
cat "$prefix/nopack.log"
[ $status -ne 0 ] || fail "no pack, yet exit 0"
[ "$(wc -l <"$prefix/nopack.log")" -eq 1 ] || fail "no pack should print one line"
grep -q "$share/handclinic/assets" "$prefix/nopack.log" || fail "the line does not name the folder tried"
grep -q -- "--assets" "$prefix/nopack.log" || fail "the line does not say how to point at another"

# The option points at it again.
"$prefix/bin/handclinic" --assets "$share/handclinic/moved" --frames 2 >"$prefix/moved.log" 2>&1 ||
  { cat "$prefix/moved.log"; fail "--assets did not find the moved pack"; }

if [ $failures -eq 0 ]; then echo "install test: all checks passed"; else echo "install test: $failures failed"; fi
[ $failures -eq 0 ]
