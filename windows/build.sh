#!/usr/bin/env bash
# The Windows build on a Debian machine, in steps the Makefile names:
#   windows/build.sh BUILD_DIR package   tabian.exe, the zip and the installer in dist/
#   windows/build.sh BUILD_DIR test      the icon in the programs, the unit tests under wine, the
#                                        scenario tests against tabian.exe, the installer
#                                        installed and removed, the window on a private X server
# BUILD_DIR holds everything: libraries/ (cross-built SDL2, libpng, libtiff, libzip, GoogleTest), native/ (the
# generators, and the scenario tests), cross/ (tabian.exe and the unit tests), wine/ (the wine
# prefix the tests run in), stage/. JOBS says how many compilers run at once.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath -m "$1")
step=$2
jobs=${JOBS:-4}
version=$(sed -nE 's/^project\(tabian VERSION ([0-9.]+).*/\1/p' "$root/CMakeLists.txt")
wine64=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver64
export WINEDEBUG=-all
export WINEPREFIX=$build/wine

say() { echo "== windows: $*"; }

# The generators (and, for the tests, the scenario tests) built for this machine.
native() {
  cmake -S "$root" -B "$build/native" --no-warn-unused-cli -DCMAKE_BUILD_TYPE=Release -DTABIAN_BENCH=OFF -DTABIAN_TESTS=ON \
    -DTABIAN_PROGRAM_UNDER_TEST="$build/tabian-under-wine" > "$build/native.log" 2>&1 &&
  cmake --build "$build/native" -j "$jobs" --target make_logo make_help make_printer_glyphs make_icon "$@" \
    >> "$build/native.log" 2>&1 || { tail -n 40 "$build/native.log"; return 1; }
}

cross() {
  cmake -S "$root" -B "$build/cross" -DCMAKE_TOOLCHAIN_FILE="$root/windows/mingw-w64.cmake" \
    -DTABIAN_WINDOWS_PREFIX="$build/libraries/prefix" -DTABIAN_WINEPREFIX="$WINEPREFIX" \
    -DTABIAN_GENERATORS="$build/native/generators.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DTABIAN_BENCH=OFF -DTABIAN_TESTS="$1" -DTABIAN_TEST_SEAMS="$1" > "$build/cross.log" 2>&1 || { tail -n 40 "$build/cross.log"; return 1; }
  shift
  cmake --build "$build/cross" -j "$jobs" "$@" >> "$build/cross.log" 2>&1 ||
    { tail -n 40 "$build/cross.log"; return 1; }
}

# A wine prefix made once, before anything runs in it (parallel tests would each start making it).
prefix() {
  if [ ! -e "$WINEPREFIX/system.reg" ]; then
    say "making the wine prefix"
    "$wine64" wineboot --init < /dev/null > /dev/null 2>&1
    "$wineserver" -w 2> /dev/null || true
  fi
}

# The clerk's short guide, in Thai and English, as Windows' Notepad opens it: UTF-8 with a
# byte-order mark, CR LF. (The developers' README.md is no reading for the clerk.)
readme_txt() {
  printf '\xef\xbb\xbf' > "$1"
  sed 's/$/\r/' "$root/windows/user-guide.txt" >> "$1"
}

# The typeset style's face, Laksaman from fonts-tlwg-laksaman-ttf, beside tabian.exe with its
# licence as Notepad opens it.
typeface() {
  cp /usr/share/fonts/truetype/tlwg/Laksaman.ttf "$1/"
  sed 's/$/\r/' /usr/share/doc/fonts-tlwg-laksaman-ttf/copyright > "$1/Laksaman-COPYING.txt"
}

