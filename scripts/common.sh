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
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"

    # Debian starts a new vsftpd as a service, open to the network. The tests start their own, on loopback.
    if [[ " ${missing[*]} " == *" vsftpd "* && -d /run/systemd/system ]]; then
        "${sudo[@]}" systemctl disable --now vsftpd
    fi
}

# configure PRESET. Warnings are errors in CI.
configure() {
    cmake --preset "$1" -DCMAKE_COMPILE_WARNING_AS_ERROR="${CI:-false}"
}
