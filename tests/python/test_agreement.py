"""The module gives the numbers nuk gives: the same doubles nuk --json
writes, the same texts, for named cases of every kind of answer."""

import csv
import io
import math

import numpy
import pytest

import nuk
from conftest import run_nuk


def same_measure(value, record):
    """A Value (or None) against a JSON measure (or null)."""
    if record is None or record.get("value") is None:
        assert value is None
        return
    assert value is not None
    assert value.value == record["value"]
    assert value.sigma == record["sigma"]
    assert value.estimated == record["estimated"]
    if "sigma_source" in record:
        assert value.source == record["sigma_source"]
        assert value.sigma_masses == record["sigma_masses"]


def data_text(data):
    """nuk's "data" line built from the module's facts."""
    files = ", ".join(f"{f['name']} {f['hash']}" for f in data["files"])
    text = f"{data['edition']} ({files})"
    if data["nubase"]:
        text += f", NUBASE2020 ({data['nubase']['name']} {data['nubase']['hash']})"
    return text + ", " + data["constants"]


Q_CASES = {
    "sigma from a reaction-energy file": "12C(a,p)15N",
    "sigma from the beta-decay column": "7Li(p,n)7Be",
    "sigma from the masses": "n + 235U -> 141Ba + 92Kr + 3n",
    "residual derived": "58Ni(p,2n)",
    "isomer": "242mAm(IT)",
    "estimated masses": "48Ca + 249Cf -> 294Og + 3n",
    "decay notation": "60Co(B-)",
    "alpha decay": "238U(a)",
    "excited state written": "12C(p,p')12C*4.439",
}


@pytest.mark.parametrize("reaction", Q_CASES.values(), ids=Q_CASES.keys())
def test_q_agrees_with_nuk(nuk_json, reaction):
    (record,) = nuk_json("q", reaction)
    result = nuk.q(reaction)
    assert result.input == record["input"]
    assert result.reaction == record["reaction"]
    same_measure(result.q, record["q"])
    assert (result.value, result.sigma) == (record["q"]["value"], record["q"]["sigma"])
    assert result.estimated == record["q"]["estimated"]
    assert result.source == record["q"]["sigma_source"]
    assert result.sigma_masses == record["q"]["sigma_masses"]
    same_measure(result.threshold, record.get("threshold"))
    same_measure(result.threshold_nonrelativistic, record.get("threshold_nonrelativistic"))
    assert data_text(result.data) == record["data"]
    assert result.e_cm is None and result.excitation is None and result.e_cm_plus_q is None


def test_cases_cover_every_kind_of_sigma_and_an_estimate():
    # The table above must keep exercising what it names.
    sources = {nuk.q(r).source.split(":")[0].split(" (")[0] for r in Q_CASES.values()}
    assert {
        "reaction-energy table",
        "mass table's beta-decay energy of 7Li",
        "mass uncertainties in quadrature",
        "exact",
    } <= sources
    assert nuk.q(Q_CASES["estimated masses"]).estimated
    assert not nuk.q(Q_CASES["sigma from the masses"]).estimated


ENERGY_CASES = {
    "beam energy in MeV": ("12C(a,p)15N", "20", 20.0, False),
    "fusion, energy per nucleon": ("48Ca + 208Pb -> 256No", "4.8/u", 4.8, True),
    "below the threshold": ("7Li(p,n)7Be", "1.5", 1.5, False),
}


@pytest.mark.parametrize(
    "reaction, argument, energy, per_nucleon", ENERGY_CASES.values(), ids=ENERGY_CASES.keys()
)
def test_q_at_a_beam_energy_agrees_with_nuk(nuk_json, reaction, argument, energy, per_nucleon):
    (record,) = nuk_json("q", reaction, "--energy", argument)
    result = nuk.q(reaction, energy=energy, per_nucleon=per_nucleon)
    assert result.beam_energy == record["beam_energy"]["value"]
    assert result.e_cm == record["cm_energy"]["value"]
    same_measure(result.excitation, record["compound_excitation"])
    same_measure(result.e_cm_plus_q, record["available"])
    same_measure(result.q, record["q"])


def test_q_for_a_beam_in_a_charge_state_agrees_with_nuk(nuk_json):
    # A 3He beam of charge 1 brings an electron whose binding moves Q.
    (record,) = nuk_json("--charge", "1", "q", "12C(h,n)14O")
    result = nuk.q("12C(h,n)14O", charge=1)
    same_measure(result.threshold, record["threshold"])
    same_measure(result.q, record["q"])
    assert result.threshold.value != nuk.q("12C(h,n)14O").threshold.value


