#!/usr/bin/env python3
"""Writes the frame-model sheets of the girder chapter: "4.4 가) 모델링",
"4.4 나) 단면제원" and "4.4 다) 하중재하" into Calcbook2.tpl, and
"4.5 뒴비틀림(WARPING TORSION)" and "4.6 2차응력" into Calcbook3.tpl.  The rows
the chapter copies, fills and deletes are laid out in each function's note.
Run from any folder; each sheet's old block is replaced in place."""
from make_girder_sheets import write_book

lines = []


def cell(ref, text):
    lines.append('cell %s "%s"' % (ref, text.replace("\\", "\\\\").replace('"', '\\"')))


def head(name, after_width=(), after_font=(), notes=()):
    """The sheet's opening lines; column widths of its own go after the
    width of every column or after the font, as the sheet keeps them; notes
    are comment lines above the widths."""
    lines.append('sheet "%s"' % name)
    lines.extend("# " + n for n in notes)
    lines.append("width * 2")
    lines.extend(after_width)
    lines.append('font * 9 "굴림체"')
    lines.extend(after_font)
    lines.append('numfmt * "###0.000"')


def girder_sheet(tu):
    """Header rows 1 to 3 and the example block 4 to 57 (83 on TU girders):
    the title row, the picture from the third row and the values in S:U
    (W:Y on TU girders) from the second (third) row on."""
    head("4.2 단면가정-거더(TU)" if tu else "4.2 단면가정-거더(일반)")
    cell("A1", "4.2 단면가정")
    cell("B2", "가) 주형 단면")
    cell("B4", "◎ 단면 -")
    labels = (["슬래브 폭 W", "슬래브 두께 Ts", "구속콘크리트 폭 b", "구속콘크리트 높이 h", "상부플랜지 폭 Bu",
               "상부플랜지 두께 tu", "복부 두께 tw", "복부 높이 Hw", "하부플랜지 폭 Bl", "하부플랜지 두께 tl",
               "매입깊이 S1", "탄성계수비 nc", "탄성계수비 n"] if tu else
              ["슬래브 폭 W", "슬래브 두께 Ts", "헌치 높이 Th", "상부플랜지 폭 Bu", "상부플랜지 두께 tu",
               "복부 두께 tw", "복부 높이 Hw", "하부플랜지 폭 Bl", "하부플랜지 두께 tl", "탄성계수비 n"])
    first, col, unit = (6, "P", "Z") if tu else (5, "L", "V")
    for i, text in enumerate(labels):
        cell("%s%d" % (col, first + i), text + " =")
        cell("%s%d" % (unit, first + i), "" if "비" in text else "mm")


def crossbeam_sheet():
    """The cross-beam example block in rows 1 to 25 (title, position in Q,
    picture at E from row 2, values W:Y in rows 2 to 7) and the vertical-
    bracing block in rows 26 to 48 (Lf and s in P:R of rows 27 and 28, the
    member lines 35 to 37, then two three-row note blocks of which one
    stays)."""
    head("4.2 단면가정-가로보")
    cell("A1", "◎ 가로보 -")
    for i, text in enumerate(["상부플랜지 폭 B1", "하부플랜지 폭 B2", "상부플랜지 두께 t1", "하부플랜지 두께 t2",
                              "복부 높이 H", "복부 두께 tw"]):
        cell("R%d" % (2 + i), text + " =")
        cell("Z%d" % (2 + i), "mm")
    cell("A26", "◎ 가로보 -")
    cell("M27", "Lf =")
    cell("S27", "mm")
    cell("M28", "s =")
    cell("S28", "mm")
    for c, text in [("B34", "구 분"), ("D34", "단 면"), ("L34", "A (mm²)"), ("O34", "rmin (mm)"), ("R34", "r (mm)")]:
        cell(c, text)
    for r, text in [(35, "상현재"), (36, "하현재"), (37, "사 재")]:
        cell("B%d" % r, text)
    cell("B45", "※ 상현재와 사재의 단면이 다르다.")
    cell("B42", "※ 상현재와 사재의 단면이 같다.")


