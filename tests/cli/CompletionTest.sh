#!/usr/bin/env bash
# Completes nuk command lines as bash does and checks what is offered:
#   CompletionTest.sh COMPLETION-SCRIPT
# Exits 77 (skipped) where bash-completion is not installed.
framework=/usr/share/bash-completion/bash_completion
if [[ ! -r $framework ]]; then
    echo "bash-completion is not installed"
    exit 77
fi
# shellcheck source=/dev/null
source "$framework"
# shellcheck source=/dev/null
source "$1"

# The words bash hands over (split at COMP_WORDBREAKS, so "--edition=20" is
# three words), the last being the one completed; prints the offers sorted.
offers() {
    COMP_WORDS=("$@")
    COMP_CWORD=$(($# - 1))
    COMP_LINE="$*"
    COMP_LINE=${COMP_LINE// = /=}
    COMP_POINT=${#COMP_LINE}
    COMPREPLY=()
    _nuk nuk "${COMP_WORDS[-1]}" "${COMP_WORDS[-2]}"
    printf '%s\n' "${COMPREPLY[@]}" | sort | paste -sd ' '
}

failures=0
check() {
    local name=$1 expected=$2
    shift 2
    local actual
    actual=$(offers "$@")
    if [[ $actual != "$expected" ]]; then
        echo "FAIL $name: offered '$actual', expected '$expected'"
        ((failures++))
    fi
}

folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" && touch reactions.txt masses.dat

check "commands" "batch channels chart decay help info kin q" nuk ""
check "commands by prefix" "decay" nuk de
check "command after options and their values" "batch channels chart decay help info kin q" nuk --json --edition 2003 ""
check "long options" "--charge --csv --edition --help --json --table --unit --version --wide" nuk --
check "options after a command" "--edition" nuk q --ed
check "editions" "2003 2012 2016 2020 all" nuk --edition ""
check "editions after =" "2012 2016" nuk --edition = 201
check "units" "MeV keV" nuk q --unit ""
check "table is a file" "masses.dat reactions.txt" nuk --table ""
check "batch reads a file" "reactions.txt" nuk batch re
check "no file after q" "" nuk q ""
check "options of one command" "--edition --energy" nuk kin --e
check "q takes a beam energy" "--edition --energy" nuk q --e
check "help on a command" "channels chart" nuk help ch
check "sort orders" "q residual threshold" nuk channels --sort ""
check "quantities by prefix" "S2n Sn Sp" nuk chart --quantity S
check "plot is a file" "masses.dat reactions.txt" nuk kin --plot ""
check "value of a command's option is no command" "" nuk channels --max 3 ""
check "a value is no command" "batch channels chart decay help info kin q" nuk --unit keV ""

if ((failures)); then
    exit 1
fi
echo "every completion as expected"
