#!/usr/bin/env python3
"""What the Python module costs and saves, in one run.

  python3 bench/python_bench.py [--build BUILD] [--repeat N]

BUILD is a build folder (default build/release) holding the benchmark
program bin/nuk_bench, the command bin/nuk, the evaluations beside them and
the module in lib/python3/dist-packages/nuk; `cmake --build BUILD --target
python_bench` builds them and runs this script. Three comparisons, each
printed as a pair and its ratio:

  (a) one nuk.q call against the engine's own time for the same question
      (nuk_bench's QuestionOfOneReaction: notation, Q and threshold), what
      the module adds; the goal is at most 2 us;
  (b) nuk.batch over the twelve tabulated energies of every AME2020 nuclide
      (the lines of nuk_bench's command-line benchmark) against the whole
      run of `nuk --csv batch` on the same lines; the goal is 3 times faster;
  (c) nuk.table() against pandas.read_fwf of data/mass.mas20 with the
      columns typed by hand from the file's header, as scripts read it
      without the module; the goal is 5 times faster.

nuk.batch and nuk.table share their rows among the machine's cores; each is
also timed on one thread (threads=1), which is what one core gives. What
runs on one thread (nuk.q and the engine, the command line, threads=1,
read_fwf) is held to one core, the same for all of them.

Each figure is the best of N runs (default 5): the least disturbed one.
The figures of a comparison take turns within each run, so that both
meet the same moments of a machine whose speed drifts.
"""

import argparse
import contextlib
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import time
import timeit

SOURCE = pathlib.Path(__file__).resolve().parent.parent

# The twelve tabulated reaction energies of a nuclide (Z, A), each written
# as a reaction whose Q is plus or minus it: the lines of nuk_bench's
# command-line benchmark (bench/CliBatchBench.cpp), in the same order.
QUANTITY_FORMS = ("(g,2n)", "(g,2p)", "(a)", "(2B-)", "(ECp)", "(B-n)",
                  "(g,n)", "(g,p)", "(4B-)", "(d,a)", "(p,a)", "(n,a)")

# data/mass.mas20's columns typed by hand from its header, as a script
# reads the file today. The header's Fortran format (a1,i3,i5,i5,i5,1x,a3,
# a4,1x,f14.6,f12.6,f15.5,f11.5,1x,a2,...) is two characters off from the
# binding energy on; these spans follow the data lines (f13.5,1x,f10.5).
MAS20_COLUMNS = [
    ("cc", (0, 1)), ("NZ", (1, 4)), ("N", (4, 9)), ("Z", (9, 14)),
    ("A", (14, 19)), ("element", (20, 23)), ("origin", (23, 27)),
    ("mass_excess_keV", (28, 42)), ("mass_excess_sigma_keV", (42, 54)),
    ("binding_per_nucleon_keV", (54, 67)),
    ("binding_per_nucleon_sigma_keV", (68, 78)),
    ("beta_mode", (79, 81)), ("beta_decay_keV", (81, 94)),
    ("beta_decay_sigma_keV", (94, 105)), ("atomic_mass_A", (106, 109)),
    ("atomic_mass_micro_u", (110, 123)),
    ("atomic_mass_sigma_micro_u", (123, 135)),
]
MAS20_HEADER_LINES = 36
MAS20_NUMBERS = ["mass_excess_keV", "mass_excess_sigma_keV",
                 "binding_per_nucleon_keV", "binding_per_nucleon_sigma_keV",
                 "beta_decay_keV", "beta_decay_sigma_keV",
                 "atomic_mass_micro_u", "atomic_mass_sigma_micro_u"]


