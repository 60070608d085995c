# Report part 4 of a TU girder bridge: the section summary and the section checks.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "단면요약도"
sheet "단면검토(정모멘트)"
sheet "단면검토(부모멘트)"
sheet "단면검토(정모멘트)_풍하중"
sheet "단면검토(부모멘트)_풍하중"

sheet "단면요약도"
# The report's two-character columns, 22.5 pt rows and face, as the section
# outline of other bridges has them: its drawings are laid across 40 of
# these columns (570 pt), within the page across that the sheet prints on.
# At the default width those 40 columns were 1920 pt.
width * 2
height * 22.5
font * 9 "굴림체"
cell A1 "단면요약도"


# --- TU section check sheets (tools/make_tu_section_sheets.py) ---
# One section block per sheet from row 2; the writers fill the value
# cells at fixed offsets from row 3 (VelmoOutCalc/section/SectionTU.cpp).
# Block ends: positive 419 (wind 496), negative 373 (wind 442); the
# negative content stays above row 322 (wind 377).
# Continuous spans: the negative sheets are adapted first
# (SectionTUNegative.cpp), rows as copied:
#   no wind: deletes 29, 34, 87-91, 248, 261; texts B30-B32, B35-B37;
#            heading B92 with V93/V94; E249/I249; stage labels A249-A255,
#            A262-A268; U249, U262
#   wind:    deletes 29, 35, 91-95, 264, 283; texts B30-B32, B36-B38;
#            heading B96 with V96/V97; E265/I265; stage labels A265-A277,
#            A284-A296; U284

