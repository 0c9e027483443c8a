#!/usr/bin/env bash
# Makes the fuzz targets' seed corpora and dictionaries under OUT: OUT/corpus/<target>/ and
# OUT/dict/<target>.dict. The corpora start from the small seed set in the tree (fuzz/seeds/<target>/) and
# the authored records; unless --quick, the game itself (BUILD/upnest, headless) adds what it writes in
# play: a fresh save, the save after a recorded run, an edit and an upload, after three nights and after
# a score more, the history beside them, and the scripts that made them; and the settings file as the
# settings app writes it. The dictionaries hold the names and tokens of each input, the numbers at the
# limits of their types, and each save and history member with such a number.
# Usage: tools/fuzz-seeds.sh BUILD OUT [--quick]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "$1" && pwd)
mkdir -p "$2"
out=$(cd "$2" && pwd)
quick=${3:-}
targets=(save history apps comments console script scene products settings)

for t in "${targets[@]}"; do
  mkdir -p "$out/corpus/$t" "$out/dict"
  [ -d "$root/fuzz/seeds/$t" ] && cp "$root/fuzz/seeds/$t"/* "$out/corpus/$t/" 2>/dev/null || true
done
cp "$root"/assets/resources/Apps/*.json "$out/corpus/apps/"
cp "$root"/assets/resources/Comments.txt "$out/corpus/comments/"
# The whole catalogue as one input, its records separated by NUL bytes, and each record alone.
for f in "$root"/assets/resources/Products/*.json; do cat "$f"; printf '\0'; done > "$out/corpus/products/catalogue"
cp "$root"/assets/resources/Products/*.json "$out/corpus/products/"

# The console lines of docs/console.md, their placeholders filled in.
sed -n 's/^| `\([a-z][a-z]* [^`]*\)`.*/\1/p; s/^| `\([a-z][a-z]*\)`, `\([a-z]*\)`.*/\1\n\2/p' "$root/docs/console.md" |
  sed -e 's/\\|[a-z]*//g; s/|.*//; s/ SECONDS/ 0.5/; s/ N$/ 3/; s/ NAME TEXT/ ScreenCanvas\/ZodadivoWindow\/Content\/Pages\/UploadPage\/TitleInput 标题/' \
      -e 's/ \[NAME\]/ HUDCanvas/; s/ NAME/ ScreenCanvas\/Desktop\/Icons\/ZodadivoIcon/; s/ FILE/ dump.json/' \
      -e 's/ FINGER X Y/ 1 400 300/; s/ X Y Z/ 0 1 0/; s/ X Y/ 0.5 -0.5/' > "$out/corpus/console/docs-lines"

