#!/usr/bin/env bash
# Writes rasch.dat, the template of the summary page "Расчет платы.html": Windows-1251,
# CR LF. The program copies the template line by line and writes the 24 sums of the
# reports in place of the lines 903 to 1127 listed below, so those lines must never
# move: change this script, never the template by hand, and run it again:
#   data/make-rasch.sh            (writes data/rasch.dat)
set -euo pipefail
out=${1:-"$(dirname "$0")/rasch.dat"}

# The text that stands on a value line in the template itself.
placeholder='&mdash;'
lines=()
emit() { lines+=("$@"); }

# value LINE LABEL [CLASS]: the row that names the value, then the value on line LINE.
value() {
  local target=$1 label=$2 class=${3:-}
  if ((${#lines[@]} + 2 > target)); then
    echo "make-rasch: no room before line $target" >&2
    exit 1
  fi
  while ((${#lines[@]} < target - 2)); do lines+=(""); done
  lines+=("<tr${class:+ class=$class}><th>$label<td class=v>")
  lines+=("$placeholder")
}

# section TITLE: a report's heading and the opening of its table.
open_table=0
section() {
  ((open_table)) && emit "</table>"
  emit "<h2>$1</h2>" "<table>"
  open_table=1
}

emit "<html><head>"
emit "<meta charset=windows-1251>"
emit "<title>Расчет платы за загрязнение окружающей природной среды</title>"
emit "<style type=\"text/css\">"
emit "body {background: #99CCFF; color: #000000; font-family: sans-serif; font-size: 12pt;}"
emit "h1 {font-size: 18pt; text-align: center;}"
emit "h2 {font-size: 14pt; margin: 18pt 0 6pt 0;}"
emit "table {border-collapse: collapse; width: 48em;}"
emit "th, td {border: 1px solid #336; padding: 3pt 8pt;}"
emit "th {text-align: left; font-weight: normal;}"
emit "td.v {text-align: right; white-space: nowrap; width: 12em;}"
emit "tr.total th, tr.total td {font-weight: bold;}"
emit "tr.grand th, tr.grand td {font-size: 16pt; font-weight: bold; background: #FFFFCC;}"
emit "</style></head>"
emit "<body>"
emit "<!-- Шаблон итоговой страницы. Программа заменяет строки 903-1127 с суммами отчетов;"
emit "     номера этих строк постоянны: шаблон пишет скрипт data/make-rasch.sh. -->"
emit "<h1>Расчет платы за загрязнение окружающей природной среды</h1>"
emit "<p>Суммы взяты из пяти отчетов, записанных в ту же папку, в рублях."

section "Выбросы в атмосферный воздух от стационарных источников"
value 903 "За предельно допустимые выбросы (в пределах нормативов)"
value 911 "За временно согласованные выбросы (в пределах лимита)"
value 919 "За сверхлимитные выбросы"
value 928 "Всего за выбросы от стационарных источников" total

section "Выбросы от передвижных источников"
value 943 "За допустимые выбросы (контроль есть)"
value 951 "За превышение допустимых выбросов (контроля нет)"
value 959 "Сверхлимит (для передвижных источников не начисляется)"
value 968 "Всего за выбросы от передвижных источников" total

section "Сбросы загрязняющих веществ в водные объекты"
value 982 "За предельно допустимые сбросы (в пределах нормативов)"
value 990 "За временно согласованные сбросы (в пределах лимита)"
value 998 "За сверхлимитные сбросы"
value 1007 "Всего за сбросы в водные объекты" total

section "Неорганизованный сброс"
value 1021 "За предельно допустимые сбросы (в пределах нормативов)"
value 1029 "За временно согласованные сбросы (в пределах лимита)"
value 1037 "За сверхлимитные сбросы"
value 1046 "Всего за неорганизованный сброс" total

section "Размещение отходов"
value 1061 "В пределах установленных лимитов размещения"
value 1070 "В пределах лимита (для отходов не начисляется)"
value 1079 "За сверхлимитное размещение"
value 1088 "Всего за размещение отходов" total

section "Все отчеты"
value 1102 "В пределах нормативов и лимитов размещения, за допустимые выбросы"
value 1110 "В пределах лимита, за превышение допустимых выбросов"
value 1118 "Сверхлимит"
value 1127 "ИТОГО плата за загрязнение окружающей природной среды" grand
emit "</table>"
emit "</body></html>"

printf '%s\r\n' "${lines[@]}" | iconv -f UTF-8 -t WINDOWS-1251 >"$out.tmp"
mv "$out.tmp" "$out"
