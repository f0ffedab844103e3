#!/usr/bin/env bash
# Fails when a file of an engine (text/, strongs/, topics/, the top of search/, notes/ and output/,
# the platform's core, the tools) includes a header of a GUI library, of the
# platform's GUI part, or of Qt. The engines link into the command-line tools,
# which must build and run without any GUI.
#   check_layers.sh SOURCE_DIR
set -euo pipefail
cd "$1"

# The platform's core: the files core.cmake lists, and the headers they share.
core=$(sed -n 's#.*CMAKE_CURRENT_LIST_DIR}/\([a-z_]*\)\.cpp.*#platform/\1.h#p' platform/core.cmake)
core="$core platform/file_faults.h"

engine_files() {
  ls text/*.cpp text/*.h strongs/*.cpp strongs/*.h topics/*.cpp topics/*.h search/*.cpp search/*.h notes/*.cpp notes/*.h \
     output/*.cpp output/*.h tools/*/*.cpp tools/*/*.h
  sed -n 's#.*CMAKE_CURRENT_LIST_DIR}/\([a-z_]*\.cpp\).*#platform/\1#p' platform/core.cmake
  for h in $core; do [ -f "$h" ] && echo "$h"; done
}

# A header is of the GUI when it lies in a GUI folder or in platform/ outside the core.
is_gui_header() {
  case $1 in
    search/dialogs/* | notes/window/* | output/dialogs/* | strongs/window/* | topics/window/* | views/* | app/*) return 0 ;;
    platform/*) for h in $core; do [ "$1" = "$h" ] && return 1; done; return 0 ;;
  esac
  return 1
}

bad=0
for f in $(engine_files | sort -u); do
  while IFS= read -r line; do
    header=$(sed -n 's/^#include "\(.*\)".*/\1/p' <<<"$line")
    if [ -n "$header" ] && is_gui_header "$header"; then
      echo "$f includes the GUI header $header"; bad=1
    fi
    if grep -Eq '^#include <Q' <<<"$line"; then
      echo "$f includes Qt: $line"; bad=1
    fi
  done < <(grep '^#include' "$f")
done
exit $bad
