/*
 * Decides which instruction sets the line readers may use on this machine. ProcessorHas checks the
 * build flag and the processor's features, and FastestInstructionSet asks it once and keeps the
 * answer. InstructionSetsHere builds on that kept answer, and NameOf names any set other than
 * Avx512 "baseline".
 */
#include "ame/InstructionSet.h"

#include <array>

namespace nuk::ame {

bool ProcessorHas(InstructionSet set) {
    switch (set) {
        case InstructionSet::Baseline:
            return true;
        case InstructionSet::Avx512:
#if NUK_AVX512_READERS
            // The compiler's own check also asks whether the system saves
            // the 512-bit registers.
            __builtin_cpu_init();
            // The same extensions as NUK_AVX512_TARGET.
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
                   __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("bmi") &&
                   __builtin_cpu_supports("bmi2");
#else
            return false;
#endif
    }
    return false;
}

InstructionSet FastestInstructionSet() {
    // This is a function-local static, so the processor is queried on the first call only, and C++
    // runs that initialisation once even across threads.
    static const InstructionSet fastest =
        ProcessorHas(InstructionSet::Avx512) ? InstructionSet::Avx512 : InstructionSet::Baseline;
    return fastest;
}

std::span<const InstructionSet> InstructionSetsHere() {
    static constexpr std::array<InstructionSet, 2> kAll = {InstructionSet::Baseline,
                                                           InstructionSet::Avx512};
    // With AVX-512 both entries are returned; otherwise only the first, Baseline.
    return std::span(kAll).first(FastestInstructionSet() == InstructionSet::Avx512 ? 2 : 1);
}

const char* NameOf(InstructionSet set) {
    return set == InstructionSet::Avx512 ? "AVX-512" : "baseline";
}

}  // namespace nuk::ame