def lateral_sheet():
    """Rows 2 to 45 are example rows, deleted when the sheet is done: the
    three note rows 3 to 5 copied for the loading every 3 m, and the
    live-load block 12 to 45 copied once: the class loads (12 to 19), the
    tank block (20 to 33) and the trailer block (34 to 45)."""
    head("4.3 작용하중의 산정(1)")
    cell("A1", "4.3 작용하중의 산정")
    cell("C3", "※ 재하방법 : 표준 점유폭 3 m 마다 연속 재하")
    cell("C4", "  차로의 중심에 DB 하중의 바퀴가 위치하도록 재하하며,")
    cell("C5", "  재하 차로수에 따라 다차로 재하계수(Sf)를 적용한다.")
    b = 12
    cell("B%d" % b, "활하중의 크기")
    for r, label, unit in [(b + 2, "전륜하중 Pf =", "kN"), (b + 3, "후륜하중 Pr =", "kN")]:
        cell("D%d" % r, label)
        cell("J%d" % r, unit)
    for r, label, unit in [(b + 5, "등분포하중 w =", "kN/m"), (b + 6, "집중하중 Pm =", "kN"), (b + 7, "집중하중 Ps =", "kN")]:
        cell("C%d" % r, label)
        cell("H%d" % r, unit)
    cell("C%d" % (b + 8), "탱크 총중량 W =")
    cell("J%d" % (b + 8), "kN")
    cell("C%d" % (b + 18), "L1 =")
    cell("J%d" % (b + 18), "B1 =")
    cell("P%d" % (b + 18), "B2 (m)")
    cell("C%d" % (b + 22), "탱크 트레일러 하중")
    cell("P%d" % (b + 28), "B2 =")
    cell("O%d" % (b + 29), "B1 =")
    cell("B%d" % (b + 31), "L =")
    cell("B%d" % (b + 33), "P =")
    cell("U%d" % (b + 33), "kN")


def girder_loads_sheet():
    """Rows 4 to 6: the weight increase in R4 ("BONUS"), the two steel
    weights in row 5, the first section line in row 6 (area G:I, unit
    weight L:N, factor S:U, the weight per metre in W:Y); rows 7 to 15 the
    restraint concrete block of TU girders: its values in row 9 (C:E, G:I,
    K:M) with the weight per metre in Q9, and its first section line in
    row 15, which repeats Q9 in L:N."""
    head("4.3 작용하중의 산정(3)")
    cell("A1", "4.3 작용하중의 산정")
    cell("B2", "1) 강재 자중")
    cell("B4", "※ 강재 자중의 증가 :")
    cell("J4", "(실제 강재중량 / 모델 강재중량 - 1) × 100 =")
    cell("U4", "%")
    cell("B5", "실제 강재중량 =")
    cell("N5", "kN,  모델 =")
    cell("R5", "kN")
    cell("E6", "A =")
    cell("J6", "m² ×")
    cell("O6", "kN/m³ ×")
    cell("V6", "=")
    cell("W6", "=G6*L6*S6")
    cell("Z6", "kN/m")
    lines.append("merge W6:Y6")
    cell("B8", "3) 구속콘크리트 자중")
    cell("B9", "h =")
    cell("F9", "b =")
    cell("J9", "γ =")
    cell("O9", "w =")
    cell("Q9", "=C9*G9*K9")
    cell("T9", "kN/m")
    lines.append("merge Q9:S9")
    cell("E15", "구속콘크리트 w =")
    cell("O15", "kN/m")


def model_sheet():
    """Title and note; the picture goes in from row 3, 34 rows high.  The
    picture writer fills the rows it is given at the heights the sheet has
    (here the standard 15 pt), so the frame model takes rows 3 to 36 and
    the note of row 38 stays clear of it."""
    head("4.4 가) 모델링")
    cell("A1", "4.4 주형의 해석")
    cell("B2", "가) 모델링 : 3차원 골조 모델 (주형 및 가로보를 보요소로 모델링)")
    cell("B38", "※ 주형은 지점부 및 가로보 위치에서 절점을 두고, 가로보는 주형 사이의 부재로 모델링한다.")