def read_mas20_by_hand(pandas, path):
    """The mass file into a DataFrame as a script without the module does
    it: fixed columns, '#' for an estimated value's decimal point, '*' for
    none, keV and micro-u to MeV and u."""
    names = [name for name, _ in MAS20_COLUMNS]
    specs = [span for _, span in MAS20_COLUMNS]
    frame = pandas.read_fwf(path, colspecs=specs, names=names, header=None,
                            skiprows=MAS20_HEADER_LINES, dtype=str)
    for column in MAS20_NUMBERS:
        text = frame[column].str.strip()
        frame[column + "_estimated"] = text.str.contains("#", regex=False, na=False)
        frame[column] = pandas.to_numeric(text.str.replace("#", ".", regex=False),
                                          errors="coerce")
    table = pandas.DataFrame({
        "Z": frame["Z"].astype(int), "N": frame["N"].astype(int),
        "A": frame["A"].astype(int), "element": frame["element"].str.strip(),
        "mass_excess_MeV": frame["mass_excess_keV"] / 1000,
        "mass_excess_sigma_MeV": frame["mass_excess_sigma_keV"] / 1000,
        "mass_excess_estimated": frame["mass_excess_keV_estimated"],
        "binding_per_nucleon_MeV": frame["binding_per_nucleon_keV"] / 1000,
        "binding_per_nucleon_sigma_MeV": frame["binding_per_nucleon_sigma_keV"] / 1000,
        "beta_decay_MeV": frame["beta_decay_keV"] / 1000,
        "beta_decay_sigma_MeV": frame["beta_decay_sigma_keV"] / 1000,
        "atomic_mass_u": (frame["atomic_mass_A"].astype(float) * 1e6
                          + frame["atomic_mass_micro_u"]) / 1e6,
        "atomic_mass_sigma_u": frame["atomic_mass_sigma_micro_u"] / 1e6,
    })
    return table


def first_core():
    """The core the single-threaded figures are taken on, or None where the
    system cannot pin a process to one. A machine's cores need not be alike
    (one of a virtual machine's may be shared with its host's other work),
    so both sides of a comparison meet the same one."""
    if not hasattr(os, "sched_getaffinity"):
        return None
    return min(os.sched_getaffinity(0))


@contextlib.contextmanager
def on_core(core):
    """Runs the block, and the programs it starts, on core only."""
    if core is None:
        yield
        return
    every_core = os.sched_getaffinity(0)
    os.sched_setaffinity(0, {core})
    try:
        yield
    finally:
        os.sched_setaffinity(0, every_core)


def pinned(action, core):
    """action, run on core only."""
    def run():
        with on_core(core):
            return action()
    return run


def best_of_each(repeat, actions):
    """The shortest of `repeat` runs of each action, in seconds, and each
    one's last answer. The actions take turns within a round, so that a
    machine whose speed drifts (a shared one) slows them alike and their
    ratios hold."""
    best = [float("inf")] * len(actions)
    answers = [None] * len(actions)
    for _ in range(repeat):
        for index, action in enumerate(actions):
            start = time.perf_counter()
            answers[index] = action()
            best[index] = min(best[index], time.perf_counter() - start)
    return list(zip(best, answers))


def engine_question_seconds(nuk_bench, label):
    """nuk_bench's time for the whole engine question on one reaction, in
    seconds."""
    index = ("12C(a,p)15N",).index(label)
    run = subprocess.run(
        [str(nuk_bench), f"--benchmark_filter=^QuestionOfOneReaction/{index}$",
         "--benchmark_format=json"],
        check=True, capture_output=True, text=True)
    runs = [b for b in json.loads(run.stdout)["benchmarks"]
            if b.get("run_type") == "iteration"]
    if not runs or runs[0].get("label") != label:
        sys.exit(f"python_bench: nuk_bench measured no question on {label}")
    scale = {"ns": 1e-9, "us": 1e-6, "ms": 1e-3, "s": 1.0}
    return min(b["real_time"] * scale[b["time_unit"]] for b in runs)


def quantity_lines(table):
    """The command-line benchmark's lines from the AME2020 table: each
    nuclide but the neutron, in the file's order, with its twelve forms."""
    lines = []
    for a, element, z in zip(table["a"], table["element"], table["z"]):
        if z == 0:
            continue
        lines.extend(f"{a}{element}{form}" for form in QUANTITY_FORMS)
    return lines


