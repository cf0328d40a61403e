#!/bin/bash
# The real nuk where its output cannot be written (a full device, a closed
# output, a pipe whose reader has gone, a full disk under a picture) and
# started in a folder that holds data and a module of someone else's.
#   OutputFailureTest.sh NUK PLANTED_MODULE PRIVATE_FOLDER SANITIZED
# PRIVATE_FOLDER: where the pictures module lies below the prefix
# (lib/nuklidoran2); SANITIZED: ON for a build with sanitizers, which cannot
# run without /proc. Cases that need a mount namespace are skipped where
# one cannot be had.

nuk=$1
planted_module=$2
private_folder=$3
sanitized=$4
. "$(dirname "$0")/RunChecks.sh"

printf '12C(a,p)\n60Co\n' >"$work/lines"

# Output that was not written is an error, in every command and format.
full='^nuk: cannot write the output: No space left on device$'
while IFS='|' read -r name arguments; do
    read -ra words <<<"$arguments"
    "$nuk" "${words[@]}" >/dev/full 2>"$work/err"
    status=$?
    expect "full-$name" 1 "$full"
done <<ROWS
q|q 12C(a,p)
info|info 242mAm
decay|decay 60Co
channels|channels 12C+4He
kin|kin 12C(a,p) --energy 20
batch-table|batch $work/lines
batch-json|--json batch $work/lines
batch-csv|--csv batch $work/lines
help|--help
ROWS

"$nuk" q '12C(a,p)' >&- 2>"$work/err"
status=$?
expect closed-output 1 '^nuk: cannot write the output: Bad file descriptor$'

# With SIGPIPE ignored a batch stops at the first write that fails: over
# endless input it ends by itself.
(
    trap '' PIPE
    yes '12C(a,p)' | timeout 60 "$nuk" --json batch - 2>"$work/err" | head -1 >/dev/null
    exit "${PIPESTATUS[1]}"
)
status=$?
expect pipe-ignored 1 '^nuk: cannot write the output: Broken pipe$'

# By default the closed pipe ends it quietly.
yes '12C(a,p)' | timeout 60 "$nuk" --json batch - 2>"$work/err" | head -1 >/dev/null
status=${PIPESTATUS[1]}
expect pipe-default 141 '^$'

# Runs "$@" as root of a user and mount namespace, or returns 77.
in_namespace() {
    if ! unshare -rm true 2>/dev/null; then
        return 77
    fi
    unshare -rm "$@"
}

# Pictures on a disk with a few kilobytes left: the old file stays whole,
# no new or temporary file is left, and the message says why.
cat >"$work/small-disk.sh" <<'SCRIPT'
nuk=$1 disk=$2
mount -t tmpfs -o size=256k tmpfs "$disk" || exit 77
echo 'the old picture' >"$disk/old.svg"
head -c 200000 /dev/zero >"$disk/filler"
head -c 100000 /dev/zero >>"$disk/filler" 2>/dev/null
"$nuk" chart --out "$disk/old.svg" >"$disk.out" 2>"$disk.err"
echo "chart $?" >"$disk.status"
"$nuk" chart --png --out "$disk/new.png" >>"$disk.out" 2>>"$disk.err"
echo "png $?" >>"$disk.status"
"$nuk" kin '12C(a,p)' --energy 20 --plot "$disk/kin.svg" >>"$disk.out" 2>>"$disk.err"
echo "kin $?" >>"$disk.status"
cat "$disk/old.svg" >"$disk.old"
ls -A "$disk" >"$disk.files"
SCRIPT
mkdir "$work/disk"
in_namespace bash "$work/small-disk.sh" "$nuk" "$work/disk"
status=$?
if [[ $status == 77 ]]; then
    echo "skip small-disk (no mount namespace)"
