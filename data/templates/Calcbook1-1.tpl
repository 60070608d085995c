# Report part 1 for a deck designed by frame analysis (prestressed deck chapters).
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "1. 설계조건"
sheet "2. 단면가정"
sheet "3. 바닥판 설계"
sheet "3.3 하중산정"
sheet "3.4 단면력 집계(1)"
sheet "3.5 프리스트레스의 손실(1)"
sheet "3.6 바닥판 슬래브 응력 검토"
sheet "3.7 극한하중에 대한 단면검토"
sheet "3.8 정착구 설계"
sheet "3.9 내부 지점부 주장률 검토"
sheet "3.11 거더 단부 바닥판의 보강"

sheet "1. 설계조건"
width * 2
font * 9 "굴림체"
numfmt * "###0.000"
cell A1 "1. 설 계 조 건"
cell B2 "1) 교 량 제 원"
cell D3 "교 량 형 식"
cell G3 ":"
cell D4 "교 량 등 급"
cell G4 ":"
cell D5 "연       장"
cell G5 ":"
cell D6 "교       폭"
cell G6 ":"
cell D7 "사 각(Skew)"
cell G7 ":"
cell D8 "곡률반경(R)"
cell G8 ":"
cell D9 "설 계 속 도"
cell G9 ":"
cell L6 "m"
cell L7 "˚"
cell L8 "m"
cell L9 "km/h"
cell B11 "2) 사 용 재 료"
cell D12 "▷"
cell E12 "강     재"
cell D13 "-"
cell E13 "주 부 재"
cell E15 "부 부 재"
cell D16 "-"
cell E16 "강재의 탄성계수 (Est)"
cell W16 "MPa"
cell D18 "- 강재의 허용응력 (☞ 도.설.기 3.3)"
cell D128 "▷"
cell E128 "콘 크 리 트"
cell E129 "설계기준강도 (fck)"
cell Q129 ":"
cell AA129 "MPa"
cell E130 "탄성계수 (Ec)"
cell Q130 ":"
cell AA130 "MPa"
cell E131 "프리스트레스 도입시 강도 (fci)"
cell Q131 ":"
cell AA131 "MPa"
cell E132 "도입시 탄성계수 (Eci)"
cell Q132 ":"
cell AA132 "MPa"
cell E133 "도입직후 압축응력"
cell Q133 ":"
cell AA133 "MPa"
cell E134 "도입직후 인장응력"
cell Q134 ":"
cell AA134 "MPa"
cell E135 "설계하중시 압축응력"
cell Q135 ":"
cell AA135 "MPa"
cell E136 "설계하중시 인장응력"
cell Q136 ":"
cell AA136 "MPa"
cell E137 "균열응력 (파괴계수)"
cell Q137 ":"
cell AA137 "MPa"
cell E138 "온도차 (ΔT)"
cell Q138 ":"
cell AA138 "℃"
cell E139 "선팽창계수 (α)"
cell Q139 ":"
cell E140 "건조수축 변형률 (εs)"
cell Q140 ":"
cell E141 "평균 상대습도"
cell Q141 ":"
cell AA141 "%"
cell E142 "크리프계수 (Φ1)"
cell Q142 ":"
cell V133 "="
cell V134 "="
cell V135 "="
cell V136 "="
cell V137 "="
cell D144 "▷"
cell E144 "철     근"
cell E145 "항복강도 (fy)"
cell Q145 ":"
cell W145 "MPa"
cell E146 "탄성계수 (Es)"
cell Q146 ":"
cell W146 "MPa"
cell E147 "허용응력 (fsa)"
cell Q147 ":"
cell W147 "MPa"
cell E148 "허용응력 (바닥판)"
cell Q148 ":"
cell W148 "MPa"
cell D150 "▷"
cell E150 "PS 강재"
cell E151 "공칭단면적"
cell Q151 "mm² ×"
cell T151 "EA"
cell E152 "인장강도 (fpu)"
cell Q152 ":"
cell W152 "MPa"
cell E153 "항복강도 (fpy)"
cell Q153 ":"
cell W153 "MPa"
cell E154 "최대 긴장응력"
cell Q154 ":"
cell E155 "탄성계수 (Ep)"
cell Q155 ":"
cell W155 "MPa"
cell E156 "파상마찰계수 (k)"
cell Q156 ":"
cell W156 "/m"
cell E157 "곡률마찰계수 (μ)"
cell Q157 ":"
cell W157 "/rad"
cell E158 "정착구 활동량 (Δs)"
cell Q158 ":"
cell W158 "mm"
cell E168 "- 표준 점유폭 3 m 마다 연속재하"
cell E169 "교폭 W ="
cell J169 "m,"
cell K169 "차로수 N ="
cell E170 "재하폭"
cell J170 "m"
cell E171 "DB-24, DL-24 하중"
cell E172 "- 설계차로폭에 의한 재하"
cell E173 "교폭 W ="
cell J173 "m,"
cell K173 "차로수 N ="
cell E174 "설계차로폭 : 교폭 / N 과 3.6 m 중 작은값"
cell J174 "m"
cell E175 "DB-24, DL-24 하중"
cell E176 "- 사용자 정의 설계차로폭에 의한 재하"
cell E177 "교폭 W ="
cell J177 "m,"
cell K177 "차로수 N ="
cell E178 "설계차로폭"
cell J178 "m"
cell E179 "DB-24, DL-24 하중"
cell D181 "충 격 하 중"
cell I181 "(☞ 도.설.기 2.1.4)"
cell E182 "i = 15 / (40 + L) ≤ 0.3"
cell D191 "군 집 하 중"
cell E192 "보도 등의 등분포 하중"
cell E193 "군집하중 = 5.0 kN/㎡ (보도폭 0.5 m 이상)"
cell D195 "풍 하 중"
cell I195 "(☞ 도.설.기 2.1.10)"
cell D199 "온 도 변 화"
cell I199 "(☞ 도.설.기 2.1.13)"
cell D203 "방 음 벽 / 난 간 하 중"
cell E204 "방음벽 및 난간의 자중은 2차 고정하중으로 재하"
cell E205 "방음벽 풍하중 = 3.0 kN/㎡"
cell D211 "난 간 하 중"
cell E212 "난간 작용하중 (수평, 연직)"
cell E213 "수평력 = 2.5 kN/m"
cell E214 "연직력 = 1.0 kN/m"
cell D217 "연 석 하 중 (난간 한쪽)"
cell E218 "난간이 없는 측의 연석에 작용하는 수평력"
cell E219 "수평력 = 7.5 kN/m"
cell D226 "지 점 침 하"
cell I226 "(☞ 도.설.기 2.1.17)"
cell D232 "특 수 하 중"
cell E233 "군용 하중"
cell E234 "① TANK 하중"
cell F235 "총 중 량 ="
cell N235 "kN"
cell F236 "궤도 접지길이 L1 ="
cell N236 "m"
cell F237 "충 격 계 수 ="
cell N237 "%"
cell E239 "② TANK TRAILER 하중"
cell F240 "총 중 량 ="
cell N240 "kN"
cell F241 "P1 ="
cell N241 "kN"
cell F242 "P2 ="
cell N242 "kN"
cell F243 "P3 ="
cell N243 "kN"
cell F244 "충 격 계 수 ="
cell N244 "%"
cell B246 "3) 설 계 기 준"
cell D247 "도로교 설계기준 (건설교통부)"

