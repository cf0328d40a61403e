#pragma once
// The instructions the one-pass line readers use. The baseline is what
// every processor the program is built for has (SSE2 on x86-64). Where the
// processor also has AVX-512 (F, BW, DQ) and BMI2, a line's bytes are sorted
// into their classes 64 at a time instead of 16; the readers give the same
// results either way, and the tests run every set this processor has.

#include <cstdint>
#include <span>

// Whether this build holds the AVX-512 readers: x86-64 with a compiler that
// compiles single functions for more instructions than the rest.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define NUK_AVX512_READERS 1
// What the AVX-512 functions are compiled for (ProcessorHas checks the same).
#define NUK_AVX512_TARGET "avx512f,avx512bw,avx512dq,bmi,bmi2"
#else
#define NUK_AVX512_READERS 0
#endif

namespace nuk::ame {

enum class InstructionSet : std::uint8_t { Baseline, Avx512 };

// Whether this build and this processor (and its system) can run set.
bool ProcessorHas(InstructionSet set);
// The fastest set that ProcessorHas; asked of the processor once.
InstructionSet FastestInstructionSet();
// Every set that ProcessorHas, the baseline first.
std::span<const InstructionSet> InstructionSetsHere();

const char* NameOf(InstructionSet set);

}  // namespace nuk::ame