def section_sheet():
    """Header rows 1 to 3; the block 4 to 7: three value rows (steel, first
    composite, composite; the general girder renames 4 and 5 and loses 6)
    and the number row 7."""
    head("4.4 나) 단면제원")
    cell("A1", "나) 단면제원")
    cell("X2", "(단위 : mm, mm², mm⁴)")
    for rng, text in [("A3:C3", "구 분"), ("D3:G3", "단 면"), ("H3:K3", "A"), ("L3:O3", "I33"),
                      ("P3:S3", "I22"), ("T3:W3", "K"), ("X3:AA3", "비 고")]:
        lines.append("merge " + rng)
        cell(rng.split(":")[0], text)
    lines.append("border A3:AA3 all")
    lines.append("halign A3:AA3 6")
    cell("A4", "단면 - 1")
    cell("D4", "강재단면")
    cell("D5", "구속콘크리트 합성")
    cell("D6", "바닥판 합성")
    cell("D7", "절점번호")
    lines.append("border A4:AA7 all")


def load_case_sheet():
    """Rows 2 to 4 belong to the general girder (deleted on TU girders), rows
    5 to 11 to the TU girder (deleted on general girders); the case titles
    at B13, B16 and B36 are the TU girder's (the general girder writes its
    own); the settlement in L37 and one line per settlement case from 39."""
    head("4.4 다) 하중재하")
    cell("A1", "다) 하중재하")
    cell("B2", "1) CASE 1 : 합성전 고정하중")
    cell("C3", "강재 자중, 바닥판 및 가로보 자중을 강재단면에 재하")
    cell("B5", "1) CASE 1 : 합성전 고정하중 (강재단면)")
    cell("C6", "강재 자중 및 구속콘크리트 자중을 강재단면에 재하")
    cell("B8", "2) CASE 2 : 합성전 고정하중 (구속콘크리트 합성단면)")
    cell("C9", "바닥판 및 가로보 자중을 구속콘크리트 합성단면에 재하")
    cell("B13", "3) CASE 3 : 합성후 고정하중")
    cell("C14", "포장, 방호벽, 난간 등 2차 고정하중을 합성단면에 재하")
    cell("B16", "4) CASE 4 : 활하중")
    cell("C17", "표준트럭하중(DB) 및 표준차로하중(DL)의 영향선 재하, 보도하중")
    cell("B36", "5) CASE 5 : 지점침하")
    cell("D37", "지점 침하량 =")
    cell("N37", "mm")
    cell("C38", "침하 CASE")


def member_force_sheet():
    """Rows 1 to 4, copied for every girder: the load headers, the stage
    headers and two value rows (first and second end) whose totals in L
    (with the maxima) and M (with the minima) add the load columns."""
    head("4.4 라) 부재력집계", after_font=[
        "# Element and joint numbers of four digits; the forces and their totals",
        "# (kN, kN·m) in columns of their own.  A general girder loses E and F and",
        "# the writer sets the widths of the columns that move.",
        "width A:B 3", "width C:M 6.56"])
    for c, text in [("A1", "요소"), ("B1", "절점"), ("C1", "합성전 고정하중"), ("G1", "합성후"), ("H1", "활하중"),
                    ("J1", "지점침하"), ("L1", "합 계"), ("N1", "비고")]:
        cell(c, text)
    for c, text in [("C2", "강재"), ("D2", "1단계"), ("E2", "2단계"), ("F2", "3단계"), ("G2", "고정하중"),
                    ("H2", "MAX"), ("I2", "MIN"), ("J2", "MAX"), ("K2", "MIN"), ("L2", "MAX"), ("M2", "MIN")]:
        cell(c, text)
    for r in (3, 4):
        cell("L%d" % r, "=C{0}+D{0}+E{0}+F{0}+G{0}+H{0}+J{0}".format(r))
        cell("M%d" % r, "=C{0}+D{0}+E{0}+F{0}+G{0}+I{0}+K{0}".format(r))
    lines.append("border A1:N4 all")


def vehicle_force_sheet():
    """Rows 1 to 4, copied for every girder: two header rows and two value
    rows (moment and shear maxima, minima and ranges at both ends)."""
    head("4.4 마) 작용하중별 부재력집계", after_font=[
        "# Element and joint numbers; the envelopes and ranges in kN and kN·m.",
        "width A:B 3", "width C:H 6.56", "width I 3"])
    for c, text in [("A1", "요소"), ("B1", "절점"), ("C1", "휨모멘트"), ("E1", "전단력"), ("G1", "변동폭"),
                    ("I1", "비고")]:
        cell(c, text)
    for c, text in [("C2", "MAX"), ("D2", "MIN"), ("E2", "MAX"), ("F2", "MIN"), ("G2", "모멘트"), ("H2", "전단력")]:
        cell(c, text)
    lines.append("border A1:I4 all")


