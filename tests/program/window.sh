#!/usr/bin/env bash
# Tries the installed program from outside, in a real window. Needs an X display, xdotool, SoX and NumPy.
# usage: window.sh BUILD_FOLDER
set -euo pipefail

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cmake --install "$1" --prefix "$scratch/usr" >/dev/null
cd "$scratch"
vellora=$scratch/usr/bin/vellora
export XDG_DATA_HOME=$scratch/data

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# eventually WHAT COMMAND...: tries the command for up to half a minute.
eventually() {
    local what=$1 deadline=$((SECONDS + 30))
    shift
    until "$@" >/dev/null; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.1
    done
    echo "ok: $what"
}

# refuses COMMAND...: it ends with a failure and one line of explanation.
refuses() {
    "$@" 2>complaint && fail "accepted: $*"
    [ "$(wc -l <complaint)" = 1 ] || fail "not one line: $(cat complaint)"
    echo "ok: $(cat complaint)"
}

window() { xdotool search --onlyvisible --name '^Vellora$'; }
click() { xdotool mousemove --window "$(window)" "$1" "$2" click 1; }

# The peak of the last quarter second that the program played.
peak() {
    tail -c 44100 played.raw 2>/dev/null | sox -t s16 -r 44100 -c 2 - -n stat 2>&1 | awk '/^Maximum amp/ { print $3 }'
}
is_playing() { awk -v peak="$(peak)" 'BEGIN { exit !(peak > 0.02) }'; }

# Whether the last second played is a stretch of the title's tune, at whatever volume.
plays_the_title_music() {
    is_playing || return 1
    tail -c 176400 played.raw | /usr/bin/python3 -c '
import sys, wave
import numpy as np
heard = np.frombuffer(sys.stdin.buffer.read(), np.int16).astype(float)
with wave.open(sys.argv[1]) as tune:
    loop = np.frombuffer(tune.readframes(tune.getnframes()), np.int16).astype(float)
loop = np.concatenate([loop, loop[:len(heard)]])
size = 1 << (len(loop) + len(heard)).bit_length()
lags = np.fft.irfft(np.fft.rfft(loop, size) * np.conj(np.fft.rfft(heard, size)), size)[:len(loop) - len(heard)]
lag = int(np.argmax(lags)) // 2 * 2
match = loop[lag:lag + len(heard)]
sys.exit(int(np.dot(match, heard) < 0.9 * np.sqrt(np.dot(match, match) * np.dot(heard, heard))))
' "$scratch/usr/share/vellora/assets/sounds/title_music.wav"
}
is_silent() { [ "$(peak)" = 0.000000 ]; }

# The settings panel's mute button has no effect until the panel has come in, so this is tried again and again.
mutes() {
    click 746 327
    sleep 0.7
    is_silent
}

# The way from the title to a new career: Play, the first slot, the first worker.
creates_a_slot() {
    for place in "640 652" "335 610" "440 400"; do
        click $place
        sleep 0.7
    done
    [ -s data/vellora/vellorazumo_1.json ]
}

ends_cleanly() {
    kill -TERM "$game"
    wait "$game" || fail "status $? after SIGTERM"
    ! grep -i 'cannot\|has no' errors || fail "faults were reported"
    echo "ok: ends cleanly on SIGTERM"
}

refuses "$vellora" --size huge
refuses "$vellora" --size " 160 x 160"
refuses "$vellora" --size +1280x+720
refuses "$vellora" --no-such-option
refuses "$vellora" --assets nowhere
refuses env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$vellora"

# Without its title the game ends, naming the clip, instead of showing an empty window for ever.
assets=$scratch/usr/share/vellora/assets
mkdir damaged
ln -s "$assets"/* damaged/
rm damaged/clips
mkdir damaged/clips
ln -s "$assets"/clips/* damaged/clips/
rm damaged/clips/splashScreenMC.json
refuses env SDL_AUDIODRIVER=dummy "$vellora" --assets damaged

SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=played.raw "$vellora" 2>errors &
game=$!
eventually "the window opens" window
eventually "the title music plays" plays_the_title_music
click 1215 658
eventually "muting silences it" mutes
ends_cleanly

SDL_AUDIODRIVER=none SDL_RENDER_DRIVER=software "$vellora" 2>errors &
game=$!
eventually "the window opens without a GPU or a sound device" window
eventually "the mouse starts a career" creates_a_slot
ends_cleanly
