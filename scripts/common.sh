# What ./run, ./test and the other scripts share. Source it from the top of the checkout.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# need_packages JOB...: installs what packages.txt lists under these jobs and this machine lacks.
need_packages() {
    [[ -n ${QORVA_OWN_PACKAGES:-} ]] && return
    grep -qsx 'VERSION_CODENAME=bookworm' /etc/os-release ||
        fail "this needs Debian 12; elsewhere, install the like of packages.txt and set QORVA_OWN_PACKAGES=1."

    local wanted missing
    wanted=$(awk -v jobs=" $* " '/^\[/ { on = index(jobs, " " substr($0, 2, length($0) - 2) " "); next }
                                 on && /^[a-z0-9]/' packages.txt | sort -u)
    mapfile -t missing < <(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "these packages are needed, and there is no sudo: ${missing[*]}"
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
            "${missing[@]}" >&2 ||
        fail "could not install the packages."
}

build_folder() {
    [[ $1 == release ]] && echo build || echo "build-$1"
}

# One compiler for each core, as far as there is a gigabyte and a half of memory for it.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { fit = int($2 / 1500000); print (fit < 1 ? 1 : fit < cores ? fit : cores) }' \
        /proc/meminfo
}

# build PRESET [TARGET...]: with no target it builds everything, the tests included. Silent when nothing changed.
build() {
    local preset=$1 folder tests=OFF
    folder=$(build_folder "$preset")
    shift
    (($#)) || tests=ON
    mkdir -p "$folder"
    (
        flock 9
        if [[ ! -f $folder/build.ninja ]] || { [[ $tests == ON ]] && ! grep -q '^QORVA_TESTS:BOOL=ON' "$folder/CMakeCache.txt"; }; then
            echo "Building Qorva; the first time takes a few minutes."
            cmake --preset "$preset" -DQORVA_TESTS=$tests >"$folder/configure.log" 2>&1 ||
                { cat "$folder/configure.log"; exit 1; }
        fi
        ninja -C "$folder" -j "$(build_jobs)" "$@" | sed -uE '/^ninja: (Entering|no work)|Re-checking globbed/d' | show_progress
    ) 9>"$folder/.lock" >&2 || fail "the build failed."
}

# On a terminal, ninja's steps overwrite one another.
show_progress() {
    [[ -t 1 ]] || { cat; return; }
    local line shown=
    while IFS= read -r line; do
        shown=yes
        [[ $line == \[[0-9]* ]] && printf '\r\e[K%.78s' "$line" || printf '\r\e[K%s\n' "$line"
    done
    [[ -z $shown ]] || printf '\r\e[K'
}
