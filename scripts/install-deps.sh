#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what a fresh Debian 12 machine lacks to build Quorril (and, with --test, to run its
# tests, with --headless what a virtual display needs, with --package what making the Debian
# package needs). Asks no questions; uses sudo when not root. Installs nothing that is already
# there.
set -euo pipefail

build_packages=(
    # make: the build tool of a plain `cmake -S . -B build`; the scripts build with Ninja
    cmake ninja-build make g++ pkg-config
    qt6-base-dev qt6-base-dev-tools libglib2.0-dev
    # lrelease compiles the translations (Qt6LinguistTools); lupdate keeps them up to date
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    # libxcb: the program speaks X11 with it to activate its window with a launcher's token (the
    # start-up benchmark's driver watches windows with it too)
    libxcb1-dev
    # a font, so the window can show text at all (Qt's X11 platform plugin comes with libqt6gui6)
    fonts-dejavu-core
    # the pictures and icons are rendered from their SVG drawings; the package's changelog is
    # written from the AppStream file
    librsvg2-bin python3
    # exact decimal arithmetic for the result labels
    libgmp-dev
)
# what the run command needs to show the window on a virtual display when there is no display
headless_packages=(xvfb xauth xdotool imagemagick)
# dpkg-shlibdeps (in dpkg-dev) works out the package's libraries, and uses file to find binaries
package_packages=(dpkg-dev file)
test_packages=(
    "${headless_packages[@]}" xclip x11-utils libx11-dev
    # the desktop-data validators, and what builds the package and checks it
    desktop-file-utils appstream "${package_packages[@]}" lintian
    clang libclang-rt-14-dev util-linux
    # the format and clang-tidy checks of .ci/run and the check of the include graph
    clang-format clang-tidy git python3
    # the desktop-session tests: a window manager, a headless Wayland compositor with Qt's
    # Wayland platform, a virtual keyboard and a launcher's activation token
    openbox sway qt6-wayland weston wtype wl-clipboard grim libwayland-dev wayland-protocols
    libwayland-bin
    # the desktop tests: GNOME Shell (headless Wayland and X11) and KWin (Wayland and X11), with
    # a stand-in login service on a private system bus, the Shell's settings schemas, and Xorg's
    # dummy driver for two monitors that come and go (xrandr)
    gnome-shell gnome-settings-daemon-common gsettings-desktop-schemas python3-dbusmock
    libglib2.0-bin procps kwin-wayland kwin-x11 kwin-style-breeze xwayland xserver-xorg-core
    xserver-xorg-video-dummy x11-xserver-utils
    # the logout test's session manager speaks XSMP
    libsm-dev libice-dev
    # Qt's own translations, which the translated windows load beside ours
    qt6-translations-l10n
    # the screen-reader test: a private session bus, the AT-SPI bus and registry, pyatspi
    dbus dbus-x11 at-spi2-core python3-pyatspi
    # the save test counts the renames that replace the preferences file
    inotify-tools
    # the number tests run the program under other countries' number settings (the locales are
    # generated below) and paste its copies into a real spreadsheet
    locales libreoffice-calc-nogui
)
# The locales the number tests run under: each country's number settings, generated once.
test_locales=(en_US.UTF-8 de_DE.UTF-8 de_CH.UTF-8 fr_FR.UTF-8 es_ES.UTF-8)

packages=("${build_packages[@]}")
case "${1:-}" in
--test) packages+=("${test_packages[@]}") ;;
--headless) packages+=("${headless_packages[@]}") ;;
--package) packages+=("${package_packages[@]}") ;;
esac

missing=()
for package in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
    [[ "$status" == "installed" ]] || missing+=("$package")
done

# locale -a spells de_DE.UTF-8 as de_DE.utf8.
missing_locales=()
if [[ "${1:-}" == "--test" ]]; then
    available=$(locale -a 2>/dev/null || true)
    for name in "${test_locales[@]}"; do
        grep -qx "${name%.UTF-8}.utf8" <<<"$available" || missing_locales+=("$name")
    done
fi
[[ ${#missing[@]} -eq 0 && ${#missing_locales[@]} -eq 0 ]] && exit 0

as_root=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "Missing, and sudo is not available: ${missing[*]} ${missing_locales[*]}" >&2
        echo "Install them as root, then run this again." >&2
        exit 1
    fi
    as_root=(sudo)
fi
if [[ ${#missing[@]} -gt 0 ]]; then
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${as_root[@]}" apt-get update -qq -o DPkg::Lock::Timeout=600
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=600 \
        "${missing[@]}" </dev/null
fi
if [[ ${#missing_locales[@]} -gt 0 ]]; then
    # Uncommented in /etc/locale.gen (added where the file lacks them), so that a later
    # locale-gen keeps them; only these few are generated.
    echo "Generating locales: ${missing_locales[*]}"
    for name in "${missing_locales[@]}"; do
        line="$name UTF-8"
        if grep -q "^# *$line\$" /etc/locale.gen 2>/dev/null; then
            "${as_root[@]}" sed -i "s/^# *$line\$/$line/" /etc/locale.gen
        elif ! grep -qx "$line" /etc/locale.gen 2>/dev/null; then
            echo "$line" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
        fi
    done
    "${as_root[@]}" locale-gen >/dev/null
fi
