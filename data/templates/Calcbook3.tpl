# Report part 3: member forces, reactions, warping torsion and secondary stresses.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "4.4 라) 부재력집계"
sheet "4.4 마) 작용하중별 부재력집계"
sheet "4.4 바) 부재력 요약"
sheet "4.4 사) 반 력 집 계"
sheet "4.5 뒴비틀림(WARPING TORSION)"
sheet "4.6 2차응력"

sheet "4.6 2차응력"
width * 2
font * 9 "굴림체"
numfmt * "###0.000"
cell A1 "4.6 2차응력에 대한 영향 검토"
cell B2 "연속교에서 크리이프, 건조수축 및 온도차에 의하여 주형에 생기는 2차 부정정력을 영향선 모델의 K값으로 고려한다."
cell B4 "K값 : 주형 단부에 단위모멘트(1N·m)를 재하할 때 각 절점에 전달되는 모멘트의 비"
cell B12 "▷ 2차응력의 반영"
cell C14 "크리이프, 건조수축 및 온도차에 의한 응력 :  σ = P / A + K · M · y / I"
cell C15 "(P, M : 크리이프, 건조수축 또는 온도차에 의한 축력과 모멘트,  K : 그 단면 위치의 K값)"
cell C17 "각 단면의 K값은 단면검토(4.7)의 크리이프, 건조수축, 온도차 응력에 반영되어 조합응력으로 검토된다."
cell B47 ""

sheet "4.5 뒴비틀림(WARPING TORSION)"
width * 2
font * 9 "굴림체"
numfmt * "###0.000"
cell A1 "4.5 뒴비틀림(WARPING TORSION)에 대한 검토"
cell B2 "뒴비틀림 계수 α = L·√(G·K / (E·Iw)) 가 가장 작은 단면에 대하여 검토한다."
cell B4 "검토단면 : 단면 -"
cell B5 "상부플랜지 폭"
cell H5 "mm"
cell J5 "상부플랜지 두께"
cell P5 "mm"
cell B6 "하부플랜지 폭"
cell H6 "mm"
cell J6 "하부플랜지 두께"
cell P6 "mm"
cell B7 "복부 높이"
cell H7 "mm"
cell J7 "복부 두께"
cell P7 "mm"
cell B8 "플랜지 중심간 거리"
cell H8 "mm"
cell J8 "지간 길이"
cell P8 "mm"
cell B10 "Iw = h² · If1 · If2 / (If1 + If2),   K = Σ b·t³ / 3"
cell B21 "강재의 탄성계수 E ="
cell Y21 "MPa"
cell B22 "강재의 전단탄성계수 G ="
cell Z22 "MPa"
cell B26 "단면별 뒴비틀림 계수"
cell A27 "단면"
cell C27 "b1"
cell E27 "t1"
cell G27 "b2"
cell I27 "t2"
cell K27 "h"
cell M27 "tw"
cell O27 "L"
cell Q27 "If1"
cell R27 "If2"
cell S27 "Iw(E/G)²"
cell W27 "K"
cell Z27 "α"
cell Q28 "=E28*C28^3/12"
cell R28 "=I28*G28^3/12"
cell S28 "=(K28+(E28+I28)/2)^2*Q28*R28/(Q28+R28)*($V$21/$W$22)^2"
cell W28 "=(C28*E28^3+G28*I28^3+K28*M28^3)/3"
numfmt Q28:W28 "0.000E+00"
# The section constants run to 10^16: wide enough for their exponent form.
width Q:R 10
width S:Y 3.5
merge S27:V27
merge S28:V28
merge W27:Y27
merge W28:Y28

sheet "4.4 사) 반 력 집 계"
# The reactions stand over A..AO and the bearings' capacities and verdicts
# beside them to AW, 698.25 pt of two-character columns: wider than a
# portrait A4 page prints (523 pt), the sheet prints across at full size.
width * 2
landscape
font * 9 "굴림체"
numfmt * "###0.000"
cell B1 "거더"
cell D1 "절점"
cell F1 "합성전 고정하중"
cell V1 "합성후"
cell Z1 "활하중"
cell AH1 "지점침하"
cell AP1 "합 계"
cell F2 "STEEL"
cell J2 "CONCRETE"
cell N2 "TU-1"
cell R2 "TU-2"
cell V2 "고정하중"
cell Z2 "MAX"
cell AD2 "MIN"
cell AH2 "MAX"
cell AL2 "MIN"
cell AP2 "MAX"
cell AT2 "MIN"
border B1:AY3 all
cell B5 "거더"
cell D5 "절점"
cell F5 "합성전 고정하중"
cell N5 "합성후"
cell R5 "활하중"
cell Z5 "지점침하"
cell AH5 "합 계"
cell F6 "강재+구속"
cell J6 "바닥판"
cell N6 "고정하중"
cell R6 "MAX"
cell V6 "MIN"
cell Z6 "MAX"
cell AD6 "MIN"
cell AH6 "MAX"
cell AL6 "MIN"
border B5:AQ7 all

sheet "4.4 바) 부재력 요약"
width * 2
# Girder, then forces in kN and kN·m to five digits and three decimals.
width A 3
width B:H 10
font * 9 "굴림체"
numfmt * "###0.000"
cell A1 "거더"
cell B1 "합성전 고정하중"
cell F1 "합성후"
cell G1 "활하중"
cell J1 "위 치"
cell B2 "강재"
cell C2 "1단계"
cell D2 "2단계"
cell E2 "3단계"
cell F2 "고정하중"
cell G2 "MAX/MIN"
cell H1 "지점침하"
cell H2 "MAX/MIN"
border A1:J3 all

sheet "4.4 마) 작용하중별 부재력집계"
width * 2
font * 9 "굴림체"
# Element and joint numbers; the envelopes and ranges in kN and kN·m.
width A:B 3
width C:H 6.56
width I 3
numfmt * "###0.000"
cell A1 "요소"
cell B1 "절점"
cell C1 "휨모멘트"
cell E1 "전단력"
cell G1 "변동폭"
cell I1 "비고"
cell C2 "MAX"
cell D2 "MIN"
cell E2 "MAX"
cell F2 "MIN"
cell G2 "모멘트"
cell H2 "전단력"
border A1:I4 all

sheet "4.4 라) 부재력집계"
width * 2
font * 9 "굴림체"
# Element and joint numbers of four digits; the forces and their totals
# (kN, kN·m) in columns of their own.  A general girder loses E and F and
# the writer sets the widths of the columns that move.
width A:B 3
width C:M 6.56
numfmt * "###0.000"
cell A1 "요소"
cell B1 "절점"
cell C1 "합성전 고정하중"
cell G1 "합성후"
cell H1 "활하중"
cell J1 "지점침하"
cell L1 "합 계"
cell N1 "비고"
cell C2 "강재"
cell D2 "1단계"
cell E2 "2단계"
cell F2 "3단계"
cell G2 "고정하중"
cell H2 "MAX"
cell I2 "MIN"
cell J2 "MAX"
cell K2 "MIN"
cell L2 "MAX"
cell M2 "MIN"
cell L3 "=C3+D3+E3+F3+G3+H3+J3"
cell M3 "=C3+D3+E3+F3+G3+I3+K3"
cell L4 "=C4+D4+E4+F4+G4+H4+J4"
cell M4 "=C4+D4+E4+F4+G4+I4+K4"
border A1:N4 all

