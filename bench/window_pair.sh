#!/usr/bin/env bash
# Run under an X server (bench/run.sh uses xvfb-run): the desktop program's first window
# against the bare Qt main window (ecofee-bare-window), in ROUNDS rounds of STARTS starts
# of each, the order of the two turned round from one round to the next. On a shared
# machine the load moves between one program's starts and the other's, so the ratio is
# taken within each round (of the medians of its starts); the figure is the median of
# the rounds' ratios. Prints one line per round (round, ecofee ms, bare ms, ratio), then
# the figure.
#   bench/window_pair.sh ECOFEE BARE [ROUNDS [STARTS]]
set -euo pipefail
here=$(dirname "$0")
ecofee=$1
bare=$2
rounds=${3:-8}
starts=${4:-10}

median_of() {  # the median start of one program: PROGRAM [TITLE]
  "$here/window_shown.sh" "$1" "$starts" ${2:+"$2"} | sort -n |
    awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

rows=$(for ((r = 0; r < rounds; ++r)); do
  if ((r % 2 == 0)); then
    e=$(median_of "$ecofee")
    b=$(median_of "$bare" "Голое окно")
  else
    b=$(median_of "$bare" "Голое окно")
    e=$(median_of "$ecofee")
  fi
  awk -v r="$r" -v e="$e" -v b="$b" 'BEGIN { printf "%d %s %s %.3f\n", r, e, b, e / b }'
done)
echo "round ecofee_ms bare_ms ratio"
echo "$rows"
echo "$rows" | awk '{ v[++n] = $4; e += $2; b += $3 } END {
  for (i = 2; i <= n; ++i) for (j = i; j > 1 && v[j - 1] > v[j]; --j) {
    t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
  }
  m = n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
  printf "first window against the bare one, median of %d rounds: %.2f (%.2f to %.2f); " \
    "mean of the round medians: ecofee %.1f ms, bare %.1f ms\n", n, m, v[1], v[n], e / n, b / n
}'
