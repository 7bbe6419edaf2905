#!/bin/sh
# Regenerates every level file in Assets/Levels and every preview in tools/levels/previews,
# checking each level on the way. Fails if any level fails its checks.
set -e
cd "$(dirname "$0")"
status=0
for generator in level1.py level2.py level3.py level4.py level5.py level6.py demo_level.py; do
    python3 "$generator" || status=1
done
exit $status
