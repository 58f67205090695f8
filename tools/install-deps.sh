#!/usr/bin/env bash
# Installs the Debian packages the build needs that are missing: only those, without the packages
# they merely recommend, and never by upgrading a package that is already installed (on CI, CI=true,
# the upgrades the missing packages require are made: that machine is thrown away); and a locale
# with a decimal comma for the tests of the locale-free texts. When everything is present it only
# queries dpkg and the locale list and returns at once. Quiet unless it fails: apt's output goes to
# a log that is shown only on failure. Uses apt-get and localedef as root, or through sudo otherwise.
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

log=$(mktemp)
trap 'rm -f "$log" "$log.plan"' EXIT
fail() {
  echo "error: $1" >&2
  if [ -s "$log" ]; then sed 's/^/  /' "$log" >&2; fi
  exit 1
}
# What a simulated install of the missing packages would upgrade: apt lists an upgrade as
# "Inst <name> [<installed version>] (<new version> ...)", a new package without the brackets.
simulate() { apt-get -s install --no-install-recommends "${missing[@]}" >"$log.plan" 2>>"$log"; }
upgrades() { sed -n 's/^Inst \([^ ]*\) \[.*/\1/p' "$log.plan" | tr '\n' ' '; }

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing the missing packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  # The package lists already on the machine come first: their versions fit what is installed. They
  # are refreshed only when they lack a package or would need an upgrade.
  if ! simulate || [ -n "$(upgrades)" ]; then
    "${sudo[@]}" apt-get update -qq >>"$log" 2>&1 || fail "apt-get update failed"
    simulate || fail "these packages cannot be installed: ${missing[*]}"
  fi
  upgraded=$(upgrades)
  if [ -n "$upgraded" ]; then
    # A developer's machine is never upgraded behind its owner's back. A CI machine is thrown away
    # after the run, so there the upgrades the missing packages need (and only those) are made.
    if [ "${CI:-}" != "true" ]; then
      fail "installing ${missing[*]} would upgrade packages that are installed (${upgraded% }); nothing was changed. Upgrade the system first, or install them yourself: sudo apt-get install --no-install-recommends ${missing[*]}"
    fi
    echo "CI: installing ${missing[*]} also upgrades what they need: ${upgraded% }"
  fi
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends --no-upgrade "${missing[@]}" >>"$log" 2>&1 ||
    fail "installing ${missing[*]} failed"
fi

# Generated once, only when missing.
if ! has_comma_locale; then
  echo "Generating the locale $comma_locale"
  "${sudo[@]}" localedef -i de_DE -c -f UTF-8 "$comma_locale" || true
  has_comma_locale || { echo "error: the locale $comma_locale could not be generated" >&2; exit 1; }
fi
