# The deck quantity workbook ("수량산출서") of turnover-girder bridges: the
# two cover sheets that every book keeps and the template sheets that the sheet writers fill; a sheet
# no writer used is removed before the book is saved.
#
# Blocks the sheet writers rely on: a writer deletes a block whose option is
# off, so its first row and row counts are fixed here and checked by the
# writers' tests.  Columns: sheet, block, first row, rows kept when on,
# rows removed when off, the sheet writer.
# | 철근집계표 | main table values | 5 | 36 | 0 | rebar tables |
# | 철근집계표 | other-bar table | 50 | 51 | 51 | rebar tables (one-table layout removes it) |
# | 철근집계표 | confining-concrete cut (rows 101 to 151 hidden) | 51 | 0 | 51 | rebar tables (one-table layout) |
# | 철근집계표 | fabrication sums AA:AH (SD40 and SD30 of columns B to E, both tables; read as AA5:AA101 so that removed rows shrink the range) | 5 | 97 | 0 | calculation basis, rebar fabrication |
# | 철근총괄집계 | other-bar table | 50 | 51 | 51 | rebar total summary (one-table layout removes it) |
# | 산출근거 | general block AZ:BC (picture rows 5 to 17) | 3 | 28 | 0 | calculation basis |
# | 산출근거 | slab segments L:AE | 55 | 2 | 0 | calculation basis |
# | 산출근거 | joint dimensions L:R | 60 | 2 | 0 | calculation basis |
# | 산출근거 | cross-beam haunch block (AU:BD, picture AA) | 59 | 12 | 0 | calculation basis (one girder: names only) |
# | 산출근거 | haunch sections (picture 6 rows, tables in 8 inserted rows a block) | 86 | 20 | 0 | calculation basis |
# | 산출근거 | concrete purchase (template row; 16 rows lower after both haunch sections) | 110 | 20 | 20 | calculation basis (on: 2 spare rows removed, 4 with one girder) |
# | 산출근거 | concrete placing | 130 | 4 | 4 | calculation basis |
# | 산출근거 | formwork | 134 | 62 | 62 | calculation basis (on: 8 spare rows removed, 12 with one girder) |
# | 산출근거 | shoring (figure at +1; variable depth and finisher rows removed as they apply) | 196 | 64 | 64 | calculation basis |
# | 산출근거 | styrofoam | 260 | 6 | 6 | calculation basis |
# | 산출근거 | other-items sum | 266 | 11 | 0 | calculation basis |
# | 산출근거 | waterproofing | 277 | 5 | 5 | calculation basis |
# | 산출근거 | pavement | 282 | 5 | 5 | calculation basis |
# | 산출근거 | tack coat | 287 | 5 | 5 | calculation basis |
# | 산출근거 | expansion joints | 292 | 12 | 12 | calculation basis |
# | 산출근거 | non-shrink concrete | 304 | 13 | 13 | calculation basis |
# | 산출근거 | joint covers | 317 | 22 | 22 | calculation basis |
# | 산출근거 | name posts | 339 | 4 | 4 | calculation basis |
# | 산출근거 | name plates | 343 | 4 | 4 | calculation basis |
# | 산출근거 | description plates | 347 | 4 | 4 | calculation basis |
# | 산출근거 | TBM marks | 351 | 4 | 4 | calculation basis |
# | 산출근거 | notches | 355 | 6 | 6 | calculation basis |
# | 산출근거 | drainage (river 8 rows, overpass 21: TYPE 1 6, TYPE 2 14, last 1) | 361 | 29 | 29 | calculation basis |
# | 산출근거 | barrier noise walls (no option: the calculation data's sides; neither side removes all) | 390 | 14 | 14 | calculation basis |
# | 산출근거 | railings | 404 | 13 | 13 | calculation basis |
# | 산출근거 | falling-object protection | 417 | 11 | 11 | calculation basis |
# | 산출근거 | deck drains | 428 | 6 | 6 | calculation basis |
# | 산출근거 | rebar fabrication (head 2 rows, groups of 13: slab, barriers, expansion joints, confining concrete; read-back AN at +5 and +11) | 434 | 54 | 54 | calculation basis |
# | 산출근거 | steel and paint totals | 488 | 40 | 0 | calculation basis |
# | 산출근거 | conduits (head 2 rows, 6 rows a size: 100, 125, 150) | 528 | 20 | 20 | calculation basis |
# | 산출근거 | closing note | 548 | 1 | 0 | calculation basis |
# | 방호벽A, 중분대 | purchase AN24, placing AN28, vertical formwork AI32, note row 32 | 5 | 40 | 0 | barrier sheets |
# | 방호벽B | purchase AN27, placing AN31, slope AI37, vertical AI44, note row 35 | 5 | 44 | 0 | barrier sheets |
# | 방호벽C | purchase AN25, placing AN29, slope AI34, vertical AI38, note row 35 | 5 | 40 | 0 | barrier sheets |
# | 슬래브집계표 | concrete purchase | 4 | 3 | 0 (hidden) | slab summary (confining concrete, slab, barriers) |
# | 슬래브집계표 | concrete placing | 7 | 2 | 0 (hidden) | slab summary |
# | 슬래브집계표 | formwork | 12 | 6 | 0 (hidden) | slab summary |
# | 슬래브집계표 | expansion joints (start and end length) | 20 | 2 | 0 (hidden) | slab summary |
# | 슬래브집계표 | expansion joints by the piece | 22 | 0 | 3 (hidden) | slab summary (always hidden: the basis takes joints by length) |
# | 슬래브집계표 | spacers | 27 | 1 | 0 (hidden) | slab summary |
# | 슬래브집계표 | barrier lines | 33 | 1 | 0 | slab summary (one row added per further barrier) |
# | 슬래브집계표 | rows below the barrier lines b | 34 | 81 | 0 | slab summary (conduit rows removed) |
# | 구속콘크리트 | inputs AZ3:BC18 (picture rows 5 to 16), quantities Q20:X24 | 3 | 22 | 0 | confining concrete |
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
sheet "구속콘크리트"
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