INFO_CASES = {
    "stable": "12C",
    "radioactive": "60Co",
    "isomer": "242mAm",
    "estimated mass": "100Sn",
    "neutron": "n",
}

INFO_MEASURES = {
    "mass_excess": "mass_excess",
    "binding_per_nucleon": "binding_per_nucleon",
    "binding": "binding",
    "beta_decay": "beta_decay",
    "atomic_mass": "atomic_mass",
    "mass_energy": "mass_energy",
    "sn": "sn",
    "sp": "sp",
    "s2n": "s2n",
    "s2p": "s2p",
    "q_alpha": "q_alpha",
    "q_beta_minus": "q_beta_minus",
    "q_ec": "q_ec",
}


@pytest.mark.parametrize("nuclide", INFO_CASES.values(), ids=INFO_CASES.keys())
def test_info_agrees_with_nuk(nuk_json, nuclide):
    (record,) = nuk_json("info", nuclide)
    info = nuk.info(nuclide)
    assert info.name == record["nuclide"]
    assert (info.z, info.a, info.n) == (record["z"], record["a"], record["n"])
    for attribute, key in INFO_MEASURES.items():
        same_measure(getattr(info, attribute), record[key])
    assert info.spin_parity == record["spin_parity"]
    seconds = record["half_life_seconds"]
    if seconds is None:
        assert info.half_life_seconds is None or not math.isfinite(info.half_life_seconds)
    else:
        assert info.half_life_seconds == seconds
    modes = "; ".join(m.text for m in info.decay_modes)
    for mode in info.decay_modes:
        assert mode.mode in (record["decay_modes"] or "")
    assert bool(modes) == bool(record["decay_modes"])
    assert data_text(info.data) == record["data"]


DECAY_CASES = {
    "beta minus": "60Co",
    "alpha and fission": "238U",
    "isomer": "242mAm",
    "capture and positron": "22Na",
    "parts of a sum not split": "40K",
}


@pytest.mark.parametrize("nuclide", DECAY_CASES.values(), ids=DECAY_CASES.keys())
def test_decay_agrees_with_nuk(nuk_json, nuclide):
    records = nuk_json("decay", nuclide)
    decays = nuk.decay(nuclide)
    assert [d.mode for d in decays] == [r["mode"] for r in records]
    for decay, record in zip(decays, records):
        assert decay.parent == record["nuclide"]
        same_measure(decay.q, record["q"])
        same_measure(decay.emitted, record["t_emitted"])
        same_measure(decay.recoil, record["t_recoil"])
        assert decay.observed == record["observed"]
        if decay.decay is not None:
            assert decay.decay == record["decay"]
        assert decay.branching_percent == record["branching_percent"]
        assert decay.branching_sigma == record["branching_sigma"]
        assert decay.branching_relation == record["branching_relation"]
        assert decay.branching_basis == record["branching_basis"]
        assert decay.nubase_entry == record["nubase_entry"]


TABLE_ROWS = {"AME2020": ("2020", ["12C", "60Co", "100Sn", "238U"]),
              "AME2016": ("2016", ["12C", "208Pb"])}


@pytest.mark.parametrize("edition, nuclides", TABLE_ROWS.values(), ids=TABLE_ROWS.keys())
def test_table_rows_agree_with_nuk_info(nuk_json, edition, nuclides):
    frame = nuk.table(edition)
    for nuclide in nuclides:
        (record,) = nuk_json("--edition", edition, "info", nuclide)
        (row,) = frame[frame["nuclide"] == nuclide].itertuples(index=False)
        row = row._asdict()
        assert (row["z"], row["n"], row["a"]) == (record["z"], record["n"], record["a"])
        for key, unit in [("mass_excess", "MeV"), ("binding_per_nucleon", "MeV"),
                          ("beta_decay", "MeV"), ("atomic_mass", "u")]:
            same_column(row, key, unit, record[key])
        for key in ["sn", "sp", "s2n", "s2p", "q_alpha"]:
            same_column(row, key, "MeV", record[key])
        assert row["spin_parity"] == record["spin_parity"]
        seconds = record["half_life_seconds"]
        if seconds is None:
            assert math.isnan(row["half_life_seconds"])
        else:
            assert row["half_life_seconds"] == seconds


