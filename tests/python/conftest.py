"""What the tests of the Python module share: the built nuk program, run
for the answers the module must agree with."""

import json
import os
import subprocess

import pytest


@pytest.fixture(scope="session")
def nuk_program():
    program = os.environ.get("NUK_PROGRAM")
    if not program:
        pytest.fail("NUK_PROGRAM names the built nuk program (CTest sets it)")
    return program


def run_nuk(program, *arguments, check=True):
    """nuk's standard output, error and exit code for these arguments."""
    done = subprocess.run(
        [program, *arguments],
        capture_output=True,
        text=True,
        env={**os.environ, "LC_ALL": "C.UTF-8"},
    )
    if check and done.returncode != 0:
        raise AssertionError(f"nuk {' '.join(arguments)} failed: {done.stderr}")
    return done


@pytest.fixture(scope="session")
def nuk_json(nuk_program):
    """The records of nuk --json (JSON Lines) for these arguments."""

    def records(*arguments):
        out = run_nuk(nuk_program, "--json", *arguments).stdout
        return [json.loads(line) for line in out.splitlines() if line.strip()]

    return records
