#include "Entravo/layout/SupportOffset.h"

#include "VelmoData/bridge/PlateBasicIndex.h"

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
} // namespace support_offset