def same_column(row, key, unit, record):
    if record is None or record["value"] is None:
        assert math.isnan(row[f"{key}_{unit}"])
        return
    assert row[f"{key}_{unit}"] == record["value"]
    assert row[f"{key}_sigma_{unit}"] == record["sigma"]
    assert row[f"{key}_estimated"] == record["estimated"]
    if "sigma_source" in record:
        assert row[f"{key}_sigma_source"] == record["sigma_source"]


def test_table_holds_every_nuclide_of_the_edition_in_order():
    frame = nuk.table("2020")
    # The evaluation lists 3558 nuclides, n and 1H first, by A then Z.
    assert len(frame) == 3558
    assert list(frame[["z", "a"]].iloc[0]) == [0, 1]
    assert (frame["a"].diff().dropna() >= 0).all()
    assert (frame["n"] + frame["z"] == frame["a"]).all()
    assert frame["mass_excess_MeV"].dtype == "float64"
    assert frame["mass_excess_estimated"].dtype == "bool"
    stable = frame[frame["half_life"] == "stbl"]
    assert len(stable) > 250 and stable["half_life_seconds"].isna().all()


BATCH_LINES = [
    "12C(a,p)15N",
    "7Li(p,n)7Be",
    "60Co(B-)",
    "12C(a,x)15N",
    "48Ca + 249Cf -> 294Og + 3n",
    "58Ni(p,2n)",
]


def test_batch_agrees_with_nuk_batch_csv(nuk_program, tmp_path):
    lines_file = tmp_path / "reactions.txt"
    lines_file.write_text("\n".join(BATCH_LINES) + "\n")
    out = run_nuk(nuk_program, "--csv", "batch", str(lines_file), check=False).stdout
    rows = list(csv.DictReader(io.StringIO(out)))
    frame = nuk.batch(BATCH_LINES)
    assert len(frame) == len(rows) == len(BATCH_LINES)
    for mine, theirs in zip(frame.to_dict("records"), rows):
        assert mine["line"] == int(theirs["line"])
        assert mine["input"] == theirs["input"]
        if theirs["error"]:
            assert mine["error"] == theirs["error"]
            assert mine["error_position"] == int(theirs["error_position"])
            assert mine["reaction"] is None
            continue
        assert mine["error"] is None
        for column, text in theirs.items():
            if column not in mine or column in ("line", "error", "error_position"):
                continue
            value = mine[column]
            if isinstance(value, bool):
                assert value == (text == "true"), column
            elif isinstance(value, float):
                assert (math.isnan(value) and text == "") or value == float(text), column
            else:
                assert (value or "") == text, column
    assert set(frame.columns) - {"error", "error_position"} <= set(rows[0].keys())


CHANNEL_CASES = {
    "proton on nickel at an energy": ("p + 58Ni", ["--energy", "30"], dict(energy=30.0)),
    "alpha, neutrons and protons only": (
        "12C(a,*)",
        ["--particles", "n,p", "--max", "2"],
        dict(particles=["n", "p"], max=2),
    ),
    "heavy ions per nucleon": ("48Ca + 208Pb", ["--energy", "4.8/u"], dict(energy=4.8, per_nucleon=True)),
}


@pytest.mark.parametrize(
    "entrance, arguments, options", CHANNEL_CASES.values(), ids=CHANNEL_CASES.keys()
)
def test_channels_agree_with_nuk(nuk_json, entrance, arguments, options):
    records = nuk_json("channels", entrance, *arguments)
    frame = nuk.channels(entrance, **options)
    assert len(frame) == len(records) > 0
    barriers = [c for c in frame.columns if c.startswith("coulomb_barrier_") and c.endswith("_MeV")
                and "_sigma_" not in c]
    for row, record in zip(frame.to_dict("records"), records):
        assert row["channel"] == record["channel"]
        assert row["ejectiles"] == record["ejectiles"]
        assert row["residual"] == record["residual"]
        assert row["emitted"] == record["emitted"]
        same_column(row, "q", "MeV", record["q"])
        same_column(row, "threshold", "MeV", record["threshold"])
        same_column(row, "threshold_nonrelativistic", "MeV", record["threshold_nonrelativistic"])
        if "energy" in options:
            assert row["open"] == record["open"]
            same_column(row, "available", "MeV", record["available"])
            same_column(row, "above_threshold", "MeV", record["above_threshold"])
        for column in barriers:
            key = column.removesuffix("_MeV")
            same_column(row, key, "MeV", record[key])
    first = records[0]
    assert frame.attrs["entrance"] == first["entrance"]
    assert frame.attrs["compound"] == first["compound"]
    assert frame.attrs["skipped"] == first["skipped"]
    if "energy" in options:
        assert frame.attrs["beam_energy"] == first["beam_energy"]["value"]
        assert frame.attrs["e_cm"] == first["cm_energy"]["value"]
        same_measure(frame.attrs["excitation"], first["compound_excitation"])
    assert data_text(frame.attrs["data"]) == first["data"]


