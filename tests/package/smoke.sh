#!/usr/bin/env bash
# Checks an installed game where a player would find it: a build installed here with
# `cmake --install`, or a Debian package unpacked here with dpkg-deb -x (its dependencies checked
# too). The
# game is started headless from that folder, finds its content from its own place, and must reach
# the title screen; the desktop entry and the AppStream metadata must pass their validators.
#   tests/package/smoke.sh --install BUILD_DIR WORKDIR
#   tests/package/smoke.sh --deb PACKAGE.deb WORKDIR
set -euo pipefail
kind=$1 what=$2 work=$3
rm -rf "$work"
mkdir -p "$work"
fail() {
  echo "smoke: $*" >&2
  exit 1
}
if [ "$kind" = --deb ]; then
  dpkg-deb -x "$what" "$work/root"
  prefix=$work/root/usr
  depends=$(dpkg-deb -f "$what" Depends)
  echo "Depends: $depends"
  for needed in libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-ttf-2.0-0 libopenal1 libsndfile1 libbox2d fonts-noto-cjk; do
    case "$depends" in *"$needed"*) ;; *) fail "the package does not depend on $needed" ;; esac
  done
  case "$depends" in *-dev*) fail "the package depends on a development package" ;; esac
else
  prefix=$work/prefix
  cmake --install "$what" --prefix "$prefix" >/dev/null
fi
id=org.timewalkstudio.Timewalk
for file in bin/timewalk share/timewalk/content/scenes/index.json share/applications/$id.desktop \
  share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [ -e "$prefix/$file" ] || fail "$prefix/$file is missing"
done
for size in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -s "$icon" ] || fail "$icon is missing"
done
if find "$prefix/share/timewalk/content" -name '*.md' | grep -q .; then
  fail "the authors' notes were installed with the content"
fi
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null

content=$("$prefix/bin/timewalk" --version | sed -n 's/^content: //p')
[ "$content" = "$(cd "$prefix/share/timewalk/content" && pwd -P)" ] ||
  fail "the installed game plays the content in $content, not its own"
printf 'wait-until scene 1 timeout 60\nexpect scene 1\nscreenshot %s\n' "$work/title.png" >"$work/title.tws"
cd "$work"
"$prefix/bin/timewalk" --headless --data-dir "$work/data" --script "$work/title.tws"
[ -s "$work/title.png" ] || fail "no picture of the title screen"
echo "smoke: the installed game reached the title screen"
