# Shared by the project's scripts, which source it. Leaves them in the project's root.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

say() { printf '==> %s\n' "$*"; }

fail() {
    printf 'Error: %s\n' "$*" >&2
    exit 1
}

# install_packages NAME...: installs those of the Debian packages that are missing.
install_packages() {
    command -v dpkg-query >/dev/null ||
        fail "this script needs Debian. Elsewhere, install the equivalents of tools/packages.txt and use the CMake presets."
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    say "Installing ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "sudo is missing. As root, run: apt-get install ${missing[*]}"
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq || fail "the package lists could not be fetched."
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null ||
        fail "the packages could not be installed."
}

# apt_in FOLDER APT-GET-ARGUMENT...: apt-get with a state of its own in FOLDER, in which nothing is installed, for
# fetching what is not to be installed on this machine: another processor's libraries, or sources.
apt_in() {
    local folder=$1
    shift
    mkdir -p "$folder"/{lists,archives}/partial
    touch "$folder/status"
    apt-get -qq -o APT::Sandbox::User="$(id -un)" -o Dir::State="$folder" -o Dir::State::status="$folder/status" \
        -o Dir::Cache="$folder" -o Debug::NoLocking=1 "$@"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    say "Building the $preset preset into build/$preset/"
    cmake --preset "$preset" --log-level=WARNING >/dev/null || fail "the $preset preset could not be configured."
    cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"} || fail "the $preset build failed."
}

# run_tests PRESET [CTEST-OPTION...]
run_tests() {
    local preset=$1
    shift
    say "Running the tests of the $preset preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@" || fail "tests of the $preset preset failed."
}

# test_output LOG NAME: what ctest printed in LOG of the test NAME that failed.
test_output() {
    awk -v name="$2" '/^ *[0-9]+\/[0-9]+ Test +#[0-9]+: / { shown = ($4 == name) } /tests passed, / { shown = 0 } shown' "$1"
}

# run_tests_retrying PRESET FAULT [CTEST-OPTION...]: as run_tests, but the tests that fail only with output that
# matches the extended regular expression FAULT, a known fault outside the tests' reach, run again, twice at most. Each
# of them is named. Any other failure, such as a failed check or a sanitizer's report beside the fault, fails the run at
# once.
run_tests_retrying() {
    local preset=$1 fault=$2
    shift 2
    local log=build/$preset/Testing/tries.log failed=build/$preset/Testing/Temporary/LastTestsFailed.log
    local try=1 names=() name output pattern
    say "Running the tests of the $preset preset"
    rm -f "$failed"
    until ctest --preset "$preset" --parallel "$(nproc)" --output-log "$log" "$@" ${pattern:+-R "$pattern"}; do
        [[ -f $failed ]] || fail "tests of the $preset preset failed."
        mapfile -t names < <(cut -d: -f2- "$failed")
        for name in "${names[@]}"; do
            output=$(test_output "$log" "$name")
            grep -qE -- "$fault" <<<"$output" && ! grep -qE '^\[  FAILED  \]|ERROR: [A-Za-z]+Sanitizer|runtime error:' <<<"$output" ||
                fail "tests of the $preset preset failed: $name."
            printf 'Failed on try %d with the known fault: %s\n' "$try" "$name"
        done
        ((++try <= 3)) || fail "tests of the $preset preset failed three times with the known fault."
        pattern="^($(printf '%s\n' "${names[@]}" | sed 's/[][\\.^$*+?(){}|]/\\&/g' | paste -sd '|'))\$"
        say "Running them again, try $try of 3"
        rm -f "$failed"
    done
    ((try == 1)) || say "They passed on try $try."
}
