"""The summary across enterprises over 50 generated documents.

Usage: summary_batch.py RUNNER DATA_FOLDER

The documents are made with a fixed seed from the groups of the scenario scripts (air,
mobile, water, waste), some with a refused line, one that cannot be opened; each row of
the summary must equal its document's own summary page, the last row the rows' sums, and
the file must not depend on -j. A fixed set of documents with a water limit below its
norm reproduces the box once told without its document.
"""
import csv
import os
import random
import shutil
import subprocess
import sys
import tempfile

import openpyxl

EPOCH = "1700000000"


def air(rng):
    return ["select ComboBox10 Воздух", "select ListBox1 Отопление", "click CheckBox6", "select ComboBox1 ВОДОГРЕЙНЫЙ",
            "select ComboBox5 УГОЛЬ", f"type Edit2 {rng.randint(10, 500)}", "add"]


def mobile(rng):
    lines = ["select ComboBox10 \"Передвижные источники\"", "click CheckBox22",
             "select ComboBox23 \"Дизельное топливо\"", f"type Edit31 {rng.randint(1, 40)}"]
    if rng.random() < 0.5:
        lines.append("click CheckBox26")
    return lines + ["add"]


def water(rng):
    return ["select ComboBox10 \"Сброс на рельеф\"", "click CheckBox23",
            f"type Edit30 {rng.randint(5, 200)}"]


def waste(rng):
    return ["select ComboBox10 Отходы", "select ListBox2 \"Отраб.люминесцентные лампы\"",
            "click CheckBox30", f"type Edit27 0,{rng.randint(1, 9)}"]


GROUPS = [air, mobile, water, waste]
# A limit of the water's first substance below its norm: "Ошибка в расчете! Вода: …".
WATER_LIMITS = ["select Form4.PageControl1 Вода", "cell Form4.StringGrid2 1 0 1",
                "cell Form4.StringGrid2 2 0 0,5"]
# A boiler's amount mistyped and added: the document's line refused, the rest computed.
BOILER = 'select Form1.ComboBox5 "УГОЛЬ"\n'
REFUSED = "type Form1.Edit2 9O0\npopup Form1.GroupBox2 Добавить\n"


class Batch:
    def __init__(self, runner, data):
        self.runner = os.path.abspath(runner)
        self.folder = tempfile.mkdtemp(prefix="ecofee-summary-")
        for name in ("cena.dat", "rasch.dat"):
            shutil.copy(os.path.join(data, name), self.folder)
        self.env = dict(os.environ, HOME=self.folder, SOURCE_DATE_EPOCH=EPOCH,
                        XDG_STATE_HOME=os.path.join(self.folder, "state"))
        self.failures = []

    def run(self, *args):
        return subprocess.run([self.runner, "--program-folder", ".", *args], cwd=self.folder,
                              env=self.env, capture_output=True, text=True)

    def check(self, ok, what):
        if not ok:
            self.failures.append(what)

    def make(self, name, lines, refused=False):
        script = os.path.join(self.folder, name + ".script")
        with open(script, "w", encoding="utf-8") as f:
            f.write("\n".join(lines + ["click BitBtn1", f"save {name}"]) + "\n")
        done = self.run(script)
        if done.returncode != 0:
            raise RuntimeError(f"{name} not made: {done.stderr}")
        if refused:
            path = os.path.join(self.folder, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            at = text.index(BOILER) + len(BOILER)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text[:at] + REFUSED + text[at:])
        return name

    def page(self, document):
        """The sums of the document's own summary page, in roubles: each report's three tiers
        and its total, then the grand total (the page's last, below the tiers of all)."""
        out = os.path.join(self.folder, "pages-" + document)
        os.makedirs(out, exist_ok=True)
        self.run("--reports", out, document)
        with open(os.path.join(out, "Расчет платы.html"), encoding="cp1251") as f:
            lines = f.read().split("\n")
        sums = [float(lines[i + 1].strip().replace(",", "."))
                for i, line in enumerate(lines) if line.rstrip().endswith("<td class=v>")]
        return sums[:20] + sums[-1:]

    def read_bytes(self, name):
        with open(os.path.join(self.folder, name), "rb") as f:
            return f.read()


def number(field):
    return float(field.replace(",", ".")) if field else None


