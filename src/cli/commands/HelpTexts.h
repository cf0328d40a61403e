/*
 * Holds the long help texts as compile-time string views, so a text written here once reads the
 * same wherever it is shown. Commands build their footers by joining several of these with blank
 * lines: info joins the notation, info, NUBASE-marks, edition-all, several-arguments and
 * common-options texts, and kin joins its own text with the common options. Every text but the
 * program's help therefore ends without a newline and leaves the spacing to the join. The
 * formulas, marks and exit codes stated here describe what the commands compute and return, so a
 * change in behaviour needs a matching change of wording here.
 */
#pragma once
// The longer help texts, one place for each so that the subcommands' help
// and the program's help say the same.

#include <string_view>

namespace nuk::cli {

// This is the one text here that ends with a newline. It fixes the default energy unit (MeV, keV
// on request) and the mass unit (u), and it advises quoting because the parentheses of a reaction
// would otherwise reach the shell.
inline constexpr std::string_view kProgramHelp =
    "Mass balance of nuclear reactions from the Atomic Mass Evaluation: Q-values\n"
    "with their uncertainties, thresholds, nuclide properties and decays.\n"
    "Energies are in MeV (--unit keV for keV), atomic masses in u. Quote reactions\n"
    "for the shell: nuk q '12C(a,p)15N'.\n";

// The exit statuses listed here must agree with the codes the commands return. In this document,
// kin and info return kExitBadInput for a reaction, nuclide, data file or picture that cannot be
// used, and kExitOk when done.
inline constexpr std::string_view kProgramFooter =
    "Examples:\n"
    "  nuk q '12C(a,p)15N' 'n + 235U -> 141Ba + 92Kr + 3n'\n"
    "  nuk q '48Ca + 208Pb -> 256No' --energy 220   (or --energy 4.583/u)\n"
    "  nuk --unit keV info 158W\n"
    "  nuk decay 242mAm\n"
    "  nuk --csv batch reactions.txt\n"
    "  nuk channels 'p + 58Ni' --energy 15\n"
    "  nuk kin '7Li(p,n)7Be' --energy 2.5 --plot kin.svg\n"
    "Run 'nuk help COMMAND' or 'nuk COMMAND --help' for a command's notation,\n"
    "formulas and output.\n"
    "Exit status: 0 done, 1 a notation, nuclide or data file that cannot be used\n"
    "(in batch: a line failed), 2 arguments not understood.";

// Under every command's help: the program's options serve every command.
inline constexpr std::string_view kCommonOptionsHelp =
    "The program's options --json, --csv, --wide, --unit, --edition, --table and\n"
    "--charge may stand before or after the command.";

inline constexpr std::string_view kNotationHelp =
    "Notation:\n"
    "  nuclides   12C  C12  C-12  242mAm (NUBASE isomer)  15N*5.2702 (excited, MeV)\n"
    "             isomers by number: 178m2Hf Hf-178m2 (m1..m5 = NUBASE's m n p q r;\n"
    "             results name them by the letter: 178nHf)\n"
    "  particles  n p d t h (3He) a or alpha (4He) g (photon) e- e+; \u03b1 \u03b3 \u03b2- "
    "\u03b2+;\n"
    "             a prime for the scattered one: 12C(p,p')12C*4.439\n"
    "  reactions  12C(a,p)15N  58Ni(p,2n) (residual derived)  27Al(a,np)\n"
    "             'n + 235U -> 141Ba + 92Kr + 3n'  (-> or an arrow character)\n"
    "             fission names its fragments so: 235U(n,f) alone has none\n"
    "  decays     238U(a)  60Co(B-)  18F(B+)  55Fe(EC)  212Po(2B-)\n"
    "             60Co(\u03b2\u2212)  22Na(\u03b2+)  55Fe(\u03b5)\n"
    "  pasted     \u2212 and dashes read as -, no-break and thin spaces as blanks";

// The non-relativistic threshold worked through: Q = -1 MeV, m_projectile = 1 and m_target = 12
// give T = 1 × 13 / 12 ≈ 1.083 MeV, above |Q| because the centre of mass keeps some energy. The
// electron binding formula gives about 75.7 eV for Z = 2, since 2^2.39 ≈ 5.24 and the Z^5.35 term
// adds only about 6e-5 eV.
inline constexpr std::string_view kQHelp =
    "Q = sum of initial minus final atomic mass excesses (e+ adds 2 m_e c^2).\n"
    "sigma is a tabulated reaction energy's (S(n), Q(a), ...) where Q is one plus\n"
    "light particles, else the mass uncertainties in quadrature; the source is given.\n"
    "Threshold of an endoergic reaction (projectile on a target at rest, lab):\n"
    "  T = ((sum m_final)^2 - (m_projectile + m_target)^2) / (2 m_target)\n"
    "  non-relativistic: -Q (m_projectile + m_target) / m_target (JSON and CSV)\n"
    "for a fully stripped beam (--charge Q: charge Q, 0 a neutral atom) on a neutral\n"
    "target atom, electrons conserved: particles out bare, the residual keeping the\n"
    "electrons. Masses are atomic less the missing electrons plus their binding,\n"
    "B_el(Z) = 14.4381 Z^2.39 + 1.55468e-6 Z^5.35 eV for a stripped ion (Lunney et\n"
    "al. 2003); neglected: the residual's missing outer electrons' binding (24.6 eV\n"
    "for 3He+, keV for tens of electrons) and a partly stripped beam's.\n"
    "'#' marks a result resting on an estimated value. Shown sigma: two significant\n"
    "digits, the value to the same place; JSON and CSV carry every digit.";

// The '#' and '*' marks are only named here. Their NUBASE meanings (spin, branching, isomers) come
// in the marks text that InfoCommand places right after this one.
inline constexpr std::string_view kInfoHelp =
    "Shows mass excess, binding energy (per nucleon and total), beta-decay energy,\n"
    "atomic mass (u and MeV), S(n), S(p), S(2n), S(2p), Q(a), Q(B-), Q(EC) with\n"
    "sigma and its source, and from NUBASE2020 half-life, spin and parity, decay\n"
    "modes with branching (%) and isomers. '#' marks estimated values, '*' none.";

// T_emitted = Q (Q + 2 m_recoil) / (2 M) comes close to the non-relativistic share Q m_recoil /
// (m1 + m2) when Q is small against the masses. An alpha leaving a mass-238 parent takes about
// 234/238 of Q. A delayed mode needs both its overall Q and its first beta step to be positive.
inline constexpr std::string_view kDecayHelp =
    "Modes computed: B- EC B+ A 2B- 2EC 2B+ p 2p n 2n B-n B-2n ECp B-a ECa, and IT\n"
    "for an isomer; each is listed when Q > 0. A delayed emission (B-n B-2n ECp B-a\n"
    "ECa) is listed only when its beta step is open too: it follows a beta decay to\n"
    "the intermediate nucleus, which cannot happen when that step is endoergic\n"
    "(238U has no B-a or ECa though their Q over both steps is > 0).\n"
    "Q from atomic masses: B- and EC: Q = M(parent) - M(daughter); B+: Q = M(parent)\n"
    "- M(daughter) - 2 m_e c^2. Two bodies out (A, p, n, IT, clusters): the emitted\n"
    "body and the recoil share Q, exact relativistic kinematics of bare nuclei from\n"
    "the parent at rest: T_emitted = Q (Q + 2 m_recoil) / (2 M), M = m1 + m2 + Q;\n"
    "their sigma (JSON, CSV) is Q's carried through.\n"
    "Observed: NUBASE2020 lists the mode, alone or in a sum, and not as predicted.\n"
    "NUBASE's B+ is shared out: the EC and B+ rows carry its EC and e+ parts; a\n"
    "part it leaves out is the sum less the other, marked 'derived'; a sum it does\n"
    "not split has a row of its own, EC+B+, and its parts say 'in EC+B+'. ECp and\n"
    "ECa carry NUBASE's B+p and B+A. The modes NUBASE lists beyond these follow: SF\n"
    "(its Q needs named fragments), clusters (14C, 24Ne, ... with Q), B-3n, ...\n"
    "JSON and CSV give branching_percent, branching_sigma, branching_relation,\n"
    "branching_basis (listed, sum, in sum, derived) and NUBASE's nubase_entry.";

// Classification worked through: "12C(a,p)15N  # note" has '(' and is read as a reaction with the
// comment dropped. "242mAm" has none of '(', '->', the arrow or a '+' between terms, so it is read
// as a nuclide.
inline constexpr std::string_view kBatchHelp =
    "Reads one reaction or nuclide a line; '#' starts a comment (a line of its own\n"
    "or after a reaction: 12C(a,p)15N  # note), and blank lines are skipped. A line\n"
    "with '(', '->', the arrow or a '+' between terms is a reaction (as nuk q), any\n"
    "other a nuclide (as nuk info). The results keep the order of the lines; a line\n"
    "that fails gives an error record with its line number where it stood, and the\n"
    "rest goes on; the exit code is 1 if any line failed. --json writes JSON Lines,\n"
    "--csv one header and a row each.";

// The quantity names here are the values --quantity takes in the examples, such as Sn and Qa.
// --unit is stated not to apply because the picture labels its own units.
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

// E_cm from the invariant mass is close to m2 E / (m1 + m2) when E is small against the masses. A
// 15 MeV proton on 58Ni gives about 15 × 58/59 ≈ 14.75 MeV. Channels are multisets, so 2n p is
// listed once and never again as n p n. 1.439964 MeV fm is e²/(4πε0), the Coulomb constant in
// those units.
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
    "s = (m1 + m2)^2 + 2 m2 E (the thresholds' masses: stripped beam, target atom):\n"
    "  E_cm = sqrt(s) - m1 - m2;  E* of the compound nucleus = Q(fusion) + E_cm;\n"
    "  per channel E_cm + Q (the energy the products share; open when >= 0).\n"
    "Coulomb barriers (c.m.) of the entrance and of each charged ejectile against\n"
    "its residual, the top of V(r). Nuclei above A = 4: Bass 1980 (PRL 39 (1977) 265)\n"
    "  V(r) = 1.439964 MeV fm Z1 Z2 / r - R1 R2 / (R1 + R2) g(r - R1 - R2)\n"
    "  g(s) = 1 / (0.030 exp(s / 3.3 fm) + 0.0061 exp(s / 0.65 fm)) MeV/fm\n"
    "  R_i = 1.16 A_i^(1/3) - 1.39 A_i^(-1/3) fm\n"
    "p d t h a: Coulomb (uniform sphere, rC A^(1/3)) plus the real part of a global\n"
    "optical potential, -V0 / (1 + exp((r - r0 A^(1/3)) / a)), eta = (N - Z) / A,\n"
    "E the ion's energy at the barrier (MeV; r0, a, rC in fm):\n"
    "  p  Becchetti-Greenlees  V0 = 54.0 - 0.32 E + 0.4 Z/A^(1/3) + 24.0 eta  1.17 0.75 1.3\n"
    "  d  Lohr-Haeberli        V0 = 91.13 + 2.2 Z/A^(1/3)                   1.05 0.86 1.3\n"
    "  t  Becchetti-Greenlees  V0 = 165.0 - 0.17 E - 6.4 eta                1.20 0.72 1.3\n"
    "  h  Becchetti-Greenlees  V0 = 151.9 - 0.17 E + 50.0 eta               1.20 0.72 1.3\n"
    "  a  McFadden-Satchler    V0 = 185.0                                   1.40 0.52 1.3\n"
    "Sorted by Q, highest first; --sort threshold (lowest first) or residual (by Z,\n"
    "then A). --open (needs --energy) keeps the open channels only.";

}  // namespace nuk::cli

