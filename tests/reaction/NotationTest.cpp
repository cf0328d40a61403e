/*
 * Exercises the reaction-notation parser by checking that text is turned into a Reaction or
 * Species, or rejected with a located error. Two parameterized tables drive most of it. Each valid
 * row is parsed, formatted back to arrow form, compared, and parsed again to show that the
 * formatted text round-trips. Each invalid row must fail at a given byte offset, with a message
 * fragment and an error kind. Plain tests then pin down how ParseSpecies reads symbols, isomer
 * letters and numbers, and which reaction terms are marked as projectile, target and derived
 * residual.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "reaction/Notation.h"
#include "support/RowName.h"

namespace nuk::reaction {
namespace {

using nuk::test::rows::PrintTo;

// One accepted input. The name becomes the gtest test-name suffix through the naming lambda of the
// instantiation, so it must be unique and made only of letters, digits and underscores.
struct ValidCase {
    const char* name;
    const char* text;
    const char* spelledOut;  // Format(): the arrow form with every term
    ReactionForm form;
};

// Stateless fixture: each ValidCase in the table below runs as its own test.
class NotationValid : public ::testing::TestWithParam<ValidCase> {};

// The form is compared only for the first parse: re-reading the spelled-out text is arrow
// notation, so its form would differ for compact and decay rows. The second parse checks that
// Format's output is itself valid input and that formatting it again gives the same string.
TEST_P(NotationValid, ReadsAsTheSpelledOutReaction) {
    const Result<Reaction, Error> parsed = ParseNotation(GetParam().text);
    // The ASSERT stops the test on failure, so value() is never reached for a failed parse; the
    // error's position and message are streamed only then.
    ASSERT_TRUE(parsed.ok()) << parsed.error().position << ": " << parsed.error().message;
    EXPECT_EQ(Format(parsed.value()), GetParam().spelledOut);
    EXPECT_EQ(parsed->form, GetParam().form);
    // The spelled-out form reads back as the same terms.
    const Result<Reaction, Error> again = ParseNotation(Format(parsed.value()));
    ASSERT_TRUE(again.ok()) << again.error().message;
    EXPECT_EQ(Format(again.value()), GetParam().spelledOut);
}

// Short aliases keep each table row on one or two lines.
constexpr ReactionForm kCompact = ReactionForm::Compact;
constexpr ReactionForm kArrow = ReactionForm::Arrow;
constexpr ReactionForm kDecay = ReactionForm::Decay;

// In compact rows the residual, when not written, is derived by balance. For example, "58Ni(p,2n)"
// has initial Z = 1 + 28 = 29 and A = 1 + 58 = 59. Removing 2n (Z 0, A 2) leaves Z 29 and A 57,
// which is 57Cu. Ejectiles keep the order written ("np" vs "pn"). Electron capture puts e- on the
// initial side: 26 - 1 = 25 gives Mn. Excitations are written in MeV and reproduced with their
// written digits, apart from leading and trailing zeros ("007.000" becomes "7").
INSTANTIATE_TEST_SUITE_P(
    Table, NotationValid,
    ::testing::Values(
        ValidCase{"compactWithResidual", "12C(a,p)15N", "a + 12C -> p + 15N", kCompact},
        ValidCase{"compactDerivedResidual", "58Ni(p,2n)", "p + 58Ni -> 2n + 57Cu", kCompact},
        ValidCase{"ejectilesTogether", "27Al(a,np)", "a + 27Al -> n + p + 29Si", kCompact},
        ValidCase{"ejectilesOtherOrder", "27Al(a,pn)", "a + 27Al -> p + n + 29Si", kCompact},
        ValidCase{"ejectileCountInside", "27Al(a,n2p)", "a + 27Al -> n + 2p + 28Al", kCompact},
        ValidCase{"ejectilesCommas", "27Al(a,n,p)", "a + 27Al -> n + p + 29Si", kCompact},
        ValidCase{"ejectilesBlanks", "27Al(a, n p)", "a + 27Al -> n + p + 29Si", kCompact},
        ValidCase{"ejectileNuclide", "12C(16O,3He)25Mg", "16O + 12C -> h + 25Mg", kCompact},
        ValidCase{"capture", "12C(a,g)", "a + 12C -> g + 16O", kCompact},
        ValidCase{"alphaWord", "12C(alpha,p)", "a + 12C -> p + 15N", kCompact},
        ValidCase{"symbolFirst", "C12(a,p)", "a + 12C -> p + 15N", kCompact},
        ValidCase{"symbolDashNumber", "C-12(a,p)", "a + 12C -> p + 15N", kCompact},
        ValidCase{"symbolLowerCase", "c12(a,p)", "a + 12C -> p + 15N", kCompact},
        ValidCase{"symbolUpperCase", "40CA(n,g)", "n + 40Ca -> g + 41Ca", kCompact},
        ValidCase{"capitalNIsNitrogen", "15N(p,a)", "p + 15N -> a + 12C", kCompact},
        ValidCase{"helion", "9Be(h,n)", "h + 9Be -> n + 11C", kCompact},
        ValidCase{"nothingLeft", "3H(p,a)", "p + t -> a", kCompact},
        ValidCase{"neutronsLeft", "3H(g,p)", "g + t -> p + 2n", kCompact},
        ValidCase{"blanksEverywhere", "  12C ( a , p ) 15N  ", "a + 12C -> p + 15N", kCompact},
        ValidCase{"heaviestElement", "294Og(a)", "294Og -> a + 290Lv", kDecay},
        ValidCase{"fission", "n + 235U -> 141Ba + 92Kr + 3n", "n + 235U -> 141Ba + 92Kr + 3n",
                  kArrow},
        ValidCase{"unicodeArrow", "n + 235U \u2192 141Ba + 92Kr + 3n",
                  "n + 235U -> 141Ba + 92Kr + 3n", kArrow},
        ValidCase{"countWithBlank", "2 a -> 8Be", "2a -> 8Be", kArrow},
        ValidCase{"countOfNuclides", "2 12C -> 24Mg", "2 12C -> 24Mg", kArrow},
        ValidCase{"fusion", "d + t -> a + n", "d + t -> a + n", kArrow},
        ValidCase{"alphaDecay", "238U(a)", "238U -> a + 234Th", kDecay},
        ValidCase{"alphaDecayNubaseLetter", "238U(A)234Th", "238U -> a + 234Th", kDecay},
        ValidCase{"betaMinus", "60Co(B-)", "60Co -> e- + 60Ni", kDecay},
        ValidCase{"betaPlus", "18F(B+)", "18F -> e+ + 18O", kDecay},
        ValidCase{"capture_EC", "55Fe(EC)", "55Fe + e- -> 55Mn", kDecay},
        ValidCase{"captureLowerCase", "55Fe(ec)", "55Fe + e- -> 55Mn", kDecay},
        ValidCase{"doubleBeta", "212Po(2B-)", "212Po -> 2e- + 212Rn", kDecay},
        ValidCase{"betaDelayedNeutron", "17N(B-n)", "17N -> e- + n + 16O", kDecay},
        ValidCase{"captureProton", "9C(ECp)", "9C + e- -> p + 8Be", kDecay},
        ValidCase{"arrowDecay", "60Co -> 60Ni + e-", "60Co -> 60Ni + e-", kArrow},
        ValidCase{"positronArrow", "18F -> 18O + e+", "18F -> 18O + e+", kArrow},
        ValidCase{"excitedState", "15N*5.2702 -> 15N + g", "15N*5.2702 -> 15N + g", kArrow},
        // Spelled out as written, not as keV / 1000 (5.174300000000001).
        ValidCase{"excitationAsWritten", "15N*5.1743(p,a)12C", "p + 15N*5.1743 -> a + 12C",
                  kCompact},
        ValidCase{"excitationBelowOneKeV", "15N*0.00025 -> 15N + g", "15N*0.00025 -> 15N + g",
                  kArrow},
        ValidCase{"excitationWholeMeV", "15N*007.000 -> 15N + g", "15N*7 -> 15N + g", kArrow},
        ValidCase{"excitationJustBelowTheOwnMass", "12C*11177.9 -> 12C + g",
                  "12C*11177.9 -> 12C + g", kArrow},
        ValidCase{"isomerLetter", "n + 180mTa -> 181Ta", "n + 180mTa -> 181Ta", kArrow},
        ValidCase{"isomericTransition", "242mAm(IT)", "242mAm -> 242Am", kDecay},
        // The common names of isomers, kept as NUBASE's letters: m2 is n.
        ValidCase{"isomerNumberBeforeSymbol", "n + 178m2Hf -> 179Hf", "n + 178nHf -> 179Hf",
                  kArrow},
        ValidCase{"isomerNumberAfterMassNumber", "Hf-178m2(n,g)", "n + 178nHf -> g + 179Hf",
                  kCompact},
        ValidCase{"firstIsomerNumbered", "178m1Hf(IT)", "178mHf -> 178Hf", kDecay},
        ValidCase{"isomerAfterMassNumber", "Am242m(IT)", "242mAm -> 242Am", kDecay},
        // Greek letters, minus signs, spaces and arrows as pasted from print.
        ValidCase{"greekGamma", "59Co(n,\u03b3)", "n + 59Co -> g + 60Co", kCompact},
        ValidCase{"greekAlpha", "12C(\u03b1,p)15N", "a + 12C -> p + 15N", kCompact},
        ValidCase{"greekGammasCounted", "e+ + e- -> 2\u03b3", "e+ + e- -> 2g", kArrow},
        ValidCase{"betaMinusWithMinusSign", "60Co(\u03b2\u2212)", "60Co -> e- + 60Ni", kDecay},
        ValidCase{"betaMinusWithHyphen", "60Co(\u03b2-)", "60Co -> e- + 60Ni", kDecay},
        ValidCase{"betaPlusGreek", "22Na(\u03b2+)", "22Na -> e+ + 22Ne", kDecay},
        ValidCase{"captureEpsilon", "55Fe(\u03b5)", "55Fe + e- -> 55Mn", kDecay},
        ValidCase{"electronWithMinusSign", "60Co -> 60Ni + e\u2212", "60Co -> 60Ni + e-", kArrow},
        ValidCase{"betaParticleInArrow", "60Co -> 60Ni + \u03b2\u2212", "60Co -> 60Ni + e-",
                  kArrow},
        ValidCase{"noBreakAndThinSpaces", "n\u00a0+\u2009235U\u202f->\u00a0236U",
                  "n + 235U -> 236U", kArrow},
        ValidCase{"longArrow", "n + 235U \u27f6 141Ba + 92Kr + 3n", "n + 235U -> 141Ba + 92Kr + 3n",
                  kArrow},
        ValidCase{"fullWidthArrowAndPlus", "n \uff0b 235U \uff0d\uff1e 236U", "n + 235U -> 236U",
                  kArrow},
        ValidCase{"minusSignArrow", "d + t \u2212> a + n", "d + t -> a + n", kArrow},
        // The prime of an inelastically scattered particle.
        ValidCase{"inelasticPrime", "12C(p,p')12C*4.439", "p + 12C -> p + 12C*4.439", kCompact},
        ValidCase{"inelasticPrimeSign", "12C(d,d\u2032)12C*4.439", "d + 12C -> d + 12C*4.439",
                  kCompact},
        ValidCase{"inelasticTypographicApostrophe", "12C(a,a\u2019)12C*7.654",
                  "a + 12C -> a + 12C*7.654", kCompact},
        ValidCase{"inelasticNeutronDerivedResidual", "56Fe(n,n')", "n + 56Fe -> n + 56Fe",
                  kCompact},
        ValidCase{"inelasticInArrow", "p + 12C -> p' + 12C*4.439", "p + 12C -> p + 12C*4.439",
                  kArrow}),
    [](const auto& info) { return std::string(info.param.name); });

// One rejected input. The position is a byte offset into the UTF-8 text, and message only needs to
// appear somewhere in the error message.
struct InvalidCase {
    const char* name;
    const char* text;
    std::size_t position;
    const char* message;  // a part of the message
    ErrorKind kind;
};

class NotationInvalid : public ::testing::TestWithParam<InvalidCase> {};

TEST_P(NotationInvalid, PointsAtTheOffendingCharacter) {
    const Result<Reaction, Error> parsed = ParseNotation(GetParam().text);
    ASSERT_FALSE(parsed.ok()) << Format(parsed.value());
    // The position is checked before the message, and the actual message is streamed to show which
    // error was reported at the wrong place.
    EXPECT_EQ(parsed.error().position, GetParam().position) << parsed.error().message;
    EXPECT_THAT(parsed.error().message, ::testing::HasSubstr(GetParam().message));
    EXPECT_EQ(parsed.error().kind, GetParam().kind);
}

constexpr ErrorKind kSyntax = ErrorKind::Syntax;
// kBalance names ErrorKind::Conservation, the kind used for Z/A balance failures, as distinct from
// kSyntax.
constexpr ErrorKind kBalance = ErrorKind::Conservation;

INSTANTIATE_TEST_SUITE_P(
    Table, NotationInvalid,
    ::testing::Values(
        InvalidCase{"zOff", "n + 14N -> p + 14N", 8,
                    "Z is not conserved: initial 7, final 8 (off by 1)", kBalance},
        InvalidCase{"aOff", "12C(a,p)16N", 8, "A is not conserved: initial 16, final 17 (off by 1)",
                    kBalance},
        InvalidCase{"bothOff", "12C(a,p)17O", 8,
                    "Z is not conserved: initial 8, final 9 (off by 1); A is not conserved: "
                    "initial 16, final 18 (off by 2)",
                    kBalance},
        InvalidCase{"decayWithoutElectron", "60Co -> 60Ni", 5,
                    "Z is not conserved: initial 27, final 28", kBalance},
        InvalidCase{"residualBelowZero", "12C(p,6a)", 8, "Z = -5 and A = -11", kBalance},
        InvalidCase{"residualWithoutMass", "n(g,p)", 5, "Z = -1 and A = 0", kBalance},
        InvalidCase{"residualMoreChargeThanMass", "1H(h,2n)", 7, "Z = 3 and A = 2", kBalance},
        InvalidCase{"unknownElement", "Xx12(a,p)", 0, "unknown element or particle \"Xx\"",
                    kSyntax},
        InvalidCase{"unknownElementAfterNumber", "12Xx(a,p)", 2, "unknown element \"Xx\"", kSyntax},
        InvalidCase{"noMassNumber", "C(a,p)", 1, "expected the mass number of C", kSyntax},
        InvalidCase{"zeroMassNumber", "0C(a,p)", 0, "the mass number must be at least 1", kSyntax},
        InvalidCase{"hugeMassNumber", "10000C(a,p)", 0, "too large", kSyntax},
        InvalidCase{"moreProtonsThanNucleons", "p + 1N -> 2O", 4,
                    "no nucleus has more protons than nucleons: N would have Z = 7 and A = 1",
                    kSyntax},
        InvalidCase{"moreProtonsThanNucleonsSymbolFirst", "N-1(a,p)", 0, "N would have Z = 7",
                    kSyntax},
        InvalidCase{"zeroCount", "0n + 12C -> 12C", 0, "at least 1", kSyntax},
        InvalidCase{"countOnTarget", "2 12C(a,p)", 0, "not allowed here", kSyntax},
        InvalidCase{"unclosed", "12C(a,p", 7, "expected \")\"", kSyntax},
        InvalidCase{"noOutgoing", "12C(a,)", 6, "expected the outgoing particles", kSyntax},
        InvalidCase{"trailing", "12C(a,p)15N x", 12, "unexpected \"x\"", kSyntax},
        InvalidCase{"nuclideAlone", "12C", 3, "expected a reaction", kSyntax},
        InvalidCase{"empty", "", 0, "expected a reaction", kSyntax},
        InvalidCase{"betaWithoutSign", "12C(B)", 4, "needs its sign", kSyntax},
        InvalidCase{"unknownDecay", "252Cf(X)", 6, "unknown decay \"X\"", kSyntax},
        InvalidCase{"fissionWithoutFragments", "235U(n,f)", 7,
                    "fission needs its fragments named: write them after an arrow, as in n + "
                    "235U -> 141Ba + 92Kr + 3n",
                    kSyntax},
        InvalidCase{"fissionCapitalWithoutFragments", "235U(n, F)", 8,
                    "fission needs its fragments named", kSyntax},
        InvalidCase{"spontaneousFissionWithoutFragments", "252Cf(SF)", 6,
                    "spontaneous fission needs its fragments named: write them after an arrow, "
                    "as in 252Cf -> 140Xe + 108Ru + 4n",
                    kSyntax},
        InvalidCase{"spontaneousFissionLowerCase", "252Cf( sf )", 7,
                    "spontaneous fission needs its fragments named", kSyntax},
        InvalidCase{"isomerBeyondTheFifth", "178m6Hf(IT)", 3, "numbered m1 to m5", kSyntax},
        InvalidCase{"isomerNumberZero", "Hf-178m0(IT)", 6, "numbered m1 to m5", kSyntax},
        // Positions count the bytes as typed, before the pasted characters are read as ASCII.
        InvalidCase{"positionAfterNoBreakSpace", "n\u00a0+ 235U -> 141Ba + 92Xx", 23,
                    "unknown element \"Xx\"", kSyntax},
        InvalidCase{"positionAfterGreek", "12C(\u03b1,x)", 7, "unknown element or particle \"x\"",
                    kSyntax},
        InvalidCase{"positionAfterFullWidthArrow", "n + 235U \uff0d\uff1e 236U + Xx", 23,
                    "unknown element or particle \"Xx\"", kSyntax},
        InvalidCase{"positionOfASecondTypedArrow", "n + 235U \u27f6 \u2192 92Kr", 13, "one arrow",
                    kSyntax},
        InvalidCase{"transitionOfGroundState", "180Ta(IT)", 6, "needs an isomer", kSyntax},
        InvalidCase{"excitationWithoutEnergy", "12C*(a,p)", 4, "excitation energy in MeV", kSyntax},
        // 12 u c^2 = 11178 MeV; the 4,474e79 MeV of a fuzzer's input made NaN kinematics.
        InvalidCase{"nothingComesOut", "e+(EC)", 5, "nothing is left to come out of the reaction",
                    kBalance},
        InvalidCase{"residualBeyondTheLargestMassNumber", "997Pd(12C,n)", 11,
                    "it would have Z = 52 and A = 1008 (a mass number is at most 999)", kBalance},
        InvalidCase{"excitationAboveTheOwnMass", "12C*11178(a,p)", 4,
                    "more than the mass of the nucleus itself (A u c^2 = 11178 MeV)", kSyntax},
        InvalidCase{"excitationOfAFuzzer", "8H*04474444444444433333333333333333333333333 + 2H", 3,
                    "an excitation energy of 04474444444444433333333333333333333333333 MeV",
                    kSyntax},
        InvalidCase{"twoArrows", "n + 235U -> -> 92Kr", 12, "one arrow", kSyntax},
        InvalidCase{"missingPlus", "n 235U -> 236U", 2, "expected \"+\"", kSyntax},
        InvalidCase{"nothingBeforeArrow", " -> n", 1, "initial particles", kSyntax},
        InvalidCase{"nothingAfterArrow", "n + p ->  ", 10, "final particles", kSyntax},
        InvalidCase{"strayCharacter", "12C(a,p)#", 8,
                    "expected a nuclide or a particle, found "
                    "\"#\"",
                    kSyntax},
        InvalidCase{"multiByteShownWhole", "n + 235U -> \u00e9", 12, "found \"\u00e9\"", kSyntax}),
    [](const auto& info) { return std::string(info.param.name); });

// The symbol is read in any case, before or after the mass number, with an optional dash, and
// surrounding blanks are skipped. Each writing must give Z 6, A 12 and the blank isomer mark ' '
// of a ground state.
TEST(NotationSpecies, ReadsOneNuclideInEveryWriting) {
    for (const char* text : {"12C", "C12", "C-12", "c12", " 12c "}) {
        const Result<Species, Error> species = ParseSpecies(text);
        ASSERT_TRUE(species.ok()) << text;
        EXPECT_EQ(species->Z, 6) << text;
        EXPECT_EQ(species->A, 12) << text;
        EXPECT_EQ(species->isomer, ' ') << text;
    }
}

// The excitation after '*' is written in MeV and stored in keV: 5.2702 MeV becomes 5270.2 keV.
// EXPECT_DOUBLE_EQ allows for the rounding of that scaling. With no uncertainty written, the sigma
// is exactly 0. An excited state is marked with isomer '*', and a named isomer with its letter.
TEST(NotationSpecies, KeepsAnExcitationInKeVAndAnIsomerLetter) {
    const Result<Species, Error> excited = ParseSpecies("15N*5.2702");
    ASSERT_TRUE(excited.ok());
    EXPECT_EQ(excited->isomer, '*');
    EXPECT_DOUBLE_EQ(excited->excitationKeV, 5270.2);
    EXPECT_EQ(excited->excitationSigmaKeV, 0.0);
    EXPECT_EQ(Name(excited.value()), "15N*5.2702");

    const Result<Species, Error> isomer = ParseSpecies("242mAm");
    ASSERT_TRUE(isomer.ok());
    EXPECT_EQ(isomer->Z, 95);
    EXPECT_EQ(isomer->isomer, 'm');
    EXPECT_EQ(Name(isomer.value()), "242mAm");
}

// Expected reading of one species text, shared by the two isomer tests below. An isomer of ' '
// means the ground state of an element.
struct IsomerLetterCase {
    const char* name;
    const char* text;
    int Z;
    int A;
    char isomer;
};

// An isomer letter and a one-letter symbol may also spell an element in any
// case ("mN" is Mn): the reading that names a nucleus that can exist wins,
// and where both can, the element.
TEST(NotationSpecies, IsomerLetterOrElementByWhichCanExist) {
    // "Can exist" is traced here as Z not exceeding A. "16mN" as Mn would need Z 25 in A 16, and
    // "16pO" as Po would need Z 84, so both read as isomers. "235pU" as Pu has Z 94 within A 235,
    // so the element wins. "52mn" as Mn has Z 25 within 52, so it is manganese rather than an
    // isomer.
    const IsomerLetterCase cases[] = {
        {"isomerOfNitrogenNotManganese", "16mN", 7, 16, 'm'},
        {"isomerOfOxygenNotPolonium", "16pO", 8, 16, 'p'},
        {"isomerOfCarbonNotMoscovium", "12mC", 6, 12, 'm'},
        {"threeLettersAreAnIsomer", "180mTa", 73, 180, 'm'},
        {"plutoniumCanExist", "235pU", 94, 235, ' '},
        {"manganeseCanExist", "52mn", 25, 52, ' '},
    };
    // SCOPED_TRACE labels any failure with the case name. The ASSERT returns from the whole test,
    // so the cases after a parse failure are not run.
    for (const IsomerLetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<Species, Error> species = ParseSpecies(c.text);
        ASSERT_TRUE(species.ok()) << species.error().message;
        EXPECT_EQ(species->Z, c.Z);
        EXPECT_EQ(species->A, c.A);
        EXPECT_EQ(species->isomer, c.isomer);
    }
}

// The common names of isomers: the order m1, m2, ... in NUBASE's letters
// m, n, p, q, r; before the symbol or after the mass number.
TEST(NotationSpecies, IsomerNumberedOrLettered) {
    // The numbered forms are accepted before the symbol and after the mass number, with or without
    // a dash, and with a lower-case symbol. All map to the same letters.
    const IsomerLetterCase cases[] = {
        {"nubaseLetter", "178nHf", 72, 178, 'n'},
        {"secondBeforeSymbol", "178m2Hf", 72, 178, 'n'},
        {"secondAfterDash", "Hf-178m2", 72, 178, 'n'},
        {"secondAfterNumber", "Hf178m2", 72, 178, 'n'},
        {"firstNumbered", "178m1Hf", 72, 178, 'm'},
        {"firstAfterDash", "Am-242m", 95, 242, 'm'},
        {"thirdIsP", "178m3Hf", 72, 178, 'p'},
        {"fourthIsQ", "Hf178m4", 72, 178, 'q'},
        {"fifthIsR", "178m5Hf", 72, 178, 'r'},
        {"lowerCaseSymbol", "178m2hf", 72, 178, 'n'},
    };
    for (const IsomerLetterCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Result<Species, Error> species = ParseSpecies(c.text);
        ASSERT_TRUE(species.ok()) << species.error().message;
        EXPECT_EQ(species->Z, c.Z);
        EXPECT_EQ(species->A, c.A);
        EXPECT_EQ(species->isomer, c.isomer);
    }
    // Name always puts the isomer letter before the symbol, so a numbered, symbol-first input
    // comes back as "178nHf".
    EXPECT_EQ(Name(ParseSpecies("Hf-178m2").value()), "178nHf");
}

// These calls dereference the Result without checking ok(), so a parse failure here would be
// undefined behaviour rather than a clean test failure. A lone lower-case letter is a particle,
// but followed by digits it is an element symbol: "p32" is phosphorus, Z 15. A capital "N" with no
// mass number is nitrogen and is rejected.
TEST(NotationSpecies, ParticlesAreLowerCaseAndSymbolsAreNot) {
    EXPECT_EQ(ParseSpecies("n")->A, 1);
    EXPECT_EQ(ParseSpecies("n")->Z, 0);
    EXPECT_EQ(ParseSpecies("g")->kind, Particle::Gamma);
    EXPECT_EQ(ParseSpecies("e+")->kind, Particle::Positron);
    EXPECT_EQ(ParseSpecies("e-")->Z, -1);
    EXPECT_EQ(ParseSpecies("N14")->Z, 7);
    EXPECT_EQ(ParseSpecies("p32")->Z, 15);  // a number follows: phosphorus
    EXPECT_FALSE(ParseSpecies("N").ok());   // nitrogen without a mass number
}

// projectile and target are optional indices into initial. The final term of a compact reaction
// without a written residual is flagged as derived. In arrow form the first term is taken as
// projectile and the second as target. A decay has no projectile and keeps its code as written
// ("EC").
TEST(NotationReaction, NamesProjectileAndTarget) {
    const Result<Reaction, Error> compact = ParseNotation("12C(a,p)");
    ASSERT_TRUE(compact.ok());
    // *compact->projectile unwraps the optional index; the ASSERT on ok() above guards only the
    // Result, not the optional itself.
    EXPECT_EQ(compact->initial[*compact->projectile].species.A, 4);
    EXPECT_EQ(compact->initial[*compact->target].species.A, 12);
    EXPECT_TRUE(compact->final.back().derived);

    const Result<Reaction, Error> arrow = ParseNotation("n + 235U -> 236U + g");
    ASSERT_TRUE(arrow.ok());
    EXPECT_EQ(arrow->initial[*arrow->projectile].species.A, 1);
    EXPECT_EQ(arrow->initial[*arrow->target].species.A, 235);

    const Result<Reaction, Error> decay = ParseNotation("55Fe(EC)");
    ASSERT_TRUE(decay.ok());
    EXPECT_TRUE(decay->IsDecay());
    EXPECT_FALSE(decay->projectile.has_value());
    EXPECT_EQ(decay->decayCode, "EC");
}

}  // namespace
}  // namespace nuk::reaction
