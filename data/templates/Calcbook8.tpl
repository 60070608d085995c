# Report part 8: shear connectors, serviceability, camber and the expansion joint.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "8.1 각형전단연결재"
sheet "8.2 수평전단철근"
sheet "8. 전단연결재"
sheet "9.1 피로검토"
sheet "9.2 처짐검토"
sheet "10. 솟음"
sheet "11. 신축이음검토(정밀식)"
sheet "11. 신축이음검토(간편식)"

# block connector sheets (make_block_connector_sheets.py)
sheet "8.1 각형전단연결재"
width * 3
landscape
cell A1 "8.1 각형전단연결재"
cell B14 "(1) 단면 상수"
cell C16 "구속콘크리트 환산단면적  Ac"
cell W16 "mm²"
cell C17 "환산단면 도심거리  yc"
cell W17 "mm"
cell B19 "(2) 합성후 단면"
cell C21 "구속콘크리트 도심거리 (합성후)  y"
cell W21 "mm"
cell C22 "슬래브 환산단면적  Ad"
cell W22 "mm²"
cell C23 "환산단면 도심거리  yd"
cell W23 "mm"
cell B25 "(3) 전단흐름  q = V·Q / I"
cell M26 "I (mm⁴)"
cell S26 "V (kN)"
cell Z26 "Q (mm³)"
cell AE26 "q (N/mm)"
cell C27 "합성전 1"
cell Z27 "=S16*S17"
cell AE27 "=IF(M27>0,S27*1000*Z27/M27,\"I 없음\")"
merge Z27:AD27
merge AE27:AH27
cell C28 "합성전 2"
cell Z28 "=S16*S17"
cell AE28 "=IF(M27>0,S28*1000*Z28/M27,\"I 없음\")"
merge Z28:AD28
merge AE28:AH28
cell C29 "합성전 3"
cell Z29 "=S16*S17"
cell AE29 "=IF(M27>0,S29*1000*Z29/M27,\"I 없음\")"
merge Z29:AD29
merge AE29:AH29
cell C30 "합성후 1"
cell Z30 "=S22*S23+S16*S21"
cell AE30 "=IF(M30>0,S30*1000*Z30/M30,\"I 없음\")"
merge Z30:AD30
merge AE30:AH30
cell C31 "합성후 2"
cell Z31 "=S22*S23+S16*S21"
cell AE31 "=IF(M30>0,S31*1000*Z31/M30,\"I 없음\")"
merge Z31:AD31
merge AE31:AH31
cell C33 "Σq"
cell AE33 "=IF(AND(ISNUMBER(AE27),ISNUMBER(AE28),ISNUMBER(AE29),ISNUMBER(AE30),ISNUMBER(AE31)),SUM(AE27:AE31),\"검토 불가\")"
merge AE33:AH33
cell AI33 "N/mm"
cell B35 "(4) 재료 및 플랜지"
cell C36 "구속콘크리트 fck × 10"
cell K36 "(fck : MPa)"
cell C38 "상부플랜지 폭 B / 두께 t"
cell E39 "B ="
cell H39 "t ="
cell K39 "mm"
cell B61 "(5) 각형전단연결재"
cell F63 "길이  L ="
cell L63 "mm"
cell I64 "높이  H ="
cell O64 "mm"
cell B71 "(6) 피복 및 포장"
cell C73 "연결재 위 구속콘크리트 두께 ="
cell N73 "mm"
cell C75 "헌치에서 포장면까지 높이 ="
cell N75 "mm"
cell C77 "피복  c = 두께 − H ="
cell J77 "=J73-M64"
merge J77:M77
cell N77 "=IF(M64>0,IF(J77>=50,\"O.K\",\"N.G\"),\"검토 불가\")"
cell B95 "(7) 연결재 1개당 작용력"
cell T97 "연결재 간격  p ="
cell AE97 "mm"
cell C99 "F = Σq × p ="
cell J99 "=IF(NOT(Y97>0),\"간격 p 없음\",IF(ISNUMBER(AE33),AE33*Y97,\"검토 불가\"))"
merge J99:M99
cell N99 "N"
cell C100 "Qa = 0.85·fck·H·L / 2.5 ="
cell J100 "=IF(AND(I36>0,M64>0,J63>0),0.85*(I36/10)*M64*J63/2.5,\"fck·H·L 없음\")"
merge J100:M100
cell N100 "N"
cell C101 "판정 (F ≤ Qa)"
cell J101 "=IF(AND(ISNUMBER(J99),ISNUMBER(J100)),IF(J99<=J100,\"O.K\",\"N.G\"),\"검토 불가\")"
merge J101:M101
cell B105 "지점부"
cell B115 "(1) 단면 상수"
cell C117 "구속콘크리트 환산단면적  Ac"
cell W117 "mm²"
cell C118 "환산단면 도심거리  yc"
cell W118 "mm"
cell B120 "(2) 합성후 단면"
cell C122 "구속콘크리트 도심거리 (합성후)  y"
cell W122 "mm"
cell C123 "슬래브 환산단면적  Ad"
cell W123 "mm²"
cell C124 "환산단면 도심거리  yd"
cell W124 "mm"
cell B126 "(3) 전단흐름  q = V·Q / I"
cell M127 "I (mm⁴)"
cell S127 "V (kN)"
cell Z127 "Q (mm³)"
cell AE127 "q (N/mm)"
cell C128 "합성전 1"
cell Z128 "=S117*S118"
cell AE128 "=IF(M128>0,S128*1000*Z128/M128,\"I 없음\")"
merge Z128:AD128
merge AE128:AH128
cell C129 "합성전 2"
cell Z129 "=S117*S118"
cell AE129 "=IF(M128>0,S129*1000*Z129/M128,\"I 없음\")"
merge Z129:AD129
merge AE129:AH129
cell C130 "합성전 3"
cell Z130 "=S117*S118"
cell AE130 "=IF(M128>0,S130*1000*Z130/M128,\"I 없음\")"
merge Z130:AD130
merge AE130:AH130
cell C131 "합성후 1"
cell Z131 "=S123*S124+S117*S122"
cell AE131 "=IF(M131>0,S131*1000*Z131/M131,\"I 없음\")"
merge Z131:AD131
merge AE131:AH131
cell C132 "합성후 2"
cell Z132 "=S123*S124+S117*S122"
cell AE132 "=IF(M131>0,S132*1000*Z132/M131,\"I 없음\")"
merge Z132:AD132
merge AE132:AH132
cell C134 "Σq"
cell AE134 "=IF(AND(ISNUMBER(AE128),ISNUMBER(AE129),ISNUMBER(AE130),ISNUMBER(AE131),ISNUMBER(AE132)),SUM(AE128:AE132),\"검토 불가\")"
merge AE134:AH134
cell AI134 "N/mm"
cell B136 "(4) 재료 및 플랜지"
cell C138 "구속콘크리트 fck × 10"
cell K138 "(fck : MPa)"
cell C140 "상부플랜지 폭 B / 두께 t"
cell E141 "B ="
cell H141 "t ="
cell K141 "mm"
cell B163 "(5) 각형전단연결재"
cell F165 "길이  L ="
cell L165 "mm"
cell I166 "높이  H ="
cell O166 "mm"
cell B173 "(6) 피복 및 포장"
cell C175 "연결재 위 구속콘크리트 두께 ="
cell N175 "mm"
cell C177 "헌치에서 포장면까지 높이 ="
cell N177 "mm"
cell C179 "피복  c = 두께 − H ="
cell J179 "=J175-M166"
merge J179:M179
cell N179 "=IF(M166>0,IF(J179>=50,\"O.K\",\"N.G\"),\"검토 불가\")"
cell B197 "(7) 연결재 1개당 작용력"
cell T199 "연결재 간격  p ="
cell AE199 "mm"
cell C201 "F = Σq × p ="
cell J201 "=IF(NOT(Y199>0),\"간격 p 없음\",IF(ISNUMBER(AE134),AE134*Y199,\"검토 불가\"))"
merge J201:M201
cell N201 "N"
cell C202 "Qa = 0.85·fck·H·L / 2.5 ="
cell J202 "=IF(AND(I138>0,M166>0,J165>0),0.85*(I138/10)*M166*J165/2.5,\"fck·H·L 없음\")"
merge J202:M202
cell N202 "N"
cell C203 "판정 (F ≤ Qa)"
cell J203 "=IF(AND(ISNUMBER(J201),ISNUMBER(J202)),IF(J201<=J202,\"O.K\",\"N.G\"),\"검토 불가\")"
merge J203:M203
font C1:AI208 9 "굴림체" colour 1

