#!/usr/bin/env bash
# SPDX-License-Identifier: LicenseRef-Orvanti-proprietary
# The installed tree and the Debian package put every file where a Linux
# desktop looks for it, and both pass the desktop's own validators.
# Usage: check_install.sh BUILD-DIR
set -euo pipefail
build="$1"
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
id=org.orvanti.qelvexora
work="$(mktemp -d /tmp/qv-install.XXXXXX)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli dpkg-deb dpkg-shlibdeps cpack; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

mime=application/x-qel-vexora-reading
mime_icon=application-x-qel-vexora-reading

# check_file_type ROOT: a desktop that looks only in ROOT/usr/share knows
# .zod files and opens them with the program. Only the lower-case ending is
# the type, as only that one is opened by the program.
check_file_type() {
    local share="$1/usr/share" xdg="$work/xdg-$(basename "$1")" name type desktop
    [ -f "$share/mime/packages/$id.xml" ] || fail "no MIME definition"
    grep -q "<icon name=\"$mime_icon\"/>" "$share/mime/packages/$id.xml" || fail "MIME type names another icon"
    grep -qx "MimeType=$mime;" "$share/applications/$id.desktop" || fail "desktop entry does not claim $mime"
    for tool in update-mime-database update-desktop-database xdg-mime mimetype gio; do
        command -v "$tool" >/dev/null || { echo "$tool is not installed: file type not checked" >&2; return; }
    done
    update-mime-database "$share/mime"
    update-desktop-database "$share/applications"
    mkdir -p "$xdg/data" "$xdg/config" "$xdg/files"
    # file_type DESKTOP NAME: what xdg-mime says NAME is, asked as on that desktop ("" for none).
    file_type() {
        printf 'x\r\n' >"$xdg/files/$2"
        env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION ${1:+XDG_CURRENT_DESKTOP=$1} XDG_DATA_DIRS="$share" \
            XDG_DATA_HOME="$xdg/data" XDG_CONFIG_HOME="$xdg/config" XDG_CONFIG_DIRS="$xdg/config" \
            xdg-mime query filetype "$xdg/files/$2"
    }
    # xdg-mime asks `mimetype` outside a desktop and `gio` on a GNOME,
    # Cinnamon, MATE or Xfce desktop. `mimetype` reads only the old globs
    # file, which has no case flag, and looks a name up again in lower case:
    # it takes READING.ZOD for a reading whatever the definition says, so
    # names in other cases are asked of the desktop's lookup alone.
    for desktop in "" GNOME; do
        for name in reading.zod "with blank.zod"; do
            type="$(file_type "$desktop" "$name")"
            [ "$type" = "$mime" ] || fail "xdg-mime (${desktop:-no desktop}) says $name is '$type'"
        done
        type="$(file_type "$desktop" reading.zodiac)"
        [ "$type" != "$mime" ] || fail "xdg-mime (${desktop:-no desktop}) takes reading.zodiac for a saved reading"
    done
    for name in READING.ZOD Mixed.Zod; do
        type="$(file_type GNOME "$name")"
        [ "$type" != "$mime" ] || fail "xdg-mime (GNOME) takes $name for a saved reading, which the program refuses"
    done
    local handler
    handler="$(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION XDG_DATA_DIRS="$share" XDG_DATA_HOME="$xdg/data" \
               XDG_CONFIG_HOME="$xdg/config" XDG_CONFIG_DIRS="$xdg/config" xdg-mime query default "$mime")"
    [ "$handler" = "$id.desktop" ] || fail "xdg-mime opens $mime with '$handler'"
}

