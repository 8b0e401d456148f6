#!/usr/bin/env bash
# Builds the Windows viewer on a Debian machine: the MinGW cross tool chain,
# pugixml for Windows, Qt for Windows from Debian's own qt6-base source, then
# the program itself and its tests, which run under Wine.
#
#   bash scripts/build-windows.sh [stage...]
#
# Stages, run in this order when none is named:
#   deps       installs the missing Debian packages
#   libs       builds pugixml for Windows from its Debian source
#   qt-source  fetches Debian's qt6-base source
#   qt         configures, builds and installs Qt for Windows
#   program    builds the build-time tools for this machine (build-windows/host),
#              then the program and its test suites for Windows (build-windows)
#   test       runs the Windows test suites under Wine, in a Wine prefix of
#              their own (build-windows/wine)
#   zip        the portable folder, packed as build-windows/VelmoraItemSets-<version>-win64.zip
#   installer  the NSIS installer around the same folder,
#              build-windows/VelmoraItemSets-<version>-setup.exe
#   end-to-end starts the zip's program and the installed one under Wine and
#              Xvfb, in a fresh Wine prefix (tests/windows/end_to_end.sh)
#
# Everything built lands in the user's cache folder, keyed by version and
# options, so only a cold machine pays for it. Long builds run at the lowest
# CPU and disk priority; VELMORA_JOBS sets their parallelism.
set -euo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/velmora
jobs=${VELMORA_JOBS:-$(nproc)}
qt_version=6.4.2

packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-tools
          mingw-w64-x86-64-dev libz-mingw-w64-dev wine wine64 nsis xvfb dpkg-dev cmake ninja-build perl
          qt6-base-dev qt6-base-dev-tools qt6-translations-l10n locales)

# What Qt is configured with. Qt's own generators come from the host's Qt of
# the same version. Everything the viewer never uses is left out: it saves
# build time and DLLs to ship.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release
    -DBUILD_SHARED_LIBS=ON
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_MANUAL_TESTS=OFF
    # Debian's source carries no wintab.h.
    -DFEATURE_tabletevent=OFF
    # The Windows platform plugin of this version does not compile without it.
    -DFEATURE_opengl=ON
    -DFEATURE_opengles2=OFF
    # Only a second platform plugin needs it; Direct2D itself stays for
    # DirectWrite.
    -DFEATURE_direct2d1_1=OFF
    -DFEATURE_vulkan=OFF
    # Qt's bundled copies, so that the result does not depend on which MinGW
    # libraries happen to be installed.
    -DFEATURE_system_zlib=OFF
    -DFEATURE_system_png=OFF
    -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_pcre2=OFF
    -DFEATURE_sql=OFF
    -DFEATURE_network=OFF
    -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF
    -DFEATURE_xml=OFF
    # The viewer's pictures are PNG, which Qt reads without a plugin.
    -DFEATURE_jpeg=OFF
    -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF
    -DFEATURE_movie=OFF
    # Widgets and dialogs the viewer never builds.
    -DFEATURE_calendarwidget=OFF
    -DFEATURE_datetimeedit=OFF
    -DFEATURE_dial=OFF
    -DFEATURE_lcdnumber=OFF
    -DFEATURE_mdiarea=OFF
    -DFEATURE_splashscreen=OFF
    -DFEATURE_toolbox=OFF
    -DFEATURE_wizard=OFF
    -DFEATURE_colordialog=OFF
    -DFEATURE_fontdialog=OFF
    -DFEATURE_fontcombobox=OFF
    -DFEATURE_keysequenceedit=OFF
    -DFEATURE_columnview=OFF
    -DFEATURE_undocommand=OFF
    -DFEATURE_undostack=OFF
    -DFEATURE_undogroup=OFF
    -DFEATURE_undoview=OFF
    -DFEATURE_syntaxhighlighter=OFF
    -DFEATURE_graphicsview=OFF
    -DFEATURE_graphicseffect=OFF
)

log() { printf '== %s\n' "$*" >&2; }

# The lowest priority: the machine is shared with other builds.
idle() { nice -n 19 ionice -c3 "$@"; }

