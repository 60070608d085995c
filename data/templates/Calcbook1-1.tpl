# Report part 1 for a deck designed by frame analysis (prestressed deck chapters).
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "1. 설계조건"
sheet "2. 단면가정"
sheet "3. 바닥판 설계"
sheet "3.3 하중산정"
sheet "3.4 단면력 집계(1)"
sheet "3.5 프리스트레스의 손실(1)"
sheet "3.6 바닥판 슬래브 응력 검토"
sheet "3.7 극한하중에 대한 단면검토"
sheet "3.8 정착구 설계"
sheet "3.9 내부 지점부 주장률 검토"
sheet "3.11 거더 단부 바닥판의 보강"

sheet "1. 설계조건"
cell A1 "1. 설계조건"

sheet "2. 단면가정"
cell A1 "2. 단면가정"

sheet "3. 바닥판 설계"
cell A1 "3. 바닥판 설계"

sheet "3.3 하중산정"
cell A1 "3.3 하중산정"

sheet "3.4 단면력 집계(1)"
cell A1 "3.4 단면력 집계(1)"

sheet "3.5 프리스트레스의 손실(1)"
cell A1 "3.5 프리스트레스의 손실(1)"

sheet "3.6 바닥판 슬래브 응력 검토"
cell A1 "3.6 바닥판 슬래브 응력 검토"

sheet "3.7 극한하중에 대한 단면검토"
cell A1 "3.7 극한하중에 대한 단면검토"

sheet "3.8 정착구 설계"
cell A1 "3.8 정착구 설계"

sheet "3.9 내부 지점부 주장률 검토"
cell A1 "3.9 내부 지점부 주장률 검토"

sheet "3.11 거더 단부 바닥판의 보강"
cell A1 "3.11 거더 단부 바닥판의 보강"
