#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Idempotent: quick when all is present.
set -euo pipefail

packages=(
  build-essential g++ cmake ccache pkg-config git
  googletest libgtest-dev libgmock-dev
  zlib1g-dev python3-dev
  openfoam libopenfoam openfoam-examples mpi-default-bin
  openmpi-bin libopenmpi-dev
  gnuplot-nox
  # scripts/bench-example-study.sh times the programs of a job.
  strace
  libscotch-dev bzip2
  libcgns-dev hdf5-tools cgns-convert
  paraview python3-paraview xvfb xauth
  # Screenshots of the ParaView GUI: xwd, netpbm, and xdotool to drive its menus.
  x11-apps netpbm xdotool
  # ParaView plug-ins: paraview-dev does not depend on what find_package(ParaView) needs.
  paraview-dev qtbase5-dev qttools5-dev libqt5svg5-dev qtxmlpatterns5-dev-tools libqt5opengl5-dev
  mpi-default-dev libdouble-conversion-dev liblz4-dev libutfcpp-dev libglew-dev libtiff-dev
  libhdf5-openmpi-dev libnetcdf-dev libboost-dev libogg-dev libtheora-dev libgl2ps-dev
  libavcodec-dev libavformat-dev libavutil-dev libswscale-dev libgdal-dev
  # Report: the page made by xsltproc, checked with xmllint; jQuery, Font Awesome and CSS3 PIE are
  # embedded from their packages at build time; dot draws the component graph, with Liberation fonts.
  xsltproc libxml2-utils libjs-jquery fonts-font-awesome libjs-pie graphviz fonts-liberation
  # Tests: the report page rendered by headless Chromium and read by an HTML5 parser.
  chromium python3-html5lib
  # The HTML report view (Qt WebKit) and its PDF export, read back with pdftotext in the tests.
  libqt5webkit5-dev poppler-utils
  # The locale tests read and write numbers under de_DE.UTF-8 (generated below).
  locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ "$(id -u)" -ne 0 ]; then SUDO=sudo; else SUDO=; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# A fresh Debian has no locale but C: the one the locale tests need is generated once.
if ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  echo "Generating the locale de_DE.UTF-8"
  if grep -q '^# *de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    $SUDO sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  elif ! grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen 2>/dev/null; then
    echo 'de_DE.UTF-8 UTF-8' | $SUDO tee -a /etc/locale.gen >/dev/null
  fi
  $SUDO locale-gen
fi
