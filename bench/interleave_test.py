#!/usr/bin/env python3
"""The interleaving runner's order, statistics and failures, with a fake run and real children."""

import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import interleave  # noqa: E402


class Interleave(unittest.TestCase):
    def test_alternates_after_the_warm_up_and_keeps_only_timed_runs(self):
        order = []

        def run(argv):
            order.append(argv[0])
            return (len(order), 0.0)

        times = interleave.interleave(["a"], ["b"], runs=2, warmup=1, run=run)
        self.assertEqual(order, ["a", "b", "a", "b", "a", "b"])
        self.assertEqual(times["a"], [(3, 0.0), (5, 0.0)])
        self.assertEqual(times["b"], [(4, 0.0), (6, 0.0)])

    def test_ratio_is_the_median_of_pair_ratios_not_of_medians(self):
        # Pair ratios 0.5, 0.25, 0.5: their median is 0.5, where the medians (3 and 12) would
        # give 0.25.
        times = {"a": [(1, 1), (3, 3), (10, 10)], "b": [(2, 4), (12, 12), (20, 40)]}
        result = interleave.summary(times)
        self.assertEqual(result["cpu"], 0.5)
        self.assertEqual(result["wall"], 0.25)
        self.assertEqual((result["a_cpu"], result["b_cpu"]), (3, 12))
        self.assertEqual((result["a_wall"], result["b_wall"]), (3, 12))

    def test_splits_two_commands_that_carry_options_of_their_own(self):
        cases = [
            (["--", "x", "--size", "1", "--", "y", "-o", "f"], (["x", "--size", "1"], ["y", "-o", "f"])),
            (["--", "x", "--", "y"], (["x"], ["y"])),
        ]
        for rest, expected in cases:
            self.assertEqual(interleave.split_commands(rest), expected)
        for rest in (["--", "x"], ["x", "--", "y"], ["--", "--", "y"], ["--", "x", "--"],
                     ["--", "x", "--", "y", "--", "z"]):
            with self.assertRaises(ValueError, msg=rest):
                interleave.split_commands(rest)

    def test_a_child_that_fails_or_is_missing_stops_the_comparison(self):
        with self.assertRaisesRegex(interleave.CommandFailed, "status 3"):
            interleave.run_once(["sh", "-c", "exit 3"])
        with self.assertRaisesRegex(interleave.CommandFailed, "cannot start"):
            interleave.run_once(["/nonexistent/program"])

    def test_counts_the_childs_cpu_time_not_the_runners(self):
        busy = ["sh", "-c", "i=0; while [ $i -lt 20000 ]; do i=$((i+1)); done"]
        cpu, wall = interleave.run_once(busy)
        idle_cpu, idle_wall = interleave.run_once(["sleep", "0.2"])
        self.assertGreater(cpu, idle_cpu)
        self.assertGreaterEqual(idle_wall, 0.2)
        self.assertGreater(wall, 0)


if __name__ == "__main__":
    unittest.main()
