#include "Entravo/layout/SupportOffset.h"

#include "Entravo/framework/GeneralBaseDlg.h"
#include "VelmoData/bridge/PlateBasicIndex.h"

#include <XvGrid/GridCtrl.h>

#include <memory>

namespace support_offset
{
void PressOffsetBx(CPlateGirderApp& gir, long nLastJijum, uint64_t flag,
                   const std::function<std::vector<double>(long)>& offsetsAt, CDWordArray& keep)
{
	// The list lends its Bx to the girder, which keeps copies.
	std::vector<std::unique_ptr<CPlateBasicIndex>> bx;
	CPtrList list;
	for (long j = 0; j <= nLastJijum; ++j)
	{
		const double s = gir.GetStationOnJijum(j);
		const CDPoint d = gir.GetAngleOnJijum(j);
		for (const double x : offsetsAt(j))
		{
			std::unique_ptr<CPlateBasicIndex> p(gir.newBx(nullptr));
			p->SetState(flag, TRUE);
			p->SetStation(gir.GetStationOffset(s, d, x));
			p->SetAngle(gir.GetAngleOffset(s, d, x));
			list.AddTail(p.get());
			bx.push_back(std::move(p));
		}
	}
	gir.PressBxList(list, flag, &keep);
}

void TitleSupportGrid(CGridCtrl& g, const CDararIzidurApp& bridge, long nLastJijum, int nCols, int nFirstCol,
                      long nOffsets, const char* szOffsetTitle)
{
	CGeneralBaseDlg::ResetInputGrid(g, (int)nLastJijum + 2, nCols);
	g.SetRowHeightAll(20);
	g.SetColumnWidthAll(50);
	g.SetTextMatrix(0, 0, "구 분");
	for (int k = 0; k < nOffsets; ++k)
	{
		CString s;
		s.Format(szOffsetTitle, k + 1);
		g.SetTextMatrix(0, nFirstCol + k, s);
	}
	for (long j = 0; j <= nLastJijum; ++j)
		g.SetTextMatrix((int)j + 1, 0, bridge.m_strJijumName[j]);
}
} // namespace support_offset
