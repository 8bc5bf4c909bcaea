#!/bin/sh
# Rebuilds the game's background music (data/*.mid) from the ABC sources
# beside this script. Needs abc2midi (Debian package abcmidi).
# Safe to run again and from any directory: every file is written afresh
# through a temporary file, so a failed run never leaves half a MIDI file.
# Any abc2midi warning fails the build (that piece keeps its old file): a bar
# of the wrong length or voices of unequal length would break the seamless
# loop the game relies on. check_music.py renders the results and checks
# length, loudness and the loop seam.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
data=$(cd "$here/../../data" && pwd)
command -v abc2midi >/dev/null 2>&1 || {
    echo "make_music.sh: abc2midi not found (apt-get install abcmidi)" >&2
    exit 1
}

tmp=$(mktemp -d "${TMPDIR:-/tmp}/make_music.XXXXXX")
trap 'rm -rf "$tmp"' EXIT INT TERM

# source file | file name the game asks for
pieces='title.abc|title.mid
begin.abc|Begin.mid
end.abc|End.mid
battle.abc|battle.mid
dunbattle.abc|dunbattle.mid
city_battle.abc|city battle.mid
boss.abc|boss.mid
house.abc|house.mid
village.abc|village.mid
field.abc|field.mid
mountain.abc|mountain.mid
dungeon.abc|dungeon.mid
city.abc|city.mid
cellar.abc|cellar.mid'

status=0
echo "$pieces" | {
    while IFS='|' read -r src out; do
        # -NCOM keeps the ABC comments out of the MIDI files.
        if ! abc2midi "$here/$src" -NCOM -o "$tmp/out.mid" >"$tmp/log" 2>&1 \
            || grep -qiE 'warning|error' "$tmp/log" || [ ! -s "$tmp/out.mid" ]; then
            echo "make_music.sh: $src failed:" >&2
            grep -iE 'warning|error' "$tmp/log" >&2 || cat "$tmp/log" >&2
            status=1
            continue
        fi
        mv -f "$tmp/out.mid" "$data/$out"
        echo "$out"
    done
    exit $status
}
