"""Prints every cell of a workbook as an independent reader sees it, one line each.

Lines, fields separated by tabs, texts with their line breaks written as \\n:
  sheet NAME FREEZE          a sheet in order, and the top left cell of its unfrozen part
  cell NAME ROW COL n VALUE FORMAT    a number (rows and columns from 0)
  cell NAME ROW COL s TEXT            a text
  merged NAME RANGE                   a merged range, such as A2:A3
  width NAME COL WIDTH                a column's width in characters
"""
import sys

import openpyxl
from openpyxl.utils import column_index_from_string


def text(value):
    return str(value).replace("\\", "\\\\").replace("\n", "\\n")


def main(path):
    book = openpyxl.load_workbook(path)
    out = sys.stdout
    for sheet in book.worksheets:
        out.write(f"sheet\t{sheet.title}\t{sheet.freeze_panes or '-'}\n")
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is None:
                    continue
                where = f"{sheet.title}\t{cell.row - 1}\t{cell.column - 1}"
                if isinstance(cell.value, (int, float)):
                    out.write(f"cell\t{where}\tn\t{float(cell.value)!r}\t{cell.number_format}\n")
                else:
                    out.write(f"cell\t{where}\ts\t{text(cell.value)}\n")
        for merged in sorted(str(r) for r in sheet.merged_cells.ranges):
            out.write(f"merged\t{sheet.title}\t{merged}\n")
        for letter, dimension in sorted(sheet.column_dimensions.items()):
            if dimension.width:
                first = column_index_from_string(letter) - 1
                out.write(f"width\t{sheet.title}\t{first}\t{dimension.width}\n")


if __name__ == "__main__":
    main(sys.argv[1])
