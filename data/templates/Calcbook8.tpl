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
cell A1 "10. 솟음"

sheet "11. 신축이음검토(정밀식)"
cell A1 "11. 신축이음검토(정밀식)"

sheet "11. 신축이음검토(간편식)"
cell A1 "11. 신축이음검토(간편식)"