namespace nuk::cli {

// Double-valued means sqrt(s) p* < P m_b. Just above a threshold p* is near 0, so this holds and
// the ejectile goes only forward. That is why a band of beam energies is reported, and it is the
// band KinCommand's notes and summary cells give.
inline constexpr std::string_view kKinHelp =
    "REACTION is a two-body reaction A(a,b)B or 'a + A -> b + B': beam a (MeV, lab)\n"
    "on target A at rest, ejectile b at the lab angle, residual B; an excited\n"
    "residual (7Li(p,n)7Be*0.4291) or isomer shifts it all.\n"
    "Relativistic, from the invariant mass s = (m_a + m_A)^2 + 2 m_A E with the\n"
    "thresholds' masses (nuk q --help: a stripped beam, the target atom, b bare, the\n"
    "residual's as m_a + m_A - m_b - Q, Q as for nuk q moved by the binding):\n"
    "  E_cm = sqrt(s) - m_a - m_A;  p* = the ejectile's momentum in the centre of mass\n"
    "  p_b = (sqrt(s) E_b* P cos t +- E_tot sqrt(s p*^2 - m_b^2 P^2 sin^2 t)) / (s + P^2 sin^2 t)\n"
    "Where the centre of mass outruns the ejectile in it (sqrt(s) p* < P m_b) each\n"
    "angle up to the largest, sin t_max = sqrt(s) p* / (P m_b), has two energies:\n"
    "branch higher and branch lower (else single). The beam energies where that\n"
    "happens are given. The residual's energy is E + Q - E_b; a residual left at\n"
    "rest has no angle. J = dOmega_cm/dOmega_lab of each body about its own lab\n"
    "direction, p^2 sqrt(s) / (p* |E_tot p - P E cos t|); dE/dt = dE_b/dt in MeV\n"
    "(keV) per degree, -P p_b^2 sin t / (E_tot p_b - P E_b cos t) per radian.\n"
    "sigma of the energies is Q's carried through (Q moved by +-sigma). Angles in\n"
    "degrees to 0.001. --angles FROM:TO:STEP (default 0:180:5) or one ANGLE.\n"
    "--plot FILE draws the energies against the angle: SVG, or PNG for a name\n"
    "ending in .png.";

}  // namespace nuk::cli

