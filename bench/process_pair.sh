#!/usr/bin/env bash
# Two builds of ecofee-script side by side on the full enterprise, with the baseline, in a
# tmpfs folder: ROUNDS rounds of RUNS runs of the three (5 warm-up runs), the order of the
# three turned round from one round to the next, since on a shared machine the load moves
# between one command's runs and the next's. Each ratio is taken within a round, of the
# medians; the figures are the medians of the rounds' ratios. Prints one line per round,
# then the figures and the load average before and after.
#   bench/process_pair.sh BUILD_DIR_A BUILD_DIR_B [ROUNDS [RUNS]]
# BUILD_DIR is a build folder holding tools/ecofee-script, bench/ecofee-baseline and data/.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=bench/rounds.sh
source "$here/rounds.sh"
a=$(cd "$1" && pwd)
b=$(cd "$2" && pwd)
rounds=${3:-10}
runs=${4:-20}
shm=/dev/shm
[ -d "$shm" ] || shm=${TMPDIR:-/tmp}
work=$(mktemp -d "$shm/ecofee-pair.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/program" "$work/baseline"
cp "$a/data/cena.dat" "$a/data/rasch.dat" "$here/full_enterprise.script" "$work/program/"
cd "$work/program"
"$a/tools/ecofee-script" --program-folder . full_enterprise.script >/dev/null
sizes=()
for page in "${report_pages[@]}"; do
  sizes+=("$(stat -c %s "$page")")
done
names=(a b baseline)
cmds=("'$a/tools/ecofee-script' --program-folder . full_enterprise.script"
  "'$b/tools/ecofee-script' --program-folder . full_enterprise.script"
  "'$a/bench/ecofee-baseline' ../baseline ${sizes[*]}")
echo "load average before: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "round a_ms b_ms baseline_ms a/baseline b/baseline b/a"
for ((r = 0; r < rounds; ++r)); do
  rotated_args "$r"
  hyperfine -N --style none --warmup 5 --runs "$runs" --export-csv "$work/round.csv" \
    "${args[@]}" >/dev/null 2>&1
  # command,mean,stddev,median,user,system,min,max
  awk -F, -v r="$r" 'NR > 1 { m[$1] = $4 * 1000 } END {
    printf "%d %.3f %.3f %.3f %.3f %.3f %.3f\n", r, m["a"], m["b"], m["baseline"],
      m["a"] / m["baseline"], m["b"] / m["baseline"], m["b"] / m["a"]
  }' "$work/round.csv"
done | tee "$work/rounds.txt"
echo "load average after: $(cut -d' ' -f1-3 /proc/loadavg)"
awk '
  function median(v, n,   i, j, t) {
    for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) {
      t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
    }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  }
  { ++n; x[n] = $5; y[n] = $6; z[n] = $7 }
  END {
    printf "medians of %d rounds: a/baseline %.3f, b/baseline %.3f, b/a %.3f\n", n,
      median(x, n), median(y, n), median(z, n)
  }' "$work/rounds.txt"
