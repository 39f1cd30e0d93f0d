#!/usr/bin/env bash
# Opens one page of each kind in headless Chromium and checks that the browser reads its
# Russian text right: the pages are Windows-1251 without a charset declaration (the
# summary declares it), so the browser has to detect the code page itself.
# Usage: tests/browser/check_pages.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build/data/cena.dat" "$build/data/rasch.dat" "$work/"
(cd "$work" && "$build/tools/ecofee-script" --program-folder . "$here/../scenarios/report_run.script" >/dev/null)

browser=$(command -v chromium || true)
[ -n "$browser" ] || { echo "chromium is not installed"; exit 1; }
flags=(--headless --disable-gpu --disable-quic --no-first-run --disable-background-networking
       --disable-component-update --disable-sync)
# Chromium refuses to start as root with its sandbox; users never run it so.
[ "$(id -u)" -eq 0 ] && flags+=(--no-sandbox)

declare -A titles=(
  ["Расчет платы.html"]="Расчет платы за загрязнение окружающей природной среды"
  ["расчет - атмосфера.html"]="Расчет платы за выбросы загрязняющих веществ в атмосферный воздух"
  ["расчет - вода.html"]="Расчет платы за сбросы загрязняющих веществ в водные объекты"
  ["расчет - неорганизованный сброс.html"]="Расчет платы за неорганизованный сброс"
  ["расчет - отходы.html"]="Расчет платы за размещение отходов"
  ["расчет - передвижные источники.html"]="Расчет платы от передвижных источников"
)
failed=0
for page in "${!titles[@]}"; do
  dom=$(timeout 60 "$browser" "${flags[@]}" --user-data-dir="$work/profile" --dump-dom \
    "file://$work/$page" 2>/dev/null)
  if ! grep -qF "${titles[$page]}" <<<"$dom" || grep -q $'\xEF\xBF\xBD' <<<"$dom"; then
    echo "FAILED: $page does not read as Russian text"
    failed=1
  else
    echo "ok: $page"
  fi
done
exit $failed