def main(runner, data):
    batch = Batch(runner, data)
    rng = random.Random(32)
    documents = []
    held = []  # the documents with a refused line
    for i in range(49):
        lines = []
        for group in rng.sample(GROUPS, rng.randint(1, 3)):
            lines += group(rng)
        if "click CheckBox23" in lines and rng.random() < 0.3:
            lines += ["click BitBtn1"] + WATER_LIMITS
        refused = "click CheckBox6" in lines and i % 4 == 0
        documents.append(batch.make(f"enterprise{i:02}.ecofee", lines, refused))
        if refused:
            held.append(documents[-1])
    documents.insert(25, "missing.ecofee")

    runs = {}
    for ending in ("csv", "xlsx"):
        for jobs in ("1", "8"):
            name = f"summary-{jobs}.{ending}"
            done = batch.run("--summary", name, "-j", jobs, *documents)
            batch.check(done.returncode == 1, f"{name}: exit {done.returncode}, not 1")
            runs[(ending, jobs)] = batch.read_bytes(name)
        batch.check(runs[(ending, "1")] == runs[(ending, "8")], f"-j 1 and -j 8 differ: {ending}")
    again = batch.run("--summary", "again.xlsx", "-j", "3", *documents)
    batch.check(again.returncode == 1 and batch.read_bytes("again.xlsx") == runs[("xlsx", "1")],
                "the workbook differs from run to run")

    with open(os.path.join(batch.folder, "summary-1.csv"), encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f, delimiter=";"))
    batch.check(len(rows) == len(documents) + 2, f"{len(rows)} rows")
    header, body, sums = rows[0], rows[1:-1], rows[-1]
    batch.check(header[-1] == "Ошибка" and header[-2] == "Итого", "the header's last columns")
    shown = [[0.0] * 21 for _ in body]
    for row, document, kept in zip(body, documents, shown):
        batch.check(row[0] == document, f"row of {document} is {row[0]}")
        if document == "missing.ecofee":
            batch.check(row[-1] == "файл не найден" and not any(row[5:-1]), f"missing: {row}")
            continue
        values = [number(v) for v in row[5:-1]]
        batch.check(row[-1] == "" and None not in values, f"{document}: {row}")
        page = batch.page(document)
        batch.check(values == page, f"{document}: {values} not its summary page {page}")
        kept[:] = values
    for c in range(21):
        total = round(sum(r[c] for r in shown), 2)
        batch.check(abs(number(sums[5 + c]) - total) < 0.001, f"sum of column {5 + c}")

    sheet = openpyxl.load_workbook(os.path.join(batch.folder, "summary-1.xlsx")).worksheets[0]
    batch.check(sheet.freeze_panes == "A2", "the header frozen")
    for r, row in enumerate(rows):
        for c, field in enumerate(row):
            cell = sheet.cell(row=r + 1, column=c + 1)
            if 5 <= c < 26 and r > 0 and field:
                batch.check(cell.value == number(field) and cell.number_format == "#,##0.00",
                            f"workbook cell {r},{c}: {cell.value} for {field}")
            else:
                batch.check((cell.value or "") == field, f"workbook cell {r},{c}")

    # The statuses: 0 for sound documents, 3 when one holds a refused line.
    sound = [d for d in documents if d != "missing.ecofee" and d not in held][:3]
    batch.check(batch.run("--summary", "s.csv", *sound).returncode == 0, "exit 0")
    refused = held[:1]
    batch.check(refused and refused[0] not in sound, "no refused line among the documents")
    batch.check(batch.run("--summary", "s.csv", *sound, *refused).returncode == 3, "exit 3")
    batch.check(batch.run("--summary", "s.ods", *sound).returncode == 2, "exit 2")

    # Once told 18 times as "Ошибка в расчете!Вода: ВСС меньше ПДС" with no document.
    for i in range(3):
        name = batch.make(f"limits{i}.ecofee", water(random.Random(i)) + ["click BitBtn1"] +
                          WATER_LIMITS)
        told = batch.run("--reports", "pages-" + name, name).stderr
        # The box's substances after it: row 0 of the water grid is the one below its ПДС.
        batch.check(f"{name}: Ошибка в расчете! Вода: ВСС меньше ПДС (БПК полн.)\n" in told, told)
        batch.check(all(line.startswith(name + ":") for line in told.splitlines()), told)

    for failure in batch.failures:
        print(failure)
    if not batch.failures:
        shutil.rmtree(batch.folder)
    return 1 if batch.failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