namespace nuk::cli {

// Worked through as EditionShift computes it: 1.000(30) against a newest 1.100(40) gives a shift
// of -0.100 with sigma sqrt(0.03² + 0.04²) = 0.050, which is -2.00 sigmas.
inline constexpr std::string_view kEditionAllHelp =
    "--edition all: one row per shipped edition (2003, 2012, 2016, 2020) with the\n"
    "value and sigma (q: Q; info: the mass excess), its shift from the newest,\n"
    "value - value(2020) with sigma = sqrt(sigma^2 + sigma(2020)^2) (both in\n"
    "quadrature), and that shift in units of that sigma.";

}  // namespace nuk::cli

namespace nuk::cli {

// NUBASE2020's marks, as its header and the evaluation explain them.
inline constexpr std::string_view kNubaseMarksHelp =
    "From NUBASE2020, as it writes them:\n"
    "  spin, parity  3+ from strong experimental arguments; 3+* directly measured;\n"
    "                (3+) from weak arguments, uncertain; 3+# estimated\n"
    "                from systematics; T= the isospin\n"
    "  branching     in %: 90.57(8) has the uncertainty in its last digits; < > ~\n"
    "                as NUBASE gives them; # estimated; 'predicted' where NUBASE\n"
    "                expects the mode but has not seen it (?); 'seen, no value' (=?)\n"
    "  B+            e+ and EC together; e+ and EC give the parts where known\n"
    "  half-life     'stable' (with the lower limit where one is measured),\n"
    "                'particle-unstable'\n"
    "  isomers       letter: excitation(uncertainty in its last digits) keV,\n"
    "                half-life";

// The E/u form multiplies by the beam's mass number: 4.583/u for 48Ca gives 4.583 × 48 ≈ 220 MeV.
// So the two spellings in the example describe the same beam.
inline constexpr std::string_view kQEnergyHelp =
    "--energy E (MeV, lab, whatever --unit says) or E/u (MeV per nucleon: E times\n"
    "the beam's mass number A) adds, for a beam on a target at rest, as nuk channels:\n"
    "  E_cm = sqrt(s) - m1 - m2,  s = (m1 + m2)^2 + 2 m2 E (bare-nucleus masses);\n"
    "  E_cm + Q, the energy the products share (below 0: under the threshold);\n"
    "  E* = E_cm + Q of the nucleus a reaction ends in when it ends in one.\n"
    "Example: nuk q '48Ca + 208Pb -> 256No' --energy 220  (or --energy 4.583/u)";

// InfoCommand follows this. A nuclide that cannot be looked up becomes an error answer in its
// place and the loop goes on to the next.
inline constexpr std::string_view kSeveralArgumentsHelp =
    "Each argument is answered in its order. One that cannot be is told on the error\n"
    "output (with --json or --csv also as an error record in its place), the others\n"
    "are still answered, and the exit code is 1.";

}  // namespace nuk::cli
