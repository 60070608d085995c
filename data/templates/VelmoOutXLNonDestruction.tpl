# The weld test workbook ("비파괴검사서").  The writer fills the input
# sheet whole and nine cells of the basis sheet (K15, K18, K45, K48, K51,
# K54, K57, K70, K73: the totals over all girders); the rest is ours:
#
#   radiographic test (RT): every butt joint of a flange in a tension or an
#     alternating zone, K16 = K15 and K19 = K18 (joints), summed in K21;
#   ultrasonic test (UT): the whole length of every butt weld of flanges
#     and webs, K60 = K45 + K48 + K51 + K54 (m);
#   magnetic particle test (MT): the support stiffener welds whole and one
#     tenth of the horizontal stiffener welds, K62 = K57 + 0.1 * K70 (m);
#   the UT length per metre of girder, K75 = K60 / K73 (0 without girders).
#
# The summary sheet shows the three test quantities from the basis sheet.
sheet "비파괴검사(입력값)"
sheet "비파괴검사(산출근거)"
sheet "비파괴검사(수량집계표)"

sheet "비파괴검사(입력값)"
width * 4
font * 9 "굴림"
merge B2:K2
font B2 14 "굴림" bold
cell B2 "비파괴검사 입력값"

sheet "비파괴검사(산출근거)"
width * 6
width B 4
font * 9 "굴림"
font B2 14 "굴림" bold
cell B2 "비파괴검사 산출근거"
cell B13 "1. 플랜지 맞대기 이음부"
cell C15 "인장부 이음 개소"
cell N15 "개소"
cell C16 "방사선투과검사 개소 (전수)"
cell K16 "=K15"
cell N16 "개소"
cell C18 "교번부 이음 개소"
cell N18 "개소"
cell C19 "방사선투과검사 개소 (전수)"
cell K19 "=K18"
cell N19 "개소"
cell C21 "방사선투과검사 개소 합계"
cell K21 "=K16+K19"
cell N21 "개소"
cell B43 "2. 맞대기 용접 길이"
cell C45 "플랜지 인장부"
cell N45 "m"
cell C48 "플랜지 교번부"
cell N48 "m"
cell C51 "플랜지 압축부"
cell N51 "m"
cell C54 "복부판 맞대기"
cell N54 "m"
cell C57 "지점보강재 용접"
cell N57 "m"
cell C60 "초음파탐상검사 길이 (맞대기 전체)"
cell K60 "=K45+K48+K51+K54"
cell N60 "m"
cell C62 "자분탐상검사 길이 (지점보강재 + 수평보강재의 1/10)"
cell K62 "=K57+0.1*K70"
cell N62 "m"
cell B68 "3. 수평보강재와 거더"
cell C70 "수평보강재 용접"
cell N70 "m"
cell C73 "거더 연장"
cell N73 "m"
cell C75 "거더 1 m 당 초음파탐상검사 길이"
cell K75 "=IF(K73>0,K60/K73,0)"
numfmt K45:M75 "###0.000"

sheet "비파괴검사(수량집계표)"
width * 12
font * 10 "굴림"
font B2 14 "굴림" bold
cell B2 "비파괴검사 수량집계표"
cell B4 "검사 종류"
cell D4 "단위"
cell F4 "수량"
cell B5 "방사선투과검사 (RT)"
cell D5 "개소"
cell F5 "='비파괴검사(산출근거)'!K21"
cell B6 "초음파탐상검사 (UT)"
cell D6 "m"
cell F6 "='비파괴검사(산출근거)'!K60"
cell B7 "자분탐상검사 (MT)"
cell D7 "m"
cell F7 "='비파괴검사(산출근거)'!K62"
numfmt F6:F7 "###0.000"
border B4:G7 all
fill B4:G4 15