sheet "2. 단면가정"
width * 2
font * 9 "굴림체"
cell A1 "2. 단 면 가 정"


# ---- the deck chapter on the frame model: input cells the writers fill, the rest computed here ----
sheet "3. 바닥판 설계"
width * 2
font * 9 "굴림체"
cell A1 "3. 바 닥 판 설 계"
cell A29 "3. 바 닥 판 설 계"
cell B31 "3.1 설계지간 및 충격계수"
cell C33 "1) 좌측 캔틸레버부"
cell D35 "설계지간 L"
cell K35 "="
cell L35 "=H54"
cell N35 "m"
merge L35:M35
cell D39 "충격계수 i = 15 / (L + 40)"
cell K39 "="
cell N39 "→ 적용 i ="
cell R39 "=MIN(L39,0.3)"
merge L39:M39
merge R39:T39
cell C52 "▷ 최소 활하중 포락선의 휨모멘트 (구조해석 결과)"
cell D54 "설계지간 L"
cell G54 "="
cell K54 "m"
merge H54:J54
cell D55 "Mℓ (DB MIN)"
cell G55 "="
cell K55 "N·mm/mm"
merge H55:J55
cell D56 "Mℓ+i = Mℓ × (1 + i)"
cell G56 "="
cell H56 "=H55*(1+R39)"
cell K56 "N·mm/mm"
merge H56:J56
cell C57 "2) 중앙부 바닥판"
cell D59 "충격계수 i = 15 / (S + 40)  (거더 2개: S = 거더 간격)"
cell K59 "="
cell N59 "→ 적용 i ="
cell R59 "=MIN(L59,0.3)"
merge L59:M59
merge R59:T59
cell D60 "충격계수 i = 15 / (L + 40)"
cell K60 "="
cell N60 "→ 적용 i ="
cell R60 "=MIN(L60,0.3)"
merge L60:M60
merge R60:T60
cell D63 "설계지간 S : 거더 중심간격"
cell D64 "설계지간 L = S - tw - (bf - tw) / 2  (가장 넓은 거더 간격)"
cell D72 "거더 2개 : 단순판"
cell D73 "거더 3개 이상 : 연속판"
cell C75 "▷ 최대 활하중 포락선의 휨모멘트 (구조해석 결과)"
cell D77 "설계지간 L"
cell G77 "="
cell K77 "m"
merge H77:J77
cell D78 "Mℓ (DB MAX)"
cell G78 "="
cell K78 "N·mm/mm"
merge H78:J78
cell D79 "Mℓ+i = Mℓ × (1 + i)"
cell G79 "="
cell H79 "=H78*(1+MAX(R59,R60))"
cell K79 "N·mm/mm"
merge H79:J79
cell C96 "▷ 탱크 및 탱크트레일러 하중 (구조해석 결과)"
cell D98 "설계지간 L"
cell G98 "="
cell K98 "m"
merge H98:J98
cell D99 "M (TK MAX)"
cell G99 "="
cell K99 "N·mm/mm"
merge H99:J99
cell D100 "M (TR MAX)"
cell G100 "="
cell K100 "N·mm/mm"
merge H100:J100
cell C102 "3) 우측 캔틸레버부"
cell D104 "충격계수 i = 15 / (L + 40)"
cell K104 "="
cell N104 "→ 적용 i ="
cell R104 "=MIN(L104,0.3)"
merge L104:M104
merge R104:T104
cell C117 "▷ 최소 활하중 포락선의 휨모멘트 (구조해석 결과)"
cell D119 "설계지간 L"
cell G119 "="
cell K119 "m"
merge H119:J119
cell D120 "Mℓ (DB MIN)"
cell G120 "="
cell K120 "N·mm/mm"
merge H120:J120
cell D121 "Mℓ+i = Mℓ × (1 + i)"
cell G121 "="
cell H121 "=H120*(1+R104)"
cell K121 "N·mm/mm"
merge H121:J121
cell B123 "3.2 단 면 제 원"
cell C124 "1) 좌측 캔틸레버 지점부"
cell D126 "긴장재 도심 높이 (하면에서)"
cell K126 "="
cell N126 "mm"
merge L126:M126
cell D127 "바닥판 두께 t"
cell Q127 "="
cell T127 "mm"
merge R127:S127
cell D128 "긴장재 편심 e = t / 2 - 도심 높이"
cell Q128 "="
cell R128 "=R127/2-L126"
cell T128 "mm"
merge R128:S128
cell D141 "쉬스 크기 H × B"
cell G141 "="
cell J141 "×"
cell M141 "mm"
merge H141:I141
merge K141:L141
cell D155 "강연선 공칭지름"
cell G155 "="
cell I155 "mm"
cell K155 "공칭단면적"
cell M155 "="
cell P155 "mm²"
merge N155:O155
cell C171 "2) 중앙부 바닥판"
cell D173 "긴장재 도심 최대높이 (하면에서)"
cell K173 "="
cell N173 "mm"
merge L173:M173
cell D174 "바닥판 두께 t (헌치 제외)"
cell Q174 "="
cell T174 "mm"
merge R174:S174
cell D175 "긴장재 편심 e = 도심 높이 - t / 2"
cell Q175 "="
cell R175 "=L173-R174/2"
cell T175 "mm"
merge R175:S175
cell D202 "강연선 공칭지름"
cell G202 "="
cell I202 "mm"
cell K202 "공칭단면적"
cell M202 "="
cell P202 "mm²"
merge N202:O202
cell C218 "3) 우측 캔틸레버 지점부"
cell D220 "긴장재 도심 높이 (하면에서)"
cell K220 "="
cell N220 "mm"
merge L220:M220
cell D221 "바닥판 두께 t"
cell Q221 "="
cell T221 "mm"
merge R221:S221
cell D222 "긴장재 편심 e = t / 2 - 도심 높이"
cell Q222 "="
cell R222 "=R221/2-L220"
cell T222 "mm"
merge R222:S222
cell D249 "강연선 공칭지름"
cell G249 "="
cell I249 "mm"
cell K249 "공칭단면적"
cell M249 "="
cell P249 "mm²"
merge N249:O249
numfmt L39:R121 "0.000"