sheet "단면검토(정모멘트)"
width * 3.5
landscape
font * 9 "굴림체"
cell B2 "설계점검"
cell B3 "상부플랜지 강종"
cell Q3 "-"
merge U3:W3
font U3:W3 9 "굴림체" colour 3
cell B4 "하부플랜지 강종"
cell Q4 "-"
merge U4:W4
font U4:W4 9 "굴림체" colour 3
font X3:X4 9 "굴림체" colour 3
cell B5 "Beff : 바닥판 유효폭"
cell Q5 "mm"
merge U5:W5
font U5:W5 9 "굴림체" colour 3
cell B6 "Td : 바닥판 두께"
cell Q6 "mm"
merge U6:W6
font U6:W6 9 "굴림체" colour 3
cell B7 "Bc : 구속콘크리트 폭"
cell Q7 "mm"
merge U7:W7
font U7:W7 9 "굴림체" colour 3
cell B8 "Tc : 구속콘크리트 높이"
cell Q8 "mm"
merge U8:W8
font U8:W8 9 "굴림체" colour 3
cell B9 "Bu : 상부플랜지 폭"
cell Q9 "mm"
merge U9:W9
font U9:W9 9 "굴림체" colour 3
cell B10 "Tu : 상부플랜지 두께"
cell Q10 "mm"
merge U10:W10
font U10:W10 9 "굴림체" colour 3
cell B11 "Tw : 복부판 두께"
cell Q11 "mm"
merge U11:W11
font U11:W11 9 "굴림체" colour 3
cell B12 "Hw : 복부판 높이"
cell Q12 "mm"
merge U12:W12
font U12:W12 9 "굴림체" colour 3
cell B13 "Bl : 하부플랜지 폭"
cell Q13 "mm"
merge U13:W13
font U13:W13 9 "굴림체" colour 3
cell B14 "Tl : 하부플랜지 두께"
cell Q14 "mm"
merge U14:W14
font U14:W14 9 "굴림체" colour 3
cell B15 "Dist : 구속콘크리트의 바닥판 속 깊이 (S1)"
cell Q15 "mm"
merge U15:W15
font U15:W15 9 "굴림체" colour 3
cell B16 "S2 : 상부플랜지 상면 아래 구속콘크리트 깊이"
cell Q16 "mm"
merge U16:W16
font U16:W16 9 "굴림체" colour 3
cell B19 "Es : 강재 탄성계수"
cell Q19 "MPa"
merge T19:X19
font T19:X19 9 "굴림체" colour 3
cell B20 "Ecc : 구속콘크리트 탄성계수"
cell Q20 "MPa"
merge T20:X20
font T20:X20 9 "굴림체" colour 3
cell B21 "Ec : 바닥판 콘크리트 탄성계수"
cell Q21 "MPa"
merge T21:X21
font T21:X21 9 "굴림체" colour 3
cell B22 "εs : 건조수축 변형률"
cell Q22 "-"
merge T22:X22
font T22:X22 9 "굴림체" colour 3
cell B23 "α : 선팽창계수"
cell Q23 "1/℃"
merge T23:X23
font T23:X23 9 "굴림체" colour 3
cell B24 "φ2 : 크리프 계수"
cell Q24 "-"
merge T24:X24
font T24:X24 9 "굴림체" colour 3
cell B25 "nc : 구속콘크리트 탄성계수비"
cell Q25 "-"
merge T25:X25
font T25:X25 9 "굴림체" colour 3
cell B26 "n : 바닥판 탄성계수비"
cell Q26 "-"
merge T26:X26
font T26:X26 9 "굴림체" colour 3
cell B27 "ΔT : 온도차"
cell Q27 "℃"
merge T27:X27
font T27:X27 9 "굴림체" colour 3
cell AC1 "연속경간 정모멘트 구간"
cell AC2 "L+ : 정모멘트 구간장"
merge AI2:AK2
cell AH2 "m"
cell AC3 "x : 구간 시점으로부터"
merge AI3:AK3
cell AH3 "m"
cell AC6 "MphT : 턴오버 모멘트"
merge AI6:AK6
cell AH6 "kN·m"
cell AC7 "SphT : 턴오버 전단력"
merge AI7:AK7
cell AH7 "kN"
cell B28 "Mph1  : 강재 자중에 의한 모멘트"
cell Q28 "kN·m"
merge T28:X28
font T28:X28 9 "굴림체" colour 3
cell B29 "Mph2  : 구속콘크리트 자중에 의한 모멘트"
cell Q29 "kN·m"
merge T29:X29
font T29:X29 9 "굴림체" colour 3
cell B30 "Mph3  : 턴오버 하중에 의한 모멘트"
cell Q30 "kN·m"
merge T30:X30
font T30:X30 9 "굴림체" colour 3
cell B31 "Mph4  : 합성전 고정하중에 의한 모멘트"
cell Q31 "kN·m"
merge T31:X31
font T31:X31 9 "굴림체" colour 3
cell B32 "Mph5  : 합성후 고정하중에 의한 모멘트"
cell Q32 "kN·m"
merge T32:X32
font T32:X32 9 "굴림체" colour 3
cell B33 "Mph6  : (활하중+지점침하)에 의한 모멘트"
cell Q33 "kN·m"
merge T33:X33
font T33:X33 9 "굴림체" colour 3
cell B34 "Sph1  : 강재 자중에 의한 전단력"
cell Q34 "kN"
merge T34:X34
font T34:X34 9 "굴림체" colour 3
cell B35 "Sph2  : 구속콘크리트 자중에 의한 전단력"
cell Q35 "kN"
merge T35:X35
font T35:X35 9 "굴림체" colour 3
cell B36 "Sph3  : 턴오버 하중에 의한 전단력"
cell Q36 "kN"
merge T36:X36
font T36:X36 9 "굴림체" colour 3
cell B37 "Sph4  : 합성전 고정하중에 의한 전단력"
cell Q37 "kN"
merge T37:X37
font T37:X37 9 "굴림체" colour 3
cell B38 "Sph5  : 합성후 고정하중에 의한 전단력"
cell Q38 "kN"
merge T38:X38
font T38:X38 9 "굴림체" colour 3
cell B39 "Sph6  : (활하중+지점침하)에 의한 전단력"
cell Q39 "kN"
merge T39:X39
font T39:X39 9 "굴림체" colour 3
cell B40 "Mst : 합성전 고정하중에 의한 비틀림모멘트"
cell Q40 "kN·m"
merge T40:X40
font T40:X40 9 "굴림체" colour 3
cell B41 "Msct : 합성후 고정하중에 의한 비틀림모멘트"
cell Q41 "kN·m"
merge T41:X41
font T41:X41 9 "굴림체" colour 3
cell B42 "Mvt : (활하중+지점침하)에 의한 비틀림모멘트"
cell Q42 "kN·m"
merge T42:X42
font T42:X42 9 "굴림체" colour 3
cell B43 "G : 전단탄성계수"
cell Q43 "MPa"
merge T43:X43
font T43:X43 9 "굴림체" colour 3
cell B44 "L : 가로보 간격"
cell Q44 "mm"
merge T44:X44
font T44:X44 9 "굴림체" colour 3
cell B174 "K : 영향선 계수"
cell Q174 "-"
merge M174:O174
font M174:O174 9 "굴림체" colour 3
cell B287 "복부판 강종"
cell Q287 "-"
merge K287:M287
font K287:M287 9 "굴림체" colour 3
cell B291 "τa : 복부판 허용전단응력"
cell Q291 "MPa"
merge F291:H291
font F291:H291 9 "굴림체" colour 3
cell B295 "fta : 인장플랜지 허용인장응력"
cell Q295 "MPa"
merge F295:H295
font F295:H295 9 "굴림체" colour 3
cell B298 "fca : 압축플랜지 허용휨압축응력 (좌굴 고려)"
cell Q298 "MPa"
merge V298:X298
font V298:X298 9 "굴림체" colour 3
cell B306 "fck : 바닥판 콘크리트 설계기준강도"
cell Q306 "MPa"
merge S306:T306
font S306:T306 9 "굴림체" colour 3
cell B309 "fckc : 구속콘크리트 설계기준강도"
cell Q309 "MPa"
merge S309:T309
font S309:T309 9 "굴림체" colour 3
cell B50 "(1) 단면성질"
cell B51 "H = Tl + Hw + Tu"
cell T51 "=U14+U12+U10"
merge T51:X51
numfmt T51 "###0.000"
cell Y51 "mm"
cell B52 "As : 강재 단면적"
cell T52 "=U9*U10+U12*U11+U13*U14"
merge T52:X52
numfmt T52 "###0.000"
cell Y52 "mm²"
cell B53 "ys : 강재 도심 (하연으로부터)"
cell T53 "=(U13*U14^2/2+U12*U11*(U14+U12/2)+U9*U10*(U14+U12+U10/2))/T52"
merge T53:X53
numfmt T53 "###0.000"
cell Y53 "mm"
cell B54 "Is : 강재 단면2차모멘트"
cell T54 "=U13*U14^3/12+U13*U14*(T53-U14/2)^2+U11*U12^3/12+U12*U11*(U14+U12/2-T53)^2+U9*U10^3/12+U9*U10*(U14+U12+U10/2-T53)^2"
merge T54:X54
numfmt T54 "###0.000"
cell Y54 "mm⁴"
cell B55 "Ab/nc : 구속콘크리트 환산단면적"
cell T55 "=U7*U8/T25"
merge T55:X55
numfmt T55 "###0.000"
cell Y55 "mm²"
cell B56 "yb : 구속콘크리트 도심"
cell T56 "=T51-U16+U8/2"
merge T56:X56
numfmt T56 "###0.000"
cell Y56 "mm"
cell B57 "A2 : 강재+구속콘크리트 단면적 (nc)"
cell T57 "=T52+T55"
merge T57:X57
numfmt T57 "###0.000"
cell Y57 "mm²"
cell B58 "y2 : 강재+구속콘크리트 단면 도심"
cell T58 "=(T52*T53+T55*T56)/T57"
merge T58:X58
numfmt T58 "###0.000"
cell Y58 "mm"
cell B59 "I2 : 강재+구속콘크리트 단면2차모멘트 (nc)"
cell T59 "=T54+T52*(T58-T53)^2+U7*U8^3/(12*T25)+T55*(T56-T58)^2"
merge T59:X59
numfmt T59 "###0.000"
cell Y59 "mm⁴"
cell B60 "Ac/n : 바닥판 환산단면적"
cell T60 "=U5*U6/T26"
merge T60:X60
numfmt T60 "###0.000"
cell Y60 "mm²"
cell B61 "yc : 바닥판 도심"
cell T61 "=T51-U16+U8-U15+U6/2"
merge T61:X61
numfmt T61 "###0.000"
cell Y61 "mm"
cell B62 "Av : 합성단면적 (n)"
cell T62 "=T57+T60"
merge T62:X62
numfmt T62 "###0.000"
cell Y62 "mm²"
cell B63 "yv : 합성단면 도심"
cell T63 "=(T57*T58+T60*T61)/T62"
merge T63:X63
numfmt T63 "###0.000"
cell Y63 "mm"
cell B64 "Iv : 합성단면 2차모멘트 (n)"
cell T64 "=T59+T57*(T63-T58)^2+U5*U6^3/(12*T26)+T60*(T61-T63)^2"
merge T64:X64
numfmt T64 "###0.000"
cell Y64 "mm⁴"
cell B190 "(2) 응력 산정"
cell B191 "Ms = Mph1 (강재단면)"
cell T191 "=T28"
merge T191:X191
numfmt T191 "###0.000"
cell Y191 "kN·m"
cell B192 "Mb = Mph2+Mph3+Mph4 (강재+구속콘크리트 단면)"
cell T192 "=T29+T30+T31"
merge T192:X192
numfmt T192 "###0.000"
cell Y192 "kN·m"
cell B193 "Mv = Mph5+Mph6 (합성단면)"
cell T193 "=T32+T33"
merge T193:X193
numfmt T193 "###0.000"
cell Y193 "kN·m"
cell B194 "fu : 상부플랜지 응력"
cell T194 "=-(T191*1E6/T54*(T51-T53)+T192*1E6/T59*(T51-T58)+T193*1E6/T64*(T51-T63))"
merge T194:X194
numfmt T194 "###0.000"
cell Y194 "MPa"
cell B195 "fl : 하부플랜지 응력"
cell T195 "=T191*1E6/T54*T53+T192*1E6/T59*T58+T193*1E6/T64*T63"
merge T195:X195
numfmt T195 "###0.000"
cell Y195 "MPa"
cell B196 "fc : 바닥판 상연 압축응력"
cell T196 "=T193*1E6/(T26*T64)*(T61+U6/2-T63)"
merge T196:X196
numfmt T196 "###0.000"
cell Y196 "MPa"
cell B197 "fcc : 구속콘크리트 상연 압축응력"
cell T197 "=T192*1E6/(T25*T59)*(T51-U16+U8-T58)+T193*1E6/(T25*T64)*(T51-U16+U8-T63)"
merge T197:X197
numfmt T197 "###0.000"
cell Y197 "MPa"
cell B199 "Kt = Beff·Td³/3n + Bc·Tc³/3nc + Σb·t³/3"
cell T199 "=U5*U6^3/(3*T26)+U7*U8^3/(3*T25)+(U9*U10^3+U13*U14^3+U12*U11^3)/3"
merge T199:X199
numfmt T199 "###0.000"
cell Y199 "mm⁴"
cell B198 "S : 전단력 합계"
cell T198 "=T34+T35+T36+T37+T38+T39"
merge T198:X198
numfmt T198 "###0.000"
cell Y198 "kN"
cell B200 "T = Mst + Msct + Mvt : 비틀림모멘트 합계"
cell T200 "=T40+T41+T42"
merge T200:X200
numfmt T200 "###0.000"
cell Y200 "kN·m"
cell B201 "τ = |S| / (Hw·Tw) + |T|·Tw / Kt"
cell T201 "=ABS(T198)*1000/(U12*U11)+ABS(T200)*1E6*U11/T199"
merge T201:X201
numfmt T201 "###0.000"
cell Y201 "MPa"
cell B320 "ftu : 상부플랜지 허용인장응력"
cell Q320 "MPa"
merge T320:X320
font T320:X320 9 "굴림체" colour 3
cell B321 "fcl : 하부플랜지 허용압축응력"
cell Q321 "MPa"
merge T321:X321
font T321:X321 9 "굴림체" colour 3
cell B312 "(3) 응력 검토"
cell B313 "하부플랜지 인장 |fl|"
cell K313 "=ABS(T195)"
merge K313:N313
numfmt K313 "###0.000"
cell O313 "=IF(ISNUMBER(IF(T195<0,T321,F295)),IF(ABS(T195)<=IF(T195<0,T321,F295),\"≤\",\">\"),\"\")"
cell P313 "fta"
cell T313 "=IF(T195<0,T321,F295)"
merge T313:X313
numfmt T313 "###0.000"
cell Z313 "=IF(ISNUMBER(IF(T195<0,T321,F295)),IF(ABS(T195)<=IF(T195<0,T321,F295),\"O.K\",\"N.G\"),\"N.G\")"
font Z313 9 "굴림체" colour 3 bold
cell B314 "상부플랜지 압축 |fu|"
cell K314 "=ABS(T194)"
merge K314:N314
numfmt K314 "###0.000"
cell O314 "=IF(ISNUMBER(IF(T194>0,T320,V298)),IF(ABS(T194)<=IF(T194>0,T320,V298),\"≤\",\">\"),\"\")"
cell P314 "fca"
cell T314 "=IF(T194>0,T320,V298)"
merge T314:X314
numfmt T314 "###0.000"
cell Z314 "=IF(ISNUMBER(IF(T194>0,T320,V298)),IF(ABS(T194)<=IF(T194>0,T320,V298),\"O.K\",\"N.G\"),\"N.G\")"
font Z314 9 "굴림체" colour 3 bold
cell B315 "바닥판 콘크리트 fc"
cell K315 "=ABS(T196)"
merge K315:N315
numfmt K315 "###0.000"
cell O315 "=IF(ISNUMBER(0.4*S306),IF(ABS(T196)<=0.4*S306,\"≤\",\">\"),\"\")"
cell P315 "0.4fck"
cell T315 "=0.4*S306"
merge T315:X315
numfmt T315 "###0.000"
cell Z315 "=IF(ISNUMBER(0.4*S306),IF(ABS(T196)<=0.4*S306,\"O.K\",\"N.G\"),\"N.G\")"
font Z315 9 "굴림체" colour 3 bold
cell B316 "구속콘크리트 fcc"
cell K316 "=ABS(T197)"
merge K316:N316
numfmt K316 "###0.000"
cell O316 "=IF(ISNUMBER(0.4*S309),IF(ABS(T197)<=0.4*S309,\"≤\",\">\"),\"\")"
cell P316 "0.4fckc"
cell T316 "=0.4*S309"
merge T316:X316
numfmt T316 "###0.000"
cell Z316 "=IF(ISNUMBER(0.4*S309),IF(ABS(T197)<=0.4*S309,\"O.K\",\"N.G\"),\"N.G\")"
font Z316 9 "굴림체" colour 3 bold
cell B317 "복부판 전단 τ"
cell K317 "=ABS(T201)"
merge K317:N317
numfmt K317 "###0.000"
cell O317 "=IF(ISNUMBER(F291),IF(ABS(T201)<=F291,\"≤\",\">\"),\"\")"
cell P317 "τa"
cell T317 "=F291"
merge T317:X317
numfmt T317 "###0.000"
cell Z317 "=IF(ISNUMBER(F291),IF(ABS(T201)<=F291,\"O.K\",\"N.G\"),\"N.G\")"
font Z317 9 "굴림체" colour 3 bold
cell B319 "(4) 시공단계 플랜지 응력 검토 (바닥판 타설 전)"
cell B322 "fu1 : 턴오버 전 상부플랜지 응력 (Mph1, Mph2)"
cell T322 "=-(T191*1E6/T54*(T51-T53)+T29*1E6/T59*(T51-T58))"
merge T322:X322
numfmt T322 "###0.000"
cell Y322 "MPa"
cell B323 "fl1 : 턴오버 전 하부플랜지 응력 (Mph1, Mph2)"
cell T323 "=T191*1E6/T54*T53+T29*1E6/T59*T58"
merge T323:X323
numfmt T323 "###0.000"
cell Y323 "MPa"
cell B324 "fu2 : 턴오버 후 상부플랜지 응력 (Mph1 ~ Mph3)"
cell T324 "=-(T191*1E6/T54*(T51-T53)+(T29+T30)*1E6/T59*(T51-T58))"
merge T324:X324
numfmt T324 "###0.000"
cell Y324 "MPa"
cell B325 "fl2 : 턴오버 후 하부플랜지 응력 (Mph1 ~ Mph3)"
cell T325 "=T191*1E6/T54*T53+(T29+T30)*1E6/T59*T58"
merge T325:X325
numfmt T325 "###0.000"
cell Y325 "MPa"
cell B326 "상부플랜지 턴오버 전 |fu1|"
cell K326 "=ABS(T322)"
merge K326:N326
numfmt K326 "###0.000"
cell O326 "=IF(ISNUMBER(IF(T322>0,T320,V298)),IF(ABS(T322)<=IF(T322>0,T320,V298),\"≤\",\">\"),\"\")"
cell P326 "fa"
cell T326 "=IF(T322>0,T320,V298)"
merge T326:X326
numfmt T326 "###0.000"
cell Z326 "=IF(ISNUMBER(IF(T322>0,T320,V298)),IF(ABS(T322)<=IF(T322>0,T320,V298),\"O.K\",\"N.G\"),\"N.G\")"
font Z326 9 "굴림체" colour 3 bold
cell B327 "하부플랜지 턴오버 전 |fl1|"
cell K327 "=ABS(T323)"
merge K327:N327
numfmt K327 "###0.000"
cell O327 "=IF(ISNUMBER(IF(T323>0,F295,T321)),IF(ABS(T323)<=IF(T323>0,F295,T321),\"≤\",\">\"),\"\")"
cell P327 "fa"
cell T327 "=IF(T323>0,F295,T321)"
merge T327:X327
numfmt T327 "###0.000"
cell Z327 "=IF(ISNUMBER(IF(T323>0,F295,T321)),IF(ABS(T323)<=IF(T323>0,F295,T321),\"O.K\",\"N.G\"),\"N.G\")"
font Z327 9 "굴림체" colour 3 bold
cell B328 "상부플랜지 턴오버 후 |fu2|"
cell K328 "=ABS(T324)"
merge K328:N328
numfmt K328 "###0.000"
cell O328 "=IF(ISNUMBER(IF(T324>0,T320,V298)),IF(ABS(T324)<=IF(T324>0,T320,V298),\"≤\",\">\"),\"\")"
cell P328 "fa"
cell T328 "=IF(T324>0,T320,V298)"
merge T328:X328
numfmt T328 "###0.000"
cell Z328 "=IF(ISNUMBER(IF(T324>0,T320,V298)),IF(ABS(T324)<=IF(T324>0,T320,V298),\"O.K\",\"N.G\"),\"N.G\")"
font Z328 9 "굴림체" colour 3 bold
cell B329 "하부플랜지 턴오버 후 |fl2|"
cell K329 "=ABS(T325)"
merge K329:N329
numfmt K329 "###0.000"
cell O329 "=IF(ISNUMBER(IF(T325>0,F295,T321)),IF(ABS(T325)<=IF(T325>0,F295,T321),\"≤\",\">\"),\"\")"
cell P329 "fa"
cell T329 "=IF(T325>0,F295,T321)"
merge T329:X329
numfmt T329 "###0.000"
cell Z329 "=IF(ISNUMBER(IF(T325>0,F295,T321)),IF(ABS(T325)<=IF(T325>0,F295,T321),\"O.K\",\"N.G\"),\"N.G\")"
font Z329 9 "굴림체" colour 3 bold
cell B331 "(5) 크리프·건조수축·온도차를 고려한 플랜지 응력 검토"
cell B332 "fuφ : 크리프·건조수축에 의한 상부플랜지 응력"
cell Q332 "MPa"
merge T332:X332
font T332:X332 9 "굴림체" colour 3
cell B333 "flφ : 크리프·건조수축에 의한 하부플랜지 응력"
cell Q333 "MPa"
merge T333:X333
font T333:X333 9 "굴림체" colour 3
cell B334 "fuT : 온도차에 의한 상부플랜지 응력 (±)"
cell Q334 "MPa"
merge T334:X334
font T334:X334 9 "굴림체" colour 3
cell B335 "flT : 온도차에 의한 하부플랜지 응력 (±)"
cell Q335 "MPa"
merge T335:X335
font T335:X335 9 "굴림체" colour 3
cell B336 "fu + fuφ"
cell T336 "=T194+T332"
merge T336:X336
numfmt T336 "###0.000"
cell Y336 "MPa"
cell B337 "fl + flφ"
cell T337 "=T195+T333"
merge T337:X337
numfmt T337 "###0.000"
cell Y337 "MPa"
cell B338 "|fu + fuφ| + |fuT|"
cell T338 "=ABS(T336)+ABS(T334)"
merge T338:X338
numfmt T338 "###0.000"
cell Y338 "MPa"
cell B339 "|fl + flφ| + |flT|"
cell T339 "=ABS(T337)+ABS(T335)"
merge T339:X339
numfmt T339 "###0.000"
cell Y339 "MPa"
cell B340 "상부플랜지 |fu + fuφ|"
cell K340 "=ABS(T336)"
merge K340:N340
numfmt K340 "###0.000"
cell O340 "=IF(ISNUMBER(IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298))),IF(ABS(T336)<=IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298)),\"≤\",\">\"),\"\")"
cell P340 "1.15fa"
cell T340 "=IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298))"
merge T340:X340
numfmt T340 "###0.000"
cell Z340 "=IF(ISNUMBER(IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298))),IF(ABS(T336)<=IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298)),\"O.K\",\"N.G\"),\"N.G\")"
font Z340 9 "굴림체" colour 3 bold
cell B341 "하부플랜지 |fl + flφ|"
cell K341 "=ABS(T337)"
merge K341:N341
numfmt K341 "###0.000"
cell O341 "=IF(ISNUMBER(IF(ISNUMBER(IF(T337>0,F295,T321)),1*IF(T337>0,F295,T321),IF(T337>0,F295,T321))),IF(ABS(T337)<=IF(ISNUMBER(IF(T337>0,F295,T321)),1*IF(T337>0,F295,T321),IF(T337>0,F295,T321)),\"≤\",\">\"),\"\")"
cell P341 "fa"
cell T341 "=IF(ISNUMBER(IF(T337>0,F295,T321)),1*IF(T337>0,F295,T321),IF(T337>0,F295,T321))"
merge T341:X341
numfmt T341 "###0.000"
cell Z341 "=IF(ISNUMBER(IF(ISNUMBER(IF(T337>0,F295,T321)),1*IF(T337>0,F295,T321),IF(T337>0,F295,T321))),IF(ABS(T337)<=IF(ISNUMBER(IF(T337>0,F295,T321)),1*IF(T337>0,F295,T321),IF(T337>0,F295,T321)),\"O.K\",\"N.G\"),\"N.G\")"
font Z341 9 "굴림체" colour 3 bold
cell B342 "상부플랜지 |fu + fuφ| + |fuT|"
cell K342 "=ABS(T338)"
merge K342:N342
numfmt K342 "###0.000"
cell O342 "=IF(ISNUMBER(IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298))),IF(ABS(T338)<=IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298)),\"≤\",\">\"),\"\")"
cell P342 "1.15fa"
cell T342 "=IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298))"
merge T342:X342
numfmt T342 "###0.000"
cell Z342 "=IF(ISNUMBER(IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298))),IF(ABS(T338)<=IF(ISNUMBER(IF(T336>0,T320,V298)),1.15*IF(T336>0,T320,V298),IF(T336>0,T320,V298)),\"O.K\",\"N.G\"),\"N.G\")"
font Z342 9 "굴림체" colour 3 bold
cell B343 "하부플랜지 |fl + flφ| + |flT|"
cell K343 "=ABS(T339)"
merge K343:N343
numfmt K343 "###0.000"
cell O343 "=IF(ISNUMBER(IF(ISNUMBER(IF(T337>0,F295,T321)),1.15*IF(T337>0,F295,T321),IF(T337>0,F295,T321))),IF(ABS(T339)<=IF(ISNUMBER(IF(T337>0,F295,T321)),1.15*IF(T337>0,F295,T321),IF(T337>0,F295,T321)),\"≤\",\">\"),\"\")"
cell P343 "1.15fa"
cell T343 "=IF(ISNUMBER(IF(T337>0,F295,T321)),1.15*IF(T337>0,F295,T321),IF(T337>0,F295,T321))"
merge T343:X343
numfmt T343 "###0.000"
cell Z343 "=IF(ISNUMBER(IF(ISNUMBER(IF(T337>0,F295,T321)),1.15*IF(T337>0,F295,T321),IF(T337>0,F295,T321))),IF(ABS(T339)<=IF(ISNUMBER(IF(T337>0,F295,T321)),1.15*IF(T337>0,F295,T321),IF(T337>0,F295,T321)),\"O.K\",\"N.G\"),\"N.G\")"
font Z343 9 "굴림체" colour 3 bold

