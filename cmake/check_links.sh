#!/bin/sh
# The floors of the house at link level, checked on every test run. The
# include roots refuse an include from a floor above, but a function declared
# on a low floor and defined on a higher one still compiles; the library of
# the low floor then needs the higher one to link, and no include shows it.
# This check reads each floor's library with nm and fails when it needs a
# symbol that no library it links defines and a floor it does not link does.
# Symbols that no floor defines (the C++ library, Qt, pugixml) are not ours
# to judge. A weak reference needs nothing to link and is let through.
#
# Usage: check_links.sh <nm> <list of floors>
# The list holds one floor a line, fields separated by a tab:
#   <name> TAB <static library> TAB <the floors it links, separated by spaces>
set -u
nm=${1:-}
list=${2:-}
if [ -z "$nm" ] || [ -z "$list" ]; then
  echo "check_links: usage: check_links.sh <nm> <list of floors>" >&2
  exit 2
fi
if [ ! -r "$list" ]; then
  echo "check_links: no list of floors at $list" >&2
  exit 1
fi

work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
tab=$(printf '\t')
count=0
while IFS="$tab" read -r name lib reach; do
  [ -n "$name" ] || continue
  if [ ! -f "$lib" ]; then
    echo "check_links: the floor $name has no library at $lib (build it first)" >&2
    exit 1
  fi
  if ! "$nm" -P -g "$lib" >"$work/symbols" 2>"$work/errors"; then
    echo "check_links: $nm cannot read $lib:" >&2
    cat "$work/errors" >&2
    exit 1
  fi
  echo "F $name $reach" >>"$work/all"
  # Archive members print as "lib.a[member.o]:"; a symbol as "name type ...".
  awk -v f="$name" 'NF >= 2 { print "S", f, $2, $1 }' "$work/symbols" >>"$work/all"
  count=$((count + 1))
done <"$list"
if [ "$count" -eq 0 ]; then
  echo "check_links: no floor in $list" >&2
  exit 1
fi

awk '
  $1 == "F" { reach[$2] = " " $2 " "; for (i = 3; i <= NF; i++) reach[$2] = reach[$2] $i " "; next }
  $3 == "U" { need[$2 " " $4] = 1; next }
  $3 == "w" || $3 == "v" { next }
  { defs[$4] = defs[$4] " " $2 }
  END {
    for (k in need) {
      split(k, a, " ")
      if (!(a[2] in defs)) continue
      n = split(defs[a[2]], d, " ")
      ok = 0
      by = ""
      for (j = 1; j <= n; j++) {
        if (index(reach[a[1]], " " d[j] " ")) { ok = 1; break }
        if (index(" " by " ", " " d[j] " ") == 0) by = by (by == "" ? "" : ", ") d[j]
      }
      if (!ok) printf "  %s needs %s, which only %s defines\n", a[1], a[2], by
    }
  }' "$work/all" >"$work/faults"

if [ -s "$work/faults" ]; then
  echo "Symbols that a floor needs from a floor it does not link:"
  if command -v c++filt >/dev/null 2>&1; then
    c++filt <"$work/faults" | sort
  else
    sort "$work/faults"
  fi
  exit 1
fi
echo "Link floors kept by $count libraries"
