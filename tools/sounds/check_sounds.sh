#!/usr/bin/env bash
# Verifies every clip under content/sounds/ (or the folder given): it is listed in
# clips.tsv and every listed clip exists; it has a length; it peaks at -1 dBFS or below;
# it is not silence; effects are 16-bit 44.1 kHz mono WAV, music 44.1 kHz Ogg Vorbis;
# loops have no jump at the seam; the folder stays under 15 MB.
# Prints one line per failure and ends with "check_sounds: N passed, N failed".
# Usage: tools/sounds/check_sounds.sh [SOUNDS_DIR] [-v]
set -uo pipefail
export LC_ALL=C

DIR=${1:-$(cd "$(dirname "$0")/../.." && pwd)/content/sounds}
VERBOSE=${2:-}
PEAK_MAX=0.891251 # -1 dBFS
RMS_MIN=0.003     # -50 dBFS: anything quieter counts as silence
MAX_BYTES=15000000

passed=0
failed=0
fail() {
    echo "FAIL $1: $2"
    failed=$((failed + 1))
}

command -v sox >/dev/null || { echo "check_sounds: sox is missing"; exit 1; }
[[ -f $DIR/clips.tsv ]] || { echo "check_sounds: $DIR/clips.tsv is missing"; exit 1; }

declare -A kinds
# (awk, because read would merge the empty index column with its neighbours)
while IFS=$'\t' read -r file kind; do
    kinds[$file]=$kind
    [[ -f $DIR/$file ]] || fail "$file" "listed in clips.tsv but missing"
done < <(awk -F'\t' 'NR > 1 { print $1 "\t" $5 }' "$DIR/clips.tsv")

# Samples at the very start and end of a clip, mixed to mono, as integers.
edge() {
    local file=$1
    shift
    sox "$file" -t s16 -c 1 - trim "$@" 2>/dev/null | od -An -v -td2 | tr -s ' \n' '\n' | sed '/^$/d'
}

check_seam() {
    local file=$1 first last
    first=$(edge "$file" 0 64s)
    last=$(edge "$file" -64s)
    awk -v first="$first" -v last="$last" 'BEGIN {
        n = split(first, a, "\n"); m = split(last, b, "\n")
        step = 0
        for (i = 2; i <= n; i++) { d = a[i] - a[i - 1]; if (d < 0) d = -d; if (d > step) step = d }
        for (i = 2; i <= m; i++) { d = b[i] - b[i - 1]; if (d < 0) d = -d; if (d > step) step = d }
        jump = a[1] - b[m]; if (jump < 0) jump = -jump
        exit !(jump <= 2 * step + 64)
    }'
}

while IFS= read -r path; do
    file=${path#"$DIR"/}
    ok=1
    if [[ -z ${kinds[$file]+x} ]]; then
        fail "$file" "not listed in clips.tsv"
        ok=0
    fi
    if ! info=$(sox --i "$path" 2>&1); then
        fail "$file" "unreadable: $info"
        continue
    fi
    stat=$(sox "$path" -n stat 2>&1)
    # One pass over both reports: a process per figure made the check slow.
    read -r rate channels samples encoding max min rms seconds < <(
        awk -v info="$info" '
            BEGIN {
                n = split(info, lines, "\n")
                for (i = 1; i <= n; i++) {
                    line = lines[i]
                    if (line ~ /^Channels/) { split(line, f, ": *"); channels = f[2] }
                    if (line ~ /^Sample Rate/) { split(line, f, ": *"); rate = f[2] }
                    if (line ~ /^Duration/ && match(line, /= [0-9]+ samples/)) samples = substr(line, RSTART + 2, RLENGTH - 10)
                    if (line ~ /^Sample Encoding/) { sub(/^Sample Encoding: */, "", line); gsub(/ /, "_", line); encoding = line }
                }
            }
            /^Maximum amplitude/ { max = $3 }
            /^Minimum amplitude/ { min = $3 }
            /^RMS +amplitude/ { rms = $3 }
            /^Length/ { seconds = $3 }
            END { print (rate == "" ? "-" : rate), (channels == "" ? "-" : channels), (samples == "" ? "-" : samples),
                        (encoding == "" ? "-" : encoding), (max == "" ? "-" : max), (min == "" ? "-" : min),
                        (rms == "" ? "-" : rms), (seconds == "" ? "0" : seconds) }' <<<"$stat"
    )
    [[ $max == - ]] && max=""
    [[ $min == - ]] && min=""
    [[ $rms == - ]] && rms=""

    if [[ ! $samples =~ ^[0-9]+$ ]] || ((samples == 0)); then
        fail "$file" "no samples"
        ok=0
    fi
    if [[ $rate != 44100 ]]; then
        fail "$file" "sample rate $rate, not 44100"
        ok=0
    fi
    case $path in
    *.wav)
        if [[ $channels != 1 || $encoding != 16-bit_Signed_Integer_PCM ]]; then
            fail "$file" "not 16-bit mono PCM ($channels ch, ${encoding//_/ })"
            ok=0
        fi
        ;;
    *.ogg)
        if [[ $encoding != Vorbis ]]; then
            fail "$file" "not Vorbis (${encoding//_/ })"
            ok=0
        fi
        ;;
    esac
    if ! awk -v max="$max" -v min="$min" -v lim="$PEAK_MAX" 'BEGIN {
            if (min < 0) min = -min; exit !(max != "" && max <= lim && min <= lim) }'; then
        fail "$file" "peak above -1 dBFS (max $max, min $min)"
        ok=0
    fi
    if ! awk -v rms="$rms" -v lim="$RMS_MIN" 'BEGIN { exit !(rms != "" && rms >= lim) }'; then
        fail "$file" "silent (RMS $rms)"
        ok=0
    fi
    case ${kinds[$file]:-} in
    loop | music)
        if ! check_seam "$path"; then
            fail "$file" "jump at the loop seam"
            ok=0
        fi
        ;;
    esac
    if ((ok)); then
        passed=$((passed + 1))
        [[ -n $VERBOSE ]] && printf 'ok   %-44s %8.3f s  peak %s  rms %s\n' "$file" "$seconds" "$max/$min" "$rms"
    fi
done < <(find "$DIR" -type f \( -name '*.wav' -o -name '*.ogg' \) | sort)

bytes=$(find "$DIR" -type f \( -name '*.wav' -o -name '*.ogg' \) -printf '%s\n' | awk '{ s += $1 } END { print s + 0 }')
if ((bytes > MAX_BYTES)); then
    fail "size" "$bytes bytes of clips, more than $MAX_BYTES"
fi
((passed + failed > 0)) || fail "$DIR" "no clips found"

echo "check_sounds: $passed passed, $failed failed"
((failed == 0))
