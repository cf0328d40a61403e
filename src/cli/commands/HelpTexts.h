#pragma once
// The longer help texts, one place for each so that the subcommands' help
// and the program's help say the same.

#include <string_view>

namespace nuk::cli {

inline constexpr std::string_view kProgramHelp =
    "Mass balance of nuclear reactions from the Atomic Mass Evaluation: Q-values\n"
    "with their uncertainties, thresholds, nuclide properties and decays.\n"
    "Energies are in MeV (--unit keV for keV), atomic masses in u. Quote reactions\n"
    "for the shell: nuk q '12C(a,p)15N'.\n";

inline constexpr std::string_view kProgramFooter =
    "Examples:\n"
    "  nuk q '12C(a,p)15N' 'n + 235U -> 141Ba + 92Kr + 3n'\n"
    "  nuk --unit keV info 158W\n"
    "  nuk decay 242mAm\n"
    "  nuk --csv batch reactions.txt\n"
    "  nuk channels 'p + 58Ni' --energy 15\n"
    "  nuk kin '7Li(p,n)7Be' --energy 2.5 --plot kin.svg\n"
    "Run 'nuk COMMAND --help' for a command's notation, formulas and output.\n"
    "Exit status: 0 done, 1 a notation, nuclide or data file that cannot be used\n"
    "(in batch: a line failed), 2 arguments not understood.";

// Under every command's help: the program's options serve every command.
inline constexpr std::string_view kCommonOptionsHelp =
    "The program's options --json, --csv, --unit, --edition and --table may stand\n"
    "before or after the command.";

inline constexpr std::string_view kNotationHelp =
    "Notation:\n"
    "  nuclides   12C  C12  C-12  242mAm (NUBASE isomer)  15N*5.2702 (excited, MeV)\n"
    "  particles  n p d t h (3He) a or alpha (4He) g (photon) e- e+\n"
    "  reactions  12C(a,p)15N  58Ni(p,2n) (residual derived)  27Al(a,np)\n"
    "             'n + 235U -> 141Ba + 92Kr + 3n'  (-> or the arrow character)\n"
    "  decays     238U(a)  60Co(B-)  18F(B+)  55Fe(EC)  212Po(2B-)";

inline constexpr std::string_view kQHelp =
    "Q = sum of initial minus final atomic mass excesses (e+ adds 2 m_e c^2).\n"
    "sigma is a tabulated reaction energy's (S(n), Q(a), ...) where Q is one plus\n"
    "light particles, else the mass uncertainties in quadrature; the source is given.\n"
    "Threshold of an endoergic reaction (projectile on a target at rest, lab):\n"
    "  T = ((sum m_final)^2 - (m_projectile + m_target)^2) / (2 m_target)\n"
    "  non-relativistic: -Q (m_projectile + m_target) / m_target (JSON and CSV)\n"
    "'#' marks a result resting on an estimated value. Shown sigma: two significant\n"
    "digits, the value to the same place; JSON and CSV carry every digit.";

inline constexpr std::string_view kInfoHelp =
    "Shows mass excess, binding energy (per nucleon and total), beta-decay energy,\n"
    "atomic mass (u and MeV), S(n), S(p), S(2n), S(2p), Q(a), Q(B-), Q(EC) with\n"
    "sigma and its source, and from NUBASE2020 half-life, spin and parity, decay\n"
    "modes with branching (%) and isomers. '#' marks estimated values, '*' none.";

inline constexpr std::string_view kDecayHelp =
    "Modes considered: B- EC B+ A 2B- 2EC 2B+ p 2p n 2n B-n B-2n ECp B-a ECa.\n"
    "A mode is listed when Q > 0; 'observed' says whether NUBASE2020 lists it, with\n"
    "its branching in %. Q from atomic masses: B- and EC: Q = M(parent) - M(daughter);\n"
    "B+: Q = M(parent) - M(daughter) - 2 m_e c^2.";

inline constexpr std::string_view kBatchHelp =
    "Reads one reaction or nuclide a line; blank lines and lines starting with '#'\n"
    "are skipped. A line with '(', '->', the arrow or a '+' between terms is a\n"
    "reaction (as nuk q), any other a nuclide (as nuk info). A line that fails gives\n"
    "an error record with its line number and the rest goes on; the exit code is 1\n"
    "if any line failed. --json writes JSON Lines, --csv one header and a row each.";

inline constexpr std::string_view kChartHelp =
    "Quantities: ME mass excess, BA binding energy per nucleon, Sn, Sp, S2n\n"
    "separation energies, Qa alpha-decay and Qb beta-minus decay energy (MeV),\n"
    "dM uncertainty of the mass excess (keV, logarithmic), est measured or estimated.\n"
    "Signed quantities run red below 0 and blue above, with a line where the sign\n"
    "changes; grey squares have no value. S(n), S(p), S(2n) and Q(a) come from the\n"
    "reaction-energy files, or from the mass excesses for a --table file.\n"
    "Lines mark the magic numbers 2, 8, 20, 28, 50, 82, 126. --highlight outlines\n"
    "every nuclide of the reaction, n and light ions included. --unit does not\n"
    "apply: a picture states its units. --json and --csv shape the record of what\n"
    "was written.\n"
    "Examples: nuk chart --quantity Sn --out sn.svg\n"
    "          nuk chart --quantity Qa --out qa.png --highlight '238U(a)' --edition 2016";

}  // namespace nuk::cli

