#!/bin/sh
# Installs what building and testing Quorvel in the browser needs, only what is missing: Debian's
# emscripten, Chromium for the page's tests, fonttools with python3-brotli and fonts-liberation for
# the web font (a WOFF2 subset), and the tests' npm packages (playwright-core, driving the system's
# Chromium) in web/pruefen/node_modules.
set -eu
cd "$(dirname "$0")/.."

tools/install-deps.sh emscripten chromium fonttools python3-brotli fonts-liberation

# The tests' npm packages, exactly as web/pruefen/package-lock.json has them.
if [ ! -d web/pruefen/node_modules/playwright-core ]; then
    echo "Installing the npm packages of web/pruefen"
    (cd web/pruefen && npm ci --no-audit --no-fund)
fi