sheet "철근집계표"
width * 9
width A 10
width H 8
width I:K 3
width L:R 9
font * 9 "돋움"
merge A1:H1
halign A1:H1 6
font A1:H1 16 "돋움" bold
cell A1 "슬래브 철근 집계표"
merge A3:A4
cell A3 "직경"
cell H3 "할증률"
cell H4 "(%)"
cell B4 "(ton)"
cell C4 "(ton)"
cell D4 "(ton)"
cell E4 "(ton)"
cell F4 "(ton)"
cell G4 "(ton)"
halign A3:H4 6
border A3:H41 all
numfmt B5:G41 "###0.000"
numfmt H5:H40 "0.00"
cell A5 "H35"
cell A6 "할증포함"
cell H6 "0"
cell B6 "=ROUND(B5*(1+$H6/100),3)"
cell C6 "=ROUND(C5*(1+$H6/100),3)"
cell D6 "=ROUND(D5*(1+$H6/100),3)"
cell E6 "=ROUND(E5*(1+$H6/100),3)"
cell F6 "=ROUND(F5*(1+$H6/100),3)"
cell G6 "=ROUND(G5*(1+$H6/100),3)"
cell A7 "H32"
cell A8 "할증포함"
cell H8 "0"
cell B8 "=ROUND(B7*(1+$H8/100),3)"
cell C8 "=ROUND(C7*(1+$H8/100),3)"
cell D8 "=ROUND(D7*(1+$H8/100),3)"
cell E8 "=ROUND(E7*(1+$H8/100),3)"
cell F8 "=ROUND(F7*(1+$H8/100),3)"
cell G8 "=ROUND(G7*(1+$H8/100),3)"
cell A9 "H29"
cell A10 "할증포함"
cell H10 "0"
cell B10 "=ROUND(B9*(1+$H10/100),3)"
cell C10 "=ROUND(C9*(1+$H10/100),3)"
cell D10 "=ROUND(D9*(1+$H10/100),3)"
cell E10 "=ROUND(E9*(1+$H10/100),3)"
cell F10 "=ROUND(F9*(1+$H10/100),3)"
cell G10 "=ROUND(G9*(1+$H10/100),3)"
cell A11 "H25"
cell A12 "할증포함"
cell H12 "0"
cell B12 "=ROUND(B11*(1+$H12/100),3)"
cell C12 "=ROUND(C11*(1+$H12/100),3)"
cell D12 "=ROUND(D11*(1+$H12/100),3)"
cell E12 "=ROUND(E11*(1+$H12/100),3)"
cell F12 "=ROUND(F11*(1+$H12/100),3)"
cell G12 "=ROUND(G11*(1+$H12/100),3)"
cell A13 "H22"
cell A14 "할증포함"
cell H14 "0"
cell B14 "=ROUND(B13*(1+$H14/100),3)"
cell C14 "=ROUND(C13*(1+$H14/100),3)"
cell D14 "=ROUND(D13*(1+$H14/100),3)"
cell E14 "=ROUND(E13*(1+$H14/100),3)"
cell F14 "=ROUND(F13*(1+$H14/100),3)"
cell G14 "=ROUND(G13*(1+$H14/100),3)"
cell A15 "H19"
cell A16 "할증포함"
cell H16 "0"
cell B16 "=ROUND(B15*(1+$H16/100),3)"
cell C16 "=ROUND(C15*(1+$H16/100),3)"
cell D16 "=ROUND(D15*(1+$H16/100),3)"
cell E16 "=ROUND(E15*(1+$H16/100),3)"
cell F16 "=ROUND(F15*(1+$H16/100),3)"
cell G16 "=ROUND(G15*(1+$H16/100),3)"
cell A17 "H16"
cell A18 "할증포함"
cell H18 "0"
cell B18 "=ROUND(B17*(1+$H18/100),3)"
cell C18 "=ROUND(C17*(1+$H18/100),3)"
cell D18 "=ROUND(D17*(1+$H18/100),3)"
cell E18 "=ROUND(E17*(1+$H18/100),3)"
cell F18 "=ROUND(F17*(1+$H18/100),3)"
cell G18 "=ROUND(G17*(1+$H18/100),3)"
cell A19 "H13"
cell A20 "할증포함"
cell H20 "0"
cell B20 "=ROUND(B19*(1+$H20/100),3)"
cell C20 "=ROUND(C19*(1+$H20/100),3)"
cell D20 "=ROUND(D19*(1+$H20/100),3)"
cell E20 "=ROUND(E19*(1+$H20/100),3)"
cell F20 "=ROUND(F19*(1+$H20/100),3)"
cell G20 "=ROUND(G19*(1+$H20/100),3)"
cell A21 "H10"
cell A22 "할증포함"
cell H22 "0"
cell B22 "=ROUND(B21*(1+$H22/100),3)"
cell C22 "=ROUND(C21*(1+$H22/100),3)"
cell D22 "=ROUND(D21*(1+$H22/100),3)"
cell E22 "=ROUND(E21*(1+$H22/100),3)"
cell F22 "=ROUND(F21*(1+$H22/100),3)"
cell G22 "=ROUND(G21*(1+$H22/100),3)"
cell A23 "D35"
cell A24 "할증포함"
cell H24 "0"
cell B24 "=ROUND(B23*(1+$H24/100),3)"
cell C24 "=ROUND(C23*(1+$H24/100),3)"
cell D24 "=ROUND(D23*(1+$H24/100),3)"
cell E24 "=ROUND(E23*(1+$H24/100),3)"
cell F24 "=ROUND(F23*(1+$H24/100),3)"
cell G24 "=ROUND(G23*(1+$H24/100),3)"
cell A25 "D32"
cell A26 "할증포함"
cell H26 "0"
cell B26 "=ROUND(B25*(1+$H26/100),3)"
cell C26 "=ROUND(C25*(1+$H26/100),3)"
cell D26 "=ROUND(D25*(1+$H26/100),3)"
cell E26 "=ROUND(E25*(1+$H26/100),3)"
cell F26 "=ROUND(F25*(1+$H26/100),3)"
cell G26 "=ROUND(G25*(1+$H26/100),3)"
cell A27 "D29"
cell A28 "할증포함"
cell H28 "0"
cell B28 "=ROUND(B27*(1+$H28/100),3)"
cell C28 "=ROUND(C27*(1+$H28/100),3)"
cell D28 "=ROUND(D27*(1+$H28/100),3)"
cell E28 "=ROUND(E27*(1+$H28/100),3)"
cell F28 "=ROUND(F27*(1+$H28/100),3)"
cell G28 "=ROUND(G27*(1+$H28/100),3)"
cell A29 "D25"
cell A30 "할증포함"
cell H30 "0"
cell B30 "=ROUND(B29*(1+$H30/100),3)"
cell C30 "=ROUND(C29*(1+$H30/100),3)"
cell D30 "=ROUND(D29*(1+$H30/100),3)"
cell E30 "=ROUND(E29*(1+$H30/100),3)"
cell F30 "=ROUND(F29*(1+$H30/100),3)"
cell G30 "=ROUND(G29*(1+$H30/100),3)"
cell A31 "D22"
cell A32 "할증포함"
cell H32 "0"
cell B32 "=ROUND(B31*(1+$H32/100),3)"
cell C32 "=ROUND(C31*(1+$H32/100),3)"
cell D32 "=ROUND(D31*(1+$H32/100),3)"
cell E32 "=ROUND(E31*(1+$H32/100),3)"
cell F32 "=ROUND(F31*(1+$H32/100),3)"
cell G32 "=ROUND(G31*(1+$H32/100),3)"
cell A33 "D19"
cell A34 "할증포함"
cell H34 "0"
cell B34 "=ROUND(B33*(1+$H34/100),3)"
cell C34 "=ROUND(C33*(1+$H34/100),3)"
cell D34 "=ROUND(D33*(1+$H34/100),3)"
cell E34 "=ROUND(E33*(1+$H34/100),3)"
cell F34 "=ROUND(F33*(1+$H34/100),3)"
cell G34 "=ROUND(G33*(1+$H34/100),3)"
cell A35 "D16"
cell A36 "할증포함"
cell H36 "0"
cell B36 "=ROUND(B35*(1+$H36/100),3)"
cell C36 "=ROUND(C35*(1+$H36/100),3)"
cell D36 "=ROUND(D35*(1+$H36/100),3)"
cell E36 "=ROUND(E35*(1+$H36/100),3)"
cell F36 "=ROUND(F35*(1+$H36/100),3)"
cell G36 "=ROUND(G35*(1+$H36/100),3)"
cell A37 "D13"
cell A38 "할증포함"
cell H38 "0"
cell B38 "=ROUND(B37*(1+$H38/100),3)"
cell C38 "=ROUND(C37*(1+$H38/100),3)"
cell D38 "=ROUND(D37*(1+$H38/100),3)"
cell E38 "=ROUND(E37*(1+$H38/100),3)"
cell F38 "=ROUND(F37*(1+$H38/100),3)"
cell G38 "=ROUND(G37*(1+$H38/100),3)"
cell A39 "D10"
cell A40 "할증포함"
cell H40 "0"
cell B40 "=ROUND(B39*(1+$H40/100),3)"
cell C40 "=ROUND(C39*(1+$H40/100),3)"
cell D40 "=ROUND(D39*(1+$H40/100),3)"
cell E40 "=ROUND(E39*(1+$H40/100),3)"
cell F40 "=ROUND(F39*(1+$H40/100),3)"
cell G40 "=ROUND(G39*(1+$H40/100),3)"
cell A41 "합계"
cell B41 "=B6+B8+B10+B12+B14+B16+B18+B20+B22+B24+B26+B28+B30+B32+B34+B36+B38+B40"
cell C41 "=C6+C8+C10+C12+C14+C16+C18+C20+C22+C24+C26+C28+C30+C32+C34+C36+C38+C40"
cell D41 "=D6+D8+D10+D12+D14+D16+D18+D20+D22+D24+D26+D28+D30+D32+D34+D36+D38+D40"
cell E41 "=E6+E8+E10+E12+E14+E16+E18+E20+E22+E24+E26+E28+E30+E32+E34+E36+E38+E40"
cell F41 "=F6+F8+F10+F12+F14+F16+F18+F20+F22+F24+F26+F28+F30+F32+F34+F36+F38+F40"
cell G41 "=G6+G8+G10+G12+G14+G16+G18+G20+G22+G24+G26+G28+G30+G32+G34+G36+G38+G40"
cell A43 "※ 수량은 할증 포함 중량이며 할증률은 철근 직경별로 적용한다."
merge L1:R1
halign L1:R1 6
cell L1 "철근 가공 구분"
cell K2 "구분"
cell K12 "등급"
cell L12 "매우복잡"
cell N12 "복잡"
cell P12 "보통"
cell R12 "간단"
cell K13 "SD40"
cell K14 "SD30"
border K12:R14 all
halign K12:R14 6
merge A51:H51
halign A51:H51 6
font A51:H51 16 "돋움" bold
cell A51 "슬래브 철근 집계표 (기타철근)"
cell A52 "직경"
cell H52 "할증률(%)"
cell B52 "(ton)"
cell C52 "(ton)"
cell D52 "(ton)"
cell E52 "(ton)"
cell F52 "(ton)"
cell G52 "(ton)"
halign A52:H52 6
border A52:H91 all
numfmt B53:G91 "###0.000"
numfmt H53:H88 "0.00"
cell A53 "H35"
cell A54 "할증포함"
cell H54 "0"
cell B54 "=ROUND(B53*(1+$H54/100),3)"
cell C54 "=ROUND(C53*(1+$H54/100),3)"
cell D54 "=ROUND(D53*(1+$H54/100),3)"
cell E54 "=ROUND(E53*(1+$H54/100),3)"
cell F54 "=ROUND(F53*(1+$H54/100),3)"
cell G54 "=ROUND(G53*(1+$H54/100),3)"
cell A55 "H32"
cell A56 "할증포함"
cell H56 "0"
cell B56 "=ROUND(B55*(1+$H56/100),3)"
cell C56 "=ROUND(C55*(1+$H56/100),3)"
cell D56 "=ROUND(D55*(1+$H56/100),3)"
cell E56 "=ROUND(E55*(1+$H56/100),3)"
cell F56 "=ROUND(F55*(1+$H56/100),3)"
cell G56 "=ROUND(G55*(1+$H56/100),3)"
cell A57 "H29"
cell A58 "할증포함"
cell H58 "0"
cell B58 "=ROUND(B57*(1+$H58/100),3)"
cell C58 "=ROUND(C57*(1+$H58/100),3)"
cell D58 "=ROUND(D57*(1+$H58/100),3)"
cell E58 "=ROUND(E57*(1+$H58/100),3)"
cell F58 "=ROUND(F57*(1+$H58/100),3)"
cell G58 "=ROUND(G57*(1+$H58/100),3)"
cell A59 "H25"
cell A60 "할증포함"
cell H60 "0"
cell B60 "=ROUND(B59*(1+$H60/100),3)"
cell C60 "=ROUND(C59*(1+$H60/100),3)"
cell D60 "=ROUND(D59*(1+$H60/100),3)"
cell E60 "=ROUND(E59*(1+$H60/100),3)"
cell F60 "=ROUND(F59*(1+$H60/100),3)"
cell G60 "=ROUND(G59*(1+$H60/100),3)"
cell A61 "H22"
cell A62 "할증포함"
cell H62 "0"
cell B62 "=ROUND(B61*(1+$H62/100),3)"
cell C62 "=ROUND(C61*(1+$H62/100),3)"
cell D62 "=ROUND(D61*(1+$H62/100),3)"
cell E62 "=ROUND(E61*(1+$H62/100),3)"
cell F62 "=ROUND(F61*(1+$H62/100),3)"
cell G62 "=ROUND(G61*(1+$H62/100),3)"
cell A63 "H19"
cell A64 "할증포함"
cell H64 "0"
cell B64 "=ROUND(B63*(1+$H64/100),3)"
cell C64 "=ROUND(C63*(1+$H64/100),3)"
cell D64 "=ROUND(D63*(1+$H64/100),3)"
cell E64 "=ROUND(E63*(1+$H64/100),3)"
cell F64 "=ROUND(F63*(1+$H64/100),3)"
cell G64 "=ROUND(G63*(1+$H64/100),3)"
cell A65 "H16"
cell A66 "할증포함"
cell H66 "0"
cell B66 "=ROUND(B65*(1+$H66/100),3)"
cell C66 "=ROUND(C65*(1+$H66/100),3)"
cell D66 "=ROUND(D65*(1+$H66/100),3)"
cell E66 "=ROUND(E65*(1+$H66/100),3)"
cell F66 "=ROUND(F65*(1+$H66/100),3)"
cell G66 "=ROUND(G65*(1+$H66/100),3)"
cell A67 "H13"
cell A68 "할증포함"
cell H68 "0"
cell B68 "=ROUND(B67*(1+$H68/100),3)"
cell C68 "=ROUND(C67*(1+$H68/100),3)"
cell D68 "=ROUND(D67*(1+$H68/100),3)"
cell E68 "=ROUND(E67*(1+$H68/100),3)"
cell F68 "=ROUND(F67*(1+$H68/100),3)"
cell G68 "=ROUND(G67*(1+$H68/100),3)"
cell A69 "H10"
cell A70 "할증포함"
cell H70 "0"
cell B70 "=ROUND(B69*(1+$H70/100),3)"
cell C70 "=ROUND(C69*(1+$H70/100),3)"
cell D70 "=ROUND(D69*(1+$H70/100),3)"
cell E70 "=ROUND(E69*(1+$H70/100),3)"
cell F70 "=ROUND(F69*(1+$H70/100),3)"
cell G70 "=ROUND(G69*(1+$H70/100),3)"
cell A71 "D35"
cell A72 "할증포함"
cell H72 "0"
cell B72 "=ROUND(B71*(1+$H72/100),3)"
cell C72 "=ROUND(C71*(1+$H72/100),3)"
cell D72 "=ROUND(D71*(1+$H72/100),3)"
cell E72 "=ROUND(E71*(1+$H72/100),3)"
cell F72 "=ROUND(F71*(1+$H72/100),3)"
cell G72 "=ROUND(G71*(1+$H72/100),3)"
cell A73 "D32"
cell A74 "할증포함"
cell H74 "0"
cell B74 "=ROUND(B73*(1+$H74/100),3)"
cell C74 "=ROUND(C73*(1+$H74/100),3)"
cell D74 "=ROUND(D73*(1+$H74/100),3)"
cell E74 "=ROUND(E73*(1+$H74/100),3)"
cell F74 "=ROUND(F73*(1+$H74/100),3)"
cell G74 "=ROUND(G73*(1+$H74/100),3)"
cell A75 "D29"
cell A76 "할증포함"
cell H76 "0"
cell B76 "=ROUND(B75*(1+$H76/100),3)"
cell C76 "=ROUND(C75*(1+$H76/100),3)"
cell D76 "=ROUND(D75*(1+$H76/100),3)"
cell E76 "=ROUND(E75*(1+$H76/100),3)"
cell F76 "=ROUND(F75*(1+$H76/100),3)"
cell G76 "=ROUND(G75*(1+$H76/100),3)"
cell A77 "D25"
cell A78 "할증포함"
cell H78 "0"
cell B78 "=ROUND(B77*(1+$H78/100),3)"
cell C78 "=ROUND(C77*(1+$H78/100),3)"
cell D78 "=ROUND(D77*(1+$H78/100),3)"
cell E78 "=ROUND(E77*(1+$H78/100),3)"
cell F78 "=ROUND(F77*(1+$H78/100),3)"
cell G78 "=ROUND(G77*(1+$H78/100),3)"
cell A79 "D22"
cell A80 "할증포함"
cell H80 "0"
cell B80 "=ROUND(B79*(1+$H80/100),3)"
cell C80 "=ROUND(C79*(1+$H80/100),3)"
cell D80 "=ROUND(D79*(1+$H80/100),3)"
cell E80 "=ROUND(E79*(1+$H80/100),3)"
cell F80 "=ROUND(F79*(1+$H80/100),3)"
cell G80 "=ROUND(G79*(1+$H80/100),3)"
cell A81 "D19"
cell A82 "할증포함"
cell H82 "0"
cell B82 "=ROUND(B81*(1+$H82/100),3)"
cell C82 "=ROUND(C81*(1+$H82/100),3)"
cell D82 "=ROUND(D81*(1+$H82/100),3)"
cell E82 "=ROUND(E81*(1+$H82/100),3)"
cell F82 "=ROUND(F81*(1+$H82/100),3)"
cell G82 "=ROUND(G81*(1+$H82/100),3)"
cell A83 "D16"
cell A84 "할증포함"
cell H84 "0"
cell B84 "=ROUND(B83*(1+$H84/100),3)"
cell C84 "=ROUND(C83*(1+$H84/100),3)"
cell D84 "=ROUND(D83*(1+$H84/100),3)"
cell E84 "=ROUND(E83*(1+$H84/100),3)"
cell F84 "=ROUND(F83*(1+$H84/100),3)"
cell G84 "=ROUND(G83*(1+$H84/100),3)"
cell A85 "D13"
cell A86 "할증포함"
cell H86 "0"
cell B86 "=ROUND(B85*(1+$H86/100),3)"
cell C86 "=ROUND(C85*(1+$H86/100),3)"
cell D86 "=ROUND(D85*(1+$H86/100),3)"
cell E86 "=ROUND(E85*(1+$H86/100),3)"
cell F86 "=ROUND(F85*(1+$H86/100),3)"
cell G86 "=ROUND(G85*(1+$H86/100),3)"
cell A87 "D10"
cell A88 "할증포함"
cell H88 "0"
cell B88 "=ROUND(B87*(1+$H88/100),3)"
cell C88 "=ROUND(C87*(1+$H88/100),3)"
cell D88 "=ROUND(D87*(1+$H88/100),3)"
cell E88 "=ROUND(E87*(1+$H88/100),3)"
cell F88 "=ROUND(F87*(1+$H88/100),3)"
cell G88 "=ROUND(G87*(1+$H88/100),3)"
cell A91 "합계"
cell B91 "=B54+B56+B58+B60+B62+B64+B66+B68+B70+B72+B74+B76+B78+B80+B82+B84+B86+B88"
cell C91 "=C54+C56+C58+C60+C62+C64+C66+C68+C70+C72+C74+C76+C78+C80+C82+C84+C86+C88"
cell D91 "=D54+D56+D58+D60+D62+D64+D66+D68+D70+D72+D74+D76+D78+D80+D82+D84+D86+D88"
cell E91 "=E54+E56+E58+E60+E62+E64+E66+E68+E70+E72+E74+E76+E78+E80+E82+E84+E86+E88"
cell F91 "=F54+F56+F58+F60+F62+F64+F66+F68+F70+F72+F74+F76+F78+F80+F82+F84+F86+F88"
cell G91 "=G54+G56+G58+G60+G62+G64+G66+G68+G70+G72+G74+G76+G78+G80+G82+G84+G86+G88"
cell A93 "※ 기타철근: 주철근 외의 배력철근, 보강철근 등"
height 101:151 0
cell A152 "※ 철근 단위중량은 KS D 3504에 따른다."

