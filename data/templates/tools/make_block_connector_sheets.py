#!/usr/bin/env python3
"""Writes the template sheets "8.1 각형전단연결재" and "8.2 수평전단철근" of
Calcbook8.tpl (the block between the "block connector sheets" marks is
replaced in place).

The report writes only the input cells (red values); the sheets' own
labels and formulas make the checks, so an edited input in the finished
book follows.  Our design rules, all in N and mm:

8.1, per block (the general section from row 4, the support section from
row 105; the support block's rows 36 on lie one row lower):
  shear flow of each load step      q = V·1000·Q / I   (N/mm)
    before composite action: Q = Ac·yc (rows 16, 17), I the non-composite
    I (row 27), V = Sph2, Sph3, Sph4 (rows 27 to 29);
    after composite action:  Q = Ad·yd + Ac·y (rows 22, 23; 16, 21: the
                             slab and the restraint concrete above the
                             connectors, about the composite axis),
                             I = Iv (row 30),
    V = Sph5, Sph6_1 (rows 30, 31);
  force on one block connector      F = Σq · pitch (pitch in row 97);
  bearing strength of the block     Qa = 0.85·fck·H·L / 2.5, fck the
                                    restraint concrete's in MPa (row 36
                                    holds fck × 10; fck = value / 10)
                                    "O.K" when F ≤ Qa;
  cover over the block              c = (restraint concrete depth above the
                                    flange) − H, "O.K" when c ≥ 50 mm.
8.2 (the support section):
  horizontal shear flow             q = V·1000·Q / I   (N/mm), V the
                                    shear after composite action
                                    (|Sph5| + |Sph6_1|, the joint carries
                                    nothing of the earlier stages)
  shear stress on the joint         v = q / b          (MPa)
  force per anchor spacing          F = q · s          (N)
  strength of the anchor bars       Fa = 2 · Ab · 0.5·fyr (two legs at
                                    half the yield stress)
  "O.K" when F ≤ Fa.
A check whose input is missing (a second moment, the pitch, fck, H or L,
b, s, fyr or Ab not above 0) says so in words instead of showing a
division error or passing against nothing (F = 0) or failing against an
allowable of 0.

Plain Python; run from any folder."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
BOOK = os.path.join(HERE, "..", "Calcbook8.tpl")


def q(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def merge(out, rng):
    # A formula's number shows over the columns of its merged range: one
    # three-character column holds no shear flow or force.
    out.append("merge %s" % rng)


def block(out, top, late):
    """One 8.1 block: top is the block's first row (4 or 105); rows 16 to 31
    of block 0 move by top - 4, rows from 36 on by top - 4 + late."""
    o = top - 4

    def r(n):
        return n + o + (late if n >= 36 else 0)

    def cell(addr, text):
        out.append("cell %s %s" % (addr, q(text)))

    def label(row, text, col="C"):
        cell("%s%d" % (col, r(row)), text)

    label(14, "(1) 단면 상수", "B")
    label(16, "구속콘크리트 환산단면적  Ac")
    cell("W%d" % r(16), "mm²")
    label(17, "환산단면 도심거리  yc")
    cell("W%d" % r(17), "mm")
    label(19, "(2) 합성후 단면", "B")
    label(21, "구속콘크리트 도심거리 (합성후)  y")
    cell("W%d" % r(21), "mm")
    label(22, "슬래브 환산단면적  Ad")
    cell("W%d" % r(22), "mm²")
    label(23, "환산단면 도심거리  yd")
    cell("W%d" % r(23), "mm")
    label(25, "(3) 전단흐름  q = V·Q / I", "B")
    cell("M%d" % r(26), "I (mm⁴)")
    cell("S%d" % r(26), "V (kN)")
    cell("Z%d" % r(26), "Q (mm³)")
    cell("AE%d" % r(26), "q (N/mm)")
    for n, text in ((27, "합성전 1"), (28, "합성전 2"), (29, "합성전 3"), (30, "합성후 1"), (31, "합성후 2")):
        label(n, text)
        # After composite action the block connectors on the steel flange
        # carry the shear of all the concrete above them: the slab and the
        # restraint concrete, each about the composite section's axis.
        qref = "S%d*S%d" % (r(16), r(17)) if n < 30 else "S%d*S%d+S%d*S%d" % (r(22), r(23), r(16), r(21))
        iref = "M%d" % r(27) if n < 30 else "M%d" % r(30)
        cell("Z%d" % r(n), "=" + qref)
        cell("AE%d" % r(n), "=IF(%s>0,S%d*1000*Z%d/%s,\"I 없음\")" % (iref, r(n), r(n), iref))
        merge(out, "Z%d:AD%d" % (r(n), r(n)))
        merge(out, "AE%d:AH%d" % (r(n), r(n)))
    cell("C%d" % r(33), "Σq")
    every = ",".join("ISNUMBER(AE%d)" % r(n) for n in range(27, 32))
    cell("AE%d" % r(33), "=IF(AND(%s),SUM(AE%d:AE%d),\"검토 불가\")" % (every, r(27), r(31)))
    merge(out, "AE%d:AH%d" % (r(33), r(33)))
    cell("AI%d" % r(33), "N/mm")
    label(35, "(4) 재료 및 플랜지", "B")
    label(36, "구속콘크리트 fck × 10")
    # fck × 10 is no strength in kgf/cm² (that is fck × 10.2): the unit
    # cell names the MPa the value is ten times.
    cell("K%d" % r(36), "(fck : MPa)")
    label(38, "상부플랜지 폭 B / 두께 t", "C")
    label(39, "B =", "E")
    label(39, "t =", "H")
    cell("K%d" % r(39), "mm")
    label(61, "(5) 각형전단연결재", "B")
    label(63, "길이  L =", "F")
    cell("L%d" % r(63), "mm")
    label(64, "높이  H =", "I")
    cell("O%d" % r(64), "mm")
    label(71, "(6) 피복 및 포장", "B")
    label(73, "연결재 위 구속콘크리트 두께 =", "C")
    cell("N%d" % r(73), "mm")
    label(75, "헌치에서 포장면까지 높이 =", "C")
    cell("N%d" % r(75), "mm")
    label(77, "피복  c = 두께 − H =", "C")
    cell("J%d" % r(77), "=J%d-M%d" % (r(73), r(64)))
    merge(out, "J%d:M%d" % (r(77), r(77)))
    cell("N%d" % r(77), "=IF(M%d>0,IF(J%d>=50,\"O.K\",\"N.G\"),\"검토 불가\")" % (r(64), r(77)))
    label(95, "(7) 연결재 1개당 작용력", "B")
    label(97, "연결재 간격  p =", "T")
    cell("AE%d" % r(97), "mm")
    label(99, "F = Σq × p =", "C")
    cell("J%d" % r(99), "=IF(NOT(Y%d>0),\"간격 p 없음\",IF(ISNUMBER(AE%d),AE%d*Y%d,\"검토 불가\"))"
         % (r(97), r(33), r(33), r(97)))
    merge(out, "J%d:M%d" % (r(99), r(99)))
    cell("N%d" % r(99), "N")
    label(100, "Qa = 0.85·fck·H·L / 2.5 =", "C")
    cell("J%d" % r(100), "=IF(AND(I%d>0,M%d>0,J%d>0),0.85*(I%d/10)*M%d*J%d/2.5,\"fck·H·L 없음\")"
         % (r(36), r(64), r(63), r(36), r(64), r(63)))
    merge(out, "J%d:M%d" % (r(100), r(100)))
    cell("N%d" % r(100), "N")
    cell("C%d" % r(101), "판정 (F ≤ Qa)")
    cell("J%d" % r(101), "=IF(AND(ISNUMBER(J%d),ISNUMBER(J%d)),IF(J%d<=J%d,\"O.K\",\"N.G\"),\"검토 불가\")"
         % (r(99), r(100), r(99), r(100)))
    merge(out, "J%d:M%d" % (r(101), r(101)))


def sheet81():
    # Three-character columns: the labels from C run clear of the values
    # in I and J, and the sheet's A..AI (682.5 pt) print one page across at
    # full size.  At the default width they were 1680 pt, printed at a
    # third of their size.
    out = ['sheet "8.1 각형전단연결재"', 'width * 3', 'landscape', 'cell A1 "8.1 각형전단연결재"']
    block(out, 4, 0)
    out.append('cell B105 "지점부"')
    block(out, 105, 1)
    out.append('font C1:AI208 9 "굴림체" colour 1')
    return out


def sheet82():
    out = ['sheet "8.2 수평전단철근"', 'cell A1 "8.2 수평전단철근"']
    rows = [
        ("B3", "V ="), ("J3", "kN  (지점부 합성후 전단력)"),
        ("B5", "구속콘크리트와 슬래브 접합면의 수평전단"),
        ("B11", "Q ="), ("J11", "mm³"), ("B12", "I ="), ("J12", "mm⁴"),
        ("B13", "b ="), ("J13", "mm  (접합면 폭)"), ("B14", "s ="), ("J14", "mm  (앵커철근 간격)"),
        ("B16", "q = V·Q / I ="), ("E16", "=IF(H12>0,E3*1000*H11/H12,\"I 없음\")"), ("J16", "N/mm"),
        ("B17", "v = q / b ="), ("E17", "=IF(NOT(H13>0),\"b 없음\",IF(ISNUMBER(E16),E16/H13,\"검토 불가\"))"),
        ("J17", "MPa"),
        ("B18", "F = q × s ="), ("E18", "=IF(NOT(H14>0),\"s 없음\",IF(ISNUMBER(E16),E16*H14,\"검토 불가\"))"),
        ("J18", "N"),
        ("B20", "fyr ="), ("J20", "MPa"), ("B21", "Ab ="), ("J21", "mm²  (앵커철근 1개)"),
        ("B22", "Fa = 2·Ab·0.5·fyr ="), ("E22", "=IF(AND(E20>0,E21>0),2*E21*0.5*E20,\"fyr·Ab 없음\")"),
        ("J22", "N"),
        ("B23", "판정 (F ≤ Fa)"),
        ("E23", "=IF(AND(ISNUMBER(E18),ISNUMBER(E22)),IF(E18<=E22,\"O.K\",\"N.G\"),\"검토 불가\")"),
    ]
    for addr, text in rows:
        out.append("cell %s %s" % (addr, q(text)))
    out.append('font B3:J24 9 "굴림체" colour 1')
    return out


def main():
    lines = ["# block connector sheets (make_block_connector_sheets.py)"] + sheet81() + [""] + sheet82()
    lines.append("# end of block connector sheets")
    text = open(BOOK, encoding="utf-8").read()
    blockText = "\n".join(lines) + "\n"
    pat = re.compile(r"# block connector sheets \(make_block_connector_sheets\.py\)\n.*?"
                     r"# end of block connector sheets\n", re.S)
    if pat.search(text):
        text = pat.sub(lambda m: blockText, text)
    else:
        old = 'sheet "8.1 각형전단연결재"\ncell A1 "8.1 각형전단연결재"\n\nsheet "8.2 수평전단철근"\ncell A1 "8.2 수평전단철근"\n'
        assert old in text
        text = text.replace(old, blockText)
    open(BOOK, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
