"""The Nuklidoran2 reaction engine in Python.

Q-values with their uncertainty and its source, thresholds, nuclide
properties, decays and the whole mass table, from the Atomic Mass Evaluation
(AME2020, and the editions of 2003, 2012 and 2016) and NUBASE2020: the same
answers as the command line ``nuk``, computed by the same engine.

Energies are in MeV everywhere (atomic masses in u); every value comes with
its uncertainty (sigma) and says whether it rests on an estimated ("#")
value.

    >>> import nuk
    >>> r = nuk.q("12C(a,p)15N")
    >>> r.value, r.sigma, r.source
    >>> nuk.info("60Co").half_life
    >>> nuk.kin("3H(p,n)3He", energy=1.1, angles="0:60:10")  # a DataFrame
    >>> nuk.table()            # every nuclide of AME2020, a pandas DataFrame
    >>> nuk.Data(edition="2016").q("7Li(p,n)7Be")

The module-level functions read the shipped AME2020 and NUBASE2020; a
``Data`` reads another edition or a mass file of your own. Several threads
may ask one ``Data`` at once; ``table`` and ``batch`` let other Python
threads run while they compute, and share their rows among the machine's
cores (``threads=`` sets how many threads).
"""

from __future__ import annotations

import os
import threading
from numbers import Real
from typing import Dict, Iterable, Optional, Union

from ._nuk import (
    DataError,
    DecayMode,
    DecayResult,
    IsomerState,
    NotationError,
    NuclideInfo,
    QResult,
    Value,
)
from . import _nuk

__all__ = [
    "Data",
    "DataError",
    "DecayMode",
    "DecayResult",
    "IsomerState",
    "NotationError",
    "NuclideInfo",
    "QResult",
    "Value",
    "batch",
    "channels",
    "decay",
    "info",
    "kin",
    "q",
    "table",
]


def _text(value: object, what: str) -> str:
    if not isinstance(value, str):
        raise TypeError(f"{what} must be a str, not {type(value).__name__}")
    return value


def _frame_with_facts(answer: dict) -> "pandas.DataFrame":
    """A survey's rows as a DataFrame, the facts of the whole in its attrs."""
    frame = _frame(answer["columns"])
    frame.attrs.update(answer["attrs"])
    return frame


def _frame(columns: dict) -> "pandas.DataFrame":
    """The module's columns, fresh arrays each, as a DataFrame without
    copying them."""
    import pandas

    return pandas.DataFrame(columns, copy=False)


def _threads(threads: Optional[int]) -> Optional[int]:
    if threads is None:
        return None
    if isinstance(threads, bool) or not isinstance(threads, int):
        raise TypeError(f"threads must be an int, not {type(threads).__name__}")
    if threads < 1:
        raise ValueError(f"threads must be 1 or more, not {threads}")
    return threads


def _edition(edition: Union[str, int, None]) -> Optional[int]:
    if edition is None:
        return None
    if isinstance(edition, bool) or not isinstance(edition, (str, int)):
        raise TypeError(f"edition must be a str or int such as \"2016\", not {type(edition).__name__}")
    text = str(edition).strip()
    if text.upper().startswith("AME"):
        text = text[3:]
    if not text.isdigit() or len(text) != 4:
        raise ValueError(f"no edition of {edition!r} is shipped (2003, 2012, 2016, 2020)")
    return int(text)


