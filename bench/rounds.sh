# Sourced by the benchmark scripts that time whole processes with hyperfine.

# The pages of a payment run, whose sizes the baseline writes.
report_pages=("расчет - атмосфера.html" "расчет - вода.html"
  "расчет - неорганизованный сброс.html" "расчет - отходы.html"
  "расчет - передвижные источники.html" "Расчет платы.html")

# Sets `args` to hyperfine's arguments for round $1 of the commands `cmds`, named by
# `names`: hyperfine times one command after the other and on a shared machine the load
# moves in between, so the order is turned round from one round to the next and each
# ratio is taken within a round.
rotated_args() {
  local round=$1 count=${#cmds[@]} k i
  args=()
  for ((k = 0; k < count; ++k)); do
    i=$(((k + round) % count))
    args+=(-n "${names[$i]}" "${cmds[$i]}")
  done
}
