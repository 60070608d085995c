# The design check list in one book: the expansion joint item writes fixed cells of its sheet.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "12. 신축이음검토"

sheet "12. 신축이음검토"
# The expansion joints of both bridge ends.  The writer fills the rows 6/7,
# 14/15 and 20/21 (start/end); every value sits in an outlined block under
# its label.  Lengths in m, movements and gaps in mm.
# Each block of columns as wide as its label or its largest value needs
# (9 pt), the whole A..AP (540 pt) one page across: on 3.5-character
# columns (945 pt) the sheet printed at 55 %.
width A:D 1.29
width E:H 1.15
width I:L 1
width M:U 1.58
width V:X 2.43
width Y:AA 1.58
width AB:AG 1
width AH:AJ 2.43
width AK:AM 2.72
width AN:AP 3.86
landscape
font * 9 "굴림체"
halign A3:AP21 6
valign A3:AP21 2
cell A1 "12. 신축이음검토"
font A1 12 "굴림체" bold
# The movement of each end: lengths, design values, girder end, allowance.
cell A3 "1) 신축량 검토"
merge A4:B5
cell A4 "구분"
merge C4:D5
cell C4 "지점"
merge E4:L4
cell E4 "신축길이 (m)"
merge E5:H5
cell E5 "L1"
merge I5:L5
cell I5 "L2"
merge M4:X4
cell M4 "소요신축량 (mm)"
merge M5:O5
cell M5 "Δ 정밀"
merge P5:R5
cell P5 "Δ 간이"
merge S5:U5
cell S5 "Δa"
merge V5:X5
cell V5 "판정(정밀)"
merge Y4:AG4
cell Y4 "신축량 성분 (mm)"
merge Y5:AA5
cell Y5 "Δt 온도"
merge AB5:AG5
cell AB5 "Δs 건조수축"
merge AH4:AJ5
cell AH4 "판정(간이)"
merge AK4:AM5
cell AK4 "거더끝 (mm)"
merge AN4:AP5
cell AN4 "허용신축량 (mm)"
merge A6:B6
cell A6 "시점"
merge A7:B7
cell A7 "종점"
merge C6:D6
merge C7:D7
merge E6:H6
merge E7:H7
merge I6:L6
merge I7:L7
merge M6:O6
merge M7:O7
merge P6:R6
merge P7:R7
merge S6:U6
merge S7:U7
merge V6:X6
merge V7:X7
merge Y6:AA6
merge Y7:AA7
merge AB6:AG6
merge AB7:AG7
merge AH6:AJ6
merge AH7:AJ7
merge AK6:AM6
merge AK7:AM7
merge AN6:AP6
merge AN7:AP7
numfmt C6:AP7 "###0.000"
border A4:AP7 all
# The joint: model and gaps.
cell A11 "2) 신축이음장치"
merge A12:D13
cell A12 "구분"
merge E12:H13
cell E12 "형식"
merge I12:L13
cell I12 "결과 9"
merge M12:AH12
cell M12 "유간 (mm)"
merge M13:R13
cell M13 "최소유간"
merge S13:AH13
cell S13 "최대유간"
merge AI12:AL13
cell AI12 "추가값"
merge AM12:AP13
cell AM12 "결과 8"
merge A14:D14
cell A14 "시점"
merge A15:D15
cell A15 "종점"
merge E14:H14
merge E15:H15
merge I14:L14
merge I15:L15
merge M14:R14
merge M15:R15
merge S14:AH14
merge S15:AH15
merge AI14:AL14
merge AI15:AL15
merge AM14:AP14
merge AM15:AP15
numfmt I14:AP15 "###0.000"
border A12:AP15 all
# The last design value of each end.
cell A17 "3) 추가 검토"
merge A18:H19
cell A18 "구분"
merge I18:AH19
cell I18 "결과 10"
merge AI18:AL19
cell AI18 "추가값 1"
merge AM18:AP19
cell AM18 "추가값 2"
merge A20:H20
cell A20 "시점"
merge A21:H21
cell A21 "종점"
merge I20:AH20
merge I21:AH21
merge AI20:AL20
merge AI21:AL21
merge AM20:AP20
merge AM21:AP21
numfmt I20:AP21 "###0.000"
border A18:AP21 all
