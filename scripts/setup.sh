# Shared by the scripts beside it and by CI; sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_of GROUP...: the packages that the list gives for these groups.
packages_of() {
    awk -v wanted=" $* " '/^#/ { next }
        /^\[/ { take = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
        take { for (i = 1; i <= NF; i++) print $i }' "$root/scripts/packages.txt"
}

# install_packages GROUP...: installs what is missing of these groups.
install_packages() {
    local missing installed as_root=()
    if ! command -v dpkg-query >/dev/null; then
        [ -f "$root/build/build.ninja" ] && return
        echo "This is not Debian, so nothing is installed. The build needs your system's packages for:" >&2
        packages_of "$@" | xargs | fold -s >&2
        return
    fi

    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    mapfile -t missing < <(packages_of "$@" | grep -vxFf <(echo "$installed"))
    [ ${#missing[@]} -gt 0 ] || return 0

    if ! command -v apt-get >/dev/null; then
        echo "Please install: ${missing[*]}" >&2
        exit 1
    fi
    if [ "$(id -u)" != 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Please install, as root: ${missing[*]}" >&2
            exit 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: configures the first time, then builds and bakes whatever has changed.
build() (
    local preset=$1 folder=build
    [ "$preset" = release ] || folder=build-$preset
    cd "$root"
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${2:+--target "$2"}
)
