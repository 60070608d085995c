#!/usr/bin/env python3
"""Writes the four TU-girder section check sheets of Calcbook4.tpl
("단면검토(정모멘트)", "단면검토(부모멘트)" and their "_풍하중" variants).

Each sheet holds one section block from row 2 (the title row the writer
fills) to the block's last row: positive 419 (wind 496), negative 373
(wind 442).  The writer puts the input values at fixed offsets from row 3
(see SectionTU.cpp); the rows between carry the compact check body:
section properties, phase stresses, stage sums and the comparisons with
the allowables, each with an "O.K"/"N.G" verdict in Z.

Negative sheets keep their written content above row 322 (wind 377) so a
block copied below the writer's final row never overlaps the previous one;
the rows that the continuous-span adaptation deletes or rewrites hold the
phase-2/phase-3 rows and the stage lists at the rows it expects.
Run from any folder; the four sheets' old lines are replaced in place."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
SHEETS = ["단면검토(정모멘트)", "단면검토(부모멘트)", "단면검토(정모멘트)_풍하중", "단면검토(부모멘트)_풍하중"]


def q(text):
    return '"%s"' % text.replace("\\", "\\\\").replace('"', '\\"')


class Sheet:
    def __init__(self, name):
        self.name = name
        # A..AA of 3.5-character columns (607.5 pt), the print area the
        # driver gives, are wider than a portrait A4 page prints (523 pt):
        # the sheet prints across at full size.  The side table from AC
        # holds working values and stays out of print.
        self.lines = ['sheet %s' % q(name), 'width * 3.5', 'landscape', 'font * 9 "굴림체"']
        self.addr = {}
        self.used = set()

    def cell(self, ref, text):
        # Two entries of one cell would leave the later one alone on the
        # sheet, with the formulas of the first pointing at it.
        assert ref not in self.used, "%s: %s written twice" % (self.name, ref)
        self.used.add(ref)
        self.lines.append("cell %s %s" % (ref, q(text)))

    def input(self, row, name, label, unit, c1="U", c2="W"):
        """Label in B:P, unit in Q:S, an empty value range c1:c2."""
        self.cell("B%d" % row, label)
        if unit:
            self.cell("Q%d" % row, unit)
        self.lines.append("merge %s%d:%s%d" % (c1, row, c2, row))
        self.lines.append("font %s%d:%s%d 9 \"굴림체\" colour 3" % (c1, row, c2, row))
        self.addr[name] = "%s%d" % (c1, row)

    def calc(self, row, name, label, formula, unit=""):
        """Label in B, formula in T (merged T:X), unit in Y."""
        self.cell("B%d" % row, label)
        self.cell("T%d" % row, "=" + formula.format(**self.addr))
        self.lines.append("merge T%d:X%d" % (row, row))
        self.lines.append('numfmt T%d "###0.000"' % row)
        if unit:
            self.cell("Y%d" % row, unit)
        self.addr[name] = "T%d" % row

    def check(self, row, label, value, allow, allow_label):
        """|value| ≤ allow with its verdict in Z.  An allowable cell that
        holds the reason it has no value (a text) fails the check."""
        v = value.format(**self.addr)
        a = allow.format(**self.addr)
        self.cell("B%d" % row, label)
        self.cell("K%d" % row, "=ABS(%s)" % v)
        self.lines.append("merge K%d:N%d" % (row, row))
        self.lines.append('numfmt K%d "###0.000"' % row)
        self.cell("O%d" % row, '=IF(ISNUMBER(%s),IF(ABS(%s)<=%s,"≤",">"),"")' % (a, v, a))
        self.cell("P%d" % row, allow_label)
        self.cell("T%d" % row, "=" + a)
        self.lines.append("merge T%d:X%d" % (row, row))
        self.lines.append('numfmt T%d "###0.000"' % row)
        self.cell("Z%d" % row, '=IF(ISNUMBER(%s),IF(ABS(%s)<=%s,"O.K","N.G"),"N.G")' % (a, v, a))
        self.lines.append("font Z%d 9 \"굴림체\" colour 3 bold" % row)


# The restraint concrete (Bc × Tc) stands from S2 below the upper flange's
# top and reaches Dist (S1) into the deck: the deck's underside lies
# Tc - S1 - S2 above the steel.
DIMS = [("Beff", "Beff : 바닥판 유효폭"), ("Td", "Td : 바닥판 두께"), ("Bc", "Bc : 구속콘크리트 폭"),
        ("Tc", "Tc : 구속콘크리트 높이"),
        ("Bu", "Bu : 상부플랜지 폭"), ("Tu", "Tu : 상부플랜지 두께"), ("Tw", "Tw : 복부판 두께"),
        ("Hw", "Hw : 복부판 높이"), ("Bl", "Bl : 하부플랜지 폭"), ("Tl", "Tl : 하부플랜지 두께"),
        ("Dist", "Dist : 구속콘크리트의 바닥판 속 깊이 (S1)"),
        ("S2", "S2 : 상부플랜지 상면 아래 구속콘크리트 깊이")]
CONSTS = [("Es", "Es : 강재 탄성계수", "MPa"), ("Ecc", "Ecc : 구속콘크리트 탄성계수", "MPa"),
          ("Ec", "Ec : 바닥판 콘크리트 탄성계수", "MPa"), ("eps", "εs : 건조수축 변형률", "-"),
          ("alpha", "α : 선팽창계수", "1/℃"), ("phi", "φ2 : 크리프 계수", "-"),
          ("nc", "nc : 구속콘크리트 탄성계수비", "-"), ("n", "n : 바닥판 탄성계수비", "-"),
          ("dT", "ΔT : 온도차", "℃")]


# The torsional moments of the result map (kN·m), read by the shear checks.
TORSIONS = (("Mst", "Mst : 합성전 고정하중에 의한 비틀림모멘트"), ("Msct", "Msct : 합성후 고정하중에 의한 비틀림모멘트"),
            ("Mvt", "Mvt : (활하중+지점침하)에 의한 비틀림모멘트"))


def web_shear(s, r, wind, dead, live):
    """The web's shear stress as the section stresses take it, from row r
    (the shear sum S) on: the shear force over the web, Hw·Tw, and the
    St Venant shear of the torsion, T·Tw/Kt, with Kt the torsion constant
    of the composite section (steel, restraint concrete over nc, deck over
    n).  The web carries both at once, so their magnitudes add.  With wind
    the three combinations of the section stresses: dead + live, dead +
    wind, dead + live + half the wind; the largest governs.  dead and live
    are the shear sums (kN) of the dead-load phases and of the live load;
    returns the row of τ."""
    kt = "({Beff}*{Td}^3/(3*{n})+{Bc}*{Tc}^3/(3*{nc})+({Bu}*{Tu}^3+{Bl}*{Tl}^3+{Hw}*{Tw}^3)/3)"
    s.calc(r + 1, "Kt", "Kt = Beff·Td³/3n + Bc·Tc³/3nc + Σb·t³/3", kt[1:-1], "mm⁴")

    def tau(shear, torsion):
        return "ABS(%s)*1000/({Hw}*{Tw})+ABS(%s)*1E6*{Tw}/{Kt}" % (shear, torsion)

    if not wind:
        s.calc(r, "S", "S : 전단력 합계", "%s+%s" % (dead, live), "kN")
        s.calc(r + 2, "T", "T = Mst + Msct + Mvt : 비틀림모멘트 합계", "{Mst}+{Msct}+{Mvt}", "kN·m")
        s.calc(r + 3, "tau", "τ = |S| / (Hw·Tw) + |T|·Tw / Kt", tau("{S}", "{T}"), "MPa")
        return r + 3
    s.calc(r, "S", "Sd : 고정하중에 의한 전단력 합계", dead, "kN")
    s.calc(r + 2, "tau1", "τ1 : 고정하중+활하중", tau("{S}+%s" % live, "{Mst}+{Msct}+{Mvt}"), "MPa")
    s.calc(r + 3, "tau2", "τ2 : 고정하중+풍하중", tau("{S}+{Sw}", "{Mst}+{Msct}+{Mwt}"), "MPa")
    s.calc(r + 4, "tau3", "τ3 : 고정하중+활하중+½풍하중",
           tau("{S}+%s+{Sw}/2" % live, "{Mst}+{Msct}+{Mvt}+{Mwt}/2"), "MPa")
    s.calc(r + 5, "tau", "τ = max(τ1, τ2, τ3)", "MAX({tau1},{tau2},{tau3})", "MPa")
    return r + 5


def time_section(s, r):
    """The deck's composite sections of the creep, drying-shrinkage and
    temperature-difference phases (rows r to r + 15): the deck area Ac at
    its centroid yc over the steel, with n for the temperature, n1 = n(1 +
    φ1/2), φ1 = φ2/2 for the creep under the dead load after composition,
    n2 = n(1 + φ2/2) for the shrinkage.  The restraint forces Pφ, P2, P1 act
    at the deck's centroid, their eccentricity taken on the section of the
    spans (steel, restraint concrete over nc, deck), as the flange checks
    take it; Nc of the creep is the deck's force under Mph4 on the section
    of n without the restraint concrete, and a deck in tension over the
    support creeps no force into it (Pφ from max(Nc, 0)).  Prt is the
    bars' own restraint force of the temperature difference."""
    s.cell("B%d" % r, "(1-1) 바닥판 합성단면 (크리프·건조수축·온도차)")
    s.calc(r + 1, "Ac", "Ac : 바닥판 단면적", "{Beff}*{Td}", "mm²")
    s.calc(r + 2, "yc", "yc : 바닥판 도심", "{H}-{S2}+{Tc}-{Dist}+{Td}/2", "mm")
    # The restraint concrete's transformed area and its centroid.
    ab, yb = "{Bc}*{Tc}/{nc}", "({H}-{S2}+{Tc}/2)"

    def shown(ratio, restraint):
        return ratio.strip("{}") + (", 구속콘크리트 nc" if restraint else "")

    def centroid(row, tag, ratio, restraint):
        extra = ("+%s*%s" % (ab, yb), "+" + ab) if restraint else ("", "")
        s.calc(row, "yv" + tag, "yv%s : 합성단면 도심 (%s)" % (tag, shown(ratio, restraint)),
               "({As}*{ys}%s+{Ac}/%s*{yc})/({As}%s+{Ac}/%s)" % (extra[0], ratio, extra[1], ratio), "mm")

    def composite(row, tag, ratio, restraint):
        centroid(row, tag, ratio, restraint)
        concrete = ("+{Bc}*{Tc}^3/(12*{nc})+%s*(%s-{yv%s})^2" % (ab, yb, tag)) if restraint else ""
        s.calc(row + 1, "Iv" + tag, "Iv%s : 합성단면 2차모멘트 (%s)" % (tag, shown(ratio, restraint)),
               ("{Is}+{As}*({yv%s}-{ys})^2%s+{Ac}*{Td}^2/(12*%s)+{Ac}/%s*({yc}-{yv%s})^2"
                % (tag, concrete, ratio, ratio, tag)), "mm⁴")

    composite(r + 3, "n", "{n}", False)
    s.calc(r + 5, "n1", "n1 = n·(1 + φ1/2),  φ1 = φ2/2", "{n}*(1+{phi}/2/2)", "-")
    composite(r + 6, "1", "{n1}", True)
    s.calc(r + 8, "Pphi", "Pφ = max(Nc, 0)·2φ1/(2+φ1),  Nc = Mph4·dvc·Ac/(n·Ivn)",
           "MAX({Mph4}*1E6*({yc}-{yvn})*{Ac}/({n}*{Ivn}),0)*2*({phi}/2)/(2+{phi}/2)", "N")
    s.calc(r + 9, "n2", "n2 = n·(1 + φ2/2)", "{n}*(1+{phi}/2)", "-")
    composite(r + 10, "2", "{n2}", True)
    s.calc(r + 12, "P2", "P2 = Es·εs·Ac/n2", "{Es}*{eps}*{Ac}/{n2}", "N")
    s.calc(r + 13, "P1", "P1 = Es·α·ΔT·Ac/n", "{Es}*{alpha}*{dT}*{Ac}/{n}", "N")
    centroid(r + 14, "t", "{n}", True)
    s.calc(r + 15, "Prt", "Prt = Es·α·ΔT·Ar (철근)", "{Es}*{alpha}*{dT}*({Aru}+{Arl})", "N")