# check_screenshots METAINFO: every screenshot is published under the
# product's site, is kept in the tree with the size the metadata gives, and
# still has the size of the window the end-to-end run photographed.
check_screenshots() {
    local metainfo="$1" site line address width height name shot
    site="$(grep -oP '<url type="homepage">\K[^<]*' "$metainfo")"
    site="${site%/}"
    [ "$(grep -c '<image type="source"' "$metainfo")" = 3 ] || fail "metainfo does not list three screenshots"
    while read -r line; do
        address="$(grep -oP '>\K[^<]*(?=</image>)' <<<"$line")"
        width="$(grep -oP 'width="\K[0-9]+' <<<"$line")"
        height="$(grep -oP 'height="\K[0-9]+' <<<"$line")"
        [[ "$address" == "$site/screenshots/"*.png ]] || fail "screenshot $address is not under $site"
        name="$(basename "$address")"
        shot="$source_dir/packaging/screenshots/$name"
        file "$shot" | grep -q "PNG image data, $width x $height" || fail "$name: $(file -b "$shot"), metadata says $width x $height"
    done < <(grep '<image type="source"' "$metainfo")
    local -A taken=([main-window]=main-after-back [reading-sun-sign]=reading-aries-sun-sign
                    [reading-flag]=reading-aries-flag)
    for name in "${!taken[@]}"; do
        local fresh="$build/screenshots/${taken[$name]}.png"
        [ -f "$fresh" ] || continue
        [ "$(file -b "$fresh" | cut -d, -f2)" = "$(file -b "$source_dir/packaging/screenshots/$name.png" | cut -d, -f2)" ] ||
            fail "$name.png is stale: the window is now $(file -b "$fresh" | cut -d, -f2); run tools/update-screenshots.sh"
    done
}

