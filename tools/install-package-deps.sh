#!/bin/sh
# Installs what building and checking the Debian package needs on top of the build's packages.
set -eu
exec "$(dirname "$0")/install-deps.sh" ninja-build dpkg-dev git lintian reuse appstream desktop-file-utils