sheet "단면검토(부모멘트)"
width * 3.5
landscape
font * 9 "굴림체"
cell B2 "설계점검"
cell B3 "상부플랜지 강종"
cell Q3 "-"
merge U3:W3
font U3:W3 9 "굴림체" colour 3
cell B4 "하부플랜지 강종"
cell Q4 "-"
merge U4:W4
font U4:W4 9 "굴림체" colour 3
font X3:X4 9 "굴림체" colour 3
cell B5 "Beff : 바닥판 유효폭"
cell Q5 "mm"
merge U5:W5
font U5:W5 9 "굴림체" colour 3
cell B6 "Td : 바닥판 두께"
cell Q6 "mm"
merge U6:W6
font U6:W6 9 "굴림체" colour 3
cell B7 "Bc : 구속콘크리트 폭"
cell Q7 "mm"
merge U7:W7
font U7:W7 9 "굴림체" colour 3
cell B8 "Tc : 구속콘크리트 높이"
cell Q8 "mm"
merge U8:W8
font U8:W8 9 "굴림체" colour 3
cell B9 "Bu : 상부플랜지 폭"
cell Q9 "mm"
merge U9:W9
font U9:W9 9 "굴림체" colour 3
cell B10 "Tu : 상부플랜지 두께"
cell Q10 "mm"
merge U10:W10
font U10:W10 9 "굴림체" colour 3
cell B11 "Tw : 복부판 두께"
cell Q11 "mm"
merge U11:W11
font U11:W11 9 "굴림체" colour 3
cell B12 "Hw : 복부판 높이"
cell Q12 "mm"
merge U12:W12
font U12:W12 9 "굴림체" colour 3
cell B13 "Bl : 하부플랜지 폭"
cell Q13 "mm"
merge U13:W13
font U13:W13 9 "굴림체" colour 3
cell B14 "Tl : 하부플랜지 두께"
cell Q14 "mm"
merge U14:W14
font U14:W14 9 "굴림체" colour 3
cell B15 "Dist : 구속콘크리트의 바닥판 속 깊이 (S1)"
cell Q15 "mm"
merge U15:W15
font U15:W15 9 "굴림체" colour 3
cell B16 "S2 : 상부플랜지 상면 아래 구속콘크리트 깊이"
cell Q16 "mm"
merge U16:W16
font U16:W16 9 "굴림체" colour 3
cell B19 "Es : 강재 탄성계수"
cell Q19 "MPa"
merge T19:X19
font T19:X19 9 "굴림체" colour 3
cell B20 "Ecc : 구속콘크리트 탄성계수"
cell Q20 "MPa"
merge T20:X20
font T20:X20 9 "굴림체" colour 3
cell B21 "Ec : 바닥판 콘크리트 탄성계수"
cell Q21 "MPa"
merge T21:X21
font T21:X21 9 "굴림체" colour 3
cell B22 "εs : 건조수축 변형률"
cell Q22 "-"
merge T22:X22
font T22:X22 9 "굴림체" colour 3
cell B23 "α : 선팽창계수"
cell Q23 "1/℃"
merge T23:X23
font T23:X23 9 "굴림체" colour 3
cell B24 "φ2 : 크리프 계수"
cell Q24 "-"
merge T24:X24
font T24:X24 9 "굴림체" colour 3
cell B25 "nc : 구속콘크리트 탄성계수비"
cell Q25 "-"
merge T25:X25
font T25:X25 9 "굴림체" colour 3
cell B26 "n : 바닥판 탄성계수비"
cell Q26 "-"
merge T26:X26
font T26:X26 9 "굴림체" colour 3
cell B27 "ΔT : 온도차"
cell Q27 "℃"
merge T27:X27
font T27:X27 9 "굴림체" colour 3
cell B28 "Mph1  : 강재 자중에 의한 모멘트"
cell Q28 "kN·m"
merge T28:X28
font T28:X28 9 "굴림체" colour 3
cell B29 "Mph2  : 구속콘크리트 자중에 의한 모멘트"
cell Q29 "kN·m"
merge T29:X29
font T29:X29 9 "굴림체" colour 3
cell B30 "Mph3  : 바닥판 자중에 의한 모멘트"
cell Q30 "kN·m"
merge T30:X30
font T30:X30 9 "굴림체" colour 3
cell B31 "Mph4  : 2차 고정하중에 의한 모멘트"
cell Q31 "kN·m"
merge T31:X31
font T31:X31 9 "굴림체" colour 3
cell B32 "Mph5  : (활하중+지점침하)에 의한 모멘트"
cell Q32 "kN·m"
merge T32:X32
font T32:X32 9 "굴림체" colour 3
cell B33 "Sph1  : 강재 자중에 의한 전단력"
cell Q33 "kN"
merge T33:X33
font T33:X33 9 "굴림체" colour 3
cell B34 "Sph2  : 구속콘크리트 자중에 의한 전단력"
cell Q34 "kN"
merge T34:X34
font T34:X34 9 "굴림체" colour 3
cell B35 "Sph3  : 바닥판 자중에 의한 전단력"
cell Q35 "kN"
merge T35:X35
font T35:X35 9 "굴림체" colour 3
cell B36 "Sph4  : 2차 고정하중에 의한 전단력"
cell Q36 "kN"
merge T36:X36
font T36:X36 9 "굴림체" colour 3
cell B37 "Sph5  : (활하중+지점침하)에 의한 전단력"
cell Q37 "kN"
merge T37:X37
font T37:X37 9 "굴림체" colour 3
cell B38 "Mst : 합성전 고정하중에 의한 비틀림모멘트"
cell Q38 "kN·m"
merge T38:X38
font T38:X38 9 "굴림체" colour 3
cell B39 "Msct : 합성후 고정하중에 의한 비틀림모멘트"
cell Q39 "kN·m"
merge T39:X39
font T39:X39 9 "굴림체" colour 3
cell B40 "Mvt : (활하중+지점침하)에 의한 비틀림모멘트"
cell Q40 "kN·m"
merge T40:X40
font T40:X40 9 "굴림체" colour 3
cell B41 "철근 피복 (상부 / 하부)"
cell Q41 "mm"
merge T41:U41
font T41:U41 9 "굴림체" colour 3
merge W41:X41
cell B42 "G : 전단탄성계수"
cell Q42 "MPa"
merge T42:X42
font T42:X42 9 "굴림체" colour 3
cell B43 "L : 가로보 간격"
cell Q43 "mm"
merge T43:X43
font T43:X43 9 "굴림체" colour 3
cell B50 "Aru : 상부 종방향 철근량"
cell Q50 "mm²"
merge K50:M50
font K50:M50 9 "굴림체" colour 3
cell B51 "Arl : 하부 종방향 철근량"
cell Q51 "mm²"
merge K51:M51
font K51:M51 9 "굴림체" colour 3
cell B133 "K : 영향선 계수"
cell Q133 "-"
merge M133:O133
font M133:O133 9 "굴림체" colour 3
cell B218 "복부판 강종"
cell Q218 "-"
merge K218:M218
font K218:M218 9 "굴림체" colour 3
cell B222 "τa : 복부판 허용전단응력"
cell Q222 "MPa"
merge F222:H222
font F222:H222 9 "굴림체" colour 3
cell B226 "fta : 인장플랜지 허용인장응력"
cell Q226 "MPa"
merge F226:H226
font F226:H226 9 "굴림체" colour 3
cell B229 "fca : 압축플랜지 허용휨압축응력 (좌굴 고려)"
cell Q229 "MPa"
merge V229:X229
font V229:X229 9 "굴림체" colour 3
cell B238 "σca : 구속콘크리트 허용압축응력"
cell Q238 "MPa"
merge F238:H238
font F238:H238 9 "굴림체" colour 3
cell B241 "fsa : 철근 허용인장응력"
cell Q241 "MPa"
merge E241:G241
font E241:G241 9 "굴림체" colour 3
cell B242 "fsa : 철근 허용인장응력 (온도 포함)"
cell Q242 "MPa"
merge E242:G242
font E242:G242 9 "굴림체" colour 3
cell B56 "(1) 단면성질"
cell B57 "H = Tl + Hw + Tu"
cell T57 "=U14+U12+U10"
merge T57:X57
numfmt T57 "###0.000"
cell Y57 "mm"
cell B58 "As : 강재 단면적"
cell T58 "=U9*U10+U12*U11+U13*U14"
merge T58:X58
numfmt T58 "###0.000"
cell Y58 "mm²"
cell B59 "ys : 강재 도심 (하연으로부터)"
cell T59 "=(U13*U14^2/2+U12*U11*(U14+U12/2)+U9*U10*(U14+U12+U10/2))/T58"
merge T59:X59
numfmt T59 "###0.000"
cell Y59 "mm"
cell B60 "Is : 강재 단면2차모멘트"
cell T60 "=U13*U14^3/12+U13*U14*(T59-U14/2)^2+U11*U12^3/12+U12*U11*(U14+U12/2-T59)^2+U9*U10^3/12+U9*U10*(U14+U12+U10/2-T59)^2"
merge T60:X60
numfmt T60 "###0.000"
cell Y60 "mm⁴"
cell B61 "yru : 상부철근 위치"
cell T61 "=T57-U16+U8-U15+U6-T41"
merge T61:X61
numfmt T61 "###0.000"
cell Y61 "mm"
cell B62 "yrl : 하부철근 위치"
cell T62 "=T57-U16+U8-U15+W41"
merge T62:X62
numfmt T62 "###0.000"
cell Y62 "mm"
cell B63 "Av : 강재+철근 단면적"
cell T63 "=T58+K50+K51"
merge T63:X63
numfmt T63 "###0.000"
cell Y63 "mm²"
cell B64 "yv : 강재+철근 단면 도심"
cell T64 "=(T58*T59+K50*T61+K51*T62)/T63"
merge T64:X64
numfmt T64 "###0.000"
cell Y64 "mm"
cell B65 "Iv : 강재+철근 단면 2차모멘트"
cell T65 "=T60+T58*(T64-T59)^2+K50*(T61-T64)^2+K51*(T62-T64)^2"
merge T65:X65
numfmt T65 "###0.000"
cell Y65 "mm⁴"
cell B66 "(1-1) 바닥판 합성단면 (크리프·건조수축·온도차)"
cell B67 "Ac : 바닥판 단면적"
cell T67 "=U5*U6"
merge T67:X67
numfmt T67 "###0.000"
cell Y67 "mm²"
cell B68 "yc : 바닥판 도심"
cell T68 "=T57-U16+U8-U15+U6/2"
merge T68:X68
numfmt T68 "###0.000"
cell Y68 "mm"
cell B69 "yvn : 합성단면 도심 (n)"
cell T69 "=(T58*T59+T67/T26*T68)/(T58+T67/T26)"
merge T69:X69
numfmt T69 "###0.000"
cell Y69 "mm"
cell B70 "Ivn : 합성단면 2차모멘트 (n)"
cell T70 "=T60+T58*(T69-T59)^2+T67*U6^2/(12*T26)+T67/T26*(T68-T69)^2"
merge T70:X70
numfmt T70 "###0.000"
cell Y70 "mm⁴"
cell B71 "n1 = n·(1 + φ1/2),  φ1 = φ2/2"
cell T71 "=T26*(1+T24/2/2)"
merge T71:X71
numfmt T71 "###0.000"
cell Y71 "-"
cell B72 "yv1 : 합성단면 도심 (n1, 구속콘크리트 nc)"
cell T72 "=(T58*T59+U7*U8/T25*(T57-U16+U8/2)+T67/T71*T68)/(T58+U7*U8/T25+T67/T71)"
merge T72:X72
numfmt T72 "###0.000"
cell Y72 "mm"
cell B73 "Iv1 : 합성단면 2차모멘트 (n1, 구속콘크리트 nc)"
cell T73 "=T60+T58*(T72-T59)^2+U7*U8^3/(12*T25)+U7*U8/T25*((T57-U16+U8/2)-T72)^2+T67*U6^2/(12*T71)+T67/T71*(T68-T72)^2"
merge T73:X73
numfmt T73 "###0.000"
cell Y73 "mm⁴"
cell B74 "Pφ = max(Nc, 0)·2φ1/(2+φ1),  Nc = Mph4·dvc·Ac/(n·Ivn)"
cell T74 "=MAX(T31*1E6*(T68-T69)*T67/(T26*T70),0)*2*(T24/2)/(2+T24/2)"
merge T74:X74
numfmt T74 "###0.000"
cell Y74 "N"
cell B75 "n2 = n·(1 + φ2/2)"
cell T75 "=T26*(1+T24/2)"
merge T75:X75
numfmt T75 "###0.000"
cell Y75 "-"
cell B76 "yv2 : 합성단면 도심 (n2, 구속콘크리트 nc)"
cell T76 "=(T58*T59+U7*U8/T25*(T57-U16+U8/2)+T67/T75*T68)/(T58+U7*U8/T25+T67/T75)"
merge T76:X76
numfmt T76 "###0.000"
cell Y76 "mm"
cell B77 "Iv2 : 합성단면 2차모멘트 (n2, 구속콘크리트 nc)"
cell T77 "=T60+T58*(T76-T59)^2+U7*U8^3/(12*T25)+U7*U8/T25*((T57-U16+U8/2)-T76)^2+T67*U6^2/(12*T75)+T67/T75*(T68-T76)^2"
merge T77:X77
numfmt T77 "###0.000"
cell Y77 "mm⁴"
cell B78 "P2 = Es·εs·Ac/n2"
cell T78 "=T19*T22*T67/T75"
merge T78:X78
numfmt T78 "###0.000"
cell Y78 "N"
cell B79 "P1 = Es·α·ΔT·Ac/n"
cell T79 "=T19*T23*T27*T67/T26"
merge T79:X79
numfmt T79 "###0.000"
cell Y79 "N"
cell B80 "yvt : 합성단면 도심 (n, 구속콘크리트 nc)"
cell T80 "=(T58*T59+U7*U8/T25*(T57-U16+U8/2)+T67/T26*T68)/(T58+U7*U8/T25+T67/T26)"
merge T80:X80
numfmt T80 "###0.000"
cell Y80 "mm"
cell B81 "Prt = Es·α·ΔT·Ar (철근)"
cell T81 "=T19*T23*T27*(K50+K51)"
merge T81:X81
numfmt T81 "###0.000"
cell Y81 "N"
cell A82 "1"
cell B82 "=\"(\"&A82&\") Phase \"&A82&\" - 강재 자중에 의한 응력\""
cell R83 "fu ="
cell V83 "=T28*1E6/T60*(T57-T59)"
merge V83:X83
numfmt V83 "###0.000"
cell R84 "fl ="
cell V84 "=-T28*1E6/T60*T59"
merge V84:X84
numfmt V84 "###0.000"
cell A87 "=A82+1"
cell B87 "=\"(\"&A87&\") Phase \"&A87&\" - 구속 콘크리트 자중에 의한 응력\""
cell R88 "fu ="
cell V88 "=T29*1E6/T60*(T57-T59)"
merge V88:X88
numfmt V88 "###0.000"
cell R89 "fl ="
cell V89 "=-T29*1E6/T60*T59"
merge V89:X89
numfmt V89 "###0.000"
cell A92 "=A87+1"
cell B92 "=\"(\"&A92&\") Phase \"&A92&\" - 바닥판 콘크리트 자중에 의한 응력\""
cell R93 "fu ="
cell V93 "=T30*1E6/T60*(T57-T59)"
merge V93:X93
numfmt V93 "###0.000"
cell R94 "fl ="
cell V94 "=-T30*1E6/T60*T59"
merge V94:X94
numfmt V94 "###0.000"
cell A97 "=A92+1"
cell B97 "=\"(\"&A97&\") Phase \"&A97&\" - 2차 고정하중에 의한 응력\""
cell R98 "fu ="
cell V98 "=T31*1E6/T65*(T57-T64)"
merge V98:X98
numfmt V98 "###0.000"
cell R99 "fl ="
cell V99 "=-T31*1E6/T65*T64"
merge V99:X99
numfmt V99 "###0.000"
cell R100 "fr ="
cell V100 "=T31*1E6/T65*(T61-T64)"
merge V100:X100
cell A102 "=A97+1"
cell B102 "=\"(\"&A102&\") Phase \"&A102&\" - 활하중+지점침하에 의한 응력\""
cell R103 "fu ="
cell V103 "=T32*1E6/T65*(T57-T64)"
merge V103:X103
numfmt V103 "###0.000"
cell R104 "fl ="
cell V104 "=-T32*1E6/T65*T64"
merge V104:X104
numfmt V104 "###0.000"
cell R105 "fr ="
cell V105 "=T32*1E6/T65*(T61-T64)"
merge V105:X105
cell A107 "=A102+1"
cell B107 "=\"(\"&A107&\") Phase \"&A107&\" - 크리프에 의한 응력\""
cell R108 "fu ="
cell V108 "=(M133-1)*T74*(T68-T72)*(T57-T64)/T65"
merge V108:X108
numfmt V108 "###0.000"
cell R109 "fl ="
cell V109 "=(M133-1)*T74*(T68-T72)*(0-T64)/T65"
merge V109:X109
numfmt V109 "###0.000"
cell R110 "fr ="
cell V110 "=(M133-1)*T74*(T68-T72)*(T61-T64)/T65"
merge V110:X110
cell A112 "=A107+1"
cell B112 "=\"(\"&A112&\") Phase \"&A112&\" - 건조수축에 의한 응력\""
cell R113 "fu ="
cell V113 "=(M133-1)*T78*(T68-T76)*(T57-T64)/T65"
merge V113:X113
numfmt V113 "###0.000"
cell R114 "fl ="
cell V114 "=(M133-1)*T78*(T68-T76)*(0-T64)/T65"
merge V114:X114
numfmt V114 "###0.000"
cell R115 "fr ="
cell V115 "=(M133-1)*T78*(T68-T76)*(T61-T64)/T65"
merge V115:X115
cell A117 "=A112+1"
cell B117 "=\"(\"&A117&\") Phase \"&A117&\" - 온도차에 의한 응력\""
cell R118 "fu ="
cell V118 "=T81/T63+(T19*T23*T27*(K50*(T61-T64)+K51*(T62-T64))+(M133-1)*T79*(T68-T80))*(T57-T64)/T65"
merge V118:X118
numfmt V118 "###0.000"
cell R119 "fl ="
cell V119 "=T81/T63+(T19*T23*T27*(K50*(T61-T64)+K51*(T62-T64))+(M133-1)*T79*(T68-T80))*(0-T64)/T65"
merge V119:X119
numfmt V119 "###0.000"
cell R120 "fr ="
cell V120 "=T81/T63+(T19*T23*T27*(K50*(T61-T64)+K51*(T62-T64))+(M133-1)*T79*(T68-T80))*(T61-T64)/T65-T19*T23*T27"
merge V120:X120
cell B245 "=\"(\"&(A117+1)&\") 단계별 플랜지 응력\""
cell E246 "상부플랜지"
cell I246 "하부플랜지"
cell A247 "Ca1:(1)"
cell E247 "=V83"
merge E247:H247
cell I247 "=V84"
merge I247:L247
cell A248 "Ca2:Ca1+(2)"
cell E248 "=E247+V88"
merge E248:H248
cell I248 "=I247+V89"
merge I248:L248
cell A249 "Ca3:Ca2+(3)"
cell E249 "=E248+V93"
merge E249:H249
cell I249 "=I248+V94"
merge I249:L249
cell A250 "Ca4:Ca3+(4)"
cell E250 "=E249+V98"
merge E250:H250
cell I250 "=I249+V99"
merge I250:L250
cell A251 "Ca5:Ca4+(5)"
cell E251 "=E250+V103"
merge E251:H251
cell I251 "=I250+V104"
merge I251:L251
cell A252 "Ca6:Ca5+(6)"
cell E252 "=E251+V108"
merge E252:H252
cell I252 "=I251+V109"
merge I252:L252
cell A253 "Ca7:Ca6+(7)"
cell E253 "=E252+V113"
merge E253:H253
cell I253 "=I252+V114"
merge I253:L253
cell A254 "Ca8:Ca7+(8)"
cell E254 "=E253+V118"
merge E254:H254
cell I254 "=I253+V119"
merge I254:L254
cell A255 "Ca9:Ca7-(8)"
cell E255 "=E253+-1*V118"
merge E255:H255
cell I255 "=I253+-1*V119"
merge I255:L255
cell B259 "=\"(\"&(A117+2)&\") 단계별 구속콘크리트 압축응력\""
cell E260 "상부플랜지"
cell I260 "하부플랜지"
cell A261 "Ca1:(2)"
cell E261 "=-V89/T25"
merge E261:H261
cell A262 "Ca2:(3)"
cell E262 "=-V94/T25"
merge E262:H262
cell A263 "Ca3:Ca2+(4)"
cell E263 "=E262+1*(-V99)/T25"
merge E263:H263
cell A264 "Ca4:Ca3+(5)"
cell E264 "=E263+1*(-V104)/T25"
merge E264:H264
cell A265 "Ca5:Ca4+(6)"
cell E265 "=E264+1*(-V109)/T25"
merge E265:H265
cell A266 "Ca6:Ca5+(7)"
cell E266 "=E265+1*(-V114)/T25"
merge E266:H266
cell A267 "Ca7:Ca6+(8)"
cell E267 "=E266+1*(-V119)/T25"
merge E267:H267
cell A268 "Ca8:Ca6-(8)"
cell E268 "=E266+-1*(-V119)/T25"
merge E268:H268
cell B271 "=\"(\"&(A117+3)&\") 응력 검토\""
cell B272 "상부플랜지 인장 max|fu|"
cell K272 "=ABS(MAX(ABS(MAX(E247:E255)),ABS(MIN(E247:E255))))"
merge K272:N272
numfmt K272 "###0.000"
cell O272 "=IF(ISNUMBER(F226),IF(ABS(MAX(ABS(MAX(E247:E255)),ABS(MIN(E247:E255))))<=F226,\"≤\",\">\"),\"\")"
cell P272 "fta"
cell T272 "=F226"
merge T272:X272
numfmt T272 "###0.000"
cell Z272 "=IF(ISNUMBER(F226),IF(ABS(MAX(ABS(MAX(E247:E255)),ABS(MIN(E247:E255))))<=F226,\"O.K\",\"N.G\"),\"N.G\")"
font Z272 9 "굴림체" colour 3 bold
cell B273 "하부플랜지 압축 max|fl|"
cell K273 "=ABS(MAX(ABS(MAX(I247:I255)),ABS(MIN(I247:I255))))"
merge K273:N273
numfmt K273 "###0.000"
cell O273 "=IF(ISNUMBER(V229),IF(ABS(MAX(ABS(MAX(I247:I255)),ABS(MIN(I247:I255))))<=V229,\"≤\",\">\"),\"\")"
cell P273 "fca"
cell T273 "=V229"
merge T273:X273
numfmt T273 "###0.000"
cell Z273 "=IF(ISNUMBER(V229),IF(ABS(MAX(ABS(MAX(I247:I255)),ABS(MIN(I247:I255))))<=V229,\"O.K\",\"N.G\"),\"N.G\")"
font Z273 9 "굴림체" colour 3 bold
cell B274 "구속콘크리트 max fcc"
cell K274 "=ABS(MAX(ABS(MAX(E261:E268)),ABS(MIN(E261:E268))))"
merge K274:N274
numfmt K274 "###0.000"
cell O274 "=IF(ISNUMBER(F238),IF(ABS(MAX(ABS(MAX(E261:E268)),ABS(MIN(E261:E268))))<=F238,\"≤\",\">\"),\"\")"
cell P274 "σca"
cell T274 "=F238"
merge T274:X274
numfmt T274 "###0.000"
cell Z274 "=IF(ISNUMBER(F238),IF(ABS(MAX(ABS(MAX(E261:E268)),ABS(MIN(E261:E268))))<=F238,\"O.K\",\"N.G\"),\"N.G\")"
font Z274 9 "굴림체" colour 3 bold
cell B275 "fr : 상부철근 인장응력 (온도 제외)"
cell T275 "=V100+V105+V110+V115"
merge T275:X275
numfmt T275 "###0.000"
cell Y275 "MPa"
cell B276 "상부철근 fr"
cell K276 "=ABS(T275)"
merge K276:N276
numfmt K276 "###0.000"
cell O276 "=IF(ISNUMBER(E241),IF(ABS(T275)<=E241,\"≤\",\">\"),\"\")"
cell P276 "fsa"
cell T276 "=E241"
merge T276:X276
numfmt T276 "###0.000"
cell Z276 "=IF(ISNUMBER(E241),IF(ABS(T275)<=E241,\"O.K\",\"N.G\"),\"N.G\")"
font Z276 9 "굴림체" colour 3 bold
cell B277 "fr : 상부철근 인장응력 (온도 포함)"
cell T277 "=T275+IF(T275<0,-1,1)*ABS(V120)"
merge T277:X277
numfmt T277 "###0.000"
cell Y277 "MPa"
cell B278 "상부철근 fr (온도 포함)"
cell K278 "=ABS(T277)"
merge K278:N278
numfmt K278 "###0.000"
cell O278 "=IF(ISNUMBER(E242),IF(ABS(T277)<=E242,\"≤\",\">\"),\"\")"
cell P278 "fsa"
cell T278 "=E242"
merge T278:X278
numfmt T278 "###0.000"
cell Z278 "=IF(ISNUMBER(E242),IF(ABS(T277)<=E242,\"O.K\",\"N.G\"),\"N.G\")"
font Z278 9 "굴림체" colour 3 bold
cell B280 "Kt = Beff·Td³/3n + Bc·Tc³/3nc + Σb·t³/3"
cell T280 "=U5*U6^3/(3*T26)+U7*U8^3/(3*T25)+(U9*U10^3+U13*U14^3+U12*U11^3)/3"
merge T280:X280
numfmt T280 "###0.000"
cell Y280 "mm⁴"
cell B279 "S : 전단력 합계"
cell T279 "=SUM(T33:T36)+T37"
merge T279:X279
numfmt T279 "###0.000"
cell Y279 "kN"
cell B281 "T = Mst + Msct + Mvt : 비틀림모멘트 합계"
cell T281 "=T38+T39+T40"
merge T281:X281
numfmt T281 "###0.000"
cell Y281 "kN·m"
cell B282 "τ = |S| / (Hw·Tw) + |T|·Tw / Kt"
cell T282 "=ABS(T279)*1000/(U12*U11)+ABS(T281)*1E6*U11/T280"
merge T282:X282
numfmt T282 "###0.000"
cell Y282 "MPa"
cell B283 "복부판 전단 τ"
cell K283 "=ABS(T282)"
merge K283:N283
numfmt K283 "###0.000"
cell O283 "=IF(ISNUMBER(F222),IF(ABS(T282)<=F222,\"≤\",\">\"),\"\")"
cell P283 "τa"
cell T283 "=F222"
merge T283:X283
numfmt T283 "###0.000"
cell Z283 "=IF(ISNUMBER(F222),IF(ABS(T282)<=F222,\"O.K\",\"N.G\"),\"N.G\")"
font Z283 9 "굴림체" colour 3 bold

