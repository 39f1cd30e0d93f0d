#!/usr/bin/env bash
# Builds the benchmarks (preset "bench") and runs them all: the in-process cycle and the
# repeated "Добавить" (Google Benchmark), the same through the Qt view offscreen, the
# whole process against the baseline (hyperfine and callgrind), and the desktop
# program's first window under Xvfb. The results go to build/bench/results; a summary
# is printed at the end. Not a test: nothing here fails on a slow figure.
#   bench/run.sh            everything
#   bench/run.sh --quick    shorter runs, for trying the script out
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

quick=0
[ "${1:-}" = "--quick" ] && quick=1

# Tools of the benchmarks only, installed here where missing (not by scripts/setup.sh).
need=()
for tool in hyperfine:hyperfine valgrind:valgrind xwininfo:x11-utils xvfb-run:xvfb; do
  command -v "${tool%%:*}" >/dev/null || need+=("${tool#*:}")
done
if [ ${#need[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -ne 0 ] && as_root=(sudo)
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends \
    "${need[@]}"
fi

cmake --preset bench >/dev/null
cmake --build --preset bench -j2 --target ecofee_bench ecofee_bench_view ecofee-script \
  ecofee-baseline ecofee-script-buffered ecofee

build=$root/build/bench
results=$build/results
mkdir -p "$results"
shm=/dev/shm
[ -d "$shm" ] || shm=${TMPDIR:-/tmp}
work=$(mktemp -d "$shm/ecofee-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT

{
  echo "date: $(date -u '+%Y-%m-%d %H:%M UTC')"
  echo "cpu: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) logical CPUs visible"
  echo "os: $(. /etc/os-release && echo "$PRETTY_NAME"), kernel $(uname -r)"
  echo "compiler: $(c++ --version | head -1)"
  echo "sources: $(git describe --always --dirty 2>/dev/null || echo unknown)"
  echo "load average at start: $(cut -d' ' -f1-3 /proc/loadavg)"
} | tee "$results/machine.txt"

min_time=()
[ $quick -eq 1 ] && min_time=(--benchmark_min_time=0.05)

echo "== in process, control layer"
"$build/bench/ecofee_bench" "${min_time[@]}" --benchmark_out="$results/inprocess.json" \
  --benchmark_out_format=json | tee "$results/inprocess.txt"

echo "== \"Добавить\" through the Qt view (offscreen)"
view_filter=()
[ $quick -eq 1 ] && view_filter=(--benchmark_filter='/(1250|2500)')
QT_QPA_PLATFORM=offscreen "$build/bench/ecofee_bench_view" "${view_filter[@]}" \
  --benchmark_out="$results/view.json" --benchmark_out_format=json 2> >(grep -v 'support raise' >&2) |
  tee "$results/view.txt"

echo "== whole process: ecofee-script on the full enterprise against the baseline"
mkdir -p "$work/program" "$work/baseline"
cp "$build/data/cena.dat" "$build/data/rasch.dat" "$work/program/"
cp "$root/bench/full_enterprise.script" "$work/program/"
cd "$work/program"
"$build/tools/ecofee-script" --program-folder . full_enterprise.script >"$results/full_enterprise.out"
pages=("расчет - атмосфера.html" "расчет - вода.html" "расчет - неорганизованный сброс.html"
  "расчет - отходы.html" "расчет - передвижные источники.html" "Расчет платы.html")
sizes=()
for page in "${pages[@]}"; do sizes+=("$(stat -c %s "$page")"); done
echo "page sizes (bytes): ${sizes[*]}" | tee "$results/pages.txt"

script_cmd="'$build/tools/ecofee-script' --program-folder . full_enterprise.script"
baseline_cmd="'$build/bench/ecofee-baseline' ../baseline ${sizes[*]}"
buffered_cmd="'$build/bench/ecofee-script-buffered' . full_enterprise.script"
runs=200
[ $quick -eq 1 ] && runs=20
hyperfine -N --warmup 10 --runs "$runs" --export-csv "$results/process.csv" \
  --export-markdown "$results/process.md" -n ecofee-script "$script_cmd" \
  -n baseline "$baseline_cmd" -n buffered-pages "$buffered_cmd" | tee "$results/process.txt"

count() {  # instructions of one run under callgrind; with "main": inside main only
  local only=()
  if [ "$1" = main ]; then
    only=(--collect-atstart=no --toggle-collect=main)
    shift
  fi
  valgrind --tool=callgrind "${only[@]}" --callgrind-out-file="$work/callgrind.out" \
    --log-file="$work/vg.log" "$@" >/dev/null
  sed -n 's/.*Collected : *//p' "$work/vg.log"
}
script_run=("$build/tools/ecofee-script" --program-folder . full_enterprise.script)
baseline_run=("$build/bench/ecofee-baseline" ../baseline "${sizes[@]}")
script_ir=$(count "${script_run[@]}")
baseline_ir=$(count "${baseline_run[@]}")
script_main=$(count main "${script_run[@]}")
baseline_main=$(count main "${baseline_run[@]}")
{
  echo "callgrind instructions, whole process: ecofee-script $script_ir, baseline $baseline_ir"
  echo "callgrind instructions, inside main: ecofee-script $script_main, baseline $baseline_main"
  awk -v s="$script_ir" -v b="$baseline_ir" 'BEGIN { printf "instruction ratio: %.2f\n", s / b }'
} | tee "$results/callgrind.txt"
cd "$root"

echo "== the desktop program's main window under Xvfb"
starts=20
[ $quick -eq 1 ] && starts=5
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/window_shown.sh" \
  "$build/src/gui/ecofee" "$starts" >"$results/window.txt"
sort -n "$results/window.txt" | awk '{ v[NR] = $1 } END {
  printf "main window shown after (ms): median %d, min %d, max %d of %d starts\n",
    v[int((NR + 1) / 2)], v[1], v[NR], NR }' | tee "$results/window_summary.txt"

echo "== summary"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$results/machine.txt"
grep -E '^(CalculationRun|PaymentActivation|RunAndActivation|SixPages|PaymentCycle)[A-Za-z]*/repeats:5/real_time_median' \
  "$results/inprocess.txt" || true
awk -F, '$1 == "ecofee-script" { s = $2; sm = $4 } $1 == "baseline" { b = $2; bm = $4 }
  $1 == "buffered-pages" { f = $2; fm = $4 }
  END { printf "whole process (hyperfine): ecofee-script mean %.2f ms, median %.2f ms; " \
    "baseline mean %.2f ms, median %.2f ms; ratio of means %.2f, of medians %.2f\n",
    s * 1000, sm * 1000, b * 1000, bm * 1000, s / b, sm / bm
    printf "with the pages buffered (what-if): mean %.2f ms, median %.2f ms; " \
    "ratio of means %.2f, of medians %.2f\n", f * 1000, fm * 1000, f / b, fm / bm }' \
  "$results/process.csv"
cat "$results/callgrind.txt" "$results/window_summary.txt"
echo "results in build/bench/results"