def force_summary_sheet():
    """Rows 1 to 3, copied for every section and component: the load
    headers, the stage headers and one value row per girder."""
    head("4.4 바) 부재력 요약", after_width=[
        "# Girder, then forces in kN and kN·m to five digits and three decimals.",
        "width A 3", "width B:H 10"])
    for c, text in [("A1", "거더"), ("B1", "합성전 고정하중"), ("F1", "합성후"), ("G1", "활하중"), ("J1", "위 치")]:
        cell(c, text)
    for c, text in [("B2", "강재"), ("C2", "1단계"), ("D2", "2단계"), ("E2", "3단계"), ("F2", "고정하중"),
                    ("G2", "MAX/MIN"), ("H1", "지점침하"), ("H2", "MAX/MIN")]:
        cell(c, text)
    lines.append("border A1:J3 all")


def reaction_sheet():
    """Rows 1 to 3 for general girders (load titles, stage titles, one
    reaction row), row 4 spare, rows 5 to 7 for TU girders; the sheet keeps
    the rows of its girder type and copies them for every support block."""
    head("4.4 사) 반 력 집 계", after_width=("landscape",),
         notes=("The reactions stand over A..AO and the bearings' capacities and verdicts",
                "beside them to AW, 698.25 pt of two-character columns: wider than a",
                "portrait A4 page prints (523 pt), the sheet prints across at full size."))
    for top, tu in ((1, False), (5, True)):
        cols = (["F", "J", "N", "R", "Z", "AD", "AH", "AL", "AP"] if tu else
                ["F", "J", "N", "R", "V", "Z", "AD", "AH", "AL", "AP", "AT", "AX"])
        cell("B%d" % top, "거더")
        cell("D%d" % top, "절점")
        cell("F%d" % top, "합성전 고정하중")
        if tu:
            for c, text in [("N", "합성후"), ("R", "활하중"), ("Z", "지점침하"), ("AH", "합 계")]:
                cell("%s%d" % (c, top), text)
            for c, text in [("F", "강재+구속"), ("J", "바닥판"), ("N", "고정하중"), ("R", "MAX"), ("V", "MIN"),
                            ("Z", "MAX"), ("AD", "MIN"), ("AH", "MAX"), ("AL", "MIN")]:
                cell("%s%d" % (c, top + 1), text)
        else:
            for c, text in [("V", "합성후"), ("Z", "활하중"), ("AH", "지점침하"), ("AP", "합 계")]:
                cell("%s%d" % (c, top), text)
            for c, text in [("F", "STEEL"), ("J", "CONCRETE"), ("N", "TU-1"), ("R", "TU-2"), ("V", "고정하중"),
                            ("Z", "MAX"), ("AD", "MIN"), ("AH", "MAX"), ("AL", "MIN"), ("AP", "MAX"), ("AT", "MIN")]:
                cell("%s%d" % (c, top + 1), text)
        lines.append("border B%d:%s%d all" % (top, "AQ" if tu else "AY", top + 2))