def time_stress(s, key, y):
    """The steel (or rebar) stress at height y of a creep, shrinkage or
    temperature phase on the cracked section over the support (steel and
    bars, Av, yv, Iv), compression positive as the moment phases; None for
    a moment phase.  Creep and shrinkage: the secondary moment of the
    continuous girder, (K - 1)·P·e, with e the force's eccentricity on the
    section of the spans.  Temperature: the bars' restraint force Prt on
    Av, with the moment of the bars' forces about yv and the secondary
    moment (K - 1)·P1·e; the bars' own stress is that strain less their
    free expansion, Es·α·ΔT."""
    if key in ("Msct", "Mst"):
        force, tag = {"Msct": ("Pphi", "1"), "Mst": ("P2", "2")}[key]
        return "({K}-1)*{%s}*({yc}-{yv%s})*(%s-{yv})/{Iv}" % (force, tag, y)
    if key == "Mvt":
        stress = ("{Prt}/{Av}+({Es}*{alpha}*{dT}*({Aru}*({yru}-{yv})+{Arl}*({yrl}-{yv}))"
                  "+({K}-1)*{P1}*({yc}-{yvt}))*(%s-{yv})/{Iv}" % y)
        return stress + ("-{Es}*{alpha}*{dT}" if y == "{yru}" else "")
    return None