KIN_CASES = {
    "double-valued, both branches": ("3H(p,n)3He", ["--angles", "0:60:15"], dict(angles="0:60:15")),
    "near the threshold, angles as a list": (
        "7Li(p,n)7Be",
        ["--angles", "0:20:10"],
        dict(angles=[0, 10, 20]),
    ),
    "inverse kinematics, one angle": ("p(12C,n)12N", ["--angles", "2"], dict(angles=2)),
    "default angles, per nucleon": ("12C(a,p)15N", ["--energy", "5/u"], dict(per_nucleon=True)),
}
KIN_ENERGIES = {"3H(p,n)3He": 1.1, "7Li(p,n)7Be": 1.9, "p(12C,n)12N": 300.0, "12C(a,p)15N": 5.0}


def csv_records(program, *arguments):
    out = run_nuk(program, "--csv", *arguments).stdout
    return list(csv.DictReader(io.StringIO(out)))


def same_csv_cell(value, text, column):
    """A frame's cell against nuk's CSV text: the very double, flag or text."""
    if isinstance(value, (bool, numpy.bool_)):
        assert bool(value) == (text == "true"), column
    elif isinstance(value, (float, numpy.floating)):
        assert (math.isnan(value) and text == "") or value == float(text), column
    else:
        assert (value or "") == text, column


@pytest.mark.parametrize("reaction, arguments, options", KIN_CASES.values(), ids=KIN_CASES.keys())
def test_kin_agrees_with_nuk_kin_csv(nuk_program, reaction, arguments, options):
    energy = KIN_ENERGIES[reaction]
    if "--energy" not in arguments:
        arguments = ["--energy", str(energy), *arguments]
    rows = csv_records(nuk_program, "kin", reaction, *arguments)
    frame = nuk.kin(reaction, energy=energy, **options)
    assert len(frame) == len(rows) > 0
    assert list(frame.columns) == [c for c in rows[0] if c not in ("kind", "input")]
    for mine, theirs in zip(frame.to_dict("records"), rows):
        for column, value in mine.items():
            same_csv_cell(value, theirs[column], column)
    first = rows[0]
    attrs = frame.attrs
    assert attrs["input"] == first["input"] == reaction
    assert attrs["reaction"] == first["reaction"]
    assert attrs["beam_energy"] == float(first["beam_energy_MeV"])
    assert attrs["e_cm"] == float(first["cm_energy_MeV"])
    assert attrs["q"].value == float(first["q_MeV"])
    assert attrs["q"].sigma == float(first["q_sigma_MeV"])
    assert attrs["e_cm_plus_q"].value == float(first["available_MeV"])
    assert attrs["double_valued"] == (first["double_valued"] == "true")
    assert data_text(attrs["data"]) == first["data"]


def test_kin_cases_cover_both_branches_and_a_single_one():
    branches = {b for r, _, o in KIN_CASES.values()
                for b in nuk.kin(r, energy=KIN_ENERGIES[r], **o)["branch"]}
    assert branches == {"single", "higher", "lower"}


def test_kin_below_the_threshold_has_no_rows_and_says_closed(nuk_program):
    # nuk kin's programs' record of a closed channel: only the facts.
    (record,) = csv_records(nuk_program, "kin", "7Li(p,n)7Be", "--energy", "1.5")
    frame = nuk.kin("7Li(p,n)7Be", energy=1.5)
    assert len(frame) == 0 and record["angle_deg"] == "" and record["open"] == "false"
    assert frame.attrs["open"] is False
    assert frame.attrs["threshold"].value == float(record["threshold_MeV"])
    assert frame.attrs["e_cm_plus_q"].value == float(record["available_MeV"]) < 0