def warping_sheet():
    """The top block to row 28: number I4, plates E5:G8 and M5:O8, the span
    M8, the moduli V21 ("ES") and W22 ("SHEAR_ES"); the table from row 28,
    its section constants in Q to Y: Q flange Iy (upper), R (lower), S the
    warping constant times (E/G)², T:V spare, W the torsion constant K."""
    head("4.5 뒴비틀림(WARPING TORSION)")
    cell("A1", "4.5 뒴비틀림(WARPING TORSION)에 대한 검토")
    cell("B2", "뒴비틀림 계수 α = L·√(G·K / (E·Iw)) 가 가장 작은 단면에 대하여 검토한다.")
    cell("B4", "검토단면 : 단면 -")
    for r, a, b in [(5, "상부플랜지 폭", "상부플랜지 두께"), (6, "하부플랜지 폭", "하부플랜지 두께"),
                    (7, "복부 높이", "복부 두께"), (8, "플랜지 중심간 거리", "지간 길이")]:
        cell("B%d" % r, a)
        cell("H%d" % r, "mm")
        cell("J%d" % r, b)
        cell("P%d" % r, "mm")
    cell("B10", "Iw = h² · If1 · If2 / (If1 + If2),   K = Σ b·t³ / 3")
    cell("B21", "강재의 탄성계수 E =")
    cell("Y21", "MPa")
    cell("B22", "강재의 전단탄성계수 G =")
    cell("Z22", "MPa")
    cell("B26", "단면별 뒴비틀림 계수")
    for c, t in [("A27", "단면"), ("C27", "b1"), ("E27", "t1"), ("G27", "b2"), ("I27", "t2"), ("K27", "h"),
                 ("M27", "tw"), ("O27", "L"), ("Q27", "If1"), ("R27", "If2"), ("S27", "Iw(E/G)²"),
                 ("W27", "K"), ("Z27", "α")]:
        cell(c, t)
    r = 28
    cell("Q%d" % r, "=E{0}*C{0}^3/12".format(r))
    cell("R%d" % r, "=I{0}*G{0}^3/12".format(r))
    cell("S%d" % r, "=(K{0}+(E{0}+I{0})/2)^2*Q{0}*R{0}/(Q{0}+R{0})*($V$21/$W$22)^2".format(r))
    cell("W%d" % r, "=(C{0}*E{0}^3+G{0}*I{0}^3+K{0}*M{0}^3)/3".format(r))
    lines.append('numfmt Q28:W28 "0.000E+00"')
    lines.append("# The section constants run to 10^16: wide enough for their exponent form.")
    lines.extend(["width Q:R 10", "width S:Y 3.5", "merge S27:V27", "merge S28:V28", "merge W27:Y27", "merge W28:Y28"])


def secondary_sheet():
    """Title rows 1 to 11; the block 12 to 47 is moved below the girders'
    K-value tables written from row 48."""
    head("4.6 2차응력")
    cell("A1", "4.6 2차응력에 대한 영향 검토")
    cell("B2", "연속교에서 크리이프, 건조수축 및 온도차에 의하여 주형에 생기는 2차 부정정력을 영향선 모델의 K값으로 고려한다.")
    cell("B4", "K값 : 주형 단부에 단위모멘트(1N·m)를 재하할 때 각 절점에 전달되는 모멘트의 비")
    cell("B12", "▷ 2차응력의 반영")
    # The K values act in the section checks' creep, shrinkage and
    # temperature rows; this sheet shows them and where they go.
    cell("C14", "크리이프, 건조수축 및 온도차에 의한 응력 :  σ = P / A + K · M · y / I")
    cell("C15", "(P, M : 크리이프, 건조수축 또는 온도차에 의한 축력과 모멘트,  K : 그 단면 위치의 K값)")
    cell("C17", "각 단면의 K값은 단면검토(4.7)의 크리이프, 건조수축, 온도차 응력에 반영되어 조합응력으로 검토된다.")
    cell("B47", "")


def main():
    for book, makers in [("Calcbook2.tpl", [("4.2 단면가정-거더(TU)", lambda: girder_sheet(True)),
                                            ("4.2 단면가정-거더(일반)", lambda: girder_sheet(False)),
                                            ("4.2 단면가정-가로보", crossbeam_sheet),
                                            ("4.3 작용하중의 산정(1)", lateral_sheet),
                                            ("4.3 작용하중의 산정(3)", girder_loads_sheet),
                                            ("4.4 가) 모델링", model_sheet), ("4.4 나) 단면제원", section_sheet),
                                            ("4.4 다) 하중재하", load_case_sheet)]),
                         ("Calcbook3.tpl", [("4.4 라) 부재력집계", member_force_sheet),
                                            ("4.4 마) 작용하중별 부재력집계", vehicle_force_sheet),
                                            ("4.4 바) 부재력 요약", force_summary_sheet),
                                            ("4.4 사) 반 력 집 계", reaction_sheet),
                                            ("4.5 뒴비틀림(WARPING TORSION)", warping_sheet),
                                            ("4.6 2차응력", secondary_sheet)])]:
        write_book(book, makers, lines)


if __name__ == "__main__":
    main()