package() {
  local started=$SECONDS
  bash "$root/windows/libraries.sh" "$build/libraries" "$jobs"
  native
  cross OFF --target tabian logo_pic help_vga
  local stage=$build/stage/tabian-$version
  rm -rf "$build/stage"
  mkdir -p "$stage" "$root/dist"
  x86_64-w64-mingw32-strip -o "$stage/tabian.exe" "$build/cross/app/tabian.exe"
  cp "$build/cross/LOGO.PIC" "$build/cross/HELP.VGA" "$stage/"
  readme_txt "$stage/README.txt"
  typeface "$stage"
  local zip=$root/dist/tabian-$version-windows-x64.zip
  rm -f "$zip"
  (cd "$build/stage" && cmake -E tar cf "$zip" --format=zip "tabian-$version")
  makensis -V2 -DVERSION="$version" -DSTAGE="$stage" -DICON="$build/cross/tabian.ico" \
    -DOUTFILE="$root/dist/tabian-$version-setup.exe" "$root/windows/tabian.nsi"
  say "tabian.exe $(stat -c %s "$stage/tabian.exe") bytes; dist/$(basename "$zip"), dist/tabian-$version-setup.exe ($((SECONDS - started)) s)"
}

# The ctest names windows/tests-left-out.txt lists, as one expression.
left_out() {
  grep -vE '^[[:space:]]*(#|$)' "$root/windows/tests-left-out.txt" | paste -sd'|'
}

unit_tests() {
  say "building the unit tests"
  cross ON
  prefix
  say "unit tests under wine"
  # A test that wine fails to start (no output, a few ms: seen under a full parallel run) is run
  # again; one that fails on its own merits fails every try.
  ctest --test-dir "$build/cross" -j "$jobs" --timeout 300 -E "$(left_out)" --output-on-failure \
    --repeat until-pass:3 \
    > "$build/unit-tests.log" 2>&1 || { tail -n 60 "$build/unit-tests.log"; return 1; }
  grep -E 'tests passed|Total Test time' "$build/unit-tests.log"
}

# The native build's scenario tests run tabian.exe under wine through a wrapper, in the same
# fresh folders and against the same reference runs as on Linux.
scenario_tests() {
  local spooler='SpoolerPrinter\.|RawPrinter\.'
  cat > "$build/tabian-under-wine" <<WRAPPER
#!/bin/sh
WINEPREFIX='$WINEPREFIX' WINEDEBUG=-all exec '$wine64' '$build/cross/app/tabian.exe' "\$@"
WRAPPER
  chmod +x "$build/tabian-under-wine"
  say "building the scenario tests"
  cross ON --target tabian
  native scenario_tests logo_pic help_vga
  prefix
  say "scenario tests against tabian.exe under wine"
  ctest --test-dir "$build/native" -L scenario -j "$jobs" --timeout 300 -E "$(left_out)|$spooler" \
    --repeat until-pass:3 \
    --output-on-failure > "$build/scenario-tests.log" 2>&1 ||
    { tail -n 60 "$build/scenario-tests.log"; return 1; }
  grep -E 'tests passed|Total Test time' "$build/scenario-tests.log"
  # Wine's spooler takes CUPS's queues in only in a program started while no other program of
  # the prefix has it loaded: the tests of a print queue run one at a time, after the others.
  ctest --test-dir "$build/native" -L scenario -j 1 --timeout 300 -E "$(left_out)" -R "$spooler" \
    --repeat until-pass:3 \
    --output-on-failure > "$build/spooler-tests.log" 2>&1 ||
    { tail -n 60 "$build/spooler-tests.log"; return 1; }
  grep -E 'tests passed|Total Test time' "$build/spooler-tests.log"
}

# The program's icon, as make_icon drew it at every size, is the first icon group of a Windows
# program (the one Explorer, the shortcuts and the task bar show): tabian.exe, the installer, the
# uninstaller it writes.
shows_the_icon() {
  local program=$1 work=$build/icon-check/$(basename "$1" .exe)
  rm -rf "$work"
  mkdir -p "$work/drawn" "$work/shown"
  icotool -x -o "$work/drawn" "$build/cross/tabian.ico"
  local first
  first=$(wrestool -l --type=14 "$program" | head -n1 | sed -nE 's/.*--name=([^ ]+).*/\1/p')
  [ -n "$first" ] || { echo "$(basename "$program") has no icon"; return 1; }
  wrestool -x --type=14 --name="$first" -o "$work/shown.ico" "$program"
  icotool -x -o "$work/shown" "$work/shown.ico"
  local size drawn shown
  for size in 16 24 32 48 256; do
    drawn=$(find "$work/drawn" -name "*_${size}x${size}x32.png")
    shown=$(find "$work/shown" -name "*_${size}x${size}x32.png")
    [ -n "$shown" ] && cmp -s "$drawn" "$shown" ||
      { echo "$(basename "$program")'s first icon is not the program's at $size pixels"; return 1; }
  done
}

