# The deck quantity workbook ("수량산출서"): the two cover sheets that every
# book keeps and the template sheets that the sheet writers fill; a sheet
# no writer used is removed before the book is saved.
sheet "간지(1)"
sheet "간지(2)"
sheet "철근집계표"
sheet "철근총괄집계"
sheet "산출근거"
sheet "슬래브집계표"
sheet "방호벽A"
sheet "방호벽B"
sheet "방호벽C"
sheet "중분대"

sheet "간지(1)"
width * 9
font * 10 "돋움"
merge B12:I14
halign B12:I14 6
valign B12:I14 2
font B12:I14 28 "돋움" bold
cell B12 "수 량 산 출 서"
border B12:I14 outline 1 3

sheet "간지(2)"
width * 9
font * 10 "돋움"
merge B12:I14
halign B12:I14 6
valign B12:I14 2
font B12:I14 24 "돋움" bold
cell B12 "상부 수량 집계"
border B12:I14 outline 1 3