width AA:AH 6
merge AA2:AH2
cell AA2 "가공 수량용 (SD40, SD30)"
halign AA2:AH2 6
cell AA3 "B SD40"
cell AB3 "B SD30"
cell AC3 "C SD40"
cell AD3 "C SD30"
cell AE3 "D SD40"
cell AF3 "D SD30"
cell AG3 "E SD40"
cell AH3 "E SD30"
cell AA6 "=B6"
cell AC6 "=C6"
cell AE6 "=D6"
cell AG6 "=E6"
cell AA8 "=B8"
cell AC8 "=C8"
cell AE8 "=D8"
cell AG8 "=E8"
cell AA10 "=B10"
cell AC10 "=C10"
cell AE10 "=D10"
cell AG10 "=E10"
cell AA12 "=B12"
cell AC12 "=C12"
cell AE12 "=D12"
cell AG12 "=E12"
cell AA14 "=B14"
cell AC14 "=C14"
cell AE14 "=D14"
cell AG14 "=E14"
cell AA16 "=B16"
cell AC16 "=C16"
cell AE16 "=D16"
cell AG16 "=E16"
cell AA18 "=B18"
cell AC18 "=C18"
cell AE18 "=D18"
cell AG18 "=E18"
cell AA20 "=B20"
cell AC20 "=C20"
cell AE20 "=D20"
cell AG20 "=E20"
cell AA22 "=B22"
cell AC22 "=C22"
cell AE22 "=D22"
cell AG22 "=E22"
cell AB24 "=B24"
cell AD24 "=C24"
cell AF24 "=D24"
cell AH24 "=E24"
cell AB26 "=B26"
cell AD26 "=C26"
cell AF26 "=D26"
cell AH26 "=E26"
cell AB28 "=B28"
cell AD28 "=C28"
cell AF28 "=D28"
cell AH28 "=E28"
cell AB30 "=B30"
cell AD30 "=C30"
cell AF30 "=D30"
cell AH30 "=E30"
cell AB32 "=B32"
cell AD32 "=C32"
cell AF32 "=D32"
cell AH32 "=E32"
cell AB34 "=B34"
cell AD34 "=C34"
cell AF34 "=D34"
cell AH34 "=E34"
cell AB36 "=B36"
cell AD36 "=C36"
cell AF36 "=D36"
cell AH36 "=E36"
cell AB38 "=B38"
cell AD38 "=C38"
cell AF38 "=D38"
cell AH38 "=E38"
cell AB40 "=B40"
cell AD40 "=C40"
cell AF40 "=D40"
cell AH40 "=E40"
cell AA54 "=B54"
cell AC54 "=C54"
cell AE54 "=D54"
cell AG54 "=E54"
cell AA56 "=B56"
cell AC56 "=C56"
cell AE56 "=D56"
cell AG56 "=E56"
cell AA58 "=B58"
cell AC58 "=C58"
cell AE58 "=D58"
cell AG58 "=E58"
cell AA60 "=B60"
cell AC60 "=C60"
cell AE60 "=D60"
cell AG60 "=E60"
cell AA62 "=B62"
cell AC62 "=C62"
cell AE62 "=D62"
cell AG62 "=E62"
cell AA64 "=B64"
cell AC64 "=C64"
cell AE64 "=D64"
cell AG64 "=E64"
cell AA66 "=B66"
cell AC66 "=C66"
cell AE66 "=D66"
cell AG66 "=E66"
cell AA68 "=B68"
cell AC68 "=C68"
cell AE68 "=D68"
cell AG68 "=E68"
cell AA70 "=B70"
cell AC70 "=C70"
cell AE70 "=D70"
cell AG70 "=E70"
cell AB72 "=B72"
cell AD72 "=C72"
cell AF72 "=D72"
cell AH72 "=E72"
cell AB74 "=B74"
cell AD74 "=C74"
cell AF74 "=D74"
cell AH74 "=E74"
cell AB76 "=B76"
cell AD76 "=C76"
cell AF76 "=D76"
cell AH76 "=E76"
cell AB78 "=B78"
cell AD78 "=C78"
cell AF78 "=D78"
cell AH78 "=E78"
cell AB80 "=B80"
cell AD80 "=C80"
cell AF80 "=D80"
cell AH80 "=E80"
cell AB82 "=B82"
cell AD82 "=C82"
cell AF82 "=D82"
cell AH82 "=E82"
cell AB84 "=B84"
cell AD84 "=C84"
cell AF84 "=D84"
cell AH84 "=E84"
cell AB86 "=B86"
cell AD86 "=C86"
cell AF86 "=D86"
cell AH86 "=E86"
cell AB88 "=B88"
cell AD88 "=C88"
cell AF88 "=D88"
cell AH88 "=E88"
numfmt AA5:AH101 "###0.000"

sheet "철근총괄집계"
width * 10
font * 9 "돋움"
merge A1:H1
halign A1:H1 6
font A1:H1 16 "돋움" bold
cell A1 "철근 총괄 집계표"
cell A3 "직경"
cell B3 "수량(ton)"
halign A3:B3 6
cell A4 "H35"
cell B4 "=SUM('철근집계표'!B6:G6)"
cell A5 "H32"
cell B5 "=SUM('철근집계표'!B8:G8)"
cell A6 "H29"
cell B6 "=SUM('철근집계표'!B10:G10)"
cell A7 "H25"
cell B7 "=SUM('철근집계표'!B12:G12)"
cell A8 "H22"
cell B8 "=SUM('철근집계표'!B14:G14)"
cell A9 "H19"
cell B9 "=SUM('철근집계표'!B16:G16)"
cell A10 "H16"
cell B10 "=SUM('철근집계표'!B18:G18)"
cell A11 "H13"
cell B11 "=SUM('철근집계표'!B20:G20)"
cell A12 "H10"
cell B12 "=SUM('철근집계표'!B22:G22)"
cell A13 "D35"
cell B13 "=SUM('철근집계표'!B24:G24)"
cell A14 "D32"
cell B14 "=SUM('철근집계표'!B26:G26)"
cell A15 "D29"
cell B15 "=SUM('철근집계표'!B28:G28)"
cell A16 "D25"
cell B16 "=SUM('철근집계표'!B30:G30)"
cell A17 "D22"
cell B17 "=SUM('철근집계표'!B32:G32)"
cell A18 "D19"
cell B18 "=SUM('철근집계표'!B34:G34)"
cell A19 "D16"
cell B19 "=SUM('철근집계표'!B36:G36)"
cell A20 "D13"
cell B20 "=SUM('철근집계표'!B38:G38)"
cell A21 "D10"
cell B21 "=SUM('철근집계표'!B40:G40)"
cell A22 "합계"
cell B22 "=SUM(B4:B21)"
numfmt B4:B22 "###0.000"
border A3:B22 all
merge A51:H51
halign A51:H51 6
font A51:H51 16 "돋움" bold
cell A51 "철근 총괄 집계표 (기타철근)"
cell A52 "직경"
cell B52 "수량(ton)"
halign A52:B52 6
cell A53 "H35"
cell B53 "=SUM('철근집계표'!B54:G54)"
cell A54 "H32"
cell B54 "=SUM('철근집계표'!B56:G56)"
cell A55 "H29"
cell B55 "=SUM('철근집계표'!B58:G58)"
cell A56 "H25"
cell B56 "=SUM('철근집계표'!B60:G60)"
cell A57 "H22"
cell B57 "=SUM('철근집계표'!B62:G62)"
cell A58 "H19"
cell B58 "=SUM('철근집계표'!B64:G64)"
cell A59 "H16"
cell B59 "=SUM('철근집계표'!B66:G66)"
cell A60 "H13"
cell B60 "=SUM('철근집계표'!B68:G68)"
cell A61 "H10"
cell B61 "=SUM('철근집계표'!B70:G70)"
cell A62 "D35"
cell B62 "=SUM('철근집계표'!B72:G72)"
cell A63 "D32"
cell B63 "=SUM('철근집계표'!B74:G74)"
cell A64 "D29"
cell B64 "=SUM('철근집계표'!B76:G76)"
cell A65 "D25"
cell B65 "=SUM('철근집계표'!B78:G78)"
cell A66 "D22"
cell B66 "=SUM('철근집계표'!B80:G80)"
cell A67 "D19"
cell B67 "=SUM('철근집계표'!B82:G82)"
cell A68 "D16"
cell B68 "=SUM('철근집계표'!B84:G84)"
cell A69 "D13"
cell B69 "=SUM('철근집계표'!B86:G86)"
cell A70 "D10"
cell B70 "=SUM('철근집계표'!B88:G88)"
cell A71 "합계"
cell B71 "=SUM(B53:B70)"
numfmt B53:B71 "###0.000"
border A52:B71 all
cell A101 "※ 수량은 철근집계표의 할증 포함 중량의 합이다."

sheet "방호벽A"
width * 2.5
font * 9 "돋움"
merge A1:AP1
halign A1:AP1 6
font A1:AP1 14 "돋움" bold
cell A1 "방호벽 수량 (A형)"
merge R5:W5
cell R5 "연   장"
merge X5:AA5
cell X5 "0"
numfmt X5:AA5 "###0.000"
cell AB5 "m"
cell AE9 "치수 (mm)"
cell AE10 "W1"
merge AG10:AJ10
cell AG10 "0"
numfmt AG10:AJ10 "###0"
cell AE11 "W2"
merge AG11:AJ11
cell AG11 "0"
numfmt AG11:AJ11 "###0"
cell AE12 "W3"
merge AG12:AJ12
cell AG12 "0"
numfmt AG12:AJ12 "###0"
cell AE13 "W4"
merge AG13:AJ13
cell AG13 "0"
numfmt AG13:AJ13 "###0"
cell AE14 "W5"
merge AG14:AJ14
cell AG14 "0"
numfmt AG14:AJ14 "###0"
cell AE15 "H1"
merge AG15:AJ15
cell AG15 "0"
numfmt AG15:AJ15 "###0"
cell AE16 "H2"
merge AG16:AJ16
cell AG16 "0"
numfmt AG16:AJ16 "###0"
cell AE17 "H3"
merge AG17:AJ17
cell AG17 "0"
numfmt AG17:AJ17 "###0"
border AE10:AJ17 all
cell AE20 "단면적"
cell AN20 "=ROUND(((AG10+AG11+AG12+AG13+AG14)*AG15+((AG10+AG11+AG12+AG13+AG14)+(AG11+AG12+AG13))/2*AG16+((AG11+AG12+AG13)+AG12)/2*AG17)/1000000,4)"
merge AN20:AO20
numfmt AN20 "0.0000"
cell AP20 "㎡"
merge A21:F21
cell A21 "콘크리트"
merge A22:F22
halign A22:F22 6
cell AE24 "콘크리트 구입 (할증 1%)"
cell AN24 "=ROUND(AN20*X5*1.01,3)"
merge AN24:AO24
numfmt AN24 "###0.000"
cell AP24 "㎥"
cell AE28 "콘크리트 타설"
cell AN28 "=ROUND(AN20*X5,3)"
merge AN28:AO28
numfmt AN28 "###0.000"
cell AP28 "㎥"
merge A31:F31
cell A31 "거 푸 집"
merge A32:F32
cell AE32 "수직면 거푸집"
cell AI32 "=ROUND((AG15+AG16+AG17)*2/1000*X5,3)"
merge AI32:AO32
numfmt AI32 "###0.000"
cell AP32 "㎡"

sheet "방호벽B"
width * 2.5
font * 9 "돋움"
merge A1:AP1
halign A1:AP1 6
font A1:AP1 14 "돋움" bold
cell A1 "방호벽 수량 (B형)"
merge R5:W5
cell R5 "연   장"
merge X5:AA5
cell X5 "0"
numfmt X5:AA5 "###0.000"
cell AB5 "m"
cell AE9 "치수 (mm)"
cell AE10 "W1"
merge AG10:AJ10
cell AG10 "0"
numfmt AG10:AJ10 "###0"
cell AE11 "W2"
merge AG11:AJ11
cell AG11 "0"
numfmt AG11:AJ11 "###0"
cell AE12 "W3"
merge AG12:AJ12
cell AG12 "0"
numfmt AG12:AJ12 "###0"
cell AE13 "W4"
merge AG13:AJ13
cell AG13 "0"
numfmt AG13:AJ13 "###0"
cell AE14 "W5"
merge AG14:AJ14
cell AG14 "0"
numfmt AG14:AJ14 "###0"
cell AE15 "H1"
merge AG15:AJ15
cell AG15 "0"
numfmt AG15:AJ15 "###0"
cell AE16 "H2"
merge AG16:AJ16
cell AG16 "0"
numfmt AG16:AJ16 "###0"
cell AE17 "H3"
merge AG17:AJ17
cell AG17 "0"
numfmt AG17:AJ17 "###0"
border AE10:AJ17 all
cell AE20 "단면적"
cell AN20 "=ROUND(((AG10+AG11+AG12+AG13+AG14)*AG15+((AG10+AG11+AG12+AG13+AG14)+(AG11+AG12+AG13))/2*AG16+((AG11+AG12+AG13)+AG12)/2*AG17)/1000000,4)"
merge AN20:AO20
numfmt AN20 "0.0000"
cell AP20 "㎡"
merge A21:F21
cell A21 "콘크리트"
merge A22:F22
halign A22:F22 6
cell AE27 "콘크리트 구입 (할증 1%)"
cell AN27 "=ROUND(AN20*X5*1.01,3)"
merge AN27:AO27
numfmt AN27 "###0.000"
cell AP27 "㎥"
cell AE31 "콘크리트 타설"
cell AN31 "=ROUND(AN20*X5,3)"
merge AN31:AO31
numfmt AN31 "###0.000"
cell AP31 "㎥"
merge A34:F34
cell A34 "거 푸 집"
merge A35:F35
cell AE37 "경사면 거푸집"
cell AI37 "=ROUND(SQRT((AG10+AG14)^2+AG16^2)/1000*X5*2,3)"
merge AI37:AO37
numfmt AI37 "###0.000"
cell AP37 "㎡"
cell AE44 "수직면 거푸집"
cell AI44 "=ROUND((AG15+AG17)*2/1000*X5,3)"
merge AI44:AO44
numfmt AI44 "###0.000"
cell AP44 "㎡"

