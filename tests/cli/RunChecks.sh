# Checks of the real program's runs, sourced by the shell tests: a work
# folder removed at the end, and a count of failures for the exit code.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

fail() {
    echo "FAIL $1: $2"
    failures=$((failures + 1))
}

# expect NAME EXIT STDERR_PATTERN: the last run's exit code ($status) and
# error text ($work/err).
expect() {
    local name=$1 exit=$2 pattern=$3
    local err
    err=$(cat "$work/err")
    if [[ $status != "$exit" ]]; then
        fail "$name" "exit $status, expected $exit; stderr: $err"
    elif [[ ! $err =~ $pattern ]]; then
        fail "$name" "stderr: '$err', expected /$pattern/"
    else
        echo "ok $name"
    fi
}
