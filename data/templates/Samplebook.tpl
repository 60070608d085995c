# Sample template book: the shape of a report template in a few lines.
# The workbook library's tests open it as "…\Samplebook.dll".

sheet "1. 설계조건"
sheet "3.4 프리스트레스의 손실"
sheet "Sheet4"   # makes the first added sheet "Sheet5" (see README.md)

sheet "1. 설계조건"
width * 2.0
height * 22.5
font * 9 "굴림체" colour 1
valign * 2
numfmt * "###0.000"
width A:B 4.5
height 1 30
font A1:H1 11 "굴림체" colour 1 bold
merge A1:H1
halign A1:H1 6
cell A1 "1. 설계조건"
fill A3:D3 15
border A3:D5 outline
border A3:D3 bottom 1 2
cell A3 "항 목"
cell C3 "값"
cell A4 "지간"
cell C4 "40.0"
cell A5 "폭"
cell C5 "12.5"
cell D5 "=C4*C5"
numfmt D5 "###0.0"
cell A6 "'007"
picture "단면도" B8 "pictures/sample-section.png" 120 60
printarea A1:H20

sheet "3.4 프리스트레스의 손실"
cell B12 "=ROUND('1. 설계조건'!C4/3,3)"
cell B13 "=IF(B12>10,\"O.K\",\"N.G\")"
cell C12 "0.000E+00"
numfmt C12 "0.000E+00"
cell C13 "=B12*1000000"
numfmt C13 "0.000E+00"