class Data:
    """The data the engine answers from: a shipped AME edition (with
    NUBASE2020), or a mass file of your own.

    Data()                     AME2020, the default of the module functions
    Data(edition="2016")       one of "2003", "2012", "2016", "2020"
    Data(table="my.mas20")     a mass file of any AME layout (or MassTable.dat);
                               sigma of Q then comes from the masses in
                               quadrature; NUBASE2020 is read beside it

    data_folder: the folder of the shipped files; by default the one
    installed (or built) with this module, never the working folder.

    Raises DataError when the data cannot be used (the message names the
    file and line at fault), ValueError for an edition not shipped.
    Its methods are those of the module: q, info, decay, table, batch.
    """

    def __init__(
        self,
        edition: Union[str, int, None] = None,
        table: Union[str, os.PathLike, None] = None,
        *,
        data_folder: Union[str, os.PathLike, None] = None,
    ) -> None:
        self._core = _nuk.Data(_edition(edition), table, data_folder)

    @property
    def data(self) -> dict:
        """Where the numbers come from: edition, files with their short
        hashes, the NUBASE file and the constants, as a dict."""
        return self._core.data

    @property
    def data_folder(self) -> str:
        """The folder of the shipped data files ('' when none was found)."""
        return str(self._core.data_folder)

    def __repr__(self) -> str:
        return f"<nuk.Data {self._core.data['edition']}>"

    def q(
        self,
        reaction: str,
        *,
        energy: Optional[float] = None,
        per_nucleon: bool = False,
        charge: Optional[int] = None,
    ) -> QResult:
        """The Q-value of a reaction or decay in MeV, as ``nuk q``.

        reaction: the notation, e.g. "12C(a,p)15N", "58Ni(p,2n)",
            "n + 235U -> 141Ba + 92Kr + 3n", "238U(a)", "60Co(B-)".
        energy: the beam's kinetic energy in the lab, MeV (MeV per nucleon
            with per_nucleon=True, nuk's "E/u"); adds beam_energy, e_cm,
            excitation (E* of a single final nucleus) and e_cm_plus_q.
        charge: the beam's charge state for the threshold (default fully
            stripped; 0 a neutral atom).

        Returns a QResult: value, sigma (MeV), estimated, source (where sigma
        comes from), sigma_masses, threshold and threshold_nonrelativistic
        (Value in MeV, or None), reaction (as the engine writes it), input,
        data. Raises NotationError for a reaction the engine cannot read,
        ValueError for an energy or charge out of range.
        """
        # Positional: a loop of questions pays for every keyword matched.
        return self._core.q(_text(reaction, "reaction"), energy, per_nucleon, charge)

    def info(self, nuclide: str) -> NuclideInfo:
        """What ``nuk info`` says of a nuclide or isomer ("12C", "242mAm"):
        mass excess, binding energy (total and per nucleon), beta-decay
        energy, atomic mass (u), S(n), S(p), S(2n), S(2p), Q(a), Q(B-),
        Q(EC) (Value in MeV with sigma and its source), and from NUBASE the
        half-life, spin and parity, decay modes and the other states.
        Raises NotationError for a nuclide the engine cannot read."""
        return self._core.info(_text(nuclide, "nuclide"))

    def decay(self, nuclide: str) -> list:
        """Every decay mode of a nuclide with Q > 0, as ``nuk decay``: a list
        of DecayResult (mode, decay, q in MeV, kinetic energies of two bodies
        out, observed, NUBASE's branching). Raises NotationError."""
        return self._core.decay(_text(nuclide, "nuclide"))

    def table(self, *, threads: Optional[int] = None) -> "pandas.DataFrame":
        """Every nuclide of the table as a pandas DataFrame, one row each
        (by A, then Z). Columns: z, n, a, element, nuclide; for each of
        mass_excess, binding_per_nucleon, beta_decay (MeV), atomic_mass (u):
        <name>_MeV (or _u), <name>_sigma_MeV, <name>_estimated; for each of
        sn, sp, s2n, s2p, q_alpha (MeV, sigma from the reaction-energy files
        where they cover it): the same and <name>_sigma_source,
        <name>_sigma_masses_MeV; half_life_seconds (NaN when stable or
        unknown), half_life (NUBASE's text: "12.32 y", "stbl"), spin_parity.
        NaN (None for texts) where the table has no value.

        threads: how many threads compute the rows (default: one per core);
            the answer is the same whatever their number."""
        return _frame(self._core.table_columns(_threads(threads)))

    def batch(
        self, reactions: Iterable[str], *, threads: Optional[int] = None
    ) -> "pandas.DataFrame":
        """Many reactions at once: a pandas DataFrame with one row per
        reaction, the reaction columns of ``nuk batch --csv`` (energies in
        MeV): line (1-based), input, reaction, q_MeV, q_sigma_MeV,
        q_estimated, q_sigma_source, q_sigma_masses_MeV, threshold_MeV,
        threshold_sigma_MeV, threshold_estimated,
        threshold_nonrelativistic_MeV, ..._sigma_MeV, ..._estimated, data;
        error (None when answered, else the engine's message) and
        error_position (index of the offending character, or <NA>).

        threads: how many threads compute the rows (default: one per core);
            the rows are the same, in the same order, whatever their number."""
        import numpy
        import pandas

        if isinstance(reactions, (str, bytes)):
            raise TypeError("reactions must be an iterable of str, not a single string")
        # The module checks each line is a str as it reads it.
        columns = self._core.batch_columns(tuple(reactions), _threads(threads))
        position = columns["error_position"]
        unknown = numpy.isnan(position)
        columns["error_position"] = pandas.arrays.IntegerArray(
            numpy.where(unknown, 0, position).astype(numpy.int64), unknown
        )
        return _frame(columns)

    def channels(
        self,
        entrance: str,
        *,
        energy: Optional[float] = None,
        per_nucleon: bool = False,
        max: int = 3,
        particles: Union[str, Iterable[str], None] = None,
    ) -> "pandas.DataFrame":
        """Every exit channel of a beam on a target at rest, as ``nuk
        channels``: a pandas DataFrame, one row per channel, highest Q first.

        entrance: beam and target, "p + 58Ni" or "58Ni(p,*)".
        energy: the beam's kinetic energy in the lab, MeV (MeV per nucleon
            with per_nucleon=True); adds open, available_MeV (E_cm + Q) and
            above_threshold_MeV.
        max: the most particles emitted, 0 to 10.
        particles: the particles to emit, "n,p,a" or ["n", "p", "a"]
            (default n, p, d, t, h, a).

        Columns (nuk channels --csv's keys, energies in MeV): channel,
        ejectiles, residual, emitted; q_MeV, q_sigma_MeV, q_estimated,
        q_sigma_source, q_sigma_masses_MeV; threshold_* and
        threshold_nonrelativistic_* (NaN for exoergic channels); with an
        energy open, available_*, above_threshold_*; coulomb_barrier_<p>_MeV
        (c.m.) for each charged particle. frame.attrs holds the survey:
        entrance, compound, fusion_q (Value), entrance_barrier (MeV),
        beam_energy, e_cm, excitation (E* of the compound nucleus, Value),
        skipped, skipped_residuals, data.
        Raises NotationError for an entrance or particle set the engine
        cannot read, ValueError for an energy or count out of range."""

        if particles is not None and not isinstance(particles, str):
            particles = ",".join(_text(p, "each particle") for p in particles)
        if isinstance(max, bool) or not isinstance(max, int):
            raise TypeError(f"max must be an int, not {type(max).__name__}")
        answer = self._core.channel_columns(
            _text(entrance, "entrance"),
            energy=energy,
            per_nucleon=per_nucleon,
            max=max,
            particles=particles,
        )
        return _frame_with_facts(answer)


    def kin(
        self,
        reaction: str,
        *,
        energy: float,
        angles: Union[str, float, Iterable[float], None] = None,
        per_nucleon: bool = False,
        charge: Optional[int] = None,
    ) -> "pandas.DataFrame":
        """Two-body kinematics of a beam on a target at rest, as ``nuk kin``:
        a pandas DataFrame, one row per ejectile lab angle and branch (the
        higher-energy branch first where the kinematics are double-valued).

        reaction: a two-body reaction, e.g. "3H(p,n)3He", "p(12C,n)12N".
        energy: the beam's kinetic energy in the lab, MeV (MeV per nucleon
            with per_nucleon=True, nuk's "E/u").
        angles: the ejectile's lab angles in degrees: a range "FROM:TO:STEP"
            or one angle "30" as nuk kin --angles takes it, a number, or a
            sequence of numbers; None for nuk kin's 0:180:5.
        charge: the beam's charge state for the threshold (default fully
            stripped; 0 a neutral atom).

        Columns (nuk kin --csv's keys, energies in MeV): angle_deg, branch
        ("single", "higher", "lower"); ejectile_energy_* and
        residual_energy_* (MeV, sigma from Q's, estimated); residual_angle_deg
        (NaN for a residual left at rest), cm_angle_deg,
        ejectile_dOmega_cm_per_dOmega_lab, residual_dOmega_cm_per_dOmega_lab,
        ejectile_dE_dtheta_MeV_per_deg; then the reaction's facts on every
        row: reaction, ejectile, residual, open, beam_energy_*, q_*,
        threshold_*, cm_energy_*, available_* (E_cm + Q), double_valued,
        max_angle_deg, double_valued_from_*, double_valued_to_* (the beam
        energies, MeV, where double-valued), data. No rows below the
        threshold. frame.attrs holds the facts: input, reaction,
        spelled_out, ejectile, residual, open, beam_energy and e_cm (MeV),
        q, threshold and e_cm_plus_q (Value), double_valued, max_angle
        (degrees or None), double_valued_from, double_valued_to (MeV or
        None), residual_at_rest (the angles where the residual has no
        direction), data.
        Raises NotationError for a reaction the engine cannot read or that
        is not two bodies out of a beam on a target, ValueError for an
        energy, angle or charge out of range."""

        angle_text = None
        angle_list = None
        if isinstance(angles, str):
            angle_text = angles
        elif isinstance(angles, Real) and not isinstance(angles, bool):
            angle_list = [float(angles)]
        elif angles is not None:
            angle_list = []
            for angle in angles:
                if not isinstance(angle, Real) or isinstance(angle, bool):
                    raise TypeError(f"each angle must be a number, not {type(angle).__name__}")
                angle_list.append(float(angle))
        if isinstance(energy, bool) or not isinstance(energy, Real):
            raise TypeError(f"energy must be a number, not {type(energy).__name__}")
        answer = self._core.kin_columns(
            _text(reaction, "reaction"),
            energy=float(energy),
            per_nucleon=per_nucleon,
            angle_text=angle_text,
            angles=angle_list,
            charge=charge,
        )
        return _frame_with_facts(answer)

