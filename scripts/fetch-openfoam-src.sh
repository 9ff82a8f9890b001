#!/usr/bin/env bash
# Fetches the sources of Debian's OpenFOAM v1912 (headers and template sources for building
# extension libraries and solvers) into a cache directory outside the repo, and prepares their
# include-link directories. Prints the source root. Idempotent.
set -euo pipefail

version=1912.200626-1
cache="${DUVANE_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/duvane}"
root="$cache/openfoam-$version"
stamp="$root/.prepared"
# Stock applications whose sources the project's programs start from or include.
apps=(applications/utilities/mesh/manipulation/checkMesh
      applications/utilities/mesh/manipulation/mergeMeshes
      applications/utilities/mesh/manipulation/createPatch
      applications/solvers/incompressible
      applications/solvers/multiphase
      applications/solvers/compressible
      applications/solvers/heatTransfer)

have_all() { for a in "${apps[@]}"; do [ -d "$root/$a" ] || return 1; done; }

if [ -f "$stamp" ] && have_all; then
  echo "$root/src"
  exit 0
fi

work="$cache/apt-src"
mkdir -p "$work/lists/partial" "$work/sources" "$root"
chmod -R a+rwX "$work"
sed 's/^Types: .*/Types: deb-src/' /etc/apt/sources.list.d/debian.sources > "$work/sources/debian-src.sources"
apt_opts=(-o Dir::Etc::SourceParts="$work/sources" -o Dir::Etc::SourceList=/dev/null
          -o Dir::State::Lists="$work/lists")
if ! ls "$work"/openfoam_*.orig.tar.* >/dev/null 2>&1; then
  apt-get "${apt_opts[@]}" update -q >&2
  ( cd "$work" && apt-get "${apt_opts[@]}" source --download-only "openfoam=$version" >&2 )
fi

tarball=$(ls "$work"/openfoam_*.orig.tar.* | head -n 1)
top=$(set +o pipefail; tar -tf "$tarball" | head -n 1 | cut -d/ -f1)
if [ -f "$stamp" ]; then
  missing=()
  for a in "${apps[@]}"; do [ -d "$root/$a" ] || missing+=("$top/$a"); done
  tar -xf "$tarball" -C "$root" --strip-components=1 "${missing[@]}" >&2
  echo "$root/src"
  exit 0
fi
tar -xf "$tarball" -C "$root" --strip-components=1 "$top/src" "${apps[@]/#/$top/}" >&2

# Every library directory gets lnInclude/ with links to all sources below it, as wmake makes them.
cd "$root/src"
find "$PWD" -path '*/Make/files' | while read -r files; do
  grep -q '^ *LIB *=' "$files" || continue
  libdir=$(dirname "$(dirname "$files")")
  mkdir -p "$libdir/lnInclude"
  find "$libdir" \( -name lnInclude -o -name Make -o -name config -o -name noLink \) -prune -o \
       -type f \( -name '*.[CHch]' -o -name '*.cc' -o -name '*.hh' -o -name '*.[ch]xx' -o -name '*.[ch]pp' \
                  -o -name '*.type' \) -print0 | xargs -0 -r ln -sf -t "$libdir/lnInclude"
done
touch "$stamp"
echo "$root/src"