# check_tree ROOT: the files of an installed tree under ROOT/usr.
check_tree() {
    local root="$1" size
    [ -x "$root/usr/bin/qel-vexora" ] || fail "no executable in $root/usr/bin"
    local desktop="$root/usr/share/applications/$id.desktop"
    local metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
    [ -f "$desktop" ] || fail "no desktop entry"
    [ -f "$metainfo" ] || fail "no metainfo"
    desktop-file-validate "$desktop" || fail "desktop entry does not validate"
    appstreamcli validate --pedantic --no-net "$metainfo" >"$work/appstream.txt" 2>&1 ||
        { cat "$work/appstream.txt"; fail "metainfo does not validate"; }
    # AppStream before 1.0 (Debian 12) does not know the <developer> element
    # that replaced <developer_name>, which 1.0 (Debian 13) calls deprecated:
    # the old one may say just that about it, and nothing else.
    local known=""
    appstreamcli --version | grep -q 'version: 0\.' && known=': unknown-tag developer$'
    ! grep -E '^[EWIP]: ' "$work/appstream.txt" | grep -vE "${known:-^$}" | grep -q . ||
        { cat "$work/appstream.txt"; fail "appstreamcli --pedantic has remarks"; }
    check_screenshots "$metainfo"
    grep -qx "Exec=qel-vexora %f" "$desktop" || fail "desktop entry runs something else"
    grep -qx "Icon=$id" "$desktop" || fail "desktop entry names another icon"
    grep -q "<id>$id</id>" "$metainfo" || fail "metainfo id is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "metainfo launches something else"
    # The manual page is found and documents every option --help lists.
    local page
    page="$(man -M "$root/usr/share/man" -w qel-vexora)" || fail "man -w does not find qel-vexora"
    [ "$page" = "$root/usr/share/man/man1/qel-vexora.1.gz" ] || fail "man page at $page"
    man -l "$page" >/dev/null 2>"$work/man.err" && [ ! -s "$work/man.err" ] || fail "man page: $(cat "$work/man.err")"
    local option
    for option in $(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/qel-vexora" --help |
                    grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,'); do
        zcat "$page" | sed 's/\\-/-/g' | grep -qe "$option" || fail "man page does not document $option"
    done
    zcat "$page" | grep -q '\.cache/qel\\-vexora/instance.lock' || fail "man page does not name the lock"
    zcat "$page" | grep -q 'qel\\-vexora.socket' || fail "man page does not name the second-launch socket"
    # The compiled catalogues, found by the installed program.
    [ -f "$root/usr/share/qel-vexora/translations/qel-vexora_de.qm" ] || fail "no German catalogue"
    env -u LANGUAGE -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=de_DE.UTF-8 "$root/usr/bin/qel-vexora" --help |
        grep -q '^Aufruf: ' || fail "the installed program does not speak German under de_DE"
    grep -qx 'Comment\[de\]=.*' "$desktop" || fail "the desktop entry has no German comment"
    grep -q '<summary xml:lang="de">' "$metainfo" || fail "the metainfo has no German summary"
    [ -f "$root/usr/share/doc/qel-vexora/copyright" ] || fail "no copyright file"
    gzip -t "$root/usr/share/doc/qel-vexora/changelog.gz" || fail "changelog.gz is not gzip"
    for size in 16 32 48 64 128 256; do
        local icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
        [ -f "$icon" ] || fail "no ${size}px icon"
        file "$icon" | grep -q "PNG image data, $size x $size" || fail "the ${size}px icon is $(file -b "$icon")"
        icon="$root/usr/share/icons/hicolor/${size}x${size}/mimetypes/$mime_icon.png"
        file "$icon" | grep -q "PNG image data, $size x $size" || fail "no ${size}px file-type icon"
    done
    check_file_type "$root"
    # The installed program starts (offscreen) and reaches its event loop:
    # the copy holding the lock opens its second-launch socket once the main
    # window is up.
    local home="$work/home-$(basename "$root")"
    mkdir -p "$home/run" "$home/tmp" && chmod 700 "$home/run"
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/run" TMPDIR="$home/tmp" \
        QT_QPA_PLATFORM=offscreen DBUS_SESSION_BUS_ADDRESS="unix:path=$work/no-bus" \
        "$root/usr/bin/qel-vexora" >"$work/run.log" 2>&1 &
    local pid=$! i
    for i in $(seq 1 1000); do
        [ -S "$home/.cache/qel-vexora/qel-vexora.socket" ] && break
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.02
    done
    [ -S "$home/.cache/qel-vexora/qel-vexora.socket" ] ||
        fail "the installed program did not come up within 20 s: $(cat "$work/run.log")"
    kill -0 "$pid" 2>/dev/null || fail "the installed program did not keep running: $(cat "$work/run.log")"
    kill "$pid"
    wait "$pid" 2>/dev/null || true
}

# The install step of the build.
cmake --install "$build" --prefix "$work/tree/usr" >/dev/null
check_tree "$work/tree"
echo "installed tree: ok"

# The Debian package, unpacked into a scratch root.
(cd "$build" && cpack -G DEB -B "$work/pkg" >/dev/null)
deb="$(ls "$work"/pkg/*.deb)"
[ -n "$deb" ] || fail "no package made"
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 libqt6printsupport6 libqt6gui6 fonts-dejavu-core; do
    grep -q "$needed" <<<"$depends" || fail "package does not depend on $needed: $depends"
done
for field in Maintainer Description Section; do
    [ -n "$(dpkg-deb -f "$deb" "$field")" ] || fail "package has no $field"
done
dpkg-deb -x "$deb" "$work/root"
check_tree "$work/root"
# Debian's hardening flags reached the packaged binary: every line that
# hardening-check prints is there and says no "no", but control-flow
# integrity, which is the release's to give (Debian 12's start files and
# libraries carry no such marking, so no program there can have it).
if command -v hardening-check >/dev/null; then
    hardening="$(hardening-check "$work/root/usr/bin/qel-vexora" 2>&1 || true)"
    for line in "Position Independent Executable" "Stack protected" "Fortify Source functions" \
        "Read-only relocations" "Immediate binding" "Stack clash protection"; do
        grep -q "^ *$line: " <<<"$hardening" || fail "hardening-check printed no \"$line\": $hardening"
    done
    # Branch protection (newer hardening-check) exists on arm64 only.
    ! grep -vE "Control flow integrity:|Branch Protection:" <<<"$hardening" | grep -q ": no" ||
        fail "hardening-check: $hardening"
    echo "hardening-check: no \"no\" but the release's own control-flow line:"
    grep "Control flow integrity:" <<<"$hardening" || fail "hardening-check printed no control-flow line: $hardening"
else
    echo "hardening-check is not installed: hardening not checked" >&2
fi
# Debian policy as lintian reads it: no error and no warning, even pedantic.
if command -v lintian >/dev/null; then
    # Lintian warns about root only on standard error.
    lintian --pedantic --display-info "$deb" >"$work/lintian.txt" 2>/dev/null || true
    cat "$work/lintian.txt"
    ! grep -qE '^[EW]: ' "$work/lintian.txt" || fail "lintian reports errors or warnings"
    echo "lintian --pedantic: no error, no warning"
else
    echo "lintian is not installed: Debian policy not checked" >&2
fi
[ "$(dpkg-deb -f "$deb" Recommends)" = "qt6-wayland, qt6-translations-l10n" ] ||
    fail "package does not recommend qt6-wayland (native Wayland windows) and qt6-translations-l10n (Qt's own texts translated)"
readelf -S "$work/root/usr/bin/qel-vexora" | grep -q '\.comment' && fail "packaged binary keeps .comment"
# Nothing outside /usr: removing the package leaves nothing behind.
[ "$(ls "$work/root")" = "usr" ] || fail "package installs outside /usr: $(ls "$work/root")"
echo "package $(basename "$deb"): ok"