def head(s, wind, positive):
    s.cell("B2", "설계점검")
    s.input(3, "gradeU", "상부플랜지 강종", "-")
    s.input(4, "gradeL", "하부플랜지 강종", "-")
    s.lines.append("font X3:X4 9 \"굴림체\" colour 3")
    for i, (key, label) in enumerate(DIMS):
        s.input(5 + i, key, label, "mm")
    for i, (key, label, unit) in enumerate(CONSTS):
        s.input(19 + i, key, label, unit, "T", "X")


def section_props(s, r, neg):
    s.cell("B%d" % r, "(1) 단면성질")
    s.calc(r + 1, "H", "H = Tl + Hw + Tu", "{Tl}+{Hw}+{Tu}", "mm")
    s.calc(r + 2, "As", "As : 강재 단면적", "{Bu}*{Tu}+{Hw}*{Tw}+{Bl}*{Tl}", "mm²")
    s.calc(r + 3, "ys", "ys : 강재 도심 (하연으로부터)",
           "({Bl}*{Tl}^2/2+{Hw}*{Tw}*({Tl}+{Hw}/2)+{Bu}*{Tu}*({Tl}+{Hw}+{Tu}/2))/{As}", "mm")
    s.calc(r + 4, "Is", "Is : 강재 단면2차모멘트",
           "{Bl}*{Tl}^3/12+{Bl}*{Tl}*({ys}-{Tl}/2)^2+{Tw}*{Hw}^3/12+{Hw}*{Tw}*({Tl}+{Hw}/2-{ys})^2"
           "+{Bu}*{Tu}^3/12+{Bu}*{Tu}*({Tl}+{Hw}+{Tu}/2-{ys})^2", "mm⁴")
    if not neg:
        # Steel with the restraint concrete (nc), which carries the phases
        # up to the deck's own weight; the composite section (n) on it.
        s.calc(r + 5, "Abn", "Ab/nc : 구속콘크리트 환산단면적", "{Bc}*{Tc}/{nc}", "mm²")
        s.calc(r + 6, "yb", "yb : 구속콘크리트 도심", "{H}-{S2}+{Tc}/2", "mm")
        s.calc(r + 7, "A2", "A2 : 강재+구속콘크리트 단면적 (nc)", "{As}+{Abn}", "mm²")
        s.calc(r + 8, "y2", "y2 : 강재+구속콘크리트 단면 도심", "({As}*{ys}+{Abn}*{yb})/{A2}", "mm")
        s.calc(r + 9, "I2", "I2 : 강재+구속콘크리트 단면2차모멘트 (nc)",
               "{Is}+{As}*({y2}-{ys})^2+{Bc}*{Tc}^3/(12*{nc})+{Abn}*({yb}-{y2})^2", "mm⁴")
        s.calc(r + 10, "Acn", "Ac/n : 바닥판 환산단면적", "{Beff}*{Td}/{n}", "mm²")
        s.calc(r + 11, "yc", "yc : 바닥판 도심", "{H}-{S2}+{Tc}-{Dist}+{Td}/2", "mm")
        s.calc(r + 12, "Av", "Av : 합성단면적 (n)", "{A2}+{Acn}", "mm²")
        s.calc(r + 13, "yv", "yv : 합성단면 도심", "({A2}*{y2}+{Acn}*{yc})/{Av}", "mm")
        s.calc(r + 14, "Iv", "Iv : 합성단면 2차모멘트 (n)",
               "{I2}+{A2}*({yv}-{y2})^2+{Beff}*{Td}^3/(12*{n})+{Acn}*({yc}-{yv})^2", "mm⁴")
    else:
        # The restraint concrete at the tension flange is cracked: steel and
        # deck rebar only.
        s.calc(r + 5, "yru", "yru : 상부철근 위치", "{H}-{S2}+{Tc}-{Dist}+{Td}-{cu}", "mm")
        s.calc(r + 6, "yrl", "yrl : 하부철근 위치", "{H}-{S2}+{Tc}-{Dist}+{cl}", "mm")
        s.calc(r + 7, "Av", "Av : 강재+철근 단면적", "{As}+{Aru}+{Arl}", "mm²")
        s.calc(r + 8, "yv", "yv : 강재+철근 단면 도심", "({As}*{ys}+{Aru}*{yru}+{Arl}*{yrl})/{Av}", "mm")
        s.calc(r + 9, "Iv", "Iv : 강재+철근 단면 2차모멘트",
               "{Is}+{As}*({yv}-{ys})^2+{Aru}*({yru}-{yv})^2+{Arl}*({yrl}-{yv})^2", "mm⁴")


