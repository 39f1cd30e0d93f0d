"""Prints every cell of a workbook as an independent reader sees it, one line each.

Lines, fields separated by tabs, texts with their line breaks written as \\n:
  sheet NAME FREEZE          a sheet in order, and the top left cell of its unfrozen part
  cell NAME ROW COL n VALUE FORMAT    a number (rows and columns from 0)
  cell NAME ROW COL s TEXT            a text
  merged NAME RANGE                   a merged range, such as A2:A3
  width NAME COL WIDTH                a column's width in characters
  print NAME ORIENTATION PAPER FIT_WIDE FIT_TALL TITLES AREA
                                      how the sheet prints: fitted to pages wide and tall
                                      (when fitting is on, else "-"), the rows repeated
                                      and the print area
  header NAME LEFT CENTER RIGHT       the page header's parts ("-" where empty)
  footer NAME LEFT CENTER RIGHT       the page footer's parts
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
        setup = sheet.page_setup
        fitted = sheet.sheet_properties.pageSetUpPr is not None and sheet.sheet_properties.pageSetUpPr.fitToPage
        # The file leaves out a fit of 1, the format's default.
        wide = 1 if setup.fitToWidth is None else setup.fitToWidth
        tall = 1 if setup.fitToHeight is None else setup.fitToHeight
        fit = f"{wide}\t{tall}" if fitted else "-\t-"
        area = sheet.print_area
        area = ",".join(area) if isinstance(area, (list, tuple)) else (area or "-")
        out.write(f"print\t{sheet.title}\t{setup.orientation}\t{setup.paperSize}\t{fit}"
                  f"\t{sheet.print_title_rows or '-'}\t{area}\n")
        for kind, part in (("header", sheet.oddHeader), ("footer", sheet.oddFooter)):
            texts = [text(p.text) if p.text else "-" for p in (part.left, part.center, part.right)]
            out.write(f"{kind}\t{sheet.title}\t" + "\t".join(texts) + "\n")
        for letter, dimension in sorted(sheet.column_dimensions.items()):
            if dimension.width:
                first = column_index_from_string(letter) - 1
                out.write(f"width\t{sheet.title}\t{first}\t{dimension.width}\n")


if __name__ == "__main__":
    main(sys.argv[1])
