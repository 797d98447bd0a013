#!/usr/bin/env bash
# Fails when an include points up the layer order: engine/ (base, async, di, scene, render, gui, tween, audio,
# assets, platform, services), core/, ui/, contracts/, board/, economy/, level/, coloring/, progression/, home/, app/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root/src"

rank_of() {
  local path="$1" top sub
  top="${path%%/*}"
  if [ "$top" = "engine" ]; then
    sub="${path#engine/}"
    sub="${sub%%/*}"
    case "$sub" in
      base) echo 0 ;; async) echo 1 ;; di) echo 2 ;; scene) echo 3 ;; render) echo 4 ;; gui) echo 5 ;;
      tween) echo 6 ;; audio) echo 7 ;; assets) echo 8 ;; platform) echo 9 ;; services) echo 10 ;; *) echo 0 ;;
    esac
    return
  fi
  case "$top" in
    core) echo 20 ;; ui) echo 21 ;; contracts) echo 22 ;; board) echo 23 ;; economy) echo 24 ;; level) echo 25 ;;
    coloring) echo 26 ;; progression) echo 27 ;; home) echo 28 ;; app) echo 29 ;; *) echo -1 ;;
  esac
}

failures=0
while IFS= read -r -d '' file; do
  own="$(rank_of "$file")"
  while IFS= read -r included; do
    target="$(rank_of "$included")"
    [ "$target" -lt 0 ] && continue
    if [ "$target" -gt "$own" ]; then
      echo "layer check: src/$file includes \"$included\", which is above it"
      failures=$((failures + 1))
    fi
    if [ "${included%%/*}" = "contracts" ] && [ "${file%%/*}" = "contracts" ] && [[ "$file" == *.cpp ]]; then
      echo "layer check: src/$file: contracts/ holds declarations only"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$file")
done < <(find . -type f \( -name '*.h' -o -name '*.cpp' \) -printf '%P\0')

# One namespace holds every type, so two headers defining one name would break the one-definition rule.
duplicates="$(grep -rhoE '^(class|struct|enum class|enum) [A-Z][A-Za-z0-9_]*( final)? *[:{]' --include='*.h' . |
  sed -E 's/^(class|struct|enum class|enum) //; s/( final)? *[:{]$//' | sort | uniq -d)"
for name in $duplicates; do
  echo "layer check: the type $name is defined in more than one header:"
  grep -rlE "^(class|struct|enum class|enum) $name( final)? *[:{]" --include='*.h' . | sed 's/^/  src\//'
  failures=$((failures + 1))
done

if [ "$failures" -gt 0 ]; then
  echo "layer check: $failures fault(s)"
  exit 1
fi
echo "layer check: all includes point down and every type has one home"
