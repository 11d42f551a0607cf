# Helpers for make_sounds.sh (sourced). Parts are built as 32-bit float mono files in
# the scratch folder $T, so mixing never clips; only emit/say write into $OUT.
# Every sox call runs with -R (fixed random seed, so noise is the same each run) and
# -D (no dither), which makes the output repeatable byte for byte.

RATE=44100
FLOAT=(-r "$RATE" -c 1 -e floating-point -b 32)
# Effects peak at -1.1 dBFS: 16-bit rounding of a -1 dB peak can land a hair above it.
EFFECT_PEAK=-1.1

sx() { sox -R -D -V1 "$@"; }

calc() { awk "BEGIN { printf \"%.6f\", $* }"; }

# gen NAME LENGTH SYNTH-ARGS-AND-EFFECTS...: a synthesised part.
gen() {
    local name=$1 len=$2
    shift 2
    sx -n "${FLOAT[@]}" "$T/$name.wav" synth "$len" "$@"
}

# fx SRC DST EFFECTS...: a processed copy of a part.
fx() {
    local src=$1 dst=$2
    shift 2
    sx "$T/$src.wav" "${FLOAT[@]}" "$T/$dst.wav" "$@"
}

# mixat DST PART@SECONDS...: parts laid over each other, each starting at its time.
mixat() {
    local dst=$1 i=0 spec part at
    shift
    local args=()
    for spec in "$@"; do
        part=${spec%@*}
        at=${spec#*@}
        sx "$T/$part.wav" "${FLOAT[@]}" "$T/_at$i.wav" pad "$at" 0
        args+=(-v 1 "$T/_at$i.wav")
        i=$((i + 1))
    done
    if ((i == 1)); then
        mv "$T/_at0.wav" "$T/$dst.wav"
    else
        sx -m "${args[@]}" "${FLOAT[@]}" "$T/$dst.wav"
    fi
}

# perc NAME LENGTH WAVE FREQ [EFFECTS...]: a struck tone that dies away over LENGTH.
perc() {
    local name=$1 len=$2 wave=$3 freq=$4
    shift 4
    gen "$name" "$len" "$wave" "$freq" fade q 0.004 fade l 0 "$len" "$len" "$@"
}

# bell NAME FREQ LENGTH: a soft chime (fundamental, a bright inharmonic partial, a pluck).
bell() {
    local name=$1 freq=$2 len=$3
    perc _bell1 "$len" sine "$freq"
    perc _bell2 "$(calc "$len * 0.5")" sine "$(calc "$freq * 2.76")" gain -12
    gen _bell3 "$len" pluck "$freq" lowpass 5000 fade l 0 "$len" "$len" gain -6
    mixat "$name" _bell1@0 _bell2@0 _bell3@0
}

# noise NAME LENGTH COLOUR [EFFECTS...]: white, pink or brown noise.
noise() {
    local name=$1 len=$2 colour=$3
    shift 3
    gen "$name" "$len" "${colour}noise" "$@"
}

# arpeggio NAME STEP LENGTH FREQ...: chimes one after the other, STEP seconds apart.
arpeggio() {
    local name=$1 step=$2 len=$3 i=0 freq
    shift 3
    local parts=()
    for freq in "$@"; do
        bell "_arp$i" "$freq" "$len"
        parts+=("_arp$i@$(calc "$i * $step")")
        i=$((i + 1))
    done
    mixat "$name" "${parts[@]}"
}

record() { printf '%s\t%s\t%s\n' "$1" "$2" "$3" >>"$T/manifest.tsv"; }

# emit FILE KIND DESCRIPTION PART [PEAK_DB [EFFECTS...]]: writes a 16-bit 44.1 kHz mono
# WAV, with a few milliseconds of fade at both ends so that no clip starts or ends on a
# click, normalised to its peak.
emit() {
    local file=$1 kind=$2 desc=$3 part=$4 peak=${5:-$EFFECT_PEAK}
    shift 4
    (($# > 0)) && shift
    mkdir -p "$(dirname "$OUT/$file")"
    sx "$T/$part.wav" -r "$RATE" -c 1 -b 16 -e signed-integer "$OUT/$file" \
        "$@" fade q 0.003 0 0.012 gain -n "$peak"
    record "$file" "$kind" "$desc"
}

# emitloop FILE DESCRIPTION PART: a WAV meant to be looped; the part must start and end
# in silence or at matching phase, so no fades are added.
emitloop() {
    local file=$1 desc=$2 part=$3
    mkdir -p "$(dirname "$OUT/$file")"
    sx "$T/$part.wav" -r "$RATE" -c 1 -b 16 -e signed-integer "$OUT/$file" gain -n "$EFFECT_PEAK"
    record "$file" loop "$desc"
}

# say FILE PITCH SPEED TEXT [DESCRIPTION]: a spoken word in a friendly voice, trimmed,
# softened and given a little room.
VOICE=en+f3
say() {
    local file=$1 pitch=$2 speed=$3 text=$4 desc=${5:-}
    espeak-ng -v "$VOICE" -p "$pitch" -s "$speed" -w "$T/_say.wav" "$text"
    sx "$T/_say.wav" "${FLOAT[@]}" "$T/_saytrim.wav" \
        silence 1 0.005 -42d reverse silence 1 0.005 -42d reverse rate -v "$RATE"
    # The trim cuts mid-wave: fade both ends before the reverb can ring on a click.
    sx "$T/_saytrim.wav" "${FLOAT[@]}" "$T/_said.wav" fade q 0.005 0 0.04 \
        highpass 110 lowpass 7000 equalizer 2800 1.2q 2 pad 0 0.18 reverb 18 50 35
    emit "$file" voice "${desc:-spoken \"$text\"}" _said -1.1
}

# music FILE DESCRIPTION NOTES: (safe to run in parallel) a note list rendered to a seamless stereo loop. The room
# reverb runs over three copies and only the middle one is kept, so the reverb tail of
# the loop's end is already ringing at its start.
music() {
    local file=$1 desc=$2 notes=$3 samples
    local dry="$T/_dry_${file//\//_}.wav" wet="$T/_wet_${file//\//_}.wav"
    python3 "$HERE/render_music.py" "$notes" "$dry"
    samples=$(soxi -s "$dry")
    sx "$dry" "$dry" "$dry" -e floating-point -b 32 "$wet" \
        reverb 35 50 70 100 12 0 trim "${samples}s" "${samples}s" gain -n -1.5
    mkdir -p "$(dirname "$OUT/$file")"
    sx "$wet" -C 4 "$OUT/$file"
    record "$file" music "$desc"
}
