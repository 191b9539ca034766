#!/usr/bin/env bash
# Fetches and unpacks the Debian source package of an installed binary package, through a private
# apt configuration that leaves the system's own sources alone; prints the unpacked folder.
#   scripts/fuente-debian.sh WORK_DIR BINARY_PACKAGE
set -euo pipefail
dir=$1 paquete=$2
apt_dir=$dir/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$dir/fuentes"
. /etc/os-release
# The system's own Debian mirror, as a source line of our private configuration.
espejo=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 2>/dev/null \
           | awk -v r="$VERSION_CODENAME" '$2 == r {print $1; exit}')
[[ -n $espejo ]] || { echo "no Debian mirror for $VERSION_CODENAME in the apt configuration" >&2; exit 1; }
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $espejo $VERSION_CODENAME main" \
  > "$apt_dir/sources.list"
apt_priv=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o APT::Sandbox::User=root)
[[ -n $(ls -A "$apt_dir/lists" 2>/dev/null | grep -v partial) ]] || apt-get "${apt_priv[@]}" -qq update
fuente=$(dpkg-query -W -f='${source:Package}' "$paquete")
version=$(dpkg-query -W -f='${source:Version}' "$paquete")
upstream=${version#*:}; upstream=${upstream%-*}
carpeta=$dir/fuentes/$fuente-$upstream
if [[ ! -d $carpeta ]]; then
  (cd "$dir/fuentes" && apt-get "${apt_priv[@]}" -qq source "$fuente=$version" >/dev/null)
fi
[[ -d $carpeta ]] || { echo "the source of $fuente $version did not unpack into $carpeta" >&2; exit 1; }
echo "$carpeta"
