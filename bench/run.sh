#!/usr/bin/env bash
# Builds the benchmarks (preset "bench") and runs them all: the in-process cycle and the
# repeated "Добавить" (Google Benchmark), the same through the Qt view offscreen, the
# whole process against the baseline (hyperfine and callgrind), and the desktop
# program's first window under Xvfb against a bare Qt main window. The results go to
# build/bench/results; a summary is printed at the end. Not a test: nothing here fails
# on a slow figure.
#   bench/run.sh            everything
#   bench/run.sh --quick    shorter runs, for trying the script out
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
# shellcheck source=bench/rounds.sh
source "$root/bench/rounds.sh"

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
  ecofee-baseline ecofee ecofee-bare-window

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
sizes=()
for page in "${report_pages[@]}"; do sizes+=("$(stat -c %s "$page")"); done
echo "page sizes (bytes): ${sizes[*]}" | tee "$results/pages.txt"

# The same program given an empty script: its start and end alone, the windows created.
: >start_only.script
script_cmd="'$build/tools/ecofee-script' --program-folder . full_enterprise.script"
start_cmd="'$build/tools/ecofee-script' --program-folder . start_only.script"
baseline_cmd="'$build/bench/ecofee-baseline' ../baseline ${sizes[*]}"
names=(ecofee-script start-only baseline)
cmds=("$script_cmd" "$start_cmd" "$baseline_cmd")
rounds=10 runs=20
[ $quick -eq 1 ] && rounds=3 runs=10
mkdir -p "$results/process"
: >"$results/process.txt"
for ((r = 0; r < rounds; ++r)); do
  rotated_args "$r"
  hyperfine -N --style basic --warmup 5 --runs "$runs" \
    --export-csv "$results/process/round-$r.csv" "${args[@]}" >>"$results/process.txt"
done
# One line per command and round: command,round,mean,median,user,system (seconds).
{
  echo "command,round,mean,median,user,system"
  for ((r = 0; r < rounds; ++r)); do
    awk -F, -v r="$r" 'NR > 1 { print $1 "," r "," $2 "," $4 "," $5 "," $6 }' \
      "$results/process/round-$r.csv"
  done
} >"$results/process.csv"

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
start_run=("$build/tools/ecofee-script" --program-folder . start_only.script)
baseline_run=("$build/bench/ecofee-baseline" ../baseline "${sizes[@]}")
script_ir=$(count "${script_run[@]}")
start_ir=$(count "${start_run[@]}")
baseline_ir=$(count "${baseline_run[@]}")
start_main=$(count main "${start_run[@]}")
baseline_main=$(count main "${baseline_run[@]}")
script_main=$(count main "${script_run[@]}")
# The profile of the full run inside main, kept with its costliest functions.
cp "$work/callgrind.out" "$results/callgrind.main.out"
callgrind_annotate --inclusive=yes "$results/callgrind.main.out" >"$results/callgrind_inclusive.txt"
callgrind_annotate "$results/callgrind.main.out" >"$results/callgrind_self.txt"
{
  echo "callgrind instructions, whole process: ecofee-script $script_ir, start-only $start_ir," \
    "baseline $baseline_ir"
  echo "callgrind instructions, inside main: ecofee-script $script_main, start-only $start_main," \
    "baseline $baseline_main"
  awk -v s="$script_ir" -v b="$baseline_ir" 'BEGIN { printf "instruction ratio: %.2f\n", s / b }'
} | tee "$results/callgrind.txt"
cd "$root"

echo "== the desktop program's main window under Xvfb, against a bare Qt main window"
rounds=8 starts=10
[ $quick -eq 1 ] && rounds=2 starts=5
xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/window_pair.sh" \
  "$build/src/gui/ecofee" "$build/bench/ecofee-bare-window" "$rounds" "$starts" >"$results/window.txt"
tail -1 "$results/window.txt" >"$results/window_summary.txt"
# The same in instructions, up to the first turn of each program's event loop.
{
  e=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/window_callgrind.sh" \
    "$build/src/gui/ecofee" "$results/callgrind.window.out")
  b=$(xvfb-run -a -s "-screen 0 1280x1024x24" "$root/bench/window_callgrind.sh" \
    "$build/bench/ecofee-bare-window" "$results/callgrind.bare_window.out")
  awk -v e="$e" -v b="$b" 'BEGIN { printf "first window in instructions to the event loop: " \
    "ecofee %d, bare %d, ratio %.2f\n", e, b, e / b }'
} >>"$results/window_summary.txt"

echo "== summary"
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)" | tee -a "$results/machine.txt"
grep -E '^(CalculationRun|PaymentActivation|RunAndActivation|SixPages|PaymentCycle)/repeats:5/real_time_median' \
  "$results/inprocess.txt" || true
awk -F, 'function median(v, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) {
      t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
    }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  NR > 1 { mean[$1, $2] = $3; med[$1, $2] = $4; sum[$1] += $3; if ($2 + 1 > n) n = $2 + 1 }
  END {
    for (r = 0; r < n; ++r) {
      s[r + 1] = mean["ecofee-script", r] / mean["baseline", r]
      o[r + 1] = mean["start-only", r] / mean["baseline", r]
      sm[r + 1] = med["ecofee-script", r] / med["baseline", r]
    }
    printf "whole process (hyperfine, %d rounds): ecofee-script mean %.2f ms, start-only %.2f ms, " \
      "baseline %.2f ms\n", n, sum["ecofee-script"] / n * 1000, sum["start-only"] / n * 1000,
      sum["baseline"] / n * 1000
    lo = 1e9; hi = 0
    for (r = 1; r <= n; ++r) { if (s[r] < lo) lo = s[r]; if (s[r] > hi) hi = s[r] }
    printf "ratio to the baseline, median of the rounds: ecofee-script %.2f of means " \
      "(%.2f to %.2f), %.2f of medians; start-only %.2f of means\n",
      median(s, n), lo, hi, median(sm, n), median(o, n)
  }' "$results/process.csv" | tee "$results/process_summary.txt"
cat "$results/callgrind.txt" "$results/window_summary.txt"
echo "results in build/bench/results"
