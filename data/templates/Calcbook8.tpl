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

sheet "8.1 각형전단연결재"
cell A1 "8.1 각형전단연결재"

sheet "8.2 수평전단철근"
cell A1 "8.2 수평전단철근"

sheet "8. 전단연결재"
cell A1 "8. 전단연결재"

sheet "9.1 피로검토"
cell A1 "9.1 피로검토"

sheet "9.2 처짐검토"
cell A1 "9.2 처짐검토"

sheet "10. 솟음"
# The head of one girder's camber table (TU girder columns); the camber
# chapter adjusts these rows for other bridges, copies them above every
# girder's joints and deletes them.  Row 3 is the data row: its total adds
# the dead-load parts; vertical curve and superelevation are listed only.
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
