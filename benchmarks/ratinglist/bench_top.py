#!/usr/bin/env python3
"""Times the command line's top list of the world, `rating-zul --top all`, at its default limit
(100) and at a limit past every player (the whole list), each run a process of its own: prints
the median and the least time, the median processor time (user and system, steadier on a shared
machine), the highest peak resident memory of the runs, and the lines and a digest of what it
wrote, so that two builds can be told to print the same bytes.

Usage: bench_top.py PROGRAM DATABASE [runs]   (DATABASE: one a full list was imported into, for
       instance by rating-zul --import-rating-list on generate_list.py's list; run it under
       `taskset -c 2,3` or the like for figures on 2 cores)
"""
import hashlib
import os
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

LIMITS = [("default limit", []), ("whole list", ["--limit", "100000000"])]


def run_once(program, home, extra):
    env = dict(os.environ, XDG_DATA_HOME=str(home), LANG="C.UTF-8")
    started = time.perf_counter()
    child = subprocess.Popen([program, "--top", "all", *extra], stdout=subprocess.PIPE,
                             stderr=subprocess.DEVNULL, env=env)
    digest = hashlib.sha256()
    lines = 0
    for block in iter(lambda: child.stdout.read(1 << 16), b""):
        digest.update(block)
        lines += block.count(b"\n")
    _, status, usage = os.wait4(child.pid, 0)
    seconds = time.perf_counter() - started
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{program} --top all {' '.join(extra)} failed: {os.waitstatus_to_exitcode(status)}")
    return seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss, lines, digest.hexdigest()[:16]


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    program = str(Path(sys.argv[1]).resolve())
    database = Path(sys.argv[2]).resolve()
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 5
    with tempfile.TemporaryDirectory() as home:
        # The folder the program reads its list from, pointing at the database given.
        folder = Path(home) / "Cálculo do Rating ZUL"
        folder.mkdir()
        (folder / "ratinglist.sqlite").symlink_to(database)
        for name, extra in LIMITS:
            figures = [run_once(program, home, extra) for _ in range(runs)]
            times = [seconds for seconds, _, _, _, _ in figures]
            processor = statistics.median(cpu for _, cpu, _, _, _ in figures)
            peak = max(rss for _, _, rss, _, _ in figures)
            outputs = {(lines, digest) for _, _, _, lines, digest in figures}
            (lines, digest), = outputs if len(outputs) == 1 else [("differing", "differing")]
            print(f"--top all, {name}: median {statistics.median(times):.3f} s, least {min(times):.3f} s "
                  f"over {runs} runs, processor {processor:.3f} s; peak resident {peak / 1024:.1f} MB; "
                  f"{lines} lines, sha256 {digest}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
