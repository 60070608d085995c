# The picture book: named pictures that the report chapters copy into
# their cells (CopyXLPicture).  The line figures are drawn by
# pictures/make_report_pictures.py, which rewrites this file.

sheet "그림"
picture "슬래브유효폭_외측" A1 "pictures/slab-width-outer.png" 300 120
picture "슬래브유효폭_외측_좌_TU" A10 "pictures/slab-width-outer-tu.png" 300 120
picture "슬래브유효폭_내측" A19 "pictures/slab-width-inner.png" 300 105
picture "슬래브유효폭_내측_TU" A27 "pictures/slab-width-inner-tu.png" 300 105
picture "단면가정_거더" A35 "pictures/section-girder.png" 260 165
picture "단면가정_거더_TU" A47 "pictures/section-girder-tu.png" 260 195
picture "가로보제원" A61 "pictures/crossbeam-size.png" 280 135
picture "단면가정_브레이싱V형" A71 "pictures/bracing-v.png" 280 135
picture "단면가정_브레이싱역V형" A81 "pictures/bracing-inverted-v.png" 280 135
picture "탱크궤도하중" A91 "pictures/tank-track.png" 270 135
picture "탱크트레일러하중" A101 "pictures/tank-trailer.png" 270 75
picture "풍좌_외측에서내측" A107 "pictures/wind-left-in.png" 300 120
picture "풍좌_내측에서외측" A116 "pictures/wind-left-out.png" 300 120
picture "풍우_외측에서내측" A125 "pictures/wind-right-in.png" 300 120
picture "풍우_내측에서외측" A134 "pictures/wind-right-out.png" 300 120
picture "작용하중의산정_합성전" A143 "pictures/slab-load-before.png" 300 120
picture "단면검토_거더" A152 "pictures/check-section.png" 200 200
picture "단면검토_거더_부" A167 "pictures/check-section-negative.png" 200 200
picture "단면검토_응력검토" A182 "pictures/check-stress.png" 300 220
picture "단면검토_응력검토_부" A198 "pictures/check-stress-negative.png" 300 220
# connection pictures (make_connection_pictures.py)
picture "Guesset_상하부1" D1 "pictures/guesset-1.png" 90 202.5
picture "Guesset_상하부2" D12 "pictures/guesset-2.png" 90 202.5
picture "Guesset_상하부3" D23 "pictures/guesset-3.png" 90 202.5
picture "CROSSBEAM연결_상부" P1 "pictures/crossbeam-joint-upper.png" 144 270
picture "CROSSBEAM연결_하부" P15 "pictures/crossbeam-joint-lower.png" 144 270
picture "CROSSBEAM연결_하부2" P29 "pictures/crossbeam-joint-lower2.png" 144 270
picture "CROSSBEAM연결_복부" AH1 "pictures/crossbeam-joint-web.png" 261 202.5
picture "CROSSBEAM연결_응력검토" AH12 "pictures/crossbeam-joint-web-plate.png" 198 225
# end of connection pictures
# weld pictures (make_weld_pictures.py)
picture "용접부응력검토1" BA1 "pictures/weld-stress-section.png" 142.5 157.5
picture "용접부응력검토" BA10 "pictures/weld-size.png" 71.25 67.5
picture "필렛용접" BA15 "pictures/weld-stiffener-fillet.png" 128.25 135
picture "용접검토" BA23 "pictures/weld-stiffener-full.png" 128.25 135
# end of weld pictures
# stiffener pictures (make_stiffener_pictures.py)
picture "보강재_1단" CA1 "pictures/stiffener-rows-1.png" 126 180
picture "보강재_2단" CA10 "pictures/stiffener-rows-2.png" 126 180
picture "보강재_3단" CA19 "pictures/stiffener-rows-3.png" 126 180
picture "보강재_4단" CA28 "pictures/stiffener-rows-4.png" 126 180
# end of stiffener pictures
# stud pictures (make_stud_pictures.py)
picture "전단연결재_STUD" BK1 "pictures/stud-connector.png" 135 90
picture "전단연결재_건조수축" BK9 "pictures/stud-shrinkage.png" 198 75
# end of stud pictures
# serviceability pictures (make_serviceability_pictures.py)
picture "사용성검토_단면1" DA1 "pictures/fatigue-section1.png" 225 247.5
picture "사용성검토_단면2" DA16 "pictures/fatigue-section2.png" 225 247.5
# end of serviceability pictures
# deck rebar pictures (make_deck_rebar_pictures.py)
picture "철근단면_좌우" EK1 "pictures/deck-rebar-cantilever.png" 161.25 187.5
picture "철근단면_중앙" EK12 "pictures/deck-rebar-centre.png" 161.25 187.5
# end of deck rebar pictures
# frame-model deck pictures (make_fem_deck_pictures.py)
picture "방음벽1" FA1 "pictures/fem-noise-wall-left-wind.png" 185.25 135
picture "방음벽2" FA11 "pictures/fem-noise-wall-left.png" 185.25 135
picture "방음벽3" FA21 "pictures/fem-noise-wall-right-wind.png" 185.25 135
picture "방음벽4" FA31 "pictures/fem-noise-wall-right.png" 185.25 135
picture "난간1" FA41 "pictures/fem-railing-left.png" 185.25 135
picture "난간2" FA51 "pictures/fem-railing-right.png" 185.25 135
picture "방호벽1" FA61 "pictures/fem-barrier-left-force.png" 185.25 135
picture "방호벽2" FA71 "pictures/fem-barrier-left.png" 185.25 135
picture "방호벽3" FA81 "pictures/fem-barrier-right-force.png" 185.25 135
picture "방호벽4" FA91 "pictures/fem-barrier-right.png" 185.25 135
# end of frame-model deck pictures
