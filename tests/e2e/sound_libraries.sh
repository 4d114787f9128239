#!/usr/bin/env bash
# The real game under Xvfb maps SDL_mixer (and the decoder libraries it links) only where a sound
# device opens: the start screen's music asks for the device, and a machine with none (here SDL's
# disk driver writing into a folder that is not there) plays silently without the library, while
# one with a device (SDL's dummy driver) maps it and plays.
# Usage: sound_libraries.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$(dirname "$0")/lib/common.sh"
e2e_init sound_libraries
export LANG=C.UTF-8 VELMORA_DEBUG=1
unset LC_ALL LC_MESSAGES LANGUAGE
start_display

mixer_mapped() { grep -q 'libSDL2_mixer' "/proc/$game/maps"; }

XDG_DATA_HOME=$work/silent SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/no-such-folder/out.raw \
  start_game "$work/silent.log" "$build/velmora"
wait_for_scene start
wait_for_log "no sound device, playing silently"
! mixer_mapped || fail "SDL_mixer is mapped in a run without a sound device"
kill -TERM "$game"
wait_for_exit

XDG_DATA_HOME=$work/sounding SDL_AUDIODRIVER=dummy start_game "$work/sounding.log" "$build/velmora"
wait_for_scene start
wait_for_log "sound device open"
mixer_mapped || fail "SDL_mixer is not mapped in a run that plays"
kill -TERM "$game"
wait_for_exit
echo "sound_libraries: SDL_mixer mapped only where a device opens"