_shipped_lock = threading.Lock()
# The shipped editions asked for without a Data: each made once, at its
# first question, and never replaced.
_shipped: Dict[int, Data] = {}


def _shipped_data(edition: int) -> Data:
    found = _shipped.get(edition)  # never replaced: no lock to read it
    if found is not None:
        return found
    with _shipped_lock:
        if edition not in _shipped:
            _shipped[edition] = Data() if edition == 2020 else Data(edition=edition)
        return _shipped[edition]


def _data(data: Optional[Data]) -> Data:
    if data is not None:
        if not isinstance(data, Data):
            raise TypeError(f"data must be a nuk.Data, not {type(data).__name__}")
        return data
    found = _shipped.get(2020)  # as _shipped_data, without its call for every question
    return found if found is not None else _shipped_data(2020)


def q(
    reaction: str,
    *,
    energy: Optional[float] = None,
    per_nucleon: bool = False,
    charge: Optional[int] = None,
    data: Optional[Data] = None,
) -> QResult:
    """The Q-value of a reaction or decay in MeV, as ``nuk q``.

    reaction: the notation, e.g. "12C(a,p)15N", "58Ni(p,2n)",
        "n + 235U -> 141Ba + 92Kr + 3n", "238U(a)", "60Co(B-)".
    energy: the beam's kinetic energy in the lab, MeV (MeV per nucleon with
        per_nucleon=True, nuk's "E/u"); adds beam_energy, e_cm, excitation
        (E* of a single final nucleus) and e_cm_plus_q (MeV).
    charge: the beam's charge state for the threshold (default fully
        stripped; 0 a neutral atom).
    data: a nuk.Data (default: the shipped AME2020 and NUBASE2020).

    Returns a QResult: value and sigma (MeV), estimated (rests on a "#"
    value), source (where sigma comes from: a reaction-energy file's
    quantity, the beta-decay column or the masses in quadrature, as
    ``nuk q --json``'s sigma_source), sigma_masses (sigma from the masses
    beside a tabulated one), threshold and threshold_nonrelativistic (lab
    beam energy in MeV, None for exoergic reactions and decays), reaction
    (as the engine writes it), input and data (where the numbers come from).

    Raises NotationError (a ValueError, with text and position) for a
    reaction the engine cannot read, ValueError for an energy or charge out
    of range, TypeError for arguments of the wrong type.
    """
    # Straight to the engine's binding: Data.q's frame would cost as much
    # as the rest of the module's share of a question.
    return _data(data)._core.q(_text(reaction, "reaction"), energy, per_nucleon, charge)