sheet "단면검토(정모멘트)_풍하중"
width * 3.5
landscape
font * 9 "굴림체"
cell B2 "설계점검"
cell B3 "상부플랜지 강종"
cell Q3 "-"
merge U3:W3
font U3:W3 9 "굴림체" colour 3
cell B4 "하부플랜지 강종"
cell Q4 "-"
merge U4:W4
font U4:W4 9 "굴림체" colour 3
font X3:X4 9 "굴림체" colour 3
cell B5 "Beff : 바닥판 유효폭"
cell Q5 "mm"
merge U5:W5
font U5:W5 9 "굴림체" colour 3
cell B6 "Td : 바닥판 두께"
cell Q6 "mm"
merge U6:W6
font U6:W6 9 "굴림체" colour 3
cell B7 "Bc : 구속콘크리트 폭"
cell Q7 "mm"
merge U7:W7
font U7:W7 9 "굴림체" colour 3
cell B8 "Tc : 구속콘크리트 높이"
cell Q8 "mm"
merge U8:W8
font U8:W8 9 "굴림체" colour 3
cell B9 "Bu : 상부플랜지 폭"
cell Q9 "mm"
merge U9:W9
font U9:W9 9 "굴림체" colour 3
cell B10 "Tu : 상부플랜지 두께"
cell Q10 "mm"
merge U10:W10
font U10:W10 9 "굴림체" colour 3
cell B11 "Tw : 복부판 두께"
cell Q11 "mm"
merge U11:W11
font U11:W11 9 "굴림체" colour 3
cell B12 "Hw : 복부판 높이"
cell Q12 "mm"
merge U12:W12
font U12:W12 9 "굴림체" colour 3
cell B13 "Bl : 하부플랜지 폭"
cell Q13 "mm"
merge U13:W13
font U13:W13 9 "굴림체" colour 3
cell B14 "Tl : 하부플랜지 두께"
cell Q14 "mm"
merge U14:W14
font U14:W14 9 "굴림체" colour 3
cell B15 "Dist : 구속콘크리트의 바닥판 속 깊이 (S1)"
cell Q15 "mm"
merge U15:W15
font U15:W15 9 "굴림체" colour 3
cell B16 "S2 : 상부플랜지 상면 아래 구속콘크리트 깊이"
cell Q16 "mm"
merge U16:W16
font U16:W16 9 "굴림체" colour 3
cell B19 "Es : 강재 탄성계수"
cell Q19 "MPa"
merge T19:X19
font T19:X19 9 "굴림체" colour 3
cell B20 "Ecc : 구속콘크리트 탄성계수"
cell Q20 "MPa"
merge T20:X20
font T20:X20 9 "굴림체" colour 3
cell B21 "Ec : 바닥판 콘크리트 탄성계수"
cell Q21 "MPa"
merge T21:X21
font T21:X21 9 "굴림체" colour 3
cell B22 "εs : 건조수축 변형률"
cell Q22 "-"
merge T22:X22
font T22:X22 9 "굴림체" colour 3
cell B23 "α : 선팽창계수"
cell Q23 "1/℃"
merge T23:X23
font T23:X23 9 "굴림체" colour 3
cell B24 "φ2 : 크리프 계수"
cell Q24 "-"
merge T24:X24
font T24:X24 9 "굴림체" colour 3
cell B25 "nc : 구속콘크리트 탄성계수비"
cell Q25 "-"
merge T25:X25
font T25:X25 9 "굴림체" colour 3
cell B26 "n : 바닥판 탄성계수비"
cell Q26 "-"
merge T26:X26
font T26:X26 9 "굴림체" colour 3
cell B27 "ΔT : 온도차"
cell Q27 "℃"
merge T27:X27
font T27:X27 9 "굴림체" colour 3
cell AC1 "연속경간 정모멘트 구간"
cell AC2 "L+ : 정모멘트 구간장"
merge AI2:AK2
cell AH2 "m"
cell AC3 "x : 구간 시점으로부터"
merge AI3:AK3
cell AH3 "m"
cell AC6 "MphT : 턴오버 모멘트"
merge AI6:AK6
cell AH6 "kN·m"
cell AC7 "SphT : 턴오버 전단력"
merge AI7:AK7
cell AH7 "kN"
cell B28 "Mph1  : 강재 자중에 의한 모멘트"
cell Q28 "kN·m"
merge T28:X28
font T28:X28 9 "굴림체" colour 3
cell B29 "Mph2  : 구속콘크리트 자중에 의한 모멘트"
cell Q29 "kN·m"
merge T29:X29
font T29:X29 9 "굴림체" colour 3
cell B30 "Mph3  : 턴오버 하중에 의한 모멘트"
cell Q30 "kN·m"
merge T30:X30
font T30:X30 9 "굴림체" colour 3
cell B31 "Mph4  : 합성전 고정하중에 의한 모멘트"
cell Q31 "kN·m"
merge T31:X31
font T31:X31 9 "굴림체" colour 3
cell B32 "Mph5  : 합성후 고정하중에 의한 모멘트"
cell Q32 "kN·m"
merge T32:X32
font T32:X32 9 "굴림체" colour 3
cell B33 "Mph6  : (활하중+지점침하)에 의한 모멘트"
cell Q33 "kN·m"
merge T33:X33
font T33:X33 9 "굴림체" colour 3
cell B34 "Mw  : 풍하중에 의한 모멘트"
cell Q34 "kN·m"
merge T34:X34
font T34:X34 9 "굴림체" colour 3
cell B35 "Sph1  : 강재 자중에 의한 전단력"
cell Q35 "kN"
merge T35:X35
font T35:X35 9 "굴림체" colour 3
cell B36 "Sph2  : 구속콘크리트 자중에 의한 전단력"
cell Q36 "kN"
merge T36:X36
font T36:X36 9 "굴림체" colour 3
cell B37 "Sph3  : 턴오버 하중에 의한 전단력"
cell Q37 "kN"
merge T37:X37
font T37:X37 9 "굴림체" colour 3
cell B38 "Sph4  : 합성전 고정하중에 의한 전단력"
cell Q38 "kN"
merge T38:X38
font T38:X38 9 "굴림체" colour 3
cell B39 "Sph5  : 합성후 고정하중에 의한 전단력"
cell Q39 "kN"
merge T39:X39
font T39:X39 9 "굴림체" colour 3
cell B40 "Sph6  : (활하중+지점침하)에 의한 전단력"
cell Q40 "kN"
merge T40:X40
font T40:X40 9 "굴림체" colour 3
cell B41 "Sw  : 풍하중에 의한 전단력"
cell Q41 "kN"
merge T41:X41
font T41:X41 9 "굴림체" colour 3
cell B42 "Mst : 합성전 고정하중에 의한 비틀림모멘트"
cell Q42 "kN·m"
merge T42:X42
font T42:X42 9 "굴림체" colour 3
cell B43 "Msct : 합성후 고정하중에 의한 비틀림모멘트"
cell Q43 "kN·m"
merge T43:X43
font T43:X43 9 "굴림체" colour 3
cell B44 "Mvt : (활하중+지점침하)에 의한 비틀림모멘트"
cell Q44 "kN·m"
merge T44:X44
font T44:X44 9 "굴림체" colour 3
cell B45 "Mwt : 풍하중 비틀림 모멘트"
cell Q45 "kN·m"
merge T45:X45
font T45:X45 9 "굴림체" colour 3
cell B46 "G : 전단탄성계수"
cell Q46 "MPa"
merge T46:X46
font T46:X46 9 "굴림체" colour 3
cell B47 "L : 가로보 간격"
cell Q47 "mm"
merge T47:X47
font T47:X47 9 "굴림체" colour 3
cell B183 "K : 영향선 계수"
cell Q183 "-"
merge M183:O183
font M183:O183 9 "굴림체" colour 3
cell B297 "복부판 강종"
cell Q297 "-"
merge K297:M297
font K297:M297 9 "굴림체" colour 3
cell B301 "τa : 복부판 허용전단응력"
cell Q301 "MPa"
merge F301:H301
font F301:H301 9 "굴림체" colour 3
cell B305 "fta : 인장플랜지 허용인장응력"
cell Q305 "MPa"
merge F305:H305
font F305:H305 9 "굴림체" colour 3
cell B308 "fca : 압축플랜지 허용휨압축응력 (좌굴 고려)"
cell Q308 "MPa"
merge V308:X308
font V308:X308 9 "굴림체" colour 3
cell B324 "fck : 바닥판 콘크리트 설계기준강도"
cell Q324 "MPa"
merge S324:T324
font S324:T324 9 "굴림체" colour 3
cell B327 "fckc : 구속콘크리트 설계기준강도"
cell Q327 "MPa"
merge S327:T327
font S327:T327 9 "굴림체" colour 3
cell B53 "(1) 단면성질"
cell B54 "H = Tl + Hw + Tu"
cell T54 "=U14+U12+U10"
merge T54:X54
numfmt T54 "###0.000"
cell Y54 "mm"
cell B55 "As : 강재 단면적"
cell T55 "=U9*U10+U12*U11+U13*U14"
merge T55:X55
numfmt T55 "###0.000"
cell Y55 "mm²"
cell B56 "ys : 강재 도심 (하연으로부터)"
cell T56 "=(U13*U14^2/2+U12*U11*(U14+U12/2)+U9*U10*(U14+U12+U10/2))/T55"
merge T56:X56
numfmt T56 "###0.000"
cell Y56 "mm"
cell B57 "Is : 강재 단면2차모멘트"
cell T57 "=U13*U14^3/12+U13*U14*(T56-U14/2)^2+U11*U12^3/12+U12*U11*(U14+U12/2-T56)^2+U9*U10^3/12+U9*U10*(U14+U12+U10/2-T56)^2"
merge T57:X57
numfmt T57 "###0.000"
cell Y57 "mm⁴"
cell B58 "Ab/nc : 구속콘크리트 환산단면적"
cell T58 "=U7*U8/T25"
merge T58:X58
numfmt T58 "###0.000"
cell Y58 "mm²"
cell B59 "yb : 구속콘크리트 도심"
cell T59 "=T54-U16+U8/2"
merge T59:X59
numfmt T59 "###0.000"
cell Y59 "mm"
cell B60 "A2 : 강재+구속콘크리트 단면적 (nc)"
cell T60 "=T55+T58"
merge T60:X60
numfmt T60 "###0.000"
cell Y60 "mm²"
cell B61 "y2 : 강재+구속콘크리트 단면 도심"
cell T61 "=(T55*T56+T58*T59)/T60"
merge T61:X61
numfmt T61 "###0.000"
cell Y61 "mm"
cell B62 "I2 : 강재+구속콘크리트 단면2차모멘트 (nc)"
cell T62 "=T57+T55*(T61-T56)^2+U7*U8^3/(12*T25)+T58*(T59-T61)^2"
merge T62:X62
numfmt T62 "###0.000"
cell Y62 "mm⁴"
cell B63 "Ac/n : 바닥판 환산단면적"
cell T63 "=U5*U6/T26"
merge T63:X63
numfmt T63 "###0.000"
cell Y63 "mm²"
cell B64 "yc : 바닥판 도심"
cell T64 "=T54-U16+U8-U15+U6/2"
merge T64:X64
numfmt T64 "###0.000"
cell Y64 "mm"
cell B65 "Av : 합성단면적 (n)"
cell T65 "=T60+T63"
merge T65:X65
numfmt T65 "###0.000"
cell Y65 "mm²"
cell B66 "yv : 합성단면 도심"
cell T66 "=(T60*T61+T63*T64)/T65"
merge T66:X66
numfmt T66 "###0.000"
cell Y66 "mm"
cell B67 "Iv : 합성단면 2차모멘트 (n)"
cell T67 "=T62+T60*(T66-T61)^2+U5*U6^3/(12*T26)+T63*(T64-T66)^2"
merge T67:X67
numfmt T67 "###0.000"
cell Y67 "mm⁴"
cell B200 "(2) 응력 산정"
cell B201 "Ms = Mph1 (강재단면)"
cell T201 "=T28"
merge T201:X201
numfmt T201 "###0.000"
cell Y201 "kN·m"
cell B202 "Mb = Mph2+Mph3+Mph4 (강재+구속콘크리트 단면)"
cell T202 "=T29+T30+T31"
merge T202:X202
numfmt T202 "###0.000"
cell Y202 "kN·m"
cell B203 "Mv = Mph5+Mph6+Mw (합성단면)"
cell T203 "=T32+T33+T34"
merge T203:X203
numfmt T203 "###0.000"
cell Y203 "kN·m"
cell B204 "fu : 상부플랜지 응력"
cell T204 "=-(T201*1E6/T57*(T54-T56)+T202*1E6/T62*(T54-T61)+T203*1E6/T67*(T54-T66))"
merge T204:X204
numfmt T204 "###0.000"
cell Y204 "MPa"
cell B205 "fl : 하부플랜지 응력"
cell T205 "=T201*1E6/T57*T56+T202*1E6/T62*T61+T203*1E6/T67*T66"
merge T205:X205
numfmt T205 "###0.000"
cell Y205 "MPa"
cell B206 "fc : 바닥판 상연 압축응력"
cell T206 "=T203*1E6/(T26*T67)*(T64+U6/2-T66)"
merge T206:X206
numfmt T206 "###0.000"
cell Y206 "MPa"
cell B207 "fcc : 구속콘크리트 상연 압축응력"
cell T207 "=T202*1E6/(T25*T62)*(T54-U16+U8-T61)+T203*1E6/(T25*T67)*(T54-U16+U8-T66)"
merge T207:X207
numfmt T207 "###0.000"
cell Y207 "MPa"
cell B209 "Kt = Beff·Td³/3n + Bc·Tc³/3nc + Σb·t³/3"
cell T209 "=U5*U6^3/(3*T26)+U7*U8^3/(3*T25)+(U9*U10^3+U13*U14^3+U12*U11^3)/3"
merge T209:X209
numfmt T209 "###0.000"
cell Y209 "mm⁴"
cell B208 "Sd : 고정하중에 의한 전단력 합계"
cell T208 "=T35+T36+T37+T38+T39"
merge T208:X208
numfmt T208 "###0.000"
cell Y208 "kN"
cell B210 "τ1 : 고정하중+활하중"
cell T210 "=ABS(T208+T40)*1000/(U12*U11)+ABS(T42+T43+T44)*1E6*U11/T209"
merge T210:X210
numfmt T210 "###0.000"
cell Y210 "MPa"
cell B211 "τ2 : 고정하중+풍하중"
cell T211 "=ABS(T208+T41)*1000/(U12*U11)+ABS(T42+T43+T45)*1E6*U11/T209"
merge T211:X211
numfmt T211 "###0.000"
cell Y211 "MPa"
cell B212 "τ3 : 고정하중+활하중+½풍하중"
cell T212 "=ABS(T208+T40+T41/2)*1000/(U12*U11)+ABS(T42+T43+T44+T45/2)*1E6*U11/T209"
merge T212:X212
numfmt T212 "###0.000"
cell Y212 "MPa"
cell B213 "τ = max(τ1, τ2, τ3)"
cell T213 "=MAX(T210,T211,T212)"
merge T213:X213
numfmt T213 "###0.000"
cell Y213 "MPa"
cell B338 "ftu : 상부플랜지 허용인장응력"
cell Q338 "MPa"
merge T338:X338
font T338:X338 9 "굴림체" colour 3
cell B339 "fcl : 하부플랜지 허용압축응력"
cell Q339 "MPa"
merge T339:X339
font T339:X339 9 "굴림체" colour 3
cell B330 "(3) 응력 검토"
cell B331 "하부플랜지 인장 |fl|"
cell K331 "=ABS(T205)"
merge K331:N331
numfmt K331 "###0.000"
cell O331 "=IF(ISNUMBER(IF(T205<0,T339,F305)),IF(ABS(T205)<=IF(T205<0,T339,F305),\"≤\",\">\"),\"\")"
cell P331 "fta"
cell T331 "=IF(T205<0,T339,F305)"
merge T331:X331
numfmt T331 "###0.000"
cell Z331 "=IF(ISNUMBER(IF(T205<0,T339,F305)),IF(ABS(T205)<=IF(T205<0,T339,F305),\"O.K\",\"N.G\"),\"N.G\")"
font Z331 9 "굴림체" colour 3 bold
cell B332 "상부플랜지 압축 |fu|"
cell K332 "=ABS(T204)"
merge K332:N332
numfmt K332 "###0.000"
cell O332 "=IF(ISNUMBER(IF(T204>0,T338,V308)),IF(ABS(T204)<=IF(T204>0,T338,V308),\"≤\",\">\"),\"\")"
cell P332 "fca"
cell T332 "=IF(T204>0,T338,V308)"
merge T332:X332
numfmt T332 "###0.000"
cell Z332 "=IF(ISNUMBER(IF(T204>0,T338,V308)),IF(ABS(T204)<=IF(T204>0,T338,V308),\"O.K\",\"N.G\"),\"N.G\")"
font Z332 9 "굴림체" colour 3 bold
cell B333 "바닥판 콘크리트 fc"
cell K333 "=ABS(T206)"
merge K333:N333
numfmt K333 "###0.000"
cell O333 "=IF(ISNUMBER(0.4*S324),IF(ABS(T206)<=0.4*S324,\"≤\",\">\"),\"\")"
cell P333 "0.4fck"
cell T333 "=0.4*S324"
merge T333:X333
numfmt T333 "###0.000"
cell Z333 "=IF(ISNUMBER(0.4*S324),IF(ABS(T206)<=0.4*S324,\"O.K\",\"N.G\"),\"N.G\")"
font Z333 9 "굴림체" colour 3 bold
cell B334 "구속콘크리트 fcc"
cell K334 "=ABS(T207)"
merge K334:N334
numfmt K334 "###0.000"
cell O334 "=IF(ISNUMBER(0.4*S327),IF(ABS(T207)<=0.4*S327,\"≤\",\">\"),\"\")"
cell P334 "0.4fckc"
cell T334 "=0.4*S327"
merge T334:X334
numfmt T334 "###0.000"
cell Z334 "=IF(ISNUMBER(0.4*S327),IF(ABS(T207)<=0.4*S327,\"O.K\",\"N.G\"),\"N.G\")"
font Z334 9 "굴림체" colour 3 bold
cell B335 "복부판 전단 τ"
cell K335 "=ABS(T213)"
merge K335:N335
numfmt K335 "###0.000"
cell O335 "=IF(ISNUMBER(F301),IF(ABS(T213)<=F301,\"≤\",\">\"),\"\")"
cell P335 "τa"
cell T335 "=F301"
merge T335:X335
numfmt T335 "###0.000"
cell Z335 "=IF(ISNUMBER(F301),IF(ABS(T213)<=F301,\"O.K\",\"N.G\"),\"N.G\")"
font Z335 9 "굴림체" colour 3 bold
cell B337 "(4) 시공단계 플랜지 응력 검토 (바닥판 타설 전)"
cell B340 "fu1 : 턴오버 전 상부플랜지 응력 (Mph1, Mph2)"
cell T340 "=-(T201*1E6/T57*(T54-T56)+T29*1E6/T62*(T54-T61))"
merge T340:X340
numfmt T340 "###0.000"
cell Y340 "MPa"
cell B341 "fl1 : 턴오버 전 하부플랜지 응력 (Mph1, Mph2)"
cell T341 "=T201*1E6/T57*T56+T29*1E6/T62*T61"
merge T341:X341
numfmt T341 "###0.000"
cell Y341 "MPa"
cell B342 "fu2 : 턴오버 후 상부플랜지 응력 (Mph1 ~ Mph3)"
cell T342 "=-(T201*1E6/T57*(T54-T56)+(T29+T30)*1E6/T62*(T54-T61))"
merge T342:X342
numfmt T342 "###0.000"
cell Y342 "MPa"
cell B343 "fl2 : 턴오버 후 하부플랜지 응력 (Mph1 ~ Mph3)"
cell T343 "=T201*1E6/T57*T56+(T29+T30)*1E6/T62*T61"
merge T343:X343
numfmt T343 "###0.000"
cell Y343 "MPa"
cell B344 "상부플랜지 턴오버 전 |fu1|"
cell K344 "=ABS(T340)"
merge K344:N344
numfmt K344 "###0.000"
cell O344 "=IF(ISNUMBER(IF(T340>0,T338,V308)),IF(ABS(T340)<=IF(T340>0,T338,V308),\"≤\",\">\"),\"\")"
cell P344 "fa"
cell T344 "=IF(T340>0,T338,V308)"
merge T344:X344
numfmt T344 "###0.000"
cell Z344 "=IF(ISNUMBER(IF(T340>0,T338,V308)),IF(ABS(T340)<=IF(T340>0,T338,V308),\"O.K\",\"N.G\"),\"N.G\")"
font Z344 9 "굴림체" colour 3 bold
cell B345 "하부플랜지 턴오버 전 |fl1|"
cell K345 "=ABS(T341)"
merge K345:N345
numfmt K345 "###0.000"
cell O345 "=IF(ISNUMBER(IF(T341>0,F305,T339)),IF(ABS(T341)<=IF(T341>0,F305,T339),\"≤\",\">\"),\"\")"
cell P345 "fa"
cell T345 "=IF(T341>0,F305,T339)"
merge T345:X345
numfmt T345 "###0.000"
cell Z345 "=IF(ISNUMBER(IF(T341>0,F305,T339)),IF(ABS(T341)<=IF(T341>0,F305,T339),\"O.K\",\"N.G\"),\"N.G\")"
font Z345 9 "굴림체" colour 3 bold
cell B346 "상부플랜지 턴오버 후 |fu2|"
cell K346 "=ABS(T342)"
merge K346:N346
numfmt K346 "###0.000"
cell O346 "=IF(ISNUMBER(IF(T342>0,T338,V308)),IF(ABS(T342)<=IF(T342>0,T338,V308),\"≤\",\">\"),\"\")"
cell P346 "fa"
cell T346 "=IF(T342>0,T338,V308)"
merge T346:X346
numfmt T346 "###0.000"
cell Z346 "=IF(ISNUMBER(IF(T342>0,T338,V308)),IF(ABS(T342)<=IF(T342>0,T338,V308),\"O.K\",\"N.G\"),\"N.G\")"
font Z346 9 "굴림체" colour 3 bold
cell B347 "하부플랜지 턴오버 후 |fl2|"
cell K347 "=ABS(T343)"
merge K347:N347
numfmt K347 "###0.000"
cell O347 "=IF(ISNUMBER(IF(T343>0,F305,T339)),IF(ABS(T343)<=IF(T343>0,F305,T339),\"≤\",\">\"),\"\")"
cell P347 "fa"
cell T347 "=IF(T343>0,F305,T339)"
merge T347:X347
numfmt T347 "###0.000"
cell Z347 "=IF(ISNUMBER(IF(T343>0,F305,T339)),IF(ABS(T343)<=IF(T343>0,F305,T339),\"O.K\",\"N.G\"),\"N.G\")"
font Z347 9 "굴림체" colour 3 bold
cell B349 "(5) 크리프·건조수축·온도차를 고려한 플랜지 응력 검토"
cell B350 "fuφ : 크리프·건조수축에 의한 상부플랜지 응력"
cell Q350 "MPa"
merge T350:X350
font T350:X350 9 "굴림체" colour 3
cell B351 "flφ : 크리프·건조수축에 의한 하부플랜지 응력"
cell Q351 "MPa"
merge T351:X351
font T351:X351 9 "굴림체" colour 3
cell B352 "fuT : 온도차에 의한 상부플랜지 응력 (±)"
cell Q352 "MPa"
merge T352:X352
font T352:X352 9 "굴림체" colour 3
cell B353 "flT : 온도차에 의한 하부플랜지 응력 (±)"
cell Q353 "MPa"
merge T353:X353
font T353:X353 9 "굴림체" colour 3
cell B354 "fu + fuφ"
cell T354 "=T204+T350"
merge T354:X354
numfmt T354 "###0.000"
cell Y354 "MPa"
cell B355 "fl + flφ"
cell T355 "=T205+T351"
merge T355:X355
numfmt T355 "###0.000"
cell Y355 "MPa"
cell B356 "|fu + fuφ| + |fuT|"
cell T356 "=ABS(T354)+ABS(T352)"
merge T356:X356
numfmt T356 "###0.000"
cell Y356 "MPa"
cell B357 "|fl + flφ| + |flT|"
cell T357 "=ABS(T355)+ABS(T353)"
merge T357:X357
numfmt T357 "###0.000"
cell Y357 "MPa"
cell B358 "상부플랜지 |fu + fuφ|"
cell K358 "=ABS(T354)"
merge K358:N358
numfmt K358 "###0.000"
cell O358 "=IF(ISNUMBER(IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308))),IF(ABS(T354)<=IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308)),\"≤\",\">\"),\"\")"
cell P358 "1.15fa"
cell T358 "=IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308))"
merge T358:X358
numfmt T358 "###0.000"
cell Z358 "=IF(ISNUMBER(IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308))),IF(ABS(T354)<=IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308)),\"O.K\",\"N.G\"),\"N.G\")"
font Z358 9 "굴림체" colour 3 bold
cell B359 "하부플랜지 |fl + flφ|"
cell K359 "=ABS(T355)"
merge K359:N359
numfmt K359 "###0.000"
cell O359 "=IF(ISNUMBER(IF(ISNUMBER(IF(T355>0,F305,T339)),1*IF(T355>0,F305,T339),IF(T355>0,F305,T339))),IF(ABS(T355)<=IF(ISNUMBER(IF(T355>0,F305,T339)),1*IF(T355>0,F305,T339),IF(T355>0,F305,T339)),\"≤\",\">\"),\"\")"
cell P359 "fa"
cell T359 "=IF(ISNUMBER(IF(T355>0,F305,T339)),1*IF(T355>0,F305,T339),IF(T355>0,F305,T339))"
merge T359:X359
numfmt T359 "###0.000"
cell Z359 "=IF(ISNUMBER(IF(ISNUMBER(IF(T355>0,F305,T339)),1*IF(T355>0,F305,T339),IF(T355>0,F305,T339))),IF(ABS(T355)<=IF(ISNUMBER(IF(T355>0,F305,T339)),1*IF(T355>0,F305,T339),IF(T355>0,F305,T339)),\"O.K\",\"N.G\"),\"N.G\")"
font Z359 9 "굴림체" colour 3 bold
cell B360 "상부플랜지 |fu + fuφ| + |fuT|"
cell K360 "=ABS(T356)"
merge K360:N360
numfmt K360 "###0.000"
cell O360 "=IF(ISNUMBER(IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308))),IF(ABS(T356)<=IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308)),\"≤\",\">\"),\"\")"
cell P360 "1.15fa"
cell T360 "=IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308))"
merge T360:X360
numfmt T360 "###0.000"
cell Z360 "=IF(ISNUMBER(IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308))),IF(ABS(T356)<=IF(ISNUMBER(IF(T354>0,T338,V308)),1.15*IF(T354>0,T338,V308),IF(T354>0,T338,V308)),\"O.K\",\"N.G\"),\"N.G\")"
font Z360 9 "굴림체" colour 3 bold
cell B361 "하부플랜지 |fl + flφ| + |flT|"
cell K361 "=ABS(T357)"
merge K361:N361
numfmt K361 "###0.000"
cell O361 "=IF(ISNUMBER(IF(ISNUMBER(IF(T355>0,F305,T339)),1.15*IF(T355>0,F305,T339),IF(T355>0,F305,T339))),IF(ABS(T357)<=IF(ISNUMBER(IF(T355>0,F305,T339)),1.15*IF(T355>0,F305,T339),IF(T355>0,F305,T339)),\"≤\",\">\"),\"\")"
cell P361 "1.15fa"
cell T361 "=IF(ISNUMBER(IF(T355>0,F305,T339)),1.15*IF(T355>0,F305,T339),IF(T355>0,F305,T339))"
merge T361:X361
numfmt T361 "###0.000"
cell Z361 "=IF(ISNUMBER(IF(ISNUMBER(IF(T355>0,F305,T339)),1.15*IF(T355>0,F305,T339),IF(T355>0,F305,T339))),IF(ABS(T357)<=IF(ISNUMBER(IF(T355>0,F305,T339)),1.15*IF(T355>0,F305,T339),IF(T355>0,F305,T339)),\"O.K\",\"N.G\"),\"N.G\")"
font Z361 9 "굴림체" colour 3 bold

