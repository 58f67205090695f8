#!/usr/bin/env bash
# Installs the Debian packages the build needs, and a locale with a decimal comma for the tests of
# the locale-free texts. Idempotent: when everything is present it only queries dpkg and the locale
# list and returns at once. Uses apt-get and localedef as root, or through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libepoxy-dev libglm-dev
  libimgui-dev libstb-dev nlohmann-json3-dev libspdlog-dev libcpp-httplib-dev
  fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth libgl1-mesa-dri
)
packages+=(locales)  # for the comma-decimal locale below

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# A locale whose decimal mark is a comma (the texts must not follow the process locale).
comma_locale=de_DE.UTF-8
has_comma_locale() { locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; }
[ ${#missing[@]} -eq 0 ] && has_comma_locale && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1; then
  sudo=(sudo)
else
  echo "error: missing packages (${missing[*]}) or locale $comma_locale, and no root rights or sudo" >&2
  exit 1
fi
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  "${sudo[@]}" apt-get update -qq
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# Generated once, only when missing.
if ! has_comma_locale; then
  echo "Generating the locale $comma_locale"
  "${sudo[@]}" localedef -i de_DE -c -f UTF-8 "$comma_locale" || true
  has_comma_locale || { echo "error: the locale $comma_locale could not be generated" >&2; exit 1; }
fi
