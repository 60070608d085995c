# Report part 3: member forces, reactions, warping torsion and secondary stresses.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "4.4 라) 부재력집계"
sheet "4.4 마) 작용하중별 부재력집계"
sheet "4.4 바) 부재력 요약"
sheet "4.4 사) 반 력 집 계"
sheet "4.5 뒴비틀림(WARPING TORSION)"
sheet "4.6 2차응력"

sheet "4.4 라) 부재력집계"
cell A1 "4.4 라) 부재력집계"

sheet "4.4 마) 작용하중별 부재력집계"
cell A1 "4.4 마) 작용하중별 부재력집계"

sheet "4.4 바) 부재력 요약"
cell A1 "4.4 바) 부재력 요약"

sheet "4.4 사) 반 력 집 계"
cell A1 "4.4 사) 반 력 집 계"

sheet "4.5 뒴비틀림(WARPING TORSION)"
cell A1 "4.5 뒴비틀림(WARPING TORSION)"

sheet "4.6 2차응력"
cell A1 "4.6 2차응력"