# A short name for a set of build inputs, so that a change gets a fresh folder.
short_hash() { printf '%s\n' "$@" | sha256sum | cut -c1-10; }

# The cross tool chain file, copied into the cache under a name taken from
# its content: Qt's build and its installed toolchain file refer to it by
# path, and they outlive the clone they were built from.
cached_toolchain() {
    local source=$repo/cmake/mingw-w64-x86_64.cmake copy
    copy=$cache/toolchains/mingw-w64-x86_64-$(sha256sum "$source" | cut -c1-10).cmake
    if [ ! -e "$copy" ]; then
        mkdir -p "$cache/toolchains"
        cp "$source" "$copy.part" && mv "$copy.part" "$copy"
    fi
    echo "$copy"
}

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

run_apt_get() {
    # Another build may hold the package lock for a while.
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}

stage_deps() {
    local missing=() p
    for p in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    log "installing ${missing[*]}"
    run_apt_get update -qq
    run_apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# The first Debian entry of the machine's own release, as a deb-src twin, so
# that source packages come from the same mirror as the binaries.
source_entry() {
    local codename file entry
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -e "$file" ] || continue
        entry=$(awk -v suite="$codename" '
            function flush() {
                if (!done && types ~ /(^| )deb( |$)/ && (" " suites " ") ~ (" " suite " ") && uris != "") {
                    print "Types: deb-src"; print "URIs: " uris; print "Suites: " suite
                    print "Components: " components
                    if (signed != "") print "Signed-By: " signed
                    done = 1
                }
                types = uris = suites = components = signed = ""
            }
            /^[[:space:]]*$/ { flush(); next }
            /^Types:/ { sub(/^Types:[[:space:]]*/, ""); types = $0 }
            /^URIs:/ { sub(/^URIs:[[:space:]]*/, ""); uris = $0 }
            /^Suites:/ { sub(/^Suites:[[:space:]]*/, ""); suites = $0 }
            /^Components:/ { sub(/^Components:[[:space:]]*/, ""); components = $0 }
            /^Signed-By:/ { sub(/^Signed-By:[[:space:]]*/, ""); signed = $0 }
            END { flush() }' "$file")
        if [ -n "$entry" ]; then
            printf '%s\n' "$entry"
            return 0
        fi
    done
    # One-line entries in the older format.
    if [ -e /etc/apt/sources.list ]; then
        awk -v suite="$codename" '$1 == "deb" && $3 == suite { $1 = "deb-src"; print; exit }' /etc/apt/sources.list
    fi
}

ensure_source_entry() {
    apt-cache showsrc "$1" 2>/dev/null | grep -q '^Package:' && return 0
    local entry list
    entry=$(source_entry)
    [ -n "$entry" ] || { echo "No Debian entry in the apt sources to take a deb-src twin from." >&2; exit 1; }
    list=/etc/apt/sources.list.d/velmora-deb-src.list
    printf '%s\n' "$entry" | grep -q '^Types:' && list=/etc/apt/sources.list.d/velmora-deb-src.sources
    log "adding the source entry $list"
    printf '%s\n' "$entry" | as_root tee "$list" >/dev/null
    run_apt_get update -qq
}

# Unpacks a Debian source package (the version the machine would install)
# into the cache and prints its folder.
debian_source() {
    local package=$1 dir=$cache/src version upstream folder
    ensure_source_entry "$package"
    version=$(apt-cache showsrc "$package" | awk '/^Version:/ { print $2; exit }')
    upstream=${version#*:}
    folder=$dir/$package-${upstream%-*}
    if [ ! -e "$folder/.velmora-complete" ]; then
        log "fetching the $package source ($version)"
        rm -rf "$folder"
        mkdir -p "$dir"
        (cd "$dir" && apt-get source -qq "$package=$version" >&2)
        touch "$folder/.velmora-complete"
    fi
    echo "$folder"
}

# Builds a CMake project from a Debian source for Windows into a prefix.
cross_build() {
    local source=$1 prefix=$2
    shift 2
    local build=$prefix.build
    rm -rf "$build"
    idle cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" "$@" >"$build.log" 2>&1
    idle cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1
    cmake --install "$build" >>"$build.log" 2>&1
    rm -rf "$build"
}

# pugixml is linked into the program, as on Linux. (zlib comes from Debian's
# libz-mingw-w64-dev.)
pugixml_options=(-DBUILD_SHARED_LIBS=OFF -DPUGIXML_BUILD_TESTS=OFF)

libs_prefix() {
    echo "$cache/mingw-libs-$(short_hash "$(cat "$toolchain")" "${pugixml_options[@]}")"
}

stage_libs() {
    local prefix
    prefix=$(libs_prefix)
    if [ -e "$prefix/.complete" ]; then
        log "pugixml for Windows: reusing $prefix"
        return 0
    fi
    rm -rf "$prefix"
    log "building pugixml for Windows into $prefix"
    cross_build "$(debian_source pugixml)" "$prefix" "${pugixml_options[@]}"
    touch "$prefix/.complete"
}

qt_prefix() {
    echo "$cache/qt-$qt_version-win64-$(short_hash "$(cat "$toolchain")" "${qt_options[@]}")"
}

stage_qt_source() {
    local folder
    folder=$(debian_source qt6-base)
    log "Qt source: $folder"
}

stage_qt() {
    local prefix source build
    prefix=$(qt_prefix)
    if [ -e "$prefix/.complete" ]; then
        log "Qt for Windows: reusing $prefix"
        return 0
    fi
    source=$(debian_source qt6-base)
    build=$prefix.build
    # The folder is named after the options, so a build that was stopped
    # (the build takes hours at the lowest priority) goes on where it was.
    if [ -f "$build/build.ninja" ]; then
        log "resuming the Qt build in $build (log: $build.log)"
    else
        log "configuring Qt for Windows (log: $build.log)"
        rm -rf "$prefix" "$build"
        mkdir -p "$build"
        idle cmake -S "$source" -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DCMAKE_INSTALL_PREFIX="$prefix" "${qt_options[@]}" >"$build.log" 2>&1 ||
            { tail -n 30 "$build.log" >&2; exit 1; }
    fi
    log "building Qt for Windows with $jobs jobs at the lowest priority"
    idle cmake --build "$build" -j"$jobs" >>"$build.log" 2>&1 || { tail -n 30 "$build.log" >&2; exit 1; }
    idle cmake --install "$build" >>"$build.log" 2>&1
    printf '%s\n' "${qt_options[@]}" >"$prefix/velmora-configure-options.txt"
    touch "$prefix/.complete"
    rm -rf "$build"
    log "Qt for Windows: $prefix"
}

# The cross build and what it needs from this machine.
windows_build=$repo/build-windows
host_build=$windows_build/host

require_built() {
    local prefix=$1 stage=$2
    [ -e "$prefix/.complete" ] ||
        { echo "Not built yet: $prefix (run: bash scripts/build-windows.sh $stage)" >&2; exit 1; }
}

# packdata and preparepictures run during the build, so they are built for
# this machine first and handed to the cross build (VELMORA_HOST_TOOLS).
build_host_tools() {
    log "building the build-time tools for this machine in $host_build"
    cmake -S "$repo" -B "$host_build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
        -DVELMORA_BENCHMARKS=OFF >"$host_build.log" 2>&1 || { tail -n 30 "$host_build.log" >&2; exit 1; }
    cmake --build "$host_build" -j"$jobs" --target packdata preparepictures >>"$host_build.log" 2>&1 ||
        { tail -n 30 "$host_build.log" >&2; exit 1; }
    mkdir -p "$host_build/bin"
    cp "$host_build/tools/packdata/packdata" "$host_build/tools/preparepictures/preparepictures" "$host_build/bin/"
}

stage_program() {
    local qt libs
    qt=$(qt_prefix)
    libs=$(libs_prefix)
    require_built "$qt" qt
    require_built "$libs" libs
    mkdir -p "$windows_build"
    build_host_tools
    log "building the program and its tests for Windows in $windows_build"
    cmake -S "$repo" -B "$windows_build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -Dpugixml_DIR="$libs/lib/cmake/pugixml" \
        -DVELMORA_HOST_TOOLS="$host_build/bin" -DVELMORA_WARNINGS_AS_ERRORS=ON \
        >"$windows_build/configure.log" 2>&1 || { tail -n 30 "$windows_build/configure.log" >&2; exit 1; }
    if ! cmake --build "$windows_build" -j"$jobs" >"$windows_build/build.log" 2>&1; then
        grep -E '(error|warning):' "$windows_build/build.log" >&2 || tail -n 30 "$windows_build/build.log" >&2
        exit 1
    fi
    log "the program: $windows_build/src/app/VelmoraItemSets.exe"
}

# A Wine prefix of the build's own, made once (about 40 s).
wine_prefix() {
    local prefix=$windows_build/wine
    if [ ! -e "$prefix/.complete" ]; then
        log "making the Wine prefix $prefix"
        rm -rf "$prefix"
        WINEPREFIX=$prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" wineboot --init >/dev/null 2>&1
        WINEPREFIX=$prefix wineserver --wait
        touch "$prefix/.complete"
    fi
    echo "$prefix"
}

# The suites run with a German locale (tests/CMakeLists.txt), and Wine takes
# both the Windows user's locale and the character set of file names from it:
# without it, a name with an umlaut cannot be made.
# Named in /etc/locale.gen, so that a later locale-gen keeps it.
ensure_german_locale() {
    if ! grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
        log "adding de_DE.UTF-8 to /etc/locale.gen"
        echo 'de_DE.UTF-8 UTF-8' | as_root tee -a /etc/locale.gen >/dev/null
    fi
    locale -a 2>/dev/null | grep -qix 'de_DE.utf8' && return 0
    log "making the locale de_DE.UTF-8"
    as_root locale-gen >/dev/null
}

stage_test() {
    [ -e "$windows_build/build.ninja" ] || { echo "Not built yet (run: bash scripts/build-windows.sh program)" >&2; exit 1; }
    local prefix
    ensure_german_locale
    prefix=$(wine_prefix)
    log "running the Windows test suites under Wine"
    WINEPREFIX=$prefix WINEDEBUG=-all ctest --test-dir "$windows_build" --output-on-failure -j"${VELMORA_TEST_JOBS:-4}"
    WINEPREFIX=$prefix wineserver -k || true
}

# --- What is shipped: the portable folder, the zip and the installer ---

# The delivery's own tools: zip packs the portable folder; the end-to-end
# checks find and press windows with xdotool and measure them with xwininfo.
packages+=(zip unzip xdotool x11-utils)

program_version=$(sed -n 's/^project(VelmoraItemSets VERSION \([0-9.]*\).*/\1/p' "$repo/CMakeLists.txt")
zip_file=$windows_build/VelmoraItemSets-$program_version-win64.zip
setup_file=$windows_build/VelmoraItemSets-$program_version-setup.exe
mingw=x86_64-w64-mingw32

program_exe() {
    local exe=$windows_build/src/app/VelmoraItemSets.exe
    [ -f "$exe" ] || { echo "No $exe (run: bash scripts/build-windows.sh program)" >&2; exit 1; }
    echo "$exe"
}

# The DLLs a PE file imports, by the names it asks for.
imported_dlls() {
    "$mingw-objdump" -p "$1" | awk '/^[[:space:]]*DLL Name:/ { print $3 }'
}

# Windows' own DLLs are not shipped: API sets, and every DLL that MinGW has an
# import library for.
is_system_dll() {
    local name=${1,,}
    case $name in api-ms-win-* | ext-ms-*) return 0 ;; esac
    [ -e "/usr/$mingw/lib/lib${name%.dll}.a" ]
}

# Where a DLL that ships with the program is built or installed: Qt's, our
# libraries', or the compiler's runtime (libstdc++, libgcc, winpthreads).
shipped_dll_path() {
    local name=$1 dir path
    for dir in "$(qt_prefix)/bin" "$(libs_prefix)/bin"; do
        [ -f "$dir/$name" ] && { echo "$dir/$name"; return 0; }
    done
    path=$("$mingw-g++-posix" -print-file-name="$name")
    [ "$path" != "$name" ] && [ -f "$path" ] && { realpath "$path"; return 0; }
    return 1
}

# Every DLL the given PE files need, transitively, as paths on this machine,
# one a line. A DLL that is neither Windows' own nor found here stops the build.
runtime_dlls() {
    local queue=("$@") seen=" " file names name path
    while [ ${#queue[@]} -gt 0 ]; do
        file=${queue[0]}
        queue=("${queue[@]:1}")
        names=$(imported_dlls "$file")
        for name in $names; do
            [[ $seen == *" ${name,,} "* ]] && continue
            seen+="${name,,} "
            is_system_dll "$name" && continue
            path=$(shipped_dll_path "$name") ||
                { echo "$(basename "$file") needs $name, which is neither Windows' own nor built here." >&2; exit 1; }
            echo "$path"
            queue+=("$path")
        done
    done
}

# The licence texts of the program and of everything it carries, each under a
# name that says whose it is. Qt's and the shipped MinGW DLLs' are the
# copyright files Debian ships with their packages; these name the licences,
# whose full texts come from common-licenses.
copy_licences() {
    local to=$1 dlls=$2 file package
    mkdir -p "$to"
    cp "$repo/LICENSE" "$to/VelmoraItemSets-LICENSE.txt"
    cp "$repo/assets/pictures/ATTRIBUTION.md" "$to/Bilder-ATTRIBUTION.txt"
    for file in "$repo"/assets/pictures/LICENSE-*.txt; do cp "$file" "$to/Bilder-$(basename "$file")"; done
    for file in "$repo"/assets/fonts/LICENSE-*.txt "$repo"/assets/fonts/COPYRIGHT-*.txt; do
        cp "$file" "$to/Schrift-$(basename "$file")"
    done
    # pugixml is linked into the program.
    cp "$(debian_source pugixml)/LICENSE.md" "$to/pugixml-LICENSE.txt"
    # Qt is built here from Debian's qt6-base, whose copyright its binary
    # packages carry.
    cp /usr/share/doc/libqt6core6/copyright "$to/Qt-copyright.txt"
    while IFS= read -r file; do
        case $file in /usr/*) ;; *) continue ;; esac
        package=$(dpkg-query -S "$file" | cut -d: -f1)
        cp "/usr/share/doc/$package/copyright" "$to/$package-copyright.txt"
    done <"$dlls"
    cp /usr/share/common-licenses/LGPL-3 "$to/LGPL-3.txt"
    cp /usr/share/common-licenses/GPL-3 "$to/GPL-3.txt"
}

# The portable folder: the program, the DLLs it and its plugins load, the
# platform plugin, Qt's German texts and every licence. No style plugin: the
# program draws in Qt's own Fusion style on every system.
assemble_payload() {
    local payload=$1 exe qt plugins=(platforms/qwindows.dll) plugin dll
    exe=$(program_exe)
    qt=$(qt_prefix)
    rm -rf "$payload"
    mkdir -p "$payload/translations"
    # Debugging sections only make the download larger.
    "$mingw-strip" --strip-debug -o "$payload/VelmoraItemSets.exe" "$exe"
    for plugin in "${plugins[@]}"; do
        mkdir -p "$payload/$(dirname "$plugin")"
        "$mingw-strip" --strip-debug -o "$payload/$plugin" "$qt/plugins/$plugin"
    done
    runtime_dlls "$exe" "${plugins[@]/#/$qt/plugins/}" | sort -u >"$payload.dlls"
    while IFS= read -r dll; do
        "$mingw-strip" --strip-debug -o "$payload/$(basename "$dll")" "$dll"
    done <"$payload.dlls"
    cp /usr/share/qt6/translations/qtbase_de.qm "$payload/translations/"
    copy_licences "$payload/licences" "$payload.dlls"
    rm "$payload.dlls"
}

# A zip that is the same, byte for byte, for the same payload: sorted entries,
# the release time (SOURCE_DATE_EPOCH) on every entry, no extra attributes.
reproducible_zip() {
    local parent=$1 folder=$2 outfile=$3
    find "$parent/$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    find "$parent/$folder" -type d -exec chmod 755 {} + -o -type f -exec chmod 644 {} +
    rm -f "$outfile"
    (cd "$parent" && find "$folder" | LC_ALL=C sort | TZ=UTC zip -X -D -q -9 "$outfile.part" -@)
    mv "$outfile.part" "$outfile"
}

stage_zip() {
    local folder=VelmoraItemSets-$program_version-win64
    # The time of the last commit stands for the release, in the zip's entries
    # and in the PE headers that strip writes anew, so that the same program
    # gives the same zip. (1980 is the earliest time a zip can hold.)
    SOURCE_DATE_EPOCH=$(git -C "$repo" log -1 --format=%ct 2>/dev/null || echo 315532800)
    export SOURCE_DATE_EPOCH
    assemble_payload "$windows_build/payload/$folder"
    reproducible_zip "$windows_build/payload" "$folder" "$zip_file"
    log "$zip_file: $(stat -c %s "$zip_file") bytes, $(find "$windows_build/payload/$folder" -type f | wc -l) files"
}

# The uninstaller's part that names what the installer put down: every file
# of the payload, then its folders, deepest first.
write_uninstall_list() {
    local payload=$1 path
    (
        cd "$payload"
        find . -mindepth 1 -type f | sort | while IFS= read -r path; do
            path=${path#./}
            path=${path//\$/\$\$}
            printf 'Delete "$INSTDIR\\%s"\n' "${path//\//\\}"
        done
        find . -mindepth 1 -type d | sort -r | while IFS= read -r path; do
            path=${path#./}
            path=${path//\$/\$\$}
            printf 'RMDir "$INSTDIR\\%s"\n' "${path//\//\\}"
        done
    )
}

# Builds the installer around a payload folder.
make_installer() {
    local payload=$1 outfile=$2 list
    list=$(mktemp --suffix=.nsh)
    write_uninstall_list "$payload" >"$list"
    makensis -V2 -DVERSION="$program_version" -DPAYLOAD="$payload" -DUNINSTALL_LIST="$list" \
        -DOUTFILE="$outfile.part" "$repo/dist/windows/installer.nsi"
    rm -f "$list"
    mv "$outfile.part" "$outfile"
}

# The installer carries the same folder as the zip, made again first when the
# program is newer.
stage_installer() {
    local payload=$windows_build/payload/VelmoraItemSets-$program_version-win64
    [ "$zip_file" -nt "$(program_exe)" ] || stage_zip
    make_installer "$payload" "$setup_file"
    log "$setup_file: $(stat -c %s "$setup_file") bytes"
}

# The zip's program and the installed program under Wine, in a fresh prefix,
# on a virtual screen.
stage_end_to_end() {
    # Files older than the program are made again first.
    [ "$zip_file" -nt "$(program_exe)" ] || stage_zip
    [ "$setup_file" -nt "$zip_file" ] || stage_installer
    bash "$repo/tests/windows/end_to_end.sh" "$zip_file" "$setup_file" "$windows_build/end-to-end"
}

main() {
    local stages=("$@")
    toolchain=$(cached_toolchain)
    [ ${#stages[@]} -eq 0 ] && stages=(deps libs qt-source qt program test zip installer end-to-end)
    local stage start
    for stage in "${stages[@]}"; do
        start=$(date +%s)
        case $stage in
            deps) stage_deps ;;
            libs) stage_libs ;;
            qt-source) stage_qt_source ;;
            qt) stage_qt ;;
            program) stage_program ;;
            test) stage_test ;;
            zip) stage_zip ;;
            installer) stage_installer ;;
            end-to-end) stage_end_to_end ;;
            *) echo "Unknown stage: $stage" >&2; exit 2 ;;
        esac
        log "$stage: $(($(date +%s) - start)) s"
    done
}

main "$@"