sheet "단면검토(부모멘트)_풍하중"
width * 3.5
landscape
font * 9 "굴림체"
cell B2 "설계점검"
cell B3 "상부플랜지 강종"
cell Q3 "-"
merge U3:W3
font U3:W3 9 "굴림체" colour 3
cell B4 "하부플랜지 강종"
cell Q4 "-"
merge U4:W4
font U4:W4 9 "굴림체" colour 3
font X3:X4 9 "굴림체" colour 3
cell B5 "Beff : 바닥판 유효폭"
cell Q5 "mm"
merge U5:W5
font U5:W5 9 "굴림체" colour 3
cell B6 "Td : 바닥판 두께"
cell Q6 "mm"
merge U6:W6
font U6:W6 9 "굴림체" colour 3
cell B7 "Bc : 구속콘크리트 폭"
cell Q7 "mm"
merge U7:W7
font U7:W7 9 "굴림체" colour 3
cell B8 "Tc : 구속콘크리트 높이"
cell Q8 "mm"
merge U8:W8
font U8:W8 9 "굴림체" colour 3
cell B9 "Bu : 상부플랜지 폭"
cell Q9 "mm"
merge U9:W9
font U9:W9 9 "굴림체" colour 3
cell B10 "Tu : 상부플랜지 두께"
cell Q10 "mm"
merge U10:W10
font U10:W10 9 "굴림체" colour 3
cell B11 "Tw : 복부판 두께"
cell Q11 "mm"
merge U11:W11
font U11:W11 9 "굴림체" colour 3
cell B12 "Hw : 복부판 높이"
cell Q12 "mm"
merge U12:W12
font U12:W12 9 "굴림체" colour 3
cell B13 "Bl : 하부플랜지 폭"
cell Q13 "mm"
merge U13:W13
font U13:W13 9 "굴림체" colour 3
cell B14 "Tl : 하부플랜지 두께"
cell Q14 "mm"
merge U14:W14
font U14:W14 9 "굴림체" colour 3
cell B15 "Dist : 구속콘크리트의 바닥판 속 깊이 (S1)"
cell Q15 "mm"
merge U15:W15
font U15:W15 9 "굴림체" colour 3
cell B16 "S2 : 상부플랜지 상면 아래 구속콘크리트 깊이"
cell Q16 "mm"
merge U16:W16
font U16:W16 9 "굴림체" colour 3
cell B19 "Es : 강재 탄성계수"
cell Q19 "MPa"
merge T19:X19
font T19:X19 9 "굴림체" colour 3
cell B20 "Ecc : 구속콘크리트 탄성계수"
cell Q20 "MPa"
merge T20:X20
font T20:X20 9 "굴림체" colour 3
cell B21 "Ec : 바닥판 콘크리트 탄성계수"
cell Q21 "MPa"
merge T21:X21
font T21:X21 9 "굴림체" colour 3
cell B22 "εs : 건조수축 변형률"
cell Q22 "-"
merge T22:X22
font T22:X22 9 "굴림체" colour 3
cell B23 "α : 선팽창계수"
cell Q23 "1/℃"
merge T23:X23
font T23:X23 9 "굴림체" colour 3
cell B24 "φ2 : 크리프 계수"
cell Q24 "-"
merge T24:X24
font T24:X24 9 "굴림체" colour 3
cell B25 "nc : 구속콘크리트 탄성계수비"
cell Q25 "-"
merge T25:X25
font T25:X25 9 "굴림체" colour 3
cell B26 "n : 바닥판 탄성계수비"
cell Q26 "-"
merge T26:X26
font T26:X26 9 "굴림체" colour 3
cell B27 "ΔT : 온도차"
cell Q27 "℃"
merge T27:X27
font T27:X27 9 "굴림체" colour 3
cell B28 "Mph1  : 강재 자중에 의한 모멘트"
cell Q28 "kN·m"
merge T28:X28
font T28:X28 9 "굴림체" colour 3
cell B29 "Mph2  : 구속콘크리트 자중에 의한 모멘트"
cell Q29 "kN·m"
merge T29:X29
font T29:X29 9 "굴림체" colour 3
cell B30 "Mph3  : 바닥판 자중에 의한 모멘트"
cell Q30 "kN·m"
merge T30:X30
font T30:X30 9 "굴림체" colour 3
cell B31 "Mph4  : 2차 고정하중에 의한 모멘트"
cell Q31 "kN·m"
merge T31:X31
font T31:X31 9 "굴림체" colour 3
cell B32 "Mph5  : (활하중+지점침하)에 의한 모멘트"
cell Q32 "kN·m"
merge T32:X32
font T32:X32 9 "굴림체" colour 3
cell B33 "Mw  : 풍하중에 의한 모멘트"
cell Q33 "kN·m"
merge T33:X33
font T33:X33 9 "굴림체" colour 3
cell B34 "Sph1  : 강재 자중에 의한 전단력"
cell Q34 "kN"
merge T34:X34
font T34:X34 9 "굴림체" colour 3
cell B35 "Sph2  : 구속콘크리트 자중에 의한 전단력"
cell Q35 "kN"
merge T35:X35
font T35:X35 9 "굴림체" colour 3
cell B36 "Sph3  : 바닥판 자중에 의한 전단력"
cell Q36 "kN"
merge T36:X36
font T36:X36 9 "굴림체" colour 3
cell B37 "Sph4  : 2차 고정하중에 의한 전단력"
cell Q37 "kN"
merge T37:X37
font T37:X37 9 "굴림체" colour 3
cell B38 "Sph5  : (활하중+지점침하)에 의한 전단력"
cell Q38 "kN"
merge T38:X38
font T38:X38 9 "굴림체" colour 3
cell B39 "Sw  : 풍하중에 의한 전단력"
cell Q39 "kN"
merge T39:X39
font T39:X39 9 "굴림체" colour 3
cell B40 "Mst : 합성전 고정하중에 의한 비틀림모멘트"
cell Q40 "kN·m"
merge T40:X40
font T40:X40 9 "굴림체" colour 3
cell B41 "Msct : 합성후 고정하중에 의한 비틀림모멘트"
cell Q41 "kN·m"
merge T41:X41
font T41:X41 9 "굴림체" colour 3
cell B42 "Mvt : (활하중+지점침하)에 의한 비틀림모멘트"
cell Q42 "kN·m"
merge T42:X42
font T42:X42 9 "굴림체" colour 3
cell B43 "Mwt : 풍하중 비틀림 모멘트"
cell Q43 "kN·m"
merge T43:X43
font T43:X43 9 "굴림체" colour 3
cell B44 "철근 피복 (상부 / 하부)"
cell Q44 "mm"
merge T44:U44
font T44:U44 9 "굴림체" colour 3
merge W44:X44
cell B45 "G : 전단탄성계수"
cell Q45 "MPa"
merge T45:X45
font T45:X45 9 "굴림체" colour 3
cell B46 "L : 가로보 간격"
cell Q46 "mm"
merge T46:X46
font T46:X46 9 "굴림체" colour 3
cell B53 "Aru : 상부 종방향 철근량"
cell Q53 "mm²"
merge K53:M53
font K53:M53 9 "굴림체" colour 3
cell B54 "Arl : 하부 종방향 철근량"
cell Q54 "mm²"
merge K54:M54
font K54:M54 9 "굴림체" colour 3
cell B143 "K : 영향선 계수"
cell Q143 "-"
merge M143:O143
font M143:O143 9 "굴림체" colour 3
cell B226 "복부판 강종"
cell Q226 "-"
merge K226:M226
font K226:M226 9 "굴림체" colour 3
cell B230 "τa : 복부판 허용전단응력"
cell Q230 "MPa"
merge F230:H230
font F230:H230 9 "굴림체" colour 3
cell B234 "fta : 인장플랜지 허용인장응력"
cell Q234 "MPa"
merge F234:H234
font F234:H234 9 "굴림체" colour 3
cell B237 "fca : 압축플랜지 허용휨압축응력 (좌굴 고려)"
cell Q237 "MPa"
merge V237:X237
font V237:X237 9 "굴림체" colour 3
cell B254 "σca : 구속콘크리트 허용압축응력"
cell Q254 "MPa"
merge F254:H254
font F254:H254 9 "굴림체" colour 3
cell B257 "fsa : 철근 허용인장응력"
cell Q257 "MPa"
merge E257:G257
font E257:G257 9 "굴림체" colour 3
cell B258 "fsa : 철근 허용인장응력 (온도 포함)"
cell Q258 "MPa"
merge E258:G258
font E258:G258 9 "굴림체" colour 3
cell B60 "(1) 단면성질"
cell B61 "H = Tl + Hw + Tu"
cell T61 "=U14+U12+U10"
merge T61:X61
numfmt T61 "###0.000"
cell Y61 "mm"
cell B62 "As : 강재 단면적"
cell T62 "=U9*U10+U12*U11+U13*U14"
merge T62:X62
numfmt T62 "###0.000"
cell Y62 "mm²"
cell B63 "ys : 강재 도심 (하연으로부터)"
cell T63 "=(U13*U14^2/2+U12*U11*(U14+U12/2)+U9*U10*(U14+U12+U10/2))/T62"
merge T63:X63
numfmt T63 "###0.000"
cell Y63 "mm"
cell B64 "Is : 강재 단면2차모멘트"
cell T64 "=U13*U14^3/12+U13*U14*(T63-U14/2)^2+U11*U12^3/12+U12*U11*(U14+U12/2-T63)^2+U9*U10^3/12+U9*U10*(U14+U12+U10/2-T63)^2"
merge T64:X64
numfmt T64 "###0.000"
cell Y64 "mm⁴"
cell B65 "yru : 상부철근 위치"
cell T65 "=T61-U16+U8-U15+U6-T44"
merge T65:X65
numfmt T65 "###0.000"
cell Y65 "mm"
cell B66 "yrl : 하부철근 위치"
cell T66 "=T61-U16+U8-U15+W44"
merge T66:X66
numfmt T66 "###0.000"
cell Y66 "mm"
cell B67 "Av : 강재+철근 단면적"
cell T67 "=T62+K53+K54"
merge T67:X67
numfmt T67 "###0.000"
cell Y67 "mm²"
cell B68 "yv : 강재+철근 단면 도심"
cell T68 "=(T62*T63+K53*T65+K54*T66)/T67"
merge T68:X68
numfmt T68 "###0.000"
cell Y68 "mm"
cell B69 "Iv : 강재+철근 단면 2차모멘트"
cell T69 "=T64+T62*(T68-T63)^2+K53*(T65-T68)^2+K54*(T66-T68)^2"
merge T69:X69
numfmt T69 "###0.000"
cell Y69 "mm⁴"
cell B70 "(1-1) 바닥판 합성단면 (크리프·건조수축·온도차)"
cell B71 "Ac : 바닥판 단면적"
cell T71 "=U5*U6"
merge T71:X71
numfmt T71 "###0.000"
cell Y71 "mm²"
cell B72 "yc : 바닥판 도심"
cell T72 "=T61-U16+U8-U15+U6/2"
merge T72:X72
numfmt T72 "###0.000"
cell Y72 "mm"
cell B73 "yvn : 합성단면 도심 (n)"
cell T73 "=(T62*T63+T71/T26*T72)/(T62+T71/T26)"
merge T73:X73
numfmt T73 "###0.000"
cell Y73 "mm"
cell B74 "Ivn : 합성단면 2차모멘트 (n)"
cell T74 "=T64+T62*(T73-T63)^2+T71*U6^2/(12*T26)+T71/T26*(T72-T73)^2"
merge T74:X74
numfmt T74 "###0.000"
cell Y74 "mm⁴"
cell B75 "n1 = n·(1 + φ1/2),  φ1 = φ2/2"
cell T75 "=T26*(1+T24/2/2)"
merge T75:X75
numfmt T75 "###0.000"
cell Y75 "-"
cell B76 "yv1 : 합성단면 도심 (n1, 구속콘크리트 nc)"
cell T76 "=(T62*T63+U7*U8/T25*(T61-U16+U8/2)+T71/T75*T72)/(T62+U7*U8/T25+T71/T75)"
merge T76:X76
numfmt T76 "###0.000"
cell Y76 "mm"
cell B77 "Iv1 : 합성단면 2차모멘트 (n1, 구속콘크리트 nc)"
cell T77 "=T64+T62*(T76-T63)^2+U7*U8^3/(12*T25)+U7*U8/T25*((T61-U16+U8/2)-T76)^2+T71*U6^2/(12*T75)+T71/T75*(T72-T76)^2"
merge T77:X77
numfmt T77 "###0.000"
cell Y77 "mm⁴"
cell B78 "Pφ = max(Nc, 0)·2φ1/(2+φ1),  Nc = Mph4·dvc·Ac/(n·Ivn)"
cell T78 "=MAX(T31*1E6*(T72-T73)*T71/(T26*T74),0)*2*(T24/2)/(2+T24/2)"
merge T78:X78
numfmt T78 "###0.000"
cell Y78 "N"
cell B79 "n2 = n·(1 + φ2/2)"
cell T79 "=T26*(1+T24/2)"
merge T79:X79
numfmt T79 "###0.000"
cell Y79 "-"
cell B80 "yv2 : 합성단면 도심 (n2, 구속콘크리트 nc)"
cell T80 "=(T62*T63+U7*U8/T25*(T61-U16+U8/2)+T71/T79*T72)/(T62+U7*U8/T25+T71/T79)"
merge T80:X80
numfmt T80 "###0.000"
cell Y80 "mm"
cell B81 "Iv2 : 합성단면 2차모멘트 (n2, 구속콘크리트 nc)"
cell T81 "=T64+T62*(T80-T63)^2+U7*U8^3/(12*T25)+U7*U8/T25*((T61-U16+U8/2)-T80)^2+T71*U6^2/(12*T79)+T71/T79*(T72-T80)^2"
merge T81:X81
numfmt T81 "###0.000"
cell Y81 "mm⁴"
cell B82 "P2 = Es·εs·Ac/n2"
cell T82 "=T19*T22*T71/T79"
merge T82:X82
numfmt T82 "###0.000"
cell Y82 "N"
cell B83 "P1 = Es·α·ΔT·Ac/n"
cell T83 "=T19*T23*T27*T71/T26"
merge T83:X83
numfmt T83 "###0.000"
cell Y83 "N"
cell B84 "yvt : 합성단면 도심 (n, 구속콘크리트 nc)"
cell T84 "=(T62*T63+U7*U8/T25*(T61-U16+U8/2)+T71/T26*T72)/(T62+U7*U8/T25+T71/T26)"
merge T84:X84
numfmt T84 "###0.000"
cell Y84 "mm"
cell B85 "Prt = Es·α·ΔT·Ar (철근)"
cell T85 "=T19*T23*T27*(K53+K54)"
merge T85:X85
numfmt T85 "###0.000"
cell Y85 "N"
cell A86 "1"
cell B86 "=\"(\"&A86&\") Phase \"&A86&\" - 강재 자중에 의한 응력\""
cell R86 "fu ="
cell V86 "=T28*1E6/T64*(T61-T63)"
merge V86:X86
numfmt V86 "###0.000"
cell R87 "fl ="
cell V87 "=-T28*1E6/T64*T63"
merge V87:X87
numfmt V87 "###0.000"
cell A91 "=A86+1"
cell B91 "=\"(\"&A91&\") Phase \"&A91&\" - 구속 콘크리트 자중에 의한 응력\""
cell R91 "fu ="
cell V91 "=T29*1E6/T64*(T61-T63)"
merge V91:X91
numfmt V91 "###0.000"
cell R92 "fl ="
cell V92 "=-T29*1E6/T64*T63"
merge V92:X92
numfmt V92 "###0.000"
cell A96 "=A91+1"
cell B96 "=\"(\"&A96&\") Phase \"&A96&\" - 바닥판 콘크리트 자중에 의한 응력\""
cell R96 "fu ="
cell V96 "=T30*1E6/T64*(T61-T63)"
merge V96:X96
numfmt V96 "###0.000"
cell R97 "fl ="
cell V97 "=-T30*1E6/T64*T63"
merge V97:X97
numfmt V97 "###0.000"
cell A101 "=A96+1"
cell B101 "=\"(\"&A101&\") Phase \"&A101&\" - 2차 고정하중에 의한 응력\""
cell R101 "fu ="
cell V101 "=T31*1E6/T69*(T61-T68)"
merge V101:X101
numfmt V101 "###0.000"
cell R102 "fl ="
cell V102 "=-T31*1E6/T69*T68"
merge V102:X102
numfmt V102 "###0.000"
cell R103 "fr ="
cell V103 "=T31*1E6/T69*(T65-T68)"
merge V103:X103
cell A106 "=A101+1"
cell B106 "=\"(\"&A106&\") Phase \"&A106&\" - 활하중+지점침하에 의한 응력\""
cell R106 "fu ="
cell V106 "=T32*1E6/T69*(T61-T68)"
merge V106:X106
numfmt V106 "###0.000"
cell R107 "fl ="
cell V107 "=-T32*1E6/T69*T68"
merge V107:X107
numfmt V107 "###0.000"
cell R108 "fr ="
cell V108 "=T32*1E6/T69*(T65-T68)"
merge V108:X108
cell A111 "=A106+1"
cell B111 "=\"(\"&A111&\") Phase \"&A111&\" - 풍하중에 의한 응력\""
cell R111 "fu ="
cell V111 "=T33*1E6/T69*(T61-T68)"
merge V111:X111
numfmt V111 "###0.000"
cell R112 "fl ="
cell V112 "=-T33*1E6/T69*T68"
merge V112:X112
numfmt V112 "###0.000"
cell R113 "fr ="
cell V113 "=T33*1E6/T69*(T65-T68)"
merge V113:X113
cell A116 "=A111+1"
cell B116 "=\"(\"&A116&\") Phase \"&A116&\" - 크리프에 의한 응력\""
cell R116 "fu ="
cell V116 "=(M143-1)*T78*(T72-T76)*(T61-T68)/T69"
merge V116:X116
numfmt V116 "###0.000"
cell R117 "fl ="
cell V117 "=(M143-1)*T78*(T72-T76)*(0-T68)/T69"
merge V117:X117
numfmt V117 "###0.000"
cell R118 "fr ="
cell V118 "=(M143-1)*T78*(T72-T76)*(T65-T68)/T69"
merge V118:X118
cell A121 "=A116+1"
cell B121 "=\"(\"&A121&\") Phase \"&A121&\" - 건조수축에 의한 응력\""
cell R121 "fu ="
cell V121 "=(M143-1)*T82*(T72-T80)*(T61-T68)/T69"
merge V121:X121
numfmt V121 "###0.000"
cell R122 "fl ="
cell V122 "=(M143-1)*T82*(T72-T80)*(0-T68)/T69"
merge V122:X122
numfmt V122 "###0.000"
cell R123 "fr ="
cell V123 "=(M143-1)*T82*(T72-T80)*(T65-T68)/T69"
merge V123:X123
cell A126 "=A121+1"
cell B126 "=\"(\"&A126&\") Phase \"&A126&\" - 온도차에 의한 응력\""
cell R126 "fu ="
cell V126 "=T85/T67+(T19*T23*T27*(K53*(T65-T68)+K54*(T66-T68))+(M143-1)*T83*(T72-T84))*(T61-T68)/T69"
merge V126:X126
numfmt V126 "###0.000"
cell R127 "fl ="
cell V127 "=T85/T67+(T19*T23*T27*(K53*(T65-T68)+K54*(T66-T68))+(M143-1)*T83*(T72-T84))*(0-T68)/T69"
merge V127:X127
numfmt V127 "###0.000"
cell R128 "fr ="
cell V128 "=T85/T67+(T19*T23*T27*(K53*(T65-T68)+K54*(T66-T68))+(M143-1)*T83*(T72-T84))*(T65-T68)/T69-T19*T23*T27"
merge V128:X128
cell B261 "=\"(\"&(A126+1)&\") 단계별 플랜지 응력\""
cell E262 "상부플랜지"
cell I262 "하부플랜지"
cell A263 "Ca1:(1)"
cell E263 "=V86"
merge E263:H263
cell I263 "=V87"
merge I263:L263
cell A264 "Ca2:Ca1+(2)"
cell E264 "=E263+V91"
merge E264:H264
cell I264 "=I263+V92"
merge I264:L264
cell A265 "Ca3:Ca2+(3)"
cell E265 "=E264+V96"
merge E265:H265
cell I265 "=I264+V97"
merge I265:L265
cell A266 "Ca4:Ca3+(4)"
cell E266 "=E265+V101"
merge E266:H266
cell I266 "=I265+V102"
merge I266:L266
cell A267 "Ca5:Ca4+(5)"
cell E267 "=E266+V106"
merge E267:H267
cell I267 "=I266+V107"
merge I267:L267
cell A268 "Ca6:Ca5+(7)"
cell E268 "=E267+V116"
merge E268:H268
cell I268 "=I267+V117"
merge I268:L268
cell A269 "Ca7:Ca6+(8)"
cell E269 "=E268+V121"
merge E269:H269
cell I269 "=I268+V122"
merge I269:L269
cell A270 "Ca8:Ca7+(9)"
cell E270 "=E269+V126"
merge E270:H270
cell I270 "=I269+V127"
merge I270:L270
cell A271 "Ca9:Ca7-(9)"
cell E271 "=E269+-1*V126"
merge E271:H271
cell I271 "=I269+-1*V127"
merge I271:L271
cell A272 "Ca10:Ca4+(6)"
cell E272 "=E266+V111"
merge E272:H272
cell I272 "=I266+V112"
merge I272:L272
cell A273 "Ca11:Ca5+½(6)"
cell E273 "=E267+0.5*V111"
merge E273:H273
cell I273 "=I267+0.5*V112"
merge I273:L273
cell A274 "Ca12:Ca11+(7)"
cell E274 "=E273+V116"
merge E274:H274
cell I274 "=I273+V117"
merge I274:L274
cell A275 "Ca13:Ca12+(8)"
cell E275 "=E274+V121"
merge E275:H275
cell I275 "=I274+V122"
merge I275:L275
cell A276 "Ca14:Ca13+(9)"
cell E276 "=E275+V126"
merge E276:H276
cell I276 "=I275+V127"
merge I276:L276
cell A277 "Ca15:Ca13-(9)"
cell E277 "=E275+-1*V126"
merge E277:H277
cell I277 "=I275+-1*V127"
merge I277:L277
cell B281 "=\"(\"&(A126+2)&\") 단계별 구속콘크리트 압축응력\""
cell E282 "상부플랜지"
cell I282 "하부플랜지"
cell A283 "Ca1:(2)"
cell E283 "=-V92/T25"
merge E283:H283
cell A284 "Ca2:(3)"
cell E284 "=-V97/T25"
merge E284:H284
cell A285 "Ca3:Ca2+(4)"
cell E285 "=E284+1*(-V102)/T25"
merge E285:H285
cell A286 "Ca4:Ca3+(5)"
cell E286 "=E285+1*(-V107)/T25"
merge E286:H286
cell A287 "Ca5:Ca4+(7)"
cell E287 "=E286+1*(-V117)/T25"
merge E287:H287
cell A288 "Ca6:Ca5+(8)"
cell E288 "=E287+1*(-V122)/T25"
merge E288:H288
cell A289 "Ca7:Ca6+(9)"
cell E289 "=E288+1*(-V127)/T25"
merge E289:H289
cell A290 "Ca8:Ca6-(9)"
cell E290 "=E288+-1*(-V127)/T25"
merge E290:H290
cell A291 "Ca9:Ca3+(6)"
cell E291 "=E285+1*(-V112)/T25"
merge E291:H291
cell A292 "Ca10:Ca4+½(6)"
cell E292 "=E286+0.5*(-V112)/T25"
merge E292:H292
cell A293 "Ca11:Ca10+(7)"
cell E293 "=E292+1*(-V117)/T25"
merge E293:H293
cell A294 "Ca12:Ca11+(8)"
cell E294 "=E293+1*(-V122)/T25"
merge E294:H294
cell A295 "Ca13:Ca12+(9)"
cell E295 "=E294+1*(-V127)/T25"
merge E295:H295
cell A296 "Ca14:Ca12-(9)"
cell E296 "=E294+-1*(-V127)/T25"
merge E296:H296
cell B299 "=\"(\"&(A126+3)&\") 응력 검토\""
cell B300 "상부플랜지 인장 max|fu|"
cell K300 "=ABS(MAX(ABS(MAX(E263:E277)),ABS(MIN(E263:E277))))"
merge K300:N300
numfmt K300 "###0.000"
cell O300 "=IF(ISNUMBER(F234),IF(ABS(MAX(ABS(MAX(E263:E277)),ABS(MIN(E263:E277))))<=F234,\"≤\",\">\"),\"\")"
cell P300 "fta"
cell T300 "=F234"
merge T300:X300
numfmt T300 "###0.000"
cell Z300 "=IF(ISNUMBER(F234),IF(ABS(MAX(ABS(MAX(E263:E277)),ABS(MIN(E263:E277))))<=F234,\"O.K\",\"N.G\"),\"N.G\")"
font Z300 9 "굴림체" colour 3 bold
cell B301 "하부플랜지 압축 max|fl|"
cell K301 "=ABS(MAX(ABS(MAX(I263:I277)),ABS(MIN(I263:I277))))"
merge K301:N301
numfmt K301 "###0.000"
cell O301 "=IF(ISNUMBER(V237),IF(ABS(MAX(ABS(MAX(I263:I277)),ABS(MIN(I263:I277))))<=V237,\"≤\",\">\"),\"\")"
cell P301 "fca"
cell T301 "=V237"
merge T301:X301
numfmt T301 "###0.000"
cell Z301 "=IF(ISNUMBER(V237),IF(ABS(MAX(ABS(MAX(I263:I277)),ABS(MIN(I263:I277))))<=V237,\"O.K\",\"N.G\"),\"N.G\")"
font Z301 9 "굴림체" colour 3 bold
cell B302 "구속콘크리트 max fcc"
cell K302 "=ABS(MAX(ABS(MAX(E283:E296)),ABS(MIN(E283:E296))))"
merge K302:N302
numfmt K302 "###0.000"
cell O302 "=IF(ISNUMBER(F254),IF(ABS(MAX(ABS(MAX(E283:E296)),ABS(MIN(E283:E296))))<=F254,\"≤\",\">\"),\"\")"
cell P302 "σca"
cell T302 "=F254"
merge T302:X302
numfmt T302 "###0.000"
cell Z302 "=IF(ISNUMBER(F254),IF(ABS(MAX(ABS(MAX(E283:E296)),ABS(MIN(E283:E296))))<=F254,\"O.K\",\"N.G\"),\"N.G\")"
font Z302 9 "굴림체" colour 3 bold
cell B303 "fr : 상부철근 인장응력 (온도 제외)"
cell T303 "=V103+V108+V113+V118+V123"
merge T303:X303
numfmt T303 "###0.000"
cell Y303 "MPa"
cell B304 "상부철근 fr"
cell K304 "=ABS(T303)"
merge K304:N304
numfmt K304 "###0.000"
cell O304 "=IF(ISNUMBER(E257),IF(ABS(T303)<=E257,\"≤\",\">\"),\"\")"
cell P304 "fsa"
cell T304 "=E257"
merge T304:X304
numfmt T304 "###0.000"
cell Z304 "=IF(ISNUMBER(E257),IF(ABS(T303)<=E257,\"O.K\",\"N.G\"),\"N.G\")"
font Z304 9 "굴림체" colour 3 bold
cell B305 "fr : 상부철근 인장응력 (온도 포함)"
cell T305 "=T303+IF(T303<0,-1,1)*ABS(V128)"
merge T305:X305
numfmt T305 "###0.000"
cell Y305 "MPa"
cell B306 "상부철근 fr (온도 포함)"
cell K306 "=ABS(T305)"
merge K306:N306
numfmt K306 "###0.000"
cell O306 "=IF(ISNUMBER(E258),IF(ABS(T305)<=E258,\"≤\",\">\"),\"\")"
cell P306 "fsa"
cell T306 "=E258"
merge T306:X306
numfmt T306 "###0.000"
cell Z306 "=IF(ISNUMBER(E258),IF(ABS(T305)<=E258,\"O.K\",\"N.G\"),\"N.G\")"
font Z306 9 "굴림체" colour 3 bold
cell B308 "Kt = Beff·Td³/3n + Bc·Tc³/3nc + Σb·t³/3"
cell T308 "=U5*U6^3/(3*T26)+U7*U8^3/(3*T25)+(U9*U10^3+U13*U14^3+U12*U11^3)/3"
merge T308:X308
numfmt T308 "###0.000"
cell Y308 "mm⁴"
cell B307 "Sd : 고정하중에 의한 전단력 합계"
cell T307 "=SUM(T34:T37)"
merge T307:X307
numfmt T307 "###0.000"
cell Y307 "kN"
cell B309 "τ1 : 고정하중+활하중"
cell T309 "=ABS(T307+T38)*1000/(U12*U11)+ABS(T40+T41+T42)*1E6*U11/T308"
merge T309:X309
numfmt T309 "###0.000"
cell Y309 "MPa"
cell B310 "τ2 : 고정하중+풍하중"
cell T310 "=ABS(T307+T39)*1000/(U12*U11)+ABS(T40+T41+T43)*1E6*U11/T308"
merge T310:X310
numfmt T310 "###0.000"
cell Y310 "MPa"
cell B311 "τ3 : 고정하중+활하중+½풍하중"
cell T311 "=ABS(T307+T38+T39/2)*1000/(U12*U11)+ABS(T40+T41+T42+T43/2)*1E6*U11/T308"
merge T311:X311
numfmt T311 "###0.000"
cell Y311 "MPa"
cell B312 "τ = max(τ1, τ2, τ3)"
cell T312 "=MAX(T309,T310,T311)"
merge T312:X312
numfmt T312 "###0.000"
cell Y312 "MPa"
cell B313 "복부판 전단 τ"
cell K313 "=ABS(T312)"
merge K313:N313
numfmt K313 "###0.000"
cell O313 "=IF(ISNUMBER(F230),IF(ABS(T312)<=F230,\"≤\",\">\"),\"\")"
cell P313 "τa"
cell T313 "=F230"
merge T313:X313
numfmt T313 "###0.000"
cell Z313 "=IF(ISNUMBER(F230),IF(ABS(T312)<=F230,\"O.K\",\"N.G\"),\"N.G\")"
font Z313 9 "굴림체" colour 3 bold
