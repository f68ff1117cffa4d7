#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian 12 machine.
# Safe to run again: only missing packages are installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build ccache pkg-config
  qt6-base-dev libgl-dev
  libfbclient2 firebird-dev firebird3.0-server-core firebird3.0-utils
  libgtest-dev libgmock-dev
  libssl-dev libsodium-dev libcurl4-openssl-dev libcpp-httplib-dev
  libxlsxwriter-dev libzip-dev libpugixml-dev libfreexl-dev
  libqrencode-dev libzint-dev libcups2-dev
  poppler-utils
  qt6-translations-l10n libreoffice-calc-nogui
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if ((${#missing[@]})); then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  export DEBIAN_FRONTEND=noninteractive
  $sudo_cmd apt-get update -qq
  $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