# Play in stages, each a run of the game on the same data folder; each stage's save is a seed.
site=ScreenCanvas/ZodadivoWindow/Content
upload=$site/Pages/UploadPage
stages=(
"quit"
"sit
tap ScreenCanvas/Desktop/Taskbar/RecordButton
wait 1
tap ScreenCanvas/Desktop/Taskbar/RecordButton
tap ScreenCanvas/Desktop/Taskbar/RecordButton
tap ScreenCanvas/Desktop/Taskbar/RecordButton"
"sit
tap ScreenCanvas/Desktop/Icons/LrIcon
tap ScreenCanvas/LrWindow/Content/ChooseFileButton
tap ScreenCanvas/LrWindow/Content/ChooseFilePanel/Box/List/Content/FileIcon
wait 40"
"sit
tap ScreenCanvas/Desktop/Icons/ZodadivoIcon
type $site/EnterNamePanel/Box/NameInput 小窝UP
tap $site/EnterNamePanel/Box/ConfirmButton
tap $site/TopBar/UploadTab
tap $upload/UploadIcon
tap $upload/ChooseVideoPanel/Box/List/Content/VideoFile
type $upload/TitleInput 第一次
tap $upload/CoverSlot
tap $upload/ChooseCoverPanel/Box/Covers/Cover3
tap $upload/UploadButton
dump dump.json"
"wait 320
sit
tap ScreenCanvas/Desktop/Icons/ZodadivoIcon
tap $site/TopBar/StatsTab
dump dump.json"
"wait 1200
save"
)
if [ "$quick" != "--quick" ]; then
  play=$(mktemp -d)
  trap 'rm -rf "$play"' EXIT
  (cd "$play" && "$build/upnest" --headless --seed 1 --data-dir "$play" --scramble on --script - <<< "quit" >/dev/null 2>&1)
  cp "$play/upnest.save" "$out/corpus/save/game-fresh-scrambled"
  rm -f "$play"/upnest.save*
  for i in "${!stages[@]}"; do
    printf '%s\n' "${stages[$i]}" > "$out/corpus/script/game-stage$i"
    (cd "$play" && ASAN_OPTIONS=detect_leaks=0 "$build/upnest" --headless --seed 1 --data-dir "$play" --scramble off \
      --script - < "$out/corpus/script/game-stage$i" >/dev/null 2>&1) || echo "fuzz-seeds: stage $i failed" >&2
    cp "$play/upnest.save" "$out/corpus/save/game-stage$i"
    cp "$play/upnest.save" "$out/corpus/scene/game-stage$i"
    [ -f "$play/upnest.save.history" ] && cp "$play/upnest.save.history" "$out/corpus/history/game-stage$i"
  done
  cat "$out"/corpus/script/game-stage* > "$out/corpus/console/game-stages"
  (cd "$play" && ASAN_OPTIONS=detect_leaks=0 "$build/upnest" --headless --seed 1 --data-dir "$play" --app Settings \
    --script - <<< "tap ScreenCanvas/SettingsWindow/Content/Volume/Slider" >/dev/null 2>&1) || echo "fuzz-seeds: settings failed" >&2
  cp "$play/settings.json" "$out/corpus/settings/game-settings"
fi

limits='0 -1 1 2147483647 -2147483648 2147483648 9223372036854775807 -9223372036854775808 3.4028235e38 1e39 -0 1e-45 1e308 0.5'
dictionary() {  # FILE...: member names, and each member with each limit
  local keys
  keys=$(cat "$@" 2>/dev/null | grep -ao '"[A-Za-z_][A-Za-z0-9_]*":' | sort -u | tr -d ':')
  for k in $keys; do
    echo "$k"
    # Followed by ", " so that one inserted before any member of an object leaves it valid JSON.
    for n in $limits; do printf '"\\"%s\\": %s, "\n' "${k//\"/}" "$n"; done
  done
  for n in $limits; do echo "\"$n\""; done
  printf '%s\n' '"true"' '"false"' '"null"' '"[]"' '"{}"' '"\\u0000"' '"\\ud800"' '"\xef\xbb\xbf"' '"\xf0\x9f\x98\x80"'
}
dictionary "$out"/corpus/save/* > "$out/dict/save.dict"
cp "$out/dict/save.dict" "$out/dict/scene.dict"
dictionary "$out"/corpus/history/* "$root/fuzz/seeds/history"/* > "$out/dict/history.dict"
dictionary "$out"/corpus/apps/* > "$out/dict/apps.dict"
{ dictionary "$out"/corpus/products/*.json; echo '"\x00"'; } > "$out/dict/products.dict"
dictionary "$out"/corpus/settings/* > "$out/dict/settings.dict"
printf '%s\n' '"\x0a"' '"\x0d\x0a"' '"\xe4\xbd\xa0"' '"\xf0\x9f\x98\x80"' '"\xff"' > "$out/dict/comments.dict"
{
  for c in wait frames tap touch key type dump tree save restart quit teleport aim joystick sit stand; do echo "\"$c \""; done
  for n in $limits nan inf 1e300 -1e300; do echo "\" $n\""; done
  cat "$out"/corpus/console/* "$out"/corpus/script/* | grep -o '[A-Za-z][A-Za-z0-9/]*' | sort -u | sed 's/.*/"&"/'
  printf '%s\n' '"\x0a"' '"#"' '"/"' '"../"' '"/tmp/"'
} | sort -u > "$out/dict/console.dict"
cp "$out/dict/console.dict" "$out/dict/script.dict"
echo "fuzz-seeds: $(find "$out/corpus" -type f | wc -l) seeds, dictionaries in $out/dict"
