# Shared by ./play and ./check, which source it from the top of the tree.

# install_packages play|check: installs those of packages.txt that are missing.
install_packages() {
    local package missing=() wanted
    if [ "$1" = check ]; then
        wanted=$(grep -Ev '^(#|\[|$)' packages.txt)
    else
        wanted=$(sed '/^\[check\]/,$d' packages.txt | grep -Ev '^(#|$)')
    fi

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "Packages can only be installed for you on Debian. The build needs your system's equivalents of:" $wanted
        return
    fi

    for package in $wanted; do
        [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0

    echo "Installing: ${missing[*]}"
    local as_root=()
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
