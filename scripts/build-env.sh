# Sourced by the build scripts: ccache outside the tree so that fresh clones reuse it.
export CCACHE_DIR="${CCACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/duvane/ccache}"
# The checkout this script belongs to, also when it is sourced by hand.
root="${root:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
export CCACHE_BASEDIR="$root"
export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-5G}"
mkdir -p "$CCACHE_DIR"
# Debug info would otherwise key the cache on the clone's folder: other clones could never hit it.
export CCACHE_NOHASHDIR=1
