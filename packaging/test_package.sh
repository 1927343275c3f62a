# Builds the Debian package from the build tree and checks its file list and control fields:
# the program, the data, the desktop entry, the icons, the metainfo with its screenshot, and the
# declared run-time dependencies (every library the program links and what it opens at run time).
#
#   sh test_package.sh CPACK DPKG_DEB BUILD_DIR BINDIR DATADIR APPSTREAM_ID
set -eu
cpack=$1 dpkgdeb=$2 build=$3 bindir=$4 datadir=$5 appstream_id=$6

out=$(mktemp -d /tmp/tessaro-deb-XXXXXX)
trap 'rm -rf "$out"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cpack" -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.txt" 2>&1 ||
  fail "cpack: $(cat "$out/cpack.txt")"
deb=$(ls "$out"/*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "no package written: $(cat "$out/cpack.txt")"

list=$("$dpkgdeb" -c "$deb" | awk '{print $6}')
for f in "./usr/$bindir/tessaro" "./usr/$bindir/tessaro-odds" "./usr/$datadir/Data/fonts.lxr" \
  "./usr/$datadir/Data/Pak/default.lxr" "./usr/$datadir/Casinos/ZodazAreroDozada/casino.dat" \
  "./usr/$datadir/Help/index.html" "./usr/$datadir/screenshots/mainroom.png" \
  "./usr/share/metainfo/$appstream_id.metainfo.xml" \
  ./usr/share/applications/tessaro.desktop \
  ./usr/share/icons/hicolor/16x16/apps/tessaro.png ./usr/share/icons/hicolor/32x32/apps/tessaro.png \
  ./usr/share/icons/hicolor/48x48/apps/tessaro.png ./usr/share/icons/hicolor/256x256/apps/tessaro.png; do
  echo "$list" | grep -qx "$f" || fail "not in the package: $f"
done
if echo "$list" | grep -Eq 'settings\.xml|players\.xml|casino\.xml|\.tmp$'; then
  fail "run-time files in the package"
fi

# The packages of the libraries the program names itself (their own dependencies come with
# them), found through the libraries this machine resolves them to.
"$dpkgdeb" -x "$deb" "$out/root"
program=$out/root/usr/$bindir/tessaro
needed=
for soname in $(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
  path=$(ldd "$program" | awk -v n="$soname" '$1 == n {print $3}')
  [ -n "$path" ] || fail "$soname is not found on this machine"
  owner=$(dpkg -S "*/$(basename "$(dirname "$path")")/$soname" | sed 's/[:,].*//' | head -n 1)
  [ -n "$owner" ] || fail "no package holds $soname"
  needed="$needed $owner"
done
readelf -S "$program" | grep -q '\.debug_info' && fail "the program in the package is not stripped"
depends=$("$dpkgdeb" -f "$deb" Depends)
names=$(echo "$depends" | tr ',' '\n' | sed 's/(.*//; s/^ *//; s/ *$//')
# Opened at run time: the music's sound font, the help pages' fonts, xdg-open.
for d in $needed timgm6mb-soundfont fonts-dejavu-core xdg-utils; do
  echo "$names" | grep -qxF "$d" || fail "Depends lacks $d: $depends"
done
[ "$("$dpkgdeb" -f "$deb" Package)" = tessaro ] || fail "package name"
echo "$(basename "$deb"): $(echo "$list" | grep -c .) entries; Depends: $depends"
