#!/usr/bin/env bash
# Turns the save files of a game's data folder into seeds of the save fuzzer: each file becomes corpus/save/<name>
# with the index of its record in save_fuzzer.cpp as its first byte.
#
#   save_seeds.sh DATA_FOLDER     (a folder the game has played in, such as playtest --data DIR after autoplay)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
saves="${1:?a data folder}/SaveableInformation/SerializedFiles"
# The records in the order of SaveReaders.
mapfile -t records < <(sed -n '/^constexpr auto SaveReaders/,/>();/p' "$here/save_fuzzer.cpp" | tr -d ' \n' |
  sed -e 's/.*Readers<//' -e 's/>();.*//' | tr ',' '\n')
mkdir -p "$here/corpus/save"
for index in "${!records[@]}"; do
  name="${records[$index]}"
  # A record kept as a member of its service names its file itself.
  [[ "$name" == WelcomeBackSave ]] && name=Save
  file="$saves/$name.json"
  if [[ -f "$file" ]]; then
    { printf "\\x$(printf %02x "$index")"; cat "$file"; } > "$here/corpus/save/${records[$index]}"
  else
    echo "no file for ${records[$index]}" >&2
  fi
done
