"""What goes wrong reaches Python as an exception with nuk's words, never as
a crash: notation errors with the text and the offending position, data
errors for a table that cannot be used, ValueError and TypeError for other
arguments."""

import math

import pytest

import nuk
from conftest import run_nuk


def nuk_error(program, *arguments):
    """nuk's first error line without "nuk: ", and the caret's column."""
    done = run_nuk(program, *arguments, check=False)
    assert done.returncode != 0
    lines = done.stderr.splitlines()
    caret = next((line.index("^") - 2 for line in lines[1:] if line.strip() == "^"), None)
    return lines[0].removeprefix("nuk: "), caret


NOTATION_CASES = {
    "unknown particle": ("q", "12C(a,x)15N"),
    "unbalanced": ("q", "12C(a,p)16N"),
    "no residual": ("q", "e-(a)"),
    "not in the table": ("q", "12C(a,p)1000U"),
    "unknown isomer": ("info", "12mC"),
    "excited state has no properties": ("info", "15N*5.27"),
    "not a nuclide": ("decay", "g"),
    "empty": ("q", ""),
}


@pytest.mark.parametrize("command, text", NOTATION_CASES.values(), ids=NOTATION_CASES.keys())
def test_notation_error_as_nuk_says_it(nuk_program, command, text):
    message, caret = nuk_error(nuk_program, command, text)
    with pytest.raises(nuk.NotationError) as raised:
        getattr(nuk, command)(text)
    error = raised.value
    assert isinstance(error, ValueError)
    assert str(error) == message
    assert error.text == text
    assert error.position == caret


def test_batch_row_error_as_nuk_says_it(nuk_program):
    message, caret = nuk_error(nuk_program, "q", "12C(a,x)15N")
    frame = nuk.batch(["12C(a,x)15N"])
    assert frame["error"][0] == message
    assert frame["error_position"][0] == caret


def damaged_table(tmp_path, nuk_program):
    """AME2020's mass file with the mass of 12C made unreadable."""
    source = nuk.Data().data_folder + "/mass.mas20"
    lines = open(source, encoding="latin-1").read().split("\n")
    (row,) = [i for i, line in enumerate(lines) if line.split()[:5] == ["0", "6", "6", "12", "C"]]
    mass = lines[row].index("0.0", 25)
    lines[row] = lines[row][:mass] + "x.x" + lines[row][mass + 3 :]
    path = tmp_path / "damaged.mas20"
    path.write_text("\n".join(lines), encoding="latin-1")
    return path, row + 1


def test_damaged_table_is_a_data_error_with_nuk_words(tmp_path, nuk_program):
    path, line = damaged_table(tmp_path, nuk_program)
    message, _ = nuk_error(nuk_program, "--table", str(path), "q", "12C(a,p)15N")
    assert message.startswith("cannot use the mass table")
    assert f"line {line}" in message
    with pytest.raises(nuk.DataError) as raised:
        nuk.Data(table=path)
    assert str(raised.value) == message
    assert not isinstance(raised.value, ValueError)


def test_missing_table_is_a_data_error(tmp_path):
    with pytest.raises(nuk.DataError, match="cannot use the mass table"):
        nuk.Data(table=tmp_path / "absent.mas20")


def test_table_of_its_own_agrees_with_nuk_table(nuk_json):
    # The shipped mass file given as a file: no reaction-energy files, so
    # sigma comes from the masses, as nuk --table says.
    path = nuk.Data().data_folder + "/mass.mas20"
    (record,) = nuk_json("--table", path, "q", "12C(a,p)15N")
    result = nuk.Data(table=path).q("12C(a,p)15N")
    assert (result.value, result.sigma) == (record["q"]["value"], record["q"]["sigma"])
    assert result.source == record["q"]["sigma_source"] == "mass uncertainties in quadrature"
    assert result.sigma == nuk.q("12C(a,p)15N").sigma_masses


ENERGY_CASES = {
    "negative": (-1.0, "the beam energy must be 0 or more"),
    "not a number": (math.nan, "the beam energy must be 0 or more"),
    "infinite": (math.inf, "the beam energy must be at most 1e+09 MeV (1 PeV)"),
    "above a PeV": (2e9, "the beam energy must be at most 1e+09 MeV (1 PeV)"),
}


@pytest.mark.parametrize("energy, message", ENERGY_CASES.values(), ids=ENERGY_CASES.keys())
def test_beam_energy_out_of_range_is_a_value_error(energy, message):
    with pytest.raises(ValueError) as raised:
        nuk.q("12C(a,p)15N", energy=energy)
    assert str(raised.value) == message
    assert not isinstance(raised.value, nuk.NotationError)


def test_energy_per_nucleon_needs_a_beam_of_nucleons():
    with pytest.raises(ValueError, match="needs a beam of nucleons, not g"):
        nuk.q("12C(g,n)11C", energy=20, per_nucleon=True)