sheet "3.3 하중산정"
width * 2
font * 9 "굴림체"
cell A1 "3.3 하 중 산 정"
cell B3 "1) 구조해석 모델 및 고정하중 (자중)"
cell D16 "하 중"
cell G16 "요 소"
cell J16 "위 치"
cell N16 "하 중"
cell R16 "위 치"
cell V16 "하 중"
cell J17 "(m)"
cell N17 "(kN/m)"
cell R17 "(m)"
cell V17 "(kN/m)"
numfmt J18:V18 "0.000"
# Every load row holds its values in merged cells, so that they show at the sheet's narrow columns.
merge D18:F18
merge G18:I18
merge J18:M18
merge N18:Q18
merge R18:U18
merge V18:Y18
cell B23 "2) 연석 하중 (CURB)"
cell D37 "하 중"
cell G37 "요 소"
cell J37 "위 치"
cell N37 "하 중"
cell J38 "(m)"
cell N38 "(kN)"
numfmt J39:V39 "0.000"
merge D39:F39
merge G39:I39
merge J39:M39
merge N39:Q39
cell B40 "3) 방음벽 자중 (S-WALL)"
cell D54 "하 중"
cell G54 "요 소"
cell J54 "위 치"
cell N54 "하 중"
cell J55 "(m)"
cell N55 "(kN)"
numfmt J56:V56 "0.000"
merge D56:F56
merge G56:I56
merge J56:M56
merge N56:Q56
cell B57 "4) 난간 자중 (FENCE)"
cell D71 "하 중"
cell G71 "요 소"
cell J71 "위 치"
cell N71 "하 중"
cell J72 "(m)"
cell N72 "(kN)"
numfmt J73:V73 "0.000"
merge D73:F73
merge G73:I73
merge J73:M73
merge N73:Q73
cell B74 "5) 포장 하중 (PAVE)"
cell D88 "하 중"
cell G88 "요 소"
cell J88 "위 치"
cell N88 "하 중"
cell R88 "위 치"
cell V88 "하 중"
cell J89 "(m)"
cell N89 "(kN/m)"
cell R89 "(m)"
cell V89 "(kN/m)"
numfmt J90:V90 "0.000"
merge D90:F90
merge G90:I90
merge J90:M90
merge N90:Q90
merge R90:U90
merge V90:Y90
cell B91 "6) 보도 하중 (WALKWAY)"
cell D105 "하 중"
cell G105 "요 소"
cell J105 "위 치"
cell N105 "하 중"
cell R105 "위 치"
cell V105 "하 중"
cell J106 "(m)"
cell N106 "(kN/m)"
cell R106 "(m)"
cell V106 "(kN/m)"
numfmt J107:V107 "0.000"
merge D107:F107
merge G107:I107
merge J107:M107
merge N107:Q107
merge R107:U107
merge V107:Y107
cell B108 "7) 차선 하중 (DB)"
cell B183 "8) 군중 하중 (좌측, L-PEOPLE)"
cell D197 "하 중"
cell G197 "요 소"
cell J197 "위 치"
cell N197 "하 중"
cell R197 "위 치"
cell V197 "하 중"
cell J198 "(m)"
cell N198 "(kN/m)"
cell R198 "(m)"
cell V198 "(kN/m)"
numfmt J199:V199 "0.000"
merge D199:F199
merge G199:I199
merge J199:M199
merge N199:Q199
merge R199:U199
merge V199:Y199
cell B200 "9) 군중 하중 (우측, R-PEOPLE)"
cell D214 "하 중"
cell G214 "요 소"
cell J214 "위 치"
cell N214 "하 중"
cell R214 "위 치"
cell V214 "하 중"
cell J215 "(m)"
cell N215 "(kN/m)"
cell R215 "(m)"
cell V215 "(kN/m)"
numfmt J216:V216 "0.000"
merge D216:F216
merge G216:I216
merge J216:M216
merge N216:Q216
merge R216:U216
merge V216:Y216
cell B217 "10) 탱크궤도하중 (TANK)"
cell B230 "11) 탱크트레일러하중 (TRAILER)"
cell B255 "12) 풍 하 중 (방음벽)"
cell C268 "좌측 방음벽 : 재하요소 G, 플랜지폭 I (m), 슬래브두께 L (m), 포장두께 O (m), 벽높이 R (m)"
numfmt I269:R269 "0.000"
merge G269:H269
merge I269:K269
merge L269:N269
merge O269:Q269
merge R269:T269
cell C281 "좌측 방음벽 : 재하요소 G, 플랜지폭 I (m), 슬래브두께 L (m), 포장두께 O (m), 벽높이 R (m)"
numfmt I282:R282 "0.000"
merge G282:H282
merge I282:K282
merge L282:N282
merge O282:Q282
merge R282:T282
cell C294 "우측 방음벽 : 재하요소 G, 플랜지폭 I (m), 슬래브두께 L (m), 포장두께 O (m), 벽높이 R (m)"
numfmt I295:R295 "0.000"
merge G295:H295
merge I295:K295
merge L295:N295
merge O295:Q295
merge R295:T295
cell C307 "우측 방음벽 : 재하요소 G, 플랜지폭 I (m), 슬래브두께 L (m), 포장두께 O (m), 벽높이 R (m)"
numfmt I308:R308 "0.000"
merge G308:H308
merge I308:K308
merge L308:N308
merge O308:Q308
merge R308:T308
cell B309 "13) 충돌 하중 (난간)"
cell C321 "좌측 난간 : 방호벽높이 O (m), 난간높이 R (m)"
numfmt I322:R322 "0.000"
merge G322:H322
merge I322:K322
merge L322:N322
merge O322:Q322
merge R322:T322
cell C333 "우측 난간 : 방호벽높이 O (m), 난간높이 R (m)"
numfmt I334:R334 "0.000"
merge G334:H334
merge I334:K334
merge L334:N334
merge O334:Q334
merge R334:T334
cell B336 "14) 충돌 하중 (방호벽)"
cell C348 "좌측 방호벽 : 포장두께 R (m), 방호벽높이 U (m)"
numfmt I349:U349 "0.000"
merge G349:H349
merge I349:K349
merge L349:N349
merge O349:Q349
merge R349:T349
merge U349:W349
cell C363 "우측 방호벽 : 포장두께 R (m), 방호벽높이 U (m)"
numfmt I364:U364 "0.000"
merge G364:H364
merge I364:K364
merge L364:N364
merge O364:Q364
merge R364:T364
merge U364:W364
cell B366 "15) 원 심 하 중 (CF)"

