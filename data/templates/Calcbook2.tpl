# Report part 2: effective widths, assumed sections, acting loads and the frame model.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "4.1 유효폭 계산"
sheet "4.2 단면가정-거더(TU)"
sheet "4.2 단면가정-거더(일반)"
sheet "4.2 단면가정-가로보"
sheet "4.3 작용하중의 산정(1)"
sheet "4.3 작용하중의 산정(2)"
sheet "4.3 작용하중의 산정(3)"
sheet "4.4 가) 모델링"
sheet "4.4 나) 단면제원"
sheet "4.4 다) 하중재하"

sheet "4.1 유효폭 계산"
cell A1 "4.1 유효폭 계산"

sheet "4.2 단면가정-거더(TU)"
cell A1 "4.2 단면가정-거더(TU)"

sheet "4.2 단면가정-거더(일반)"
cell A1 "4.2 단면가정-거더(일반)"

sheet "4.2 단면가정-가로보"
cell A1 "4.2 단면가정-가로보"

sheet "4.3 작용하중의 산정(1)"
cell A1 "4.3 작용하중의 산정(1)"

sheet "4.3 작용하중의 산정(2)"
cell A1 "4.3 작용하중의 산정(2)"

sheet "4.3 작용하중의 산정(3)"
cell A1 "4.3 작용하중의 산정(3)"

sheet "4.4 가) 모델링"
cell A1 "4.4 가) 모델링"

sheet "4.4 나) 단면제원"
cell A1 "4.4 나) 단면제원"

sheet "4.4 다) 하중재하"
cell A1 "4.4 다) 하중재하"
