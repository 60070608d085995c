// Slab end sections A-A and B-B of the slab general sheet.
#include "VelmoDraw/deck/SlabGeneralPage.h"

void CSlabGeneralPage::DrawDanmyunAB(CDavaro*, long, BOOL, BOOL, BOOL, CPlateBasicIndex*, BOOL) {}
void CSlabGeneralPage::DimDanmyunAB(CDavaro*, long, BOOL, BOOL, BOOL) {}
void CSlabGeneralPage::GetLengthSegment(int, BOOL, SEGMENT3& out, int& bSame)
{
	out[0] = out[1] = out[2] = 0.0;
	bSame = 1;
}
void CSlabGeneralPage::GetThickSegment(int, BOOL, SEGMENT3& out, int& bSame)
{
	out[0] = out[1] = out[2] = 0.0;
	bSame = 1;
}
void CSlabGeneralPage::GetHunchSegment(int, BOOL, SEGMENT3& out, double out2[3], int& bSame)
{
	out[0] = out[1] = out[2] = 0.0;
	out2[0] = out2[1] = out2[2] = 0.0;
	bSame = 1;
}
void CSlabGeneralPage::GetStationSlabGirderShoe(int, double& sta1, double& sta2, CDPoint& dir1, CDPoint& dir2)
{
	sta1 = sta2 = 0.0;
	dir1 = dir2 = CDPoint(0, 1);
}
void CSlabGeneralPage::GetOffsetCut(int, BOOL, double& off1, double& off2) { off1 = off2 = 0.0; }
void CSlabGeneralPage::SortLengthMinMax(SEGMENT3& out, int& bSame)
{
	(void)out;
	bSame = 1;
}