def load_inputs(s, wind, mph):
    """The load inputs from row 28: the moments Mph1..n (with the wind's Mw
    after them), the shears Sph1..n named like the moments (with Sw), the
    torsional moments (with Mwt)."""
    n = len(mph)
    w = 1 if wind else 0
    sph = [t.replace("Mph", "Sph").replace("모멘트", "전단력") for t in mph]
    for i in range(n):
        s.input(28 + i, "Mph%d" % (i + 1), mph[i], "kN·m", "T", "X")
    if wind:
        s.input(28 + n, "Mw", "Mw  : 풍하중에 의한 모멘트", "kN·m", "T", "X")
    for i in range(n):
        s.input(28 + n + w + i, "Sph%d" % (i + 1), sph[i], "kN", "T", "X")
    if wind:
        s.input(29 + 2 * n, "Sw", "Sw  : 풍하중에 의한 전단력", "kN", "T", "X")
    for i, (k, label) in enumerate(TORSIONS):
        s.input(28 + 2 * n + 2 * w + i, k, label, "kN·m", "T", "X")
    if wind:
        s.input(30 + 2 * n + len(TORSIONS), "Mwt", "Mwt : 풍하중 비틀림 모멘트", "kN·m", "T", "X")


def web_inputs(s, k, m):
    """The influence line coefficient K on row k, the web's steel grade on
    row m with its allowable shear stress below it, and the allowable
    stresses of the flange in tension and of the flange in compression,
    each by its own grade and thickness; the compression flange's is its
    allowable bending compression, held to the local buckling of its
    outstand and to its lateral buckling between the cross beams, as the
    section's flange check takes it.  Returns the row of the last (m + 11)."""
    s.input(k, "K", "K : 영향선 계수", "-", "M", "O")
    s.input(m, "gradeW", "복부판 강종", "-", "K", "M")
    s.input(m + 4, "ta", "τa : 복부판 허용전단응력", "MPa", "F", "H")
    s.input(m + 8, "fta", "fta : 인장플랜지 허용인장응력", "MPa", "F", "H")
    s.input(m + 11, "fca", "fca : 압축플랜지 허용휨압축응력 (좌굴 고려)", "MPa", "V", "X")
    return m + 11


