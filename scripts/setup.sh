#!/usr/bin/env bash
# Installs the Debian packages of packages.txt that are missing. Sourced by ./play and ./check.
set -euo pipefail

plumerin_root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

plumerin_packages() {
  grep -v '^\s*#' "$plumerin_root/packages.txt" | sed '/^\s*$/d'
}

plumerin_missing_packages() {
  local package
  while IFS= read -r package; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || echo "$package"
  done < <(plumerin_packages)
}

plumerin_install_packages() {
  if ! command -v apt-get >/dev/null 2>&1 || ! command -v dpkg-query >/dev/null 2>&1; then
    echo "No apt on this machine. Plumerin needs these packages (Debian names):"
    plumerin_packages | sed 's/^/  /'
    return 0
  fi
  local missing
  missing="$(plumerin_missing_packages | tr '\n' ' ')"
  [ -z "${missing// /}" ] && return 0
  echo "Installing missing packages: $missing"
  local sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

plumerin_configure_build() {
  local preset="$1"
  cmake --preset "$preset" -S "$plumerin_root" >/dev/null
  cmake --build --preset "$preset" -j "${PLUMERIN_JOBS:-$(nproc)}"
}
