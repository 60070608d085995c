# The picture book of the deck quantity workbook: the named pictures that
# its sheets copy into their cells.
sheet "그림"
picture "BM_SECTION" A1 "pictures/bm-section.png" 300 150
picture "BM_CROSSBEAM" A12 "pictures/bm-crossbeam.png" 300 180