namespace nuk::cli {

inline constexpr std::string_view kChannelsHelp =
    "ENTRANCE is a beam and a target at rest: 'p + 58Ni' (beam first) or '58Ni(p,*)'.\n"
    "Lists every exit channel emitting 1 to K particles (--max, default 3) from a set\n"
    "(--particles, default n,p,d,t,h,a), each a multiset (2n p, never n p n), with the\n"
    "residual from conservation of Z and A, and the fused system (compound nucleus +\n"
    "photon). A final state whose residual is itself one of the particles is listed\n"
    "once, with the heaviest as the residual. Channels whose residual is not in the\n"
    "table are skipped and counted.\n"
    "Q and sigma as for nuk q; threshold relativistic, lab, as for nuk q.\n"
    "--energy E (MeV, lab, whatever --unit says) adds, from the invariant mass\n"
    "s = (m1 + m2)^2 + 2 m2 E (bare-nucleus masses):\n"
    "  E_cm = sqrt(s) - m1 - m2;  E* of the compound nucleus = Q(fusion) + E_cm;\n"
    "  per channel E_cm + Q (the energy the products share; open when >= 0).\n"
    "Coulomb barrier of each charged ejectile against its residual (touching spheres):\n"
    "  V_C = 1.439964 MeV fm * Z1 Z2 / (r0 (A1^(1/3) + A2^(1/3))),  r0 = 1.2 fm\n"
    "Sorted by Q, highest first; --sort threshold (lowest first) or residual (by Z,\n"
    "then A). --open (needs --energy) keeps the open channels only.";

}  // namespace nuk::cli

namespace nuk::cli {

inline constexpr std::string_view kKinHelp =
    "REACTION is a two-body reaction A(a,b)B or 'a + A -> b + B': beam a (MeV, lab)\n"
    "on target A at rest, ejectile b at the lab angle, residual B; an excited\n"
    "residual (7Li(p,n)7Be*0.4291) or isomer shifts it all.\n"
    "Relativistic, from the invariant mass s = (m_a + m_A)^2 + 2 m_A E with\n"
    "bare-nucleus masses (the residual's as m_a + m_A - m_b - Q, Q as for nuk q):\n"
    "  E_cm = sqrt(s) - m_a - m_A;  p* = the ejectile's momentum in the centre of mass\n"
    "  p_b = (sqrt(s) E_b* P cos t +- E_tot sqrt(s p*^2 - m_b^2 P^2 sin^2 t)) / (s + P^2 sin^2 t)\n"
    "Where the centre of mass outruns the ejectile in it (sqrt(s) p* < P m_b) each\n"
    "angle up to the largest, sin t_max = sqrt(s) p* / (P m_b), has two energies:\n"
    "branch 1 the faster, branch 2 the slower. The beam energies where that happens\n"
    "just above the threshold are given. The residual's energy is E + Q - E_b.\n"
    "sigma of the energies is Q's carried through (Q moved by +-sigma). Angles in\n"
    "degrees to 0.001. --angles FROM:TO:STEP (default 0:180:5) or one ANGLE.\n"
    "--plot FILE draws the energies against the angle: SVG, or PNG for a name\n"
    "ending in .png.";

}  // namespace nuk::cli

namespace nuk::cli {

inline constexpr std::string_view kEditionAllHelp =
    "--edition all: one row per shipped edition (2003, 2012, 2016, 2020) with the\n"
    "value and sigma (q: Q; info: the mass excess), its shift from the newest,\n"
    "value - value(2020) with sigma = sqrt(sigma^2 + sigma(2020)^2) (both in\n"
    "quadrature), and that shift in units of that sigma.";

}  // namespace nuk::cli
