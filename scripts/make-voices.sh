#!/usr/bin/env bash
# Speaks every voice clip of content/sounds/clips.json with espeak-ng (Debian
# package espeak-ng) into content/sounds/voices/<name>.wav. The WAV files are
# committed, so builds without espeak-ng still have the voices; rerun this after
# changing the words, then commit the files.
#
#     scripts/make-voices.sh [path/to/eq_clips]     (default build/asan/apps/tools/eq_clips)
set -euo pipefail
cd "$(dirname "$0")/.."
clips_tool="${1:-build/asan/apps/tools/eq_clips}"
command -v espeak-ng >/dev/null || { echo "espeak-ng is not installed (apt-get install espeak-ng)" >&2; exit 1; }
[ -x "$clips_tool" ] || { echo "no $clips_tool: build eq_clips first" >&2; exit 1; }

mkdir -p content/sounds/voices
"$clips_tool" --voices content | while IFS=$'\t' read -r name words; do
  # The words reach espeak-ng on its input, so no text can pass for an option.
  printf '%s\n' "$words" | espeak-ng -v en-gb -s 150 -p 45 -w "content/sounds/voices/$name.wav" --stdin
  echo "content/sounds/voices/$name.wav: $words"
done