def positive(wind):
    s = Sheet(SHEETS[2 if wind else 0])
    head(s, wind, True)
    w = 1 if wind else 0
    # The continuous-span side table (removed on simply supported bridges).
    s.cell("AC1", "연속경간 정모멘트 구간")
    for row, label, unit in ((2, "L+ : 정모멘트 구간장", "m"), (3, "x : 구간 시점으로부터", "m"),
                             (6, "MphT : 턴오버 모멘트", "kN·m"), (7, "SphT : 턴오버 전단력", "kN")):
        s.cell("AC%d" % row, label)
        s.lines.append("merge AI%d:AK%d" % (row, row))
        s.cell("AH%d" % row, unit)
    # The phases of a positive section as the result map holds them: the
    # steel, the restraint concrete, the turnover load, the deck before
    # composition, the dead load after it, the live load with the support
    # settlement.
    load_inputs(s, wind, ["Mph1  : 강재 자중에 의한 모멘트", "Mph2  : 구속콘크리트 자중에 의한 모멘트",
                          "Mph3  : 턴오버 하중에 의한 모멘트", "Mph4  : 합성전 고정하중에 의한 모멘트",
                          "Mph5  : 합성후 고정하중에 의한 모멘트", "Mph6  : (활하중+지점침하)에 의한 모멘트"])
    s.input(43 + 3 * w, "G", "G : 전단탄성계수", "MPa", "T", "X")
    s.input(44 + 3 * w, "L", "L : 가로보 간격", "mm", "T", "X")
    k = 3 + 41 + 3 * w + (136 if wind else 130)
    m = k + (114 if wind else 113)
    f = web_inputs(s, k, m) + (16 if wind else 8)
    s.input(f, "fck", "fck : 바닥판 콘크리트 설계기준강도", "MPa", "S", "T")
    s.input(f + 3, "fckc", "fckc : 구속콘크리트 설계기준강도", "MPa", "S", "T")
    section_props(s, 50 + 3 * w, False)
    st = 190 + 10 * w
    s.cell("B%d" % st, "(2) 응력 산정")
    # The steel alone carries its own weight (Mph1); the steel with the
    # restraint concrete the concrete, the turnover load and the deck's own
    # weight (Mph2..4), the deck acting with the girder only after that.
    # On continuous spans the writer gives Mph1..3 as well: the weights
    # before turnover at the section's place in its segment (L+, x of the
    # side table) and the turnover load, which holds the turnover moment
    # MphT of the side table (AI6, the shear SphT in AI7); the side table
    # only shows that part, the sums take it through Mph3 and Sph3.
    s.calc(st + 1, "Ms", "Ms = Mph1 (강재단면)", "{Mph1}", "kN·m")
    s.calc(st + 2, "Mb", "Mb = Mph2+Mph3+Mph4 (강재+구속콘크리트 단면)",
           "{Mph2}+{Mph3}+{Mph4}", "kN·m")
    s.calc(st + 3, "Mv", "Mv = Mph5+Mph6%s (합성단면)" % ("+Mw" if wind else ""),
           "{Mph5}+{Mph6}" + ("+{Mw}" if wind else ""), "kN·m")
    s.calc(st + 4, "fu", "fu : 상부플랜지 응력",
           "-({Ms}*1E6/{Is}*({H}-{ys})+{Mb}*1E6/{I2}*({H}-{y2})+{Mv}*1E6/{Iv}*({H}-{yv}))", "MPa")
    s.calc(st + 5, "fl", "fl : 하부플랜지 응력", "{Ms}*1E6/{Is}*{ys}+{Mb}*1E6/{I2}*{y2}+{Mv}*1E6/{Iv}*{yv}", "MPa")
    s.calc(st + 6, "fc", "fc : 바닥판 상연 압축응력", "{Mv}*1E6/({n}*{Iv})*({yc}+{Td}/2-{yv})", "MPa")
    # At the restraint concrete's top, H - S2 + Tc.
    s.calc(st + 7, "fcc", "fcc : 구속콘크리트 상연 압축응력",
           "{Mb}*1E6/({nc}*{I2})*({H}-{S2}+{Tc}-{y2})+{Mv}*1E6/({nc}*{Iv})*({H}-{S2}+{Tc}-{yv})", "MPa")
    web_shear(s, st + 8, wind, "{Sph1}+{Sph2}+{Sph3}+{Sph4}+{Sph5}", "{Sph6}")
    ck = f + 6
    t = ck + 7
    # The other allowable of each flange (rows of the stage checks below):
    # a final sum may leave the upper flange in tension or the lower one in
    # compression, and then it is judged by the allowable of that sense.
    s.input(t + 1, "ftu", "ftu : 상부플랜지 허용인장응력", "MPa", "T", "X")
    s.input(t + 2, "fcl", "fcl : 하부플랜지 허용압축응력", "MPa", "T", "X")
    s.cell("B%d" % ck, "(3) 응력 검토")
    s.check(ck + 1, "하부플랜지 인장 |fl|", "{fl}", "IF({fl}<0,{fcl},{fta})", "fta")
    s.check(ck + 2, "상부플랜지 압축 |fu|", "{fu}", "IF({fu}>0,{ftu},{fca})", "fca")
    s.check(ck + 3, "바닥판 콘크리트 fc", "{fc}", "0.4*{fck}", "0.4fck")
    s.check(ck + 4, "구속콘크리트 fcc", "{fcc}", "0.4*{fckc}", "0.4fckc")
    s.check(ck + 5, "복부판 전단 τ", "{tau}", "{ta}", "τa")
    # The stages before the deck: the steel and the restraint concrete
    # carried upside down (Mph1 on the steel, Mph2 on the steel with the
    # restraint concrete), then turned over (Mph3).  Their stresses reverse
    # the flanges of the final sum, so each flange takes the allowable of the
    # sense its stress has (tension positive on this sheet): the upper
    # flange's own tension allowable, the lower flange's own compression
    # allowable (outstand and lateral buckling) beside fta and fca above.
    s.cell("B%d" % t, "(4) 시공단계 플랜지 응력 검토 (바닥판 타설 전)")
    s.calc(t + 3, "fu1", "fu1 : 턴오버 전 상부플랜지 응력 (Mph1, Mph2)",
           "-({Ms}*1E6/{Is}*({H}-{ys})+{Mph2}*1E6/{I2}*({H}-{y2}))", "MPa")
    s.calc(t + 4, "fl1", "fl1 : 턴오버 전 하부플랜지 응력 (Mph1, Mph2)",
           "{Ms}*1E6/{Is}*{ys}+{Mph2}*1E6/{I2}*{y2}", "MPa")
    s.calc(t + 5, "fu2", "fu2 : 턴오버 후 상부플랜지 응력 (Mph1 ~ Mph3)",
           "-({Ms}*1E6/{Is}*({H}-{ys})+({Mph2}+{Mph3})*1E6/{I2}*({H}-{y2}))", "MPa")
    s.calc(t + 6, "fl2", "fl2 : 턴오버 후 하부플랜지 응력 (Mph1 ~ Mph3)",
           "{Ms}*1E6/{Is}*{ys}+({Mph2}+{Mph3})*1E6/{I2}*{y2}", "MPa")
    s.check(t + 7, "상부플랜지 턴오버 전 |fu1|", "{fu1}", "IF({fu1}>0,{ftu},{fca})", "fa")
    s.check(t + 8, "하부플랜지 턴오버 전 |fl1|", "{fl1}", "IF({fl1}>0,{fta},{fcl})", "fa")
    s.check(t + 9, "상부플랜지 턴오버 후 |fu2|", "{fu2}", "IF({fu2}>0,{ftu},{fca})", "fa")
    s.check(t + 10, "하부플랜지 턴오버 후 |fl2|", "{fl2}", "IF({fl2}>0,{fta},{fcl})", "fa")
    # The final sum with the creep and the drying shrinkage of the restraint
    # concrete and of the deck, and with the temperature difference of
    # either sign, as the section's flange check combines them: the program
    # gives their flange stresses (tension positive), each flange takes the
    # allowable of its sense raised by the factor of the combination.
    u = t + 12
    s.cell("B%d" % u, "(5) 크리프·건조수축·온도차를 고려한 플랜지 응력 검토")
    s.input(u + 1, "fup", "fuφ : 크리프·건조수축에 의한 상부플랜지 응력", "MPa", "T", "X")
    s.input(u + 2, "flp", "flφ : 크리프·건조수축에 의한 하부플랜지 응력", "MPa", "T", "X")
    s.input(u + 3, "fuT", "fuT : 온도차에 의한 상부플랜지 응력 (±)", "MPa", "T", "X")
    s.input(u + 4, "flT", "flT : 온도차에 의한 하부플랜지 응력 (±)", "MPa", "T", "X")
    s.calc(u + 5, "fus", "fu + fuφ", "{fu}+{fup}", "MPa")
    s.calc(u + 6, "fls", "fl + flφ", "{fl}+{flp}", "MPa")
    s.calc(u + 7, "fut", "|fu + fuφ| + |fuT|", "ABS({fus})+ABS({fuT})", "MPa")
    s.calc(u + 8, "flt", "|fl + flφ| + |flT|", "ABS({fls})+ABS({flT})", "MPa")

    def raised(factor, stress, tension, compression):
        a = "IF({%s}>0,{%s},{%s})" % (stress, tension, compression)
        return "IF(ISNUMBER(%s),%s*%s,%s)" % (a, factor, a, a)

    s.check(u + 9, "상부플랜지 |fu + fuφ|", "{fus}", raised("1.15", "fus", "ftu", "fca"), "1.15fa")
    s.check(u + 10, "하부플랜지 |fl + flφ|", "{fls}", raised("1", "fls", "fta", "fcl"), "fa")
    # The temperature difference raises both flanges by 1.15 (P + T), the
    # creep and shrinkage it comes with add nothing to it: the factor the
    # flange check and the plate girder's tables take.
    s.check(u + 11, "상부플랜지 |fu + fuφ| + |fuT|", "{fut}", raised("1.15", "fus", "ftu", "fca"), "1.15fa")
    s.check(u + 12, "하부플랜지 |fl + flφ| + |flT|", "{flt}", raised("1.15", "fls", "fta", "fcl"), "1.15fa")
    return s, u + 12