def show(title, ours, theirs, ours_name, theirs_name, unit, goal):
    scale = {"us": 1e6, "ms": 1e3}[unit]
    print(f"{title}")
    print(f"  {ours_name:<44} {ours * scale:10.2f} {unit}")
    print(f"  {theirs_name:<44} {theirs * scale:10.2f} {unit}")
    print(f"  {goal}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=str(SOURCE / "build" / "release"),
                        help="build folder with bin/nuk, bin/nuk_bench and the module")
    parser.add_argument("--repeat", type=int, default=5, help="runs of each measurement")
    options = parser.parse_args()
    build = pathlib.Path(options.build).resolve()
    nuk_program = build / "bin" / "nuk"
    nuk_bench = build / "bin" / "nuk_bench"
    for needed in (nuk_program, nuk_bench):
        if not needed.is_file():
            sys.exit(f"python_bench: no {needed}; build the target python_bench")
    sys.path.insert(0, str(build / "lib" / "python3" / "dist-packages"))
    import nuk
    import pandas
    if not pathlib.Path(nuk.__file__).resolve().is_relative_to(build):
        sys.exit(f"python_bench: nuk imported from {nuk.__file__}, not from {build}")
    core = first_core()
    where = "all cores" if core is None else f"core {core} alone"
    print(f"Module {nuk.__file__}; pandas {pandas.__version__}; best of {options.repeat}")
    print(f"Single-threaded figures on {where}")
    print()

    # (a) One question. The first call loads the edition; the figure is
    # one call among many, as in a loop of a script.
    reaction = "12C(a,p)15N"
    answer = nuk.q(reaction)
    print(f"nuk.q('{reaction}'): {answer}")
    timer = timeit.Timer(lambda: nuk.q(reaction))
    calls, _ = timer.autorange()
    per_call = engine = float("inf")
    with on_core(core):
        for _ in range(options.repeat):  # in turns, as best_of_each
            per_call = min(per_call, timer.timeit(calls) / calls)
            engine = min(engine, engine_question_seconds(nuk_bench, reaction))
    show(f"(a) one Q question, {reaction}", per_call, engine,
         "nuk.q, one call", "the engine alone (nuk_bench)", "us",
         f"the module adds {(per_call - engine) * 1e6:.2f} us (goal: at most 2 us)")
    print()

    # (b) Many questions: the lines of the command-line benchmark.
    table = nuk.table()
    lines = quantity_lines(table)
    with tempfile.TemporaryDirectory() as folder:
        file = pathlib.Path(folder) / "ame2020-quantities.txt"
        file.write_text("".join(line + "\n" for line in lines))

        def command_line():
            # Exit code 1: some lines have no value (1H(g,2n) has no
            # residual), as their error records say.
            subprocess.run([str(nuk_program), "--csv", "batch", str(file)],
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

        (program_time, _), (batch_time, frame), (one_thread_time, _) = best_of_each(
            options.repeat,
            [pinned(command_line, core), lambda: nuk.batch(lines),
             pinned(lambda: nuk.batch(lines, threads=1), core)])
    failed = int(frame["error"].notna().sum()) if "error" in frame else 0
    show(f"(b) a batch of {len(lines):,} lines ({failed:,} with an error record)",
         batch_time, program_time, f"nuk.batch, into a DataFrame, {os.cpu_count()} cores",
         "nuk --csv batch FILE, the whole run", "ms",
         f"nuk.batch is {program_time / batch_time:.1f} times as fast (goal: 3 times)")
    print(f"  {'nuk.batch(threads=1)':<44} {one_thread_time * 1e3:10.2f} ms"
          f"  ({program_time / one_thread_time:.1f} times as fast)")
    print()

    # (c) The whole table: asked again of the loaded edition, and asked of
    # a fresh nuk.Data, which reads the edition's files (and NUBASE) first.
    mass_file = SOURCE / "data" / "mass.mas20"
    (table_time, table), (table_one_thread_time, _), (fresh_time, _), (by_hand_time, by_hand) = (
        best_of_each(options.repeat, [
            nuk.table,
            pinned(lambda: nuk.table(threads=1), core),
            lambda: nuk.Data(edition="2020").table(),
            pinned(lambda: read_mas20_by_hand(pandas, mass_file), core),
        ]))
    if len(by_hand) != len(table):
        sys.exit(f"python_bench: read_fwf read {len(by_hand)} rows, nuk.table() has {len(table)}")
    show(f"(c) the AME2020 table, {len(table):,} nuclides", table_time, by_hand_time,
         f"nuk.table(), {len(table.columns)} columns",
         f"pandas.read_fwf of mass.mas20, {len(by_hand.columns)} columns", "ms",
         f"nuk.table() is {by_hand_time / table_time:.1f} times as fast (goal: 5 times)")
    print(f"  {'nuk.table(threads=1)':<44} {table_one_thread_time * 1e3:10.2f} ms"
          f"  ({by_hand_time / table_one_thread_time:.1f} times as fast)")
    fresh_name = 'nuk.Data(edition="2020").table(), files read'
    print(f"  {fresh_name:<44} {fresh_time * 1e3:10.2f} ms")
    print(f"  with the files read first it is {by_hand_time / fresh_time:.1f} times as fast")
    return 0


if __name__ == "__main__":
    sys.exit(main())