def info(nuclide: str, *, data: Optional[Data] = None) -> NuclideInfo:
    """What ``nuk info`` says of a nuclide or isomer ("12C", "C-12",
    "242mAm"), energies in MeV: see Data.info and NuclideInfo."""
    return _data(data).info(nuclide)


def decay(nuclide: str, *, data: Optional[Data] = None) -> list:
    """Every decay mode of a nuclide with Q > 0, as ``nuk decay``, energies
    in MeV: a list of DecayResult (see Data.decay)."""
    return _data(data).decay(nuclide)


def channels(
    entrance: str,
    *,
    energy: Optional[float] = None,
    per_nucleon: bool = False,
    max: int = 3,
    particles: Union[str, Iterable[str], None] = None,
    data: Optional[Data] = None,
) -> "pandas.DataFrame":
    """Every exit channel of a beam on a target at rest ("p + 58Ni"), as
    ``nuk channels``, energies in MeV: a pandas DataFrame, highest Q first.
    energy is the beam's lab energy in MeV (per nucleon with
    per_nucleon=True). See Data.channels for the columns and attrs."""
    return _data(data).channels(
        entrance, energy=energy, per_nucleon=per_nucleon, max=max, particles=particles
    )


def kin(
    reaction: str,
    *,
    energy: float,
    angles: Union[str, float, Iterable[float], None] = None,
    per_nucleon: bool = False,
    charge: Optional[int] = None,
    data: Optional[Data] = None,
) -> "pandas.DataFrame":
    """Two-body kinematics of a beam on a target at rest ("3H(p,n)3He"), as
    ``nuk kin --csv``: a pandas DataFrame, one row per ejectile lab angle and
    branch, energies in MeV. energy is the beam's lab energy in MeV (per
    nucleon with per_nucleon=True); angles in degrees: "FROM:TO:STEP", one
    number, a sequence of numbers, or None for 0:180:5. See Data.kin for the
    columns and attrs."""
    return _data(data).kin(
        reaction, energy=energy, angles=angles, per_nucleon=per_nucleon, charge=charge
    )


def table(
    edition: Union[str, int] = "2020", *, threads: Optional[int] = None
) -> "pandas.DataFrame":
    """Every nuclide of a shipped AME edition ("2003", "2012", "2016",
    "2020") as a pandas DataFrame, energies in MeV: see Data.table for the
    columns. The edition's files are read at its first call and kept; each
    call gives a new DataFrame. threads: how many threads compute the rows
    (default: one per core)."""
    wanted = _edition(edition)
    return _shipped_data(2020 if wanted is None else wanted).table(threads=threads)


def batch(
    reactions: Iterable[str], *, data: Optional[Data] = None, threads: Optional[int] = None
) -> "pandas.DataFrame":
    """Many reactions at once, as ``nuk batch --csv``: a pandas DataFrame,
    one row per reaction, energies in MeV, with an error column (None when
    answered). See Data.batch for the columns. threads: how many threads
    compute the rows (default: one per core)."""
    return _data(data).batch(reactions, threads=threads)