sheet "3.4 단면력 집계(1)"
width * 2
font * 9 "굴림체"
cell A1 "3.4 단면력 집계(1)"
cell B3 "1) 하중조합별 휨모멘트 (kN·m/m)"
cell D52 "하 중 조 합"
cell J52 "좌측 캔틸레버"
cell Q52 "중 앙 부"
cell T52 "우측 캔틸레버"
cell D54 "합성전 고정하중  BEFORE"
cell N55 "(거더 위치)"
cell D56 "합성후 고정하중  AFTER"
cell N57 "(거더 위치)"
cell D58 "활하중 (최대)  LIVE MAX"
cell N60 "(거더 위치)"
cell D59 "활하중 (최소)  LIVE MIN"
cell N61 "(거더 위치)"
cell D62 "탱크하중 (최대)  TK MAX"
cell N64 "(거더 위치)"
cell D63 "탱크하중 (최소)  TK MIN"
cell N65 "(거더 위치)"
cell D66 "탱크트레일러 (최대)  TR MAX"
cell N68 "(거더 위치)"
cell D67 "탱크트레일러 (최소)  TR MIN"
cell N69 "(거더 위치)"
cell D70 "풍하중 (최대)  WIND MAX"
cell N72 "(거더 위치)"
cell D71 "풍하중 (최소)  WIND MIN"
cell N73 "(거더 위치)"
cell D74 "충돌하중 (최대)  CRASH MAX"
cell N76 "(거더 위치)"
cell D75 "충돌하중 (최소)  CRASH MIN"
cell N77 "(거더 위치)"
cell D78 "원심하중 (최대)  CF MAX"
cell N80 "(거더 위치)"
cell D79 "원심하중 (최소)  CF MIN"
cell N81 "(거더 위치)"
cell D83 "최 대 값"
cell J83 "=MAX(J54:J79)"
cell Q83 "=MAX(Q54:Q81)"
cell T83 "=MAX(T54:T79)"
cell D84 "최 소 값"
cell J84 "=MIN(J54:J79)"
cell Q84 "=MIN(Q54:Q81)"
cell T84 "=MIN(T54:T79)"
numfmt J54:T84 "0.000"
# The three regions' moments stand in merged cells wide enough for a signed three-decimal value.
width Q:V 3
merge J54:M54
merge Q54:S54
merge T54:V54
merge J55:M55
merge Q55:S55
merge T55:V55
merge J56:M56
merge Q56:S56
merge T56:V56
merge J57:M57
merge Q57:S57
merge T57:V57
merge J58:M58
merge Q58:S58
merge T58:V58
merge J59:M59
merge Q59:S59
merge T59:V59
merge J60:M60
merge Q60:S60
merge T60:V60
merge J61:M61
merge Q61:S61
merge T61:V61
merge J62:M62
merge Q62:S62
merge T62:V62
merge J63:M63
merge Q63:S63
merge T63:V63
merge J64:M64
merge Q64:S64
merge T64:V64
merge J65:M65
merge Q65:S65
merge T65:V65
merge J66:M66
merge Q66:S66
merge T66:V66
merge J67:M67
merge Q67:S67
merge T67:V67
merge J68:M68
merge Q68:S68
merge T68:V68
merge J69:M69
merge Q69:S69
merge T69:V69
merge J70:M70
merge Q70:S70
merge T70:V70
merge J71:M71
merge Q71:S71
merge T71:V71
merge J72:M72
merge Q72:S72
merge T72:V72
merge J73:M73
merge Q73:S73
merge T73:V73
merge J74:M74
merge Q74:S74
merge T74:V74
merge J75:M75
merge Q75:S75
merge T75:V75
merge J76:M76
merge Q76:S76
merge T76:V76
merge J77:M77
merge Q77:S77
merge T77:V77
merge J78:M78
merge Q78:S78
merge T78:V78
merge J79:M79
merge Q79:S79
merge T79:V79
merge J80:M80
merge Q80:S80
merge T80:V80
merge J81:M81
merge Q81:S81
merge T81:V81
merge J83:M83
merge Q83:S83
merge T83:V83
merge J84:M84
merge Q84:S84
merge T84:V84
border D52:V52 outline
border D52:V84 outline

