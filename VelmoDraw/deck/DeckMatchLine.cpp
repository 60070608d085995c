// Match lines of the deck sheets' plans and longitudinal sections.
#include "VelmoDraw/deck/SlabGeneralPage.h"

void CSlabGeneralPage::DrawMatchLine(CDavaro*, CPlateBasicIndex*, long, long) {}
void CSlabGeneralPage::DrawMatchLineJong(CDavaro*, long, long, long) {}