sheet "방호벽C"
width * 2.5
font * 9 "돋움"
merge A1:AP1
halign A1:AP1 6
font A1:AP1 14 "돋움" bold
cell A1 "방호벽 수량 (C형, 일반)"
merge R5:W5
cell R5 "연   장"
merge X5:AA5
cell X5 "0"
numfmt X5:AA5 "###0.000"
cell AB5 "m"
cell AE9 "치수 (mm)"
cell AE10 "W1"
merge AG10:AJ10
cell AG10 "0"
numfmt AG10:AJ10 "###0"
cell AE11 "W2"
merge AG11:AJ11
cell AG11 "0"
numfmt AG11:AJ11 "###0"
cell AE12 "W3"
merge AG12:AJ12
cell AG12 "0"
numfmt AG12:AJ12 "###0"
cell AE13 "W4"
merge AG13:AJ13
cell AG13 "0"
numfmt AG13:AJ13 "###0"
cell AE14 "W5"
merge AG14:AJ14
cell AG14 "0"
numfmt AG14:AJ14 "###0"
cell AE15 "H1"
merge AG15:AJ15
cell AG15 "0"
numfmt AG15:AJ15 "###0"
cell AE16 "H2"
merge AG16:AJ16
cell AG16 "0"
numfmt AG16:AJ16 "###0"
cell AE17 "H3"
merge AG17:AJ17
cell AG17 "0"
numfmt AG17:AJ17 "###0"
border AE10:AJ17 all
cell AE20 "단면적"
cell AN20 "=ROUND(((AG10+AG11+AG12+AG13+AG14)*AG15+((AG10+AG11+AG12+AG13+AG14)+(AG11+AG12+AG13))/2*AG16+((AG11+AG12+AG13)+AG12)/2*AG17)/1000000,4)"
merge AN20:AO20
numfmt AN20 "0.0000"
cell AP20 "㎡"
merge A21:F21
cell A21 "콘크리트"
merge A22:F22
halign A22:F22 6
cell AE25 "콘크리트 구입 (할증 1%)"
cell AN25 "=ROUND(AN20*X5*1.01,3)"
merge AN25:AO25
numfmt AN25 "###0.000"
cell AP25 "㎥"
cell AE29 "콘크리트 타설"
cell AN29 "=ROUND(AN20*X5,3)"
merge AN29:AO29
numfmt AN29 "###0.000"
cell AP29 "㎥"
merge A34:F34
cell A34 "거 푸 집"
merge A35:F35
cell AE34 "경사면 거푸집"
cell AI34 "=ROUND(SQRT((AG10+AG14)^2+AG16^2)/1000*X5*2,3)"
merge AI34:AO34
numfmt AI34 "###0.000"
cell AP34 "㎡"
cell AE38 "수직면 거푸집"
cell AI38 "=ROUND((AG15+AG17)*2/1000*X5,3)"
merge AI38:AO38
numfmt AI38 "###0.000"
cell AP38 "㎡"

sheet "중분대"
width * 2.5
font * 9 "돋움"
merge A1:AP1
halign A1:AP1 6
font A1:AP1 14 "돋움" bold
cell A1 "중앙분리대 수량"
merge R5:W5
cell R5 "연   장"
merge X5:AA5
cell X5 "0"
numfmt X5:AA5 "###0.000"
cell AB5 "m"
cell AE9 "치수 (mm)"
cell AE10 "W1"
merge AG10:AJ10
cell AG10 "0"
numfmt AG10:AJ10 "###0"
cell AE11 "W2"
merge AG11:AJ11
cell AG11 "0"
numfmt AG11:AJ11 "###0"
cell AE12 "W3"
merge AG12:AJ12
cell AG12 "0"
numfmt AG12:AJ12 "###0"
cell AE13 "W4"
merge AG13:AJ13
cell AG13 "0"
numfmt AG13:AJ13 "###0"
cell AE14 "W5"
merge AG14:AJ14
cell AG14 "0"
numfmt AG14:AJ14 "###0"
cell AE15 "H1"
merge AG15:AJ15
cell AG15 "0"
numfmt AG15:AJ15 "###0"
cell AE16 "H2"
merge AG16:AJ16
cell AG16 "0"
numfmt AG16:AJ16 "###0"
cell AE17 "H3"
merge AG17:AJ17
cell AG17 "0"
numfmt AG17:AJ17 "###0"
border AE10:AJ17 all
cell AE20 "단면적"
cell AN20 "=ROUND(((AG10+AG11+AG12+AG13+AG14)*AG15+((AG10+AG11+AG12+AG13+AG14)+(AG11+AG12+AG13))/2*AG16+((AG11+AG12+AG13)+AG12)/2*AG17)/1000000,4)"
merge AN20:AO20
numfmt AN20 "0.0000"
cell AP20 "㎡"
merge A21:F21
cell A21 "콘크리트"
merge A22:F22
halign A22:F22 6
cell AE24 "콘크리트 구입 (할증 1%)"
cell AN24 "=ROUND(AN20*X5*1.01,3)"
merge AN24:AO24
numfmt AN24 "###0.000"
cell AP24 "㎥"
cell AE28 "콘크리트 타설"
cell AN28 "=ROUND(AN20*X5,3)"
merge AN28:AO28
numfmt AN28 "###0.000"
cell AP28 "㎥"
merge A31:F31
cell A31 "거 푸 집"
merge A32:F32
cell AE32 "수직면 거푸집"
cell AI32 "=ROUND((AG15+AG16+AG17)*2/1000*X5,3)"
merge AI32:AO32
numfmt AI32 "###0.000"
cell AP32 "㎡"

