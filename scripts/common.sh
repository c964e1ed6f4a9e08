# What the scripts share. Source it; it changes to the top of the tree.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages [--no-tests]
install_packages() {
    local package missing=() sudo=() last='$'
    [[ ${1:-} != --no-tests ]] || last='/^# Testing/'
    while read -r package; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done < <(sed -n "1,$last{/^[a-z]/p}" scripts/packages.txt)
    ((${#missing[@]})) || return 0

    ((EUID == 0)) || sudo=(sudo)
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    local others=()
    for package in "${missing[@]}"; do
        [[ $package == vsftpd ]] || others+=("$package")
    done
    ((${#others[@]} == 0)) || apt_install "${others[@]}"
    if ((${#others[@]} < ${#missing[@]})); then
        # Debian would start vsftpd as a service, open to the network, now and at every boot. The tests start their
        # own, on loopback. So it is installed on its own while no service may start, and disabled after.
        (hold_services && apt_install vsftpd)
        disable_service vsftpd
    fi
}

apt_install() {
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "$@"
}

# hold_services: until this (sub)shell ends, no package starts a service. A policy that the machine already has is
# its owner's, and is left as it is.
hold_services() {
    local policy=/usr/sbin/policy-rc.d
    [[ ! -e $policy ]] || return 0
    trap '"${sudo[@]}" rm -f '"$policy" EXIT
    trap 'exit 130' INT TERM HUP
    printf '#!/bin/sh\n# %s\nexit 101\n' "Written while the scripts of ZEPH Utility install a package, and removed after." |
        "${sudo[@]}" tee $policy >/dev/null
    "${sudo[@]}" chmod 755 $policy
}

# disable_service NAME: NAME no longer starts at boot, whether systemd runs or not. A running systemd also stops it.
disable_service() {
    if command -v systemctl >/dev/null; then
        # This works without a running systemd, and removes the SysV links too.
        local now=()
        [[ ! -d /run/systemd/system ]] || now=(--now)
        "${sudo[@]}" systemctl disable --quiet "${now[@]}" "$1"
    else
        "${sudo[@]}" update-rc.d "$1" disable
    fi
}

# configure PRESET. Warnings are errors in CI.
configure() {
    cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}"
}
