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

# apt_in STATE APT-GET-ARGUMENT...: apt-get with a state of its own in the folder STATE, in which nothing is installed,
# for fetching what is not to be installed on this machine: another processor's libraries, or sources.
apt_in() {
    local state=$1
    shift
    mkdir -p "$state"/{lists,archives}/partial
    touch "$state/status"
    apt-get -qq -o APT::Sandbox::User="$(id -un)" -o Dir::State="$state" -o Dir::State::status="$state/status" \
        -o Dir::Cache="$state" -o Debug::NoLocking=1 "$@"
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