sheet "슬래브집계표"
width * 9
width A:B 8
width C 16
width D 5
width G 12
width I 12
font * 9 "돋움"
merge A1:I1
halign A1:I1 6
font A1:I1 16 "돋움" bold
cell A1 "슬래브 수량 집계표"
merge A3:B3
cell A3 "공   종"
cell C3 "규   격"
cell D3 "단위"
cell I3 "비   고"
cell H3 "계"
font A3:I3 10 "돋움" bold
halign A3:I3 6
merge A4:B4
cell A4 "콘크리트 구입"
cell D4 "㎥"
cell H4 "=SUM(E4:G4)"
merge A5:B5
cell A5 "콘크리트 구입"
cell D5 "㎥"
cell H5 "=SUM(E5:G5)"
merge A6:B6
cell A6 "콘크리트 구입"
cell D6 "㎥"
cell H6 "=SUM(E6:G6)"
merge A7:B7
cell A7 "콘크리트 타설"
cell D7 "㎥"
cell H7 "=SUM(E7:G7)"
merge A8:B8
cell A8 "콘크리트 타설"
cell D8 "㎥"
cell H8 "=SUM(E8:G8)"
merge A9:B9
cell A9 "철근 가공조립"
cell D9 "ton"
cell H9 "=SUM(E9:G9)"
merge A10:B10
cell A10 "철근 운반"
cell D10 "ton"
cell H10 "=SUM(E10:G10)"
merge A11:B11
cell A11 "레미콘 운반"
cell D11 "㎥"
cell H11 "=SUM(E11:G11)"
merge A12:B12
cell A12 "거푸집"
cell D12 "㎡"
cell H12 "=SUM(E12:G12)"
merge A13:B13
cell A13 "거푸집"
cell C13 "경사면"
cell D13 "㎡"
cell H13 "=SUM(E13:G13)"
merge A14:B14
cell A14 "거푸집"
cell C14 "수직면"
cell D14 "㎡"
cell H14 "=SUM(E14:G14)"
merge A15:B15
cell A15 "거푸집"
cell D15 "㎡"
cell H15 "=SUM(E15:G15)"
merge A16:B16
cell A16 "거푸집"
cell D16 "㎡"
cell H16 "=SUM(E16:G16)"
merge A17:B17
cell A17 "거푸집"
cell D17 "㎡"
cell H17 "=SUM(E17:G17)"
merge A18:B18
cell A18 "동바리"
cell D18 "공㎥"
cell H18 "=SUM(E18:G18)"
merge A19:B19
cell A19 "데크피니셔"
cell D19 "㎡"
cell H19 "=SUM(E19:G19)"
merge A20:B20
cell A20 "신축이음"
cell D20 "m"
cell H20 "=SUM(E20:G20)"
merge A21:B21
cell A21 "신축이음"
cell D21 "m"
cell H21 "=SUM(E21:G21)"
merge A22:B22
cell A22 "신축이음"
cell D22 "개소"
cell H22 "=SUM(E22:G22)"
merge A23:B23
cell A23 "신축이음"
cell D23 "개소"
cell H23 "=SUM(E23:G23)"
merge A24:B24
cell A24 "신축이음"
cell D24 "개소"
cell H24 "=SUM(E24:G24)"
merge A25:B25
cell A25 "무수축 콘크리트"
cell D25 "㎥"
cell H25 "=SUM(E25:G25)"
merge A26:B26
cell A26 "면 고르기"
cell D26 "㎡"
cell H26 "=SUM(E26:G26)"
merge A27:B27
cell A27 "스페이서"
cell D27 "개"
cell H27 "=SUM(E27:G27)"
merge A28:B28
cell A28 "교면방수"
cell D28 "㎡"
cell H28 "=SUM(E28:G28)"
merge A30:B30
cell A30 "포장"
cell D30 "㎡"
cell H30 "=SUM(E30:G30)"
merge A31:B31
cell A31 "택 코팅"
cell D31 "㎡"
cell H31 "=SUM(E31:G31)"
merge A32:B32
cell A32 "스티로폼"
cell D32 "㎡"
cell H32 "=SUM(E32:G32)"
merge A33:B33
cell A33 "방호벽"
cell D33 "m"
cell H33 "=SUM(E33:G33)"
merge A34:B34
cell A34 "방음판 (좌)"
cell D34 "m"
cell H34 "=SUM(E34:G34)"
merge A35:B35
cell A35 "방음판 (우)"
cell D35 "m"
cell H35 "=SUM(E35:G35)"
merge A36:B36
cell A36 "교명주"
cell D36 "개"
cell H36 "=SUM(E36:G36)"
merge A37:B37
cell A37 "교명판"
cell D37 "개"
cell H37 "=SUM(E37:G37)"
merge A38:B38
cell A38 "설명판"
cell D38 "개"
cell H38 "=SUM(E38:G38)"
merge A39:B39
cell A39 "TBM"
cell D39 "개"
cell H39 "=SUM(E39:G39)"
merge A40:B40
cell A40 "노치"
cell D40 "m"
cell H40 "=SUM(E40:G40)"
merge A41:B41
cell A41 "배수시설 (하천용)"
cell C41 "스테인리스 배수구"
cell D41 "개소"
cell H41 "=SUM(E41:G41)"
merge A42:B42
cell A42 "배수관 (하천용)"
cell C42 "스테인리스 배수관"
cell D42 "m"
cell H42 "=SUM(E42:G42)"
merge A43:B43
cell A43 "배수시설 육교용 TYPE 1"
cell C43 "집수구"
cell D43 "개소"
cell H43 "=SUM(E43:G43)"
merge A44:B44
cell A44 "배수시설 육교용 TYPE 1"
cell C44 "연결 집수관"
cell D44 "개소"
cell H44 "=SUM(E44:G44)"
merge A45:B45
cell A45 "배수시설 육교용 TYPE 1"
cell C45 "직관"
cell D45 "m"
cell H45 "=SUM(E45:G45)"
merge A46:B46
cell A46 "배수시설 육교용 TYPE 1"
cell C46 "곡관"
cell D46 "개소"
cell H46 "=SUM(E46:G46)"
merge A47:B47
cell A47 "배수시설 육교용 TYPE 1"
cell C47 "연결구"
cell D47 "개소"
cell H47 "=SUM(E47:G47)"
merge A48:B48
cell A48 "배수시설 육교용 TYPE 2"
cell C48 "스테인리스 집수구"
cell D48 "개소"
cell H48 "=SUM(E48:G48)"
merge A49:B49
cell A49 "배수시설 육교용 TYPE 2"
cell C49 "스테인리스 배출구"
cell D49 "개소"
cell H49 "=SUM(E49:G49)"
merge A50:B50
cell A50 "배수시설 육교용 TYPE 2"
cell C50 "연결 배수관 8×10"
cell D50 "개소"
cell H50 "=SUM(E50:G50)"
merge A51:B51
cell A51 "배수시설 육교용 TYPE 2"
cell C51 "직관 150A"
cell D51 "m"
cell H51 "=SUM(E51:G51)"
merge A52:B52
cell A52 "배수시설 육교용 TYPE 2"
cell C52 "직관 200A"
cell D52 "m"
cell H52 "=SUM(E52:G52)"
merge A53:B53
cell A53 "배수시설 육교용 TYPE 2"
cell C53 "곡관 150A"
cell D53 "개소"
cell H53 "=SUM(E53:G53)"
merge A54:B54
cell A54 "배수시설 육교용 TYPE 2"
cell C54 "곡관 200A"
cell D54 "개소"
cell H54 "=SUM(E54:G54)"
merge A55:B55
cell A55 "배수시설 육교용 TYPE 2"
cell C55 "청소구 150A"
cell D55 "개소"
cell H55 "=SUM(E55:G55)"
merge A56:B56
cell A56 "배수시설 육교용 TYPE 2"
cell C56 "청소구 200A"
cell D56 "개소"
cell H56 "=SUM(E56:G56)"
merge A57:B57
cell A57 "배수시설 육교용 TYPE 2"
cell C57 "상부 브래킷 150A"
cell D57 "개소"
cell H57 "=SUM(E57:G57)"
merge A58:B58
cell A58 "배수시설 육교용 TYPE 2"
cell C58 "상부 브래킷 200A"
cell D58 "개소"
cell H58 "=SUM(E58:G58)"
merge A59:B59
cell A59 "배수시설 육교용 TYPE 2"
cell C59 "침사조"
cell D59 "개소"
cell H59 "=SUM(E59:G59)"
merge A60:B60
cell A60 "기타 공종"
cell D60 "식"
cell H60 "=SUM(E60:G60)"
merge A61:B61
cell A61 "기타 공종"
cell D61 "식"
cell H61 "=SUM(E61:G61)"
merge A62:B62
cell A62 "기타 공종"
cell D62 "식"
cell H62 "=SUM(E62:G62)"
merge A63:B63
cell A63 "기타 공종"
cell D63 "식"
cell H63 "=SUM(E63:G63)"
merge A64:B64
cell A64 "기타 공종"
cell D64 "식"
cell H64 "=SUM(E64:G64)"
merge A65:B65
cell A65 "기타 공종"
cell D65 "식"
cell H65 "=SUM(E65:G65)"
merge A66:B66
cell A66 "기타 공종"
cell D66 "식"
cell H66 "=SUM(E66:G66)"
merge A67:B67
cell A67 "기타 공종"
cell D67 "식"
cell H67 "=SUM(E67:G67)"
merge A68:B68
cell A68 "기타 공종"
cell D68 "식"
cell H68 "=SUM(E68:G68)"
merge A69:B69
cell A69 "기타 공종"
cell D69 "식"
cell H69 "=SUM(E69:G69)"
merge A70:B70
cell A70 "교면 배수구"
cell D70 "개소"
cell H70 "=SUM(E70:G70)"
merge A71:B71
cell A71 "낙하물 방지"
cell D71 "m"
cell H71 "=SUM(E71:G71)"
merge A72:B72
cell A72 "낙하물 방지 (수평)"
cell D72 "m"
cell H72 "=SUM(E72:G72)"
merge A73:B73
cell A73 "낙하물 방지 (수직)"
cell D73 "m"
cell H73 "=SUM(E73:G73)"
merge A74:B74
cell A74 "철근가공조립 (매우복잡)"
cell C74 "슬래브"
cell D74 "ton"
cell H74 "=SUM(E74:G74)"
merge A75:B75
cell A75 "철근가공조립 (매우복잡)"
cell C75 "방호벽"
cell D75 "ton"
cell H75 "=SUM(E75:G75)"
merge A76:B76
cell A76 "철근가공조립 (매우복잡)"
cell C76 "신축이음"
cell D76 "ton"
cell H76 "=SUM(E76:G76)"
merge A77:B77
cell A77 "철근가공조립 (매우복잡)"
cell C77 "구속콘크리트"
cell D77 "ton"
cell H77 "=SUM(E77:G77)"
merge A78:B78
cell A78 "철근가공조립 (복잡)"
cell C78 "슬래브"
cell D78 "ton"
cell H78 "=SUM(E78:G78)"
merge A79:B79
cell A79 "철근가공조립 (복잡)"
cell C79 "방호벽"
cell D79 "ton"
cell H79 "=SUM(E79:G79)"
merge A80:B80
cell A80 "철근가공조립 (복잡)"
cell C80 "신축이음"
cell D80 "ton"
cell H80 "=SUM(E80:G80)"
merge A81:B81
cell A81 "철근가공조립 (복잡)"
cell C81 "구속콘크리트"
cell D81 "ton"
cell H81 "=SUM(E81:G81)"
merge A82:B82
cell A82 "철근가공조립 (보통)"
cell C82 "슬래브"
cell D82 "ton"
cell H82 "=SUM(E82:G82)"
merge A83:B83
cell A83 "철근가공조립 (보통)"
cell C83 "방호벽"
cell D83 "ton"
cell H83 "=SUM(E83:G83)"
merge A84:B84
cell A84 "철근가공조립 (보통)"
cell C84 "신축이음"
cell D84 "ton"
cell H84 "=SUM(E84:G84)"
merge A85:B85
cell A85 "철근가공조립 (보통)"
cell C85 "구속콘크리트"
cell D85 "ton"
cell H85 "=SUM(E85:G85)"
merge A86:B86
cell A86 "철근가공조립 (간단)"
cell C86 "슬래브"
cell D86 "ton"
cell H86 "=SUM(E86:G86)"
merge A87:B87
cell A87 "철근가공조립 (간단)"
cell C87 "방호벽"
cell D87 "ton"
cell H87 "=SUM(E87:G87)"
merge A88:B88
cell A88 "철근가공조립 (간단)"
cell C88 "신축이음"
cell D88 "ton"
cell H88 "=SUM(E88:G88)"
merge A89:B89
cell A89 "철근가공조립 (간단)"
cell C89 "구속콘크리트"
cell D89 "ton"
cell H89 "=SUM(E89:G89)"
merge A90:B90
cell A90 "철근가공조립 (매우복잡)"
cell D90 "ton"
cell H90 "=SUM(E90:G90)"
merge A91:B91
cell A91 "철근가공조립 (복잡)"
cell D91 "ton"
cell H91 "=SUM(E91:G91)"
merge A92:B92
cell A92 "철근가공조립 (보통)"
cell D92 "ton"
cell H92 "=SUM(E92:G92)"
merge A93:B93
cell A93 "철근가공조립 (간단)"
cell D93 "ton"
cell H93 "=SUM(E93:G93)"
merge A94:B94
cell A94 "신축이음 커버 1"
cell D94 "m"
cell H94 "=SUM(E94:G94)"
merge A95:B95
cell A95 "신축이음 커버 2"
cell D95 "m"
cell H95 "=SUM(E95:G95)"
merge A96:B96
cell A96 "신축이음 커버 3"
cell D96 "m"
cell H96 "=SUM(E96:G96)"
merge A97:B97
cell A97 "신축이음 커버 4"
cell D97 "m"
cell H97 "=SUM(E97:G97)"
merge A98:B98
cell A98 "신축이음 커버 5"
cell D98 "m"
cell H98 "=SUM(E98:G98)"
merge A99:B99
cell A99 "신축이음 커버 6"
cell D99 "m"
cell H99 "=SUM(E99:G99)"
merge A100:B100
cell A100 "신축이음 커버 7"
cell D100 "m"
cell H100 "=SUM(E100:G100)"
merge A101:B101
cell A101 "난간 (차도측)"
cell D101 "m"
cell H101 "=SUM(E101:G101)"
merge A102:B102
cell A102 "난간 (보도측)"
cell D102 "m"
cell H102 "=SUM(E102:G102)"
merge A103:B103
cell A103 "전선관 φ100"
cell D103 "m"
cell H103 "=SUM(E103:G103)"
merge A104:B104
cell A104 "전선관 φ125"
cell D104 "m"
cell H104 "=SUM(E104:G104)"
merge A105:B105
cell A105 "전선관 φ150"
cell D105 "m"
cell H105 "=SUM(E105:G105)"
merge A106:B106
cell A106 "기타 공종"
cell D106 "식"
cell H106 "=SUM(E106:G106)"
merge A107:B107
cell A107 "기타 공종"
cell D107 "식"
cell H107 "=SUM(E107:G107)"
merge A108:B108
cell A108 "기타 공종"
cell D108 "식"
cell H108 "=SUM(E108:G108)"
merge A109:B109
cell A109 "기타 공종"
cell D109 "식"
cell H109 "=SUM(E109:G109)"
merge A110:B110
cell A110 "공통수량"
cell D110 "식"
cell H110 "=SUM(E110:G110)"
merge A111:B111
cell A111 "공통수량"
cell D111 "식"
cell H111 "=SUM(E111:G111)"
merge A112:B112
cell A112 "공통수량"
cell D112 "식"
cell H112 "=SUM(E112:G112)"
merge A113:B113
cell A113 "공통수량"
cell D113 "식"
cell H113 "=SUM(E113:G113)"
merge A114:B114
cell A114 "공통수량"
cell D114 "식"
cell H114 "=SUM(E114:G114)"
border A3:I114 all
numfmt E4:H114 "###0.000"
cell A116 "※ 수량은 산출근거 및 방호벽 수량표와 연결된다."

sheet "구속콘크리트"
width * 2.5
font * 9 "돋움"
merge A1:AP1
halign A1:AP1 6
font A1:AP1 14 "돋움" bold
cell A1 "구속콘크리트 수량"
merge AR2:BC2
cell AR2 "입 력 값"
merge AR3:AY3
cell AR3 "거더 수 (EA)"
merge AR4:AY4
cell AR4 "구속콘크리트 폭 b (m)"
merge AR5:AY5
cell AR5 "구속콘크리트 높이 h (m)"
merge AR7:AY7
cell AR7 "상부플랜지 폭, 지점부 (m)"
merge AR8:AY8
cell AR8 "상부플랜지 두께, 지점부 (m)"
merge AR9:AY9
cell AR9 "홀수 구간 연장 (m)"
merge AR10:AY10
cell AR10 "상부플랜지 폭, 중간지점 (m)"
merge AR11:AY11
cell AR11 "상부플랜지 두께, 중간지점 (m)"
merge AR12:AY12
cell AR12 "짝수 구간 연장 (m)"
merge AR13:AY13
cell AR13 "복부 두께 (m)"
merge AR14:AY14
cell AR14 "거더 매입 깊이 - 플랜지 두께 (m)"
merge AR15:AY15
cell AR15 "모따기 폭 (m)"
merge AR16:AY16
cell AR16 "시점 지점 방향 (도)"
merge AR17:AY17
cell AR17 "종점 지점 방향 (도)"
merge AR18:AY18
cell AR18 "단부 돌출 길이 C1 + C2 (m)"
merge AZ3:BC3
cell AZ3 "0"
numfmt AZ3 "###0"
merge AZ4:BC4
cell AZ4 "0"
merge AZ5:BC5
cell AZ5 "0"
merge AZ7:BC7
cell AZ7 "0"
merge AZ8:BC8
cell AZ8 "0"
merge AZ9:BC9
cell AZ9 "0"
merge AZ10:BC10
cell AZ10 "0"
merge AZ11:BC11
cell AZ11 "0"
merge AZ12:BC12
cell AZ12 "0"
merge AZ13:BC13
cell AZ13 "0"
merge AZ14:BC14
cell AZ14 "0"
merge AZ15:BC15
cell AZ15 "0.2"
merge AZ16:BC16
cell AZ16 "0"
merge AZ17:BC17
cell AZ17 "0"
merge AZ18:BC18
cell AZ18 "0"
numfmt AZ4:BC18 "###0.000"
border AR3:BC18 all
merge A20:P20
cell A20 "콘크리트 (홀수 구간)"
merge Q20:X20
cell Q20 "=ROUND((AZ4*AZ5-AZ7*AZ8-AZ13*AZ14)*AZ9*AZ3,3)"
cell Y20 "㎥"
merge A21:P21
cell A21 "콘크리트 (짝수 구간)"
merge Q21:X21
cell Q21 "=ROUND((AZ4*AZ5-AZ10*AZ11-AZ13*(AZ14+AZ8-AZ11))*AZ12*AZ3,3)"
cell Y21 "㎥"
merge A22:P22
cell A22 "콘크리트 계"
merge Q22:X22
cell Q22 "=Q20+Q21+ROUND(AZ4*AZ5*AZ18*AZ3,3)"
cell Y22 "㎥"
merge A23:P23
cell A23 "거푸집"
merge Q23:X23
cell Q23 "=ROUND(2*AZ5*(AZ9+AZ12+AZ18)*AZ3,3)"
cell Y23 "㎡"
merge A24:P24
cell A24 "모따기"
merge Q24:X24
cell Q24 "=ROUND(2*(AZ9+AZ12+AZ18)*AZ3,3)"
cell Y24 "m"
numfmt Q20:X24 "###0.000"
border A20:Y24 all