icon_test() {
  shows_the_icon "$build/cross/app/tabian.exe"
  shows_the_icon "$root/dist/tabian-$version-setup.exe"
  say "tabian.exe and the installer show the program's icon at 16, 24, 32, 48 and 256 pixels"
}

# The installer installs silently in a scratch prefix and home, the installed program runs a key
# script in Documents\Tabian, and the uninstaller takes the program away and leaves the register.
installer_test() {
  local home=$build/install-home
  rm -rf "$home"
  mkdir -p "$home/Documents" "$home/Desktop"
  (
    export HOME=$home WINEPREFIX=$home/wine
    say "installing dist/tabian-$version-setup.exe silently"
    "$wine64" wineboot --init < /dev/null > /dev/null 2>&1
    "$wine64" "$root/dist/tabian-$version-setup.exe" /S
    "$wineserver" -w
    local installed
    installed=$(find "$WINEPREFIX/drive_c/users/$(id -un)/AppData" -path '*/AppData/Local/Programs/Tabian/tabian.exe' | head -n1)
    [ -n "$installed" ] || { echo "the installer put no tabian.exe in the user's programs folder"; exit 1; }
    for f in LOGO.PIC HELP.VGA README.txt Laksaman.ttf Laksaman-COPYING.txt uninstall.exe; do
      [ -e "$(dirname "$installed")/$f" ] || { echo "the installer left out $f"; exit 1; }
    done
    shows_the_icon "$(dirname "$installed")/uninstall.exe"
    local menu="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
    [ -e "$menu/ทะเบียน (Tabian).lnk" ] || { echo "no Start-menu shortcut named ทะเบียน (Tabian)"; ls "$menu"; exit 1; }
    # Settings, Apps reads the uninstall entry: its icon, publisher, version and size; the
    # installer spoke Thai (language 1054), as it does unless English is chosen.
    local entry
    entry=$("$wine64" reg query 'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Tabian' | tr -d '\r')
    echo "$entry" | grep -qE 'DisplayIcon +REG_SZ +.*\\Tabian\\tabian\.exe,0$' || { echo "no DisplayIcon: $entry"; exit 1; }
    echo "$entry" | grep -qE 'Publisher +REG_SZ +The tabian authors$' || { echo "no Publisher: $entry"; exit 1; }
    echo "$entry" | grep -qE "DisplayVersion +REG_SZ +$version\$" || { echo "no DisplayVersion: $entry"; exit 1; }
    local size
    size=$(echo "$entry" | sed -nE 's/.*EstimatedSize +REG_DWORD +(0x[0-9a-f]+)$/\1/p')
    [ -n "$size" ] && [ $((size)) -gt 1000 ] || { echo "no EstimatedSize in kilobytes: $entry"; exit 1; }
    "$wine64" reg query 'HKCU\Software\Tabian' /v 'Installer Language' | tr -d '\r' | grep -qE 'REG_SZ +1054$' ||
      { echo "the installer did not speak Thai"; exit 1; }
    say "the uninstall entry: DisplayIcon, Publisher, DisplayVersion $version, EstimatedSize $((size)) KB; the installer in Thai"
    # The first run's three steps passed over with Esc, then the main menu's Esc ends the program:
    # the register is made on the way.
    printf 'Space Esc Esc Esc Esc Esc\n' > "$home/keys.txt"
    local code=0
    "$wine64" "$installed" --home --headless --keys "$home/keys.txt" > "$home/run.log" 2>&1 || code=$?
    # Wine's Documents is a link to the home's Documents folder.
    local register
    register=$(realpath -m "$WINEPREFIX/drive_c/users/$(id -un)/Documents")/Tabian/NAME.DAT
    [ -e "$register" ] || { echo "the installed program made no register in Documents\\Tabian (exit $code)"; cat "$home/run.log"; exit 1; }
    [ "$code" = 0 ] && [ -e "$(dirname "$register")/SCHOOL.DAT" ] ||
      { echo "the installed program's first run did not end in order (exit $code)"; cat "$home/run.log"; exit 1; }
    say "installed program ran: register in ${register#$home/}"
    "$wine64" "$(dirname "$installed")/uninstall.exe" /S
    "$wineserver" -w
    sleep 1
    [ ! -e "$installed" ] || { echo "the uninstaller left tabian.exe"; exit 1; }
    [ -e "$register" ] || { echo "the uninstaller removed the register"; exit 1; }
    say "uninstalled: the program gone, the register kept"
  )
}

