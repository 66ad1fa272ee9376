#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Larkspan
# SPDX-License-Identifier: GPL-3.0-or-later
#
# Installs what is missing, builds Quorril in Release and makes its Debian package:
# build/package/quorril_<version>_<architecture>.deb (install it with `sudo apt install ./<file>`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
scripts/build.sh --app
cmake --build build --target package