sheet "8.2 수평전단철근"
cell A1 "8.2 수평전단철근"
cell B3 "V ="
cell J3 "kN  (지점부 합성후 전단력)"
cell B5 "구속콘크리트와 슬래브 접합면의 수평전단"
cell B11 "Q ="
cell J11 "mm³"
cell B12 "I ="
cell J12 "mm⁴"
cell B13 "b ="
cell J13 "mm  (접합면 폭)"
cell B14 "s ="
cell J14 "mm  (앵커철근 간격)"
cell B16 "q = V·Q / I ="
cell E16 "=IF(H12>0,E3*1000*H11/H12,\"I 없음\")"
cell J16 "N/mm"
cell B17 "v = q / b ="
cell E17 "=IF(NOT(H13>0),\"b 없음\",IF(ISNUMBER(E16),E16/H13,\"검토 불가\"))"
cell J17 "MPa"
cell B18 "F = q × s ="
cell E18 "=IF(NOT(H14>0),\"s 없음\",IF(ISNUMBER(E16),E16*H14,\"검토 불가\"))"
cell J18 "N"
cell B20 "fyr ="
cell J20 "MPa"
cell B21 "Ab ="
cell J21 "mm²  (앵커철근 1개)"
cell B22 "Fa = 2·Ab·0.5·fyr ="
cell E22 "=IF(AND(E20>0,E21>0),2*E21*0.5*E20,\"fyr·Ab 없음\")"
cell J22 "N"
cell B23 "판정 (F ≤ Fa)"
cell E23 "=IF(AND(ISNUMBER(E18),ISNUMBER(E22)),IF(E18<=E22,\"O.K\",\"N.G\"),\"검토 불가\")"
font B3:J24 9 "굴림체" colour 1
# end of block connector sheets

