"""The module finds the shipped data from its own file, never from the
working folder: in the build tree, installed under any prefix (as the
Debian package puts it under /usr), and through a link to the package."""

import os
import subprocess
import sys
from pathlib import Path

import pytest

import nuk

PACKAGE = Path("lib/python3/dist-packages")

# Run in a fresh interpreter: where the package lies, where the data is, an answer.
PROBE = (
    "import nuk, os; d = nuk.Data(); "
    "print(os.path.realpath(nuk.__file__)); print(os.path.realpath(d.data_folder)); "
    "print(nuk.q('12C(a,p)15N').value)"
)


def probe(python_path, working_folder):
    environment = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    environment["PYTHONPATH"] = str(python_path)
    done = subprocess.run(
        [sys.executable, "-c", PROBE],
        cwd=working_folder,
        env=environment,
        capture_output=True,
        text=True,
    )
    assert done.returncode == 0, done.stderr
    module, data_folder, value = done.stdout.splitlines()
    return Path(module), Path(data_folder), float(value)


@pytest.fixture(scope="module")
def installed(tmp_path_factory):
    prefix = tmp_path_factory.mktemp("prefix")
    done = subprocess.run(
        [os.environ["NUK_CMAKE"], "--install", os.environ["NUK_BUILD_DIR"], "--prefix", str(prefix)],
        capture_output=True,
        text=True,
    )
    assert done.returncode == 0, done.stderr
    return prefix.resolve()


@pytest.fixture
def decoy_folder(tmp_path):
    """A working folder with data files of its own, which must not be read."""
    decoy = tmp_path / "work"
    (decoy / "share" / "nuklidoran2").mkdir(parents=True)
    (decoy / "share" / "nuklidoran2" / "mass.mas20").write_text("not a mass table\n")
    return decoy


def test_installed_package_reads_the_data_of_its_prefix(installed, decoy_folder):
    for file in ["__init__.py", "__init__.pyi", "py.typed"]:
        assert (installed / PACKAGE / "nuk" / file).is_file()
    module, data_folder, value = probe(installed / PACKAGE, decoy_folder)
    assert module.is_relative_to(installed / PACKAGE / "nuk")
    assert data_folder == installed / "share" / "nuklidoran2"
    assert value == nuk.q("12C(a,p)15N").value


def test_linked_package_reads_the_data_it_was_installed_with(installed, decoy_folder, tmp_path):
    elsewhere = tmp_path / "elsewhere"
    elsewhere.mkdir()
    (elsewhere / "nuk").symlink_to(installed / PACKAGE / "nuk")
    _, data_folder, _ = probe(elsewhere, decoy_folder)
    assert data_folder == installed / "share" / "nuklidoran2"


def test_package_in_the_build_tree_reads_the_build_data(decoy_folder):
    build = Path(os.environ["NUK_BUILD_DIR"]).resolve()
    _, data_folder, _ = probe(build / PACKAGE, decoy_folder)
    assert data_folder == build / "share" / "nuklidoran2"


def test_package_outside_a_prefix_reads_only_a_table_given(installed, tmp_path):
    # Copied away from its prefix, the module knows no shipped data: a table
    # file is still read, without NUBASE.
    import shutil

    loose = tmp_path / "loose"
    shutil.copytree(installed / PACKAGE / "nuk", loose / "nuk")
    environment = {k: v for k, v in os.environ.items() if k != "PYTHONPATH"}
    environment["PYTHONPATH"] = str(loose)
    table = installed / "share" / "nuklidoran2" / "mass.mas20"
    script = (
        "import nuk\n"
        "try:\n    nuk.Data()\nexcept nuk.DataError as e:\n    print('refused:', e)\n"
        f"d = nuk.Data(table={str(table)!r})\n"
        "print(d.data['nubase'], d.q('12C(a,p)15N').source)\n"
    )
    done = subprocess.run(
        [sys.executable, "-c", script], cwd=tmp_path, env=environment, capture_output=True, text=True
    )
    assert done.returncode == 0, done.stderr
    refused, answered = done.stdout.splitlines()
    assert refused.startswith("refused: ")
    assert answered == "None mass uncertainties in quadrature"
