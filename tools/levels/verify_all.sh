#!/bin/sh
# Checks every committed level without writing anything: each generator rebuilds its level, proves
# it (frame, stability, reachability of the exit, every enemy killable with the level's weapons)
# and compares it with the committed file.
cd "$(dirname "$0")"
status=0
for generator in level1.py level2.py level3.py level4.py level5.py level6.py demo_level.py; do
    LEVEL_VERIFY=1 python3 "$generator" || status=1
done
python3 -m unittest -q test_levelkit || status=1
exit $status
