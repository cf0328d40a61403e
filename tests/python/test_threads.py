"""One Data asked from several threads at once answers as it does from one:
the engine keeps no state between questions, NUBASE is taken apart once
under a lock, and the long calls let other threads run."""

import threading
from concurrent.futures import ThreadPoolExecutor

import pandas

import nuk

REACTIONS = [
    "12C(a,p)15N",
    "7Li(p,n)7Be",
    "242mAm(IT)",
    "60Co(B-)",
    "48Ca + 249Cf -> 294Og + 3n",
    "n + 235U -> 141Ba + 92Kr + 3n",
    "12C(a,x)15N",
]
NUCLIDES = ["12C", "60Co", "242mAm", "178m2Hf", "100Sn"]
THREADS = 8
ROUNDS = 40


def answers(data):
    """Every answer of one round, as plain values to compare."""
    found = []
    for reaction in REACTIONS:
        try:
            r = data.q(reaction)
            found.append((r.value, r.sigma, r.source, r.threshold and r.threshold.value))
        except nuk.NotationError as error:
            found.append((str(error), error.position))
    for nuclide in NUCLIDES:
        info = data.info(nuclide)
        found.append((info.mass_excess.value, info.half_life, info.sn and info.sn.value))
        found.append(tuple((d.mode, d.q and d.q.value) for d in data.decay(nuclide)))
    return found


def test_many_threads_answer_as_one():
    # A fresh Data, so that the threads race to take NUBASE apart too.
    data = nuk.Data()
    start = threading.Barrier(THREADS)

    def work(_):
        start.wait()
        rounds = [answers(data) for _ in range(ROUNDS)]
        frame = data.batch(REACTIONS * 20)
        return rounds, frame

    with ThreadPoolExecutor(THREADS) as pool:
        results = list(pool.map(work, range(THREADS)))
    expected = answers(nuk.Data())
    expected_frame = nuk.Data().batch(REACTIONS * 20)
    for rounds, frame in results:
        assert all(found == expected for found in rounds)
        pandas.testing.assert_frame_equal(frame, expected_frame)


def test_shipped_data_is_made_once_per_edition_across_threads(monkeypatch):
    made = []
    original = nuk.Data.__init__

    def counted(self, *arguments, **named):
        made.append(named.get("edition"))  # None for the default, AME2020
        original(self, *arguments, **named)

    monkeypatch.setattr(nuk, "_shipped", {})
    monkeypatch.setattr(nuk.Data, "__init__", counted)
    start = threading.Barrier(THREADS)

    def ask(index):
        start.wait()
        if index % 2:
            return nuk.q("12C(a,p)15N").value
        return len(nuk.table("2016", threads=1))

    with ThreadPoolExecutor(THREADS) as pool:
        answers = list(pool.map(ask, range(THREADS)))
    assert len(made) == 2 and set(made) == {None, 2016}
    assert sorted(nuk._shipped) == [2016, 2020]
    assert len(set(answers[1::2])) == 1 and len(set(answers[0::2])) == 1
    assert nuk.table("2016") is not nuk.table("2016")  # a fresh frame each call


def test_rows_shared_among_threads_are_those_of_one():
    # Enough lines for many blocks of rows, errors among them, so that a
    # row written twice, skipped or out of place shows.
    data = nuk.Data()
    lines = [f"{a}Ca(p,n)" for a in range(30, 80)] * 40 + ["12C(a,x)15N", "7Li(p,n)7Be"] * 300
    one = data.batch(lines, threads=1)
    assert one["error"].notna().any() and one["error"].isna().any()
    for threads in (2, 3, 16):
        pandas.testing.assert_frame_equal(data.batch(lines, threads=threads), one)
        pandas.testing.assert_frame_equal(data.table(threads=threads), data.table(threads=1))
