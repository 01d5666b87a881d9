#!/usr/bin/env python3
"""Times two commands side by side, one run of each in turn (A, B, A, B ...), after a warm-up.

A machine whose speed drifts (other work, frequency, a neighbour on the same host) moves both
commands of a pair alike, so the median of the per-pair ratios follows the programs and not the
load, where blocks of one command then the other would not. Each run is timed by the CPU time of
the finished child (user + system, from wait4's resource usage), which waiting for the processor
does not inflate, and by its wall time.

Usage: bench/interleave.py [--runs N] [--warmup N] [--names A,B] [--key NAME] -- A ... -- B ...
Each command is run directly, not through a shell, with its output thrown away. Prints one line
per command (medians in ms, runs) and last the lines NAME_cpu=<ratio> and NAME_wall=<ratio>, the
medians of the per-pair ratios A / B. A command that fails stops the comparison with status 1.
"""

import argparse
import os
import statistics
import sys
import time


class CommandFailed(Exception):
    pass


def run_once(argv):
    """One run of argv: (cpu seconds, wall seconds). Raises CommandFailed when it fails."""
    actions = [
        (os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
        (os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0),
        (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0),
    ]
    start = time.perf_counter()
    try:
        pid = os.posix_spawnp(argv[0], argv, os.environ, file_actions=actions)
    except OSError as error:
        raise CommandFailed(f"cannot start {argv[0]}: {error.strerror}") from error
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    code = os.waitstatus_to_exitcode(status)
    if code != 0:
        raise CommandFailed(f"{' '.join(argv)} ended with status {code}")
    return usage.ru_utime + usage.ru_stime, wall


def interleave(a, b, runs, warmup, run=run_once):
    """Runs a and b alternately, warmup pairs untimed, then runs timed pairs.
    Returns {"a": [(cpu, wall)...], "b": [...]}, the pairs in the order they ran."""
    for _ in range(warmup):
        run(a)
        run(b)
    times = {"a": [], "b": []}
    for _ in range(runs):
        times["a"].append(run(a))
        times["b"].append(run(b))
    return times


def summary(times):
    """Medians of each command's CPU and wall times and of the per-pair ratios a / b."""
    def ratio(kind):
        return statistics.median(x[kind] / y[kind] for x, y in zip(times["a"], times["b"]))

    result = {}
    for name in ("a", "b"):
        result[name + "_cpu"] = statistics.median(t[0] for t in times[name])
        result[name + "_wall"] = statistics.median(t[1] for t in times[name])
    result["cpu"] = ratio(0)
    result["wall"] = ratio(1)
    return result


def split_commands(rest):
    """The two commands after '--' separators: ['--', A..., '--', B...]."""
    if len(rest) < 4 or rest[0] != "--" or rest.count("--") != 2:
        raise ValueError("give two commands, each after --")
    second = rest.index("--", 1)
    a, b = rest[1:second], rest[second + 1:]
    if not a or not b:
        raise ValueError("give two commands, each after --")
    return a, b


def main(argv):
    parser = argparse.ArgumentParser(
        usage="%(prog)s [--runs N] [--warmup N] [--names A,B] [--key NAME] -- A ... -- B ...")
    parser.add_argument("--runs", type=int, default=20, help="timed pairs (default 20)")
    parser.add_argument("--warmup", type=int, default=2, help="untimed pairs first (default 2)")
    parser.add_argument("--names", default="A,B", help="the two commands' names in the output")
    parser.add_argument("--key", default="ratio", help="name of the ratio lines")
    options, rest = parser.parse_known_args(argv)
    try:
        a, b = split_commands(rest)
    except ValueError as error:
        parser.error(str(error))
    names = options.names.split(",")
    if len(names) != 2 or options.runs < 1 or options.warmup < 0:
        parser.error("--names takes two names, --runs at least 1, --warmup at least 0")
    try:
        result = summary(interleave(a, b, options.runs, options.warmup))
    except CommandFailed as error:
        print(f"interleave: {error}", file=sys.stderr)
        return 1
    width = max(map(len, names))
    for name, key in zip(names, ("a", "b")):
        print(f"{name:<{width}}  CPU median {result[key + '_cpu'] * 1000:.2f} ms, "
              f"wall median {result[key + '_wall'] * 1000:.2f} ms, {options.runs} runs")
    print(f"{options.key}_cpu={result['cpu']:.3f}")
    print(f"{options.key}_wall={result['wall']:.3f}")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
