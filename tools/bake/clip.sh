#!/bin/bash
# clip.sh SOURCE OUTPUT.ogg SOUND_FONT: bakes one piece of music or one effect. docs/sound.md describes the sources.
set -euo pipefail
export LC_ALL=C
export SOX_OPTS="-R -V1" # the same noise on every bake, and errors only

readonly source=$1 output=$2 sound_font=$3
readonly rate=44100
readonly music_rms_db=-21 music_peak_db=-4 effect_peak_db=-8
readonly float=(-e floating-point -b 32)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
readonly sound=$work/sound.wav

fail() {
    echo "$source: $1" >&2
    exit 1
}

# The value of a line "NAME: value" in a recipe, or "% NAME: value" in a score.
setting() {
    sed -n "s/^\(% \)\?$1: *//p" "$source"
}

# Runs the sound through a chain of sox effects.
apply() {
    sox "$sound" "${float[@]}" "$work/next.wav" "$@"
    mv "$work/next.wav" "$sound"
}

render_score() {
    local log
    log=$(abc2midi "$source" -o "$work/score.mid" 2>&1) || fail "$log"
    if grep -iE 'warning|error' <<<"$log" >&2; then fail "the score has faults"; fi
    fluidsynth -niq -r $rate -g 0.4 -O float -T wav -F "$sound" -C0 -o synth.dynamic-sample-loading=1 \
        -o synth.reverb.room-size=0.75 -o synth.reverb.damp=0.4 -o synth.reverb.width=1 -o synth.reverb.level=0.8 \
        "$sound_font" "$work/score.mid"
}

# The written length of the score in seconds, without the ring of its last notes.
score_seconds() {
    mftext "$work/score.mid" | awk '
        /^Header/ { sub(/.*division=/, ""); ticksPerBeat = $0 }
        /Tempo/ { sub(/.*=/, ""); secondsPerBeat = $0 / 1e6 }
        /end of track/ { sub(/Time=/, ""); beats = int($1 / ticksPerBeat + 0.5) }
        END { printf "%.6f", beats * secondsPerBeat }'
}

render_recipe() {
    local layer layers=() count=0
    while read -ra layer; do
        count=$((count + 1))
        sox -r $rate -c 1 -n "${float[@]}" "$work/$count.wav" "${layer[@]}" gain -18 # room for the layers to add up
        layers+=(-v 1 "$work/$count.wav")
    done < <(grep '^synth ' "$source")
    ((count > 0)) || fail "the recipe has no layers"
    if ((count > 1)); then layers=(-m "${layers[@]}"); fi
    sox "${layers[@]}" "${float[@]}" "$sound" channels 2
}

# Makes a loop of the first SECONDS: whatever rings on after them is heard under the start.
fold_tail() {
    local samples
    samples=$(awk "BEGIN { printf \"%.0f\", $1 * $rate }")s
    sox "$sound" "$work/tail.wav" pad 0 1 trim "$samples"
    sox -m -v 1 "$sound" -v 1 "$work/tail.wav" "$work/next.wav" trim 0 "$samples"
    mv "$work/next.wav" "$sound"
}

# Cuts the tail where it has sunk below hearing, and eases it out.
trim_tail() {
    apply gain -n -1 reverse silence 1 0.005 -46d fade t 0.02 reverse
}

# The gain in dB that brings the sound to an RMS level, or as near as a peak level allows.
gain_for() {
    sox "$sound" -n stats 2>&1 | awk -v rms="$1" -v peak="$2" '
        /^Pk lev dB/ { byPeak = peak - $4 }
        /^RMS lev dB/ { byRms = rms - $4 }
        END { print (byRms < byPeak ? byRms : byPeak) }'
}

case $source in
    *.abc) render_score ;;
    *.sox) render_recipe ;;
    *) fail "neither a score nor a recipe" ;;
esac

read -ra finish <<<"$(setting finish)"
apply highpass 30 "${finish[@]}"

if [[ $source == */music/*.abc ]]; then
    loop=$(score_seconds)
    rms_db=$music_rms_db peak_db=$music_peak_db quality=3
else
    loop=$(setting loop)
    rms_db=0 peak_db=$(setting peak) quality=9 # a pure tone would tick at its seam with less
fi
if [[ $loop ]]; then fold_tail "$loop"; else trim_tail; fi

mkdir -p "$(dirname "$output")"
sox "$sound" -C $quality --comment "" "$work/clip.ogg" gain "$(gain_for $rms_db "${peak_db:-$effect_peak_db}")"
mv "$work/clip.ogg" "$output"
