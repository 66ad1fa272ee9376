#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# build-package.sh <cpack> <CPackConfig.cmake> <package.deb>: makes the Debian package from the
# build tree, after removing the one a previous run made, and shows its control data.
set -euo pipefail
cpack=$1 config=$2 deb=$3
rm -f "$deb"
"$cpack" --config "$config"
[[ -f $deb ]] || { echo "cpack did not make $deb"; exit 1; }
dpkg-deb --info "$deb"
