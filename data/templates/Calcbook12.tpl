# The picture book: named pictures that the report chapters copy into
# their cells (CopyXLPicture).  The chapters add their pictures here as
# they are built.

sheet "그림"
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
