#!/usr/bin/env python3
"""Writes the sheets "1. 설계조건" and "2. 단면가정" into Calcbook1.tpl and
Calcbook1-1.tpl: the fixed labels and units of the design-condition chapter
in the rows its writer fills, deletes and copies.  Run from any folder;
the sheets' old blocks are replaced in place."""
import os
import re

from make_girder_sheets import drop_body, insert_block

HERE = os.path.dirname(os.path.abspath(__file__))
BOOKS = ["Calcbook1.tpl", "Calcbook1-1.tpl"]

lines = []


def cell(ref, text):
    lines.append('cell %s "%s"' % (ref, text.replace("\\", "\\\\").replace('"', '\\"')))


def condition_sheet():
    lines.append('sheet "1. 설계조건"')
    lines.append("width * 2")
    lines.append('font * 9 "굴림체"')
    lines.append('numfmt * "###0.000"')
    cell("A1", "1. 설 계 조 건")
    cell("B2", "1) 교 량 제 원")
    for r, t in [(3, "교 량 형 식"), (4, "교 량 등 급"), (5, "연       장"), (6, "교       폭"),
                 (7, "사 각(Skew)"), (8, "곡률반경(R)"), (9, "설 계 속 도")]:
        cell("D%d" % r, t)
        cell("G%d" % r, ":")
    for r, u in [(6, "m"), (7, "˚"), (8, "m"), (9, "km/h")]:
        cell("L%d" % r, u)
    cell("B11", "2) 사 용 재 료")
    # The mark each impact row repeats in D.
    cell("D12", "▷")
    cell("E12", "강     재")
    cell("D13", "-")
    cell("E13", "주 부 재")
    cell("E15", "부 부 재")
    cell("D16", "-")
    cell("E16", "강재의 탄성계수 (Est)")
    cell("W16", "MPa")
    # Rows 17 to 128: the allowable stresses of the steels as the design
    # code tabulates them (fixed text of the report).
    cell("D18", "- 강재의 허용응력 (☞ 도.설.기 3.3)")
    cell("D128", "▷")
    cell("E128", "콘 크 리 트")
    for r, t, u in [(129, "설계기준강도 (fck)", "MPa"), (130, "탄성계수 (Ec)", "MPa"),
                    (131, "프리스트레스 도입시 강도 (fci)", "MPa"), (132, "도입시 탄성계수 (Eci)", "MPa"),
                    (133, "도입직후 압축응력", "MPa"), (134, "도입직후 인장응력", "MPa"),
                    (135, "설계하중시 압축응력", "MPa"), (136, "설계하중시 인장응력", "MPa"),
                    (137, "균열응력 (파괴계수)", "MPa"), (138, "온도차 (ΔT)", "℃"),
                    (139, "선팽창계수 (α)", ""), (140, "건조수축 변형률 (εs)", ""),
                    (141, "평균 상대습도", "%"), (142, "크리프계수 (Φ1)", "")]:
        cell("E%d" % r, t)
        cell("Q%d" % r, ":")
        if u:
            cell("AA%d" % r, u)
    for r in range(133, 138):
        cell("V%d" % r, "=")
    cell("D144", "▷")
    cell("E144", "철     근")
    for r, t in [(145, "항복강도 (fy)"), (146, "탄성계수 (Es)"), (147, "허용응력 (fsa)"), (148, "허용응력 (바닥판)")]:
        cell("E%d" % r, t)
        cell("Q%d" % r, ":")
        cell("W%d" % r, "MPa")
    cell("D150", "▷")
    cell("E150", "PS 강재")
    cell("E151", "공칭단면적")
    cell("Q151", "mm² ×")
    cell("T151", "EA")
    for r, t, u in [(152, "인장강도 (fpu)", "MPa"), (153, "항복강도 (fpy)", "MPa"), (154, "최대 긴장응력", ""),
                    (155, "탄성계수 (Ep)", "MPa"), (156, "파상마찰계수 (k)", "/m"), (157, "곡률마찰계수 (μ)", "/rad"),
                    (158, "정착구 활동량 (Δs)", "mm")]:
        cell("E%d" % r, t)
        cell("Q%d" % r, ":")
        if u:
            cell("W%d" % r, u)
    # Three live-load blocks, one per loading method (rows 168 to 179).
    for top, title, third in [(168, "- 표준 점유폭 3 m 마다 연속재하", "재하폭"),
                              (172, "- 설계차로폭에 의한 재하", "설계차로폭 : 교폭 / N 과 3.6 m 중 작은값"),
                              (176, "- 사용자 정의 설계차로폭에 의한 재하", "설계차로폭")]:
        cell("E%d" % top, title)
        cell("E%d" % (top + 1), "교폭 W =")
        cell("J%d" % (top + 1), "m,")
        cell("K%d" % (top + 1), "차로수 N =")
        cell("E%d" % (top + 2), third)
        cell("J%d" % (top + 2), "m")
        cell("E%d" % (top + 3), "DB-24, DL-24 하중")
    # After the live load (template rows 180 to 190 come to 172 to 182).
    cell("D181", "충 격 하 중")
    cell("I181", "(☞ 도.설.기 2.1.4)")
    cell("E182", "i = 15 / (40 + L) ≤ 0.3")
    # T = 191 before the impact rows: the optional blocks.
    T = 191
    cell("D%d" % T, "군 집 하 중")
    cell("E%d" % (T + 1), "보도 등의 등분포 하중")
    cell("E%d" % (T + 2), "군집하중 = 5.0 kN/㎡ (보도폭 0.5 m 이상)")
    cell("D%d" % (T + 4), "풍 하 중")
    cell("I%d" % (T + 4), "(☞ 도.설.기 2.1.10)")
    cell("D%d" % (T + 8), "온 도 변 화")
    cell("I%d" % (T + 8), "(☞ 도.설.기 2.1.13)")
    cell("D%d" % (T + 12), "방 음 벽 / 난 간 하 중")
    cell("E%d" % (T + 13), "방음벽 및 난간의 자중은 2차 고정하중으로 재하")
    cell("E%d" % (T + 14), "방음벽 풍하중 = 3.0 kN/㎡")
    cell("D%d" % (T + 20), "난 간 하 중")
    cell("E%d" % (T + 21), "난간 작용하중 (수평, 연직)")
    cell("E%d" % (T + 22), "수평력 = 2.5 kN/m")
    cell("E%d" % (T + 23), "연직력 = 1.0 kN/m")
    cell("D%d" % (T + 26), "연 석 하 중 (난간 한쪽)")
    cell("E%d" % (T + 27), "난간이 없는 측의 연석에 작용하는 수평력")
    cell("E%d" % (T + 28), "수평력 = 7.5 kN/m")
    cell("D%d" % (T + 35), "지 점 침 하")
    cell("I%d" % (T + 35), "(☞ 도.설.기 2.1.17)")
    U = T + 41
    cell("D%d" % U, "특 수 하 중")
    cell("E%d" % (U + 1), "군용 하중")
    cell("E%d" % (U + 2), "① TANK 하중")
    cell("F%d" % (U + 3), "총 중 량 =")
    cell("N%d" % (U + 3), "kN")
    cell("F%d" % (U + 4), "궤도 접지길이 L1 =")
    cell("N%d" % (U + 4), "m")
    cell("F%d" % (U + 5), "충 격 계 수 =")
    cell("N%d" % (U + 5), "%")
    cell("E%d" % (U + 7), "② TANK TRAILER 하중")
    cell("F%d" % (U + 8), "총 중 량 =")
    cell("N%d" % (U + 8), "kN")
    for k, p in enumerate(["P1", "P2", "P3"]):
        cell("F%d" % (U + 9 + k), "%s =" % p)
        cell("N%d" % (U + 9 + k), "kN")
    cell("F%d" % (U + 12), "충 격 계 수 =")
    cell("N%d" % (U + 12), "%")
    cell("B%d" % (U + 14), "3) 설 계 기 준")
    cell("D%d" % (U + 15), "도로교 설계기준 (건설교통부)")
    lines.append("")


def section_sheet():
    lines.append('sheet "2. 단면가정"')
    lines.append("width * 2")
    lines.append('font * 9 "굴림체"')
    cell("A1", "2. 단 면 가 정")
    lines.append("")


def main():
    condition_sheet()
    section_sheet()
    block = "\n".join(lines) + "\n"
    for name in BOOKS:
        path = os.path.join(HERE, "..", name)
        text = open(path, encoding="utf-8").read()
        # Both sheets' body blocks give way to the one block of both.
        for sheet in ["1. 설계조건", "2. 단면가정"]:
            text = drop_body(text, sheet)
        text = insert_block(text, block)
        open(path, "w", encoding="utf-8").write(text)


if __name__ == "__main__":
    main()
