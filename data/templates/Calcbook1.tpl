# Report part 1: design conditions, section assumption and the deck slab chapters that start from a prepared sheet.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "1. 설계조건"
sheet "2. 단면가정"
sheet "3.4 경험적설계검토"
sheet "3.4 프리스트레스의 손실"
sheet "3.6 지점캔틸레버부(신축이음부)"
sheet "3.7 극한하중에 대한 단면검토"
sheet "3.10 정착부 보강 설계"

sheet "1. 설계조건"
cell A1 "1. 설계조건"

sheet "2. 단면가정"
cell A1 "2. 단면가정"

sheet "3.4 경험적설계검토"
cell A1 "3.4 경험적설계검토"

sheet "3.4 프리스트레스의 손실"
cell A1 "3.4 프리스트레스의 손실"

sheet "3.6 지점캔틸레버부(신축이음부)"
cell A1 "3.6 지점캔틸레버부(신축이음부)"

sheet "3.7 극한하중에 대한 단면검토"
cell A1 "3.7 극한하중에 대한 단면검토"

sheet "3.10 정착부 보강 설계"
cell A1 "3.10 정착부 보강 설계"
