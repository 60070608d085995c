# Report part 7: cross beams and bracing; "Sheet1" becomes the connection sheet "7.<n> 가로보의 연결".
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "Sheet1"
sheet "7.1상면접합가로보"
sheet "7.2상면미접합가로보"
sheet "7.1단부수직브레이싱(역V형)"
sheet "7.2중간수직브레이싱(V형)"
sheet "7.3수평브레이싱의설계"

sheet "7.1상면접합가로보"
cell A1 "7.1상면접합가로보"

sheet "7.2상면미접합가로보"
cell A1 "7.2상면미접합가로보"

sheet "7.1단부수직브레이싱(역V형)"
cell A1 "7.1단부수직브레이싱(역V형)"

sheet "7.2중간수직브레이싱(V형)"
cell A1 "7.2중간수직브레이싱(V형)"

sheet "7.3수평브레이싱의설계"
cell A1 "7.3수평브레이싱의설계"