sheet "3.5 프리스트레스의 손실(1)"
width * 2
font * 9 "굴림체"
# The loss tables carry their angles, lengths (mm) and factors in column G,
# the slab depth in L2.
width G 7.5
merge L2:M2
cell A1 "3.5 프리스트레스의 손실(1)"
cell D2 "긴장재 간격 C.T.C"
cell K2 "="
cell N2 "mm"
cell C23 "강연선 :"
cell G23 "mm 강연선"
merge E23:F23
halign E23:F23 6
cell D26 "(1) 마찰에 의한 손실  Px = Pj · e^-(μα + kL)"
cell D28 "좌측 단부 :"
cell D29 "마찰계수 μ"
cell G29 "0.25"
cell J29 "파상마찰계수 k"
cell N29 "0.005"
cell P29 "/m"
cell C30 "1) 좌측 캔틸레버 지점부"
cell D32 "Σα ="
cell J32 "rad"
cell D34 "L ="
cell J34 "mm"
cell D36 "구 간"
cell G36 "길 이 (m)"
cell N36 "α (rad)"
cell Z36 "비 고"
cell D39 "μα + kL ="
cell G39 "=$G$29*G32+$N$29*G34/1000"
cell D40 "Px / Pj ="
cell G40 "=POWER(2.718281828459045,-G39)"
cell D42 "긴장단 정착구 활동 보정"
cell J42 "mm"
cell C117 "2) 중앙부 바닥판"
cell D119 "Σα ="
cell J119 "rad"
cell D121 "L ="
cell J121 "mm"
cell D123 "구 간"
cell G123 "길 이 (m)"
cell N123 "α (rad)"
cell Z123 "비 고"
cell D126 "μα + kL ="
cell G126 "=$G$29*G119+$N$29*G121/1000"
cell D127 "Px / Pj ="
cell G127 "=POWER(2.718281828459045,-G126)"
cell D203 "우측 단부 :"
cell C205 "3) 우측 캔틸레버 지점부"
cell D207 "Σα ="
cell J207 "rad"
cell D209 "L ="
cell J209 "mm"
cell D211 "구 간"
cell G211 "길 이 (m)"
cell N211 "α (rad)"
cell Z211 "비 고"
cell D214 "μα + kL ="
cell G214 "=$G$29*G207+$N$29*G209/1000"
cell D215 "Px / Pj ="
cell G215 "=POWER(2.718281828459045,-G214)"
numfmt G32:G215 "0.000"

