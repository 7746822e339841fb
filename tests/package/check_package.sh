#!/usr/bin/env bash
# The Debian package as a user gets it: tests/package/check_package.sh DEB
# Checks its contents, installs it with apt, runs the installed program with --home under a
# scratch HOME, checks the register folder it made, removes the package and checks the folder
# is left. Needs root (apt); run by CI.
set -euo pipefail
deb=$(readlink -f "$1")
fail() { echo "check_package: $*" >&2; exit 1; }

listing=$(dpkg-deb -c "$deb")
for path in ./usr/bin/tabian ./usr/share/tabian/LOGO.PIC ./usr/share/tabian/HELP.VGA \
    ./usr/share/applications/tabian.desktop ./usr/share/icons/hicolor/48x48/apps/tabian.png \
    ./usr/share/icons/hicolor/256x256/apps/tabian.png ./usr/share/icons/hicolor/scalable/apps/tabian.svg \
    ./usr/share/metainfo/org.tabian.tabian.metainfo.xml ./usr/share/man/man1/tabian.1.gz \
    ./usr/share/doc/tabian/README.md.gz ./usr/share/doc/tabian/copyright; do
  grep -q " $path\$" <<< "$listing" || fail "$path is not in the package"
done
lintian --fail-on error "$deb"
[ "$(dpkg-deb -f "$deb" Recommends)" = cups ] || fail "the package does not recommend cups"
[[ $(dpkg-deb -f "$deb" Maintainer) != *example.org* ]] || fail "a made-up maintainer"
# The test seams are built into the test builds alone, never into the program that ships.
for seam in TABIAN_SKIP_FOLDER_LOCK TABIAN_FILE_FAULT; do
  dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/bin/tabian | grep -aq "$seam" &&
    fail "the packaged program holds the test seam $seam"
done
version=$(dpkg-deb -f "$deb" Version)
manual=$(dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/man/man1/tabian.1.gz | gzip -dc | head -1)
grep -q "\"tabian $version\"" <<< "$manual" || fail "the manual page names another version: $manual"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" > "$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; fail "apt could not install the package"; }
[ "$(command -v tabian)" = /usr/bin/tabian ] || fail "tabian is not on the PATH as /usr/bin/tabian"
# What the desktop and the software centre read, as installed.
desktop-file-validate /usr/share/applications/tabian.desktop || fail "the installed desktop entry"
grep -qx 'Exec=tabian --home --printer system' /usr/share/applications/tabian.desktop ||
  fail "the launcher does not start the register folder on the office printer"
metainfo=/usr/share/metainfo/org.tabian.tabian.metainfo.xml
appstreamcli validate --no-net "$metainfo" > /dev/null || fail "the installed metainfo does not validate"
grep -q '<launchable type="desktop-id">tabian.desktop</launchable>' "$metainfo" ||
  fail "the metainfo names no launcher"
grep -q "<release version=\"$(dpkg-deb -f "$deb" Version)\"" "$metainfo" ||
  fail "the metainfo names another version"
[ "$(tabian --version)" = "tabian $(dpkg-deb -f "$deb" Version)" ] ||
  fail "tabian --version says $(tabian --version), the package $(dpkg-deb -f "$deb" Version)"

# The clerk's first start, as the launcher starts it, headless: the first run's three steps
# passed over with Esc, help page 1, then out.
mkdir -p "$scratch/home" "$scratch/started-here"
printf 'Space Esc Esc Esc wait:200 F1 Enter shot:%s Esc Enter Esc Esc\n' "$scratch/help.png" > "$scratch/keys.txt"
(cd "$scratch/started-here" && env -u TABIAN_HOME -u TABIAN_DATA -u XDG_CONFIG_HOME \
  HOME="$scratch/home" tabian --home --headless --clock 2026-03-05T09:00:00 \
  --keys "$scratch/keys.txt") || fail "the installed program ended with $?"
folder=$scratch/home/Documents/Tabian
for name in NAME.DAT SCHOOL.DAT M3Y2540.DTA M3Y2540.IDX; do
  [ -f "$folder/$name" ] || fail "$name is not in the register folder"
done
[ "$(stat -c %s "$folder/NAME.DAT")" -gt 0 ] || fail "NAME.DAT is empty"
[ ! -e "$folder/LOGO.PIC" ] && [ ! -e "$folder/HELP.VGA" ] || fail "shipped files copied into the folder"
[ -s "$scratch/help.png" ] || fail "no help page was shown"
[ -z "$(ls -A "$scratch/started-here")" ] || fail "files left where the program was started"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq tabian > "$scratch/apt.log" 2>&1 ||
  { cat "$scratch/apt.log"; fail "apt could not remove the package"; }
[ ! -e /usr/bin/tabian ] || fail "/usr/bin/tabian is still there after removal"
[ -f "$folder/M3Y2540.DTA" ] || fail "the removal took the clerk's register"
echo "check_package: $deb installs, runs with --home, and removes leaving the register"
