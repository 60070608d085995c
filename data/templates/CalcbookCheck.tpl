# The design check list in one book: the expansion joint item writes fixed cells of its sheet.
# Each sheet holds its title in A1 until its chapter lays it out.

sheet "12. 신축이음검토"

sheet "12. 신축이음검토"
cell A1 "12. 신축이음검토"
