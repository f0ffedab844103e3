#!/usr/bin/env python3
"""Writes reading_plan.cpp, the devotional reading plan, from the verse records.

  res/make_reading_plan.py DATA_DIR > res/reading_plan.cpp

Mornings read through the Psalms and then Proverbs, evenings through the four
Gospels, in 362 readings each, cut at chapter ends where the lengths allow. Four
days keep texts of their own: January 1, January 5 (one verse for morning and
evening), February 29 and December 31. The output is deterministic.
"""
import struct
import sys

ABBREVIATIONS = {19: "Ps", 20: "Pr", 40: "Mt", 41: "Mr", 42: "Lu", 43: "Joh",
                 6: "Jos", 22: "So", 1: "Ge", 24: "Jer", 46: "1Co"}
MONTHS = ["January", "February", "March", "April", "May", "June", "July",
          "August", "September", "October", "November", "December"]
DAYS = [31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31]
# (month, day): (morning verse, evening verse), each a reading of one verse.
OWN_TEXTS = {(1, 1): (5946, 17541), (1, 5): (3, 3), (2, 29): (19694, 28406),
             (12, 31): (26365, 19173)}


def read_records(folder):
    data = open(folder + "/_avvidx.dat", "rb").read()
    records = []
    for i in range(31102):
        book, chapter, verse = struct.unpack_from("<BBB", data, i * 7)
        records.append((book, chapter, verse))
    return records


def chapters_of(records, books):
    """[(first index, last index)] of every chapter of these books, in order."""
    spans = []
    for i, (book, chapter, _) in enumerate(records):
        if book not in books:
            continue
        if spans and records[spans[-1][0]][:2] == (book, chapter):
            spans[-1][1] = i
        else:
            spans.append([i, i])
    return spans


def split_long(spans, limit):
    """Cuts chapters longer than limit into nearly equal parts."""
    units = []
    for first, last in spans:
        length = last - first + 1
        parts = -(-length // limit)
        for p in range(parts):
            a = first + length * p // parts
            b = first + length * (p + 1) // parts - 1
            units.append([a, b])
    return units


def fit(units, records, count):
    """Joins or cuts units until there are count of them: the shortest adjacent
    pair in one book is joined, the longest unit is cut in two."""
    while len(units) > count:
        best = None
        for k in range(len(units) - 1):
            if records[units[k][0]][0] != records[units[k + 1][0]][0]:
                continue
            size = units[k + 1][1] - units[k][0]
            if best is None or size < best[0]:
                best = (size, k)
        k = best[1]
        units[k:k + 2] = [[units[k][0], units[k + 1][1]]]
    while len(units) < count:
        k = max(range(len(units)), key=lambda i: (units[i][1] - units[i][0], -i))
        a, b = units[k]
        middle = (a + b) // 2
        units[k:k + 1] = [[a, middle], [middle + 1, b]]
    return units


def name(records, first, last):
    book, chapter, verse = records[first]
    lb, lc, lv = records[last]
    text = "%s %d:%d" % (ABBREVIATIONS[book], chapter, verse)
    if last == first:
        return text
    if (lb, lc) == (book, chapter):
        return text + "-%d" % lv
    return text + " - %d:%d" % (lc, lv)


def main():
    records = read_records(sys.argv[1])
    sequence_days = 366 - len(OWN_TEXTS)
    mornings = fit(split_long(chapters_of(records, {19, 20}), 16), records, sequence_days)
    evenings = fit(split_long(chapters_of(records, {40, 41, 42, 43}), 18), records,
                   sequence_days)
    print("// The devotional reading plan (made by make_reading_plan.py): mornings")
    print("// through the Psalms and Proverbs, evenings through the Gospels, and four")
    print("// days with texts of their own. Verse indexes; the comments name them.")
    print('#include "res/reading_plan.h"')
    print()
    print("const PlannedDay ReadingPlan[PlannedDayCount] = {")
    k = 0
    for month in range(1, 13):
        for day in range(1, DAYS[month - 1] + 1):
            if (month, day) in OWN_TEXTS:
                m, e = OWN_TEXTS[(month, day)]
                morning, evening = [m, m], [e, e]
            else:
                morning, evening = mornings[k], evenings[k]
                k += 1
            print("    {%d, %d, {%d, %d}, {%d, %d}},  // %s %d: %s; %s" % (
                month, day, morning[0], morning[1], evening[0], evening[1],
                MONTHS[month - 1][:3], day, name(records, *morning), name(records, *evening)))
    print("};")


main()