sheet "3.6 바닥판 슬래브 응력 검토"
width * 2
font * 9 "굴림체"
cell A1 "3.6 바닥판 슬래브 응력 검토"
cell B3 "1) 설계 휨모멘트 (kN·m/m)"
cell D5 "구 분"
cell J5 "좌측 캔틸레버"
cell Q5 "중 앙 부"
cell T5 "우측 캔틸레버"
cell D6 "합성전 고정하중"
cell J6 "='3.4 단면력 집계(1)'!J54"
cell Q6 "='3.4 단면력 집계(1)'!Q54"
cell T6 "='3.4 단면력 집계(1)'!T54"
cell D7 "합성후 고정하중"
cell J7 "='3.4 단면력 집계(1)'!J56"
cell Q7 "='3.4 단면력 집계(1)'!Q56"
cell T7 "='3.4 단면력 집계(1)'!T56"
cell D8 "활하중 (최소)"
cell J8 "='3.4 단면력 집계(1)'!J59"
cell Q8 "='3.4 단면력 집계(1)'!Q59"
cell T8 "='3.4 단면력 집계(1)'!T59"
cell D9 "사용하중 합계"
cell J9 "=SUM(J6:J8)"
cell Q9 "=SUM(Q6:Q8)"
cell T9 "=SUM(T6:T8)"
numfmt J6:T9 "0.000"
# The moments carried over from the summary sheet, in merged cells as there.
width Q:V 3
merge J6:M6
merge Q6:S6
merge T6:V6
merge J7:M7
merge Q7:S7
merge T7:V7
merge J8:M8
merge Q8:S8
merge T8:V8
merge J9:M9
merge Q9:S9
merge T9:V9

sheet "3.7 극한하중에 대한 단면검토"
width * 2
font * 9 "굴림체"
cell A1 "3.7 극한하중에 대한 단면검토"
cell AF1 "호칭"
cell AG1 "단면적"
# The bar table beside the print area: its areas (mm²) need a wider column.
width AF:AG 4
cell AF2 "13"
cell AG2 "126.7"
cell AF3 "16"
cell AG3 "198.6"
cell AF4 "19"
cell AG4 "286.5"
cell AF5 "22"
cell AG5 "387.1"
cell AF6 "25"
cell AG6 "506.7"
cell AF7 "29"
cell AG7 "642.4"
cell AF8 "32"
cell AG8 "794.2"
cell AF9 "35"
cell AG9 "956.6"
cell C32 "1) 좌측 캔틸레버부"
cell D34 "긴장재 계수 γp"
cell H34 "="
cell D39 "인장 주철근"
cell D40 "①"
cell I40 "D"
cell K40 "@"
cell N40 "="
cell O40 "=IF(OR(J40=\"\",L40<=0),0,INDEX($AG$2:$AG$9,MATCH(J40,$AF$2:$AF$9,0))*1000/L40)"
cell R40 "mm²/m"
merge L40:M40
merge O40:Q40
cell D41 "②"
cell I41 "D"
cell K41 "@"
cell N41 "="
cell O41 "=IF(OR(J41=\"\",L41<=0),0,INDEX($AG$2:$AG$9,MATCH(J41,$AF$2:$AF$9,0))*1000/L41)"
cell R41 "mm²/m"
merge L41:M41
merge O41:Q41
cell D42 "As ="
cell N42 "="
cell O42 "=O40+O41"
cell R42 "mm²/m"
merge O42:Q42
numfmt O40:O42 "0.0"
cell C121 "2) 우측 캔틸레버부"
cell D123 "긴장재 계수 γp"
cell H123 "="
cell D128 "인장 주철근"
cell D129 "①"
cell I129 "D"
cell K129 "@"
cell N129 "="
cell O129 "=IF(OR(J129=\"\",L129<=0),0,INDEX($AG$2:$AG$9,MATCH(J129,$AF$2:$AF$9,0))*1000/L129)"
cell R129 "mm²/m"
merge L129:M129
merge O129:Q129
cell D130 "②"
cell I130 "D"
cell K130 "@"
cell N130 "="
cell O130 "=IF(OR(J130=\"\",L130<=0),0,INDEX($AG$2:$AG$9,MATCH(J130,$AF$2:$AF$9,0))*1000/L130)"
cell R130 "mm²/m"
merge L130:M130
merge O130:Q130
cell D131 "As ="
cell N131 "="
cell O131 "=O129+O130"
cell R131 "mm²/m"
merge O131:Q131
numfmt O129:O131 "0.0"
cell C210 "3) 중앙부 바닥판"
cell D212 "긴장재 계수 γp"
cell H212 "="
cell D217 "인장 주철근"
cell D218 "①"
cell I218 "D"
cell K218 "@"
cell N218 "="
cell O218 "=IF(OR(J218=\"\",L218<=0),0,INDEX($AG$2:$AG$9,MATCH(J218,$AF$2:$AF$9,0))*1000/L218)"
cell R218 "mm²/m"
merge L218:M218
merge O218:Q218
cell D219 "②"
cell I219 "D"
cell K219 "@"
cell N219 "="
cell O219 "=IF(OR(J219=\"\",L219<=0),0,INDEX($AG$2:$AG$9,MATCH(J219,$AF$2:$AF$9,0))*1000/L219)"
cell R219 "mm²/m"
merge L219:M219
merge O219:Q219
cell D220 "As ="
cell N220 "="
cell O220 "=O218+O219"
cell R220 "mm²/m"
merge O220:Q220
numfmt O218:O220 "0.0"