def negative(wind):
    s = Sheet(SHEETS[3 if wind else 1])
    head(s, wind, False)
    w = 1 if wind else 0
    load_inputs(s, wind, ["Mph1  : 강재 자중에 의한 모멘트", "Mph2  : 구속콘크리트 자중에 의한 모멘트",
                          "Mph3  : 바닥판 자중에 의한 모멘트", "Mph4  : 2차 고정하중에 의한 모멘트",
                          "Mph5  : (활하중+지점침하)에 의한 모멘트"])
    p = 3 + 38 + 3 * w
    s.input(p, "cu", "철근 피복 (상부 / 하부)", "mm", "T", "U")
    s.lines.append("merge W%d:X%d" % (p, p))
    s.addr["cl"] = "W%d" % p
    s.input(p + 1, "G", "G : 전단탄성계수", "MPa", "T", "X")
    s.input(p + 2, "L", "L : 가로보 간격", "mm", "T", "X")
    s.input(p + 9, "Aru", "Aru : 상부 종방향 철근량", "mm²", "K", "M")
    s.input(p + 10, "Arl", "Arl : 하부 종방향 철근량", "mm²", "K", "M")
    qk = p + 10 + (89 if wind else 82)
    sg = qk + (83 if wind else 85)
    u = web_inputs(s, qk, sg) + (17 if wind else 9)
    s.input(u, "sca", "σca : 구속콘크리트 허용압축응력", "MPa", "F", "H")
    s.input(u + 3, "fsa", "fsa : 철근 허용인장응력", "MPa", "E", "G")
    s.input(u + 4, "fsat", "fsa : 철근 허용인장응력 (온도 포함)", "MPa", "E", "G")
    section_props(s, 56 + 4 * w, True)
    time_section(s, 66 + 4 * w)

    # Phase stresses: heading row h, upper flange V, lower flange V one row
    # down, rebar (composite phases) a row further.  The continuous-span
    # adaptation deletes phase (2) and renames phase (3).
    # The phase number stands in A of its heading row, each the one above
    # plus 1, and the headings show it: when the continuous-span adaptation
    # deletes a phase and writes the new number in A, the later phases and
    # the blocks after them number themselves on, as the stage labels count.
    phases = [("Mph1", "강재 자중", 0), ("Mph2", "구속 콘크리트 자중", 0), ("Mph3", "바닥판 콘크리트 자중", 0),
              ("Mph4", "2차 고정하중", 1), ("Mph5", "활하중+지점침하", 1)]
    if wind:
        phases.append(("Mw", "풍하중", 1))
    phases += [("Msct", "크리프", 1), ("Mst", "건조수축", 1), ("Mvt", "온도차", 1)]
    first = 86 if wind else 82
    vo = 0 if wind else 1  # the stress rows start on the heading row with wind
    for i, (key, text, comp) in enumerate(phases):
        h = first + 5 * i
        s.cell("A%d" % h, "1" if i == 0 else "=A%d+1" % (h - 5))
        s.cell("B%d" % h, '="("&A%d&") Phase "&A%d&" - %s에 의한 응력"' % (h, h, text))
        iu, yu, yl = ("{Iv}", "({H}-{yv})", "{yv}") if comp else ("{Is}", "({H}-{ys})", "{ys}")
        fu_t, fl_t = time_stress(s, key, "{H}"), time_stress(s, key, "0")
        for j, (nm, lab, fml) in enumerate((("u", "fu", fu_t or "{%s}*1E6/%s*%s" % (key, iu, yu)),
                                            ("l", "fl", fl_t or "-{%s}*1E6/%s*%s" % (key, iu, yl)))):
            r = h + vo + j
            s.cell("R%d" % r, lab + " =")
            s.cell("V%d" % r, "=" + fml.format(**s.addr))
            # Stresses of hundreds of MPa with their sign need three columns.
            s.lines.append("merge V%d:X%d" % (r, r))
            s.lines.append('numfmt V%d "###0.000"' % r)
            s.addr["p%d%s" % (i + 1, nm)] = "V%d" % r
        if comp:
            r = h + vo + 2
            s.cell("R%d" % r, "fr =")
            fr_t = time_stress(s, key, "{yru}")
            s.cell("V%d" % r, ("=" + (fr_t or "{%s}*1E6/{Iv}*({yru}-{yv})" % key)).format(**s.addr))
            s.lines.append("merge V%d:X%d" % (r, r))
            s.addr["p%dr" % (i + 1)] = "V%d" % r

    def stage_list(start, labels, formulas, col_u, col_l, heading):
        s.cell("B%d" % (start - 2), heading)
        s.cell("E%d" % (start - 1), "상부플랜지")
        s.cell("I%d" % (start - 1), "하부플랜지")
        for i, (lab, (fu, fl)) in enumerate(zip(labels, formulas)):
            r = start + i
            s.cell("A%d" % r, lab)
            s.cell("E%d" % r, "=" + fu.format(r=r, p=r - 1, **s.addr))
            s.lines.append("merge E%d:H%d" % (r, r))
            if fl:
                s.cell("I%d" % r, "=" + fl.format(r=r, p=r - 1, **s.addr))
                s.lines.append("merge I%d:L%d" % (r, r))

    n = len(phases)
    last = first + 5 * (n - 1)  # the last phase's heading: its number is in A

    def numbered(k, text):
        """A heading numbered k blocks after the last phase."""
        return '="("&(A%d+%d)&") %s"' % (last, k, text)
    # First list: flange stresses by stage.  Ca1 = (1); later stages add
    # a phase to an earlier stage; the last subtracts the temperature.
    if not wind:
        labels = ["Ca1:(1)", "Ca2:Ca1+(2)", "Ca3:Ca2+(3)", "Ca4:Ca3+(4)", "Ca5:Ca4+(5)", "Ca6:Ca5+(6)",
                  "Ca7:Ca6+(7)", "Ca8:Ca7+(8)", "Ca9:Ca7-(8)"]
        plan = [(None, 1, 1), (-1, 2, 1), (-1, 3, 1), (-1, 4, 1), (-1, 5, 1), (-1, 6, 1), (-1, 7, 1), (-1, 8, 1),
                (-2, 8, -1)]
        start1, start2 = 247, 261
    else:
        # The wind (6) on all the dead loads (Ca4), and half of it with the
        # live load (Ca5); each goes on with creep, shrinkage and the
        # temperature difference both ways, as the stages without wind.
        labels = ["Ca1:(1)", "Ca2:Ca1+(2)", "Ca3:Ca2+(3)", "Ca4:Ca3+(4)", "Ca5:Ca4+(5)", "Ca6:Ca5+(7)",
                  "Ca7:Ca6+(8)", "Ca8:Ca7+(9)", "Ca9:Ca7-(9)", "Ca10:Ca4+(6)", "Ca11:Ca5+½(6)", "Ca12:Ca11+(7)",
                  "Ca13:Ca12+(8)", "Ca14:Ca13+(9)", "Ca15:Ca13-(9)"]
        plan = [(None, 1, 1), (-1, 2, 1), (-1, 3, 1), (-1, 4, 1), (-1, 5, 1), (-1, 7, 1), (-1, 8, 1), (-1, 9, 1),
                (-2, 9, -1), (-6, 6, 1), (-6, 6, 0.5), (-1, 7, 1), (-1, 8, 1), (-1, 9, 1), (-2, 9, -1)]
        start1, start2 = 263, 283
    forms = []
    for back, ph, sign in plan:
        terms = []
        for side in "ul":
            term = "{p%d%s}" % (ph, side)
            term = term if sign == 1 else ("%s*%s" % (sign, term))
            if back is None:
                terms.append(term)
            else:
                col = "E" if side == "u" else "I"
                terms.append("%s{%s}+%s" % (col, "r%+d" % back, term))
        forms.append(tuple(x.replace("{r-", "{rm").replace("{r+", "{rp") for x in terms))
    # Resolve the relative stage rows.
    real = []
    for i, (fu, fl) in enumerate(forms):
        r = start1 + i
        for b in range(1, 8):
            fu = fu.replace("{rm%d}" % b, str(r - b))
            fl = fl.replace("{rm%d}" % b, str(r - b))
        real.append((fu, fl))
    stage_list(start1, labels, real, "E", "I", numbered(1, "단계별 플랜지 응력"))
    # Second list: restraint concrete (lower flange) stress / nc from phase 2
    # on; its second row stands alone, so the adaptation may delete the first.
    labels2 = ["Ca1:(2)", "Ca2:(3)"]
    for i in range(2, len(plan) - 1):
        back, ph, sign = plan[i + 1]
        prev = max(i + 1 + back, 2)
        op = "-" if sign < 0 else "+"
        labels2.append("Ca%d:Ca%d%s%s(%d)" % (i + 1, prev, op, "½" if sign == 0.5 else "", ph))
    labels2 = labels2[: 14 if wind else 8]
    forms2 = []
    for i, lab in enumerate(labels2):
        r = start2 + i
        if i < 2:
            forms2.append(("-{p%dl}/{nc}" % (i + 2), None))
        else:
            back, ph, sign = plan[i + 1]
            prev = r + back
            forms2.append(("E%d+%s*(-{p%dl})/{nc}" % (prev if prev > start2 else start2 + 1, sign, ph), None))
    stage_list(start2, labels2, forms2, "E", None, numbered(2, "단계별 구속콘크리트 압축응력"))

    end1 = start1 + len(labels) - 1
    end2 = start2 + len(labels2) - 1
    ck = end2 + 3
    s.cell("B%d" % ck, numbered(3, "응력 검토"))
    s.check(ck + 1, "상부플랜지 인장 max|fu|", "MAX(ABS(MAX(E%d:E%d)),ABS(MIN(E%d:E%d)))" % (start1, end1, start1, end1),
            "{fta}", "fta")
    s.check(ck + 2, "하부플랜지 압축 max|fl|", "MAX(ABS(MAX(I%d:I%d)),ABS(MIN(I%d:I%d)))" % (start1, end1, start1, end1),
            "{fca}", "fca")
    s.check(ck + 3, "구속콘크리트 max fcc", "MAX(ABS(MAX(E%d:E%d)),ABS(MIN(E%d:E%d)))" % (start2, end2, start2, end2),
            "{sca}", "σca")
    rebar = [s.addr["p%dr" % (i + 1)] for i, ph in enumerate(phases) if ph[2] and ph[0] != "Mvt"]
    s.calc(ck + 4, "fr", "fr : 상부철근 인장응력 (온도 제외)", "+".join(rebar), "MPa")
    s.check(ck + 5, "상부철근 fr", "{fr}", "{fsa}", "fsa")
    # The temperature difference adds to the rebar stress in its own sense
    # (tension is negative on this sheet): the magnitude grows.
    s.calc(ck + 6, "frt", "fr : 상부철근 인장응력 (온도 포함)", "{fr}+IF({fr}<0,-1,1)*ABS(%s)" % s.addr["p%dr" % n],
           "MPa")
    s.check(ck + 7, "상부철근 fr (온도 포함)", "{frt}", "{fsat}", "fsa")
    # A range, so the sum follows when the adaptation deletes the Sph2 row.
    t = web_shear(s, ck + 8, wind, "SUM({Sph1}:{Sph4})", "{Sph5}")
    s.check(t + 1, "복부판 전단 τ", "{tau}", "{ta}", "τa")
    return s, t + 1


