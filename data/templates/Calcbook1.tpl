# Report part 1: design conditions, section assumption and the deck slab chapters that start from a prepared sheet.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "1. 설계조건"
sheet "2. 단면가정"
sheet "3.4 경험적설계검토"
sheet "3.4 프리스트레스의 손실"
sheet "3.6 지점캔틸레버부(신축이음부)"
sheet "3.7 극한하중에 대한 단면검토"
sheet "3.10 정착부 보강 설계"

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


sheet "3.4 경험적설계검토"
cell A1 "3.4 경험적설계검토"

sheet "3.4 프리스트레스의 손실"
cell A1 "3.4 프리스트레스의 손실"

sheet "3.6 지점캔틸레버부(신축이음부)"
cell A1 "3.6 지점캔틸레버부(신축이음부)"

sheet "3.7 극한하중에 대한 단면검토"
cell A1 "3.7 극한하중에 대한 단면검토"

sheet "3.10 정착부 보강 설계"
cell A1 "3.10 정착부 보강 설계"

# ---- empirical design ----
# The check of the slab between the girders by the empirical method.  The
# writer fills A1 (title), AL4:AL7 (T, L, top and bottom cover, mm), M16:M17
# (barrier texts), S16:S17 (cantilever lengths, m) and the bar table at
# U (mark), V (size) and Y (spacing) of rows 29, 30, 32, 33, 35, 37, 39, 40
# and 42; every check below follows those cells.
sheet "3.4 경험적설계검토"
width * 2
font * 9 "굴림체"
numfmt * "###0.000"
font A1 11 "굴림체" bold
cell B2 "1) 경험적 설계법의 적용조건"
font B2 9 "굴림체" bold
merge AE3:AO3
cell AE3 "바 닥 판 제 원"
halign AE3:AO3 6
border AE3:AO3 outline
merge AE4:AK4
cell AE4 "바닥판두께 (T)"
halign AE4:AK4 6
border AE4:AK4 outline
merge AL4:AN4
halign AL4:AN4 6
numfmt AL4:AN4 "###0"
font AL4:AN4 9 "굴림체" colour 3
cell AO4 "mm"
border AL4:AO4 outline
merge AE5:AK5
cell AE5 "유효지간 (L)"
halign AE5:AK5 6
border AE5:AK5 outline
merge AL5:AN5
halign AL5:AN5 6
numfmt AL5:AN5 "###0"
font AL5:AN5 9 "굴림체" colour 3
cell AO5 "mm"
border AL5:AO5 outline
merge AE6:AK6
cell AE6 "철근덮개 (상면)"
halign AE6:AK6 6
border AE6:AK6 outline
merge AL6:AN6
halign AL6:AN6 6
numfmt AL6:AN6 "###0"
font AL6:AN6 9 "굴림체" colour 3
cell AO6 "mm"
border AL6:AO6 outline
merge AE7:AK7
cell AE7 "철근덮개 (하면)"
halign AE7:AK7 6
border AE7:AK7 outline
merge AL7:AN7
halign AL7:AN7 6
numfmt AL7:AN7 "###0"
font AL7:AN7 9 "굴림체" colour 3
cell AO7 "mm"
border AL7:AO7 outline
cell C3 "①"
halign C3 6
cell D3 "지지부재    :  강거더"
cell C4 "②"
halign C4 6
cell D4 "콘크리트가 현장타설되고 습윤양생되어야 함."
cell C5 "③"
halign C5 6
cell D5 "주거더 플랜지부의 헌치와 같이 국부적으로 두껍게 한 곳을 제외한"
cell D6 "상태에서 전체적으로 바닥판의 두께가 일정함."
cell C7 "④"
halign C7 6
cell D7 "바닥판 두께에 대한 유효지간의 비가 6 이상 15 이하"
cell C9 "⑤"
halign C9 6
cell D9 "바닥판의 상부와 하부에 배근된 철근의 외측면 사이의 두께가 150mm 이상"
cell C11 "⑥"
halign C11 6
cell D11 "유효지간이 표준차선폭 3.6m 이하"
cell C13 "⑦"
halign C13 6
cell D13 "바닥판의 흠집, 마모면, 그리고 보호덮개층을 제외한 바닥판의 최소두께가 240mm"
cell C14 "⑧"
halign C14 6
cell D14 "캔틸레버부의 길이가 내측바닥판 두께의 5배 이상이거나, 캔틸레버부의 길이가 내측"
cell D15 "바닥판 두께의 3배 이상이고 구조적으로 연속적인 콘크리트 방호책과 합성이 된 경우"
cell C18 "⑨"
halign C18 6
cell D18 "콘크리트의 28일 압축강도는 설계기준강도 이상"
cell C19 "⑩"
halign C19 6
cell D19 "철근 콘크리트 바닥판은 바닥판을 지지하는 구조부재들과 완전합성거동"
cell D8 "6"
numfmt D8 "###0"
cell E8 "=IF(D8<=L8,\"≤\",\">\")"
merge F8:G8
cell F8 "=AL5"
numfmt F8:G8 "###0"
cell H8 "'/"
merge I8:J8
cell I8 "=AL4"
numfmt I8:J8 "###0"
cell K8 "'="
merge L8:M8
cell L8 "=IF(I8>0,F8/I8,0)"
numfmt L8:M8 "###0.00"
cell N8 "=IF(L8<O8,\"<\",\"≥\")"
cell O8 "15"
numfmt O8 "###0"
cell Q8 "=IF(AND(L8>=D8,L8<O8),\"... O.K\",\"... N.G\")"
merge D10:E10
cell D10 "=AL4"
numfmt D10:E10 "###0.0"
cell F10 "'-"
merge G10:H10
cell G10 "=AL6"
numfmt G10:H10 "###0.0"
cell I10 "'-"
merge J10:K10
cell J10 "=AL7"
numfmt J10:K10 "###0.0"
cell L10 "'+"
merge M10:N10
cell M10 "=(IF(V32=13,12.7,IF(V32=16,15.9,IF(V32=19,19.1,IF(V32=22,22.2,IF(V32=25,25.4,IF(V32=29,28.6,IF(V32=32,31.8,IF(V32=35,34.9,0))))))))+IF(V29=13,12.7,IF(V29=16,15.9,IF(V29=19,19.1,IF(V29=22,22.2,IF(V29=25,25.4,IF(V29=29,28.6,IF(V29=32,31.8,IF(V29=35,34.9,0)))))))))/2"
numfmt M10:N10 "###0.0"
cell O10 "'="
merge P10:R10
cell P10 "=D10-G10-J10+M10"
numfmt P10:R10 "###0.0"
cell S10 "=IF(P10>=T10,\"≥\",\"<\")"
merge T10:U10
cell T10 "150"
numfmt T10:U10 "###0"
cell W10 "mm"
cell Y10 "=IF(P10>=T10,\"... O.K\",\"... N.G\")"
merge D12:E12
cell D12 "=AL5/1000"
cell F12 "=IF(D12<G12,\"<\",\">\")"
merge G12:H12
cell G12 "3.6"
cell I12 "m"
cell J12 "=IF(D12<G12,\"... O.K\",\"... N.G\")"
cell Y13 "=IF(AL4>=240,\"... O.K\",\"... N.G\")"
cell D16 "좌측 캔틸레버 길이"
merge M16:Q16
halign M16:Q16 6
font M16:Q16 9 "굴림체" colour 3
cell R16 "':"
merge S16:U16
halign S16:U16 6
font S16:U16 9 "굴림체" colour 3
cell V16 "=IF(S16>AB16,\">\",\"≤\")"
merge W16:X16
cell W16 "=AL4/1000"
cell Y16 "×"
cell Z16 "=IF(M16=\"(방호책있음)\",3,5)"
numfmt Z16 "###0"
cell AA16 "'="
merge AB16:AC16
cell AB16 "=W16*Z16"
cell AD16 "m"
cell AF16 "=IF(S16>AB16,\"... O.K\",\"... N.G\")"
cell D17 "우측 캔틸레버 길이"
merge M17:Q17
halign M17:Q17 6
font M17:Q17 9 "굴림체" colour 3
cell R17 "':"
merge S17:U17
halign S17:U17 6
font S17:U17 9 "굴림체" colour 3
cell V17 "=IF(S17>AB17,\">\",\"≤\")"
merge W17:X17
cell W17 "=AL4/1000"
cell Y17 "×"
cell Z17 "=IF(M17=\"(방호책있음)\",3,5)"
numfmt Z17 "###0"
cell AA17 "'="
merge AB17:AC17
cell AB17 "=W17*Z17"
cell AD17 "m"
cell AF17 "=IF(S17>AB17,\"... O.K\",\"... N.G\")"
cell B21 "2) 철근 배근량"
font B21 9 "굴림체" bold
cell C22 "①"
cell D22 "지간방향"
cell I22 "':"
cell J22 "하부철근량 - 콘크리트 바닥판 단면의 0.4% 이상"
cell J23 "상부철근량 - 콘크리트 바닥판 단면의 0.3% 이상"
cell C24 "②"
cell D24 "지간방향에 직각방향"
cell I24 "':"
cell J24 "하부철근량 - 콘크리트 바닥판 단면의 0.3% 이상"
cell J25 "상부철근량 - 콘크리트 바닥판 단면의 0.3% 이상"
cell B26 "3) 사용 철근량"
font B26 9 "굴림체" bold
cell H26 "Ag"
cell I26 "'="
merge J26:K26
cell J26 "1000"
numfmt J26:K26 "###0"
cell L26 "×"
merge M26:N26
cell M26 "=AL4"
numfmt M26:N26 "###0"
cell O26 "'="
merge P26:S26
cell P26 "=J26*M26"
numfmt P26:S26 "###0.0"
cell T26 "㎟"
merge B27:G27
cell B27 "위    치"
halign B27:G27 6
border B27:G27 outline
merge H27:T27
cell H27 "필 요 철 근 량"
halign H27:T27 6
border H27:T27 outline
merge U27:AE27
cell U27 "사 용 철 근 량"
halign U27:AE27 6
border U27:AE27 outline
merge AF27:AJ27
cell AF27 "검  토"
halign AF27:AJ27 6
border AF27:AJ27 outline
merge B28:D33
cell B28 "주 철 근"
halign B28:D33 6
valign B28:D33 2
border B28:D33 outline
merge B34:D37
cell B34 "배력철근"
halign B34:D37 6
valign B34:D37 2
border B34:D37 outline
merge B38:D42
cell B38 "단부보강철근"
halign B38:D42 6
valign B38:D42 2
border B38:D42 outline
merge E28:G30
cell E28 "하면철근"
halign E28:G30 6
valign E28:G30 2
border E28:G30 outline
merge E31:G33
cell E31 "상면철근"
halign E31:G33 6
valign E31:G33 2
border E31:G33 outline
merge E34:G35
cell E34 "하면철근"
halign E34:G35 6
valign E34:G35 2
border E34:G35 outline
merge E36:G37
cell E36 "상면철근"
halign E36:G37 6
valign E36:G37 2
border E36:G37 outline
merge E38:G40
cell E38 "주철근"
halign E38:G40 6
valign E38:G40 2
border E38:G40 outline
merge E41:G42
cell E41 "배력철근"
halign E41:G42 6
valign E41:G42 2
border E41:G42 outline
cell H28 "필요철근량"
merge K28:L28
cell K28 "'Ag"
halign K28:L28 6
cell M28 "×"
merge N28:O28
cell N28 "0.4"
numfmt N28:O28 "###0.0"
cell P28 "%"
cell Q28 "'="
merge R28:T28
cell R28 "=P26*N28/100"
numfmt R28:T28 "###0.0"
cell U28 "mm²"
cell Y28 "ΣAs"
cell AA28 "'="
merge AB28:AD28
cell AB28 "=SUM(AB29:AB30)"
numfmt AB28:AD28 "###0.0"
cell AE28 "mm²"
cell AF28 "=IF(AB28>R28,\">\",\"≤\")"
merge AG28:AJ28
cell AG28 "=IF(AB28>R28,\"O.K\",\"N.G\")"
halign AG28:AJ28 6
font AG28:AJ28 9 "굴림체" colour 3
border H28:AJ30 outline
cell H29 "사용철근량"
font U29:Z29 9 "굴림체" colour 3
halign U29:Z29 6
merge V29:W29
numfmt V29:W29 "###0"
cell X29 "@"
merge Y29:Z29
numfmt Y29:Z29 "###0"
cell AA29 "'="
merge AB29:AD29
cell AB29 "=IF(Y29>0,IF(V29=13,126.7,IF(V29=16,198.6,IF(V29=19,286.5,IF(V29=22,387.1,IF(V29=25,506.7,IF(V29=29,642.4,IF(V29=32,794.2,IF(V29=35,956.6,0))))))))*1000/Y29,0)"
numfmt AB29:AD29 "###0.0"
cell AE29 "mm²"
cell H30 "사용철근량"
font U30:Z30 9 "굴림체" colour 3
halign U30:Z30 6
merge V30:W30
numfmt V30:W30 "###0"
cell X30 "@"
merge Y30:Z30
numfmt Y30:Z30 "###0"
cell AA30 "'="
merge AB30:AD30
cell AB30 "=IF(Y30>0,IF(V30=13,126.7,IF(V30=16,198.6,IF(V30=19,286.5,IF(V30=22,387.1,IF(V30=25,506.7,IF(V30=29,642.4,IF(V30=32,794.2,IF(V30=35,956.6,0))))))))*1000/Y30,0)"
numfmt AB30:AD30 "###0.0"
cell AE30 "mm²"
cell H31 "필요철근량"
merge K31:L31
cell K31 "'Ag"
halign K31:L31 6
cell M31 "×"
merge N31:O31
cell N31 "0.3"
numfmt N31:O31 "###0.0"
cell P31 "%"
cell Q31 "'="
merge R31:T31
cell R31 "=P26*N31/100"
numfmt R31:T31 "###0.0"
cell U31 "mm²"
cell Y31 "ΣAs"
cell AA31 "'="
merge AB31:AD31
cell AB31 "=SUM(AB32:AB33)"
numfmt AB31:AD31 "###0.0"
cell AE31 "mm²"
cell AF31 "=IF(AB31>R31,\">\",\"≤\")"
merge AG31:AJ31
cell AG31 "=IF(AB31>R31,\"O.K\",\"N.G\")"
halign AG31:AJ31 6
font AG31:AJ31 9 "굴림체" colour 3
border H31:AJ33 outline
cell H32 "사용철근량"
font U32:Z32 9 "굴림체" colour 3
halign U32:Z32 6
merge V32:W32
numfmt V32:W32 "###0"
cell X32 "@"
merge Y32:Z32
numfmt Y32:Z32 "###0"
cell AA32 "'="
merge AB32:AD32
cell AB32 "=IF(Y32>0,IF(V32=13,126.7,IF(V32=16,198.6,IF(V32=19,286.5,IF(V32=22,387.1,IF(V32=25,506.7,IF(V32=29,642.4,IF(V32=32,794.2,IF(V32=35,956.6,0))))))))*1000/Y32,0)"
numfmt AB32:AD32 "###0.0"
cell AE32 "mm²"
cell H33 "사용철근량"
font U33:Z33 9 "굴림체" colour 3
halign U33:Z33 6
merge V33:W33
numfmt V33:W33 "###0"
cell X33 "@"
merge Y33:Z33
numfmt Y33:Z33 "###0"
cell AA33 "'="
merge AB33:AD33
cell AB33 "=IF(Y33>0,IF(V33=13,126.7,IF(V33=16,198.6,IF(V33=19,286.5,IF(V33=22,387.1,IF(V33=25,506.7,IF(V33=29,642.4,IF(V33=32,794.2,IF(V33=35,956.6,0))))))))*1000/Y33,0)"
numfmt AB33:AD33 "###0.0"
cell AE33 "mm²"
cell H34 "필요철근량"
merge K34:L34
cell K34 "'Ag"
halign K34:L34 6
cell M34 "×"
merge N34:O34
cell N34 "0.3"
numfmt N34:O34 "###0.0"
cell P34 "%"
cell Q34 "'="
merge R34:T34
cell R34 "=P26*N34/100"
numfmt R34:T34 "###0.0"
cell U34 "mm²"
cell Y34 "ΣAs"
cell AA34 "'="
merge AB34:AD34
cell AB34 "=SUM(AB35:AB35)"
numfmt AB34:AD34 "###0.0"
cell AE34 "mm²"
cell AF34 "=IF(AB34>R34,\">\",\"≤\")"
merge AG34:AJ34
cell AG34 "=IF(AB34>R34,\"O.K\",\"N.G\")"
halign AG34:AJ34 6
font AG34:AJ34 9 "굴림체" colour 3
border H34:AJ35 outline
cell H35 "사용철근량"
font U35:Z35 9 "굴림체" colour 3
halign U35:Z35 6
merge V35:W35
numfmt V35:W35 "###0"
cell X35 "@"
merge Y35:Z35
numfmt Y35:Z35 "###0"
cell AA35 "'="
merge AB35:AD35
cell AB35 "=IF(Y35>0,IF(V35=13,126.7,IF(V35=16,198.6,IF(V35=19,286.5,IF(V35=22,387.1,IF(V35=25,506.7,IF(V35=29,642.4,IF(V35=32,794.2,IF(V35=35,956.6,0))))))))*1000/Y35,0)"
numfmt AB35:AD35 "###0.0"
cell AE35 "mm²"
cell H36 "필요철근량"
merge K36:L36
cell K36 "'Ag"
halign K36:L36 6
cell M36 "×"
merge N36:O36
cell N36 "0.3"
numfmt N36:O36 "###0.0"
cell P36 "%"
cell Q36 "'="
merge R36:T36
cell R36 "=P26*N36/100"
numfmt R36:T36 "###0.0"
cell U36 "mm²"
cell Y36 "ΣAs"
cell AA36 "'="
merge AB36:AD36
cell AB36 "=SUM(AB37:AB37)"
numfmt AB36:AD36 "###0.0"
cell AE36 "mm²"
cell AF36 "=IF(AB36>R36,\">\",\"≤\")"
merge AG36:AJ36
cell AG36 "=IF(AB36>R36,\"O.K\",\"N.G\")"
halign AG36:AJ36 6
font AG36:AJ36 9 "굴림체" colour 3
border H36:AJ37 outline
cell H37 "사용철근량"
font U37:Z37 9 "굴림체" colour 3
halign U37:Z37 6
merge V37:W37
numfmt V37:W37 "###0"
cell X37 "@"
merge Y37:Z37
numfmt Y37:Z37 "###0"
cell AA37 "'="
merge AB37:AD37
cell AB37 "=IF(Y37>0,IF(V37=13,126.7,IF(V37=16,198.6,IF(V37=19,286.5,IF(V37=22,387.1,IF(V37=25,506.7,IF(V37=29,642.4,IF(V37=32,794.2,IF(V37=35,956.6,0))))))))*1000/Y37,0)"
numfmt AB37:AD37 "###0.0"
cell AE37 "mm²"
cell H38 "필요철근량"
merge K38:L38
cell K38 "=R28"
numfmt K38:L38 "###0.0"
cell M38 "×"
merge N38:O38
cell N38 "'2 배"
cell Q38 "'="
merge R38:T38
cell R38 "=K38*2"
numfmt R38:T38 "###0.0"
cell U38 "mm²"
cell Y38 "ΣAs"
cell AA38 "'="
merge AB38:AD38
cell AB38 "=SUM(AB39:AB40)"
numfmt AB38:AD38 "###0.0"
cell AE38 "mm²"
cell AF38 "=IF(AB38>R38,\">\",\"≤\")"
merge AG38:AJ38
cell AG38 "=IF(AB38>R38,\"O.K\",\"N.G\")"
halign AG38:AJ38 6
font AG38:AJ38 9 "굴림체" colour 3
border H38:AJ40 outline
cell H39 "사용철근량"
font U39:Z39 9 "굴림체" colour 3
halign U39:Z39 6
merge V39:W39
numfmt V39:W39 "###0"
cell X39 "@"
merge Y39:Z39
numfmt Y39:Z39 "###0"
cell AA39 "'="
merge AB39:AD39
cell AB39 "=IF(Y39>0,IF(V39=13,126.7,IF(V39=16,198.6,IF(V39=19,286.5,IF(V39=22,387.1,IF(V39=25,506.7,IF(V39=29,642.4,IF(V39=32,794.2,IF(V39=35,956.6,0))))))))*1000/Y39,0)"
numfmt AB39:AD39 "###0.0"
cell AE39 "mm²"
cell H40 "사용철근량"
font U40:Z40 9 "굴림체" colour 3
halign U40:Z40 6
merge V40:W40
numfmt V40:W40 "###0"
cell X40 "@"
merge Y40:Z40
numfmt Y40:Z40 "###0"
cell AA40 "'="
merge AB40:AD40
cell AB40 "=IF(Y40>0,IF(V40=13,126.7,IF(V40=16,198.6,IF(V40=19,286.5,IF(V40=22,387.1,IF(V40=25,506.7,IF(V40=29,642.4,IF(V40=32,794.2,IF(V40=35,956.6,0))))))))*1000/Y40,0)"
numfmt AB40:AD40 "###0.0"
cell AE40 "mm²"
cell H41 "필요철근량"
merge K41:L41
cell K41 "=R34"
numfmt K41:L41 "###0.0"
cell M41 "×"
merge N41:O41
cell N41 "'2 배"
cell Q41 "'="
merge R41:T41
cell R41 "=K41*2"
numfmt R41:T41 "###0.0"
cell U41 "mm²"
cell Y41 "ΣAs"
cell AA41 "'="
merge AB41:AD41
cell AB41 "=SUM(AB42:AB42)"
numfmt AB41:AD41 "###0.0"
cell AE41 "mm²"
cell AF41 "=IF(AB41>R41,\">\",\"≤\")"
merge AG41:AJ41
cell AG41 "=IF(AB41>R41,\"O.K\",\"N.G\")"
halign AG41:AJ41 6
font AG41:AJ41 9 "굴림체" colour 3
border H41:AJ42 outline
cell H42 "사용철근량"
font U42:Z42 9 "굴림체" colour 3
halign U42:Z42 6
merge V42:W42
numfmt V42:W42 "###0"
cell X42 "@"
merge Y42:Z42
numfmt Y42:Z42 "###0"
cell AA42 "'="
merge AB42:AD42
cell AB42 "=IF(Y42>0,IF(V42=13,126.7,IF(V42=16,198.6,IF(V42=19,286.5,IF(V42=22,387.1,IF(V42=25,506.7,IF(V42=29,642.4,IF(V42=32,794.2,IF(V42=35,956.6,0))))))))*1000/Y42,0)"
numfmt AB42:AD42 "###0.0"
cell AE42 "mm²"
printarea A1:AO44
landscape