sheet "8. 전단연결재"
# The report face for every cell the chapter writes without a font of its own.
font * 9 "굴림체"
cell A1 "8. 전단연결재"

sheet "9.1 피로검토"
# The chapter lays its tables over the report's two-character columns
# (A..AN, its design stress tables to AP, the gusset note beside them in
# AQ) and its figure of the check sections over 21 of them from C: at the
# default width the figure alone would be three pages across.  A..AQ are
# 612.75 pt, wider than a portrait A4 page prints (523 pt): the sheet
# prints across, where the tables and the note stand whole at the size of
# the other chapters instead of shrunk to the portrait width.
width * 2
landscape
# The report face for every cell the chapter writes without a font of its own.
font * 9 "굴림체"
cell A1 "9.1 피로검토"

sheet "9.2 처짐검토"
# The chapter writes each girder's joint table over A..K, ten joints a row,
# and its deflected shape over the same columns: six characters a column,
# as the check list's own deflection sheet has them, keep a three-decimal
# deflection whole and the table within a portrait page (the default width
# made it 528 pt across).
width * 6
cell A1 "9.2 처짐검토"

sheet "10. 솟음"
# The head of one girder's camber table (TU girder columns); the camber
# chapter adjusts these rows for other bridges, copies them above every
# girder's joints and deletes them.  Row 3 is the data row: its total adds
# the dead-load components; vertical curve and superelevation are listed only.
cell A1 "절점"
cell B1 "합성전 고정하중"
cell F1 "합성후"
cell G1 "선형"
cell I1 "솟음량"
cell A2 "번호"
cell B2 "강재자중"
cell C2 "구속콘크리트"
cell D2 "180° 회전"
cell E2 "1차 고정하중"
cell F2 "2차 고정하중"
cell G2 "종단곡선"
cell H2 "편경사"
cell I2 "계"
cell J2 "비고"
cell I3 "=B3+C3+D3+E3+F3"
font A1:J3 9 "굴림체" colour 1
halign A1:J3 6
numfmt B3:I3 "###0.000"
border A1:J3 all

sheet "11. 신축이음검토(정밀식)"
cell A1 "11. 신축이음검토(정밀식)"

sheet "11. 신축이음검토(간편식)"
cell A1 "11. 신축이음검토(간편식)"
