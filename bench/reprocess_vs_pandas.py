#!/usr/bin/python3
"""Times `rcvrchar reprocess` of 100,000 frequencies x 61 power levels end to end against
pandas.read_csv of the same file, side by side in one run, and optionally counts the
reprocess's instructions under callgrind.

    bench/reprocess_vs_pandas.py [--build build] [--runs 5] [--callgrind]

The inputs are generated reproducibly into the work folder: a configuration derived from
data/RcvrChar.dat whose measured bands (2..6) hold 20,000 points each and whose test ladder
runs -30..0 dBm in 0.5 dB steps, and the raw CSV of receiver A read from the simulator's
closed-form receiver with noise from a fixed seed. Both timings read the file from the page
cache. pandas (Debian's python3-pandas) is installed with apt-get when missing.
"""

import argparse
import hashlib
import os
import re
import resource
import statistics
import subprocess
import sys
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
MODEL = "T3872A"
RECEIVER = "A"
POINTS_PER_BAND = 20000
MEASURED_BANDS = range(2, 7)
SEED = 19


def import_pandas():
    try:
        import pandas
    except ImportError:
        print("python3-pandas is missing; installing it with apt-get", flush=True)
        subprocess.run(["apt-get", "install", "-y", "-q", "python3-pandas"], check=True)
        import pandas
    return pandas


def bench_config(sample: Path) -> str:
    """The sample's first line and its T3872A table, with the bench's ladder and points."""
    lines = sample.read_text().split("\n")
    start = next(i for i, line in enumerate(lines) if line.startswith(MODEL + ","))
    end = next(i for i in range(start, len(lines)) if lines[i].strip(",") == "")
    table = []
    for line in lines[start:end]:
        if line.startswith("testpowerstep,"):
            line = "testpowerstep,0.5"
        cells = line.split(",")
        if len(cells) == 6 and cells[0] == "" and cells[1].isdigit() and \
                int(cells[1]) in MEASURED_BANDS:
            cells[4] = str(POINTS_PER_BAND)
            line = ",".join(cells)
        table.append(line)
    return "\n".join([lines[0], ""] + table + [""])


def prepare(build: Path, work: Path) -> Path:
    work.mkdir(parents=True, exist_ok=True)
    config = bench_config(ROOT / "data" / "RcvrChar.dat")
    (work / "RcvrChar.dat").write_text(config)
    csv = work / f"RcvrChar_AllMeasuredData_{RECEIVER}.csv"
    stamp = work / "input.stamp"
    generator = build / "bin" / "make_reprocess_input"
    key = hashlib.sha256((config + str(SEED)).encode() + generator.read_bytes()).hexdigest()
    if not csv.exists() or not stamp.exists() or stamp.read_text() != key:
        subprocess.run([str(generator), str(work / "RcvrChar.dat"), MODEL, RECEIVER, str(work),
                        str(SEED)], check=True)
        stamp.write_text(key)
    return csv


def reprocess_command(rcvrchar: Path, work: Path, csv: Path, out: Path):
    out.mkdir(exist_ok=True)
    return [str(rcvrchar), "reprocess", "--csv", str(csv), "--receiver", RECEIVER, "--model",
            MODEL, "--file", str(work / "RcvrChar.dat"), "--out", str(out)]


def timed(action):
    """Wall seconds, and processor seconds of this process and its finished children."""
    def processor():
        own = resource.getrusage(resource.RUSAGE_SELF)
        children = resource.getrusage(resource.RUSAGE_CHILDREN)
        return own.ru_utime + own.ru_stime + children.ru_utime + children.ru_stime
    start, start_processor = time.perf_counter(), processor()
    action()
    return time.perf_counter() - start, processor() - start_processor


def callgrind_instructions(command, work: Path) -> int:
    out = work / "callgrind.out"
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}"] + command,
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    match = re.search(r"^(?:summary|totals): (\d+)", out.read_text(errors="replace"), re.M)
    return int(match.group(1))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", type=Path, default=ROOT / "build")
    parser.add_argument("--rcvrchar", type=Path, help="executable to time (default: the build's)")
    parser.add_argument("--work", type=Path, default=None, help="folder for inputs and outputs")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--callgrind", action="store_true", help="also count instructions")
    args = parser.parse_args()

    build = args.build.resolve()
    rcvrchar = (args.rcvrchar or build / "bin" / "rcvrchar").resolve()
    work = (args.work or build / "bench-reprocess").resolve()
    pandas = import_pandas()
    csv = prepare(build, work)
    command = reprocess_command(rcvrchar, work, csv, work / "out")
    size = csv.stat().st_size

    csv.read_bytes()  # into the page cache for both
    subprocess.run(command, check=True)
    ours, theirs = [], []
    for _ in range(args.runs):
        ours.append(timed(lambda: subprocess.run(command, check=True)))
        theirs.append(timed(lambda: pandas.read_csv(csv)))
    ours_s = statistics.median(wall for wall, _ in ours)
    theirs_s = statistics.median(wall for wall, _ in theirs)
    ours_cpu = statistics.median(cpu for _, cpu in ours)
    theirs_cpu = statistics.median(cpu for _, cpu in theirs)

    print(f"input: {csv} ({size / 1e6:.0f} MB), {args.runs} runs each, medians; load average "
          f"{os.getloadavg()[0]:.1f} on {os.cpu_count()} cores")
    print(f"rcvrchar reprocess (end to end): {ours_s:.3f} s wall ({size / ours_s / 1e6:.0f} MB/s), "
          f"{ours_cpu:.3f} s processor")
    print(f"pandas.read_csv {pandas.__version__}:        {theirs_s:.3f} s wall ({size / theirs_s / 1e6:.0f} MB/s), "
          f"{theirs_cpu:.3f} s processor")
    ratio = theirs_s / ours_s
    print(f"ratio pandas / reprocess: {ratio:.1f}x wall ({'meets' if ratio >= 10 else 'misses'} "
          f"the 10x goal), {theirs_cpu / ours_cpu:.1f}x processor time")
    if args.callgrind:
        print(f"callgrind instructions (reprocess, all threads): "
              f"{callgrind_instructions(command, work):,}")


if __name__ == "__main__":
    sys.exit(main())