sheet "3.8 정착구 설계"
width * 2
font * 9 "굴림체"
width I 3
width G 3
# The slab thickness and the plate height stand between their texts: a column of three.
cell A1 "3.8 정착구 설계"
cell AF1 "호칭"
cell AG1 "단면적"
# The bar table beside the print area: its areas (mm²) need a wider column.
width AF:AG 4
cell AF2 "13"
cell AG2 "126.7"
cell AF3 "16"
cell AG3 "198.6"
cell AF4 "19"
cell AG4 "286.5"
cell AF5 "22"
cell AG5 "387.1"
cell AF6 "25"
cell AG6 "506.7"
cell AF7 "29"
cell AG7 "642.4"
cell AF8 "32"
cell AG8 "794.2"
cell AF9 "35"
cell AG9 "956.6"
cell B3 "1) 정착부 제원"
cell C5 "바닥판 두께"
cell F5 "="
cell H5 "mm,  정착판 높이 ="
cell J5 "mm"
cell C9 "정착판 폭"
cell K9 "="
cell N9 "mm"
merge L9:M9
cell B28 "2) 할렬 보강철근 (수평)"
cell D30 "사용철근"
cell H30 "D"
cell J30 "×"
cell L30 "EA"
cell N30 "="
cell O30 "=IF(I30=\"\",0,INDEX($AG$2:$AG$9,MATCH(I30,$AF$2:$AF$9,0)))*K30"
cell R30 "mm²"
numfmt O30 "0.0"
merge O30:Q30
cell B39 "3) 할렬 보강철근 (수직)"
cell D41 "사용철근"
cell H41 "D"
cell J41 "×"
cell L41 "EA"
cell N41 "="
cell O41 "=IF(I41=\"\",0,INDEX($AG$2:$AG$9,MATCH(I41,$AF$2:$AF$9,0)))*K41"
cell R41 "mm²"
numfmt O41 "0.0"
merge O41:Q41
cell B50 "4) 단부 인장철근"
cell D52 "사용철근"
cell H52 "D"
cell J52 "×"
cell L52 "EA"
cell N52 "="
cell O52 "=IF(I52=\"\",0,INDEX($AG$2:$AG$9,MATCH(I52,$AF$2:$AF$9,0)))*K52"
cell R52 "mm²"
numfmt O52 "0.0"
merge O52:Q52