# The window under wine on a private X server, in a wine prefix of its own (a wineserver that
# started without a display opens no windows later): the title names the folder in Thai, the
# window carries the icon, and Esc, Esc ends the run. Then tabian.exe started as a shortcut
# starts it, with no console and nothing redirected, says in a message box why it stops before
# any window. (The box of a run-time error in a second windowed run would take no keys under
# wine, a matter of wine's focus not found out: the headless runs check what such a run says.) Wine's own Tahoma has no Thai letters (Windows links a Thai face in): the
# prefix takes a Thai face of fonts-thai-tlwg in its place, so the pictures left in
# window-check/ read as Thai.
window_test() {
  local work=$build/window-check
  rm -rf "$work"
  mkdir -p "$work"
  (
    export WINEPREFIX=$build/wine-window SDL_AUDIODRIVER=dummy
    if [ ! -e "$WINEPREFIX/system.reg" ]; then
      "$wine64" wineboot --init < /dev/null > /dev/null 2>&1
      printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n"Tahoma"="Loma"\n' \
        > "$work/thai-face.reg"
      "$wine64" regedit /S "$work/thai-face.reg"
      "$wineserver" -w
    fi
    Xvfb -displayfd 1 -screen 0 1280x1024x24 -nolisten tcp > "$work/display" 2> /dev/null &
    local server=$!
    trap '"$wineserver" -k 2> /dev/null; kill $server 2> /dev/null || true' EXIT
    local i
    for i in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    export DISPLAY=:$(cat "$work/display")
    # Waits up to 30 s for a window whose title matches; prints its id.
    window_named() {
      local id=""
      for i in $(seq 300); do
        id=$(xdotool search --name "$1" 2> /dev/null | head -n1)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
      done
      return 1
    }
    # Return on a message box until its program ends (wine may take a key before the box is
    # ready for it).
    answer() {
      for i in $(seq 15); do
        kill -0 "$2" 2> /dev/null || return 0
        xdotool key --window "$1" Return 2> /dev/null || true
        sleep 1
      done
    }
    # code: the exit code of a program that must end within 15 s (124: it was still running and
    # is stopped).
    ended() {
      for i in $(seq 150); do
        kill -0 "$1" 2> /dev/null || break
        sleep 0.1
      done
      kill "$1" 2> /dev/null && { code=124; return; }
      code=0
      wait "$1" || code=$?
    }

    # The screen as a picture for a person to look at, once wine has drawn on it (up to 5 s).
    picture() {
      for i in $(seq 25); do
        import -window root "png:$work/$1"
        [ "$(convert "$work/$1" -format '%[fx:mean>0]' info:)" = 1 ] && return
        sleep 0.2
      done
    }

    local folder="$work/ทะเบียน โรงเรียน"
    mkdir -p "$folder"
    cp "$build/cross/LOGO.PIC" "$build/cross/HELP.VGA" "$folder/"
    (cd "$folder" && exec "$wine64" "$build/cross/app/tabian.exe" > "$work/run.log" 2>&1) &
    local program=$!
    local window
    window=$(window_named '^tabian - ') || { echo "tabian.exe opened no window"; cat "$work/run.log"; exit 1; }
    local title
    title=$(xprop -id "$window" -notype _NET_WM_NAME)
    case "$title" in
      *' - ทะเบียน โรงเรียน"') ;;
      *) echo "the window's title does not name the folder in Thai: $title"; exit 1 ;;
    esac
    xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (' || { echo "the window has no icon"; exit 1; }
    picture window.png
    # A second copy in the same folder brings the first one's window to the front and leaves,
    # opening none of its own.
    (cd "$folder" && exec "$wine64" "$build/cross/app/tabian.exe" > "$work/second.log" 2>&1) &
    local second=$!
    ended "$second"
    [ "$code" = 3 ] || { echo "the second copy ended with $code, not 3"; cat "$work/second.log"; exit 1; }
    [ "$(xdotool search --name '^tabian' 2> /dev/null | wc -l)" -le 1 ] ||
      { echo "the second copy opened a window of its own"; exit 1; }
    # Which window has the focus is the window manager's to say, and Xvfb has none: the second
    # copy is seen to find the first one's window and raise it.
    grep -q "brought to the front" "$work/second.log" ||
      { echo "the second copy did not find the first one's window"; cat "$work/second.log"; exit 1; }
    say "a second copy in the folder brings the first one's window to the front and ends with 3"
    # Esc through the opening, the menu and its exit question, until the program ends.
    for i in $(seq 15); do
      sleep 2
      kill -0 "$program" 2> /dev/null || break
      xdotool key --window "$window" Escape 2> /dev/null || true
    done
    local code
    ended "$program"
    [ "$code" = 0 ] || { echo "the windowed run ended with $code"; cat "$work/run.log"; exit 1; }
    say "the window: the title names the folder in Thai, the icon is there, Esc, Esc ends it"

    echo "in the way" > "$work/not-a-folder"
    TABIAN_HOME="Z:$(echo "$work/not-a-folder/ทะเบียน" | tr / '\\')" \
      "$wine64" start /wait /unix "$build/cross/app/tabian.exe" --home &
    program=$!
    window=$(window_named 'Tabian\)$') ||
      { echo "tabian.exe without a console stopped without a message box"; exit 1; }
    picture early-failure.png
    answer "$window" "$program"
    ended "$program"
    [ "$code" = 2 ] || { echo "the run without a console ended with $code, not 2"; exit 1; }
    say "started as from its shortcut, tabian.exe says in a message box why it stops"

    # Started from inside a zip, Explorer runs the copy it unpacked into %TEMP%: the register
    # would go with it, so the copy says so and ends before it makes a file.
    local temporary
    temporary=$("$wine64" cmd /c 'echo %TEMP%' 2> /dev/null | tr -d '\r' | sed 's/ *$//')
    local unpacked
    unpacked=$("$wine64" winepath -u "$temporary\\Temp1_tabian.zip\\tabian" 2> /dev/null | tr -d '\r')
    mkdir -p "$unpacked"
    cp "$build/cross/app/tabian.exe" "$build/cross/LOGO.PIC" "$build/cross/HELP.VGA" "$unpacked/"
    # Started in the unpacked folder as Windows names it, as Explorer starts it.
    "$wine64" start /wait /d "$temporary\\Temp1_tabian.zip\\tabian" \
      "$temporary\\Temp1_tabian.zip\\tabian\\tabian.exe" > "$work/zip.log" 2>&1 &
    program=$!
    window=$(window_named '^tabian') || { echo "the copy from a zip opened no window"; cat "$work/zip.log"; exit 1; }
    picture started-from-zip.png
    answer "$window" "$program"
    ended "$program"
    [ "$code" = 2 ] || { echo "the copy from a zip ended with $code, not 2"; cat "$work/zip.log"; exit 1; }
    [ ! -e "$unpacked/NAME.DAT" ] || { echo "the copy from a zip made its register in %TEMP%"; exit 1; }
    say "a copy started from inside a zip says the register would be lost, and makes no file"

  )
}

case "$step" in
  package) package ;;
  test)
    started=$SECONDS
    icon_test
    unit_tests
    scenario_tests
    installer_test
    window_test
    say "all Windows tests passed in $((SECONDS - started)) s"
    ;;
  # One part of the tests alone, while working on it.
  unit) unit_tests ;;
  scenario) scenario_tests ;;
  installer) installer_test ;;
  icon) icon_test ;;
  window) window_test ;;
  *) echo "windows/build.sh: unknown step $step" >&2; exit 2 ;;
esac