def main():
    path = os.path.join(HERE, "..", "Calcbook4.tpl")
    text = open(path, encoding="utf-8").read()
    marker = "# --- TU section check sheets (tools/make_tu_section_sheets.py) ---"
    if marker in text:
        text = text[: text.index(marker)].rstrip() + "\n"
    else:
        # Drop the placeholder title cells of the four sheets.
        for name in SHEETS:
            text = text.replace('sheet "%s"\ncell A1 "%s"\n' % (name, name), "")
        text = text.rstrip() + "\n"
    note = [
        "# One section block per sheet from row 2; the writers fill the value",
        "# cells at fixed offsets from row 3 (VelmoOutCalc/section/SectionTU.cpp).",
        "# Block ends: positive 419 (wind 496), negative 373 (wind 442); the",
        "# negative content stays above row 322 (wind 377).",
        "# Continuous spans: the negative sheets are adapted first",
        "# (SectionTUNegative.cpp), rows as copied:",
        "#   no wind: deletes 29, 34, 87-91, 248, 261; texts B30-B32, B35-B37;",
        "#            heading B92 with V93/V94; E249/I249; stage labels A249-A255,",
        "#            A262-A268; U249, U262",
        "#   wind:    deletes 29, 35, 91-95, 264, 283; texts B30-B32, B36-B38;",
        "#            heading B96 with V96/V97; E265/I265; stage labels A265-A277,",
        "#            A284-A296; U284",
    ]
    out = [text, "", marker] + note
    ends = {}
    for s, last in (positive(False), negative(False), positive(True), negative(True)):
        out += [""] + s.lines
        ends[s.name] = last
    open(path, "w", encoding="utf-8").write("\n".join(out) + "\n")
    for k, v in ends.items():
        print(k, "content ends on row", v)


if __name__ == "__main__":
    main()
