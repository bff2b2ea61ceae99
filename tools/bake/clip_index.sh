#!/bin/bash
# clip_index.sh FOLDER NAME...: writes FOLDER/index.yaml, the length in seconds of each baked clip.
set -euo pipefail
export LC_ALL=C

cd "$1"
shift
for name in "$@"; do
    seconds=$(sox --info -D "$name.ogg")
    echo "$name: $seconds"
done >index.yaml.part
mv index.yaml.part index.yaml
