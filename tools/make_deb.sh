#!/usr/bin/env bash
# Builds the Debian package from a Release build: tools/make_deb.sh BUILD_DIR OUT_DIR [JOBS]
# Writes OUT_DIR/tabian_VERSION_ARCH.deb and checks it with lintian (no errors) and, where
# installed, desktop-file-validate.
set -euo pipefail
build=$1
out=$2
jobs=${3:-2}
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# Debian's hardening flags (stack protector, fortified calls, read-only relocations bound now).
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$source_dir" -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DTABIAN_TESTS=OFF -DTABIAN_BENCH=OFF \
  "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
  "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)" > /dev/null
cmake --build "$build" -j "$jobs"

version=$(sed -n 's/^project(tabian VERSION \([0-9.]*\).*/\1/p' "$source_dir/CMakeLists.txt")
architecture=$(dpkg --print-architecture)
# The maintainer is whoever builds the package (TABIAN_MAINTAINER, "Name <address>"), else the
# author of the last commit: a real person to write to, not a made-up address.
maintainer=${TABIAN_MAINTAINER:-$(git -C "$source_dir" log -1 --format='%an <%ae>' 2>/dev/null || true)}
if ! [[ $maintainer =~ ^[^\<\>]+\ \<[^@\<\>\ ]+@[^@\<\>\ ]+\>$ ]]; then
  echo "make_deb.sh: no maintainer: set TABIAN_MAINTAINER=\"Name <address>\"" >&2
  exit 1
fi
# The package's dates come from the last commit, so the same tree gives the same package.
epoch=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null || date +%s)
export SOURCE_DATE_EPOCH=$epoch

# Staged as debian/tabian of a work folder, where dpkg-shlibdeps expects a package's files.
work=$(cd "$build" && pwd)/deb
root=$work/debian/tabian
rm -rf "$work"
DESTDIR="$root" cmake --install "$build" --strip > /dev/null
doc=$root/usr/share/doc/tabian

# Debian's forms: the manual page, the README and the changelog compressed, the licence as the
# copyright file.
gzip -9n "$root/usr/share/man/man1/tabian.1"
gzip -9n "$doc/README.md"
{
  echo "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"
  echo "Upstream-Name: tabian"
  echo
  echo "Files: *"
  echo "Copyright: $(date -u -d "@$epoch" +%Y) the tabian authors"
  echo "License: Expat"
  sed -e '1,/^Copyright/d' -e 's/^$/./' -e 's/^/ /' "$doc/LICENSE"
} > "$doc/copyright"
rm "$doc/LICENSE"
{
  echo "tabian ($version) unstable; urgency=medium"
  echo
  echo "  * Built from the tabian repository."
  echo
  echo " -- $maintainer  $(date -R -u -d "@$epoch")"
} | gzip -9n > "$doc/changelog.gz"

# The AppStream component, stamped with the version and the last commit's day.
mkdir -p "$root/usr/share/metainfo"
sed -e "s/@VERSION@/$version/" -e "s/@DATE@/$(date -u -d "@$epoch" +%F)/" \
  "$source_dir/assets/tabian.metainfo.xml.in" > "$root/usr/share/metainfo/org.tabian.tabian.metainfo.xml"

find "$root" -type d -exec chmod 0755 {} +
find "$root" -type f -exec chmod 0644 {} +
chmod 0755 "$root/usr/bin/tabian"

# The dependencies are the packages of the libraries the program links, as dpkg-shlibdeps finds
# them; it reads a debian/control of its own, and knows the package's root by its DEBIAN folder.
mkdir -p "$root/DEBIAN"
printf 'Source: tabian\n\nPackage: tabian\nArchitecture: any\n' > "$work/debian/control"
depends=$(cd "$work" && dpkg-shlibdeps -O debian/tabian/usr/bin/tabian | sed -n 's/^shlibs:Depends=//p')

(cd "$root" && find usr -type f -print0 | sort -z | xargs -0 md5sum) > "$root/DEBIAN/md5sums"
cat > "$root/DEBIAN/control" <<CONTROL
Package: tabian
Version: $version
Architecture: $architecture
Maintainer: $maintainer
Installed-Size: $(du -sk --exclude=DEBIAN "$root" | cut -f1)
Depends: $depends, fonts-tlwg-laksaman-ttf
Recommends: cups
Section: misc
Priority: optional
Description: Thai register of a working year and its certificate printer
 Keeps the persons of one working year in a pair of record files, in the
 DOS layout byte for byte, and prints their certificates. Persons are added,
 found, changed and removed through a full-screen Thai form.
 .
 Started from the desktop it keeps the register in the documents folder
 (Tabian), and each print job is kept as a PDF.
CONTROL

mkdir -p "$out"
deb=$out/tabian_${version}_${architecture}.deb
dpkg-deb --root-owner-group -Zxz --build "$root" "$deb" > /dev/null
echo "package: $deb"
lintian --fail-on error --tag-display-limit 0 "$deb"
if command -v desktop-file-validate > /dev/null; then
  desktop-file-validate "$root/usr/share/applications/tabian.desktop"
fi
# What software centres read: the AppStream component, checked without the network.
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/org.tabian.tabian.metainfo.xml"
