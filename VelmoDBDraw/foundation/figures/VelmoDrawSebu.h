#pragma once
// The small detail figures beside the girder views: the sole plate of a
// bearing (plan and side view), the stiffener details, the bearing stack on
// its pedestal and the extended scallop.  The drawer keeps nothing between
// calls: each operation reads the bridge through the data root, draws into
// a child drawing made from the target and moves it into the target, whose
// own settings stay as they were.  The shop butt-weld details come from
// the base, which holds the data root.

#include "VelmoDBDraw/foundation/figures/VelmoDrawSebuFact.h"

#include <Davaro/Davaro.h>

class CDataManage;
class CPlateBasicIndex;

class CVelmoDrawSebu : public CVelmoDrawSebuFact
{
public:
	explicit CVelmoDrawSebu(CDataManage* pDataManage) : CVelmoDrawSebuFact(pDataManage) {}
	CVelmoDrawSebu(const CVelmoDrawSebu& src) = default;
	CVelmoDrawSebu& operator=(const CVelmoDrawSebu& src) = default;
	~CVelmoDrawSebu() override {}

	// ---- sole plate --------------------------------------------------------
	// bValue: dimension texts as numbers; zero writes the symbols (W, H, T1 ...).
	void AddSolePlateDetail(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bValue);
	void DrawSolePlatePlanDetail(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimSolePlatePlan(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bValue);
	void DrawSolePlateSideDetail(CDavaro* pDom, CPlateBasicIndex* pBx);
	void DimSolePlateSide(CDavaro* pDom, CPlateBasicIndex* pBx, BOOL bValue);

	// ---- stiffeners ----------------------------------------------------------
	void AddVStiffDetail(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, double dScale);
	void DimVStiffDetail(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, double dScale);
	void AddHStiffDetail_WithVStiff(CDavaro* pDom, CPlateBasicIndex* pBx, double dScale, BOOL bFlag);
	void AddHStiffDetail_WithHRib(CDavaro*, CPlateBasicIndex*, long, double) {}
	void AddHStiffDetail_WithSplice(CDavaro*, CPlateBasicIndex*, double, long) {}

	// ---- bearing stack and scallop -------------------------------------------
	void DrawShoeBoxDetail(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, double dFactor, BOOL bSide,
	                       double dBase);
	void DrawScallopExtend(CDavaro* pDom, CPlateBasicIndex* pBx, double x, double y, double R, double d, double e,
	                       double f, double g, double h, double l, BOOL bSide, BOOL bStraight, long nType,
	                       long nUnused, BOOL bBlock);
};
