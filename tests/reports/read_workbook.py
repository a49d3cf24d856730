#!/usr/bin/python3
"""Reads the first sheet of an .xlsx (openpyxl) or .xls (xlrd) workbook and
prints it as JSON: {"rows": n, "columns": m, "cells": [[[type, value, format], ...], ...]}.
Types: "s" text, "n" number, "b" boolean, "d" date (value in ISO form), null for
an empty cell.  With --last only the last row goes into "cells"."""
import json
import sys


def xlsx(path):
    import datetime
    import openpyxl
    ws = openpyxl.load_workbook(path).worksheets[0]
    rows = []
    for row in ws.iter_rows():
        out = []
        for cell in row:
            v = cell.value
            if v is None:
                out.append(None)
            elif isinstance(v, bool):
                out.append(["b", v, cell.number_format])
            elif isinstance(v, (int, float)):
                out.append(["n", float(v), cell.number_format])
            elif isinstance(v, datetime.datetime):
                out.append(["d", v.isoformat(), cell.number_format])
            else:
                out.append(["s", str(v), cell.number_format])
        rows.append(out)
    return ws.max_row, ws.max_column, rows


def xls(path):
    import xlrd
    book = xlrd.open_workbook(path, formatting_info=True)
    sh = book.sheet_by_index(0)
    rows = []
    for r in range(sh.nrows):
        out = []
        for c in range(sh.ncols):
            cell = sh.cell(r, c)
            fmt = book.format_map[book.xf_list[cell.xf_index].format_key].format_str
            if cell.ctype in (xlrd.XL_CELL_EMPTY, xlrd.XL_CELL_BLANK):
                out.append(None)
            elif cell.ctype == xlrd.XL_CELL_TEXT:
                out.append(["s", cell.value, fmt])
            elif cell.ctype == xlrd.XL_CELL_NUMBER:
                out.append(["n", float(cell.value), fmt])
            elif cell.ctype == xlrd.XL_CELL_DATE:
                out.append(["d", xlrd.xldate.xldate_as_datetime(cell.value, book.datemode).isoformat(), fmt])
            elif cell.ctype == xlrd.XL_CELL_BOOLEAN:
                out.append(["b", bool(cell.value), fmt])
            else:
                out.append(["e", cell.value, fmt])
        rows.append(out)
    return sh.nrows, sh.ncols, rows


def main():
    path = sys.argv[1]
    n, m, rows = xlsx(path) if path.lower().endswith(".xlsx") else xls(path)
    if "--last" in sys.argv:
        rows = rows[-1:]
    json.dump({"rows": n, "columns": m, "cells": rows}, sys.stdout, ensure_ascii=False)


main()