sheet "산출근거"
width * 2.5
font * 9 "돋움"
merge A1:AP1
halign A1:AP1 6
font A1:AP1 14 "돋움" bold
cell A1 "산 출 근 거"
merge AR2:BC2
cell AR2 "일 반 치 수"
halign AR2:BC2 6
merge AR3:AY3
cell AR3 "슬래브 연장, 좌측 (m)"
merge AZ3:BC3
cell AZ3 "0"
numfmt AZ3:BC3 "###0.000"
border AR3:BC3 all
merge AR4:AY4
cell AR4 "슬래브 연장, 우측 (m)"
merge AZ4:BC4
cell AZ4 "0"
numfmt AZ4:BC4 "###0.000"
border AR4:BC4 all
merge AR6:AY6
cell AR6 "시점 사각 (도)"
merge AZ6:BC6
cell AZ6 "0"
numfmt AZ6:BC6 "###0.000"
border AR6:BC6 all
merge AR7:AY7
cell AR7 "종점 사각 (도)"
merge AZ7:BC7
cell AZ7 "0"
numfmt AZ7:BC7 "###0.000"
border AR7:BC7 all
merge AR8:AY8
cell AR8 "슬래브 폭 (m)"
merge AZ8:BC8
cell AZ8 "0"
numfmt AZ8:BC8 "###0.000"
border AR8:BC8 all
merge AR12:AY12
cell AR12 "좌측 캔틸레버 (m)"
merge AZ12:BC12
cell AZ12 "0"
numfmt AZ12:BC12 "###0.000"
border AR12:BC12 all
merge AR13:AY13
cell AR13 "우측 캔틸레버 (m)"
merge AZ13:BC13
cell AZ13 "0"
numfmt AZ13:BC13 "###0.000"
border AR13:BC13 all
merge AR14:AW14
cell AR14 "거더 수"
merge AZ14:BC14
cell AZ14 "0"
numfmt AZ14:BC14 "###0.000"
border AR14:BC14 all
merge AR15:AW15
cell AR15 "외측 가로보 (좌)"
merge AZ15:BC15
cell AZ15 "0"
numfmt AZ15:BC15 "###0.000"
border AR15:BC15 all
merge AR16:AW16
cell AR16 "외측 가로보 (우)"
merge AZ16:BC16
cell AZ16 "0"
numfmt AZ16:BC16 "###0.000"
border AR16:BC16 all
merge AR17:AY17
cell AR17 "상부플랜지 반폭 (m)"
merge AZ17:BC17
cell AZ17 "0"
numfmt AZ17:BC17 "###0.000"
border AR17:BC17 all
merge AR18:AY18
cell AR18 "슬래브 돌출 W1 (m)"
merge AZ18:BC18
cell AZ18 "0"
numfmt AZ18:BC18 "###0.000"
border AR18:BC18 all
merge AR19:AY19
cell AR19 "시점 테이퍼 높이 (m)"
merge AZ19:BC19
cell AZ19 "0"
numfmt AZ19:BC19 "###0.000"
border AR19:BC19 all
merge AR20:AY20
cell AR20 "종점 테이퍼 높이 (m)"
merge AZ20:BC20
cell AZ20 "0"
numfmt AZ20:BC20 "###0.000"
border AR20:BC20 all
merge AR22:AY22
cell AR22 "좌측 방호벽 높이 (m)"
merge AZ22:BC22
cell AZ22 "0"
numfmt AZ22:BC22 "###0.000"
border AR22:BC22 all
merge AR23:AY23
cell AR23 "우측 방호벽 높이 (m)"
merge AZ23:BC23
cell AZ23 "0"
numfmt AZ23:BC23 "###0.000"
border AR23:BC23 all
merge AR24:AY24
cell AR24 "날개벽 좌측 시점 (m)"
merge AZ24:BC24
cell AZ24 "0"
numfmt AZ24:BC24 "###0.000"
border AR24:BC24 all
merge AR25:AY25
cell AR25 "날개벽 좌측 종점 (m)"
merge AZ25:BC25
cell AZ25 "0"
numfmt AZ25:BC25 "###0.000"
border AR25:BC25 all
merge AR26:AY26
cell AR26 "날개벽 우측 시점 (m)"
merge AZ26:BC26
cell AZ26 "0"
numfmt AZ26:BC26 "###0.000"
border AR26:BC26 all
merge AR27:AY27
cell AR27 "날개벽 우측 종점 (m)"
merge AZ27:BC27
cell AZ27 "0"
numfmt AZ27:BC27 "###0.000"
border AR27:BC27 all
merge AR29:AY29
cell AR29 "최소 거더 높이 (m)"
merge AZ29:BC29
cell AZ29 "0"
numfmt AZ29:BC29 "###0.000"
border AR29:BC29 all
merge AR30:AY30
cell AR30 "최대 거더 높이 (m)"
merge AZ30:BC30
cell AZ30 "0"
numfmt AZ30:BC30 "###0.000"
border AR30:BC30 all
merge AR33:AY33
cell AR33 "구속콘크리트 폭 (m)"
merge AZ33:BC33
cell AZ33 "0"
numfmt AZ33:BC33 "###0.000"
border AR33:BC33 all
merge AR34:AY34
cell AR34 "거더 매입 깊이 - 플랜지 두께 (m)"
merge AZ34:BC34
cell AZ34 "0"
numfmt AZ34:BC34 "###0.000"
border AR34:BC34 all
merge AR35:AY35
cell AR35 "중앙 거더 슬래브 연장 (m)"
merge AZ35:BC35
cell AZ35 "0"
numfmt AZ35:BC35 "###0.000"
border AR35:BC35 all
merge BF2:BO2
cell BF2 "방호벽, 중분대, 보도 폭"
halign BF2:BO2 6
merge A53:AE53
cell A53 "슬래브 연장 구분"
merge L54:O54
cell L54 "시점 단부"
halign L54:O54 6
merge L55:O55
numfmt L55:O55 "###0.000"
merge L56:O56
numfmt L56:O56 "###0.000"
merge P54:S54
cell P54 "시점 테이퍼"
halign P54:S54 6
merge P55:S55
numfmt P55:S55 "###0.000"
merge P56:S56
numfmt P56:S56 "###0.000"
merge T54:W54
cell T54 "중앙부"
halign T54:W54 6
merge T55:W55
numfmt T55:W55 "###0.000"
merge T56:W56
numfmt T56:W56 "###0.000"
merge X54:AA54
cell X54 "종점 테이퍼"
halign X54:AA54 6
merge X55:AA55
numfmt X55:AA55 "###0.000"
merge X56:AA56
numfmt X56:AA56 "###0.000"
merge AB54:AE54
cell AB54 "종점 단부"
halign AB54:AE54 6
merge AB55:AE55
numfmt AB55:AE55 "###0.000"
merge AB56:AE56
numfmt AB56:AE56 "###0.000"
merge G55:K55
cell G55 "좌측 (1)"
merge G56:K56
cell G56 "우측 (2)"
border G54:AE56 all
merge A58:K58
cell A58 "신축이음 치수"
merge G59:K59
cell L59 "폭 (m)"
cell P59 "높이 (m)"
merge G60:K60
cell G60 "시점"
merge G61:K61
cell G61 "종점"
merge L60:N60
merge P60:R60
numfmt L60:R60 "###0.000"
merge L61:N61
merge P61:R61
numfmt L61:R61 "###0.000"
border G59:R61 all
merge A84:AP84
cell A84 "헌 치 단 면"
font A84:AP84 11 "돋움" bold
merge A85:AP85
cell A85 "시점 지점부 및 대표 단면 (헌치 높이는 포장 두께를 뺀 콘크리트 높이)"
merge A108:AP108
cell A108 "※ 헌치 면적과 경사 길이는 위 표의 소계를 사용한다."
merge A110:AP110
cell A110 "1. 콘크리트 구입"
font A110:AP110 11 "돋움" bold
merge A111:F111
numfmt A111:F111 "@"
halign A111:F111 6
merge G111:P111
cell G111 "레미콘 규격"
merge A112:H112
cell A112 "헌치 면적, 지점부 (m²)"
merge I112:L112
numfmt I112:L112 "###0.000"
halign I112:L112 6
merge A114:H114
cell A114 "헌치 면적, 대표 단면 (m²)"
merge I114:L114
numfmt I114:L114 "###0.000"
halign I114:L114 6
merge A115:H115
cell A115 "평균 헌치 면적 (m²)"
merge I115:L115
cell I115 "=ROUND((I112+I114)/2,3)"
numfmt I115:L115 "###0.000"
halign I115:L115 6
merge A116:H116
cell A116 "헌치 체적 (m³)"
merge I116:L116
cell I116 "=ROUND(I114*(AZ3+AZ4)/2+(I112-I114)*((L55+L56+AB55+AB56)/2+(P55+P56+X55+X56)/4),3)"
numfmt I116:L116 "###0.000"
halign I116:L116 6
merge A117:AP117
cell A117 "가로보 헌치: (하면 폭 + 상면 폭) / 2 × 평균 높이 × 평균 길이 × 개소"
merge A118:L118
cell A118 "가로보 헌치 체적 (m³)"
merge M118:O118
numfmt M118:O118 "###0.000"
halign M118:O118 6
merge Q118:S118
numfmt Q118:S118 "###0.000"
halign Q118:S118 6
merge V118:X118
numfmt V118:X118 "###0.000"
halign V118:X118 6
merge Z118:AB118
numfmt Z118:AB118 "###0.000"
halign Z118:AB118 6
merge AD118:AE118
numfmt AD118:AE118 "0"
halign AD118:AE118 6
merge AG118:AJ118
cell AG118 "=ROUND((M118+Q118)/2*V118*Z118*AD118,3)"
numfmt AG118:AJ118 "###0.000"
halign AG118:AJ118 6
merge A121:H121
cell A121 "콘크리트 구입량 (m³) = 체적 × 1.01 (할증 1%)"
merge I121:L121
cell I121 "=ROUND((I116+AG118)*1.01,3)"
numfmt I121:L121 "###0.000"
halign I121:L121 6
merge A122:AP122
cell A122 "※ 헌치 면적은 헌치 단면 표의 소계를 사용한다."
merge A126:H126
cell A126 "구속콘크리트 폭 (m)"
merge I126:L126
cell I126 "=AZ33"
numfmt I126:L126 "###0.000"
halign I126:L126 6
merge A127:H127
cell A127 "거더 매입 깊이 (m)"
merge I127:L127
cell I127 "=AZ34"
numfmt I127:L127 "###0.000"
halign I127:L127 6
merge A128:H128
cell A128 "중앙 거더 위 연장 (m)"
merge I128:L128
cell I128 "=AZ35"
numfmt I128:L128 "###0.000"
halign I128:L128 6
merge A129:H129
cell A129 "구속콘크리트 체적 (m³)"
merge I129:L129
cell I129 "=ROUND(I126*I127*I128,3)"
numfmt I129:L129 "###0.000"
halign I129:L129 6
merge A130:AP130
cell A130 "2. 콘크리트 타설"
font A130:AP130 11 "돋움" bold
merge A131:H131
cell A131 "슬래브 연장 (m)"
merge I131:L131
cell I131 "=ROUND((AZ3+AZ4)/2,3)"
numfmt I131:L131 "###0.000"
halign I131:L131 6
merge A132:H132
cell A132 "슬래브 폭 (m)"
merge I132:L132
cell I132 "=AZ8"
numfmt I132:L132 "###0.000"
halign I132:L132 6
merge A133:H133
cell A133 "타설량 (m³)"
merge I133:L133
cell I133 "=ROUND(I131*I132,3)"
numfmt I133:L133 "###0.000"
halign I133:L133 6
merge A134:AP134
cell A134 "3. 거 푸 집"
font A134:AP134 11 "돋움" bold
merge A135:AP135
cell A135 "슬래브 하면 및 헌치 경사면"
merge A136:F136
numfmt A136:F136 "@"
halign A136:F136 6
merge A137:N137
cell A137 "헌치 경사 길이, 지점부 (m)"
merge O137:R137
numfmt O137:R137 "###0.000"
halign O137:R137 6
merge A139:N139
cell A139 "헌치 경사 길이, 대표 단면 (m)"
merge O139:R139
numfmt O139:R139 "###0.000"
halign O139:R139 6
merge A140:N140
cell A140 "평균 경사 길이 (m)"
merge O140:R140
cell O140 "=ROUND((O137+O139)/2,3)"
numfmt O140:R140 "###0.000"
halign O140:R140 6
merge A141:N141
cell A141 "경사면 거푸집 (m²)"
merge O141:R141
cell O141 "=ROUND(O139*(AZ3+AZ4)/2+(O137-O139)*((L55+L56+AB55+AB56)/2+(P55+P56+X55+X56)/4),3)"
numfmt O141:R141 "###0.000"
halign O141:R141 6
merge A144:AP144
cell A144 "가로보 헌치 상면: 상면 길이 × 평균 길이 × 개소"
merge A145:I145
cell A145 "가로보 헌치 상면 (m²)"
merge J145:M145
numfmt J145:M145 "###0.000"
halign J145:M145 6
merge O145:R145
numfmt O145:R145 "###0.000"
halign O145:R145 6
merge T145:U145
numfmt T145:U145 "0"
halign T145:U145 6
merge W145:Z145
cell W145 "=ROUND(J145*O145*T145,3)"
numfmt W145:Z145 "###0.000"
halign W145:Z145 6
merge A151:AP151
cell A151 "헌치 경사 길이"
merge A152:AP152
cell A152 "※ 구속콘크리트 측면은 구속콘크리트 시트에 포함한다."
merge A158:I158
cell A158 "지점부 (m)"
merge J158:M158
numfmt J158:M158 "###0.000"
halign J158:M158 6
merge N158:S158
cell N158 "대표 단면 (m)"
merge T158:W158
numfmt T158:W158 "###0.000"
halign T158:W158 6
merge J159:M159
cell J159 "=ROUND((J158+T158)/2,3)"
numfmt J159:M159 "###0.000"
halign J159:M159 6
merge A159:I159
cell A159 "평균 (m)"
merge A162:AP162
cell A162 "가로보 헌치 경사면: 경사 길이 × 평균 길이 × 개소"
merge A163:I163
cell A163 "가로보 헌치 경사면 (m²)"
merge J163:M163
numfmt J163:M163 "###0.000"
halign J163:M163 6
merge O163:R163
numfmt O163:R163 "###0.000"
halign O163:R163 6
merge X163:Y163
numfmt X163:Y163 "0"
halign X163:Y163 6
merge AA163:AD163
cell AA163 "=ROUND(J163*O163*X163,3)"
numfmt AA163:AD163 "###0.000"
halign AA163:AD163 6
merge A166:AP166
cell A166 "슬래브 측면"
merge A171:I171
cell A171 "좌측 단부 높이, 지점부 (m)"
merge J171:M171
numfmt J171:M171 "###0.000"
halign J171:M171 6
merge N171:S171
cell N171 "대표 단면 (m)"
merge T171:W171
numfmt T171:W171 "###0.000"
halign T171:W171 6
merge Y171:AD171
cell Y171 "좌측 계수"
merge AE171:AF171
numfmt AE171:AF171 "0"
halign AE171:AF171 6
merge Y173:AD173
cell Y173 "우측 계수"
merge AE173:AF173
numfmt AE173:AF173 "0"
halign AE173:AF173 6
merge A172:I172
cell A172 "좌측 측면 거푸집 (m²)"
merge J172:M172
cell J172 "=ROUND(AE171*(T171*AZ3+(J171-T171)*(L55+AB55+(P55+X55)/2)),3)"
numfmt J172:M172 "###0.000"
halign J172:M172 6
merge A173:I173
cell A173 "우측 단부 높이, 지점부 (m)"
merge J173:M173
numfmt J173:M173 "###0.000"
halign J173:M173 6
merge N173:S173
cell N173 "대표 단면 (m)"
merge T173:W173
numfmt T173:W173 "###0.000"
halign T173:W173 6
merge A174:I174
cell A174 "우측 측면 거푸집 (m²)"
merge J174:M174
cell J174 "=ROUND(AE173*(T173*AZ4+(J173-T173)*(L56+AB56+(P56+X56)/2)),3)"
numfmt J174:M174 "###0.000"
halign J174:M174 6
merge A175:I175
cell A175 "헌치 면적 (m²)"
merge J175:M175
numfmt J175:M175 "###0.000"
halign J175:M175 6
merge A176:AP176
cell A176 "※ 스티로폼을 설치하는 쪽의 측면 거푸집은 계수 0으로 뺀다."
merge A196:AP196
cell A196 "4. 동 바 리"
font A196:AP196 11 "돋움" bold
merge J216:N216
cell J216 "좌측 (m)"
merge O216:S216
numfmt O216:S216 "###0.000"
halign O216:S216 6
merge T216:W216
cell T216 "우측 (m)"
merge X216:AA216
numfmt X216:AA216 "###0.000"
halign X216:AA216 6
merge O217:S217
cell O217 "변화 구간 (m)"
merge T217:V217
numfmt T217:V217 "###0.000"
halign T217:V217 6
merge A218:AP218
cell A218 "동바리 = 지지 폭 × 연장"
merge A219:F219
numfmt A219:F219 "@"
halign A219:F219 6
merge G219:P219
cell G219 "동바리 재질"
merge A220:AP220
cell A220 "좌측 캔틸레버"
merge A221:H221
cell A221 "면적 (m²)"
merge I221:L221
cell I221 "=ROUND(AZ12*AZ3,3)"
numfmt I221:L221 "###0.000"
halign I221:L221 6
merge A222:AP222
cell A222 "우측 캔틸레버"
merge A223:H223
cell A223 "면적 (m²)"
merge I223:L223
cell I223 "=ROUND(AZ13*AZ4,3)"
numfmt I223:L223 "###0.000"
halign I223:L223 6
merge A224:AP224
cell A224 "단면 변화부"
merge A226:L226
cell A226 "변화부 연장 (m)"
merge M226:P226
numfmt M226:P226 "###0.000"
halign M226:P226 6
merge R226:U226
numfmt R226:U226 "###0.000"
halign R226:U226 6
merge AB226:AE226
cell AB226 "개소"
merge AF226:AG226
numfmt AF226:AG226 "0.0"
halign AF226:AG226 6
merge A227:AP227
cell A227 "단면 변화부, 좌측 캔틸레버"
merge A228:H228
cell A228 "면적 (m²)"
merge I228:L228
cell I228 "=ROUND(AZ12*R226*AF226,3)"
numfmt I228:L228 "###0.000"
halign I228:L228 6
merge A231:AP231
cell A231 "단면 변화부, 우측 캔틸레버"
merge A232:H232
cell A232 "면적 (m²)"
merge I232:L232
cell I232 "=ROUND(AZ13*R226*AF226,3)"
numfmt I232:L232 "###0.000"
halign I232:L232 6
merge A235:AP235
cell A235 "거더 사이"
merge A236:H236
cell A236 "지지 폭 (m)"
merge I236:L236
cell I236 "=ROUND(AZ8-AZ12-AZ13,3)"
numfmt I236:L236 "###0.000"
halign I236:L236 6
merge A237:H237
cell A237 "면적 (m²)"
merge I237:L237
cell I237 "=ROUND(I236*(AZ3+AZ4)/2,3)"
numfmt I237:L237 "###0.000"
halign I237:L237 6
merge A239:AP239
cell A239 "※ 동바리 높이는 거더 하면에서 슬래브 하면까지로 한다."
merge A241:AP241
cell A241 "데크피니셔 작업 구간"
merge B242:E242
cell B242 "동바리"
merge G242:P242
cell G242 "좌측"
merge A243:F243
cell A243 "(데크피니셔)"
merge G243:L243
cell G243 "폭 (m)"
merge M243:O243
numfmt M243:O243 "###0.000"
halign M243:O243 6
merge Q243:V243
cell Q243 "면적 (m²)"
merge W243:Z243
cell W243 "=ROUND((AZ12+M243)*AZ3,3)"
numfmt W243:Z243 "###0.000"
halign W243:Z243 6
merge B244:E244
cell B244 "동바리"
merge G244:P244
cell G244 "우측"
merge A245:F245
cell A245 "(데크피니셔)"
merge G245:L245
cell G245 "폭 (m)"
merge M245:O245
numfmt M245:O245 "###0.000"
halign M245:O245 6
merge Q245:V245
cell Q245 "면적 (m²)"
merge W245:Z245
cell W245 "=ROUND((AZ13+M245)*AZ4,3)"
numfmt W245:Z245 "###0.000"
halign W245:Z245 6
merge A246:AP246
cell A246 "단면 변화부 데크피니셔 작업 구간"
merge A247:AP247
cell A247 "좌측"
merge A251:AP251
cell A251 "우측"
merge A255:AP255
cell A255 "※ 데크피니셔 작업 구간은 작업 폭만큼 동바리를 더 설치한다."
merge A260:AP260
cell A260 "스티로폼"
font A260:AP260 10 "돋움" bold
merge AP261:AT261
cell AP261 "설치 위치"
merge G263:P263
cell G263 "두께 (mm)"
merge A264:AP264
cell A264 "※ 스티로폼을 설치하는 쪽은 측면 거푸집에서 뺀다."
merge A266:AP266
cell A266 "기타 항목"
font A266:AP266 10 "돋움" bold
merge A268:N268
cell A268 "방호벽, 중분대, 보도 폭 합계 (m)"
merge O268:Q268
numfmt O268:Q268 "###0.000"
halign O268:Q268 6
merge A277:AP277
cell A277 "교면 방수"
font A277:AP277 10 "돋움" bold
merge A278:N278
cell A278 "방수 면적 (m²)"
merge O278:Q278
cell O278 "=ROUND((AZ3+AZ4)/2*(AZ8-O268),3)"
numfmt O278:Q278 "###0.000"
halign O278:Q278 6
merge A282:AP282
cell A282 "포장"
font A282:AP282 10 "돋움" bold
merge G284:P284
cell G284 "두께 (cm)"
merge A285:N285
cell A285 "포장 면적 (m²)"
merge O285:Q285
cell O285 "=ROUND((AZ3+AZ4)/2*(AZ8-O268),3)"
numfmt O285:Q285 "###0.000"
halign O285:Q285 6
merge A287:AP287
cell A287 "택코팅"
font A287:AP287 10 "돋움" bold
merge A288:M288
cell A288 "살포 횟수"
merge N288:P288
numfmt N288:P288 "0.0"
halign N288:P288 6
merge A289:N289
cell A289 "택코팅 면적 (m²)"
merge O289:Q289
cell O289 "=ROUND((AZ3+AZ4)/2*(AZ8-O268)*N288,3)"
numfmt O289:Q289 "###0.000"
halign O289:Q289 6
merge A292:AP292
cell A292 "신축이음"
font A292:AP292 10 "돋움" bold
merge A296:G296
cell A296 "시점"
merge O296:Q296
numfmt O296:Q296 "###0.000"
halign O296:Q296 6
merge T296:V296
numfmt T296:V296 "###0.000"
halign T296:V296 6
merge X296:X296
numfmt X296:X296 "0"
halign X296:X296 6
merge O295:Q295
cell O295 "공제 폭 (m)"
merge T295:W295
cell T295 "여유 (m)"
merge X295:Z295
cell X295 "개소"
merge A300:G300
cell A300 "종점"
merge O300:Q300
numfmt O300:Q300 "###0.000"
halign O300:Q300 6
merge A304:AP304
cell A304 "무수축 콘크리트"
font A304:AP304 10 "돋움" bold
merge A311:X311
cell A311 "시점 개소"
merge Y311:Z311
numfmt Y311:Z311 "0"
halign Y311:Z311 6
merge A312:X312
cell A312 "종점 개소"
merge Y312:Z312
numfmt Y312:Z312 "0"
halign Y312:Z312 6
merge A317:AP317
cell A317 "신축이음덮개 설치 위치"
font A317:AP317 10 "돋움" bold
merge A318:F318
numfmt A318:F318 "@"
halign A318:F318 6
merge G318:P318
cell G318 "일반방호벽"
merge Q318:R318
numfmt Q318:R318 "0"
halign Q318:R318 6
merge G319:P319
cell G319 "개소"
merge A321:F321
numfmt A321:F321 "@"
halign A321:F321 6
merge G321:P321
cell G321 "절대방호벽"
merge Q321:R321
numfmt Q321:R321 "0"
halign Q321:R321 6
merge G322:P322
cell G322 "개소"
merge A324:F324
numfmt A324:F324 "@"
halign A324:F324 6
merge G324:P324
cell G324 "일반방음벽"
merge Q324:R324
numfmt Q324:R324 "0"
halign Q324:R324 6
merge G325:P325
cell G325 "개소"
merge A327:F327
numfmt A327:F327 "@"
halign A327:F327 6
merge G327:P327
cell G327 "절대방음벽"
merge Q327:R327
numfmt Q327:R327 "0"
halign Q327:R327 6
merge G328:P328
cell G328 "개소"
merge A330:F330
numfmt A330:F330 "@"
halign A330:F330 6
merge G330:P330
cell G330 "중분대"
merge Q330:R330
numfmt Q330:R330 "0"
halign Q330:R330 6
merge G331:P331
cell G331 "개소"
merge A333:F333
numfmt A333:F333 "@"
halign A333:F333 6
merge G333:P333
cell G333 "난간"
merge Q333:R333
numfmt Q333:R333 "0"
halign Q333:R333 6
merge G334:P334
cell G334 "개소"
merge A336:F336
numfmt A336:F336 "@"
halign A336:F336 6
merge G336:P336
cell G336 "연석"
merge Q336:R336
numfmt Q336:R336 "0"
halign Q336:R336 6
merge G337:P337
cell G337 "개소"
merge A339:AP339
cell A339 "교명주"
font A339:AP339 10 "돋움" bold
merge A340:P340
cell A340 "개소"
merge Q340:R340
numfmt Q340:R340 "0"
halign Q340:R340 6
merge A343:AP343
cell A343 "교명판"
font A343:AP343 10 "돋움" bold
merge A344:P344
cell A344 "개소"
merge Q344:R344
numfmt Q344:R344 "0"
halign Q344:R344 6
merge A347:AP347
cell A347 "설명판"
font A347:AP347 10 "돋움" bold
merge A348:P348
cell A348 "개소"
merge Q348:R348
numfmt Q348:R348 "0"
halign Q348:R348 6
merge A351:AP351
cell A351 "TBM"
font A351:AP351 10 "돋움" bold
merge A352:P352
cell A352 "개소"
merge Q352:R352
numfmt Q352:R352 "0"
halign Q352:R352 6
merge A355:AP355
cell A355 "노치"
font A355:AP355 10 "돋움" bold
merge A356:H356
cell A356 "종류"
merge A361:AP361
cell A361 "배수시설"
font A361:AP361 10 "돋움" bold
merge A363:AH363
cell A363 "스테인리스 배수구 (개소)"
merge AI363:AL363
numfmt AI363:AL363 "0"
halign AI363:AL363 6
merge A366:AH366
cell A366 "스테인리스 배수관 (m)"
merge AI366:AL366
numfmt AI366:AL366 "0.000"
halign AI366:AL366 6
merge A369:AP369
cell A369 "육교 배수 TYPE 1"
merge A370:S370
cell A370 "집수구 (개소)"
merge T370:W370
numfmt T370:W370 "0"
halign T370:W370 6
merge A371:S371
cell A371 "연결 집수관 (개소)"
merge T371:W371
numfmt T371:W371 "0"
halign T371:W371 6
merge A372:S372
cell A372 "직관 (m)"
merge T372:W372
numfmt T372:W372 "0.000"
halign T372:W372 6
merge A373:S373
cell A373 "곡관 (개소)"
merge T373:W373
numfmt T373:W373 "0"
halign T373:W373 6
merge A374:S374
cell A374 "연결구 (개소)"
merge T374:W374
numfmt T374:W374 "0"
halign T374:W374 6
merge A375:AP375
cell A375 "육교 배수 TYPE 2"
merge A376:S376
cell A376 "스테인리스 집수구 (개소)"
merge T376:W376
numfmt T376:W376 "0"
halign T376:W376 6
merge A377:S377
cell A377 "스테인리스 배출구 (개소)"
merge T377:W377
numfmt T377:W377 "0"
halign T377:W377 6
merge A378:S378
cell A378 "연결 배수관 8×10 (개소)"
merge T378:W378
numfmt T378:W378 "0"
halign T378:W378 6
merge A379:S379
cell A379 "직관 150A (m)"
merge T379:W379
numfmt T379:W379 "0.000"
halign T379:W379 6
merge A380:S380
cell A380 "직관 200A (m)"
merge T380:W380
numfmt T380:W380 "0.000"
halign T380:W380 6
merge A381:S381
cell A381 "곡관 150A (개소)"
merge T381:W381
numfmt T381:W381 "0"
halign T381:W381 6
merge A382:S382
cell A382 "곡관 200A (개소)"
merge T382:W382
numfmt T382:W382 "0"
halign T382:W382 6
merge A383:S383
cell A383 "청소구 150A (개소)"
merge T383:W383
numfmt T383:W383 "0"
halign T383:W383 6
merge A384:S384
cell A384 "청소구 200A (개소)"
merge T384:W384
numfmt T384:W384 "0"
halign T384:W384 6
merge A385:S385
cell A385 "상부 브래킷 150A (개소)"
merge T385:W385
numfmt T385:W385 "0"
halign T385:W385 6
merge A386:S386
cell A386 "상부 브래킷 200A (개소)"
merge T386:W386
numfmt T386:W386 "0"
halign T386:W386 6
merge A387:S387
cell A387 "침사조 (개소)"
merge T387:W387
numfmt T387:W387 "0"
halign T387:W387 6
merge A388:AP388
cell A388 "※ 배관 길이는 도면 치수에 따른다."
merge A389:AP389
cell A389 "※ 육교 배수 수량은 교량 전체이다."
merge A390:AP390
cell A390 "방음벽"
font A390:AP390 10 "돋움" bold
merge A391:I391
cell A391 "설치 위치"
merge J391:M391
cell J391 "좌측"
numfmt J391:M391 "@"
halign J391:M391 6
merge N391:N391
cell N391 "/"
numfmt N391:N391 "@"
halign N391:N391 6
merge O391:R391
cell O391 "우측"
numfmt O391:R391 "@"
halign O391:R391 6
merge A395:AP395
cell A395 "방음판"
merge G397:P397
cell G397 "좌측 방음판 (m)"
merge A397:F397
numfmt A397:F397 "###0.000"
halign A397:F397 6
merge G401:P401
cell G401 "우측 방음판 (m)"
merge A401:F401
numfmt A401:F401 "###0.000"
halign A401:F401 6
merge A404:AP404
cell A404 "난간 구간"
font A404:AP404 10 "돋움" bold
merge A405:F405
cell A405 "난 간"
merge G406:O406
cell G406 "좌측 난간 (m)"
merge P406:S406
numfmt P406:S406 "###0.000"
halign P406:S406 6
merge G407:O407
cell G407 "우측 난간 (m)"
merge P407:S407
numfmt P407:S407 "###0.000"
halign P407:S407 6
merge G412:O412
cell G412 "보도 구간"
merge G413:O413
cell G413 "보도 난간 (m)"
merge P413:S413
numfmt P413:S413 "###0.000"
halign P413:S413 6
merge U413:V413
numfmt U413:V413 "0"
halign U413:V413 6
merge W413:Z413
cell W413 "개소"
merge A417:AP417
cell A417 "낙하물 방지"
font A417:AP417 10 "돋움" bold
merge A419:N419
cell A419 "수평부 높이 (m)"
merge O419:Q419
numfmt O419:Q419 "###0.000"
halign O419:Q419 6
merge A424:N424
cell A424 "수직부 높이 (m)"
merge O424:Q424
numfmt O424:Q424 "###0.000"
halign O424:Q424 6
merge A428:AP428
cell A428 "교면 배수"
font A428:AP428 10 "돋움" bold
merge A434:AP434
cell A434 "철근 가공"
font A434:AP434 10 "돋움" bold
merge A435:AP435
cell A435 "※ 가공 수량은 철근집계표의 할증 포함 중량이다."
merge A436:AP436
cell A436 "슬래브"
font A436:AP436 9 "돋움" bold
merge G437:AM437
cell G437 "구 분"
merge AN437:AQ437
cell AN437 "수량 (ton)"
halign G437:AQ437 6
border G437:AQ437 all
merge C438:AP438
cell C438 "(1) SD40 철근"
merge G439:AM439
cell G439 "할증 포함 중량, 철근집계표"
merge G441:AM441
cell G441 "SD40 가공 수량"
merge AN441:AQ441
cell AN441 "=ROUND(SUM('철근집계표'!AA5:AA101),3)"
merge AN441:AO441
numfmt AN441:AQ441 "0.000"
halign AN441:AQ441 6
border G441:AQ441 all
merge C444:AP444
cell C444 "(2) SD30 철근"
merge G445:AM445
cell G445 "할증 포함 중량, 철근집계표"
merge G447:AM447
cell G447 "SD30 가공 수량"
merge AN447:AQ447
cell AN447 "=ROUND(SUM('철근집계표'!AB5:AB101),3)"
merge AN447:AO447
numfmt AN447:AQ447 "0.000"
halign AN447:AQ447 6
border G447:AQ447 all
merge A449:AP449
cell A449 "방호벽"
font A449:AP449 9 "돋움" bold
merge G450:AM450
cell G450 "구 분"
merge AN450:AQ450
cell AN450 "수량 (ton)"
halign G450:AQ450 6
border G450:AQ450 all
merge C451:AP451
cell C451 "(1) SD40 철근"
merge G452:AM452
cell G452 "할증 포함 중량, 철근집계표"
merge G454:AM454
cell G454 "SD40 가공 수량"
merge AN454:AQ454
cell AN454 "=ROUND(SUM('철근집계표'!AC5:AC101),3)"
merge AN454:AO454
numfmt AN454:AQ454 "0.000"
halign AN454:AQ454 6
border G454:AQ454 all
merge C457:AP457
cell C457 "(2) SD30 철근"
merge G458:AM458
cell G458 "할증 포함 중량, 철근집계표"
merge G460:AM460
cell G460 "SD30 가공 수량"
merge AN460:AQ460
cell AN460 "=ROUND(SUM('철근집계표'!AD5:AD101),3)"
merge AN460:AO460
numfmt AN460:AQ460 "0.000"
halign AN460:AQ460 6
border G460:AQ460 all
merge A462:AP462
cell A462 "신축이음"
font A462:AP462 9 "돋움" bold
merge G463:AM463
cell G463 "구 분"
merge AN463:AQ463
cell AN463 "수량 (ton)"
halign G463:AQ463 6
border G463:AQ463 all
merge C464:AP464
cell C464 "(1) SD40 철근"
merge G465:AM465
cell G465 "할증 포함 중량, 철근집계표"
merge G467:AM467
cell G467 "SD40 가공 수량"
merge AN467:AQ467
cell AN467 "=ROUND(SUM('철근집계표'!AG5:AG101),3)"
merge AN467:AO467
numfmt AN467:AQ467 "0.000"
halign AN467:AQ467 6
border G467:AQ467 all
merge C470:AP470
cell C470 "(2) SD30 철근"
merge G471:AM471
cell G471 "할증 포함 중량, 철근집계표"
merge G473:AM473
cell G473 "SD30 가공 수량"
merge AN473:AQ473
cell AN473 "=ROUND(SUM('철근집계표'!AH5:AH101),3)"
merge AN473:AO473
numfmt AN473:AQ473 "0.000"
halign AN473:AQ473 6
border G473:AQ473 all
merge A475:AP475
cell A475 "구속콘크리트"
font A475:AP475 9 "돋움" bold
merge G476:AM476
cell G476 "구 분"
merge AN476:AQ476
cell AN476 "수량 (ton)"
halign G476:AQ476 6
border G476:AQ476 all
merge C477:AP477
cell C477 "(1) SD40 철근"
merge G478:AM478
cell G478 "할증 포함 중량, 철근집계표"
merge G480:AM480
cell G480 "SD40 가공 수량"
merge AN480:AQ480
cell AN480 "=ROUND(SUM('철근집계표'!AE5:AE101),3)"
merge AN480:AO480
numfmt AN480:AQ480 "0.000"
halign AN480:AQ480 6
border G480:AQ480 all
merge C483:AP483
cell C483 "(2) SD30 철근"
merge G484:AM484
cell G484 "할증 포함 중량, 철근집계표"
merge G486:AM486
cell G486 "SD30 가공 수량"
merge AN486:AQ486
cell AN486 "=ROUND(SUM('철근집계표'!AF5:AF101),3)"
merge AN486:AO486
numfmt AN486:AQ486 "0.000"
halign AN486:AQ486 6
border G486:AQ486 all
merge A488:AP488
cell A488 "강재 및 도장"
font A488:AP488 10 "돋움" bold
merge A489:X489
cell A489 "강재 총중량 (SS, SM, HSB 강종 합계)"
merge Y489:AB489
numfmt Y489:AB489 "0.000"
halign Y489:AB489 6
merge AC489:AE489
cell AC489 "ton"
merge C492:AP492
cell C492 "(1) 강재 제작"
merge E493:N493
cell E493 "제작 중량 (ton)"
merge O493:R493
numfmt O493:R493 "0.000"
halign O493:R493 6
merge C496:AP496
cell C496 "(2) 외부 도장 (공장)"
merge E497:N497
cell E497 "도장 면적 (m²)"
merge O497:R497
numfmt O497:R497 "0.000"
halign O497:R497 6
merge C500:AP500
cell C500 "(3) 외부 도장 (현장)"
merge E501:N501
cell E501 "도장 면적 (m²)"
merge O501:R501
numfmt O501:R501 "0.000"
halign O501:R501 6
merge C508:AP508
cell C508 "(4) 이음판 도장 (공장)"
merge E509:N509
cell E509 "도장 면적 (m²)"
merge O509:R509
numfmt O509:R509 "0.000"
halign O509:R509 6
merge C512:AP512
cell C512 "(5) 외부 볼트 및 이음판 도장 (현장)"
merge E513:N513
cell E513 "도장 면적 (m²)"
merge O513:R513
numfmt O513:R513 "0.000"
halign O513:R513 6
merge C520:AP520
cell C520 "(6) 포장면 도장 (공장)"
merge E521:N521
cell E521 "도장 면적 (m²)"
merge O521:R521
numfmt O521:R521 "0.000"
halign O521:R521 6
merge C524:AP524
cell C524 "(7) 고장력 볼트"
merge E525:N525
cell E525 "볼트 중량 (ton)"
merge O525:R525
numfmt O525:R525 "0.000"
halign O525:R525 6
merge C503:AP503
cell C503 "※ 현장 도장 면적은 공장 도장 면적과 같다."
merge C516:AP516
cell C516 "※ 볼트의 노출면을 포함한다."
merge A528:AP528
cell A528 "전선관"
font A528:AP528 10 "돋움" bold
merge C529:AP529
cell C529 "※ 전선관 연장 = 열 수 × 슬래브 연장 (좌측)"
merge C530:AP530
cell C530 "φ100 전선관"
merge E531:R531
cell E531 "좌측 (열)"
merge S531:T531
numfmt S531:T531 "0"
halign S531:T531 6
merge V531:Y531
cell V531 "=ROUND(S531*$AZ$3,3)"
numfmt V531:Y531 "0.000"
halign V531:Y531 6
merge Z531:AA531
cell Z531 "m"
merge E532:R532
cell E532 "우측 (열)"
merge S532:T532
numfmt S532:T532 "0"
halign S532:T532 6
merge V532:Y532
cell V532 "=ROUND(S532*$AZ$3,3)"
numfmt V532:Y532 "0.000"
halign V532:Y532 6
merge Z532:AA532
cell Z532 "m"
merge C536:AP536
cell C536 "φ125 전선관"
merge E537:R537
cell E537 "좌측 (열)"
merge S537:T537
numfmt S537:T537 "0"
halign S537:T537 6
merge V537:Y537
cell V537 "=ROUND(S537*$AZ$3,3)"
numfmt V537:Y537 "0.000"
halign V537:Y537 6
merge Z537:AA537
cell Z537 "m"
merge E538:R538
cell E538 "우측 (열)"
merge S538:T538
numfmt S538:T538 "0"
halign S538:T538 6
merge V538:Y538
cell V538 "=ROUND(S538*$AZ$3,3)"
numfmt V538:Y538 "0.000"
halign V538:Y538 6
merge Z538:AA538
cell Z538 "m"
merge C542:AP542
cell C542 "φ150 전선관"
merge E543:R543
cell E543 "좌측 (열)"
merge S543:T543
numfmt S543:T543 "0"
halign S543:T543 6
merge V543:Y543
cell V543 "=ROUND(S543*$AZ$3,3)"
numfmt V543:Y543 "0.000"
halign V543:Y543 6
merge Z543:AA543
cell Z543 "m"
merge E544:R544
cell E544 "우측 (열)"
merge S544:T544
numfmt S544:T544 "0"
halign S544:T544 6
merge V544:Y544
cell V544 "=ROUND(S544*$AZ$3,3)"
numfmt V544:Y544 "0.000"
halign V544:Y544 6
merge Z544:AA544
cell Z544 "m"
merge A548:AP548
cell A548 "※ 이상 끝."


