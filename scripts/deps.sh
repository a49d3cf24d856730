#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the program and the tests need,
# when any of them is missing.  Needs root (or sudo).
set -euo pipefail
packages=(
    build-essential cmake ninja-build ccache pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql qt6-translations-l10n
    libssl-dev libcurl4-openssl-dev libxlsxwriter-dev libsqlite3-dev
    postgresql postgresql-contrib libpq-dev
    python3-aiosmtpd python3-pyftpdlib python3-openpyxl python3-xlrd
    fonts-dejavu-core qt6-charts-dev libqt6opengl6-dev poppler-utils
    qt6-webengine-dev qt6-multimedia-dev
)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" != 0 ]; then
    command -v sudo >/dev/null || { echo "Run as root or install sudo: missing packages ${missing[*]}" >&2; exit 1; }
    sudo=sudo
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
