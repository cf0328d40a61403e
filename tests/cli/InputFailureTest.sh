#!/bin/bash
# The real nuk where its input cannot be read (a folder, a closed input, an
# injected read error, an endless line) and over many lines under a
# memory limit: what was read is answered, the failure is said, and memory
# stays bounded by the work, not by the input.
#   InputFailureTest.sh NUK SANITIZED
# SANITIZED: ON where the program is built with sanitizers, which reserve
# more address space than any limit below allows: the limits are skipped.

nuk=$1
sanitized=$2
. "$(dirname "$0")/RunChecks.sh"

"$nuk" batch <"$work" >"$work/out" 2>"$work/err"
status=$?
expect folder-input 1 '^nuk: cannot read the standard input: Is a directory$'

"$nuk" batch <&- >"$work/out" 2>"$work/err"
status=$?
expect closed-input 1 '^nuk: cannot read the standard input: Bad file descriptor$'

# A read error after the first block: the lines of that block are answered.
for ((i = 0; i < 10000; i++)); do echo '12C(a,p)'; done >"$work/lines"
if [[ $sanitized == ON ]]; then
    echo "skip read-error (the leak checker does not work under a tracer)"
else
    if strace -qq -o /dev/null -P "$work/lines" -e trace=read -e inject=read:error=EIO:when=2+ \
        "$nuk" --csv batch "$work/lines" >"$work/out" 2>"$work/err"; then
        status=0
    else
        status=$?
    fi
    if grep -q 'strace' "$work/err"; then
        echo "skip read-error (strace cannot trace here: $(head -1 "$work/err"))"
    else
        expect read-error 1 "^nuk: cannot read $work/lines: Input/output error$"
        answered=$(grep -c '^[0-9]*,reaction,"12C(a,p)",' "$work/out")
        ((answered > 1000 && answered < 10000)) || fail read-error-kept "$answered lines answered"
    fi
fi

# An endless line is one error record, read past in bounded memory; the
# lines after it are answered.
{
    echo '60Co'
    head -c 30000000 /dev/zero
    printf '\n12C(a,p)\n'
} >"$work/long"
if [[ $sanitized == ON ]]; then
    "$nuk" --json batch "$work/long" >"$work/out" 2>"$work/err"
else
    (ulimit -v 100000 && exec "$nuk" --json batch "$work/long") >"$work/out" 2>"$work/err"
fi
status=$?
expect long-line 1 '^nuk: 1 of 3 lines could not be computed \(the first: line 2\)'
grep -q '"line":2,.*"error":"the line is longer than 4096 characters' "$work/out" ||
    fail long-line-record "$(head -c 300 "$work/out")"
grep -q '"line":3,"input":"12C(a,p)"' "$work/out" || fail long-line-goes-on "$(tail -c 300 "$work/out")"

# 300,000 lines in every format within 100 MB of address space (the run
# itself needs about 30 MB; holding every result took 2.6 GB a million
# lines as a table, 977 MB as CSV), with the first results written before
# the input ends.
if [[ $sanitized == ON ]]; then
    echo "skip many-lines (sanitizers reserve more address space)"
else
    awk 'BEGIN { for (i = 0; i < 300000; i++) print (i % 2 ? "12C(a,p)" : "60Co") }' \
        >"$work/many"
    for format in --json --csv ''; do
        (ulimit -v 100000 && exec "$nuk" $format batch "$work/many") 2>"$work/err" |
            tail -c 2000 >"$work/out"
        status=${PIPESTATUS[0]}
        expect "many-lines${format:- table}" 0 '^$'
        grep -q 'AME2020' "$work/out" || fail "many-lines-end$format" \
            "$(tail -c 300 "$work/out")"
    done
    # Streamed: the first line comes while the input is still open.
    first=$( (echo '12C(a,p)'; sleep 5) | timeout 3 "$nuk" --json batch - | head -1)
    [[ $first == *'"input":"12C(a,p)"'* ]] && echo "ok streamed" || fail streamed "'$first'"
fi

exit $((failures > 0))
