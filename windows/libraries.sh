#!/usr/bin/env bash
# Cross-builds the libraries tabian.exe and its tests link (SDL2, libpng, libtiff, FreeType,
# HarfBuzz, libzip, libthai, GoogleTest) into a prefix in the build tree, from Debian's own
# sources: SDL2, libpng, libtiff, FreeType, HarfBuzz (with its subsetter), libzip and libthai from
# their source packages, GoogleTest from /usr/src/googletest, zlib from libz-mingw-w64-dev. A
# library already in the prefix is not built again.
#
#   windows/libraries.sh WORK_DIR JOBS
# puts the sources in WORK_DIR/sources, builds in WORK_DIR/builds, installs into WORK_DIR/prefix.
set -euo pipefail
work=$(realpath -m "$1")
jobs=${2:-4}
here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/mingw-w64.cmake
prefix=$work/prefix
mkdir -p "$work/sources" "$work/builds" "$prefix"

# apt-get source needs deb-src entries. Debian's images carry only deb lines: add the same
# archives as sources (as root), once.
has_sources() {
  grep -rqsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/
}
add_sources() {
  if has_sources; then return; fi
  if [ "$(id -u)" != 0 ]; then
    echo >&2 "The Windows build needs Debian's source packages: add deb-src lines for your deb lines"
    echo >&2 "to /etc/apt/sources.list (or run make windows as root, which adds them), then apt-get update."
    exit 1
  fi
  local added=/etc/apt/sources.list.d/tabian-deb-src
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -e "$f" ] || continue
    sed -E 's/^Types:.*/Types: deb-src/' "$f" >> "$added.sources"
    echo >> "$added.sources"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -e "$f" ] || continue
    sed -nE 's/^[[:space:]]*deb[[:space:]]/deb-src /p' "$f" >> "$added.list"
  done
  echo >&2 "Added Debian's source archives: $added.*"
  apt-get update -qq
}

# The unpacked source of Debian's package $1, fetched once.
source_of() {
  local package=$1 dir
  dir=$(find "$work/sources/$package" -mindepth 1 -maxdepth 1 -type d 2>/dev/null | head -n1)
  if [ -z "$dir" ]; then
    add_sources
    rm -rf "$work/sources/$package"
    mkdir -p "$work/sources/$package"
    # The newest version first; an archive can list a version it no longer serves.
    local version fetched=""
    for version in $(apt-cache showsrc "$package" | sed -n 's/^Version: //p' | sort -rV); do
      if (cd "$work/sources/$package" && apt-get source -qq "$package=$version" >/dev/null 2>&1); then
        fetched=$version; break
      fi
      rm -rf "${work:?}/sources/$package"/*
    done
    if [ -z "$fetched" ]; then echo >&2 "apt-get source $package failed"; exit 1; fi
    dir=$(find "$work/sources/$package" -mindepth 1 -maxdepth 1 -type d | head -n1)
  fi
  echo "$dir"
}

# Builds the CMake project at $2 and installs it, unless $prefix/.built-$1 says it is there.
build() {
  local name=$1 source=$2; shift 2
  [ -e "$prefix/.built-$name" ] && return
  local started=$SECONDS
  rm -rf "$work/builds/$name"
  cmake -S "$source" -B "$work/builds/$name" -G "Unix Makefiles" \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DTABIAN_WINDOWS_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" > "$work/builds/$name.log"
  cmake --build "$work/builds/$name" -j "$jobs" >> "$work/builds/$name.log"
  cmake --install "$work/builds/$name" >> "$work/builds/$name.log"
  touch "$prefix/.built-$name"
  echo "Cross-built $name in $((SECONDS - started)) s"
}

sdl2=$(source_of libsdl2)
png=$(source_of libpng1.6)
tiff=$(source_of tiff)
zip=$(source_of libzip)
thai=$(source_of libthai)
build sdl2 "$sdl2" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build libpng "$png" -DPNG_SHARED=OFF -DPNG_STATIC=ON -DPNG_TESTS=OFF \
  -DPNG_EXECUTABLES=OFF -DSKIP_INSTALL_PROGRAMS=ON
# libtiff for its CCITT G4 coder alone: no other codec, no tools.
build libtiff "$tiff" -DBUILD_SHARED_LIBS=OFF -Dtiff-tools=OFF -Dtiff-tests=OFF \
  -Dtiff-contrib=OFF -Dtiff-docs=OFF -Dtiff-deprecated=OFF -Dcxx=OFF -Dzlib=OFF -Dlibdeflate=OFF \
  -Dpixarlog=OFF -Djpeg=OFF -Dold-jpeg=OFF -Djpeg12=OFF -Djbig=OFF -Dlerc=OFF -Dlzma=OFF \
  -Dzstd=OFF -Dwebp=OFF
# The typeset style: FreeType draws its pages for the spooler, HarfBuzz shapes and subsets the
# face. FreeType takes zlib for its compressed fonts, as libpng does.
freetype=$(source_of freetype)
harfbuzz=$(source_of harfbuzz)
build freetype "$freetype" -DBUILD_SHARED_LIBS=OFF -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON -DFT_REQUIRE_ZLIB=ON
# HarfBuzz's CMake build compiles a few of its sources (the Null pool, the CFF tables) into both
# of its libraries: as two static libraries linked into one program the copies clash, so the
# subsetter takes the core library's, every source the core's one-file build includes.
for shared in $(sed -n 's/^#include "\(.*\.cc\)"$/\1/p' "$harfbuzz/src/harfbuzz.cc"); do
  sed -i "/^HB_SUBSET_sources/,/^\$/{/^\t${shared//./\\.} /d}" "$harfbuzz/src/Makefile.sources"
done
build harfbuzz "$harfbuzz" -DBUILD_SHARED_LIBS=OFF -DHB_BUILD_SUBSET=ON
# The backups' zip files: deflate through zlib only, no encryption, none of the tools.
build libzip "$zip" -DBUILD_SHARED_LIBS=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF \
  -DENABLE_ZSTD=OFF -DENABLE_GNUTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_MBEDTLS=OFF \
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_WINDOWS_CRYPTO=OFF -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF \
  -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF
# libthai's collation alone (th_strcoll, th_strxfrm): four C files that need neither its
# dictionary nor libdatrie, whose configure wants an iconv mingw lacks.
if [ ! -e "$prefix/.built-libthai" ]; then
  rm -rf "$work/builds/libthai" && mkdir -p "$work/builds/libthai" "$prefix/include/thai" "$prefix/lib"
  for c in src/thcoll/cweight.c src/thcoll/thcoll.c src/thctype/thctype.c src/thctype/wtt.c; do
    x86_64-w64-mingw32-gcc-posix -O2 -I"$thai/include" -I"$thai/src/thcoll" -c "$thai/$c" \
      -o "$work/builds/libthai/$(basename "$c" .c).o"
  done
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libthai.a" "$work/builds/libthai"/*.o
  cp "$thai"/include/thai/*.h "$prefix/include/thai/"
  touch "$prefix/.built-libthai"
  echo "Cross-built libthai's collation"
fi
build googletest /usr/src/googletest -DBUILD_GMOCK=ON -Dgtest_disable_pthreads=OFF
