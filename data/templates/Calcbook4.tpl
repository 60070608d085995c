# Report part 4 of a TU girder bridge: the section summary and the section checks.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "단면요약도"
sheet "단면검토(정모멘트)"
sheet "단면검토(부모멘트)"
sheet "단면검토(정모멘트)_풍하중"
sheet "단면검토(부모멘트)_풍하중"

sheet "단면요약도"
cell A1 "단면요약도"

sheet "단면검토(정모멘트)"
cell A1 "단면검토(정모멘트)"

sheet "단면검토(부모멘트)"
cell A1 "단면검토(부모멘트)"

sheet "단면검토(정모멘트)_풍하중"
cell A1 "단면검토(정모멘트)_풍하중"

sheet "단면검토(부모멘트)_풍하중"
cell A1 "단면검토(부모멘트)_풍하중"
