# shellcheck shell=bash
# What tools/make-sounds and tools/check-sounds agree on. Sourced from the root of the repository.

export LC_ALL=C
sounds=assets/sounds
rate=44100
# In dB below full scale: an effect's loudest moment, and a track's average. Both leave room for sounds to overlap.
effectLoudness=-18
trackLoudness=-29

isTrack() { [[ $1 == bgs_* ]]; }

calculate() { awk "BEGIN { printf \"%.4f\", ($1) }"; }

# allNames: the name of every score.
allNames() { basename -s .abc "$sounds"/scores/*.abc | sort -V; }

# measure FILE ROW [SOX_EFFECT...]: one figure of sox's statistics, over all channels.
measure() {
    sox -V1 "$1" -n "${@:3}" stats 2>&1 | sed -n "s/^$2 *//p" | awk '{ print $1 == "-inf" ? -200 : $1 }'
}

# The ear is dull to the bass and keen to the treble, so loudness is measured through this filter.
ear=(highpass 100 treble 4 1500)
loudestMoment() { measure "$1" 'RMS Pk dB' "${ear[@]}" pad 0.3 0.3; }
averageLoudness() { measure "$1" 'RMS lev dB' "${ear[@]}"; }
peak() { measure "$1" 'Pk lev dB' "${@:2}"; }