sheet "3.9 내부 지점부 주장률 검토"
width * 2
font * 9 "굴림체"
cell A1 "3.9 내부 지점부 주장률 검토"
cell AF1 "호칭"
cell AG1 "단면적"
# The bar table beside the print area: its areas (mm²) need a wider column.
width AF:AG 4
cell AF2 "13"
cell AG2 "126.7"
cell AF3 "16"
cell AG3 "198.6"
cell AF4 "19"
cell AG4 "286.5"
cell AF5 "22"
cell AG5 "387.1"
cell AF6 "25"
cell AG6 "506.7"
cell AF7 "29"
cell AG7 "642.4"
cell AF8 "32"
cell AG8 "794.2"
cell AF9 "35"
cell AG9 "956.6"
cell B3 "1) 중간지점부 종방향 철근"
cell D10 "상 면"
cell G10 "D"
cell I10 "@"
cell L10 "="
cell M10 "=IF(OR(H10=\"\",J10<=0),0,INDEX($AG$2:$AG$9,MATCH(H10,$AF$2:$AF$9,0))*1000/J10)"
cell P10 "mm²/m"
merge J10:K10
merge M10:O10
cell D11 "하 면"
cell G11 "D"
cell I11 "@"
cell L11 "="
cell M11 "=IF(OR(H11=\"\",J11<=0),0,INDEX($AG$2:$AG$9,MATCH(H11,$AF$2:$AF$9,0))*1000/J11)"
cell P11 "mm²/m"
merge J11:K11
merge M11:O11
cell D12 "합 계"
cell L12 "="
cell M12 "=M10+M11"
cell P12 "mm²/m"
merge M12:O12
numfmt M10:M12 "0.0"
cell B37 "2) 좌측 캔틸레버부 배력철근"
cell D39 "일반부"
cell D45 "단 부"
cell E40 "상면"
cell H40 "D"
cell J40 "@"
cell M40 "="
cell N40 "=IF(OR(I40=\"\",K40<=0),0,INDEX($AG$2:$AG$9,MATCH(I40,$AF$2:$AF$9,0))*1000/K40)"
cell Q40 "mm²/m"
merge K40:L40
merge N40:P40
cell E41 "하면"
cell H41 "D"
cell J41 "@"
cell M41 "="
cell N41 "=IF(OR(I41=\"\",K41<=0),0,INDEX($AG$2:$AG$9,MATCH(I41,$AF$2:$AF$9,0))*1000/K41)"
cell Q41 "mm²/m"
merge K41:L41
merge N41:P41
cell E46 "상면"
cell H46 "D"
cell J46 "@"
cell M46 "="
cell N46 "=IF(OR(I46=\"\",K46<=0),0,INDEX($AG$2:$AG$9,MATCH(I46,$AF$2:$AF$9,0))*1000/K46)"
cell Q46 "mm²/m"
merge K46:L46
merge N46:P46
cell E47 "하면"
cell H47 "D"
cell J47 "@"
cell M47 "="
cell N47 "=IF(OR(I47=\"\",K47<=0),0,INDEX($AG$2:$AG$9,MATCH(I47,$AF$2:$AF$9,0))*1000/K47)"
cell Q47 "mm²/m"
merge K47:L47
merge N47:P47
numfmt N40:N47 "0.0"
cell B59 "3) 중앙부 바닥판 배력철근"
cell D61 "일반부"
cell D67 "단 부"
cell E62 "상면"
cell H62 "D"
cell J62 "@"
cell M62 "="
cell N62 "=IF(OR(I62=\"\",K62<=0),0,INDEX($AG$2:$AG$9,MATCH(I62,$AF$2:$AF$9,0))*1000/K62)"
cell Q62 "mm²/m"
merge K62:L62
merge N62:P62
cell E63 "하면"
cell H63 "D"
cell J63 "@"
cell M63 "="
cell N63 "=IF(OR(I63=\"\",K63<=0),0,INDEX($AG$2:$AG$9,MATCH(I63,$AF$2:$AF$9,0))*1000/K63)"
cell Q63 "mm²/m"
merge K63:L63
merge N63:P63
cell E68 "상면"
cell H68 "D"
cell J68 "@"
cell M68 "="
cell N68 "=IF(OR(I68=\"\",K68<=0),0,INDEX($AG$2:$AG$9,MATCH(I68,$AF$2:$AF$9,0))*1000/K68)"
cell Q68 "mm²/m"
merge K68:L68
merge N68:P68
cell E69 "하면"
cell H69 "D"
cell J69 "@"
cell M69 "="
cell N69 "=IF(OR(I69=\"\",K69<=0),0,INDEX($AG$2:$AG$9,MATCH(I69,$AF$2:$AF$9,0))*1000/K69)"
cell Q69 "mm²/m"
merge K69:L69
merge N69:P69
numfmt N62:N69 "0.0"
cell B81 "4) 우측 캔틸레버부 배력철근"
cell D83 "일반부"
cell D89 "단 부"
cell E84 "상면"
cell H84 "D"
cell J84 "@"
cell M84 "="
cell N84 "=IF(OR(I84=\"\",K84<=0),0,INDEX($AG$2:$AG$9,MATCH(I84,$AF$2:$AF$9,0))*1000/K84)"
cell Q84 "mm²/m"
merge K84:L84
merge N84:P84
cell E85 "하면"
cell H85 "D"
cell J85 "@"
cell M85 "="
cell N85 "=IF(OR(I85=\"\",K85<=0),0,INDEX($AG$2:$AG$9,MATCH(I85,$AF$2:$AF$9,0))*1000/K85)"
cell Q85 "mm²/m"
merge K85:L85
merge N85:P85
cell E90 "상면"
cell H90 "D"
cell J90 "@"
cell M90 "="
cell N90 "=IF(OR(I90=\"\",K90<=0),0,INDEX($AG$2:$AG$9,MATCH(I90,$AF$2:$AF$9,0))*1000/K90)"
cell Q90 "mm²/m"
merge K90:L90
merge N90:P90
cell E91 "하면"
cell H91 "D"
cell J91 "@"
cell M91 "="
cell N91 "=IF(OR(I91=\"\",K91<=0),0,INDEX($AG$2:$AG$9,MATCH(I91,$AF$2:$AF$9,0))*1000/K91)"
cell Q91 "mm²/m"
merge K91:L91
merge N91:P91
numfmt N84:N91 "0.0"

sheet "3.11 거더 단부 바닥판의 보강"
width * 2
font * 9 "굴림체"
cell A1 "3.11 거더 단부 바닥판의 보강"
cell B3 "1) 좌측 단부"
cell D29 "주철근 ①"
cell G29 "D"
cell D30 "주철근 ②"
cell G30 "D"
cell B35 "2) 우측 단부"
cell D61 "주철근 ①"
cell G61 "D"
cell D62 "주철근 ②"
cell G62 "D"
