# The picture book: named pictures that the report chapters copy into
# their cells (CopyXLPicture).  The chapters add their pictures here as
# they are built.

sheet "그림"
