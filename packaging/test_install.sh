# Installs the build into a scratch prefix, makes the installed tree read only and runs two
# programs from it, each as a user of its own (scratch home, data and temporary folders):
# - the installed game, by the desktop entry's command: it starts, finds its data in the prefix
#   and ends cleanly on SIGTERM (its data folder left to the default, ~/.local/share);
# - the first start of a player (tests/installed: the real start-up, copied into the prefix's
#   program folder so that it finds its folders from its own file as the game does, with
#   XDG_DATA_HOME set): a player is created through the profile window by keys and clicks,
#   signs in and opens a machine.
# Neither writes into the prefix or its working folder; whatever they store for the player lies
# under the user's data folder, tessaro/ (or the private temporary folder).
#
#   sh test_install.sh CMAKE BUILD_DIR BINDIR DATADIR APPSTREAM_ID FIRST_START_TEST [XVFB_RUN]
set -eu
cmake=$1 build=$2 bindir=$3 datadir=$4 appstream_id=$5 firststart=$6 xvfbrun=${7:-}

scratch=$(mktemp -d /tmp/tessaro-install-XXXXXX)
prefix=$scratch/prefix
pid=
cleanup() {
  if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi
  chmod -R u+w "$scratch" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

metainfo=share/metainfo/$appstream_id.metainfo.xml
for f in "$bindir/tessaro" "$datadir/Data/fonts.lxr" "$datadir/Data/Pak/default.lxr" \
  "$datadir/Casinos/ZodazAreroDozada/casino.dat" "$datadir/Help/index.html" \
  share/applications/tessaro.desktop "$metainfo" "$datadir/screenshots/mainroom.png" \
  share/icons/hicolor/16x16/apps/tessaro.png share/icons/hicolor/48x48/apps/tessaro.png \
  share/icons/hicolor/256x256/apps/tessaro.png; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
[ -x "$prefix/$bindir/tessaro" ] || fail "the program is not executable"
# Nothing the game writes at run time is installed.
if find "$prefix" -name settings.xml -o -name players.xml -o -name casino.xml -o -name '*.tmp' |
  grep -q .; then
  fail "run-time files were installed"
fi

# The screenshot the metainfo names is the installed picture: an 800 x 600 PNG.
shot=$prefix/$datadir/screenshots/mainroom.png
[ "$(od -An -tx1 -N8 "$shot" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the screenshot is no PNG"
[ "$(od -An -tu1 -j16 -N8 "$shot" | tr -s ' ' | sed 's/^ //')" = "0 0 3 32 0 0 2 88" ] ||
  fail "the screenshot is not 800 x 600"
grep -q '<image type="source" width="800" height="600">https://[^<]*/screenshots/mainroom\.png</image>' \
  "$prefix/$metainfo" || fail "the metainfo does not name the installed screenshot"

cp "$firststart" "$prefix/$bindir/"
chmod -R a-w "$prefix"
before=$(cd "$prefix" && find . -exec ls -ld --time-style=+%s {} + | sort)

# A user of its own for each run: home, data, working and temporary folders.
user() {
  mkdir -p "$scratch/$1/home" "$scratch/$1/data" "$scratch/$1/work" "$scratch/$1/tmp"
  echo "$scratch/$1"
}
# Fails when the run wrote into its working folder or stored files outside its data folder.
check_user() {
  u=$1 datafolder=$2
  [ -z "$(ls -A "$u/work")" ] || fail "files in the working folder: $(ls -A "$u/work")"
  stray=$(cd "$u" && find home data -type f ! -path "$datafolder/*")
  [ -z "$stray" ] || fail "player files outside the user's data folder: $stray"
}

# The installed game, started by the desktop entry's command as a desktop starts it: on a
# virtual X display when xvfb-run is given, else on SDL's offscreen driver.
entry_command=$(sed -n 's/^Exec=//p' "$prefix/share/applications/tessaro.desktop")
[ "$(PATH="$prefix/$bindir" command -v "$entry_command")" = "$prefix/$bindir/tessaro" ] ||
  fail "the desktop entry's command is not the installed program: $entry_command"
on_display() {
  if [ -n "$xvfbrun" ]; then
    "$xvfbrun" -a -s "-screen 0 1024x768x24" "$@"
  else
    SDL_VIDEODRIVER=offscreen "$@"
  fi
}
u=$(user game)
cd "$u/work"
(
  unset XDG_DATA_HOME
  export HOME="$u/home" TMPDIR="$u/tmp" SDL_AUDIODRIVER=dummy PATH="$prefix/$bindir:$PATH"
  # In a sanitizer build the system's video driver libraries leak (see tests/screens/
  # test_debugform.cpp); the first start below runs headless with the leak check.
  export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
  on_display sh -c '$0 & echo $! >"$1"; wait $!' "$entry_command" "$u/game.pid"
) >"$u/out.txt" 2>&1 &
job=$!
# Ready when the window system's quit handler is in place (SIGTERM caught).
ready=no
i=0
while [ $i -lt 300 ]; do
  kill -0 "$job" 2>/dev/null || break
  [ -z "$pid" ] && [ -s "$u/game.pid" ] && pid=$(cat "$u/game.pid")
  caught=$(sed -n 's/^SigCgt:[[:space:]]*//p' "/proc/${pid:-0}/status" 2>/dev/null || echo 0)
  if [ $(((0x$caught >> 14) & 1)) -eq 1 ]; then
    ready=yes
    break
  fi
  sleep 0.1
  i=$((i + 1))
done
[ $ready = yes ] || fail "the program did not start: $(cat "$u/out.txt")"
sleep 1
kill -0 "$pid" 2>/dev/null || fail "the program ended by itself: $(cat "$u/out.txt")"
kill -TERM "$pid"
rc=0
wait "$job" || rc=$?
pid=
[ $rc -eq 0 ] || fail "the program ended with $rc: $(cat "$u/out.txt")"
rm "$u/game.pid"
check_user "$u" home/.local/share/tessaro
[ -f "$u/home/.local/share/tessaro/settings.xml" ] || fail "the game stored no settings"
echo "the installed game ran from $prefix/$bindir${xvfbrun:+ on a virtual X display}; its player folder:"
(cd "$u" && find home data -type f)

# The first start of a player.
u=$(user player)
cd "$u/work"
HOME="$u/home" XDG_DATA_HOME="$u/data" TMPDIR="$u/tmp" \
  "$prefix/$bindir/$(basename "$firststart")" >"$u/out.txt" 2>&1 ||
  fail "the first start in the installation: $(cat "$u/out.txt")"
grep -q '^\[  PASSED  \] 1 test' "$u/out.txt" || fail "the first start did not run: $(cat "$u/out.txt")"
check_user "$u" data/tessaro
echo "a player's first start in the installation; the player folder:"
(cd "$u" && find home data -type f)

after=$(cd "$prefix" && find . -exec ls -ld --time-style=+%s {} + | sort)
[ "$before" = "$after" ] || fail "the installed tree changed"
exit 0
