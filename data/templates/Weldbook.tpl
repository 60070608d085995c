# The standard fabrication man-hour workbook ("표준제작공수").  The writer
# marks the span kind (N8 one span, N9 more), writes the steel weights in
# tonnes (D15 570-grade steel, F15 large members, H15 other members),
# deletes one of the two steel blocks (rows 28 to 33 when the bridge has
# 570-grade steel, else rows 34 to 39, so the block kept stands at rows 28
# to 33) and writes the weld rows from sheet row 88: the fillet rows are
# copies of template row 94, then their subtotal (row 95), the other welds
# copies of row 96, then theirs (row 97); rows 94 to 97 stand at 88 to 91
# once the steel block is gone.  Our man-hour rules:
#
#   steel: 22 man-hours a tonne of large members, 30 of other members, 28
#     of 570-grade steel; continuous spans (N9 marked) take 5 % more;
#   fillet welds: (0.2 + 0.02 t) man-hours a metre of weld, t the weld
#     size in mm (column K), times the length in m (column J) in M;
#   other welds: (0.3 + 0.04 t) a metre, half as much again for the X and
#     K grooves (type code I of 5 or more).
sheet "표준제작공수"

sheet "표준제작공수"
width * 8
font * 10 "굴림"
font B2 14 "굴림" bold
cell B2 "표준 제작 공수"
cell M8 "단경간"
cell M9 "연속경간"
border M8:N9 all
cell B14 "구분"
cell D14 "570급 강재"
cell F14 "대형부재"
cell H14 "기타부재"
cell B15 "강재 중량 (tonf)"
numfmt D15:H15 "###0.000"
border B14:I15 all

cell B28 "강재 제작공수 (570급 강재 없음)"
cell B29 "대형부재 (인시)"
cell K29 "=F15*22"
cell B30 "기타부재 (인시)"
cell K30 "=H15*30"
cell B31 "경간 보정"
cell K31 "=IF(N9=\"○\",1.05,1)"
cell B32 "강재 제작공수 계 (인시)"
cell K32 "=(K29+K30)*K31"

cell B34 "강재 제작공수 (570급 강재 포함)"
cell B35 "570급 강재 (인시)"
cell K35 "=D15*28"
cell B36 "대형부재 (인시)"
cell K36 "=F15*22"
cell B37 "기타부재 (인시)"
cell K37 "=H15*30"
cell B38 "경간 보정"
cell K38 "=IF(N9=\"○\",1.05,1)"
cell B39 "강재 제작공수 계 (인시)"
cell K39 "=(K35+K36+K37)*K38"
numfmt K28:K39 "###0.000"

cell A93 "용접형태"
cell C93 "개선형태"
cell E93 "적층방법"
cell H93 "용접두께(mm)"
cell I93 "종류"
cell J93 "용접장(m)"
cell K93 "단위공수(인시/m)"
cell M93 "용접공수(인시)"
merge M93:O93
fill A93:O93 15

cell K94 "=0.2+0.02*H94"
cell M94 "=J94*K94"
merge M94:O94
cell A95 "필렛 용접 소계"
merge M95:O95
cell K96 "=(0.3+0.04*H96)*IF(I96>=5,1.5,1)"
cell M96 "=J96*K96"
merge M96:O96
cell A97 "기타 용접 소계"
merge M97:O97
numfmt J94:O97 "###0.000"
border A93:O97 all
