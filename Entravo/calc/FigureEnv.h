#pragma once
// What the figures of the design steps take from the project: the drawing
// style of a configuration element, and the reach of a girder's frame model.

class CDataManage;
class CDavaro;
class CPlateBasicIndex;
class CPlateGirderApp;

namespace figure_env
{
// Gives drawing pDom the layer, colour and line type of configuration
// element nElement; nothing without a data manager or configuration object.
void SetOptionEnv(const CDataManage* pData, CDavaro* pDom, long nElement);

// The first and the last cross beam or vertical bracing of a girder: the
// ends of the girder's frame model.  Both null without a girder.
struct CrossMemberReach
{
	CPlateBasicIndex* pFirst = nullptr;
	CPlateBasicIndex* pLast = nullptr;
};
CrossMemberReach CrossMemberReachOf(CPlateGirderApp* pGir);
}  // namespace figure_env