BAD_ARGUMENTS = {
    "reaction None": (lambda: nuk.q(None), TypeError),
    "reaction bytes": (lambda: nuk.q(b"12C(a,p)15N"), TypeError),
    "reaction number": (lambda: nuk.q(12), TypeError),
    "energy text": (lambda: nuk.q("12C(a,p)15N", energy="20"), TypeError),
    "charge negative": (lambda: nuk.q("7Li(p,n)7Be", charge=-1), ValueError),
    "charge huge": (lambda: nuk.q("7Li(p,n)7Be", charge=2**70), TypeError),
    "nuclide None": (lambda: nuk.info(None), TypeError),
    "decay list": (lambda: nuk.decay(["60Co"]), TypeError),
    "batch one string": (lambda: nuk.batch("12C(a,p)15N"), TypeError),
    "batch None line": (lambda: nuk.batch(["12C(a,p)15N", None]), TypeError),
    "batch not iterable": (lambda: nuk.batch(5), TypeError),
    "data of another kind": (lambda: nuk.q("12C(a,p)15N", data="2016"), TypeError),
    "edition not shipped": (lambda: nuk.Data(edition="1999"), ValueError),
    "edition not a year": (lambda: nuk.Data(edition="new"), ValueError),
    "edition and table": (lambda: nuk.Data(edition=2016, table="x.mas16"), ValueError),
    "table of an edition not shipped": (lambda: nuk.table("1983"), ValueError),
    "batch line with a lone surrogate": (lambda: nuk.batch(["12C(a,p)\udc8015N"]), UnicodeError),
    "batch on no thread": (lambda: nuk.batch(["12C(a,p)15N"], threads=0), ValueError),
    "batch on threads of a float": (lambda: nuk.batch(["12C(a,p)15N"], threads=2.0), TypeError),
    "table on a negative count of threads": (lambda: nuk.table(threads=-1), ValueError),
    "table on threads as a bool": (lambda: nuk.table(threads=True), TypeError),
}


@pytest.mark.parametrize("call, kind", BAD_ARGUMENTS.values(), ids=BAD_ARGUMENTS.keys())
def test_bad_arguments_raise(call, kind):
    with pytest.raises(kind):
        call()


ODD_TEXTS = {
    "NUL byte": "12C(a,p)\x0015N",
    "only NUL": "\x00",
    "huge": "12C(a,p)" + "1" * 1_000_000 + "N",
    "many terms": " + ".join(["p"] * 10_000) + " -> 10000H",
    "huge isotope number": "99999999999999999999C",
    "surrogate-free unicode": "¹²C(α,p)¹⁵N→",
    "excitation out of range": "12C(p,p')12C*1e400",
}


@pytest.mark.parametrize("text", ODD_TEXTS.values(), ids=ODD_TEXTS.keys())
def test_odd_text_never_crashes(text):
    for ask in (nuk.q, nuk.info, nuk.decay):
        try:
            ask(text)
        except nuk.NotationError as error:
            assert error.text == text
            assert error.position is None or 0 <= error.position <= len(text.encode())
    frame = nuk.batch([text])
    assert len(frame) == 1 and frame["input"][0] == text


CHANNEL_ERRORS = {
    "entrance unreadable": (dict(entrance="p + 58Xx"), nuk.NotationError),
    "particle unknown": (dict(entrance="p + 58Ni", particles="n,q"), nuk.NotationError),
    "too many emitted": (dict(entrance="p + 58Ni", max=11), ValueError),
    "negative energy": (dict(entrance="p + 58Ni", energy=-3.0), ValueError),
    "particles of another kind": (dict(entrance="p + 58Ni", particles=[1, 2]), TypeError),
    "max of another kind": (dict(entrance="p + 58Ni", max="3"), TypeError),
}


@pytest.mark.parametrize("options, kind", CHANNEL_ERRORS.values(), ids=CHANNEL_ERRORS.keys())
def test_channel_errors_raise(options, kind):
    with pytest.raises(kind):
        nuk.channels(**options)


KIN_NOTATION_CASES = {
    "a decay": "60Co(B-)",
    "more than two bodies out": "n + 235U -> 141Ba + 92Kr + 3n",
    "unknown particle": "12C(a,x)15N",
}


@pytest.mark.parametrize("text", KIN_NOTATION_CASES.values(), ids=KIN_NOTATION_CASES.keys())
def test_kin_notation_error_as_nuk_kin_says_it(nuk_program, text):
    message, caret = nuk_error(nuk_program, "kin", text, "--energy", "1")
    with pytest.raises(nuk.NotationError) as raised:
        nuk.kin(text, energy=1.0)
    assert str(raised.value) == message
    assert raised.value.position == caret


def test_kin_energy_beyond_the_engine_as_nuk_kin_says_it(nuk_program):
    message, _ = nuk_error(nuk_program, "kin", "3H(p,n)3He", "--energy", "1e12")
    with pytest.raises(ValueError) as raised:
        nuk.kin("3H(p,n)3He", energy=1e12)
    assert str(raised.value) == message


KIN_BAD_ANGLES = {
    "range beyond 180": "0:200:5",
    "not a number": "x",
    "step of zero": "0:10:0",
    "listed angle beyond 180": [0, 190],
    "not a number in a list": [math.nan],
    "negative angle": -1,
}


@pytest.mark.parametrize("angles", KIN_BAD_ANGLES.values(), ids=KIN_BAD_ANGLES.keys())
def test_kin_angles_out_of_range_are_value_errors(angles):
    with pytest.raises(ValueError, match="angle") as raised:
        nuk.kin("3H(p,n)3He", energy=1.1, angles=angles)
    assert not isinstance(raised.value, nuk.NotationError)


def test_kin_wrong_types_are_type_errors():
    with pytest.raises(TypeError):
        nuk.kin("3H(p,n)3He", energy="1.1")
    with pytest.raises(TypeError):
        nuk.kin("3H(p,n)3He", energy=1.1, angles=["10"])
