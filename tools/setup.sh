# Shared by the scripts: installs what is missing and builds a preset. Source it from the project's root.

say() { printf '==> %s\n' "$*"; }

# install_packages FILE: installs the Debian packages listed there that this machine lacks.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        say "This is not Debian: trusting that the equivalents of $1 are installed"
        return
    fi
    local package missing=()
    for package in $(grep -v '^#' "$1"); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    say "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: builds those targets, or all, into build/PRESET.
build() {
    local preset=$1
    shift
    say "Building build/$preset (the first time takes some minutes)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
