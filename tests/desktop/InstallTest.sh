#!/usr/bin/env bash
# Installs the build into a temporary prefix, as cmake --install does for a user, and checks
# what it put there with the desktop's own tools: the menu entry with desktop-file-validate, the
# MIME type with the database update-mime-database builds from it and GIO's lookup, the entry as
# the handler of preset files with xdg-mime, and the icons' sizes with ImageMagick.
#   InstallTest.sh BUILD_DIR
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0

fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

expect_equal() {   # what, expected, actual
    [ "$2" = "$3" ] || fail "$1: expected '$2', got '$3'"
}

cmake --install "$build" --prefix "$prefix" > "$prefix/install.log" || { cat "$prefix/install.log"; exit 1; }

executable="$prefix/bin/morvik-zu49-editor"
entry="$prefix/share/applications/morvik-zu49-editor.desktop"
[ -x "$executable" ] || fail "no executable at $executable"

# The menu entry: valid, starts the installed program with one file per launch.
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
expect_equal "Exec" "Exec=\"$executable\" %F" "$(grep '^Exec=' "$entry")"
expect_equal "MimeType" "MimeType=application/x-morvik-zu49-preset;" "$(grep '^MimeType=' "$entry")"
expect_equal "Icon" "Icon=morvik-zu49-editor" "$(grep '^Icon=' "$entry")"

# The icons, one per size folder, each of its folder's size.
for size in 16 22 24 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/morvik-zu49-editor.png"
    if [ -f "$icon" ]; then
        expect_equal "icon size in ${size}x${size}" "${size}x${size} PNG" "$(identify -format '%wx%h %m' "$icon")"
    else
        fail "no icon at $icon"
    fi
done

# The MIME type: install ran update-mime-database on the prefix; a preset file, found by its
# name, is of that type, and the editor's entry opens it.
expect_equal "glob in the MIME database" "50:application/x-morvik-zu49-preset:*.zu4" \
    "$(grep 'x-morvik-zu49-preset' "$prefix/share/mime/globs2" || true)"
preset="$prefix/My Preset.zu4"
head -c 396 /dev/zero > "$preset"
export XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$prefix/no-user-data" XDG_CONFIG_HOME="$prefix/no-user-config"
expect_equal "type of a .zu4 file" "application/x-morvik-zu49-preset" \
    "$(gio info -a standard::content-type "$preset" | sed -n 's/^ *standard::content-type: //p')"
expect_equal "handler of the type" "morvik-zu49-editor.desktop" \
    "$(xdg-mime query default application/x-morvik-zu49-preset)"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "Installed and checked in $prefix"
