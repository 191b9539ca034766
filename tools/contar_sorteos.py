#!/usr/bin/env python3
"""Independent count of the draws in real draw-history files, for checking orbimalla-cli history.

Shares no code with the program: each known layout is read with Python's csv/json modules and
its own column positions. A draw counts when its five numbers are distinct in 1..50 and its two
stars distinct in the star pool of the game on its date (9 before 2011-05-10, 11 before
2016-09-27, 12 since). Prints: file, draws, refused rows, first and last date, and the counts of
each star over all draws (to compare with the program's frequencies).
Usage: contar_sorteos.py LAYOUT FILE   (LAYOUT: fdj, uk, crosellim_txt, plain_dmy, plain_nodate,
        locluis, mersey, json_main_bonus, corwin_merged)
"""
import csv
import datetime
import io
import json
import sys
import zipfile

MESES = {m: i + 1 for i, m in enumerate(
    ["jan", "feb", "mar", "apr", "may", "jun", "jul", "aug", "sep", "oct", "nov", "dec"])}


def pool(fecha):
    if fecha is None:
        return 11
    if fecha < datetime.date(2011, 5, 10):
        return 9
    if fecha < datetime.date(2016, 9, 27):
        return 11
    return 12


def valido(n, e, fecha):
    try:
        n = [int(x) for x in n]
        e = [int(x) for x in e]
    except (ValueError, TypeError):
        return False
    return (len(set(n)) == 5 and all(1 <= x <= 50 for x in n) and len(set(e)) == 2
            and all(1 <= x <= pool(fecha) for x in e))


def texto(ruta):
    datos = open(ruta, "rb").read()
    if datos[:2] == b"PK":
        z = zipfile.ZipFile(io.BytesIO(datos))
        datos = z.read(z.namelist()[0])
    try:
        return datos.decode("utf-8-sig")
    except UnicodeDecodeError:
        return datos.decode("cp1252")


def fdj_fecha(s):
    s = s.strip()
    if len(s) == 8 and s.isdigit():
        return datetime.date(int(s[:4]), int(s[4:6]), int(s[6:]))
    d, m, a = s.split("/")
    a = int(a)
    return datetime.date(a + 2000 if a < 100 else a, int(m), int(d))


def filas(layout, ruta):
    t = texto(ruta)
    if layout == "fdj":
        r = csv.DictReader(io.StringIO(t), delimiter=";")
        for f in r:
            yield fdj_fecha(f["date_de_tirage"]), [f["boule_%d" % i] for i in range(1, 6)], [
                f["etoile_1"], f["etoile_2"]]
    elif layout == "uk":
        for f in csv.DictReader(io.StringIO(t)):
            d = datetime.datetime.strptime(f["DrawDate"], "%d-%b-%Y").date()
            yield d, [f["Ball %d" % i] for i in range(1, 6)], [f["Lucky Star 1"], f["Lucky Star 2"]]
    elif layout == "crosellim_txt":
        for linea in t.splitlines():
            p = linea.split()
            if not p or not p[0][0].isdigit():
                continue
            if len(p) == 8:
                yield datetime.date.fromisoformat(p[0]), p[1:6], p[6:8]
    elif layout in ("plain_dmy", "plain_nodate"):
        for p in csv.reader(io.StringIO(t)):
            if layout == "plain_dmy":
                d = datetime.datetime.strptime(p[0], "%d/%m/%Y").date()
                yield d, p[1:6], p[6:8]
            else:
                yield None, p[0:5], p[5:7]
    elif layout == "corwin_merged":
        for f in csv.DictReader(io.StringIO(t)):
            d = datetime.datetime.strptime(f["date_de_tirage"], "%d/%m/%Y").date()
            yield d, [f["boule_%d" % i] for i in range(1, 6)], [f["etoile_1"], f["etoile_2"]]
    elif layout == "locluis":
        for f in csv.DictReader(io.StringIO(t)):
            d = datetime.date(int(f["year"]), MESES[f["month"][:3].lower()], int(f["day"]))
            yield d, [f["n%d" % i] for i in range(1, 6)], [f["s1"], f["s2"]]
    elif layout == "mersey":
        for linea in t.splitlines():
            p = [x.strip() for x in linea.split(",")]
            if len(p) >= 12 and p[0].isdigit():
                d = datetime.date(int(p[4]), MESES[p[3][:3].lower()], int(p[2]))
                yield d, p[5:10], p[10:12]
    elif layout == "json_main_bonus":
        for o in json.loads(t):
            yield datetime.date.fromisoformat(o["date"]), o["main"], o["bonus"]
    else:
        raise SystemExit("unknown layout " + layout)


def main():
    layout, ruta = sys.argv[1], sys.argv[2]
    buenos = malos = 0
    fechas = []
    estrellas = [0] * 13
    for fecha, n, e in filas(layout, ruta):
        if valido(n, e, fecha):
            buenos += 1
            if fecha:
                fechas.append(fecha)
            for x in e:
                estrellas[int(x)] += 1
        else:
            malos += 1
    print(json.dumps({"file": ruta, "draws": buenos, "refused": malos,
                      "first": str(min(fechas)) if fechas else None,
                      "last": str(max(fechas)) if fechas else None, "stars": estrellas[1:]}))


main()
