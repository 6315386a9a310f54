#!/usr/bin/env bash
# Checks that a fresh machine gets everything this build found through scripts/setup.sh alone:
# each CMake package config folder the configure step used (Qt's own dependencies included),
# each library it found that the build files link, the compiler, the linker and the build tool must come
# from a Debian package that setup.sh installs, directly or as a hard dependency (Depends, not
# Recommends: setup.sh installs without recommendations). Run it after configure.
# Usage: check_packages.sh BUILD_DIR
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:?usage: check_packages.sh BUILD_DIR}"
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "check_packages: no $cache; configure first" >&2; exit 2; }

# The package list of setup.sh, and everything those packages pull in.
mapfile -t listed < <(sed -n '/^packages=(/,/^)/p' "$top/scripts/setup.sh" | sed '1d;$d' | tr -s ' \t' '\n' | sed '/^$/d')
declare -A installs=()
while read -r p; do
  installs["$p"]=1
done < <(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
           --no-replaces --no-enhances "${listed[@]}" | grep -v '^ ' | sed 's/:.*//' | sort -u)

# What the build uses: config files of the package folders, linked libraries, tools.
paths=()
while IFS= read -r dir; do
  [ -d "$dir" ] || continue
  config=$(find "$dir" -maxdepth 1 \( -name '*Config.cmake' -o -name '*-config.cmake' \) | sort | head -1)
  paths+=("${config:-$dir}")
done < <(sed -n 's/^[A-Za-z0-9_]*_DIR:PATH=//p' "$cache")
while IFS= read -r file; do
  [ -f "$file" ] && grep -qF "$file" "$build/build.ninja" && paths+=("$file")
done < <(sed -n 's/^[A-Za-z0-9_]*:FILEPATH=//p' "$cache" | grep '^/usr/' || true)
for tool in CMAKE_CXX_COMPILER CMAKE_MAKE_PROGRAM CMAKE_COMMAND VELMO_LINKER_PROGRAM; do
  value=$(sed -n "s/^$tool:[A-Z]*=//p" "$cache")
  [ -n "$value" ] && paths+=("$(readlink -f "$value")")
done

# One dpkg query for all of them: "owner[, owner]: path" per line.
declare -A owners_of=()
while IFS= read -r line; do
  owners_of["${line#*: }"]="${line%%: *}"
done < <(dpkg -S "${paths[@]}" 2>/dev/null || true)

failed=0
for path in "${paths[@]}"; do
  owners="${owners_of[$path]:-}"
  if [ -z "$owners" ]; then
    echo "check_packages: $path belongs to no Debian package" >&2
    failed=1
    continue
  fi
  ok=0
  for owner in ${owners//,/ }; do
    [ -n "${installs[${owner%%:*}]:-}" ] && ok=1
  done
  if [ $ok -eq 0 ]; then
    echo "check_packages: $path comes from ${owners}, which scripts/setup.sh does not install" >&2
    failed=1
  fi
done
[ $failed -eq 0 ] && echo "check_packages: all ${#paths[@]} packages and tools the build found come from scripts/setup.sh"
exit $failed