else
    printf 'chart 1\npng 1\nkin 1\n' | cmp -s - "$work/disk.status" ||
        fail small-disk-exit "$(cat "$work/disk.status")"
    [[ $(cat "$work/disk.old") == 'the old picture' ]] || fail small-disk-old-kept "$(head -c 200 "$work/disk.old")"
    [[ $(cat "$work/disk.files") == $'filler\nold.svg' ]] || fail small-disk-files "$(cat "$work/disk.files")"
    for picture in old.svg new.png kin.svg; do
        grep -qxF "nuk: cannot write the picture to $work/disk/$picture: No space left on device" \
            "$work/disk.err" || fail "small-disk-message-$picture" "$(cat "$work/disk.err")"
    done
    [[ ! -s $work/disk.out ]] || fail small-disk-output "$(cat "$work/disk.out")"
    [[ $failures != 0 ]] || echo "ok small-disk"
fi

# Started without /proc in a folder that holds a mass table and a pictures
# module of someone else's: neither is read nor run.
planted=$work/planted
table=$(dirname "$nuk")/../share/nuklidoran2/mass.mas20
mkdir -p "$planted/share/nuklidoran2" "$planted/$private_folder/modules" "$planted/bin"
echo 'a planted table' >"$planted/share/nuklidoran2/mass.mas20"
ln -s "$(dirname "$table")/nubase2020.txt" "$planted/share/nuklidoran2/nubase2020.txt"
cp "$planted_module" "$planted/$private_folder/modules/nuk-pictures.so"
cat >"$work/no-proc.sh" <<'SCRIPT'
nuk=$1 planted=$2 table=$3
mount -t tmpfs tmpfs /proc || exit 77
cd "$planted" || exit 2
"$nuk" --json q '12C(a,p)' >"$planted.q.out" 2>"$planted.q.err"
echo "q $?" >"$planted.status"
"$nuk" --table "$table" chart --quantity Sn --out "$planted/chart.svg" >/dev/null 2>"$planted.chart.err"
echo "chart $?" >>"$planted.status"
# Started through a descriptor, the program cannot know where it lies.
if command -v python3 >/dev/null; then
    python3 -c 'import os, sys
fd = os.open(sys.argv[1], os.O_RDONLY)
os.execve(fd, ["nuk", "q", "12C(a,p)"], dict(os.environ))' "$nuk" >/dev/null 2>"$planted.fd.err"
    echo "fd $?" >>"$planted.status"
fi
SCRIPT
if [[ $sanitized == ON ]]; then
    # The sanitizers read their options and check for leaks through /proc.
    status=78
else
    in_namespace bash "$work/no-proc.sh" "$nuk" "$planted" "$table"
    status=$?
fi
if [[ $status == 77 ]]; then
    echo "skip no-proc (no mount namespace)"
elif [[ $status == 78 ]]; then
    echo "skip no-proc (a sanitized build needs /proc)"
else
    [[ ! -e $planted/planted-module-ran ]] || fail no-proc-module "the planted module ran"
    grep -q '^q 0$' "$work/planted.status" || fail no-proc-q "$(cat "$work/planted.q.err")"
    grep -q '^chart 0$' "$work/planted.status" || fail no-proc-chart "$(cat "$work/planted.chart.err")"
    grep -q 'AME2020' "$work/planted.q.out" || fail no-proc-data "$(cat "$work/planted.q.out")"
    if grep -q '^fd ' "$work/planted.status"; then
        grep -q '^fd 1$' "$work/planted.status" || fail no-proc-fd-exit "$(cat "$work/planted.status")"
        grep -q '^nuk: the shipped data cannot be found: where this program lies is unknown' \
            "$work/planted.fd.err" || fail no-proc-fd "$(cat "$work/planted.fd.err")"
    fi
    [[ $failures != 0 ]] || echo "ok no-proc"
fi

# Qt's warnings (here of a temporary folder that is a file) are not nuk's.
TMPDIR=$work/lines "$nuk" chart --quantity Sn --out "$work/tmpdir.svg" >/dev/null 2>"$work/err"
status=$?
expect quiet-qt 0 '^$'

exit $((failures > 0))
